// The description of the curve picture: what is drawn where, in volts and
// amps, for battery and tracker systems.
#include <gtest/gtest.h>

#include <cmath>

#include "model/calculation.h"
#include "model/wire_sizes.h"
#include "plot/curve_plot.h"
#include "plot_systems.h"

namespace suntally {
namespace {

using testing::PlotSystem;

CurvePlot describe(const PlotSystem& s) {
    return describeCurvePlot(s.curve, s.wire, s.system, s.results, s.results.displayedGauge);
}

TEST(RoundAxis, StepsOfOneTwoOrFiveEndAboveTheTop) {
    struct Case {
        double top, maximum, step;
    };
    const Case cases[] = {
        {21.0046, 25, 5}, {17.233, 20, 5}, {20, 25, 5},  // a top on a tick still gets room above
        {0.93, 1, 0.2},   {5, 6, 1},       {118, 120, 20}, {0, 1, 1}, {-3, 1, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.top);
        const PlotAxis axis = roundAxis(c.top);
        EXPECT_NEAR(axis.maximum, c.maximum, 1e-9);
        EXPECT_NEAR(axis.step, c.step, 1e-9);
        ASSERT_FALSE(axis.ticks.empty());
        EXPECT_EQ(axis.ticks.front(), 0);
        EXPECT_NEAR(axis.ticks.back(), axis.maximum, 1e-9);
        EXPECT_LE(axis.ticks.size(), 7u);
    }
}

TEST(CurvePlot, ArrayCurveAxesAndTitlesOfTheDefaultSystem) {
    const PlotSystem s = testing::exampleSystem("DEFAULT.USR");  // 1 in series, 5 in parallel
    const CurvePlot plot = describe(s);
    // 122 points in use and the open-circuit point that ends the curve.
    ASSERT_EQ(plot.curve.size(), 123u);
    EXPECT_DOUBLE_EQ(plot.curve.front().volts, 0);
    EXPECT_DOUBLE_EQ(plot.curve.front().amps, static_cast<double>(s.curve.amps[0]) * 5);
    EXPECT_DOUBLE_EQ(plot.curve.back().volts, static_cast<double>(21.0046f));
    EXPECT_DOUBLE_EQ(plot.curve.back().amps, 0);
    EXPECT_DOUBLE_EQ(plot.volts.maximum, 25);
    EXPECT_DOUBLE_EQ(plot.amps.maximum, 20);
    EXPECT_EQ(plot.moduleTitle, "Generic 36-cell 55 W");
    EXPECT_EQ(plot.temperature, 25);
    EXPECT_EQ(plot.irradiance, 1000);
    EXPECT_FALSE(plot.tracker);
}

// Scaling: the volts by the series modules, the amps by the strings; a cleared
// slot behind a file's last point is no open-circuit point.
TEST(CurvePlot, SeriesAndParallelScaleTheCurveWhichEndsAtItsLastPoint) {
    PlotSystem s = testing::fewPointsSystem();
    s.curve.amps[4] = 0.4f;  // no zero-current point: slot 5 is cleared
    s.system.seriesModules = 3;
    s.system.parallelModules = 2.5f;
    const CurvePlot plot = describeCurvePlot(s.curve, s.wire, s.system, s.results, -1);
    ASSERT_EQ(plot.curve.size(), 5u);
    EXPECT_DOUBLE_EQ(plot.curve[3].volts, 54);
    EXPECT_DOUBLE_EQ(plot.curve[3].amps, static_cast<double>(1.2f) * 2.5);
    EXPECT_DOUBLE_EQ(plot.volts.maximum, 80);  // 60 V on a tick of 20: room above
    EXPECT_TRUE(plot.dots.empty());
    EXPECT_FALSE(plot.hasLoadLine);
    EXPECT_FALSE(plot.hasPanel);
}

// Before a module file is loaded: no points, axes of one unit, nothing else.
TEST(CurvePlot, CurveWithoutPointsGivesTheAxesAlone) {
    const CurvePlot plot = describeCurvePlot(ModuleCurve{}, WireTable{}, SystemDescription{}, ResultTable{}, -1);
    EXPECT_TRUE(plot.curve.empty());
    EXPECT_DOUBLE_EQ(plot.volts.maximum, 1);
    EXPECT_DOUBLE_EQ(plot.amps.maximum, 1);
    EXPECT_TRUE(plot.dots.empty());
    EXPECT_FALSE(plot.hasLoadLine);
    EXPECT_FALSE(plot.hasPanel);
}

// The load line is the calculation's own: for every evaluated gauge the
// accepted curve point lies on or right of the gauge's line and the point
// before it left of it, and every dot sits on its gauge's line.
TEST(CurvePlot, LoadLineCrossesTheCurveWhereThePassFoundTheOperatingPoint) {
    for (const PlotSystem& original : testing::batterySystems()) {
        SCOPED_TRACE(original.name);
        for (int k = 0; k <= original.results.minimumGauge; ++k) {
            SCOPED_TRACE(k);
            PlotSystem s = original;
            s.results.displayedGauge = k;
            const CurvePlot plot = describe(s);
            ASSERT_TRUE(plot.hasLoadLine);
            const GaugeResult& row = s.results.rows[static_cast<std::size_t>(k)];
            const double slope = (plot.lineTo.volts - plot.lineFrom.volts) / (plot.lineTo.amps - plot.lineFrom.amps);
            EXPECT_NEAR(slope, static_cast<double>(row.pathResistance), 1e-9);
            EXPECT_DOUBLE_EQ(plot.lineFrom.volts,
                             static_cast<double>(s.system.batteryVoltage) + static_cast<double>(s.system.staticDrop));
            auto lineVolts = [&](double amps) { return plot.lineFrom.volts + amps * slope; };
            std::size_t j = 0;
            while (s.curve.amps[j] != row.moduleCurrent) ++j;
            const PlotPoint accepted = plot.curve[j];
            EXPECT_GE(accepted.volts, lineVolts(accepted.amps) - 1e-5);
            if (j > 0) {
                EXPECT_LT(plot.curve[j - 1].volts, lineVolts(plot.curve[j - 1].amps));
            }
            const GaugeDot& dot = plot.dots[static_cast<std::size_t>(k)];
            EXPECT_TRUE(dot.displayed);
            EXPECT_NEAR(dot.at.volts, lineVolts(dot.at.amps), 1e-4);
            EXPECT_LE(plot.lineTo.volts, plot.volts.maximum + 1e-9);
            EXPECT_LE(plot.lineTo.amps, plot.amps.maximum + 1e-9);
        }
    }
}

// Dots and the panel come from the result table, the array's figures as the
// results window shows them.
TEST(CurvePlot, DotsMarksAndPanelAreTheResultTables) {
    for (const PlotSystem& s : testing::batterySystems()) {
        SCOPED_TRACE(s.name);
        const CurvePlot plot = describe(s);
        ASSERT_EQ(plot.dots.size(), static_cast<std::size_t>(s.results.minimumGauge + 1));
        int displayed = 0, optimum = 0, minimum = 0;
        for (const GaugeDot& dot : plot.dots) {
            const GaugeResult& row = s.results.rows[static_cast<std::size_t>(dot.gauge)];
            EXPECT_EQ(dot.label, s.wire.rows[static_cast<std::size_t>(dot.gauge)].gauge);
            EXPECT_EQ(dot.at.volts, static_cast<double>(arrayVolts(s.system, row)));
            EXPECT_EQ(dot.at.amps, static_cast<double>(arrayAmps(s.system, row)));
            EXPECT_LE(dot.at.volts, plot.volts.maximum);
            EXPECT_LE(dot.at.amps, plot.amps.maximum);
            displayed += dot.displayed && dot.gauge == s.results.displayedGauge;
            optimum += dot.optimum && dot.gauge == s.results.optimumGauge;
            minimum += dot.minimum && dot.gauge == s.results.minimumGauge;
        }
        EXPECT_EQ(displayed + optimum + minimum, 3);
        const GaugeResult& shown = s.results.rows[static_cast<std::size_t>(s.results.displayedGauge)];
        ASSERT_TRUE(plot.hasPanel);
        EXPECT_EQ(plot.panel.gauge, sizeOnScreen(s.wire, s.results.displayedGauge));
        EXPECT_EQ(plot.panel.arrayVolts, arrayVolts(s.system, shown));
        EXPECT_EQ(plot.panel.arrayAmps, arrayAmps(s.system, shown));
        EXPECT_EQ(plot.panel.arrayWatts, shown.arrayWatts);
        EXPECT_EQ(plot.panel.useableWatts, shown.useableWatts);
        EXPECT_EQ(plot.panel.totalDrop, shown.totalDrop);
        EXPECT_EQ(plot.panel.costPerUseableWatt, shown.costPerUseableWatt);
    }
}

TEST(CurvePlot, FiguresOfTheDefaultSystemAsTheResultsWindowShowsThem) {
    const CurvePlot plot = describe(testing::exampleSystem("DEFAULT.USR"));
    EXPECT_EQ(plot.panel.gauge, "   8");
    EXPECT_NEAR(plot.panel.arrayVolts, 14.63778f, 1e-5);
    EXPECT_NEAR(plot.panel.arrayAmps, 16.655f, 1e-5);
    EXPECT_NEAR(plot.panel.useableWatts, 199.86f, 1e-4);
    EXPECT_NEAR(plot.panel.totalDrop, 2.637775f, 1e-6);
    EXPECT_NEAR(plot.maximumPowerWatts, 272.7f, 0.05f);
}

// A gauge near short circuit: within 1 percent of the array's short-circuit
// current, a few volts.
TEST(CurvePlot, GaugeNearShortCircuitWorksOnTheFirstPoint) {
    const PlotSystem s = testing::nearShortCircuitSystem();
    const CurvePlot plot = describe(s);
    ASSERT_FALSE(plot.dots.empty());
    const GaugeDot& thickest = plot.dots.front();
    EXPECT_GT(thickest.at.amps, 0.99 * plot.curve.front().amps);
    EXPECT_LT(thickest.at.volts, 0.1 * plot.volts.maximum);
    EXPECT_GT(plot.lineFrom.volts, 0);
}

// With the tracker every gauge works at the maximum power point: one dot, the
// displayed gauge's, no load line, and the losses of that gauge.
TEST(CurvePlot, TrackerShowsTheMaximumPowerPointAndTheLosses) {
    const PlotSystem s = testing::exampleSystem("MPT.USR");
    const CurvePlot plot = describe(s);
    EXPECT_TRUE(plot.tracker);
    EXPECT_FALSE(plot.hasLoadLine);
    ASSERT_EQ(plot.dots.size(), 1u);
    EXPECT_EQ(plot.dots[0].gauge, s.results.displayedGauge);
    EXPECT_EQ(plot.dots[0].at.volts, plot.maximumPower.volts);
    EXPECT_EQ(plot.dots[0].at.amps, plot.maximumPower.amps);
    const GaugeResult& row = s.results.rows[static_cast<std::size_t>(s.results.displayedGauge)];
    EXPECT_EQ(plot.maximumPowerWatts, row.arrayWatts);
    const double amps = static_cast<double>(arrayAmps(s.system, row));
    EXPECT_NEAR(plot.wireLossWatts, static_cast<double>(row.wireDrop) * amps, 1e-3);
    EXPECT_NEAR(plot.staticLossWatts, static_cast<double>(s.system.staticDrop) * amps, 1e-3);
    EXPECT_NEAR(plot.resistiveLossWatts, static_cast<double>(row.pathDrop - row.wireDrop) * amps, 1e-3);
    EXPECT_GT(plot.resistiveLossWatts, 0);
    // What reaches the tracker is what it makes the useable watts of, and
    // with the three losses it is the array's watts.
    EXPECT_NEAR(plot.trackerWatts * s.system.mptEfficiency / 100, row.useableWatts, 1e-3);
    EXPECT_NEAR(plot.wireLossWatts + plot.staticLossWatts + plot.resistiveLossWatts + plot.trackerWatts,
                static_cast<double>(row.arrayWatts), 0.01);
}

}  // namespace
}  // namespace suntally
