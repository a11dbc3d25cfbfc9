// The calculation driver on the whole program: the three input checks with
// their focus moves, the failures of the pass and of the displayed-gauge
// rules, and recalculating without changes.
#include <gtest/gtest.h>

#include "program/calculation_fixture.h"
#include "results/calculation_driver.h"
#include "shell/start_up.h"
#include "state/form.h"

namespace suntally::testing {
namespace {

// The TIPS window line that tells the help texts of fields 1 to 3 apart:
// inside row 2 for field 1, row 3 (the help's second line) for fields 2 and 3.
void expectFocusOn(const CalcRun& run, int field) {
    if (field == 1) {
        EXPECT_EQ(run.tips(0, 2, 25), padTo("   Consider using the", 25)) << run.platform.dump();
    } else {
        const char* second = field == 2 ? " modules that will be in" : " modules that will be";
        EXPECT_EQ(run.tips(0, 3, 25), padTo(second, 25)) << run.platform.dump();
    }
}

TEST(CalculationDriver, InputChecksShowOneMessageAndMoveTheFocus) {
    struct Case {
        const char* numbers;
        const char* message;  // a line of the message, "" for none
        int field;
    };
    const Case cases[] = {
        {"0,0,0,1,2,50,100,100,0,0", "          Battery Voltage", 1},
        {"0,0,-12,1,2,50,100,100,0,0", "          Battery Voltage", 1},
        {"0,0,12,0,2,50,100,100,0,0", "      Number of Series Modules", 2},
        // Both counts 0: the series check comes first and stops the driver.
        {"0,0,12,0,0,50,100,100,0,0", "      Number of Series Modules", 2},
        {"0,0,12,1,0,50,100,100,0,0", "     Number of Parallel Modules", 3},
        {"0,0,12,1,-1,50,100,100,0,0", "     Number of Parallel Modules", 3},
    };
    const char* const all[] = {"          Battery Voltage", "      Number of Series Modules",
                               "     Number of Parallel Modules"};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.numbers);
        CalcRun shown(c.numbers);
        shown.platform.key(keys::escape);
        EXPECT_EQ(shown.runWholeProgram(), -1);
        EXPECT_TRUE(shown.showsMessage(c.message)) << shown.platform.dump();
        EXPECT_TRUE(shown.showsMessage("     Must Be Greater Than ZERO"));
        for (const char* other : all) {
            if (std::string(c.message) != other) {
                EXPECT_FALSE(shown.showsMessage(other)) << other;
            }
        }

        // After the box is closed the focus is on the field to change, and
        // nothing was calculated.
        CalcRun closed(c.numbers);
        closed.platform.keys({keys::escape, keys::enter, quietKey});
        EXPECT_EQ(closed.runWholeProgram(), -1);
        expectFocusOn(closed, c.field);
        EXPECT_EQ(closed.resultsWindow(), CalcRun().resultsWindow());
        EXPECT_EQ(closed.results(0, 5, 24), std::string(24, ' '));
    }
}

// The focus is the kit's: before the form has taken a key no field has it
// and TIPS explains none; the field a refusal moves to is the one TIPS
// explains next.
TEST(CalculationDriver, TheHelpFollowsTheKitsFocus) {
    {
        CalcRun run("0,0,12,0,2,50,100,100,0,0");
        std::string before, after;
        run.platform.checkpoint([&] { before = run.tips(1, 2, 19); });
        run.platform.keys({keys::escape, keys::enter}).checkpoint([&] {
            after = run.tips(1, 2, 19);
        });
        EXPECT_EQ(run.runWholeProgram(), -1);
        EXPECT_EQ(before, std::string(19, ' '));
        EXPECT_EQ(after, "Enter the number of");
    }
    // The same on the pieces: the field is the kit's current item once the
    // form has had the focus.
    ScriptedRun run;
    run.kit.initKit();
    run.program.attrs = ScreenAttributes::colour();
    storeFieldHelp(run.program);
    storeFormStartTexts(run.program);
    openMainWindows(run.program);
    defineFormTexts(run.program);
    defineFormFields(run.program);
    EXPECT_EQ(focusedField(run.program), 0);
    run.program.fieldFocused = true;
    EXPECT_EQ(focusedField(run.program), 1);
    run.kit.setCurrentItem(3);
    EXPECT_EQ(focusedField(run.program), 3);
    showFieldHelp(run.program, true);
    EXPECT_EQ(run.text(55 + 1, 3 + 2, 19), "Enter the number of");
}

TEST(CalculationDriver, BatteryVoltageIsNotCheckedWithTheTracker) {
    CalcRun run("1,80,0,1,2,50,100,100,0,0");
    run.platform.key(keys::escape);
    EXPECT_EQ(run.runWholeProgram(), -1);
    EXPECT_FALSE(run.showsMessage("Battery Voltage")) << run.platform.dump();
    EXPECT_EQ(run.results(1, 0, 20), "  12 Displayed Gauge");
    EXPECT_EQ(run.results(0, 5, 22), "   51.84 Useable Watts");
}

TEST(CalculationDriver, NoGaugeLargeEnoughFocusesParallelModules) {
    // Ten strings of 3 A: 30 A is not below the thickest gauge's ampacity.
    const char* numbers = "0,0,12,1,10,50,100,100,0,0";
    CalcRun shown(numbers);
    shown.platform.key(keys::escape);
    EXPECT_EQ(shown.runWholeProgram(), -1);
    EXPECT_TRUE(shown.showsMessage("            10 gauge wire")) << shown.platform.dump();
    EXPECT_TRUE(shown.showsMessage(" Reduce number of parallel modules"));

    CalcRun closed(numbers);
    closed.platform.keys({keys::escape, keys::enter, quietKey});
    EXPECT_EQ(closed.runWholeProgram(), -1);
    expectFocusOn(closed, 3);
    // Only the progress lines of the pass, no results; F2 stays without effect.
    EXPECT_EQ(closed.results(3, 4, 18), "Calculating module");
    EXPECT_EQ(closed.results(0, 0, 24), std::string(24, ' '));
    EXPECT_EQ(closed.results(0, 10, 24), std::string(24, ' '));

    CalcRun noGauge(numbers);
    noGauge.platform.keys({keys::escape, keys::enter, keys::f2});
    EXPECT_EQ(noGauge.runWholeProgram(), -1);
    EXPECT_EQ(noGauge.platform.row(2).find("CHANGE GAUGE"), std::string::npos);
}

TEST(CalculationDriver, NoOperatingPointKeepsTheProgressLines) {
    // 30 V is more than the 20 V curve can give.
    const char* numbers = "0,0,30,1,2,50,100,100,0,0";
    CalcRun shown(numbers);
    shown.platform.key(keys::escape);
    EXPECT_EQ(shown.runWholeProgram(), -1);
    EXPECT_TRUE(shown.showsMessage("         Error code: SD=100M")) << shown.platform.dump();

    CalcRun closed(numbers);
    closed.platform.keys({keys::escape, keys::enter, quietKey});
    EXPECT_EQ(closed.runWholeProgram(), -1);
    expectFocusOn(closed, 2);
    struct Line {
        int column, row;
        const char* text;
    };
    const Line lines[] = {{3, 4, "Calculating module"},
                          {2, 6, "current and voltage"},
                          {2, 8, "for each wire gauge:"},
                          {8, 10, "  10 AWG"}};
    for (const Line& line : lines) {
        const std::string text = line.text;
        EXPECT_EQ(closed.results(line.column, line.row, static_cast<int>(text.size())), text);
        EXPECT_EQ(closed.resultsAttr(line.column + 2, line.row), 15) << text;
    }
    EXPECT_EQ(closed.results(0, 0, 24), std::string(24, ' '));
}

TEST(CalculationDriver, DissipationMessageShowsTheOptimumInstead) {
    // Nothing costs anything: every cost per useable watt is 0.
    const char* numbers = "0,0,12,1,2,0,0,0,0,0";
    CalcRun shown(numbers, "0");
    shown.platform.key(keys::escape);
    EXPECT_EQ(shown.runWholeProgram(), -1);
    EXPECT_TRUE(shown.showsMessage("   10 gauge would dissipate all")) << shown.platform.dump();
    EXPECT_TRUE(shown.showsMessage("      10 (the optimum gauge)"));

    CalcRun closed(numbers, "0");
    closed.platform.keys({keys::escape, keys::enter});
    EXPECT_EQ(closed.runWholeProgram(), -1);
    EXPECT_EQ(closed.results(1, 0, 20), "  10 Displayed Gauge") << closed.platform.dump();
    EXPECT_EQ(closed.results(1, 1, 18), "  10 Optimum Gauge");
    EXPECT_EQ(closed.results(1, 2, 18), "  14 Minimum Gauge");
    EXPECT_EQ(closed.results(0, 14, 24), "$  0.00 per Useable Watt");
}

TEST(CalculationDriver, RecalculatingKeepsResultsAndTheChosenGauge) {
    CalcRun once;
    once.platform.key(keys::escape);
    EXPECT_EQ(once.runWholeProgram(), -1);
    EXPECT_EQ(once.results(1, 0, 20), "  12 Displayed Gauge") << once.platform.dump();

    CalcRun twice;
    twice.platform.keys({keys::escape, keys::escape});
    EXPECT_EQ(twice.runWholeProgram(), -1);
    EXPECT_EQ(twice.resultsWindow(), once.resultsWindow());

    // F2 picks the thinnest gauge; ESC recalculates and keeps it.
    CalcRun chosen;
    chosen.platform.keys({keys::escape, keys::f2, keys::down, keys::enter});
    EXPECT_EQ(chosen.runWholeProgram(), -1);
    EXPECT_EQ(chosen.results(1, 0, 20), "  14 Displayed Gauge") << chosen.platform.dump();
    EXPECT_EQ(chosen.results(0, 5, 22), "   48.00 Useable Watts");

    CalcRun again;
    again.platform.keys({keys::escape, keys::f2, keys::down, keys::enter, keys::escape});
    EXPECT_EQ(again.runWholeProgram(), -1);
    EXPECT_EQ(again.resultsWindow(), chosen.resultsWindow()) << again.platform.dump();
}

// The pass shows its progress under its message boxes only: an ESC that
// changes nothing is one refresh, the form's wait for the next key. (The
// third and fourth ESC: the second brings up the detail window.)
TEST(CalculationDriver, AnUnchangedEscIsOneRefresh) {
    auto refreshesAfter = [](int escapes) {
        CalcRun run;
        for (int k = 0; k < escapes; ++k) run.platform.key(keys::escape);
        EXPECT_EQ(run.runWholeProgram(), -1);
        return run.platform.refreshes();
    };
    EXPECT_EQ(refreshesAfter(4) - refreshesAfter(3), 1);
}

// The tracker pass takes 80 for an efficiency of 0; field 1's help, also
// while the TIPS window shows it, then names 80, not 0.
TEST(CalculationDriver, TrackerEfficiencyOfZeroIsExplainedAsEighty) {
    CalcRun run;
    run.folder.write("ZERO.USR", calcUserLine("1,0,12,1,2,50,100,100,0,0"));
    run.platform.key(keys::f4).type("ZERO.USR").keys({keys::enter, quietKey});
    EXPECT_EQ(run.runWholeProgram(), -1);
    EXPECT_EQ(run.tips(0, 6, 25), padTo(" out efficiency of 80%.", 25)) << run.platform.dump();
}

// The form is read field by field up to the one refused: the numbers behind
// it keep the values the description had.
TEST(CalculationDriver, RefusedNumberLeavesTheFieldsBehindItUnread) {
    ScriptedRun run;
    Program& p = run.program;
    run.kit.initKit();
    openMainWindows(p);
    storeFormStartTexts(p);
    defineFormTexts(p);
    defineFormFields(p);
    std::vector<std::string> messages;
    p.messageSink = [&messages](const std::string& text) { messages.push_back(text); };
    p.system.batteryVoltage = 12;
    p.system.seriesModules = 0;
    p.system.parallelModules = 3;
    p.system.distance = 50;
    writeFormNumbers(p);
    p.system.batteryVoltage = 1;
    p.system.parallelModules = 7;
    p.system.distance = 9;
    runCalculation(p);
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_NE(messages[0].find("Number of Series Modules"), std::string::npos) << messages[0];
    EXPECT_EQ(p.system.batteryVoltage, 12);
    EXPECT_EQ(p.system.seriesModules, 0);
    EXPECT_EQ(p.system.parallelModules, 7);
    EXPECT_EQ(p.system.distance, 9);
}

}  // namespace
}  // namespace suntally::testing
