// The main loop: the TIPS window following the focus, F1, F10 through the
// closing screen, Ctrl+X and the click regions.
#include <gtest/gtest.h>

#include "program/shell_scenario.h"

namespace suntally::testing {
namespace {

// Runs the program from start-up through the given keys until the script
// ends; returns the screen.
ScreenBuffer screenAfter(std::initializer_list<int> codes) {
    ShellRun run;
    passIntroduction(run.platform);
    run.platform.keys(codes);
    EXPECT_EQ(run.runWholeProgram(), -1);
    return run.platform.screen();
}

std::string tipsLine(const ShellRun& run, int insideRow) {
    // Inside column 0 of window 3 is screen column 55, inside row 0 screen row 3.
    return run.text(55, 3 + insideRow, 25);
}

std::string padded(const std::string& text) { return text + std::string(25 - text.size(), ' '); }

TEST(ShellLoop, TipsWindowFollowsTheFocus) {
    struct Case {
        std::vector<int> keys;
        const char* firstLine;  // inside row 2, from inside column 1
    };
    const Case cases[] = {
        {{quietKey}, "  Consider using the"},  // the first report, still on field 1
        {{keys::tab}, "Enter the number of"},
        {{keys::tab, keys::down}, "Enter the number of"},
        {{keys::tab, keys::down, keys::down}, "Enter the length of"},
        {{keys::tab, keys::down, keys::up}, "Enter the number of"},
        {{keys::shiftTab}, "Wire data files contain"},
        {{keys::up, keys::up}, "Module data files~"},
        {{keys::tab, keys::shiftTab, quietKey}, "  Consider using the"},
    };
    for (const Case& c : cases) {
        ShellRun run;
        passIntroduction(run.platform);
        for (int key : c.keys) run.platform.key(key);
        EXPECT_EQ(run.runWholeProgram(), -1);
        std::string expected = c.firstLine;
        expected = expected.substr(0, expected.find('~'));
        EXPECT_EQ(tipsLine(run, 2), padded(" " + expected)) << c.firstLine << "\n"
                                                            << run.platform.dump();
        EXPECT_NE(run.row(2).find(" TIPS "), std::string::npos);
    }
}

TEST(ShellLoop, FieldHelpWrapsAtTheTipsWindowEdge) {
    ShellRun run;
    passIntroduction(run.platform);
    run.platform.key(quietKey);
    EXPECT_EQ(run.runWholeProgram(), -1);
    EXPECT_EQ(tipsLine(run, 3), padded(""));
    EXPECT_EQ(tipsLine(run, 4), padded("    HIGHEST VOLTAGE"));
    EXPECT_EQ(tipsLine(run, 5), padded("   at which you want"));
    EXPECT_EQ(tipsLine(run, 6), padded(" FULL CHARGING CURRENT."));
    EXPECT_EQ(run.attr(60, 7), ScreenAttributes::colour().tipsTextAttr.value());
}

TEST(ShellLoop, F1ShowsTheHelpPageAloneAndRestoresTheScreen) {
    ShellRun help;
    passIntroduction(help.platform);
    ScreenBuffer before;
    int looks = 0;
    auto helpIsUp = [&] {
        ++looks;
        EXPECT_EQ(help.text(7, 3, 26), "F1  calls this help screen") << help.platform.dump();
    };
    help.platform.key(quietKey).checkpoint([&] { before = help.platform.screen(); });
    help.platform.key(keys::f1).checkpoint([&] {
        helpIsUp();
        EXPECT_EQ(help.row(1).find("INTRODUCTION"), std::string::npos);
        EXPECT_NE(help.row(1).find("SUNTALLY " SUNTALLY_VERSION), std::string::npos);
        // The second part of the F5 line starts at column 0 of the next row.
        EXPECT_EQ(help.text(2, 11, 55), "          or set the Maximum Power Tracker efficiency %");
        EXPECT_EQ(help.text(30, 24, 23), "Press ENTER to continue");
        EXPECT_EQ(help.attr(30, 24), 31);
    });
    // Keys other than ENTER and SPACE leave the page up.
    help.platform.keys({keys::escape, keys::f10, keys::tab, 'x'}).checkpoint(helpIsUp);
    // ENTER and SPACE close it and bring the screen back as it was.
    for (int close : {static_cast<int>(keys::enter), static_cast<int>(keys::space)}) {
        help.platform.key(close).checkpoint([&] {
            ++looks;
            EXPECT_TRUE(help.platform.screen() == before) << help.platform.dump();
        });
        help.platform.key(keys::f1).checkpoint(helpIsUp);
    }
    EXPECT_EQ(help.runWholeProgram(), -1);
    EXPECT_EQ(looks, 6);
}

TEST(ShellLoop, FormEditsTheSameFieldAfterF1) {
    ShellRun run;
    passIntroduction(run.platform);
    run.platform.keys({keys::tab, keys::f1, keys::enter, '7'});
    EXPECT_EQ(run.runWholeProgram(), -1);
    EXPECT_EQ(trimBlanks(run.text(46, 6, 5)), "7") << run.platform.dump();
    EXPECT_EQ(run.text(46, 7, 5), "    4");
}

TEST(ShellLoop, F10LeadsThroughTheClosingScreen) {
    for (int open : {static_cast<int>(keys::enter), static_cast<int>(keys::space)}) {
        ShellRun run;
        passIntroduction(run.platform);
        int looks = 0;
        // ESC and F1 on the menu do nothing.
        run.platform.keys({keys::f10, keys::escape, keys::f1}).checkpoint([&] {
            ++looks;
            EXPECT_NE(run.row(1).find("THANK YOU FOR TRYING SUNTALLY"), std::string::npos)
                << run.platform.dump();
            EXPECT_EQ(run.text(26, 9, 35), "A More Powerful Version of SUNTALLY");
            EXPECT_EQ(run.platform.videoModeSet(), -1);
        });
        // On the page only ESC ends the program.
        run.platform.keys({open, keys::enter, keys::space, keys::f10}).checkpoint([&] {
            ++looks;
            EXPECT_EQ(run.text(4, 2, 20), "Please let me know w") << run.platform.dump();
            EXPECT_EQ(run.platform.videoModeSet(), -1);
        });
        EXPECT_EQ(run.runWholeProgram(), -1);
        EXPECT_EQ(looks, 2);
    }

    ShellRun end;
    passIntroduction(end.platform);
    end.platform.keys({keys::f10, keys::enter, keys::enter, keys::escape});
    EXPECT_EQ(end.runWholeProgram(), 0);
    EXPECT_EQ(end.platform.videoModeSet(), 3);
    for (int r = 1; r <= 25; ++r) EXPECT_EQ(end.row(r), std::string(80, ' ')) << r;
    EXPECT_EQ(end.attr(40, 12), 7);
}

TEST(ShellLoop, CtrlXEndsAtOnce) {
    ShellRun run;
    passIntroduction(run.platform);
    run.platform.key(keys::ctrlX);
    EXPECT_EQ(run.runWholeProgram(), 0);
    EXPECT_EQ(run.platform.videoModeSet(), -1);
    EXPECT_EQ(run.row(1).find("THANK YOU"), std::string::npos);
    EXPECT_NE(run.row(25).find("F10:Quit"), std::string::npos);
}

// Ctrl+X ends at once also in the views and dialogs that came after the
// main screen's own (F8, F9), which leave it alone as they always did.
TEST(ShellLoop, CtrlXEndsAtOnceInTheLaterViewsAndDialogs) {
    struct Case {
        const char* where;
        std::vector<int> keys;
        bool ends;
    } cases[] = {
        {"F8's curve view", {keys::escape, keys::f8, keys::ctrlX}, true},
        {"F9's conditions", {keys::f9, keys::ctrlX}, true},
        {"F9's conditions, in a field", {keys::f9, keys::tab, keys::ctrlX}, true},
        {"F3's save dialog", {keys::f3, keys::ctrlX}, false},
        {"F4's file chooser", {keys::f4, keys::ctrlX}, false},
        {"F5's tracker options", {keys::f5, keys::ctrlX}, false},
        {"F2's gauge list", {keys::escape, keys::f2, keys::ctrlX}, false},
    };
    for (const Case& c : cases) {
        ShellRun run;
        passIntroduction(run.platform);
        for (int key : c.keys) run.platform.key(key);
        EXPECT_EQ(run.runWholeProgram(), c.ends ? 0 : -1) << c.where << "\n" << run.platform.dump();
        EXPECT_EQ(run.platform.videoModeSet(), -1) << c.where;
        EXPECT_EQ(run.platform.screen().rowText(0).find("THANK YOU"), std::string::npos) << c.where;
    }
}

TEST(ShellLoop, ClickRegions) {
    ShellRun help;
    passIntroduction(help.platform);
    help.platform.click(37, 1);
    EXPECT_EQ(help.runWholeProgram(), -1);
    EXPECT_EQ(help.text(7, 3, 26), "F1  calls this help screen") << help.platform.dump();

    ShellRun helpEnd;
    passIntroduction(helpEnd.platform);
    helpEnd.platform.click(45, 1, 1);  // the right button acts like the left one
    EXPECT_EQ(helpEnd.runWholeProgram(), -1);
    EXPECT_EQ(helpEnd.text(7, 3, 26), "F1  calls this help screen") << helpEnd.platform.dump();

    // Between two key names: nothing happens, the loop goes on.
    ShellRun between;
    passIntroduction(between.platform);
    between.platform.click(17, 25).click(31, 25).click(46, 1).key(quietKey);
    EXPECT_EQ(between.runWholeProgram(), -1);
    EXPECT_TRUE(between.platform.screen() == screenAfter({quietKey, quietKey}))
        << between.platform.dump();

    // Without results the F2 and F7 regions do nothing either.
    ShellRun noResults;
    passIntroduction(noResults.platform);
    noResults.platform.click(5, 25).click(65, 25).key(quietKey);
    EXPECT_EQ(noResults.runWholeProgram(), -1);
    EXPECT_TRUE(noResults.platform.screen() == screenAfter({quietKey, quietKey}))
        << noResults.platform.dump();

    for (int column : {73, 80}) {
        ShellRun quit;
        passIntroduction(quit.platform);
        quit.platform.click(column, 25);
        EXPECT_EQ(quit.runWholeProgram(), -1);
        EXPECT_NE(quit.row(1).find("THANK YOU FOR TRYING SUNTALLY"), std::string::npos)
            << quit.platform.dump();
    }
}

bool screenShows(const ShellRun& run, const std::string& text) {
    for (int r = 1; r <= 25; ++r)
        if (run.row(r).find(text) != std::string::npos) return true;
    return false;
}

// The RESULTS window's inside, screen columns 3-26.
bool resultsShow(const ShellRun& run, const std::string& text) {
    for (int r = 3; r <= 23; ++r)
        if (run.text(3, r, 24).find(text) != std::string::npos) return true;
    return false;
}

TEST(ShellLoop, CalculationAndGaugeSelection) {
    struct Case {
        const char* name;
        std::vector<int> keys;
        std::vector<std::pair<int, int>> clicks;  // before the keys
        const char* inResults;                    // nullptr: the window stays empty
        const char* onScreen;
    };
    const Case cases[] = {
        {"ESC", {keys::escape}, {}, "4/0 Displayed Gauge", " TIPS "},
        {"click on ESC to Update Results", {}, {{32, 23}}, "4/0 Displayed Gauge", nullptr},
        {"F2 chooses the next gauge",
         {keys::escape, keys::f2, keys::down, keys::enter},
         {},
         "2/0 Displayed Gauge",
         nullptr},
        {"ESC leaves the selector open",
         {keys::escape, keys::f2, keys::escape, keys::f10},
         {},
         "4/0 Displayed Gauge",
         " CHANGE GAUGE "},
        {"nothing before the first ESC", {quietKey}, {}, nullptr, nullptr},
    };
    for (const Case& c : cases) {
        ShellRun run;
        passIntroduction(run.platform);
        for (const auto& [column, row] : c.clicks) run.platform.click(column, row);
        for (int key : c.keys) run.platform.key(key);
        EXPECT_EQ(run.runWholeProgram(), -1) << c.name;
        if (c.inResults) {
            EXPECT_TRUE(resultsShow(run, c.inResults)) << c.name << "\n" << run.platform.dump();
        } else {
            EXPECT_FALSE(resultsShow(run, "Displayed Gauge")) << c.name;
        }
        if (c.onScreen) {
            EXPECT_TRUE(screenShows(run, c.onScreen)) << c.name;
        }
    }

    // The F2 region of row 25 opens the selector once there are results.
    ShellRun region;
    passIntroduction(region.platform);
    region.platform.key(keys::escape).click(16, 25);
    EXPECT_EQ(region.runWholeProgram(), -1);
    EXPECT_TRUE(screenShows(region, " CHANGE GAUGE ")) << region.platform.dump();
}

TEST(ShellLoop, EnterOnTheSelectorFieldsOpensTheChoosers) {
    const struct {
        int tabs;
        const char* title;
    } cases[] = {{8, "SELECT A MODULE DATA FILE"}, {9, "SELECT A WIRE DATA FILE"}};
    for (const auto& c : cases) {
        ShellRun run;
        passIntroduction(run.platform);
        for (int i = 0; i < c.tabs; ++i) run.platform.key(keys::tab);
        run.platform.key(keys::enter);
        EXPECT_EQ(run.runWholeProgram(), -1);
        EXPECT_TRUE(screenShows(run, c.title)) << c.title << "\n" << run.platform.dump();
    }

    // ENTER on a number field does nothing beyond ending the edit.
    EXPECT_TRUE(screenAfter({keys::tab, keys::enter, quietKey}) ==
                screenAfter({keys::tab, quietKey, quietKey}));
}

// A left click on field 9 or 10 focuses the field and still reaches the
// shell's click regions on rows 20 and 21.
TEST(ShellLoop, ClicksOnTheSelectorRowsOpenTheChoosers) {
    const struct {
        int column, row;
        const char* title;
    } cases[] = {{32, 20, "SELECT A MODULE DATA FILE"}, {50, 21, "SELECT A WIRE DATA FILE"}};
    for (const auto& c : cases) {
        ShellRun run;
        passIntroduction(run.platform);
        run.platform.click(c.column, c.row);
        EXPECT_EQ(run.runWholeProgram(), -1);
        EXPECT_TRUE(screenShows(run, c.title)) << c.title << "\n" << run.platform.dump();
    }
}

// The MPT options by key or by a click on "F5:MPT Option" rebuild field 1
// from the stored battery voltage.
TEST(ShellLoop, TrackerOptionsRebuildFieldOne) {
    for (bool byClick : {false, true}) {
        auto openOptions = [byClick](ScriptedPlatform& platform) {
            if (byClick) {
                platform.click(47, 25);
            } else {
                platform.key(keys::f5);
            }
        };
        ShellRun in;
        passIntroduction(in.platform);
        openOptions(in.platform);
        in.platform.keys({'y', keys::escape});
        EXPECT_EQ(in.runWholeProgram(), -1);
        EXPECT_EQ(in.text(30, 3, 22), "Maximum Power TrackerV") << byClick << "\n"
                                                                 << in.platform.dump();

        ShellRun out;
        passIntroduction(out.platform);
        openOptions(out.platform);
        out.platform.keys({'y', keys::escape});
        openOptions(out.platform);
        out.platform.keys({'n', keys::escape});
        EXPECT_EQ(out.runWholeProgram(), -1);
        EXPECT_EQ(out.text(30, 3, 22), "Battery Voltage    12V") << byClick << "\n"
                                                                 << out.platform.dump();
    }
}

// After the MPT options field 1 has the focus, as its help text in the TIPS
// window says.
TEST(ShellLoop, TrackerOptionsFocusFieldOne) {
    for (bool byClick : {false, true}) {
        ShellRun run;
        passIntroduction(run.platform);
        run.platform.key(keys::tab);
        if (byClick) {
            run.platform.key(quietKey).click(60, 25);
        } else {
            run.platform.key(keys::f5);
        }
        run.platform.keys({keys::escape, '7', quietKey});
        EXPECT_EQ(run.runWholeProgram(), -1);
        EXPECT_EQ(run.text(30, 3, 22), "Battery Voltage 7    V") << byClick << "\n"
                                                                 << run.platform.dump();
        EXPECT_EQ(run.text(46, 6, 5), "    1");
        EXPECT_EQ(tipsLine(run, 2), padded("   Consider using the")) << byClick;
    }
}

TEST(ShellLoop, CancelledSaveDialogGivesTheTipsWindowBack) {
    // TAB to " cancel " and ENTER, by key and from the "F3:Save User" region.
    EXPECT_TRUE(screenAfter({quietKey, keys::f3, keys::tab, keys::tab, keys::enter}) ==
                screenAfter({quietKey, quietKey}));
    ShellRun run;
    passIntroduction(run.platform);
    run.platform.key(quietKey).click(30, 25).keys({keys::tab, keys::tab, keys::enter, quietKey});
    EXPECT_EQ(run.runWholeProgram(), -1);
    EXPECT_TRUE(run.platform.screen() == screenAfter({quietKey, quietKey, quietKey}))
        << run.platform.dump();
}

TEST(ShellLoop, F2AndF7WithoutResultsDoNothing) {
    EXPECT_TRUE(screenAfter({quietKey, keys::f2, keys::f7}) == screenAfter({quietKey, quietKey}));
}

// A refused calculation moves the focus to the field to change; the TIPS
// window explains that field, not the one ESC was pressed in.
TEST(ShellLoop, TipsWindowFollowsTheFocusAfterARefusal) {
    ShellRun run;
    passIntroduction(run.platform);
    // No modules in series, ESC from field 4, the refusal closed.
    run.platform.keys({keys::tab, '0', keys::tab, keys::tab, keys::escape, keys::enter});
    EXPECT_EQ(run.runWholeProgram(), -1);
    EXPECT_EQ(tipsLine(run, 2), padded(" Enter the number of")) << run.platform.dump();
    EXPECT_EQ(tipsLine(run, 3), padded(" modules that will be in"));
    EXPECT_EQ(run.platform.cursorRow(), 5);  // from 0: field 2 on screen row 6
}

// What the user typed into field 1 and has not yet calculated with survives
// the MPT options, whether the tracker stays out or goes in and out again.
TEST(ShellLoop, TrackerOptionsKeepATypedBatteryVoltage) {
    const std::vector<int> cases[] = {
        {keys::f5, keys::escape},
        {keys::f5, 'y', keys::escape, keys::f5, 'n', keys::escape},
    };
    for (const auto& options : cases) {
        ShellRun run;
        passIntroduction(run.platform);
        run.platform.key('6');
        for (int key : options) run.platform.key(key);
        run.platform.key(quietKey);
        EXPECT_EQ(run.runWholeProgram(), -1);
        EXPECT_EQ(run.text(30, 3, 22), "Battery Voltage     6V") << options.size() << "\n"
                                                                 << run.platform.dump();
    }
}

// F3 saves the system as the form shows it, also values typed since the
// last calculation.
TEST(ShellLoop, SaveUserWritesWhatTheFormShows) {
    ShellRun run;
    passIntroduction(run.platform);
    run.platform.keys({'2', '4', keys::tab, keys::tab, '6', keys::f3});
    run.platform.type("SYS").keys({keys::enter, keys::enter, quietKey});
    EXPECT_EQ(run.runWholeProgram(), -1);
    const std::string saved = run.folder.read("SYS.USR");
    EXPECT_EQ(saved.substr(0, 29), "0,0,24,1,6,50,300,100,.7,.01,") << saved;
    // The form keeps what was typed.
    EXPECT_EQ(run.text(30, 3, 22), "Battery Voltage 24   V");
    EXPECT_EQ(run.text(46, 7, 5), "6    ");
}

// A loaded number longer than its field is calculated and saved as the
// field shows it.
TEST(ShellLoop, RoundedLoadedNumbersAreWhatIsSaved) {
    ShellRun run;
    run.folder.write("DEFAULT.USR", "0,0,12.3456,1,4,50,300,100.004,.7,.01,\"TEST.MOD\",\"TEST.WIR\"\r\n");
    passIntroduction(run.platform);
    run.platform.key(keys::f3).type("SYS").keys({keys::enter, keys::enter, quietKey});
    EXPECT_EQ(run.runWholeProgram(), -1);
    EXPECT_EQ(run.text(30, 3, 22), "Battery Voltage 12.35V") << run.platform.dump();
    const std::string saved = run.folder.read("SYS.USR");
    EXPECT_EQ(saved.substr(0, 30), "0,0,12.35,1,4,50,300,100,.7,.0") << saved;
}

// The calculation after the MPT options may stop with a message; field 1
// shows its whole new picture behind it, not the bare rebuilt text nor the
// picture it had before.
TEST(ShellLoop, FieldOneShowsItsNewPictureBehindAMessageAfterTrackerOptions) {
    const struct {
        std::vector<int> keys;
        const char* message;
        const char* fieldOne;
    } cases[] = {
        {{keys::tab, '0', keys::f5, keys::escape}, "Must Be Greater Than ZERO", "Battery Voltage    12V"},
        {{keys::tab, '0', keys::f5, 'y', keys::escape}, "Must Be Greater Than ZERO",
         "Maximum Power TrackerV"},
        // No operating point at 24 V: the focus goes to field 1.
        {{'2', '4', keys::f5, keys::escape}, "Decrease battery voltage", "Battery Voltage    24V"},
    };
    for (const auto& c : cases) {
        ShellRun run;
        passIntroduction(run.platform);
        for (int key : c.keys) run.platform.key(key);
        EXPECT_EQ(run.runWholeProgram(), -1);
        EXPECT_TRUE(screenShows(run, c.message)) << run.platform.dump();
        EXPECT_EQ(run.text(30, 3, 22), c.fieldOne) << c.message;
    }
}

// A user file loaded with F4 whose numbers the calculation refuses: behind
// the message the form already shows the loaded numbers in their pictures.
TEST(ShellLoop, LoadedNumbersShowInTheirPicturesBehindARefusal) {
    ShellRun run;
    run.folder.write("BAD.USR", "0,0,24,0,4,50,300,100,.7,.01,\"TEST.MOD\",\"TEST.WIR\"\r\n");
    passIntroduction(run.platform);
    run.platform.key(keys::f4).type("BAD.USR").key(keys::enter);
    EXPECT_EQ(run.runWholeProgram(), -1);
    EXPECT_TRUE(screenShows(run, "Must Be Greater Than ZERO")) << run.platform.dump();
    // Field 1 is the one row of the form above the message box.
    EXPECT_EQ(run.text(30, 3, 22), "Battery Voltage    24V");
}

}  // namespace
}  // namespace suntally::testing
