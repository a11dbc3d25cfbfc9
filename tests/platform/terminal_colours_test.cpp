#include "platform/terminal_colours.h"

#include <gtest/gtest.h>

using namespace suntally;

namespace {

// The palette the program sets at start.
constexpr int programPalette[16] = {0, 1, 2, 3, 32, 40, 20, 7, 56, 57, 58, 59, 12, 61, 38, 63};

TEST(PaletteRgb, SixBitValuesGiveTwoIntensitiesPerChannel) {
    struct Case {
        int value;
        Rgb rgb;
    } cases[] = {
        {0, {0, 0, 0}},          {1, {0, 0, 0xAA}},       {2, {0, 0xAA, 0}},       {4, {0xAA, 0, 0}},
        {7, {0xAA, 0xAA, 0xAA}}, {20, {0xAA, 0x55, 0}},   {32, {0x55, 0, 0}},      {40, {0x55, 0, 0x55}},
        {12, {0xAA, 0, 0x55}},   {38, {0xFF, 0xAA, 0}},   {56, {0x55, 0x55, 0x55}}, {63, {0xFF, 0xFF, 0xFF}},
    };
    for (const Case& c : cases) EXPECT_EQ(paletteRgb(c.value), c.rgb) << c.value;
}

TEST(NearestTerminalColour, StandardPaletteMapsOntoTheSixteenAnsiColours) {
    // PC colour numbers count blue as bit 0, ANSI ones red.
    const int ansiOf[16] = {0, 4, 2, 6, 1, 5, 3, 7, 8, 12, 10, 14, 9, 13, 11, 15};
    for (int c = 0; c < 16; ++c) {
        EXPECT_EQ(nearestTerminalColour(paletteRgb(standardPalette[c]), 16), ansiOf[c]) << c;
        EXPECT_EQ(nearestTerminalColour(paletteRgb(standardPalette[c]), 8), ansiOf[c] & 7) << c;
    }
}

TEST(NearestTerminalColour, ProgramColoursOnEachKindOfTerminal) {
    struct Case {
        int value, on8, on16, on256;
    } cases[] = {
        {0, 0, 0, 16},     // black: the cube's black, not the terminal's own colour 0
        {7, 7, 7, 248},    // light grey AAAAAA -> grey ramp A8A8A8
        {63, 7, 15, 231},  // white
        {40, 5, 5, 53},    // dark magenta 550055 -> 5F005F
        {12, 1, 9, 125},   // crimson AA0055 -> AF005F
        {38, 3, 3, 214},   // orange FFAA00 -> FFAF00; nearer brown than yellow
        {32, 1, 1, 52},    // maroon 550000 -> 5F0000
        {20, 3, 3, 130},   // brown AA5500 -> AF5F00
        {56, 0, 8, 240},   // dark grey 555555 -> 585858
    };
    for (const Case& c : cases) {
        Rgb rgb = paletteRgb(c.value);
        EXPECT_EQ(nearestTerminalColour(rgb, 8), c.on8) << c.value;
        EXPECT_EQ(nearestTerminalColour(rgb, 16), c.on16) << c.value;
        EXPECT_EQ(nearestTerminalColour(rgb, 256), c.on256) << c.value;
    }
    EXPECT_EQ(nearestTerminalColour(Rgb{0xFF, 0xAA, 0x00}, 1 << 24), 0xFFAA00);
}

TEST(ColourStyle, AttributeUsesThePaletteOfItsColours) {
    // 207: white on crimson, the titles.
    TerminalStyle title = colourStyle(207, programPalette, 256, true);
    EXPECT_EQ(title.foreground, 231);
    EXPECT_EQ(title.background, 125);
    EXPECT_FALSE(title.blink);
    // 80: black on bright red, the form.
    TerminalStyle form = colourStyle(80, programPalette, 16, true);
    EXPECT_EQ(form.foreground, 0);
    EXPECT_EQ(form.background, 5);
    // On 8 colours a bright foreground is bold, the background folds.
    TerminalStyle eight = colourStyle(207, programPalette, 8, true);
    EXPECT_EQ(eight.foreground, 7);
    EXPECT_TRUE(eight.bold);
    EXPECT_EQ(eight.background, 1);
    // With blinking on, background bit 3 blinks instead of brightening.
    TerminalStyle blinking = colourStyle(0x9F, standardPalette, 16, false);
    EXPECT_TRUE(blinking.blink);
    EXPECT_EQ(blinking.background, 4);  // blue
    EXPECT_EQ(colourStyle(0x9F, standardPalette, 16, true).background, 12);  // bright blue
    // Two colours that fold onto one stay apart: dark grey on black is bold.
    TerminalStyle grey = colourStyle(0x08, standardPalette, 8, true);
    EXPECT_EQ(grey.foreground, grey.background);
    EXPECT_TRUE(grey.bold);
}

TEST(ColourStyle, EightColoursKeepTextOfTwoColoursVisible) {
    // Orange on brown and maroon on crimson are two colours of the program
    // that the eight fold together; no attribute of two palette colours may
    // give text in its own background colour. One palette colour on itself
    // stays hidden.
    for (const int* palette : {programPalette, standardPalette}) {
        for (int attr = 0; attr < 256; ++attr) {
            TerminalStyle s = colourStyle(static_cast<std::uint8_t>(attr), palette, 8, true);
            if (palette[attr & 15] != palette[attr >> 4])
                EXPECT_TRUE(s.foreground != s.background || s.bold) << attr;
            else
                EXPECT_EQ(s.foreground, s.background) << attr;
        }
    }
}

TEST(MonoStyle, AttributesAsAMonochromeScreenShowsThem) {
    struct Case {
        int attr;
        bool bold, reverse, underline, invisible;
    } cases[] = {
        {0x07, false, false, false, false},  // normal
        {0x0F, true, false, false, false},   // bright
        {0x0C, true, false, false, false},   // a bright colour is bright text
        {0x70, false, true, false, false},   // reverse
        {0x50, false, true, false, false},   // dark on a lit background
        {0x57, false, false, false, false},  // light on darker: normal
        {0x01, false, false, true, false},   // underline
        {0x09, true, false, true, false},    // bright underline
        {0x00, false, false, false, true},   // invisible
        {0x77, false, false, false, true},
        {0x15, false, false, false, false},
    };
    for (const Case& c : cases) {
        TerminalStyle s = monoStyle(static_cast<std::uint8_t>(c.attr), true);
        EXPECT_EQ(s.bold, c.bold) << c.attr;
        EXPECT_EQ(s.reverse, c.reverse) << c.attr;
        EXPECT_EQ(s.underline, c.underline) << c.attr;
        EXPECT_EQ(s.invisible, c.invisible) << c.attr;
    }
}

TEST(TermSuggestsMouse, XtermLikeTerminalsOnly) {
    for (const char* yes : {"xterm", "xterm-256color", "screen-256color", "tmux-256color", "rxvt-unicode",
                            "alacritty", "st-256color", "foot"})
        EXPECT_TRUE(termSuggestsMouse(yes)) << yes;
    for (const char* no : {"linux", "vt100", "dumb", "ansi", "cons25", ""})
        EXPECT_FALSE(termSuggestsMouse(no)) << no;
    EXPECT_FALSE(termSuggestsMouse(nullptr));
}

}  // namespace
