#include "platform/terminal_colours.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <tuple>
#include <utility>

namespace suntally {

const int standardPalette[16] = {0, 1, 2, 3, 4, 5, 20, 7, 56, 57, 58, 59, 60, 61, 62, 63};

Rgb paletteRgb(int value) {
    auto channel = [value](int high, int low) {
        return 0xAA * ((value >> high) & 1) + 0x55 * ((value >> low) & 1);
    };
    return Rgb{channel(2, 5), channel(1, 4), channel(0, 3)};
}

namespace {

// Colours are compared as the eye sees them: distance in CIE L*a*b*.
struct Lab {
    double l, a, b;
};

double linear(int channel) {
    double c = channel / 255.0;
    return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
}

double labCurve(double t) { return t > 216.0 / 24389.0 ? std::cbrt(t) : (24389.0 / 27.0 * t + 16.0) / 116.0; }

Lab labOf(Rgb c) {
    double r = linear(c.r), g = linear(c.g), b = linear(c.b);
    // sRGB to XYZ relative to the D65 white point
    double x = (0.4124 * r + 0.3576 * g + 0.1805 * b) / 0.95047;
    double y = 0.2126 * r + 0.7152 * g + 0.0722 * b;
    double z = (0.0193 * r + 0.1192 * g + 0.9505 * b) / 1.08883;
    double fx = labCurve(x), fy = labCurve(y), fz = labCurve(z);
    return Lab{116.0 * fy - 16.0, 500.0 * (fx - fy), 200.0 * (fy - fz)};
}

double distance(Rgb a, Rgb b) {
    Lab p = labOf(a), q = labOf(b);
    return (p.l - q.l) * (p.l - q.l) + (p.a - q.a) * (p.a - q.a) + (p.b - q.b) * (p.b - q.b);
}

// The sixteen ANSI colours (bit 0 red, bit 1 green, bit 2 blue, 8-15
// bright) as the terminals' default palettes show them: xterm's, and the
// Linux console's, whose colour 3 is the PC's brown. Colours on 8- and
// 16-colour terminals are chosen to look right and read well in both.
constexpr Rgb xtermAnsi[16] = {
    {0x00, 0x00, 0x00}, {0xCD, 0x00, 0x00}, {0x00, 0xCD, 0x00}, {0xCD, 0xCD, 0x00},
    {0x00, 0x00, 0xEE}, {0xCD, 0x00, 0xCD}, {0x00, 0xCD, 0xCD}, {0xE5, 0xE5, 0xE5},
    {0x7F, 0x7F, 0x7F}, {0xFF, 0x00, 0x00}, {0x00, 0xFF, 0x00}, {0xFF, 0xFF, 0x00},
    {0x5C, 0x5C, 0xFF}, {0xFF, 0x00, 0xFF}, {0x00, 0xFF, 0xFF}, {0xFF, 0xFF, 0xFF},
};
constexpr Rgb consoleAnsi[16] = {
    {0x00, 0x00, 0x00}, {0xAA, 0x00, 0x00}, {0x00, 0xAA, 0x00}, {0xAA, 0x55, 0x00},
    {0x00, 0x00, 0xAA}, {0xAA, 0x00, 0xAA}, {0x00, 0xAA, 0xAA}, {0xAA, 0xAA, 0xAA},
    {0x55, 0x55, 0x55}, {0xFF, 0x55, 0x55}, {0x55, 0xFF, 0x55}, {0xFF, 0xFF, 0x55},
    {0x55, 0x55, 0xFF}, {0xFF, 0x55, 0xFF}, {0x55, 0xFF, 0xFF}, {0xFF, 0xFF, 0xFF},
};

// How far ANSI colour i lies from rgb, in both palettes.
double ansiDistance(Rgb rgb, int i) {
    return std::sqrt(distance(rgb, xtermAnsi[i])) + std::sqrt(distance(rgb, consoleAnsi[i]));
}

// Relative luminance, and the contrast ratio of two colours (1 to 21).
double luminance(Rgb c) { return 0.2126 * linear(c.r) + 0.7152 * linear(c.g) + 0.0722 * linear(c.b); }
double contrast(Rgb a, Rgb b) {
    double la = luminance(a), lb = luminance(b);
    return la > lb ? (la + 0.05) / (lb + 0.05) : (lb + 0.05) / (la + 0.05);
}
// Text reads well at 3:1 and more.
constexpr double readableContrast = 3.0;
bool readable(int foreground, int background) {
    return contrast(xtermAnsi[foreground], xtermAnsi[background]) >= readableContrast &&
           contrast(consoleAnsi[foreground], consoleAnsi[background]) >= readableContrast;
}

int nearestAnsi(Rgb rgb, int count) {
    int best = 0;
    for (int i = 1; i < count; ++i)
        if (ansiDistance(rgb, i) < ansiDistance(rgb, best)) best = i;
    return best;
}

// The ANSI colours of an attribute on a terminal with 8 or 16 background
// colours (foregrounds are always 16: bright ones are bold on 8 colours).
// The background is the nearest colour; the foreground the nearest that
// reads on it. Should no foreground read on that background, the next
// nearest background is tried.
std::pair<int, int> ansiPair(Rgb foreground, Rgb background, int backgrounds) {
    if (foreground == background) {
        int same = nearestAnsi(background, backgrounds);
        return {same, same};
    }
    int order[16];
    for (int i = 0; i < backgrounds; ++i) order[i] = i;
    std::stable_sort(order, order + backgrounds,
                     [&](int a, int b) { return ansiDistance(background, a) < ansiDistance(background, b); });
    for (int k = 0; k < backgrounds; ++k) {
        const int bg = order[k];
        int best = -1;
        for (int fg = 0; fg < 16; ++fg)
            if (readable(fg, bg) && (best < 0 || ansiDistance(foreground, fg) < ansiDistance(foreground, best)))
                best = fg;
        if (best >= 0) return {best, bg};
    }
    return {nearestAnsi(foreground, 16), order[0]};
}

// Colours 16-255 of a 256-colour terminal: the colour cube and the grey ramp.
Rgb indexedRgb(int i) {
    if (i >= 232) {
        int v = 8 + 10 * (i - 232);
        return Rgb{v, v, v};
    }
    static constexpr int level[6] = {0, 95, 135, 175, 215, 255};
    int c = i - 16;
    return Rgb{level[c / 36], level[(c / 6) % 6], level[c % 6]};
}

int nearestOf(Rgb rgb, int first, int last) {
    int best = first;
    double bestDistance = distance(rgb, indexedRgb(first));
    for (int i = first + 1; i <= last; ++i) {
        double d = distance(rgb, indexedRgb(i));
        if (d < bestDistance) {
            best = i;
            bestDistance = d;
        }
    }
    return best;
}

// A colour moved toward white (towards > 0) or black by the fraction
// |towards|: its hue stays, its lightness changes.
Rgb towardLightness(Rgb c, double towards) {
    const int target = towards > 0 ? 255 : 0;
    const double t = std::abs(towards);
    auto mix = [&](int v) { return static_cast<int>(std::lround(v + (target - v) * t)); };
    return Rgb{mix(c.r), mix(c.g), mix(c.b)};
}

}  // namespace

Rgb terminalColourRgb(int colour, int colours) {
    if (colours > 256) return Rgb{(colour >> 16) & 0xFF, (colour >> 8) & 0xFF, colour & 0xFF};
    return indexedRgb(colour);
}

// On 256 and direct colours the palette's colour itself where it reads on
// the background shown. Else, on direct colours, the least lighter or
// darker colour of its hue that reads (white or black always does); on 256,
// whose cube has few dark or light tones of a hue, the colour that reads and
// lies nearest in hue and saturation, lightness weighing half.
int readableForeground(Rgb foreground, Rgb background, Rgb shownBackground, int colours) {
    const int nearest = nearestTerminalColour(foreground, colours);
    if (foreground == background) return nearestTerminalColour(background, colours);
    auto reads = [&](int c) {
        return contrast(terminalColourRgb(c, colours), shownBackground) >= readableContrast;
    };
    if (reads(nearest)) return nearest;
    if (colours <= 256) {
        const Lab want = labOf(foreground);
        int best = nearest;
        double bestDistance = -1;
        for (int c = 16; c < 256; ++c) {
            if (!reads(c)) continue;
            const Lab have = labOf(indexedRgb(c));
            const double d = (have.l - want.l) * (have.l - want.l) / 4 + (have.a - want.a) * (have.a - want.a) +
                             (have.b - want.b) * (have.b - want.b);
            if (bestDistance < 0 || d < bestDistance) {
                best = c;
                bestDistance = d;
            }
        }
        return best;
    }
    constexpr int steps = 256;
    for (int step = 1; step <= steps; ++step)
        for (int direction : {1, -1}) {
            const int c = nearestTerminalColour(towardLightness(foreground, direction * double(step) / steps), colours);
            if (reads(c)) return c;
        }
    return nearest;
}

int nearestTerminalColour(Rgb rgb, int colours) {
    if (colours > 256) return (rgb.r << 16) | (rgb.g << 8) | rgb.b;
    if (colours >= 256) return nearestOf(rgb, 16, 255);
    return nearestAnsi(rgb, colours >= 16 ? 16 : 8);
}

TerminalStyle colourStyle(std::uint8_t attr, const int palette[16], int colours, bool blinkingOff) {
    TerminalStyle style;
    int fg = attr & 15, bg = attr >> 4;
    if (!blinkingOff && bg >= 8) {
        style.blink = true;
        bg -= 8;
    }
    Rgb fgRgb = paletteRgb(palette[fg]), bgRgb = paletteRgb(palette[bg]);
    if (colours >= 256) {
        style.background = nearestTerminalColour(bgRgb, colours);
        style.foreground = readableForeground(fgRgb, bgRgb, terminalColourRgb(style.background, colours), colours);
    } else if (colours >= 16) {
        std::tie(style.foreground, style.background) = ansiPair(fgRgb, bgRgb, 16);
    } else {
        // Eight colours: a bright foreground is its dark colour in bold.
        int f;
        std::tie(f, style.background) = ansiPair(fgRgb, bgRgb, 8);
        style.foreground = f & 7;
        style.bold = f >= 8;
    }
    return style;
}

namespace {
// Brightness of the standard colours, in steps a monochrome screen would show.
int lightness(int colour) {
    Rgb c = paletteRgb(standardPalette[colour]);
    return 30 * c.r + 59 * c.g + 11 * c.b;
}
}  // namespace

TerminalStyle monoStyle(std::uint8_t attr, bool blinkingOff) {
    TerminalStyle style;
    int fg = attr & 15, bg = attr >> 4;
    if (!blinkingOff && bg >= 8) {
        style.blink = true;
        bg -= 8;
    }
    if (fg == bg) {
        style.invisible = true;
        return style;
    }
    style.bold = fg >= 8;
    if ((fg & 7) == 1 && bg == 0)
        style.underline = true;
    else if (bg != 0 && lightness(fg) < lightness(bg))
        style.reverse = true;
    return style;
}

bool termSuggestsMouse(const char* term) {
    if (!term) return false;
    static const char* const families[] = {"xterm", "screen", "tmux",  "rxvt",  "vte",  "gnome", "konsole",
                                           "alacritty", "kitty", "foot", "putty", "st-", "wezterm", "mintty",
                                           "iterm", "contour"};
    for (const char* family : families)
        if (std::strncmp(term, family, std::strlen(family)) == 0) return true;
    return std::strcmp(term, "st") == 0;
}

bool insideGnuScreen(const char* term, const char* sty, const char* tmux) {
    if (tmux && *tmux) return false;
    return (sty && *sty) || (term && std::strncmp(term, "screen", 6) == 0);
}

}  // namespace suntally
