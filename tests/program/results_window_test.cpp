// The results window: every line of a small system at its place and in its
// attribute, and a number too large for its field.
#include <gtest/gtest.h>

#include "program/calculation_fixture.h"
#include "results/results_window.h"
#include "shell/start_up.h"

namespace suntally::testing {
namespace {

const std::string doubles6(6, '\xCD');
const std::string doubles9(9, '\xCD');

TEST(ResultsWindow, SmallSystemLinesAndAttributes) {
    CalcRun run;
    run.platform.key(keys::escape);
    EXPECT_EQ(run.runWholeProgram(), -1);
    const ScreenAttributes a = ScreenAttributes::colour();
    struct Line {
        int column, row;
        std::string text;
        int attr;
    };
    const Line lines[] = {
        {1, 0, "  12 Displayed Gauge", 7},
        {1, 1, "  12 Optimum Gauge", 15},
        {1, 2, "  14 Minimum Gauge", 7},
        {0, 3, doubles6, a.sideWindowAttr.value()},
        {6, 3, " ELECTRICAL ", a.headingAttr.value()},
        {18, 3, doubles6, a.sideWindowAttr.value()},
        {0, 5, "   60.00", 15},
        {9, 5, "Useable Watts", 15},
        {0, 6, "   65.00 Watts at Array", a.valueAttr.value()},
        {3, 8, " 1.00 V Total Drop", a.valueAttr.value()},
        {3, 9, "13.00 V at Array", a.valueAttr.value()},
        {5, 11, "  5.000 Amps", a.valueAttr.value()},
        {0, 13, doubles9, a.sideWindowAttr.value()},
        {9, 13, " COST ", a.headingAttr.value()},
        {15, 13, doubles9, a.sideWindowAttr.value()},
        {0, 14, "$  5.41 per Useable Watt", 15},
        {1, 16, "Modules        200.00", 7},
        {1, 17, "Wire            25.00", 7},
        {1, 18, "Misc.          100.00", 7},
        {13, 19, std::string(10, '\xC4'), 7},
        {3, 20, "TOTAL $      325.00", 7},
    };
    for (const Line& line : lines) {
        const int n = static_cast<int>(line.text.size());
        EXPECT_EQ(run.results(line.column, line.row, n), line.text) << run.platform.dump();
        for (int c = line.column; c < line.column + n; ++c)
            EXPECT_EQ(run.resultsAttr(c, line.row), line.attr) << line.text << " at " << c;
    }
    // The money amounts end in inside column 21, screen column 24.
    for (int row : {16, 17, 18, 20}) {
        EXPECT_EQ(run.text(24, 3 + row, 1), "0") << row;
        EXPECT_EQ(run.text(25, 3 + row, 1), " ") << row;
    }
    // Rows without a line stay blank.
    for (int row : {4, 7, 10, 12, 15}) EXPECT_EQ(run.results(0, row, 24), std::string(24, ' '));
    EXPECT_EQ(run.results(0, 6, 24), "   65.00 Watts at Array ");
}

// One evaluated gauge whose total drop does not fit its five places.
struct LargeDropRun : ScriptedRun {
    LargeDropRun() {
        kit.initKit();
        program.attrs = ScreenAttributes::colour();
        openMainWindows(program);
        program.wire.rows[0].gauge = "  10";
        program.results.minimumGauge = 0;
        program.results.optimumGauge = 0;
        program.results.displayedGauge = 0;
        GaugeResult& row = program.results.rows[0];
        row.useableWatts = 100;
        row.totalCost = 500;
        row.costPerUseableWatt = 5;
        row.totalDrop = 123456.7f;
        program.system.seriesModules = 1;
        program.system.parallelModules = 1;
    }
};

TEST(ResultsWindow, TooLargeNumberShowsTheMessageAndTheWholeText) {
    LargeDropRun run;
    bool looked = false;
    run.platform.checkpoint([&] {
        looked = true;
        EXPECT_NE(run.platform.dump().find(" One or more results are"), std::string::npos)
            << run.platform.dump();
    });
    run.platform.key(keys::enter);
    EXPECT_TRUE(run.until([&] { drawResults(run.program); }));
    EXPECT_TRUE(looked);
    // The whole number text from column 3, running past its five places.
    EXPECT_EQ(run.text(6, 11, 21), "123456.7 V Total Drop") << run.platform.dump();
    EXPECT_EQ(run.text(3, 8, 8), "  100.00");
}

}  // namespace
}  // namespace suntally::testing
