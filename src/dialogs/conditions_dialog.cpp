#include "dialogs/conditions_dialog.h"

#include <array>
#include <functional>

#include "platform/key_codes.h"
#include "rules/number_reading.h"
#include "rules/number_text.h"
#include "rules/text_ops.h"

namespace suntally {

namespace {

constexpr int window = mainWindow::tips;
constexpr int fieldCount = 10;
constexpr int okItem = fieldCount + 1, fileOwnItem = fieldCount + 2;
constexpr int entryWidth = 6;
constexpr Attr brightAttr = Attr::of(Colour::white, Colour::black);
constexpr Attr helpAttr = Attr::of(Colour::lightGrey, Colour::black);
constexpr Attr titleColour = Attr::of(Colour::white, Colour::lightRed);
constexpr Attr textColour = Attr::of(Colour::lightRed, Colour::black);
constexpr Attr buttonFrameColour = Attr::of(Colour::white, Colour::blue);
constexpr Attr buttonTextColour = Attr::of(Colour::lightGrey, Colour::blue);

// One entry: its label, its unit, the value's text, and where a read value
// goes. The ambient entry blank means the cell temperature is given.
struct Field {
    const char* label;
    const char* unit;
    const char* help;
    std::function<float(const CurveConditions&)> get;
    std::function<void(CurveConditions&, float)> set;
};

const std::array<Field, fieldCount>& fields() {
    static const std::array<Field, fieldCount> list{{
        {"cell temp", "C", "The cell temperature~ the results are for.",
         [](const CurveConditions& c) { return c.cellTemperature; },
         [](CurveConditions& c, float v) { c.cellTemperature = v; }},
        {"or ambient", "C", "An ambient temperature~ instead: the cell's~ follows from the NOCT.~ Blank: none.",
         [](const CurveConditions& c) { return c.ambientTemperature; },
         [](CurveConditions& c, float v) { c.ambientTemperature = v; }},
        {"NOCT", "C", "The module's nominal~ operating cell~ temperature.",
         [](const CurveConditions& c) { return c.noct; }, [](CurveConditions& c, float v) { c.noct = v; }},
        {"irradiance", "", "The irradiance the~ results are for, W/m2.",
         [](const CurveConditions& c) { return c.irradiance; },
         [](CurveConditions& c, float v) { c.irradiance = v; }},
        {"procedure", "", "The translation~ procedure, 1 or 2.",
         [](const CurveConditions& c) { return static_cast<float>(static_cast<int>(c.procedure)); },
         [](CurveConditions& c, float v) {
             c.procedure = static_cast<TranslationProcedure>(v == 1 ? 1 : v == 2 ? 2 : 0);
         }},
        {"alpha", "%/C", "Current coefficient~ of the short-circuit~ current.",
         [](const CurveConditions& c) { return c.parameters.alphaPercent; },
         [](CurveConditions& c, float v) { c.parameters.alphaPercent = v; }},
        {"beta", "%/C", "Voltage coefficient~ of the open-circuit~ voltage.",
         [](const CurveConditions& c) { return c.parameters.betaPercent; },
         [](CurveConditions& c, float v) { c.parameters.betaPercent = v; }},
        {"a", "", "Irradiance correction~ of the voltage~ (procedure 2).",
         [](const CurveConditions& c) { return c.parameters.irradianceCorrection; },
         [](CurveConditions& c, float v) { c.parameters.irradianceCorrection = v; }},
        {"Rs", "ohm", "The module's internal~ series resistance.",
         [](const CurveConditions& c) { return c.parameters.seriesResistance; },
         [](CurveConditions& c, float v) { c.parameters.seriesResistance = v; }},
        {"kappa", "ohm/C", "Curve correction~ factor.",
         [](const CurveConditions& c) { return c.parameters.curveCorrection; },
         [](CurveConditions& c, float v) { c.parameters.curveCorrection = v; }},
    }};
    return list;
}

constexpr int ambientField = 2, irradianceField = 4;

std::string entryText(float value) {
    std::string text = trimBlanks(numberText(value));
    if (text.size() > entryWidth) text.erase(entryWidth);
    return text + std::string(entryWidth - text.size(), ' ');
}

// The conditions the texts give, fields 1 to last only; the others as given.
CurveConditions readFields(CurveConditions conditions, const std::array<std::string, fieldCount>& texts, int last) {
    conditions.fileOwn = false;
    conditions.fromAmbient = false;
    for (int k = 1; k <= last; ++k) {
        const std::string text = trimBlanks(texts[static_cast<std::size_t>(k - 1)]);
        if (k == ambientField) {
            conditions.fromAmbient = !text.empty();
            if (text.empty()) continue;
        }
        fields()[static_cast<std::size_t>(k - 1)].set(conditions, readNumber(text));
    }
    return conditions;
}

// The message box's lines for a reason: broken between words, 34 at most.
std::string reasonLines(const std::string& reason) {
    std::string text = "~~  These conditions have~ ";
    std::size_t lineLength = 0;
    std::size_t at = 0;
    while (at < reason.size()) {
        std::size_t end = reason.find(' ', at);
        if (end == std::string::npos) end = reason.size();
        const std::string word = reason.substr(at, end - at);
        if (lineLength > 0 && lineLength + 1 + word.size() > 34) {
            text += "~ ";
            lineLength = 0;
        }
        if (lineLength > 0) {
            text += ' ';
            ++lineLength;
        }
        text += word;
        lineLength += word.size();
        at = end + 1;
    }
    return text;
}

void showHelp(Kit& kit, int focus) {
    kit.clearArea(window, 0, 14, 24, 20);
    if (focus >= 1 && focus <= fieldCount)
        kit.printAt(window, 1, 14, helpAttr, fields()[static_cast<std::size_t>(focus - 1)].help);
    else if (focus == fileOwnItem)
        kit.printAt(window, 1, 14, helpAttr, "Back to the module~ file's own conditions.");
}

}  // namespace

CurveConditions runConditionsDialog(Program& program, CurveConditions conditions) {
    Kit& kit = program.kit;
    ItemSetScope keep(kit);
    const CtrlXEnds endsHere(program.platform);
    const ModuleCurve& file = program.moduleFile;
    if (conditions.fileOwn) {
        conditions.cellTemperature = file.temperature;
        conditions.irradiance = file.irradiance;
        conditions.fromAmbient = false;
    }

    kit.setNavigationKey(navigation::secondNext, keys::down);
    kit.setNavigationKey(navigation::secondPrevious, keys::up);
    kit.clearWindow(window);
    kit.setWindowTitle(window, 0, titleColour, "CONDITIONS");
    kit.beginItems(window, fileOwnItem, 1);

    std::array<std::string, fieldCount> texts;
    kit.setWindowColour(window, brightAttr);
    for (int k = 1; k <= fieldCount; ++k) {
        const Field& field = fields()[static_cast<std::size_t>(k - 1)];
        std::string& text = texts[static_cast<std::size_t>(k - 1)];
        text = k == ambientField && !conditions.fromAmbient ? std::string(entryWidth, ' ')
                                                            : entryText(field.get(conditions));
        const int row = k - 1;
        kit.printAt(window, 1, row, textColour, field.label);
        kit.defineTextEntry(k, {.column = 11, .row = row, .labelColour = brightAttr,
                                .flags = entryFlag::digitsOnly},
                            text);
        kit.printAt(window, 19, row, textColour, k == irradianceField ? "W/m" + std::string(1, static_cast<char>(253))
                                                                       : std::string(field.unit));
    }
    kit.defineButton(okItem, {.column = 1, .row = 10, .frameStyle = frame::doubleLine,
                              .frameColour = buttonFrameColour, .textColour = buttonTextColour,
                              .text = "  ok  "});
    kit.defineButton(fileOwnItem, {.column = 10, .row = 10, .frameStyle = frame::doubleLine,
                                   .frameColour = buttonFrameColour, .textColour = buttonTextColour,
                                   .text = " file's own "});

    int previousFocus = 0;
    for (;;) {
        const ItemsReport report = kit.runItems();
        const int focus = report.item;
        if (focus != previousFocus) showHelp(kit, focus);
        previousFocus = focus;

        if (report.outcome == ItemsOutcome::completed && focus == fileOwnItem) {
            conditions.fileOwn = true;
            return conditions;
        }
        const bool close = (report.outcome == ItemsOutcome::key && report.key == keys::escape) ||
                           (report.outcome == ItemsOutcome::completed && focus == okItem);
        if (!close) {
            if (report.outcome == ItemsOutcome::key && report.key == keys::enter)
                kit.setCurrentItem(focus % fileOwnItem + 1);
            continue;
        }

        // The first field whose value makes the conditions unusable gets the
        // focus back: fields behind it keep the values they started with,
        // which can be used.
        const CurveConditions read = readFields(conditions, texts, fieldCount);
        int wrong = 0;
        const char* problem = nullptr;
        for (int k = 1; k <= fieldCount && problem == nullptr; ++k) {
            problem = conditionsProblem(readFields(conditions, texts, k));
            wrong = k;
        }
        if (problem == nullptr) {
            problem = conditionsProblem(read);
            wrong = 1;
        }
        if (problem == nullptr && translationProblem(file, read) != nullptr) {
            problem = translationProblem(file, read);
            wrong = irradianceField;
        }
        if (problem != nullptr) {
            showMessage(program, reasonLines(problem));
            kit.setCurrentItem(wrong);
            continue;
        }
        return settledConditions(file, read);
    }
}

}  // namespace suntally
