#include "platform/terminal_colours.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <utility>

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
        {12, 1, 1, 125},   // crimson AA0055 -> AF005F
        {38, 3, 3, 214},   // orange FFAA00 -> FFAF00; nearer brown than yellow
        {32, 0, 0, 52},    // maroon 550000 -> 5F0000; nearer black than red on 8 and 16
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
    // Two colours too close to read apart: dark grey on black is grey.
    TerminalStyle grey = colourStyle(0x08, standardPalette, 8, true);
    EXPECT_EQ(grey.foreground, 7);
    EXPECT_FALSE(grey.bold);
    EXPECT_EQ(grey.background, 0);
}

// The default palettes of xterm and of the Linux console, ANSI order.
constexpr Rgb xtermColours[16] = {
    {0, 0, 0},       {205, 0, 0},     {0, 205, 0},    {205, 205, 0},  {0, 0, 238},     {205, 0, 205},
    {0, 205, 205},   {229, 229, 229}, {127, 127, 127}, {255, 0, 0},   {0, 255, 0},     {255, 255, 0},
    {92, 92, 255},   {255, 0, 255},   {0, 255, 255},  {255, 255, 255},
};
constexpr Rgb consoleColours[16] = {
    {0, 0, 0},       {170, 0, 0},     {0, 170, 0},    {170, 85, 0},   {0, 0, 170},     {170, 0, 170},
    {0, 170, 170},   {170, 170, 170}, {85, 85, 85},   {255, 85, 85},  {85, 255, 85},   {255, 255, 85},
    {85, 85, 255},   {255, 85, 255},  {85, 255, 255}, {255, 255, 255},
};

// Contrast ratio from relative luminance (sRGB), 1 to 21.
double contrastRatio(Rgb a, Rgb b) {
    auto luminance = [](Rgb c) {
        auto channel = [](int v) {
            double x = v / 255.0;
            return x <= 0.04045 ? x / 12.92 : std::pow((x + 0.055) / 1.055, 2.4);
        };
        return 0.2126 * channel(c.r) + 0.7152 * channel(c.g) + 0.0722 * channel(c.b);
    };
    double la = luminance(a), lb = luminance(b);
    if (la < lb) std::swap(la, lb);
    return (la + 0.05) / (lb + 0.05);
}

// Every attribute of two colours, so also every one the program shows
// (the screen attribute set, the windows' and dialogs' colours, the ones
// the kit swaps for a focus and the shadow's dark grey on black).
TEST(ColourStyle, EveryAttributeReadsOnEightAndSixteenColours) {
    for (int colours : {8, 16})
        for (int attr = 0; attr < 256; ++attr) {
            if (programPalette[attr & 15] == programPalette[attr >> 4]) continue;
            TerminalStyle s = colourStyle(static_cast<std::uint8_t>(attr), programPalette, colours, true);
            // On 8 colours a bright foreground is the dark one in bold,
            // which both terminals show in the bright colour.
            const int fg = s.foreground + (s.bold ? 8 : 0);
            ASSERT_LT(fg, 16);
            ASSERT_LT(s.background, colours) << attr;
            EXPECT_FALSE(colours == 16 && s.bold) << attr;
            EXPECT_GE(contrastRatio(xtermColours[fg], xtermColours[s.background]), 3.0)
                << "xterm, " << colours << " colours, attribute " << attr;
            EXPECT_GE(contrastRatio(consoleColours[fg], consoleColours[s.background]), 3.0)
                << "Linux console, " << colours << " colours, attribute " << attr;
        }
}

// HSL hue in degrees of a colour with some saturation.
double hueOf(Rgb c) {
    const int high = std::max({c.r, c.g, c.b}), low = std::min({c.r, c.g, c.b});
    const double span = high - low;
    double h = high == c.r ? (c.g - c.b) / span : high == c.g ? 2 + (c.b - c.r) / span : 4 + (c.r - c.g) / span;
    return std::fmod(60 * h + 360, 360);
}

// On 256 and direct colours the palette's own colours are shown; where
// one does not read on its background (black on the top line's dark
// magenta, the chooser's brown and orange on grey, crimson on black) the
// foreground is made lighter or darker until it does.
TEST(ColourStyle, EveryAttributeReadsOnTwoHundredFiftySixAndDirectColours) {
    for (const int* palette : {programPalette, standardPalette})
        for (int colours : {256, 1 << 24})
            for (int attr = 0; attr < 256; ++attr) {
                const TerminalStyle s = colourStyle(static_cast<std::uint8_t>(attr), palette, colours, true);
                const Rgb fg = terminalColourRgb(s.foreground, colours), bg = terminalColourRgb(s.background, colours);
                const Rgb wanted = paletteRgb(palette[attr & 15]);
                EXPECT_EQ(s.background, nearestTerminalColour(paletteRgb(palette[attr >> 4]), colours)) << attr;
                if (palette[attr & 15] == palette[attr >> 4]) {
                    EXPECT_EQ(s.foreground, s.background) << attr;  // hidden stays hidden
                    continue;
                }
                EXPECT_GE(contrastRatio(fg, bg), 3.0) << colours << " colours, attribute " << attr;
                const int nearest = nearestTerminalColour(wanted, colours);
                const bool grey = std::max({wanted.r, wanted.g, wanted.b}) == std::min({wanted.r, wanted.g, wanted.b});
                if (contrastRatio(terminalColourRgb(nearest, colours), bg) >= 3.0) {
                    EXPECT_EQ(s.foreground, nearest) << "reads as it is: " << attr;
                } else if (colours > 256 && !grey) {
                    EXPECT_NEAR(hueOf(fg), hueOf(wanted), 3.0) << "hue of attribute " << attr;
                }
            }
    // The cases users reported, on 256 colours: each keeps a colour of its
    // family, and the chooser's hot letters still stand out from its text.
    struct Case {
        int attr, fg;
    } cases[] = {
        {0x50, 0x808080},  // top line: black on 5F005F becomes grey
        {0x76, 0x870000},  // chooser text: brown on grey becomes dark red
        {0x7E, 0xAF0000},  // its hot letters: orange on grey becomes red
        {0x0C, 0xD7005F},  // the curve view's maximum-power mark on black
    };
    for (const Case& c : cases) {
        const TerminalStyle s = colourStyle(static_cast<std::uint8_t>(c.attr), programPalette, 256, true);
        const Rgb fg = terminalColourRgb(s.foreground, 256);
        EXPECT_EQ((fg.r << 16) | (fg.g << 8) | fg.b, c.fg) << c.attr;
    }
}

TEST(ColourStyle, ColoursKeepTheirHueWhereTheyRead) {
    struct Case {
        int attr, colours, fg, bg;
    } cases[] = {
        {118, 16, 1, 7},   // chooser text, brown on grey: red on grey, not yellow
        {118, 8, 1, 7},
        {0x67, 16, 0, 3},  // its bar, grey on brown: black on brown (yellow in xterm)
        {207, 16, 15, 1},  // titles: white on red
        {207, 8, 15, 1},
        {31, 16, 15, 4},   // white on blue reads as it is
        {80, 16, 0, 5},    // the form: black on magenta
        {12, 16, 5, 0},    // crimson on black: magenta, as dark red does not read on black
        {240, 16, 0, 15},  // black on white
        {240, 8, 0, 7},    // black on grey where there is no bright background
    };
    for (const Case& c : cases) {
        TerminalStyle s = colourStyle(static_cast<std::uint8_t>(c.attr), programPalette, c.colours, true);
        EXPECT_EQ(s.foreground + (s.bold ? 8 : 0), c.fg) << c.attr << " on " << c.colours;
        EXPECT_EQ(s.background, c.bg) << c.attr << " on " << c.colours;
    }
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

TEST(InsideGnuScreen, FromTheTerminalTypeAndTheEnvironment) {
    struct Case {
        const char* term;
        const char* sty;
        const char* tmux;
        bool screen;
    } cases[] = {
        {"screen", "1234.pts-0.host", nullptr, true},
        {"screen.xterm-256color", nullptr, nullptr, true},  // e.g. over ssh from screen
        {"xterm-256color", "1234.pts-0.host", nullptr, true},
        {"screen-256color", nullptr, "/tmp/tmux-0/default,1,0", false},  // tmux
        {"tmux-256color", nullptr, "/tmp/tmux-0/default,1,0", false},
        {"screen", "1234.pts-0.host", "/tmp/tmux-0/default,1,0", false},  // tmux inside screen
        {"xterm-256color", nullptr, nullptr, false},
        {"xterm", "", "", false},
        {nullptr, nullptr, nullptr, false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(insideGnuScreen(c.term, c.sty, c.tmux), c.screen)
            << (c.term ? c.term : "-") << " " << (c.sty ? c.sty : "-") << " " << (c.tmux ? c.tmux : "-");
}

}  // namespace
