#pragma once
// The run's state, owned by the shell and passed by reference to every
// subsystem: the records, the form texts, the printer port and the file
// names in use. There are no globals.
#include <array>
#include <functional>
#include <stdexcept>
#include <string>

#include "kit/kit.h"
#include "model/curve_translation.h"
#include "model/records.h"
#include "model/energy_year.h"
#include "solar/energy_losses.h"

namespace suntally {

struct ScreenAttributes {
    Attr titleAttr = Attr(207);
    Attr sideWindowAttr = Attr(12);
    Attr headingAttr = Attr(199);
    Attr tipsTextAttr = Attr(7);
    Attr valueAttr = Attr(7);
    Attr formTextAttr = Attr(80);
    Attr formWindowAttr = Attr(87);
    Attr formTitleAttr = Attr(95);
    Attr formHeadingAttr = Attr(83);
    Attr fieldColours[2] = {Attr(87), Attr(87)};
    Attr selectorFieldColours[2] = {Attr(87), Attr(87)};
    Attr fieldHighlightAttr = Attr(91);
    Attr selectorHighlightAttr = Attr(91);
    Attr ohmAttr = Attr(87);
    // Colour numbers, paired into attributes where they are drawn.
    int lineFg = 0, lineBg = 5;
    int helpLabelFg = 3, helpLabelBg = 5;
    int keyNameFg = 7, keyNameBg = 5;

    static ScreenAttributes colour();
    static ScreenAttributes monochrome();
};

// The program's windows, one number each: opening a number that is open
// replaces that window, so a new window takes a number of its own here.
namespace windowId {
constexpr int screen = 0;  // the whole screen, without a frame
constexpr int results = 1;
constexpr int form = 2;
constexpr int tips = 3;
constexpr int chooser = 6;
constexpr int help = 10;
constexpr int curveView = 12;
constexpr int energyView = 13;
constexpr int energyProgress = 14;
constexpr int pictureView = 15;
constexpr int placeHelp = 20;   // F1's help window of a view or dialog
constexpr int background = 21;  // the background pages over the whole screen
// The module chooser's dialogs, over the chooser.
constexpr int moduleLibrary = 23;
constexpr int moduleValues = 24;
constexpr int moduleFileName = 25;
// The module and wire files' editors, over the chooser; they save through
// moduleFileName's window.
constexpr int dataEditor = 26;
// The TIPS window's frame over a view, around the dialogs the view opens
// there (TipsFrameOverView): F7's name dialog, F11's conditions and array.
constexpr int viewTipsFrame = 27;
constexpr int printerPort = 29;
constexpr int printerNote = 30;
// The closing screen takes the results window's number on purpose: the
// main screen is gone by then.
constexpr int closing = results;

constexpr int all[] = {screen, results, form, tips, chooser, help, curveView,
                       energyView, energyProgress, pictureView, placeHelp, background, moduleLibrary,
                       moduleValues, moduleFileName, dataEditor, viewTipsFrame, printerPort, printerNote};
constexpr bool allDistinct() {
    for (std::size_t i = 0; i < std::size(all); ++i)
        for (std::size_t j = i + 1; j < std::size(all); ++j)
            if (all[i] == all[j]) return false;
    return true;
}
static_assert(allDistinct(), "two windows share a number");
}  // namespace windowId
// The windows of the main screen.
namespace mainWindow = windowId;

// The video mode of a monochrome adapter, and of a screen the palette could
// not be set on.
constexpr int monochromeMode = 7;

constexpr int formTextSlots = 12;
constexpr int helpTextSlots = 21;

// A window or item call of the kit failed: what the program would draw next
// is not on the screen it believes, so it does not go on. The text names the
// call and the error ("the window kit refused openWindow: no such window").
struct KitFailure : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// The program's watch on its kit: every failing call throws KitFailure.
void throwOnKitFailure(Kit& kit);

struct Program {
    Program(Platform& services, Kit& windowKit) : platform(services), kit(windowKit) { throwOnKitFailure(kit); }

    Platform& platform;
    Kit& kit;

    SystemDescription system;
    // The curve the calculation uses: moduleFile, the module file's curve as
    // loaded, translated to the conditions (applyConditions keeps it so).
    ModuleCurve module;
    ModuleCurve moduleFile;
    CurveConditions conditions;
    WireTable wire;
    ResultTable results;

    std::array<std::string, formTextSlots> fieldText;
    std::array<std::string, formTextSlots> fieldPicture;
    std::array<std::string, helpTextSlots> fieldHelp;

    // The focus on the form is the kit's current item. Until the form has
    // first taken keys (or F5 has put the focus on field 1) no field has it:
    // the TIPS window explains none, and focusedField gives 0.
    bool fieldFocused = false;
    int printerPort = 1;
    int startVideoMode = 3;
    int videoMode = 3;
    int adapterType = 0;
    ScreenAttributes attrs;

    // Files in use.
    std::string userFileName;
    std::string lastUserFile;
    std::string lastModuleFile;
    std::string lastWireFile;

    // The energy year's weather file and array for the run (F11); an empty
    // name: not chosen yet.
    std::string weatherFile;
    ArrayOrientation energyArray{35, 180, 0.2};
    EnergyLosses energyLosses;
    // What the last energy year was worked out from, for the next one.
    YearWork energyWork;

    // When set, showMessage hands its text here instead of opening the box:
    // the runs without a terminal report on standard error.
    std::function<void(const std::string&)> messageSink;
};

inline bool monochromeScreen(const Program& program) { return program.videoMode == monochromeMode; }

// The program's message box: 38 x 15, centred, " press ENTER to continue "
// (or the message sink, when the program has one).
void showMessage(Program& program, const std::string& text);
// Words for the message box: broken between words into lines of 34
// characters at most, each line begun with "~ " (a new line, one column in).
std::string boxLines(const std::string& words);
// Sets the conditions and the curve the calculation uses for them: the
// module file's curve translated once here, not per calculation. The
// conditions are kept as given, also at the file's own conditions: the
// values typed beside them are shown again and used by the year.
void applyConditions(Program& program, const CurveConditions& conditions);
// applyConditions for conditions that come with a module file or a user
// file of no conditions of its own: at the file's own conditions they take
// the module file's coefficients, which the year and a later translation
// start from.
void applyFreshConditions(Program& program, const CurveConditions& conditions);
// The conditions a user file is saved with. At the file's own conditions
// with values beside them (NOCT, procedure, coefficients) other than those
// a load brings, conditions at the module file's own temperature and
// irradiance, which the load settles back to the file's own with those
// values; otherwise the conditions in use.
CurveConditions conditionsToSave(const Program& program);
// The module file's curve taken as loaded, translated to the conditions in use.
void takeModuleFile(Program& program, const ModuleCurve& file);

// The module's model for the TIPS window, lines of at most 24 characters
// each behind "~ ": how well it follows the file's curve (RMS of the
// current in % of Isc) and its five parameters, or why procedure 3
// translates by procedure 2.
std::string moduleModelText(const ModuleModel& model);
// One line of at most 24 characters for the DETAIL window while the model
// translates the curve, or while procedure 3 falls back to procedure 2;
// empty otherwise.
std::string modelTranslationLine(const Program& program);

// The MODULE lines' words before the curve's temperature and irradiance:
// "I-V curve data taken at:", or that the curve was translated to them.
const char* curveConditionsHeading(const Program& program);

// The form field with the focus: the kit's current item, 0 while no field
// has had it.
int focusedField(const Program& program);
// Clears the TIPS window, redraws its title "TIPS" when asked to, and writes
// the help text of the focused field.
void showFieldHelp(Program& program, bool withTitle);
// Asks for presses of buttons 0 and 3 and drops them.
void clearMousePresses(Program& program);

// Runs the whole program on a platform: start-up, main loop, end. Returns
// the exit code.
int runSuntally(Platform& platform);

}  // namespace suntally
