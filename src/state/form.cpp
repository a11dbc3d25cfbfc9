#include "state/form.h"

#include <optional>
#include <string_view>

#include "rules/fitted_number.h"
#include "rules/number_reading.h"
#include "rules/number_text.h"
#include "rules/text_ops.h"

namespace suntally {

namespace {

constexpr int fieldCount = 10;

// The slot of a field's texts in the program's arrays.
constexpr std::size_t slot(int field) { return static_cast<std::size_t>(field); }

// Inside row of each field in window 2 (slot 0 unused).
constexpr int fieldRow[fieldCount + 1] = {0, 0, 3, 4, 6, 8, 10, 14, 15, 17, 18};

// How many characters at the end of a field text hold its number: the
// editable positions and the fixed unit behind them ("V", "FT").
constexpr int charactersRead[fieldCount + 1] = {0, 6, 5, 5, 7, 6, 6, 6, 5, 0, 0};

const char* const batteryPicture = "Battery Voltage #####V";
const char* const trackerPicture = "Maximum Power Tracker#";

// Pictures of fields 2 to 10; field 1 follows the tracker state.
const char* const fixedPicture[fieldCount + 1] = {
    nullptr,
    nullptr,
    "in Series:      #####",
    "in Parallel:    #####",
    "Distance:      #####FT",
    "Module Price: $ ######",
    "Misc. Costs:  $ ######",
    "Static:         #####V",
    "Resistive:      #####",
    "Select Module Type    }",
    "Select Wire Data File }",
};

// The number fields: how many digit positions each has, and the text
// position at which a number written into it ends (behind it stand the
// unit's places).
constexpr int digitPositions[fieldCount + 1] = {0, 5, 5, 5, 5, 6, 6, 5, 5, 0, 0};
constexpr int numberEnd[fieldCount + 1] = {0, 21, 21, 21, 20, 22, 22, 21, 21, 0, 0};

// In metres the distance has one digit more and a one-letter unit: 80 ft
// shows as 24.384 M.
const char* const metresPicture = "Distance:      ######M";
constexpr int metresDigits = 6;
constexpr int metresEnd = 21;

bool inMetres(const Units& units, int field) { return field == 4 && units.metres; }
int digitsOf(const Units& units, int field) { return inMetres(units, field) ? metresDigits : digitPositions[field]; }
int endOf(const Units& units, int field) { return inMetres(units, field) ? metresEnd : numberEnd[field]; }

// The picture of fields 2 to 10 in the units: the distance's unit, the
// currency sign of the money fields.
std::string pictureIn(const Units& units, int field) {
    if (inMetres(units, field)) return metresPicture;
    std::string picture = fixedPicture[field];
    if (field == 5 || field == 6) picture.replace(picture.find('$'), 1, currencyScreenText(units.currency));
    return picture;
}

// The text a loader writes into a number field: the value (in the units
// shown) fitted to the digit positions, padded on the left so that it ends
// at the last one, followed by suffix. The loaders refuse a value that
// cannot be fitted; only a voltage typed beyond the field in exponent form
// (1.5E9) can bring one to the rebuild after F5, which then writes the
// whole number text as ever.
std::string numberFieldText(const Units& units, int field, float value, const std::string& suffix) {
    if (field == 4) value = shownDistance(units, value);
    const std::optional<std::string> fitted = fittedNumberText(value, digitsOf(units, field));
    if (!fitted) return paddedNumberText(value, endOf(units, field), suffix);
    const std::size_t end = static_cast<std::size_t>(endOf(units, field));
    return std::string(end > fitted->size() ? end - fitted->size() : 0, ' ') + *fitted + suffix;
}

// The places behind a field's number: the unit of fields 1, 4 and 7 is
// fixed text of the picture.
std::string suffixOf(const Units& units, int field) {
    if (field == 4) return inMetres(units, field) ? " " : "  ";
    return field == 1 || field == 7 ? " " : "";
}

// The value a user file gives each number field.
float SystemDescription::* const fieldMember[fieldCount + 1] = {
    nullptr,
    &SystemDescription::batteryVoltage,
    &SystemDescription::seriesModules,
    &SystemDescription::parallelModules,
    &SystemDescription::distance,
    &SystemDescription::modulePrice,
    &SystemDescription::miscCost,
    &SystemDescription::staticDrop,
    &SystemDescription::resistiveDrop,
    nullptr,
    nullptr,
};

constexpr int pictureFieldOptions = pictureOption::keepText + pictureOption::beep +
                                    pictureOption::numberSigns;  // 69

const char ohmSign[] = "\xEA";

}  // namespace

std::string batteryHelpText() {
    return std::string("  Consider using the~~    HIGHEST VOLTAGE~   at which you want~ FULL CHARGING "
                       "CURRENT.") +
           "~~~ But don't use a voltage~ representing a fully~ charged battery, unless~ you're "
           "sure you need~ maximum charging~ current at full charge.";
}

std::string mptHelpText(float mptEfficiency) {
    return std::string("Results are displayed~ for a system employing~ a Maximum Power Tracker~ "
                       "(MPT) having an in-to-~ out efficiency of") +
           numberText(mptEfficiency) +
           "%.~~ The existence or non-~ existence of a battery~ in this system is~ irrelevant "
           "to the~ results." +
           "~~ Press F5 to change~ MPT efficiency or to~ remove MPT from system.";
}

void rewriteFieldOneHelp(Program& program) {
    if (program.system.mptInSystem == 0)
        program.fieldHelp[1] = batteryHelpText();
    else if (program.system.mptInSystem == 1)
        program.fieldHelp[1] = mptHelpText(program.system.mptEfficiency);
}

void storeFieldHelp(Program& program) {
    auto& help = program.fieldHelp;
    help[1] = batteryHelpText();
    help[2] = std::string("Enter the number of~ modules that will be in~ each series string.~~ "
                          "Modules are connected~ in series to achieve a~ higher voltage.") +
              "~~ For example, if your~ battery voltage is~ around 24V, and you are~ using "
              "modules designed~ to charge a 12V~ battery, you would put~ two modules in "
              "series~ to charge the 24V~ battery.";
    help[3] = std::string("Enter the number of~ modules that will be~ connected in parallel.~~ "
                          "Modules are connected~ in parallel to achieve~ higher current output.") +
              "~~ For example, if each~ module puts out about 3~ amps, 10 modules in~ parallel "
              "would put out~ about 30 amps.";
    help[4] = std::string("Enter the length of~ wire needed to run~ between the PV array~ "
                          "location and the~ battery location.~~ This is also known as~ the "
                          "ONE-WAY ") +
              "distance.~~ The program automatic-~ ally doubles the figure~ you enter to "
              "account~ for the complete~ electrical path through~ the positive and~ negative "
              "conductors.";
    help[5] = std::string("Enter the price for each module.  For maximum~ accuracy, you may add~ "
                          "shipping, taxes, and a~ portion of any cost~ related to the") +
              " number~ of modules in your~ system.~~ Examples: mounting~ frames, tracking~ "
              "controls, installation~ labor.";
    help[6] = std::string("You may enter costs~ which are unrelated to~ the number of modules~ or "
                          "the wire size.~~      Examples:~ charge controller,~ breaker box, "
                          "inverter,~ MPPT, surge arrestors.") +
              "~~ Misc. Cost will be~ included in the Cost~ Per Useable Watt figure, but will "
              "not affect the~ wire gauge & module~ calculations.";
    help[7] = std::string("If there are any series~ diodes or transitors in~ your system, enter "
                          "the~ combined maximum forward voltage drop expected.~~ A static "
                          "voltage drop~ is one that remains ") +
              "~ essentially the same at~ any current (except a~ very low current).~~ Most "
              "silicon blocking~ diodes cause a voltage~ drop of .6V. Many charge controllers "
              "have an~ internal blocking diode.";
    help[8] = "Any known resistance~ in the charging path.~~~    Examples:~~ Relay contacts:~ .02 "
              "to .05 ohms at best~~ Splices or connectors:~ several milliohms to ??~~ Ammeter "
              "shunt:~   .0005 to .1 ohms";
    help[9] = std::string("Module data files~ contain I-V curve data~ for a specific~ "
                          "photovoltaic module,~ taken at a specific~ temperature and~ "
                          "irradiance.") +
              "~~      Press ENTER~~  to choose a different~  module data file now.";
    help[10] = std::string("Wire data files contain~ a table of wire gauges,~ circular mils, "
                           "price~ per foot, and ampacity.~ This data is for a~ specific "
                           "conductor~ material, insulation~ type, and construction.") +
               "~~      Press ENTER~~  to choose a different~  wire data file now.";
}

void storeFormStartTexts(Program& program) {
    auto& text = program.fieldText;
    auto& picture = program.fieldPicture;
    // Field 1 gets its text from the user file; blanks keep the field usable
    // when none is loaded.
    text[1] = std::string(22, ' ');
    text[2] = "2                    ";
    text[3] = "3                    ";
    text[4] = "4                     ";
    text[5] = "5                     ";
    text[6] = "6                     ";
    text[7] = "7                     ";
    text[8] = "8                    ";
    text[9] = "9                      ";
    text[10] = "10                     ";
    picture[1] = batteryPicture;
    for (int field = 2; field <= fieldCount; ++field) picture[slot(field)] = fixedPicture[field];
}

void defineFormTexts(Program& program) {
    Kit& kit = program.kit;
    const ScreenAttributes& a = program.attrs;
    kit.printAt(mainWindow::form, 1, 2, a.formHeadingAttr, "How many Modules?");
    kit.printAt(mainWindow::form, 1, 11, a.formHeadingAttr, "(not for modules/wire)");
    kit.printAt(mainWindow::form, 1, 13, a.formHeadingAttr, "OTHER Voltage Drops");
    // The same attribute in colour and monochrome.
    constexpr Attr updateHintAttr = Attr::of(Colour::white, Colour::magenta);
    kit.printAt(mainWindow::form, 1, 20, updateHintAttr, "ESC to Update Results");
    kit.beginItems(mainWindow::form, fieldCount, 1);
}

void defineFormFields(Program& program) {
    Kit& kit = program.kit;
    const ScreenAttributes& a = program.attrs;
    program.fieldPicture[1] = program.system.mptInSystem == 0 ? batteryPicture : trackerPicture;
    for (int field = 4; field <= 6; ++field) program.fieldPicture[slot(field)] = pictureIn(program.system.units, field);
    for (int field = 1; field <= fieldCount; ++field) {
        const std::string& picture = program.fieldPicture[slot(field)];
        std::string& text = program.fieldText[slot(field)];
        // The form edits the text in place and relies on it being as long as
        // its picture; a loader's text of another length is fitted.
        if (text.size() != picture.size()) text.resize(picture.size(), ' ');
        const bool selector = field >= 9;
        const Attr* pair = selector ? a.selectorFieldColours : a.fieldColours;
        const Attr highlight = selector ? a.selectorHighlightAttr : a.fieldHighlightAttr;
        kit.definePictureField(field,
                               {.column = 1, .row = fieldRow[field], .options = pictureFieldOptions,
                                .picture = picture, .fieldColour = pair[0],
                                .fixedColour = pair[1], .highlightColour = highlight},
                               text);
    }
    kit.printAt(mainWindow::form, 22, 15, a.ohmAttr, ohmSign);
}

float fieldValue(const Program& program, int field) {
    if (field < 1 || field > 8) return 0;
    std::string_view text = program.fieldText[slot(field)];
    const std::size_t count = static_cast<std::size_t>(charactersRead[field]);
    if (text.size() > count) text.remove_prefix(text.size() - count);
    return readNumber(text);
}

int firstFormNumber(const SystemDescription& system) { return system.mptInSystem == 0 ? 1 : 2; }

void readFormNumber(const Program& program, SystemDescription& system, int field) {
    if (field < 1 || field > 8) return;
    const float value = fieldValue(program, field);
    if (field != 4) {
        system.*fieldMember[field] = value;
        return;
    }
    // A distance the field still shows as it was written keeps its feet to
    // the digit; one typed in metres is turned into feet.
    const Units& units = program.system.units;
    const float written = program.system.distance;
    const std::string writtenText = numberFieldText(units, 4, written, suffixOf(units, 4));
    const bool unchanged = readNumber(std::string_view(writtenText).substr(writtenText.size() - 7)) == value;
    system.distance = units.metres && unchanged ? written : feetOfShown(units, value);
}

SystemDescription withFormNumbers(const Program& program) {
    SystemDescription system = program.system;
    for (int field = firstFormNumber(system); field <= 8; ++field) readFormNumber(program, system, field);
    return system;
}

void rebuildBatteryText(Program& program) {
    program.fieldText[1] = numberFieldText(program.system.units, 1, program.system.batteryVoltage, "V");
}

std::string fieldLabel(int field) {
    if (field < 1 || field > fieldCount) return {};
    std::string label = field == 1 ? batteryPicture : fixedPicture[field];
    label.erase(label.find_first_of("#}"));
    label = trimTrailingBlanks(label);
    if (!label.empty() && label.back() == '$') label = trimTrailingBlanks(label.substr(0, label.size() - 1));
    return label;
}

bool fieldCanHold(int field, float value) { return fieldCanHold(Units{}, field, value); }

bool fieldCanHold(const Units& units, int field, float value) {
    if (field < 1 || field > 8) return false;
    if (field == 4) value = shownDistance(units, value);
    return fittedNumberText(value, digitsOf(units, field)).has_value();
}

int fieldThatCannotHold(const SystemDescription& system) {
    for (int field = 1; field <= 8; ++field) {
        if (!fieldCanHold(system.units, field, system.*fieldMember[field])) return field;
    }
    return 0;
}

float fieldNumber(const SystemDescription& system, int field) {
    if (field < 1 || field > 8) return 0;
    return system.*fieldMember[field];
}

void writeFormNumbers(Program& program) {
    const SystemDescription& s = program.system;
    auto& text = program.fieldText;
    for (int field = 1; field <= 8; ++field)
        text[slot(field)] = numberFieldText(s.units, field, s.*fieldMember[field], suffixOf(s.units, field));
}

void writeDistanceText(Program& program, float feet) {
    const Units& units = program.system.units;
    program.fieldText[4] = numberFieldText(units, 4, feet, suffixOf(units, 4));
}

void writePriceText(Program& program) {
    program.fieldText[5] = numberFieldText(program.system.units, 5, program.system.modulePrice, "");
}

}  // namespace suntally
