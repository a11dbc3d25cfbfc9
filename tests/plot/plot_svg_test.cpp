// The SVG writer's own rules: numbers alike in every locale, the records'
// code page 437 texts as XML characters. Well-formedness, the dots against
// the results and the rendering are checked on the real binary's output
// (tests/e2e/curve_svg.sh).
#include <gtest/gtest.h>

#include <string>

#include "comma_locale.h"
#include "plot/curve_plot.h"
#include "plot/plot_svg.h"
#include "plot_systems.h"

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
    EXPECT_NE(svg.find("Caf&#233; &lt;50 W&gt; &amp; &quot;more&quot;&#9786; at 25.0 &#176;C"), std::string::npos);
    // A character XML does not allow is written as a blank.
    EXPECT_NE(svg.find("Wire "), std::string::npos);
    EXPECT_EQ(svg.find('\x7f'), std::string::npos);
}

}  // namespace
}  // namespace suntally
