// The F12 picture of the system: its golden screens (battery, tracker, a
// large array, monochrome), the gauge stepped by keys and by clicks on the
// wires, ENTER and ESC, and the SVG F7 saves.
#include <gtest/gtest.h>

#include <set>
#include <tuple>

#include "platform/terminal_colours.h"
#include "program/screen_expect.h"
#include "program/shell_scenario.h"
#include "shell/batch_run.h"
#include "views/picture_view.h"

namespace suntally::testing {
namespace {

// An example system on its main screen after the first calculation.
struct PictureRun : ScriptedRun {
    explicit PictureRun(const std::string& userText = exampleFile("DEFAULT.USR")) {
        folder.write("DEFAULT.USR", userText);
        folder.write("PV36.MOD", exampleFile("PV36.MOD"));
        folder.write("COPPER.WIR", exampleFile("COPPER.WIR"));
        folder.write("METRIC.WIR", exampleFile("METRIC.WIR"));
        passIntroduction(platform);
        platform.key(keys::escape);
    }
    int looks = 0;
};

// Twelve modules in series on a 180 V bank, five strings.
const char* const largeArray = "0,90,180,12,5,80,300,150,.6,.01,\"PV36.MOD\",\"COPPER.WIR\"\r\n";

// Each part of the circuit keeps a colour of its own on eight colours (the
// bright ones shown in bold), and nothing is invisible there or in
// monochrome.
TEST(PictureView, PartsAreToldApartOnEightColours) {
    const PictureRole parts[] = {PictureRole::frame, PictureRole::module, PictureRole::positive,
                                 PictureRole::negative, PictureRole::drop, PictureRole::meter, PictureRole::store};
    std::set<std::tuple<int, int, bool>> seen;
    for (PictureRole role : parts) {
        const TerminalStyle style =
            colourStyle(static_cast<std::uint8_t>(pictureRoleAttr(role, false).value()), paletteTable, 8, true);
        EXPECT_FALSE(style.invisible);
        EXPECT_TRUE(seen.insert({style.foreground, style.background, style.bold}).second) << "role " << int(role);
        EXPECT_FALSE(monoStyle(static_cast<std::uint8_t>(pictureRoleAttr(role, true).value()), true).invisible);
    }
}

TEST(PictureViewGolden, BatteryMode) {
    PictureRun run;
    run.platform.key(keys::f12).checkpoint([&] {
        ++run.looks;
        expectWindow(run.platform, {.column = 1, .row = 1,
 .text = {
     "┌──────────────────────────────┤ SYSTEM PICTURE ├──────────────────────────────┐",
     "│Generic 36-cell 55 W at 25°C, 1000 W/m²                                       │",
     "│                                                                              │",
     "│                        +  80 ft  8 AWG  .0561 Ω                              │",
     "│┌── ARRAY 1 x 5 ───┐+   16.655 A  .93 V  15.58 W  ┌─ STATIC ──┐   ┌ BATTERY ─┐│",
     "││                  ├──┬─(A)───────────────────────┤   .60 V   ├─┬─┤+         ││",
     "││                  │  │ 16.655 A                  └─ 9.99 W ──┘ │ │   12 V   ││",
     "││  ██ ██ ██ ██ ██  │  │                                         │ │          ││",
     "││                  │ (V) 14.63 V                      12.00 V  (V)│ useable  ││",
     "││                  │  │                                         │ │ 199.86 W ││",
     "││                  │  │                           ┌ RESISTIVE ┐ │ │          ││",
     "││series x parallel ├──┴───────────────────────────┤   .16 V   ├─┴─┤-         ││",
     "│└──────────────────┘-   -  80 ft  8 AWG  .0561 Ω  └─ 2.77 W ──┘   └──────────┘│",
     "│                        16.655 A  .93 V  15.58 W     .0100 Ω                  │",
     "│                                                                              │",
     "│Useable 199.86 W at the battery                       Displayed gauge    8 AWG│",
     "│$8.49 per useable watt                                Optimum gauge      8 AWG│",
     "│Path .1223 Ω: wire .1123 Ω + other .0100 Ω            Minimum gauge     14 AWG│",
     "│Losses: wire 31.16 W, static 9.99 W, resistive 2.77 W                         │",
     "│14.63 V at the array = 12.00 V battery + 2.63 V drops                         │",
     "│243.79 W at the array = 199.86 W useable + 43.93 W losses                     │",
     "│                                                                              │",
     "│                                                                              │",
     "│ ← → step the gauge (or click a wire)  ENTER take it  ESC back  F7 save as SVG│",
     "└──────────────────────────────────────────────────────────────────────────────┘",
 },
 .attrs = {
     "aaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaa",
     "abbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbccccccccccccccccccccccccccccccccccccccca",
     "acccccccccccccccccccccccccccccccccccccccccccccccccccccccccccccccccccccccccccccca",
     "accccccccccccccccccccccccddddddddddddddddddddddddcccccccccccccccccccccccccccccca",
     "accccccccccccccccccccdcccddddddddddddddddddddddddcceeeeeeeeeeeeecccffffffffffffa",
     "acccccccccccccccccccdddddgggdddddddddddddddddddddddeeeebbbbbeeeedddddcccccccccfa",
     "accccccccccccccccccccccgcbbbbbbbbcccccccccccccccccceeeeeeeeeeeeecgcfcccffffcccfa",
     "accchhchhchhchhchhcccccgcccccccccccccccccccccccccccccccccccccccccgcfccccccccccfa",
     "acccccccccccccccccccccgggcbbbbbbbccccccccccccccccccccccbbbbbbbccgggfccccccccccfa",
     "accccccccccccccccccccccgcccccccccccccccccccccccccccccccccccccccccgcfcbbbbbbbbcfa",
     "accccccccccccccccccccccgccccccccccccccccccccccccccceeeeeeeeeeeeecgcfccccccccccfa",
     "acccccccccccccccccccaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaeeeebbbbbeeeeaaaaacccccccccfa",
     "accccccccccccccccccccacccaaaaaaaaaaaaaaaaaaaaaaaacceeeeeeeeeeeeecccffffffffffffa",
     "accccccccccccccccccccccccaaaaaaaaaaaaaaaaaaaaaaaaccccceeeeeeecccccccccccccccccca",
     "acccccccccccccccccccccccccccccccccccccccccccccccccccccccccccccccccccccccccccccca",
     "abbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbcccccccccccccccccccccccbbbbbbbbbbbbbbbccccbbbbba",
     "abbbbbbbbbbbbbbbbbbbbbbcccccccccccccccccccccccccccccccccccccccccccccccccccccccca",
     "acccccccccccccccccccccccccccccccccccccccccccccccccccccccccccccccccccccccccccccca",
     "acccccccccccccccccccccccccccccccccccccccccccccccccccccccccccccccccccccccccccccca",
     "acccccccccccccccccccccccccccccccccccccccccccccccccccccccccccccccccccccccccccccca",
     "acccccccccccccccccccccccccccccccccccccccccccccccccccccccccccccccccccccccccccccca",
     "acccccccccccccccccccccccccccccccccccccccccccccccccccccccccccccccccccccccccccccca",
     "acccccccccccccccccccccccccccccccccccccccccccccccccccccccccccccccccccccccccccccca",
     "aiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiia",
     "aaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaa",
 },
 .legend = {{'c', 0x07}, {'f', 0x09}, {'g', 0x0A}, {'a', 0x0B}, {'d', 0x0C}, {'e', 0x0D}, {'h', 0x0E}, {'b', 0x0F}, {'i', 0x30}, }});
    });
    EXPECT_EQ(run.runWholeProgram(), -1);
    EXPECT_EQ(run.looks, 1);
}

TEST(PictureViewGolden, TrackerMode) {
    PictureRun run(exampleFile("MPT.USR"));
    run.platform.key(keys::f12).checkpoint([&] {
        ++run.looks;
        expectWindow(run.platform, {.column = 1, .row = 1,
 .text = {
     "┌──────────────────────────────┤ SYSTEM PICTURE ├──────────────────────────────┐",
     "│Generic 36-cell 55 W at 25°C, 1000 W/m²                                       │",
     "│                                                                              │",
     "│                        +  80 ft  4 AWG  .0222 Ω                              │",
     "│┌── ARRAY 1 x 5 ───┐+   15.672 A  .34 V  5.45 W   ┌─ STATIC ──┐   ┌── MPT ───┐│",
     "││                  ├──┬─(A)───────────────────────┤   .60 V   ├─┬─┤+         ││",
     "││                  │  │ 15.672 A                  └─ 9.40 W ──┘ │ │ 90% eff. ││",
     "││  ██ ██ ██ ██ ██  │  │                                         │ │    in    ││",
     "││                  │ (V) 17.40 V                      15.94 V  (V)│ 249.91 W ││",
     "││                  │  │                                         │ │   out    ││",
     "││                  │  │                           ┌ RESISTIVE ┐ │ │ 224.92 W ││",
     "││series x parallel ├──┴───────────────────────────┤   .15 V   ├─┴─┤-         ││",
     "│└──────────────────┘-   -  80 ft  4 AWG  .0222 Ω  └─ 2.45 W ──┘   └──────────┘│",
     "│                        15.672 A  .34 V  5.45 W      .0100 Ω                  │",
     "│                                                                              │",
     "│Useable 224.92 W out of the MPT                       Displayed gauge    4 AWG│",
     "│$7.81 per useable watt                                Optimum gauge      4 AWG│",
     "│Path .0544 Ω: wire .0444 Ω + other .0100 Ω            Minimum gauge     14 AWG│",
     "│Losses: wire 10.91 W, static 9.40 W, resistive 2.45 W, MPT 24.99 W            │",
     "│17.40 V at the array = 15.94 V into the MPT + 1.45 V drops                    │",
     "│272.69 W at the array = 224.92 W useable + 47.76 W losses                     │",
     "│                                                                              │",
     "│                                                                              │",
     "│ ← → step the gauge (or click a wire)  ENTER take it  ESC back  F7 save as SVG│",
     "└──────────────────────────────────────────────────────────────────────────────┘",
 },
 .attrs = {
     "aaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaa",
     "abbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbccccccccccccccccccccccccccccccccccccccca",
     "acccccccccccccccccccccccccccccccccccccccccccccccccccccccccccccccccccccccccccccca",
     "accccccccccccccccccccccccddddddddddddddddddddddddcccccccccccccccccccccccccccccca",
     "accccccccccccccccccccdcccdddddddddddddddddddddddccceeeeeeeeeeeeecccffffffffffffa",
     "acccccccccccccccccccdddddgggdddddddddddddddddddddddeeeebbbbbeeeedddddcccccccccfa",
     "accccccccccccccccccccccgcbbbbbbbbcccccccccccccccccceeeeeeeeeeeeecgcfcffffffffcfa",
     "accchhchhchhchhchhcccccgcccccccccccccccccccccccccccccccccccccccccgcfccccccccccfa",
     "acccccccccccccccccccccgggcbbbbbbbccccccccccccccccccccccbbbbbbbccgggfcbbbbbbbbcfa",
     "accccccccccccccccccccccgcccccccccccccccccccccccccccccccccccccccccgcfccccccccccfa",
     "accccccccccccccccccccccgccccccccccccccccccccccccccceeeeeeeeeeeeecgcfcbbbbbbbbcfa",
     "acccccccccccccccccccaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaeeeebbbbbeeeeaaaaacccccccccfa",
     "accccccccccccccccccccacccaaaaaaaaaaaaaaaaaaaaaaaacceeeeeeeeeeeeecccffffffffffffa",
     "accccccccccccccccccccccccaaaaaaaaaaaaaaaaaaaaaaacccccceeeeeeecccccccccccccccccca",
     "acccccccccccccccccccccccccccccccccccccccccccccccccccccccccccccccccccccccccccccca",
     "abbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbcccccccccccccccccccccccbbbbbbbbbbbbbbbccccbbbbba",
     "abbbbbbbbbbbbbbbbbbbbbbcccccccccccccccccccccccccccccccccccccccccccccccccccccccca",
     "acccccccccccccccccccccccccccccccccccccccccccccccccccccccccccccccccccccccccccccca",
     "acccccccccccccccccccccccccccccccccccccccccccccccccccccccccccccccccccccccccccccca",
     "acccccccccccccccccccccccccccccccccccccccccccccccccccccccccccccccccccccccccccccca",
     "acccccccccccccccccccccccccccccccccccccccccccccccccccccccccccccccccccccccccccccca",
     "acccccccccccccccccccccccccccccccccccccccccccccccccccccccccccccccccccccccccccccca",
     "acccccccccccccccccccccccccccccccccccccccccccccccccccccccccccccccccccccccccccccca",
     "aiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiia",
     "aaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaa",
 },
 .legend = {{'c', 0x07}, {'f', 0x09}, {'g', 0x0A}, {'a', 0x0B}, {'d', 0x0C}, {'e', 0x0D}, {'h', 0x0E}, {'b', 0x0F}, {'i', 0x30}, }});
    });
    EXPECT_EQ(run.runWholeProgram(), -1);
    EXPECT_EQ(run.looks, 1);
}

TEST(PictureViewGolden, LargeArrayInMonochrome) {
    PictureRun run(largeArray);
    run.platform.video.mode = 7;
    run.platform.key(keys::f12).checkpoint([&] {
        ++run.looks;
        expectWindow(run.platform, {.column = 1, .row = 1,
 .text = {
     "┌──────────────────────────────┤ SYSTEM PICTURE ├──────────────────────────────┐",
     "│Generic 36-cell 55 W at 25°C, 1000 W/m²                                       │",
     "│                                                                              │",
     "│                        +  80 ft  8 AWG  .0561 Ω                              │",
     "│┌── ARRAY 12 x 5 ──┐+   16.571 A  .93 V  15.42 W  ┌─ STATIC ──┐   ┌ BATTERY ─┐│",
     "││ ░░░░░░░░░░░░░░░░ ├──┬─(A)───────────────────────┤   .60 V   ├─┬─┤+         ││",
     "││ ░░░░░░░░░░░░░░░░ │  │ 16.571 A                  └─ 9.94 W ──┘ │ │  180 V   ││",
     "││ ░░░░ 12 x 5 ░░░░ │  │                                         │ │          ││",
     "││ ░░░░░░░░░░░░░░░░ │ (V) 182.62 V                    180.00 V  (V)│ useable  ││",
     "││ ░░░░░░░░░░░░░░░░ │  │                                         │ │2982.87 W ││",
     "││                  │  │                           ┌ RESISTIVE ┐ │ │          ││",
     "││series x parallel ├──┴───────────────────────────┤   .16 V   ├─┴─┤-         ││",
     "│└──────────────────┘-   -  80 ft  8 AWG  .0561 Ω  └─ 2.74 W ──┘   └──────────┘│",
     "│                        16.571 A  .93 V  15.42 W     .0100 Ω                  │",
     "│                                                                              │",
     "│Useable 2982.87 W at the battery                      Displayed gauge    8 AWG│",
     "│$6.10 per useable watt                                Optimum gauge      8 AWG│",
     "│Path .1223 Ω: wire .1123 Ω + other .0100 Ω            Minimum gauge     14 AWG│",
     "│Losses: wire 30.85 W, static 9.94 W, resistive 2.74 W                         │",
     "│182.62 V at the array = 180.00 V battery + 2.62 V drops                       │",
     "│3026.41 W at the array = 2982.87 W useable + 43.54 W losses                   │",
     "│                                                                              │",
     "│                                                                              │",
     "│ ← → step the gauge (or click a wire)  ENTER take it  ESC back  F7 save as SVG│",
     "└──────────────────────────────────────────────────────────────────────────────┘",
 },
 .attrs = {
     "aaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaa",
     "abbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaa",
     "aaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaa",
     "aaaaaaaaaaaaaaaaaaaaaaaaabbbbbbbbbbbbbbbbbbbbbbbbaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaa",
     "aaaaaaaaaaaaaaaaaaaaabaaabbbbbbbbbbbbbbbbbbbbbbbbaaaaaaaaaaaaaaaaaabbbbbbbbbbbba",
     "aaaaaaaaaaaaaaaaaaaabbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbaaaabbbbbaaaabbbbbaaaaaaaaaba",
     "aaaaaaaaaaaaaaaaaaaaaaababbbbbbbbaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaababaabbbbbaaaba",
     "aaaaaaabbbbbbbbaaaaaaaabaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaababaaaaaaaaaaba",
     "aaaaaaaaaaaaaaaaaaaaaabbbabbbbbbbbaaaaaaaaaaaaaaaaaaaabbbbbbbbaabbbbaaaaaaaaaaba",
     "aaaaaaaaaaaaaaaaaaaaaaabaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaababbbbbbbbbbaba",
     "aaaaaaaaaaaaaaaaaaaaaaabaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaababaaaaaaaaaaba",
     "aaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaabbbbbaaaaaaaaaaaaaaaaaaba",
     "aaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaabbbbbbbbbbbba",
     "aaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaa",
     "aaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaa",
     "abbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbaaaaaaaaaaaaaaaaaaaaaabbbbbbbbbbbbbbbaaaabbbbba",
     "abbbbbbbbbbbbbbbbbbbbbbaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaa",
     "aaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaa",
     "aaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaa",
     "aaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaa",
     "aaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaa",
     "aaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaa",
     "aaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaa",
     "acccccccccccccccccccccccccccccccccccccccccccccccccccccccccccccccccccccccccccccca",
     "aaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaa",
 },
 .legend = {{'a', 0x07}, {'b', 0x0F}, {'c', 0x70}, }});
    });
    EXPECT_EQ(run.runWholeProgram(), -1);
    EXPECT_EQ(run.looks, 1);
}

// The label the results window shows as the displayed gauge, and the one
// the picture names.
std::string displayedLabel(const ScriptedRun& run) { return trimBlanks(run.text(4, 3, 4)); }
std::string pictureGauge(const ScriptedRun& run) { return trimBlanks(run.text(56, 16, 24)); }

TEST(PictureViewKeys, EscLeavesWithTheGaugeItCameWithAndTheScreenAsItWas) {
    PictureRun viewed;
    ScreenBuffer before;
    viewed.platform.checkpoint([&] { before = viewed.platform.screen(); });
    viewed.platform.keys({keys::f12, keys::right, keys::right}).checkpoint([&] {
        ++viewed.looks;
        EXPECT_EQ(pictureGauge(viewed), "Displayed gauge   12 AWG");
    });
    viewed.platform.key(keys::escape).checkpoint([&] {
        ++viewed.looks;
        EXPECT_TRUE(viewed.platform.screen() == before) << viewed.platform.dump();
    });
    EXPECT_EQ(viewed.runWholeProgram(), -1);
    EXPECT_EQ(viewed.looks, 2);
    EXPECT_EQ(displayedLabel(viewed), "8");
}

// ENTER keeps the stepped gauge as F2 would; the cells the steps redrew
// are those of a view opened on that gauge.
TEST(PictureViewKeys, StepsRedrawAsAFreshViewAndEnterTakesTheGauge) {
    PictureRun chosen;
    ScreenBuffer fresh;
    chosen.platform.keys({keys::f2, keys::down, keys::down, keys::enter, keys::f12}).checkpoint([&] {
        fresh = chosen.platform.screen();
    });
    EXPECT_EQ(chosen.runWholeProgram(), -1);

    PictureRun viewed;
    // Up and Left step back towards the thickest gauge, never past it.
    viewed.platform.keys({keys::f12, keys::left, keys::right, keys::right, keys::right, keys::down, keys::up})
        .checkpoint([&] {
            ++viewed.looks;
            EXPECT_TRUE(viewed.platform.screen() == fresh) << viewed.platform.dump();
        });
    viewed.platform.key(keys::enter);
    EXPECT_EQ(viewed.runWholeProgram(), -1);
    EXPECT_EQ(viewed.looks, 1);
    EXPECT_EQ(displayedLabel(viewed), "12");
}

TEST(PictureViewKeys, F12BeforeResultsDoesNothing) { expectNothingBeforeResults(keys::f12); }

// A click on either conductor's label steps to the next gauge, from the
// thinnest on to the thickest; a click elsewhere does nothing.
TEST(PictureViewMouse, AClickOnAWireLabelStepsToTheNextGauge) {
    PictureRun run;
    std::vector<std::string> seen;
    auto look = [&] { seen.push_back(pictureGauge(run)); };
    run.platform.key(keys::f12).checkpoint(look);
    run.platform.click(10, 20).checkpoint(look);   // the figures
    run.platform.click(30, 4).checkpoint(look);    // the positive label
    run.platform.click(49, 14).checkpoint(look);   // the negative label's second row
    run.platform.click(26, 6).checkpoint(look);    // the positive line, not its label
    for (int k = 0; k < 40; ++k) run.platform.key(keys::right);
    run.platform.checkpoint(look).click(30, 14).checkpoint(look);
    run.platform.key(keys::enter);
    EXPECT_EQ(run.runWholeProgram(), -1);
    const std::vector<std::string> expected = {
        "Displayed gauge    8 AWG", "Displayed gauge    8 AWG", "Displayed gauge   10 AWG",
        "Displayed gauge   12 AWG", "Displayed gauge   12 AWG", "Displayed gauge   14 AWG",
        "Displayed gauge  4/0 AWG",
    };
    EXPECT_EQ(seen, expected);
    EXPECT_EQ(displayedLabel(run), "4/0");
}

std::string pictureSvg(const TempFolder& folder, const std::string& gauge) {
    ScriptedPlatform batch{folder.path()};
    return runBatch(batch, {.picture = true, .userFile = "DEFAULT.USR", .gaugeGiven = true, .gauge = gauge}).output;
}

TEST(PictureViewSvg, F7WritesWhatThePictureOptionWritesAndAsksBeforeOverwriting) {
    PictureRun run;
    run.platform.keys({keys::f12, keys::f7}).type("system").keys({keys::enter, keys::enter}).checkpoint([&] {
        ++run.looks;
        const std::string svg = run.folder.read("SYSTEM.SVG");
        EXPECT_EQ(svg, pictureSvg(run.folder, "8"));
        EXPECT_NE(svg.find("14.63 V at the array = 12.00 V battery + 2.63 V drops"), std::string::npos);
        // The view is whole again after the dialog.
        EXPECT_EQ(pictureGauge(run), "Displayed gauge    8 AWG") << run.platform.dump();
        EXPECT_EQ(run.text(52, 6, 29), "\xB4   .60 V   \xC3\xC4\xC2\xC4\xB4+         \xB3\xB3") << run.platform.dump();
    });
    run.platform.keys({keys::right, keys::f7}).type("SYSTEM").keys({keys::enter, keys::enter}).checkpoint([&] {
        ++run.looks;
        EXPECT_EQ(run.text(55, 10, 25), "\xBA rename \xBA  \xBA overwrite \xBA") << run.platform.dump();
        EXPECT_EQ(run.folder.read("SYSTEM.SVG"), pictureSvg(run.folder, "8"));
    });
    run.platform.keys({keys::tab, keys::enter}).checkpoint([&] {
        ++run.looks;
        EXPECT_EQ(run.folder.read("SYSTEM.SVG"), pictureSvg(run.folder, "10"));
    });
    EXPECT_EQ(run.runWholeProgram(), -1);
    EXPECT_EQ(run.looks, 3);
}

// The name dialog F7 opens over the curve and the picture stands in a box
// of its own (the main screen's frame is not there to hold it), and
// cancel gives the view back as it was.
TEST(PictureViewSvg, TheNameDialogOverAViewIsFramedAndCancelRestoresTheView) {
    for (int view : {keys::f8, keys::f12}) {
        PictureRun run;
        ScreenBuffer before;
        run.platform.key(view).checkpoint([&] { before = run.platform.screen(); });
        run.platform.key(keys::f7).checkpoint([&] {
            ++run.looks;
            // The corners and sides of the box around columns 54 to 80.
            EXPECT_EQ(run.text(54, 2, 1), "\xD5") << run.platform.dump();
            EXPECT_EQ(run.text(80, 2, 1), "\xB8") << run.platform.dump();
            for (int row : {3, 12, 23}) {
                EXPECT_EQ(run.text(54, row, 1), "\xB3") << row << "\n" << run.platform.dump();
                EXPECT_EQ(run.text(80, row, 1), "\xB3") << row << "\n" << run.platform.dump();
            }
            EXPECT_EQ(run.text(54, 24, 1), "\xD4") << run.platform.dump();
        });
        run.platform.keys({keys::tab, keys::tab, keys::enter}).checkpoint([&] {
            ++run.looks;
            EXPECT_TRUE(run.platform.screen() == before) << run.platform.dump();
        });
        run.platform.key(keys::escape);
        EXPECT_EQ(run.runWholeProgram(), -1);
        EXPECT_EQ(run.looks, 2) << view;
    }
}

// Metres, euros without cents and a square-millimetre table: the lengths,
// the sizes and the money follow them, on the screen and in the SVG.
TEST(PictureViewUnits, MetresEurosAndSquareMillimetres) {
    PictureRun run(exampleFile("METRIC.USR") + "\"UNITS\",\"M\",\"EURO\",0\r\n");
    std::string positive, cost, gauge;
    run.platform.key(keys::f12).checkpoint([&] {
        positive = run.text(26, 4, 27);
        cost = run.text(2, 17, 24);
        gauge = pictureGauge(run);
    });
    EXPECT_EQ(run.runWholeProgram(), -1);
    // Too long for two blanks between its pieces: one.
    EXPECT_EQ(positive, "+ 24.384 m 6 mm\xFD .0783 \xEA   ");
    EXPECT_EQ(cost, "\x9E" "8 per useable watt     ");
    EXPECT_EQ(gauge, "Displayed gauge    6 mm\xFD");

    ScriptedPlatform batch{run.folder.path()};
    const std::string svg = runBatch(batch, {.picture = true, .userFile = "DEFAULT.USR", .gaugeGiven = false, .gauge = ""}).output;
    EXPECT_NE(svg.find(">&#8364;8 per useable watt<"), std::string::npos);
    EXPECT_NE(svg.find("24.384 m  6 mm&#178;  .0783 &#937;"), std::string::npos);
}

}  // namespace
}  // namespace suntally::testing
