#pragma once
// How attribute colours become terminal colours: the program's palette
// registers hold 6-bit rgbRGB values; each is shown as the nearest colour
// the terminal has, without touching the terminal's own palette.
#include <cstdint>

namespace suntally {

struct Rgb {
    int r = 0, g = 0, b = 0;
    bool operator==(const Rgb&) const = default;
};

// rgbRGB (bit 5 r ... bit 0 B): each channel 0xAA x high bit + 0x55 x low bit.
Rgb paletteRgb(int value);
// The sixteen registers as the PC sets them up (the standard EGA palette).
extern const int standardPalette[16];

// The terminal colour that shows rgb best on a terminal with the given
// number of colours: 16 or 8 (the nearest ANSI colour as xterm's and the
// Linux console's default palettes show them), 256 (the colour cube and
// grey ramp, 16-255; 0-15 vary between terminals) or more (direct colour
// 0xRRGGBB).
int nearestTerminalColour(Rgb rgb, int colours);
// What a terminal colour of a 256-colour (16-255) or direct-colour terminal shows.
Rgb terminalColourRgb(int colour, int colours);
// The terminal colour text of the given colour is shown in on a background
// (as the attribute has it, and as the terminal shows it) on 256 or direct
// colours: the nearest colour where the two read (a contrast of 3:1 or
// more), else the nearest of the same hue made just light or dark enough.
// The same colour as the background stays so: it hides what it writes.
int readableForeground(Rgb foreground, Rgb background, Rgb shownBackground, int colours);

// How one attribute byte is shown.
struct TerminalStyle {
    int foreground = 7;
    int background = 0;
    bool bold = false;       // bright foreground on an 8-colour terminal, or monochrome bright
    bool reverse = false;
    bool underline = false;
    bool invisible = false;  // draw blanks
    bool blink = false;
    bool operator==(const TerminalStyle&) const = default;
};

// Colour style of an attribute for a palette and colour count. Without
// blinkingOff, background bit 3 makes the text blink instead. On 8 and 16
// colours the background is the nearest ANSI colour and the foreground the
// nearest one that reads on it (contrast of 3:1 or more in both default
// palettes); on 8 colours a bright foreground is its dark colour in bold.
// On 256 and direct colours the foreground is readableForeground's.
TerminalStyle colourStyle(std::uint8_t attr, const int palette[16], int colours, bool blinkingOff);
// The style a monochrome screen gives an attribute: invisible when the
// foreground equals the background, underline for foreground 1 on 0 (9 bright),
// reverse for a dark foreground on a light background, else normal; bright
// (bold) for foregrounds 8-15.
TerminalStyle monoStyle(std::uint8_t attr, bool blinkingOff);

// Whether a terminal type names a terminal that speaks the xterm mouse protocol.
bool termSuggestsMouse(const char* term);
// Whether the program runs in GNU screen (not tmux, which also calls itself
// screen): $STY set, or a screen terminal type, and no $TMUX.
bool insideGnuScreen(const char* term, const char* sty, const char* tmux);

}  // namespace suntally
