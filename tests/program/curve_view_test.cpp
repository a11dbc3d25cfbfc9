// The F8 view of the array's curve: how its cells look on every kind of
// screen, its golden screens, the moving dot, ENTER and ESC, the click on a
// dot and the SVG it saves.
#include <gtest/gtest.h>

#include <set>
#include <tuple>

#include "platform/cp437.h"
#include "platform/terminal_colours.h"
#include "plot/plot_svg.h"
#include "program/screen_expect.h"
#include "program/shell_scenario.h"
#include "shell/batch_run.h"
#include "views/curve_view.h"

namespace suntally::testing {
namespace {

constexpr PlotRole everyRole[] = {PlotRole::axis,         PlotRole::curve,     PlotRole::loadLine,
                                  PlotRole::maximumPower, PlotRole::gaugeDot,  PlotRole::minimumDot,
                                  PlotRole::optimumDot,   PlotRole::displayedDot};

PlotCell wholeCell(PlotRole role) { return {halfBlock::full, role, role}; }

// Every role stays visible and is told apart from every other one: by its
// character and by the colour an eight-colour terminal (bright colours as
// their dark ones in bold) or a monochrome screen gives it.
TEST(CurveView, EveryRoleIsToldApartInMonochromeAndOnEightColours) {
    std::set<std::tuple<int, int, int, bool>> colour8;
    std::set<std::tuple<int, bool, bool, bool>> mono;
    for (PlotRole role : everyRole) {
        const CellLook look = plotCellLook(wholeCell(role), false);
        const TerminalStyle style = colourStyle(static_cast<std::uint8_t>(look.attr.value()), paletteTable, 8, true);
        EXPECT_FALSE(style.invisible);
        EXPECT_NE(look.glyph, ' ');
        EXPECT_TRUE(colour8.insert({look.glyph, style.foreground, style.background, style.bold}).second)
            << "role " << int(role) << " looks like another on eight colours";

        const CellLook plain = plotCellLook(wholeCell(role), true);
        const TerminalStyle monoLook = monoStyle(static_cast<std::uint8_t>(plain.attr.value()), true);
        EXPECT_FALSE(monoLook.invisible);
        EXPECT_TRUE(mono.insert({plain.glyph, monoLook.bold, monoLook.reverse, monoLook.underline}).second)
            << "role " << int(role) << " looks like another in monochrome";
    }
    // The displayed gauge's dot stands out from the others: on its own
    // background in colour, in reverse on a monochrome screen.
    const CellLook shown = plotCellLook(wholeCell(PlotRole::displayedDot), false);
    const CellLook other = plotCellLook(wholeCell(PlotRole::gaugeDot), false);
    EXPECT_NE(colourStyle(static_cast<std::uint8_t>(shown.attr.value()), paletteTable, 8, true).background,
              colourStyle(static_cast<std::uint8_t>(other.attr.value()), paletteTable, 8, true).background);
    EXPECT_TRUE(monoStyle(static_cast<std::uint8_t>(plotCellLook(wholeCell(PlotRole::displayedDot), true).attr.value()),
                          true)
                    .reverse);
}

// A cell shared by two lines shows the higher one alone, in its own half and
// its own colour: no terminal of eight or sixteen colours can show one
// line's colour on another's. A mark covers the line it sits on.
TEST(CurveView, SharedCellsShowTheHigherLineInItsOwnColour) {
    constexpr PlotRole lines[] = {PlotRole::fileCurve, PlotRole::curve, PlotRole::loadLine};
    for (PlotRole upper : lines) {
        for (PlotRole lower : lines) {
            if (upper == lower) continue;
            const CellLook shared = plotCellLook({halfBlock::upper, upper, lower}, false);
            const PlotRole shown = std::max(upper, lower);
            EXPECT_EQ(shared.glyph, shown == upper ? halfBlock::upper : halfBlock::lower)
                << int(upper) << " over " << int(lower);
            EXPECT_EQ(shared.attr, plotCellLook(wholeCell(shown), false).attr) << int(upper) << " over " << int(lower);
        }
    }
    const CellLook dotOnCurve = plotCellLook({halfBlock::upper, PlotRole::gaugeDot, PlotRole::curve}, false);
    EXPECT_EQ(dotOnCurve.glyph, distinctGlyph(PlotRole::gaugeDot));
    EXPECT_EQ(plotCellLook({halfBlock::lower, PlotRole::empty, PlotRole::loadLine}, true).glyph,
              distinctGlyph(PlotRole::loadLine));
}

// The example system (DEFAULT.USR or MPT.USR of examples/) on its main
// screen after the first calculation.
struct ExampleRun : ScriptedRun {
    explicit ExampleRun(const std::string& user = "DEFAULT.USR") {
        folder.write("DEFAULT.USR", exampleFile(user));
        folder.write("PV36.MOD", exampleFile("PV36.MOD"));
        folder.write("COPPER.WIR", exampleFile("COPPER.WIR"));
        passIntroduction(platform);
        platform.key(keys::escape);
    }
    int looks = 0;
};

TEST(CurveViewGolden, BatteryModeAndTwoStepsOfTheMovingDot) {
    ExampleRun run;
    run.platform.key(keys::f8).checkpoint([&] {
        ++run.looks;
        expectWindow(run.platform, {.column = 1, .row = 1,
         .text = {
             "┌─────────────────────────────┤ ARRAY I-V CURVE ├──────────────────────────────┐",
             "│Generic 36-cell 55 W at 25°C, 1000 W/m²                                       │",
             "│Amps                                                     8 Displayed Gauge    │",
             "│    20 ┤                          █                      8 Optimum Gauge      │",
             "│       │                          █                     14 Minimum Gauge      │",
             "│       │▀▀▀▀▀▀▀▀█▄▄▄▄▄▄▄▄▄▄▄▄▄•••■█▄▄                                         │",
             "│       │                         █ •▀▀•☼                199.86 Useable Watts  │",
             "│    15 ┤                         █     ▀█▄              243.79 Watts at Array │",
             "│       │                         █       ▼                                    │",
             "│       │                        █▀       ▀█               2.63 V Total Drop   │",
             "│       │                        █         █              14.63 V at Array     │",
             "│    10 ┤                        █         ▀█                16.655 Amps       │",
             "│       │                        █          █                                  │",
             "│       │                       █▀          █▄         $  8.49 per Useable Watt│",
             "│       │                       █            █                                 │",
             "│     5 ┤                       █            █         █ array curve           │",
             "│       │                      ▄█            █         █ battery side's line   │",
             "│       │                      █             ▀█        ■ displayed gauge       │",
             "│       │                      █              █        ♦ optimum gauge         │",
             "│     0 └────────┬────────┬────────┬────────┬────────┬ ▼ minimum gauge         │",
             "│       0        5        10       15       20      25 • other gauges          │",
             "│                                                Volts ☼ max power 272.69 W    │",
             "│                                                                              │",
             "│ ← → step the gauge   ENTER take it   ESC back   F7 save as SVG   click a dot │",
             "└──────────────────────────────────────────────────────────────────────────────┘",
         },
         .attrs = {
             "aaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaa",
             "abbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbccccccccccccccccccccccccccccccccccccccca",
             "acccccccccccccccccccccccccccccccccccccccccccccccccccccccccccccccccccccccccccccca",
             "accccccccccccccccccccccccccccccccccacccccccccccccccccccbbbbbbbbbbbbbbbbbbcccccca",
             "accccccccccccccccccccccccccccccccccaccccccccccccccccccccccccccccccccccccccccccca",
             "accccccccddddddddddddddddddddddbbbeaddccccccccccccccccccccccccccccccccccccccccca",
             "acccccccccccccccccccccccccccccccccacbddbfccccccccccccccbbbbbbbbbbbbbbbbbbbbbbcca",
             "acccccccccccccccccccccccccccccccccacccccdddcccccccccccccccccccccccccccccccccccca",
             "acccccccccccccccccccccccccccccccccacccccccgcccccccccccccccccccccccccccccccccccca",
             "accccccccccccccccccccccccccccccccaacccccccddccccccccccccccccccccccccccccccccccca",
             "accccccccccccccccccccccccccccccccacccccccccdccccccccccccccccccccccccccccccccccca",
             "accccccccccccccccccccccccccccccccacccccccccddcccccccccccccccccccccccccccccccccca",
             "accccccccccccccccccccccccccccccccaccccccccccdcccccccccccccccccccccccccccccccccca",
             "acccccccccccccccccccccccccccccccaaccccccccccddcccccccccbbbbbbbbbbbbbbbbbbbbbbbba",
             "acccccccccccccccccccccccccccccccaccccccccccccdccccccccccccccccccccccccccccccccca",
             "acccccccccccccccccccccccccccccccaccccccccccccdcccccccccdccccccccccccccccccccccca",
             "accccccccccccccccccccccccccccccaaccccccccccccdcccccccccaccccccccccccccccccccccca",
             "accccccccccccccccccccccccccccccacccccccccccccddcccccccceccccccccccccccccccccccca",
             "accccccccccccccccccccccccccccccaccccccccccccccdcccccccchccccccccccccccccccccccca",
             "accccccccccccccccccccccccccccccccccccccccccccccccccccccgccccccccccccccccccccccca",
             "accccccccccccccccccccccccccccccccccccccccccccccccccccccbccccccccccccccccccccccca",
             "accccccccccccccccccccccccccccccccccccccccccccccccccccccfccccccccccccccccccccccca",
             "acccccccccccccccccccccccccccccccccccccccccccccccccccccccccccccccccccccccccccccca",
             "aiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiia",
             "aaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaa",
         },
         .legend = {{'c', 0x07}, {'h', 0x0A}, {'a', 0x0B}, {'f', 0x0C}, {'g', 0x0D}, {'d', 0x0E}, {'b', 0x0F}, {'e', 0x1F}, {'i', 0x30}, }});
    });
    run.platform.keys({keys::right, keys::down}).checkpoint([&] {
        ++run.looks;
        expectWindow(run.platform, {.column = 1, .row = 1,
         .text = {
             "┌─────────────────────────────┤ ARRAY I-V CURVE ├──────────────────────────────┐",
             "│Generic 36-cell 55 W at 25°C, 1000 W/m²                                       │",
             "│Amps                                                    12 Displayed Gauge    │",
             "│    20 ┤                                █▀               8 Optimum Gauge      │",
             "│       │                               ▄█               14 Minimum Gauge      │",
             "│       │▀▀▀▀▀▀▀▀█▄▄▄▄▄▄▄▄▄▄▄▄▄•••♦▄▄▄  █                                      │",
             "│       │                           •▀▀■☼                189.09 Useable Watts  │",
             "│    15 ┤                             ▄█▀█▄              271.56 Watts at Array │",
             "│       │                             █   ▼                                    │",
             "│       │                            █▀   ▀█               5.23 V Total Drop   │",
             "│       │                           ▄█     █              17.23 V at Array     │",
             "│    10 ┤                           █      ▀█                15.757 Amps       │",
             "│       │                          █▀       █                                  │",
             "│       │                          █        █▄         $  8.83 per Useable Watt│",
             "│       │                         █▀         █                                 │",
             "│     5 ┤                        ▄█          █         █ array curve           │",
             "│       │                        █           █         █ battery side's line   │",
             "│       │                       █▀           ▀█        ■ displayed gauge       │",
             "│       │                      ▄█             █        ♦ optimum gauge         │",
             "│     0 └────────┬────────┬────────┬────────┬────────┬ ▼ minimum gauge         │",
             "│       0        5        10       15       20      25 • other gauges          │",
             "│                                                Volts ☼ max power 272.69 W    │",
             "│                                                                              │",
             "│ ← → step the gauge   ENTER take it   ESC back   F7 save as SVG   click a dot │",
             "└──────────────────────────────────────────────────────────────────────────────┘",
         },
         .attrs = {
             "aaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaa",
             "abbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbccccccccccccccccccccccccccccccccccccccca",
             "acccccccccccccccccccccccccccccccccccccccccccccccccccccccccccccccccccccccccccccca",
             "accccccccccccccccccccccccccccccccccccccccaaccccccccccccbbbbbbbbbbbbbbbbbbcccccca",
             "acccccccccccccccccccccccccccccccccccccccaaccccccccccccccccccccccccccccccccccccca",
             "accccccccddddddddddddddddddddddbbbedddccacccccccccccccccccccccccccccccccccccccca",
             "acccccccccccccccccccccccccccccccccccbddfgccccccccccccccbbbbbbbbbbbbbbbbbbbbbbcca",
             "acccccccccccccccccccccccccccccccccccccaadddcccccccccccccccccccccccccccccccccccca",
             "acccccccccccccccccccccccccccccccccccccaccchcccccccccccccccccccccccccccccccccccca",
             "accccccccccccccccccccccccccccccccccccaacccddccccccccccccccccccccccccccccccccccca",
             "acccccccccccccccccccccccccccccccccccaacccccdccccccccccccccccccccccccccccccccccca",
             "acccccccccccccccccccccccccccccccccccaccccccddcccccccccccccccccccccccccccccccccca",
             "accccccccccccccccccccccccccccccccccaacccccccdcccccccccccccccccccccccccccccccccca",
             "accccccccccccccccccccccccccccccccccaccccccccddcccccccccbbbbbbbbbbbbbbbbbbbbbbbba",
             "acccccccccccccccccccccccccccccccccaacccccccccdccccccccccccccccccccccccccccccccca",
             "accccccccccccccccccccccccccccccccaaccccccccccdcccccccccdccccccccccccccccccccccca",
             "accccccccccccccccccccccccccccccccacccccccccccdcccccccccaccccccccccccccccccccccca",
             "acccccccccccccccccccccccccccccccaacccccccccccddccccccccfccccccccccccccccccccccca",
             "accccccccccccccccccccccccccccccaacccccccccccccdcccccccceccccccccccccccccccccccca",
             "acccccccccccccccccccccccccccccccccccccccccccccccccccccchccccccccccccccccccccccca",
             "accccccccccccccccccccccccccccccccccccccccccccccccccccccbccccccccccccccccccccccca",
             "accccccccccccccccccccccccccccccccccccccccccccccccccccccgccccccccccccccccccccccca",
             "acccccccccccccccccccccccccccccccccccccccccccccccccccccccccccccccccccccccccccccca",
             "aiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiia",
             "aaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaa",
         },
         .legend = {{'c', 0x07}, {'e', 0x0A}, {'a', 0x0B}, {'g', 0x0C}, {'h', 0x0D}, {'d', 0x0E}, {'b', 0x0F}, {'f', 0x1F}, {'i', 0x30}, }});
    });
    EXPECT_EQ(run.runWholeProgram(), -1);
    EXPECT_EQ(run.looks, 2);
}

TEST(CurveViewGolden, TrackerMode) {
    ExampleRun run("MPT.USR");
    run.platform.key(keys::f8).checkpoint([&] {
        ++run.looks;
        expectWindow(run.platform, {.column = 1, .row = 1,
         .text = {
             "┌─────────────────────────────┤ ARRAY I-V CURVE ├──────────────────────────────┐",
             "│Generic 36-cell 55 W at 25°C, 1000 W/m²                                       │",
             "│Amps                                                     4 Displayed Gauge    │",
             "│    20 ┤                                                 4 Optimum Gauge      │",
             "│       │                                                14 Minimum Gauge      │",
             "│       │▀▀▀▀▀▀▀▀█▄▄▄▄▄▄▄▄▄▄▄▄▄▄▄▄▄▄▄▄                                         │",
             "│       │                            ▀▀█■                224.92 Useable Watts  │",
             "│    15 ┤                               ▀█▄              272.69 Watts at Array │",
             "│       │                                 █                                    │",
             "│       │                                 ▀█               1.45 V Total Drop   │",
             "│       │                                  █              17.40 V at Array     │",
             "│    10 ┤                                  ▀█                15.672 Amps       │",
             "│       │                                   █                                  │",
             "│       │                                   █▄         $  7.81 per Useable Watt│",
             "│       │                                    █                                 │",
             "│     5 ┤                                    █         █ array curve           │",
             "│       │                                    █         ■ maximum power point   │",
             "│       │                                    ▀█         272.69 W array maximum │",
             "│       │                                     █          10.91 W lost in wire  │",
             "│     0 └────────┬────────┬────────┬────────┬────────┬    9.40 W static drop   │",
             "│       0        5        10       15       20      25    2.45 W resistive drop│",
             "│                                                Volts  249.91 W into the MPT  │",
             "│                                                                              │",
             "│        ← → step the gauge   ENTER take it   ESC back   F7 save as SVG        │",
             "└──────────────────────────────────────────────────────────────────────────────┘",
         },
         .attrs = {
             "aaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaa",
             "abbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbccccccccccccccccccccccccccccccccccccccca",
             "acccccccccccccccccccccccccccccccccccccccccccccccccccccccccccccccccccccccccccccca",
             "accccccccccccccccccccccccccccccccccccccccccccccccccccccbbbbbbbbbbbbbbbbbbcccccca",
             "acccccccccccccccccccccccccccccccccccccccccccccccccccccccccccccccccccccccccccccca",
             "accccccccdddddddddddddddddddddddddddddccccccccccccccccccccccccccccccccccccccccca",
             "accccccccccccccccccccccccccccccccccccdddeccccccccccccccbbbbbbbbbbbbbbbbbbbbbbcca",
             "acccccccccccccccccccccccccccccccccccccccdddcccccccccccccccccccccccccccccccccccca",
             "acccccccccccccccccccccccccccccccccccccccccdcccccccccccccccccccccccccccccccccccca",
             "acccccccccccccccccccccccccccccccccccccccccddccccccccccccccccccccccccccccccccccca",
             "accccccccccccccccccccccccccccccccccccccccccdccccccccccccccccccccccccccccccccccca",
             "accccccccccccccccccccccccccccccccccccccccccddcccccccccccccccccccccccccccccccccca",
             "acccccccccccccccccccccccccccccccccccccccccccdcccccccccccccccccccccccccccccccccca",
             "acccccccccccccccccccccccccccccccccccccccccccddcccccccccbbbbbbbbbbbbbbbbbbbbbbbba",
             "accccccccccccccccccccccccccccccccccccccccccccdccccccccccccccccccccccccccccccccca",
             "accccccccccccccccccccccccccccccccccccccccccccdcccccccccdccccccccccccccccccccccca",
             "accccccccccccccccccccccccccccccccccccccccccccdccccccccceccccccccccccccccccccccca",
             "accccccccccccccccccccccccccccccccccccccccccccddcccccccccccccccccccccccccccccccca",
             "acccccccccccccccccccccccccccccccccccccccccccccdcccccccccccccccccccccccccccccccca",
             "acccccccccccccccccccccccccccccccccccccccccccccccccccccccccccccccccccccccccccccca",
             "acccccccccccccccccccccccccccccccccccccccccccccccccccccccccccccccccccccccccccccca",
             "acccccccccccccccccccccccccccccccccccccccccccccccccccccccccccccccccccccccccccccca",
             "acccccccccccccccccccccccccccccccccccccccccccccccccccccccccccccccccccccccccccccca",
             "acccccccffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffccccccca",
             "aaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaa",
         },
         .legend = {{'c', 0x07}, {'a', 0x0B}, {'d', 0x0E}, {'b', 0x0F}, {'e', 0x1F}, {'f', 0x30}, }});
    });
    EXPECT_EQ(run.runWholeProgram(), -1);
    EXPECT_EQ(run.looks, 1);
}

// Monochrome: the axes are lines, the curve blocks, each mark and the load
// line a character of its own.
TEST(CurveViewGolden, Monochrome) {
    ExampleRun run;
    run.platform.video.mode = 7;
    run.platform.key(keys::f8).checkpoint([&] {
        ++run.looks;
        expectWindow(run.platform, {.column = 1, .row = 1,
         .text = {
             "┌─────────────────────────────┤ ARRAY I-V CURVE ├──────────────────────────────┐",
             "│Generic 36-cell 55 W at 25°C, 1000 W/m²                                       │",
             "│Amps                                                     8 Displayed Gauge    │",
             "│    20 ┤                          ·                      8 Optimum Gauge      │",
             "│       │                          ·                     14 Minimum Gauge      │",
             "│       │▀▀▀▀▀▀▀▀█▄▄▄▄▄▄▄▄▄▄▄▄▄•••■·▄▄                                         │",
             "│       │                         · •▀▀•☼                199.86 Useable Watts  │",
             "│    15 ┤                         ·     ▀█▄              243.79 Watts at Array │",
             "│       │                         ·       ▼                                    │",
             "│       │                        ··       ▀█               2.63 V Total Drop   │",
             "│       │                        ·         █              14.63 V at Array     │",
             "│    10 ┤                        ·         ▀█                16.655 Amps       │",
             "│       │                        ·          █                                  │",
             "│       │                       ··          █▄         $  8.49 per Useable Watt│",
             "│       │                       ·            █                                 │",
             "│     5 ┤                       ·            █         █ array curve           │",
             "│       │                      ··            █         · battery side's line   │",
             "│       │                      ·             ▀█        ■ displayed gauge       │",
             "│       │                      ·              █        ♦ optimum gauge         │",
             "│     0 └────────┬────────┬────────┬────────┬────────┬ ▼ minimum gauge         │",
             "│       0        5        10       15       20      25 • other gauges          │",
             "│                                                Volts ☼ max power 272.69 W    │",
             "│                                                                              │",
             "│ ← → step the gauge   ENTER take it   ESC back   F7 save as SVG   click a dot │",
             "└──────────────────────────────────────────────────────────────────────────────┘",
         },
         .attrs = {
             "aaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaa",
             "abbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaa",
             "aaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaa",
             "aaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaabbbbbbbbbbbbbbbbbbaaaaaaa",
             "aaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaa",
             "aaaaaaaaabbbbbbbbbbbbbbbbbbbbbbbbbcabbaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaa",
             "aaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaabbbbbaaaaaaaaaaaaaabbbbbbbbbbbbbbbbbbbbbbaaa",
             "aaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaabbbaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaa",
             "aaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaabaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaa",
             "aaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaabbaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaa",
             "aaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaabaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaa",
             "aaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaabbaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaa",
             "aaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaabaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaa",
             "aaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaabbaaaaaaaaabbbbbbbbbbbbbbbbbbbbbbbba",
             "aaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaabaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaa",
             "aaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaabaaaaaaaaabaaaaaaaaaaaaaaaaaaaaaaaa",
             "aaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaabaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaa",
             "aaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaabbaaaaaaaacaaaaaaaaaaaaaaaaaaaaaaaa",
             "aaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaabaaaaaaaabaaaaaaaaaaaaaaaaaaaaaaaa",
             "aaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaabaaaaaaaaaaaaaaaaaaaaaaaa",
             "aaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaabaaaaaaaaaaaaaaaaaaaaaaaa",
             "aaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaabaaaaaaaaaaaaaaaaaaaaaaaa",
             "aaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaa",
             "acccccccccccccccccccccccccccccccccccccccccccccccccccccccccccccccccccccccccccccca",
             "aaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaa",
         },
         .legend = {{'a', 0x07}, {'b', 0x0F}, {'c', 0x70}, }});
    });
    EXPECT_EQ(run.runWholeProgram(), -1);
    EXPECT_EQ(run.looks, 1);
}

// The label the results window shows as the displayed gauge.
std::string displayedLabel(const ScriptedRun& run) { return trimBlanks(run.text(4, 3, 4)); }

TEST(CurveViewKeys, EscLeavesWithTheGaugeItCameWithAndTheScreenAndFormAsTheyWere) {
    // F6 draws the details of the gauge the program holds as displayed
    // (ESC leaves the results window as it was drawn before F8).
    ExampleRun plain;
    ScreenBuffer plainDetail, viewedDetail;
    plain.platform.key(keys::f6).checkpoint([&] { plainDetail = plain.platform.screen(); });
    plain.platform.key(keys::tab);
    EXPECT_EQ(plain.runWholeProgram(), -1);

    ExampleRun viewed;
    ScreenBuffer before;
    viewed.platform.checkpoint([&] { before = viewed.platform.screen(); });
    viewed.platform.keys({keys::f8, keys::right, keys::right, keys::escape}).checkpoint([&] {
        ++viewed.looks;
        EXPECT_TRUE(viewed.platform.screen() == before) << viewed.platform.dump();
    });
    // The form's items are back: TAB moves to the next field as without F8.
    viewed.platform.key(keys::f6).checkpoint([&] { viewedDetail = viewed.platform.screen(); });
    viewed.platform.key(keys::tab);
    EXPECT_EQ(viewed.runWholeProgram(), -1);
    EXPECT_EQ(viewed.looks, 1);
    EXPECT_EQ(displayedLabel(viewed), "8");
    EXPECT_TRUE(viewedDetail == plainDetail) << viewed.platform.dump();
    EXPECT_TRUE(viewed.platform.screen() == plain.platform.screen()) << viewed.platform.dump();
}

TEST(CurveViewKeys, EnterLeavesWithTheSteppedGaugeDisplayedAsF2Does) {
    ExampleRun chosen;
    chosen.platform.keys({keys::f2, keys::down, keys::down, keys::enter});
    EXPECT_EQ(chosen.runWholeProgram(), -1);

    ExampleRun viewed;
    // Up and Left step back towards the thickest gauge, never past it.
    viewed.platform.keys({keys::f8, keys::right, keys::right, keys::right, keys::left, keys::down, keys::up,
                          keys::enter});
    EXPECT_EQ(viewed.runWholeProgram(), -1);
    EXPECT_EQ(displayedLabel(viewed), "12");
    EXPECT_TRUE(viewed.platform.screen() == chosen.platform.screen()) << viewed.platform.dump()
                                                                     << chosen.platform.dump();

    ExampleRun thickest;
    thickest.platform.key(keys::f8);
    for (int k = 0; k < 40; ++k) thickest.platform.key(keys::up);
    thickest.platform.key(keys::enter);
    EXPECT_EQ(thickest.runWholeProgram(), -1);
    EXPECT_EQ(displayedLabel(thickest), "4/0");
}

// A terminal that cannot hide the cursor shows it where it covers nothing.
TEST(CurveViewKeys, TheHiddenCursorWaitsOnABlankCell) {
    ExampleRun run;
    run.platform.key(keys::f8).checkpoint([&] {
        ++run.looks;
        expectHiddenCursorOnABlank(run.platform);
    });
    EXPECT_EQ(run.runWholeProgram(), -1);
    EXPECT_EQ(run.looks, 1);
}

TEST(CurveViewKeys, F8BeforeResultsDoesNothing) { expectNothingBeforeResults(keys::f8); }

// The screen cell (from 1) of the plot that shows a glyph, or {0, 0}.
std::pair<int, int> cellShowing(const ScriptedPlatform& platform, unsigned char glyph) {
    using namespace curveLayout;
    for (int row = plotTop; row < plotTop + plotRows; ++row)
        for (int column = plotLeft; column < plotLeft + plotColumns; ++column)
            if (platform.charAt(column, row) == glyph) return {column, row};
    return {0, 0};
}

TEST(CurveViewMouse, AClickOnADotPicksThatGauge) {
    ExampleRun run;
    run.platform.key(keys::f8).checkpoint([&] {
        ++run.looks;
        const auto [column, row] = cellShowing(run.platform, distinctGlyph(PlotRole::minimumDot));
        ASSERT_NE(column, 0) << run.platform.dump();
        // A click beside the plot picks nothing; one on the minimum gauge's
        // dot makes it the displayed one at once.
        run.platform.click(70, 20).click(column, row).checkpoint([&, column = column, row = row] {
            ++run.looks;
            EXPECT_EQ(run.platform.charAt(column, row), distinctGlyph(PlotRole::displayedDot));
            EXPECT_EQ(trimBlanks(run.text(curveLayout::panelColumn, 3, 4)), "14") << run.platform.dump();
        });
        run.platform.key(keys::enter);
    });
    EXPECT_EQ(run.runWholeProgram(), -1);
    EXPECT_EQ(run.looks, 2);
    EXPECT_EQ(displayedLabel(run), "14");
}

// Thick gauges crowd into one cell: clicks on it go through them in turn.
TEST(CurveViewMouse, ClicksOnACrowdedCellGoThroughItsGauges) {
    ExampleRun run;
    std::set<std::string> shown;
    run.platform.key(keys::f8).checkpoint([&] {
        const auto [column, row] = cellShowing(run.platform, distinctGlyph(PlotRole::gaugeDot));
        ASSERT_NE(column, 0) << run.platform.dump();
        for (int k = 0; k < 3; ++k) {
            run.platform.click(column, row).checkpoint([&] {
                ++run.looks;
                shown.insert(trimBlanks(run.text(curveLayout::panelColumn, 3, 4)));
            });
        }
    });
    EXPECT_EQ(run.runWholeProgram(), -1);
    EXPECT_EQ(run.looks, 3);
    EXPECT_EQ(shown.size(), 3u) << "the first gauge dot's cell holds at least three gauges";
    EXPECT_EQ(shown.count("8"), 0u);
}

std::string curveSvg(const TempFolder& folder, const std::string& gauge) {
    ScriptedPlatform batch{folder.path()};
    return runBatch(batch, {.curve = true, .userFile = "DEFAULT.USR", .gaugeGiven = true, .gauge = gauge})
        .output;
}

TEST(CurveViewSvg, F7WritesThePlotAndAsksBeforeOverwriting) {
    ExampleRun run;
    // The view after the dialog is the view before it, cell for cell: no
    // piece of the dialog's frame or texts stays behind.
    ScreenBuffer view;
    run.platform.key(keys::f8).checkpoint([&] { view = run.platform.screen(); });
    run.platform.key(keys::f7).type("curve").keys({keys::enter, keys::enter}).checkpoint([&] {
        ++run.looks;
        EXPECT_EQ(run.folder.read("CURVE.SVG"), curveSvg(run.folder, "8"));
        EXPECT_TRUE(run.platform.screen() == view) << run.platform.dump();
    });
    run.platform.key(keys::right).checkpoint([&] { view = run.platform.screen(); });
    run.platform.key(keys::f7).type("CURVE").keys({keys::enter, keys::enter}).checkpoint([&] {
        ++run.looks;
        EXPECT_EQ(run.text(55, 10, 25), "\xBA rename \xBA  \xBA overwrite \xBA") << run.platform.dump();
        EXPECT_EQ(run.folder.read("CURVE.SVG"), curveSvg(run.folder, "8"));
    });
    run.platform.keys({keys::tab, keys::enter}).checkpoint([&] {
        ++run.looks;
        EXPECT_EQ(run.folder.read("CURVE.SVG"), curveSvg(run.folder, "10"));
        EXPECT_TRUE(run.platform.screen() == view) << run.platform.dump();
    });
    EXPECT_EQ(run.runWholeProgram(), -1);
    EXPECT_EQ(run.looks, 3);
}

}  // namespace
}  // namespace suntally::testing
