// The picture of the system: its figures are the result records' or worked
// from them, and they add up; the array's box; the cells and the SVG show
// the same texts.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <random>

#include "model/calculation.h"
#include "plot/picture_cells.h"
#include "plot/picture_svg.h"
#include "plot/system_picture.h"
#include "plot_systems.h"

namespace suntally {
namespace {

using testing::PlotSystem;

SystemPicture pictureOf(const PlotSystem& s, int gauge) {
    return describeSystemPicture(s.curve, s.wire, s.system, s.results, gauge);
}

// Float sums of a few terms: equal to a few units of the last place of the
// largest figure.
void expectSum(double whole, std::initializer_list<double> parts, const std::string& what) {
    double sum = 0, largest = std::abs(whole);
    for (double part : parts) {
        sum += part;
        largest = std::max(largest, std::abs(part));
    }
    EXPECT_NEAR(whole, sum, 1e-5 * std::max(largest, 1.0)) << what;
}

// Every evaluated gauge of a system: the figures against the records and
// the balances of volts and watts.
void expectFiguresAddUp(const PlotSystem& s) {
    for (int k = 0; k <= s.results.minimumGauge; ++k) {
        SCOPED_TRACE(s.name + ", gauge row " + std::to_string(k));
        const GaugeResult& row = s.results.rows[static_cast<std::size_t>(k)];
        const SystemPicture p = pictureOf(s, k);
        ASSERT_TRUE(p.hasGauge);
        // The records themselves.
        EXPECT_EQ(p.arrayWatts, row.arrayWatts);
        EXPECT_EQ(p.useableWatts, row.useableWatts);
        EXPECT_EQ(p.totalDrop, row.totalDrop);
        EXPECT_EQ(p.costPerUseableWatt, row.costPerUseableWatt);
        EXPECT_EQ(p.arrayVolts, arrayVolts(s.system, row));
        EXPECT_EQ(p.arrayAmps, arrayAmps(s.system, row));
        // Each conductor: half the run's resistance and drop, the array's
        // current, the one-way length.
        for (const ConductorFigures& c : {p.positive, p.negative}) {
            EXPECT_EQ(c.length, s.system.distance);
            EXPECT_EQ(2 * c.ohms, row.wireResistance);
            EXPECT_EQ(2 * c.volts, row.wireDrop);
            EXPECT_EQ(c.amps, p.arrayAmps);
            expectSum(c.watts, {c.volts * double(c.amps)}, "conductor watts");
        }
        expectSum(p.pathOhms, {p.wireOhms, p.resistiveOhms}, "path resistance");
        expectSum(p.wireWatts, {p.positive.watts, p.negative.watts}, "wire watts");
        expectSum(p.resistiveVolts, {p.resistiveOhms * double(p.arrayAmps)}, "resistive volts");
        expectSum(p.staticWatts, {p.staticVolts * double(p.arrayAmps)}, "static watts");
        expectSum(p.totalDrop, {p.positive.volts, p.negative.volts, p.staticVolts, p.resistiveVolts}, "drops");

        // The array's volts are what reaches the battery or the tracker and
        // the drops; its watts the useable ones and the losses.
        const double delivered = p.tracker ? p.trackerInVolts : s.system.batteryVoltage;
        EXPECT_EQ(p.deliveredVolts, static_cast<float>(delivered));
        expectSum(p.arrayVolts, {delivered, p.positive.volts, p.negative.volts, p.staticVolts, p.resistiveVolts},
                  "array volts");
        const double trackerLoss = p.tracker ? p.trackerLossWatts : 0;
        expectSum(p.arrayWatts,
                  {p.useableWatts, p.wireWatts, p.staticWatts, p.resistiveWatts, trackerLoss}, "array watts");
        expectSum(p.lossWatts, {p.wireWatts, p.staticWatts, p.resistiveWatts, trackerLoss}, "losses");
        if (p.tracker) {
            expectSum(p.useableWatts, {p.trackerInWatts * s.system.mptEfficiency / 100}, "tracker out");
            expectSum(p.trackerInWatts, {p.trackerInVolts * double(p.arrayAmps)}, "tracker in");
        } else {
            expectSum(p.useableWatts, {s.system.batteryVoltage * double(p.arrayAmps)}, "battery watts");
        }
    }
}

TEST(SystemPicture, FiguresOfTheExamplesAddUp) {
    for (const char* file : {"DEFAULT.USR", "MPT.USR", "ALUMINUM.USR", "METRIC.USR"})
        expectFiguresAddUp(testing::exampleSystem(file));
    for (const PlotSystem& s : {testing::fewPointsSystem(), testing::nearShortCircuitSystem(),
                                testing::longRunSystem()})
        expectFiguresAddUp(s);
}

TEST(SystemPicture, FiguresOfRandomSystemsAddUp) {
    const PlotSystem base = testing::exampleSystem("DEFAULT.USR");
    std::mt19937 random(20270101);
    auto within = [&](double low, double high) {
        return static_cast<float>(std::uniform_real_distribution<double>(low, high)(random));
    };
    int calculated = 0;
    for (int n = 0; n < 300; ++n) {
        PlotSystem s = base;
        s.name = "random system " + std::to_string(n);
        s.results = ResultTable{};
        s.system.mptInSystem = n % 2;
        s.system.mptEfficiency = within(50, 100);
        s.system.batteryVoltage = std::round(within(1, 8)) * 6;
        s.system.seriesModules = n % 5 == 0 ? within(0.5, 6) : std::round(within(1, 6));
        s.system.parallelModules = n % 7 == 0 ? within(0.5, 12) : std::round(within(1, 12));
        s.system.distance = within(0, 300);
        s.system.staticDrop = within(-0.2, 2);
        s.system.resistiveDrop = within(0, 0.1);
        s.system.modulePrice = within(0, 500);
        s.system.miscCost = within(0, 300);
        if (!testing::calculate(s)) continue;
        ++calculated;
        expectFiguresAddUp(s);
    }
    EXPECT_GT(calculated, 100);
}

TEST(SystemPicture, NoFiguresWithoutAnEvaluatedGauge) {
    const PlotSystem s = testing::exampleSystem("DEFAULT.USR");
    for (int gauge : {-1, s.results.minimumGauge + 1}) {
        const SystemPicture p = pictureOf(s, gauge);
        EXPECT_FALSE(p.hasGauge);
        EXPECT_EQ(p.useableWatts, 0);
        EXPECT_EQ(p.moduleTitle, "Generic 36-cell 55 W");
    }
}

int cellsShowing(const PictureCells& cells, unsigned char glyph) {
    int count = 0;
    for (int row = 0; row < PictureCells::rows; ++row)
        for (int column = 0; column < PictureCells::columns; ++column)
            count += cells.at(column, row).glyph == glyph && cells.at(column, row).role == PictureRole::module;
    return count;
}

std::string rowText(const PictureCells& cells, int row) {
    std::string text;
    for (int column = 0; column < PictureCells::columns; ++column) text += static_cast<char>(cells.at(column, row).glyph);
    return text;
}

// The modules one by one while whole counts fit the box, else the counts
// in a block.
TEST(PictureCells, ModulesOneByOneOrTheCompactForm) {
    struct Case {
        float series, parallel;
        bool each;
    };
    const Case cases[] = {{1, 5, true},   {5, 6, true},   {1, 1, true},    {6, 1, false},
                          {1, 7, false},  {12, 5, false}, {2.5f, 2, false}, {0.5f, 1, false}};
    PlotSystem s = testing::exampleSystem("DEFAULT.USR");
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.series) + " x " + std::to_string(c.parallel));
        s.system.seriesModules = c.series;
        s.system.parallelModules = c.parallel;
        const SystemPicture p = pictureOf(s, s.results.displayedGauge);
        EXPECT_EQ(p.eachModule, c.each);
        const PictureCells cells = layOutSystemPicture(p);
        const std::string counts = pictureText::arrayCounts(p);
        EXPECT_NE(rowText(cells, 3).find("ARRAY " + counts), std::string::npos) << rowText(cells, 3);
        if (c.each) {
            EXPECT_EQ(cellsShowing(cells, 219), 2 * static_cast<int>(c.series * c.parallel));
        } else {
            EXPECT_EQ(cellsShowing(cells, 219), 0);
            EXPECT_NE(rowText(cells, 6).find(" " + counts + " "), std::string::npos) << rowText(cells, 6);
        }
    }
}

// The conductors' labels stand where a click steps the gauge.
TEST(PictureCells, ConductorLabelsFillTheirClickAreas) {
    const PlotSystem s = testing::exampleSystem("DEFAULT.USR");
    const PictureCells cells = layOutSystemPicture(pictureOf(s, s.results.displayedGauge));
    for (const auto& [area, sign, role] : {std::tuple{cells.positiveLabel, '+', PictureRole::positive},
                                           std::tuple{cells.negativeLabel, '-', PictureRole::negative}}) {
        ASSERT_EQ(area.rows, 2);
        EXPECT_EQ(cells.at(area.column, area.row).glyph, sign);
        for (int row = area.row; row < area.row + area.rows; ++row) {
            EXPECT_EQ(cells.at(area.column, row).role, role);
            EXPECT_NE(cells.at(area.column + area.columns, row).role, role);  // nothing runs past it
        }
    }
}

char32_t plainCodePoint(std::uint8_t code) { return code == 0xEA ? U'\u03a9' : code == 0xF8 ? U'\u00b0' : U'\u00b2'; }

// The SVG and the screen write the same figures, in both modes.
TEST(PictureSvg, HoldsTheTextsTheScreenShows) {
    for (const char* file : {"DEFAULT.USR", "MPT.USR"}) {
        SCOPED_TRACE(file);
        const PlotSystem s = testing::exampleSystem(file);
        const SystemPicture p = pictureOf(s, s.results.displayedGauge);
        const std::string svg = systemPictureSvg(p, plainCodePoint);
        const std::string texts[] = {
            pictureText::voltsBalance(p),
            pictureText::wattsBalance(p),
            pictureText::volts(p.arrayVolts),
            pictureText::volts(p.deliveredVolts),
            pictureText::amps(p.arrayAmps),
            pictureText::volts(p.staticVolts),
            pictureText::volts(p.resistiveVolts),
            pictureText::watts(p.positive.watts),
            pictureText::money(p, p.costPerUseableWatt) + " per useable watt",
            "ARRAY " + pictureText::arrayCounts(p),
            p.tracker ? "MPT" : "BATTERY",
        };
        for (const std::string& text : texts) EXPECT_NE(svg.find(svgText(text, plainCodePoint)), std::string::npos) << text;
        EXPECT_EQ(svg.find("battery-volts") != std::string::npos, !p.tracker);
        EXPECT_EQ(svg.find("tracker-volts") != std::string::npos, p.tracker);
        EXPECT_EQ(svg.rfind("</svg>\n"), svg.size() - 7);
    }
}

}  // namespace
}  // namespace suntally
