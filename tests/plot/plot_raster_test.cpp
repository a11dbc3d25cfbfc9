// The curve picture in half-cells: lines without gaps, dots in the cell of
// their value, and the gauges' dots where the drawn curve and line meet.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <set>
#include <utility>

#include "model/curve_translation.h"
#include "plot/curve_plot.h"
#include "plot/plot_raster.h"
#include "plot_systems.h"

namespace suntally {
namespace {

using testing::PlotSystem;

PlotAxis axisTo(double maximum) {
    PlotAxis axis;
    axis.maximum = maximum;
    axis.step = maximum;
    axis.ticks = {0, maximum};
    return axis;
}

using Cell = std::pair<int, int>;  // column, half row from the bottom

std::set<Cell> cellsOf(const PlotRaster& raster, PlotRole role) {
    std::set<Cell> cells;
    for (int column = 0; column < raster.columns(); ++column) {
        for (int half = 0; half < raster.halfRows(); ++half) {
            if (raster.at(column, half) == role) cells.insert({column, half});
        }
    }
    return cells;
}

// On a 10 x 5 grid (10 columns, 10 half rows) one unit of volts or amps is
// one half-cell.
TEST(PlotRaster, LineCoversEveryHalfCellItPassesThroughAndNoOther) {
    struct Case {
        const char* name;
        PlotPoint from, to;
    };
    const Case cases[] = {
        {"across", {0.5, 3.5}, {9.5, 3.5}},
        {"up", {4.2, 0}, {4.2, 10}},
        {"diagonal", {0, 0}, {10, 10}},
        {"steep", {1.3, 0.2}, {2.9, 9.7}},
        {"shallow, right to left", {9.9, 6.1}, {0.1, 4.4}},
        {"down the far edges", {10, 10}, {6.5, 0}},
        {"one cell", {3.3, 3.3}, {3.6, 3.9}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        PlotRaster raster(10, 5, axisTo(10), axisTo(10));
        raster.drawLine(c.from, c.to, PlotRole::curve);
        const std::set<Cell> drawn = cellsOf(raster, PlotRole::curve);
        // Every point of the line is in a drawn half-cell.
        for (int i = 0; i <= 10000; ++i) {
            const double t = i / 10000.0;
            const int column = std::min(9, static_cast<int>(std::floor(c.from.volts + t * (c.to.volts - c.from.volts))));
            const int half = std::min(9, static_cast<int>(std::floor(c.from.amps + t * (c.to.amps - c.from.amps))));
            ASSERT_TRUE(drawn.count({column, half})) << "gap at t=" << t;
        }
        // Every drawn half-cell touches the line.
        for (const Cell& cell : drawn) {
            bool touched = false;
            for (int i = 0; i <= 10000 && !touched; ++i) {
                const double t = i / 10000.0;
                const double x = c.from.volts + t * (c.to.volts - c.from.volts);
                const double y = c.from.amps + t * (c.to.amps - c.from.amps);
                touched = x >= cell.first - 1e-3 && x <= cell.first + 1 + 1e-3 && y >= cell.second - 1e-3 &&
                          y <= cell.second + 1 + 1e-3;
            }
            EXPECT_TRUE(touched) << cell.first << "," << cell.second;
        }
    }
}

TEST(PlotRaster, DotLandsInTheCellOfItsValue) {
    struct Case {
        PlotPoint at;
        int column, halfRow;
    };
    // 20 columns for 25 V, 16 half rows for 20 A.
    const Case cases[] = {
        {{0, 0}, 0, 0},         {{1.25, 1.25}, 1, 1},     {{1.2499, 1.2499}, 0, 0},
        {{25, 20}, 19, 15},     {{12.5, 10}, 10, 8},      {{24.99, 19.99}, 19, 15},
        {{14.63778, 16.655}, 11, 13},
    };
    for (const Case& c : cases) {
        PlotRaster raster(20, 8, axisTo(25), axisTo(20));
        raster.drawDot(c.at, PlotRole::displayedDot);
        const std::set<Cell> drawn = cellsOf(raster, PlotRole::displayedDot);
        EXPECT_EQ(drawn, (std::set<Cell>{{c.column, c.halfRow}})) << c.at.volts << " V " << c.at.amps << " A";
        EXPECT_EQ(raster.textRowOf(c.at.amps), 7 - c.halfRow / 2);
    }
}

// Two half-cells a text cell: blank, upper, lower, full; two roles in one cell
// give the upper half block, the upper role on the lower one. Higher roles
// cover lower ones.
TEST(PlotRaster, CellsShowTheirHalvesAsHalfBlocks) {
    PlotRaster raster(4, 1, axisTo(4), axisTo(2));
    raster.drawDot({1.5, 1.5}, PlotRole::curve);
    raster.drawDot({2.5, 0.5}, PlotRole::curve);
    raster.drawDot({3.5, 0.5}, PlotRole::curve);
    raster.drawDot({3.5, 1.5}, PlotRole::curve);
    raster.drawDot({3.5, 1.5}, PlotRole::gaugeDot);
    raster.drawDot({3.5, 1.5}, PlotRole::axis);
    EXPECT_EQ(raster.cell(0, 0).glyph, ' ');
    EXPECT_EQ(raster.cell(1, 0).glyph, halfBlock::upper);
    EXPECT_EQ(raster.cell(2, 0).glyph, halfBlock::lower);
    const PlotCell both = raster.cell(3, 0);
    EXPECT_EQ(both.glyph, halfBlock::upper);
    EXPECT_EQ(both.upper, PlotRole::gaugeDot);
    EXPECT_EQ(both.lower, PlotRole::curve);
    EXPECT_EQ(cellRole(both), PlotRole::gaugeDot);
    raster.drawDot({3.5, 1.5}, PlotRole::curve);
    EXPECT_EQ(raster.cell(3, 0).glyph, halfBlock::upper);
    raster.drawDot({1.5, 0.5}, PlotRole::curve);
    EXPECT_EQ(raster.cell(1, 0).glyph, halfBlock::full);
}

// Without colour every line and mark keeps a character of its own.
TEST(PlotRaster, RolesWithoutColourHaveCharactersOfTheirOwn) {
    const PlotRole marks[] = {PlotRole::fileCurve, PlotRole::loadLine,   PlotRole::maximumPower, PlotRole::gaugeDot,
                              PlotRole::minimumDot, PlotRole::optimumDot,   PlotRole::displayedDot};
    std::set<unsigned char> glyphs;
    for (PlotRole role : marks) {
        const unsigned char glyph = distinctGlyph(role);
        EXPECT_NE(glyph, 0);
        EXPECT_NE(glyph, ' ');
        EXPECT_NE(glyph, halfBlock::upper);
        EXPECT_NE(glyph, halfBlock::lower);
        EXPECT_NE(glyph, halfBlock::full);
        glyphs.insert(glyph);
    }
    EXPECT_EQ(glyphs.size(), std::size(marks));
}

// Distance in text cells (one column across, two half rows up) from a value's
// position to the nearest half-cell of a role.
double distanceInCells(const PlotRaster& raster, const std::set<Cell>& cells, PlotPoint at) {
    const double x = raster.xOf(at.volts), y = raster.yOf(at.amps);
    double best = 1e9;
    for (const Cell& cell : cells) {
        const double dx = std::max({cell.first - x, 0.0, x - (cell.first + 1)});
        const double dy = std::max({cell.second - y, 0.0, y - (cell.second + 1)}) / 2;
        best = std::min(best, std::hypot(dx, dy));
    }
    return best;
}

// The pass gives a gauge the current of the first curve point at or right of
// its line and the line's voltage at that current: the dot lies on the line,
// and as far left of that curve point as the pass's excess. Where the curve's
// points are close (everywhere but METRIC.USR's thinnest gauge, on the knee
// with points 0.25 V apart) that is within half a cell of the drawn curve;
// there the drawn curve passes within half a cell of the accepted point, and
// the dot lies level with it.
TEST(PlotRaster, EveryGaugesDotLiesOnTheDrawnCurveAndItsDrawnLine) {
    const std::pair<int, int> sizes[] = {{60, 18}, {76, 21}, {30, 10}};
    for (const PlotSystem& original : testing::batterySystems()) {
        SCOPED_TRACE(original.name);
        for (int k = 0; k <= original.results.minimumGauge; ++k) {
            PlotSystem s = original;
            s.results.displayedGauge = k;
            const CurvePlot plot = describeCurvePlot(s.curve, s.wire, s.system, s.results, k);
            const GaugeDot& dot = plot.dots[static_cast<std::size_t>(k)];
            for (const auto& [columns, rows] : sizes) {
                SCOPED_TRACE(::testing::Message() << "gauge " << dot.label << " on " << columns << "x" << rows);
                const PlotRaster raster = rasterisePlot(plot, columns, rows);
                // The dot covers what lies under it; draw curve and line alone.
                PlotRaster curve(columns, rows, plot.volts, plot.amps);
                for (std::size_t i = 0; i + 1 < plot.curve.size(); ++i) {
                    curve.drawLine(plot.curve[i], plot.curve[i + 1], PlotRole::curve);
                }
                PlotRaster line(columns, rows, plot.volts, plot.amps);
                line.drawLine(plot.lineFrom, plot.lineTo, PlotRole::loadLine);
                const GaugeResult& row = s.results.rows[static_cast<std::size_t>(k)];
                std::size_t j = 0;
                while (s.curve.amps[j] != row.moduleCurrent) ++j;
                const PlotPoint accepted = plot.curve[j];
                const std::set<Cell> drawnCurve = cellsOf(curve, PlotRole::curve);
                if (distanceInCells(curve, drawnCurve, dot.at) > 0.5) {
                    EXPECT_EQ(s.name + dot.label, "METRIC.USR 1.5");
                    EXPECT_GT(raster.xOf(accepted.volts) - raster.xOf(dot.at.volts), 0.5);
                    EXPECT_LE(distanceInCells(curve, drawnCurve, accepted), 0.5);
                    EXPECT_EQ(raster.halfRowOf(dot.at.amps), raster.halfRowOf(accepted.amps));
                }
                EXPECT_LE(distanceInCells(line, cellsOf(line, PlotRole::loadLine), dot.at), 0.5);
                // The drawn picture has the dot in the cell of its value.
                EXPECT_EQ(raster.at(raster.columnOf(dot.at.volts), raster.halfRowOf(dot.at.amps)),
                          PlotRole::displayedDot);
            }
        }
    }
}

TEST(PlotRaster, WholePictureHoldsAxesCurveLineAndMarks) {
    const PlotSystem s = testing::exampleSystem("DEFAULT.USR");
    const CurvePlot plot = describeCurvePlot(s.curve, s.wire, s.system, s.results, s.results.displayedGauge);
    const PlotRaster raster = rasterisePlot(plot, 60, 18);
    EXPECT_EQ(raster.at(0, 0), PlotRole::axis);
    EXPECT_EQ(raster.at(59, 0), PlotRole::axis);  // the volts axis to the far edge
    EXPECT_EQ(raster.at(0, 35), PlotRole::axis);
    for (PlotRole role : {PlotRole::curve, PlotRole::loadLine, PlotRole::gaugeDot, PlotRole::minimumDot,
                          PlotRole::displayedDot}) {
        EXPECT_FALSE(cellsOf(raster, role).empty()) << static_cast<int>(role);
    }
    // The maximum power point, unless a gauge's dot shares its half-cell.
    EXPECT_GE(raster.at(raster.columnOf(plot.maximumPower.volts), raster.halfRowOf(plot.maximumPower.amps)),
              PlotRole::maximumPower);
    // The optimum is displayed here: its own mark gives way to the displayed one.
    EXPECT_TRUE(cellsOf(raster, PlotRole::optimumDot).empty());
}

// A translated curve: the file's curve drawn as well, under it, and the
// axes wide enough for both; without a file's curve there is none.
TEST(PlotRaster, FileCurveIsDrawnBesideTheTranslatedOne) {
    const PlotSystem s = testing::exampleSystem("DEFAULT.USR");
    const ModuleCurve hot = translateCurve(s.curve, 60, 700, TranslationProcedure::two, {});
    const CurvePlot plain = describeCurvePlot(hot, s.wire, s.system, s.results, s.results.displayedGauge);
    EXPECT_TRUE(plain.fileCurve.empty());
    EXPECT_TRUE(cellsOf(rasterisePlot(plain, 60, 18), PlotRole::fileCurve).empty());

    const CurvePlot both =
        describeCurvePlot(hot, s.wire, s.system, s.results, s.results.displayedGauge, &s.curve);
    ASSERT_FALSE(both.fileCurve.empty());
    // The file's curve reaches higher current and voltage than the hot, dim one.
    EXPECT_GE(both.amps.maximum, plain.amps.maximum);
    EXPECT_GE(both.volts.maximum, both.fileCurve.back().volts);
    EXPECT_GE(both.amps.maximum, both.fileCurve.front().amps);
    const PlotRaster raster = rasterisePlot(both, 60, 18);
    EXPECT_FALSE(cellsOf(raster, PlotRole::fileCurve).empty());
    EXPECT_FALSE(cellsOf(raster, PlotRole::curve).empty());
}

}  // namespace
}  // namespace suntally
