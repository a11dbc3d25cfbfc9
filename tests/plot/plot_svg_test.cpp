// The SVG writer's own rules: numbers alike in every locale, the records'
// code page 437 texts as XML characters. Well-formedness, the dots against
// the results and the rendering are checked on the real binary's output
// (tests/e2e/curve_svg.sh).
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "comma_locale.h"
#include "model/curve_translation.h"
#include "plot/curve_plot.h"
#include "plot/plot_svg.h"
#include "plot_systems.h"
#include "rules/text_ops.h"

namespace suntally {
namespace {

char32_t latinOne(std::uint8_t code) { return code == 130 ? U'\u00e9' : code == 1 ? U'\u263a' : 0xFFFF; }

TEST(PlotSvg, NumbersUseAPointUnderADecimalCommaLocale) {
    const testing::PlotSystem s = testing::exampleSystem("DEFAULT.USR");
    const CurvePlot plot = describeCurvePlot(s.curve, s.wire, s.system, s.results, s.results.displayedGauge);
    const std::string plain = curvePlotSvg(plot, latinOne);
    testing::CommaLocale comma;
    if (!comma.available()) GTEST_SKIP() << "de_DE.UTF-8 is not installed";
    EXPECT_EQ(curvePlotSvg(plot, latinOne), plain);
}

// The panel's figures are the results window's: 14.63778 V shows as 14.63,
// cut, not rounded.
TEST(PlotSvg, PanelFiguresAreCutAsTheResultsWindowCutsThem) {
    const testing::PlotSystem s = testing::exampleSystem("DEFAULT.USR");
    const std::string svg =
        curvePlotSvg(describeCurvePlot(s.curve, s.wire, s.system, s.results, s.results.displayedGauge), latinOne);
    for (const char* text : {">Gauge 8<", ">14.63 V at array<", ">16.655 A<", ">243.79 W at array<",
                             ">199.86 useable W<", ">2.63 V total drop<", ">$8.49 per useable W<"}) {
        EXPECT_NE(svg.find(text), std::string::npos) << text;
    }
}

TEST(PlotSvg, RecordTextsBecomeXmlCharacters) {
    testing::PlotSystem s = testing::fewPointsSystem();
    s.curve.title = "Caf\x82 <50 W> & \"more\"\x01";
    s.wire.title = "Wire\x7f";
    const std::string svg =
        curvePlotSvg(describeCurvePlot(s.curve, s.wire, s.system, s.results, s.results.displayedGauge), latinOne);
    EXPECT_NE(svg.find("Caf&#233; &lt;50 W&gt; &amp; &quot;more&quot;&#9786; at 25 &#176;C"), std::string::npos);
    // A character XML does not allow is written as a blank.
    EXPECT_NE(svg.find("Wire "), std::string::npos);
    EXPECT_EQ(svg.find('\x7f'), std::string::npos);
}


// Where a picture's texts and lines stand, read back from it.
struct SvgText {
    double x = 0, y = 0;
    std::string text;
};
struct SvgSegment {
    double x1 = 0, y1 = 0, x2 = 0, y2 = 0;
};

double attribute(const std::string& element, const std::string& name) {
    const std::size_t at = element.find(" " + name + "=\"");
    return at == std::string::npos ? -1 : std::stod(element.substr(at + name.size() + 3));
}

// The <text> elements, with their position and their own text.
std::vector<SvgText> texts(const std::string& svg) {
    std::vector<SvgText> out;
    for (std::size_t at = svg.find("<text"); at != std::string::npos; at = svg.find("<text", at + 1)) {
        const std::size_t open = svg.find('>', at), close = svg.find("</text>", at);
        const std::string element = svg.substr(at, open - at);
        out.push_back({attribute(element, "x"), attribute(element, "y"), svg.substr(open + 1, close - open - 1)});
    }
    return out;
}

// Each gauge's line from its dot to its label.
std::vector<SvgSegment> leaderLines(const std::string& svg) {
    std::vector<SvgSegment> out;
    for (std::size_t at = svg.find("<g class=\"gauge"); at != std::string::npos;
         at = svg.find("<g class=\"gauge", at + 1)) {
        const std::size_t line = svg.find("<line", at);
        const std::string element = svg.substr(line, svg.find("/>", line) - line);
        out.push_back({attribute(element, "x1"), attribute(element, "y1"), attribute(element, "x2"),
                       attribute(element, "y2")});
    }
    return out;
}

bool cross(const SvgSegment& a, const SvgSegment& b) {
    auto side = [](double px, double py, double qx, double qy, double rx, double ry) {
        return (qx - px) * (ry - py) - (qy - py) * (rx - px);
    };
    const double s1 = side(a.x1, a.y1, a.x2, a.y2, b.x1, b.y1), s2 = side(a.x1, a.y1, a.x2, a.y2, b.x2, b.y2);
    const double s3 = side(b.x1, b.y1, b.x2, b.y2, a.x1, a.y1), s4 = side(b.x1, b.y1, b.x2, b.y2, a.x2, a.y2);
    return s1 * s2 < 0 && s3 * s4 < 0;
}

// The curve's height in pixels at x: the lowest y of its segments there.
double curveTopAt(const CurvePlot& plot, const std::vector<PlotPoint>& points, double x) {
    using namespace svgLayout;
    double top = plotBottom;
    for (std::size_t i = 0; i + 1 < points.size(); ++i) {
        auto px = [&](double v) { return plotLeft + v / plot.volts.maximum * (plotRight - plotLeft); };
        auto py = [&](double a) { return plotBottom - a / plot.amps.maximum * (plotBottom - plotTop); };
        const double x1 = px(points[i].volts), x2 = px(points[i + 1].volts);
        if (x < std::min(x1, x2) || x > std::max(x1, x2)) continue;
        const double share = x2 != x1 ? (x - x1) / (x2 - x1) : 0;
        top = std::min(top, py(points[i].amps) + share * (py(points[i + 1].amps) - py(points[i].amps)));
    }
    return top;
}

// In every system the gauges' lines run to their labels without crossing,
// the labels stand above both curves, and no other text lies in the plot:
// the maximum power point's watts are in the legend.
TEST(PlotSvg, LabelsStandClearAndTheirLinesNeverCross) {
    std::vector<testing::PlotSystem> systems = testing::batterySystems();
    testing::PlotSystem translated = testing::exampleSystem("DEFAULT.USR");
    translated.name = "translated";
    const ModuleCurve file = translated.curve;
    translated.curve = translateCurve(file, 55.78f, 825, TranslationProcedure::two, {});
    translated.results = ResultTable{};
    ASSERT_TRUE(testing::calculate(translated));
    systems.push_back(translated);
    // More gauges than one row of labels holds: two rows.
    testing::PlotSystem many = testing::exampleSystem("DEFAULT.USR");
    many.name = "many gauges";
    many.results = ResultTable{};
    many.wire = testing::smallTable();
    for (std::size_t k = 0; k < 26; ++k) {
        const float mils = 250000 / std::pow(1.26f, static_cast<float>(k));
        many.wire.rows[k] = {std::to_string(k + 1), mils, 200, 0.5f};
    }
    many.wire.rowCount = 26;
    ASSERT_TRUE(testing::calculate(many));
    ASSERT_GT(many.results.minimumGauge, 20);
    systems.push_back(many);
    for (const testing::PlotSystem& s : systems) {
        const bool own = s.name != "translated";
        const CurvePlot plot =
            describeCurvePlot(s.curve, s.wire, s.system, s.results, s.results.displayedGauge, own ? nullptr : &file);
        const std::string svg = curvePlotSvg(plot, latinOne);
        const std::vector<SvgSegment> lines = leaderLines(svg);
        ASSERT_EQ(lines.size(), plot.dots.size()) << s.name;
        for (std::size_t i = 0; i < lines.size(); ++i)
            for (std::size_t j = i + 1; j < lines.size(); ++j)
                EXPECT_FALSE(cross(lines[i], lines[j])) << s.name << ": the lines of " << plot.dots[i].label << " and "
                                                         << plot.dots[j].label << " cross";
        std::vector<SvgText> labels;
        for (const SvgText& text : texts(svg)) {
            const bool inPlot = text.x > svgLayout::plotLeft && text.x < svgLayout::plotRight &&
                                text.y > svgLayout::plotTop && text.y < svgLayout::plotBottom;
            if (inPlot) labels.push_back(text);
            if (text.text.find("max. power") != std::string::npos) {
                EXPECT_GE(text.x, svgLayout::plotRight) << s.name;
            }
        }
        ASSERT_EQ(labels.size(), plot.dots.size()) << s.name << ": a text in the plot that is no gauge's label";
        for (std::size_t i = 0; i < labels.size(); ++i) {
            EXPECT_EQ(labels[i].text, trimBlanks(plot.dots[i].label)) << s.name;
            // One row keeps the dots' order; in two rows a label may trade
            // places with another so that their lines do not cross.
            if (i > 0 && s.name != "many gauges") {
                EXPECT_GT(labels[i].x, labels[i - 1].x) << s.name;
            }
            for (const std::vector<PlotPoint>* curve : {&plot.curve, &plot.fileCurve}) {
                for (double dx : {-10.0, 0.0, 10.0})
                    EXPECT_LT(labels[i].y + 3, curveTopAt(plot, *curve, labels[i].x + dx))
                        << s.name << ": label " << labels[i].text << " on a curve";
            }
        }
    }
}

// The title writes the conditions as the screen does; the legend names the
// file's dashed curve beside a translated one, and only then.
TEST(PlotSvg, TitleAndLegendNameWhatThePictureShows) {
    testing::PlotSystem s = testing::exampleSystem("DEFAULT.USR");
    const ModuleCurve file = s.curve;
    s.curve.temperature = 56.25f;
    s.curve.irradiance = 812.5f;
    const std::string own =
        curvePlotSvg(describeCurvePlot(s.curve, s.wire, s.system, s.results, s.results.displayedGauge), latinOne);
    EXPECT_NE(own.find("at 56.25 &#176;C, 812.5 W/m&#178;</text>"), std::string::npos);
    EXPECT_EQ(own.find("module file's own curve"), std::string::npos);
    const std::string translated = curvePlotSvg(
        describeCurvePlot(s.curve, s.wire, s.system, s.results, s.results.displayedGauge, &file), latinOne);
    const std::size_t legend = translated.find("<g class=\"legend\"");
    ASSERT_NE(legend, std::string::npos);
    const std::size_t entry = translated.find("module file's own curve", legend);
    ASSERT_NE(entry, std::string::npos);
    // The entry's sample is the file curve's own dashed stroke.
    const std::size_t sample = translated.rfind("<line", entry);
    EXPECT_GT(sample, legend);
    EXPECT_NE(translated.substr(sample, entry - sample).find("stroke-dasharray=\"4 3\""), std::string::npos);
    for (const char* mark : {">array curve<", ">battery side's line<", ">displayed gauge<", ">optimum gauge<",
                             ">minimum gauge (ringed)<", ">other gauges<", ">max. power 272.69 W<"}) {
        EXPECT_NE(own.find(mark, own.find("<g class=\"legend\"")), std::string::npos) << mark;
    }
}

// With the tracker the picture names the optimum and the minimum gauge as in
// battery mode, and what becomes of the array's watts.
TEST(PlotSvg, TrackerNamesTheGaugesAndWhereTheWattsGo) {
    const testing::PlotSystem s = testing::exampleSystem("MPT.USR");
    const std::string svg =
        curvePlotSvg(describeCurvePlot(s.curve, s.wire, s.system, s.results, s.results.displayedGauge), latinOne);
    for (const char* text : {">Optimum gauge 4<", ">Minimum gauge 14<", ">272.69 W at array<", ">10.91 W lost in wire<",
                             ">9.40 W lost in static drop<", ">2.45 W lost in resistive drop<",
                             ">249.91 W into the MPT<", ">max. power 272.69 W<"}) {
        EXPECT_NE(svg.find(text), std::string::npos) << text;
    }
}

}  // namespace
}  // namespace suntally
