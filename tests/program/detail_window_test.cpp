// The DETAIL view in window 3: battery mode on the whole program, the
// tracker's line, and the data files' constants cut to their fields.
#include <gtest/gtest.h>

#include "program/calculation_fixture.h"
#include "results/detail_window.h"
#include "shell/start_up.h"

namespace suntally::testing {
namespace {

const std::string degree = "\xF8";

struct Line {
    int column, row;
    std::string text;
    int attr;
};

void expectLines(const CalcRun& run, const std::vector<Line>& lines) {
    for (const Line& line : lines) {
        const int n = static_cast<int>(line.text.size());
        EXPECT_EQ(run.tips(line.column, line.row, n), line.text) << run.platform.dump();
        for (int c = line.column; c < line.column + n; ++c)
            EXPECT_EQ(run.tipsAttr(c, line.row), line.attr) << line.text << " at " << c;
    }
}

TEST(DetailWindow, BatteryModeLines) {
    // The first ESC's detail gives way to field 1's help; the second stays.
    CalcRun run;
    run.platform.keys({keys::escape, keys::escape});
    EXPECT_EQ(run.runWholeProgram(), -1);
    const ScreenAttributes a = ScreenAttributes::colour();
    EXPECT_NE(run.platform.row(2).find(" DETAIL "), std::string::npos) << run.platform.dump();
    EXPECT_EQ(run.attr(66, 2), a.titleAttr.value());
    expectLines(run, {
        {5, 0, "Modules alone:", 7},
        {0, 1, "$  3.33 per Useable Watt", 7},
        {2, 3, "Weight of conductors:", 7},
        {8, 4, "  1.5 lbs", 7},
        {0, 5, std::string(8, '\xCD'), a.sideWindowAttr.value()},
        {8, 5, " MODULE ", a.headingAttr.value()},
        {16, 5, std::string(9, '\xCD'), a.sideWindowAttr.value()},
        {7, 6, "Calc module", 7},
        {2, 7, "3.00 A short circuit", 7},
        {3, 9, "I-V Curve Data at:", 7},
        {1, 10, " 25" + degree + "C Array Temperature", 7},
        {2, 11, "1000 w/m\xFD Irradiance", 7},
        {0, 13, std::string(9, '\xCD'), a.sideWindowAttr.value()},
        {9, 13, " WIRE ", a.headingAttr.value()},
        {15, 13, std::string(10, '\xCD'), a.sideWindowAttr.value()},
        {8, 14, "Calc wire", 7},
        {3, 15, "Solid Construction", 7},
        {3, 17, " 25" + degree + "C Temperature", 7},
        {2, 18, "  10 \xEA per cmf at 0" + degree + "C", 7},
        {1, 19, "      0 T Co-efficient", 7},
        // 3.03E-06 in eight places: the plain decimal cut.
        {1, 20, ".0000030 lbs per cmf", 7},
    });
    // No tracker: row 2 stays empty.
    EXPECT_EQ(run.tips(0, 2, 25), std::string(25, ' '));
}

TEST(DetailWindow, TrackerLineAfterF5) {
    // F5, y, ESC puts the tracker in at 80 %; F6 shows the detail, which
    // the results window left out while field 1 has the focus.
    CalcRun run;
    run.platform.keys({keys::f5, 'y', keys::escape});
    CalcRun withDetail;
    withDetail.platform.keys({keys::f5, 'y', keys::escape, keys::f6});
    EXPECT_EQ(run.runWholeProgram(), -1);
    EXPECT_EQ(withDetail.runWholeProgram(), -1);
    EXPECT_NE(run.platform.row(2).find(" TIPS "), std::string::npos) << run.platform.dump();
    EXPECT_EQ(run.tips(1, 2, 21), "Results are displayed");
    EXPECT_EQ(withDetail.tips(3, 2, 18), "MPT Efficiency 80%") << withDetail.platform.dump();
    // The tracker's maximum power point: 12 V, 3 A for each of two strings.
    EXPECT_EQ(withDetail.tips(0, 1, 24), "$  3.85 per Useable Watt");
}

// The records for drawing the detail alone, displaying gauge row 0.
struct DetailRun : ScriptedRun {
    DetailRun() {
        kit.initKit();
        program.attrs = ScreenAttributes::colour();
        openMainWindows(program);
        program.wire.title = "Copper";
        program.wire.construction = "Stranded";
        program.wire.rows[0].gauge = "  10";
        program.wire.rows[0].circularMils = 10380;
        program.wire.ohmsPerCmfAt0 = 10.37f;
        program.wire.tempCoefficient = 0.00427f;
        program.wire.temperature = 25;
        program.wire.lbsPerCmf = 3.03e-6f;
        program.system.distance = 100;
        program.results.modulesCost = 400;
        program.results.rows[0].useableWatts = -50;
        program.results.displayedGauge = 0;
    }
    std::string tips(int column, int row, int n) const { return text(55 + column, 3 + row, n); }
};

TEST(DetailWindow, DataFileConstantsAreCutNotRounded) {
    DetailRun run;
    run.program.system.mptInSystem = 1;
    run.program.system.mptEfficiency = 92.5f;
    ASSERT_TRUE(run.until([&] { drawDetail(run.program); }));
    EXPECT_EQ(run.tips(2, 18, 21), "10.3 \xEA per cmf at 0" + degree + "C") << run.platform.dump();
    EXPECT_EQ(run.tips(1, 19, 22), " .00427 T Co-efficient");
    EXPECT_EQ(run.tips(2, 2, 20), "MPT Efficiency 92.5%");
    // Negative useable watts: a negative cost, drawn without a message.
    EXPECT_EQ(run.tips(0, 1, 24), "$ -8.00 per Useable Watt");
    // 10380 cmil x 200 ft x 3.03E-06 lb = 6.29028 lb.
    EXPECT_EQ(run.tips(8, 4, 9), "  6.2 lbs");
}

// Titles and construction longer than the window are cut to it, leaving the
// lines below them alone.
TEST(DetailWindow, LongDataFileTextsStayOnTheirRows) {
    DetailRun run;
    run.program.module.title = std::string(40, 'M');
    run.program.wire.title = std::string(30, 'W');
    run.program.wire.construction = std::string(20, 'C');
    ASSERT_TRUE(run.until([&] { drawDetail(run.program); }));
    EXPECT_EQ(run.tips(0, 6, 25), std::string(25, 'M')) << run.platform.dump();
    EXPECT_EQ(run.tips(0, 14, 25), std::string(25, 'W'));
    EXPECT_EQ(run.tips(0, 15, 25), std::string(20, 'C') + " Cons");
    EXPECT_EQ(run.tips(0, 16, 25), std::string(25, ' '));
    EXPECT_EQ(run.tips(0, 8, 25), std::string(25, ' '));
    EXPECT_EQ(run.tips(3, 17, 17), " 25" + degree + "C Temperature");
}

// The module file's own conditions are cut to their fields as the file's
// other values are; conditions translated to are rounded to them.
TEST(DetailWindow, TranslatedConditionsAreRoundedToTheirFields) {
    struct Case {
        bool fileOwn;
        float temperature, irradiance;
        std::string heading, temperatureLine, irradianceLine;
    };
    const Case cases[] = {
        {true, 61.25f, 812.5f, "I-V Curve Data at:", "61." + degree + "C Array Temperature",
         "812. w/m\xFD Irradiance"},
        {false, 61.25f, 812.5f, "Translated I-V Curve at:", " 61" + degree + "C Array Temperature",
         " 813 w/m\xFD Irradiance"},
        {false, 5.55f, 1000, "Translated I-V Curve at:", "5.6" + degree + "C Array Temperature",
         "1000 w/m\xFD Irradiance"},
        {false, -12.5f, 99.25f, "Translated I-V Curve at:", "-13" + degree + "C Array Temperature",
         "99.3 w/m\xFD Irradiance"},
    };
    for (const Case& c : cases) {
        DetailRun run;
        run.program.conditions.fileOwn = c.fileOwn;
        run.program.module.temperature = c.temperature;
        run.program.module.irradiance = c.irradiance;
        ASSERT_TRUE(run.until([&] { drawDetail(run.program); }));
        auto centredAt = [&run](int row, const std::string& text) {
            return run.tips((25 - static_cast<int>(text.size())) / 2, row, static_cast<int>(text.size()));
        };
        EXPECT_EQ(centredAt(9, c.heading), c.heading) << run.platform.dump();
        EXPECT_EQ(centredAt(10, c.temperatureLine), c.temperatureLine) << run.platform.dump();
        EXPECT_EQ(centredAt(11, c.irradianceLine), c.irradianceLine);
    }
}

TEST(DetailWindow, NothingBeforeTheFirstResults) {
    DetailRun run;
    run.program.results.displayedGauge = -1;
    const std::string before = run.platform.dump();
    ASSERT_TRUE(run.until([&] { drawDetail(run.program); }));
    EXPECT_EQ(run.platform.dump(), before);
}

}  // namespace
}  // namespace suntally::testing
