#include "shell/start_up.h"

#include "files/user_files.h"
#include "platform/key_codes.h"
#include "rules/text_ops.h"
#include "screens/introduction.h"
#include "state/form.h"

namespace suntally {

namespace {

constexpr int cgaAdapter = 2;
constexpr int screenWindow = windowId::screen;

Attr colourPair(int foreground, int background) { return Attr(foreground + 16 * background); }

}  // namespace

std::string identificationText() {
    return padRight(" SUNTALLY " SUNTALLY_VERSION " PV wire sizing", 31).substr(0, 31);
}

std::string secondIdentificationText() {
    return padRight(" battery charging cost per watt", 32).substr(0, 32);
}

void setUpColours(Program& program) {
    Kit& kit = program.kit;
    if (program.adapterType != cgaAdapter) {
        // A register that cannot be set means there is no palette to rely
        // on: the screen is treated as monochrome from then on.
        bool again = true;
        while (again) {
            again = false;
            if (program.videoMode == monochromeMode) {
                kit.setMonoMapping(1);
            } else {
                for (int reg = 0; reg < 16; ++reg) {
                    if (!kit.setPaletteRegister(reg, paletteTable[reg])) {
                        program.videoMode = monochromeMode;
                        again = true;
                        break;
                    }
                }
            }
        }
    }
    program.attrs = monochromeScreen(program) ? ScreenAttributes::monochrome() : ScreenAttributes::colour();
}

void drawFixedLines(Program& program) {
    Kit& kit = program.kit;
    const ScreenAttributes& a = program.attrs;
    const Attr line = colourPair(a.lineFg, a.lineBg);
    const Attr label = colourPair(a.helpLabelFg, a.helpLabelBg);
    const Attr keyName = colourPair(a.keyNameFg, a.keyNameBg);
    kit.clearScreen(Attr(7));
    // Window 0 is the whole screen: columns and rows from 0.
    kit.printAt(screenWindow, 1, 0, line, identificationText());
    kit.printAt(screenWindow, 31, 0, label, "    F1:  HELP    ");
    kit.printAt(screenWindow, 48, 0, line, secondIdentificationText());
    kit.printAt(screenWindow, 1, 24, line,
                "F2:Change Gauge  F3:Save User  F4:Load User  F5:MPT Option  F7:Export  F10:Quit");
    struct KeyName {
        int column;
        const char* text;
    };
    static const KeyName names[] = {{1, "F2:"},  {18, "F3:"}, {32, "F4:"},
                                    {46, "F5:"}, {61, "F7:"}, {72, "F10:"}};
    for (const KeyName& name : names) kit.printAt(screenWindow, name.column, 24, keyName, name.text);
}

void openMainWindows(Program& program) {
    Kit& kit = program.kit;
    const ScreenAttributes& a = program.attrs;
    const int doubleTopGrowing = frame::doubleTop + frame::growing;  // 136
    kit.openWindowNoSave(2, 2, 27, 24, frame::doubleTop, a.sideWindowAttr, "RESULTS",
                         mainWindow::results);
    kit.setWindowTitle(mainWindow::results, 0, a.titleAttr, "RESULTS");
    kit.openWindowNoSave(54, 2, 80, 24, frame::doubleTop, a.sideWindowAttr, "TIPS",
                         mainWindow::tips);
    kit.setWindowTitle(mainWindow::tips, 0, a.titleAttr, "TIPS");
    kit.openWindowNoSave(28, 2, 53, 24, doubleTopGrowing, a.formWindowAttr, "DESCRIBE  SYSTEM",
                         mainWindow::form);
    kit.setWindowColour(mainWindow::form, a.formTextAttr);
    kit.clearWindow(mainWindow::form);
    kit.setWindowTitle(mainWindow::form, 0, a.formTitleAttr, "DESCRIBE SYSTEM");
}

void setUpScreen(Program& program) {
    Kit& kit = program.kit;
    kit.initKit();
    kit.setBlink(1);
    const VideoInfo video = kit.getVideoInfo();
    program.adapterType = video.adapter;
    program.startVideoMode = video.mode;
    program.videoMode = program.startVideoMode;
    setUpColours(program);
}

void prepareMainScreen(Program& program) {
    Kit& kit = program.kit;
    program.printerPort = 1;
    program.results.displayedGauge = -1;
    storeFieldHelp(program);
    drawFixedLines(program);

    kit.setOption(option::scrollBarAttr, 3);
    kit.setOption(option::shadowWidth, 0);
    kit.setOption(option::checkMarkOn, 32);
    kit.setOption(option::checkMarkOff, 32);
    kit.setOption(option::growStep, 2);
    kit.setNavigationKey(navigation::secondNext, keys::down);
    kit.setNavigationKey(navigation::secondPrevious, keys::up);

    storeFormStartTexts(program);
}

void startUp(Program& program) {
    setUpScreen(program);
    showIntroduction(program, HelpPages::introductionAndKeys);
    prepareMainScreen(program);

    // DEFAULT.USR without asking; after a cancelled user file the data
    // files are chosen, as the form needs them.
    loadUserFileAndData(program, {.userFile = "DEFAULT.USR", .dataWithoutUserFile = true});

    openMainWindows(program);
    defineFormTexts(program);
}

}  // namespace suntally
