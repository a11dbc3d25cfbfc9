// The main screen as start-up leaves it: fixed lines, windows, attributes,
// palette and the monochrome fallback.
#include <gtest/gtest.h>

#include "program/shell_scenario.h"

namespace suntally::testing {
namespace {

const std::string keyLine =
    "F2:Change Gauge  F3:Save User  F4:Load User  F5:MPT Option  F7:Export  F10:Quit";

// Start-up up to the first wait of the form editor.
void startToMainScreen(ShellRun& run) {
    passIntroduction(run.platform);
    ASSERT_EQ(run.runWholeProgram(), -1) << run.platform.dump();
}

void expectFixedLines(ShellRun& run, const ScreenAttributes& a) {
    const int line = colourPair(a.lineFg, a.lineBg);
    const int label = colourPair(a.helpLabelFg, a.helpLabelBg);
    const int keyName = colourPair(a.keyNameFg, a.keyNameBg);
    // The first text's last character lies under the label's first blank.
    EXPECT_EQ(run.text(2, 1, 30), identificationText().substr(0, 30));
    EXPECT_EQ(run.text(32, 1, 17), "    F1:  HELP    ");
    EXPECT_EQ(run.text(49, 1, 32), secondIdentificationText());
    EXPECT_EQ(run.text(1, 1, 1), " ");
    for (int c = 2; c <= 31; ++c) EXPECT_EQ(run.attr(c, 1), line) << "row 1 column " << c;
    for (int c = 32; c <= 48; ++c) EXPECT_EQ(run.attr(c, 1), label) << "row 1 column " << c;
    for (int c = 49; c <= 80; ++c) EXPECT_EQ(run.attr(c, 1), line) << "row 1 column " << c;

    EXPECT_EQ(run.text(1, 25, 1), " ");
    EXPECT_EQ(run.text(2, 25, 79), keyLine);
    const struct {
        int column, width;
    } names[] = {{2, 3}, {19, 3}, {33, 3}, {47, 3}, {62, 3}, {73, 4}};
    int c = 2;
    for (const auto& name : names) {
        for (; c < name.column; ++c) EXPECT_EQ(run.attr(c, 25), line) << "row 25 column " << c;
        for (; c < name.column + name.width; ++c)
            EXPECT_EQ(run.attr(c, 25), keyName) << "row 25 column " << c;
    }
    for (; c <= 80; ++c) EXPECT_EQ(run.attr(c, 25), line) << "row 25 column " << c;
}

// Column of the first cell of text on a screen row, or 0.
int findOnRow(const ShellRun& run, int row, const std::string& text) {
    const std::size_t at = run.row(row).find(text);
    return at == std::string::npos ? 0 : static_cast<int>(at) + 1;
}

void expectWindows(ShellRun& run, const ScreenAttributes& a) {
    for (int r = 2; r <= 24; ++r) EXPECT_EQ(run.text(1, r, 1), " ") << "column 1 row " << r;

    struct Side {
        int left, right;
        const char* title;
    };
    for (const Side& side : {Side{2, 27, " RESULTS "}, Side{54, 80, " TIPS "}}) {
        const int at = findOnRow(run, 2, side.title);
        ASSERT_GT(at, side.left) << side.title << "\n" << run.platform.dump();
        EXPECT_LT(at, side.right);
        EXPECT_EQ(run.attr(at + 1, 2), a.titleAttr.value()) << side.title;
        // Double lines top and bottom, single at the sides.
        EXPECT_EQ(run.platform.charAt(side.left + 1, 24), 205);
        EXPECT_EQ(run.platform.charAt(side.left, 12), 179);
        EXPECT_EQ(run.platform.charAt(side.right, 12), 179);
        EXPECT_EQ(run.attr(side.left, 12), a.sideWindowAttr.value());
        // Empty inside.
        for (int r = 3; r <= 23; ++r)
            EXPECT_EQ(run.text(side.left + 1, r, side.right - side.left - 1),
                      std::string(static_cast<std::size_t>(side.right - side.left - 1), ' '))
                << side.title << " row " << r;
        EXPECT_EQ(run.attr(side.left + 1, 10), a.sideWindowAttr.value());
    }

    const int title = findOnRow(run, 2, " DESCRIBE SYSTEM ");
    ASSERT_GT(title, 28) << run.platform.dump();
    EXPECT_EQ(run.attr(title + 1, 2), a.formTitleAttr.value());
    EXPECT_EQ(run.row(2).find("DESCRIBE  SYSTEM"), std::string::npos);
    EXPECT_EQ(run.platform.charAt(28, 12), 179);
    EXPECT_EQ(run.platform.charAt(53, 12), 179);
    EXPECT_EQ(run.platform.charAt(30, 24), 205);
    EXPECT_EQ(run.attr(28, 12), a.formWindowAttr.value());
    EXPECT_EQ(run.attr(52, 4), a.formTextAttr.value());

    EXPECT_EQ(run.text(30, 5, 17), "How many Modules?");
    EXPECT_EQ(run.attr(30, 5), a.formHeadingAttr.value());
    EXPECT_EQ(run.text(30, 14, 22), "(not for modules/wire)");
    EXPECT_EQ(run.text(30, 16, 19), "OTHER Voltage Drops");
    EXPECT_EQ(run.attr(30, 16), a.formHeadingAttr.value());
    EXPECT_EQ(run.text(30, 23, 21), "ESC to Update Results");
    EXPECT_EQ(run.attr(30, 23), 95);
}

TEST(ShellStartUp, IntroductionThenHelpPageThenMainScreen) {
    ShellRun run;
    EXPECT_EQ(run.runWholeProgram(), -1);
    EXPECT_NE(run.row(1).find("INTRODUCTION TO SUNTALLY"), std::string::npos) << run.platform.dump();

    ShellRun help;
    help.platform.key(keys::enter);
    EXPECT_EQ(help.runWholeProgram(), -1);
    EXPECT_EQ(help.text(7, 3, 26), "F1  calls this help screen") << help.platform.dump();

    ShellRun main;
    startToMainScreen(main);
    EXPECT_EQ(main.text(2, 25, 79), keyLine) << main.platform.dump();
}

TEST(ShellStartUp, ColourScreen) {
    ShellRun run;
    startToMainScreen(run);
    const ScreenAttributes a = ScreenAttributes::colour();
    expectFixedLines(run, a);
    expectWindows(run, a);
    EXPECT_TRUE(run.platform.blinkingOff());
    EXPECT_FALSE(run.platform.monoMapping());
    for (int reg = 0; reg < 16; ++reg) EXPECT_EQ(run.platform.palette(reg), paletteTable[reg]);
    EXPECT_EQ(run.attr(31, 1), 80);  // black on magenta
    EXPECT_EQ(run.attr(33, 1), 83);
    EXPECT_EQ(run.attr(2, 25), 87);
}

TEST(ShellStartUp, MonochromeScreenLeavesThePalette) {
    ShellRun run;
    run.platform.video.mode = 7;
    startToMainScreen(run);
    const ScreenAttributes a = ScreenAttributes::monochrome();
    expectFixedLines(run, a);
    expectWindows(run, a);
    EXPECT_TRUE(run.platform.monoMapping());
    for (int reg = 0; reg < 16; ++reg) EXPECT_EQ(run.platform.palette(reg), 0);
    EXPECT_EQ(run.attr(2, 1), 7);
    EXPECT_EQ(run.attr(33, 1), 15);
    EXPECT_EQ(run.attr(30, 5), 15);
}

TEST(ShellStartUp, FailingPaletteRegisterSwitchesToMonochrome) {
    ShellRun run;
    run.platform.failPaletteFrom = 5;
    startToMainScreen(run);
    EXPECT_TRUE(run.platform.monoMapping());
    for (int reg = 0; reg < 5; ++reg) EXPECT_EQ(run.platform.palette(reg), paletteTable[reg]);
    for (int reg = 5; reg < 16; ++reg) EXPECT_EQ(run.platform.palette(reg), 0);
    const ScreenAttributes a = ScreenAttributes::monochrome();
    expectFixedLines(run, a);
    expectWindows(run, a);
}

TEST(ShellStartUp, AttributeSets) {
    const ScreenAttributes c = ScreenAttributes::colour();
    const ScreenAttributes m = ScreenAttributes::monochrome();
    struct Row {
        const char* name;
        int colour, mono, gotColour, gotMono;
    };
    const Row rows[] = {
        {"titleAttr", 207, 112, c.titleAttr.value(), m.titleAttr.value()},
        {"sideWindowAttr", 12, 12, c.sideWindowAttr.value(), m.sideWindowAttr.value()},
        {"headingAttr", 199, 112, c.headingAttr.value(), m.headingAttr.value()},
        {"tipsTextAttr", 7, 7, c.tipsTextAttr.value(), m.tipsTextAttr.value()},
        {"valueAttr", 7, 7, c.valueAttr.value(), m.valueAttr.value()},
        {"formTextAttr", 80, 15, c.formTextAttr.value(), m.formTextAttr.value()},
        {"formWindowAttr", 87, 87, c.formWindowAttr.value(), m.formWindowAttr.value()},
        {"formTitleAttr", 95, 112, c.formTitleAttr.value(), m.formTitleAttr.value()},
        {"formHeadingAttr", 83, 15, c.formHeadingAttr.value(), m.formHeadingAttr.value()},
        {"fieldColours[0]", 87, 87, c.fieldColours[0].value(), m.fieldColours[0].value()},
        {"fieldColours[1]", 87, 87, c.fieldColours[1].value(), m.fieldColours[1].value()},
        {"selectorFieldColours[0]", 87, 87, c.selectorFieldColours[0].value(), m.selectorFieldColours[0].value()},
        {"selectorFieldColours[1]", 87, 87, c.selectorFieldColours[1].value(), m.selectorFieldColours[1].value()},
        {"fieldHighlightAttr", 91, 91, c.fieldHighlightAttr.value(), m.fieldHighlightAttr.value()},
        {"selectorHighlightAttr", 91, 91, c.selectorHighlightAttr.value(), m.selectorHighlightAttr.value()},
        {"ohmAttr", 87, 87, c.ohmAttr.value(), m.ohmAttr.value()},
        {"lineFg", 0, 7, c.lineFg, m.lineFg},
        {"lineBg", 5, 0, c.lineBg, m.lineBg},
        {"helpLabelFg", 3, 15, c.helpLabelFg, m.helpLabelFg},
        {"helpLabelBg", 5, 0, c.helpLabelBg, m.helpLabelBg},
        {"keyNameFg", 7, 15, c.keyNameFg, m.keyNameFg},
        {"keyNameBg", 5, 0, c.keyNameBg, m.keyNameBg},
    };
    for (const Row& row : rows) {
        EXPECT_EQ(row.gotColour, row.colour) << row.name;
        EXPECT_EQ(row.gotMono, row.mono) << row.name;
    }
}

TEST(ShellStartUp, IdentificationTextsFitTheirPlaces) {
    EXPECT_EQ(identificationText().size(), 31u);
    EXPECT_EQ(secondIdentificationText().size(), 32u);
    EXPECT_EQ(identificationText().find("SUNTALLY"), 1u);
    EXPECT_NE(identificationText().find(SUNTALLY_VERSION), std::string::npos);
}

TEST(ShellStartUp, FormShowsTheDefaultUserFileAndTheOhmSign) {
    ShellRun run;
    startToMainScreen(run);
    EXPECT_EQ(run.text(30, 3, 22), "Battery Voltage    12V") << run.platform.dump();
    EXPECT_EQ(run.text(30, 6, 21), "in Series:          1");
    EXPECT_EQ(run.text(30, 7, 21), "in Parallel:        4");
    EXPECT_EQ(run.text(30, 9, 22), "Distance:         50FT");
    EXPECT_EQ(run.text(30, 11, 22), "Module Price: $    300");
    EXPECT_EQ(run.text(30, 21, 23), "Select Wire Data File  ");
    EXPECT_EQ(run.text(30, 20, 23), "Select Module Type     ");
    EXPECT_EQ(run.platform.charAt(51, 18), 234);
    EXPECT_EQ(run.attr(51, 18), ScreenAttributes::colour().ohmAttr.value());
    EXPECT_EQ(run.text(30, 18, 21), "Resistive:        .01");
}

}  // namespace
}  // namespace suntally::testing
