#include "platform/terminal_colours.h"

#include <cmath>
#include <cstring>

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

// ANSI colour i (bit 0 red, bit 1 green, bit 2 blue, 8-15 bright) in the PC's
// shades, with brown for 3 as a PC shows it.
Rgb ansiRgb(int i) {
    if (i == 3) return Rgb{0xAA, 0x55, 0x00};
    int on = i < 8 ? 0xAA : 0xFF, off = i < 8 ? 0x00 : 0x55;
    return Rgb{(i & 1) ? on : off, (i & 2) ? on : off, (i & 4) ? on : off};
}

Rgb indexedRgb(int i) {
    if (i < 16) return ansiRgb(i);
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

}  // namespace

int nearestTerminalColour(Rgb rgb, int colours) {
    if (colours > 256) return (rgb.r << 16) | (rgb.g << 8) | rgb.b;
    if (colours >= 256) return nearestOf(rgb, 16, 255);
    if (colours >= 16) return nearestOf(rgb, 0, 15);
    // Eight colours: the nearest of sixteen without its brightness.
    return nearestOf(rgb, 0, 15) & 7;
}

TerminalStyle colourStyle(std::uint8_t attr, const int palette[16], int colours, bool blinkingOff) {
    TerminalStyle style;
    int fg = attr & 15, bg = attr >> 4;
    if (!blinkingOff && bg >= 8) {
        style.blink = true;
        bg -= 8;
    }
    Rgb fgRgb = paletteRgb(palette[fg]), bgRgb = paletteRgb(palette[bg]);
    if (colours >= 16) {
        style.foreground = nearestTerminalColour(fgRgb, colours);
        style.background = nearestTerminalColour(bgRgb, colours);
    } else {
        // Eight colours: a bright foreground is its dark colour in bold;
        // backgrounds fold onto the eight.
        int f = nearestTerminalColour(fgRgb, 16);
        style.foreground = f & 7;
        style.bold = f >= 8;
        style.background = nearestTerminalColour(bgRgb, 8);
        // Text must not vanish where the attribute has two colours.
        if (style.foreground == style.background && !style.bold && palette[fg] != palette[bg]) style.bold = true;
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

}  // namespace suntally
