#include "platform/cp437.h"

#include "rules/units.h"

#include <algorithm>
#include <array>
#include <utility>

namespace suntally {

namespace {

constexpr char32_t unicodeOf[256] = {
    // 0-31: the glyphs the PC shows for control codes
    0x0020, 0x263A, 0x263B, 0x2665, 0x2666, 0x2663, 0x2660, 0x2022,
    0x25D8, 0x25CB, 0x25D9, 0x2642, 0x2640, 0x266A, 0x266B, 0x263C,
    0x25BA, 0x25C4, 0x2195, 0x203C, 0x00B6, 0x00A7, 0x25AC, 0x21A8,
    0x2191, 0x2193, 0x2192, 0x2190, 0x221F, 0x2194, 0x25B2, 0x25BC,
    // 32-127: ASCII, with the house for 127
    0x20, 0x21, 0x22, 0x23, 0x24, 0x25, 0x26, 0x27, 0x28, 0x29, 0x2A, 0x2B, 0x2C, 0x2D, 0x2E, 0x2F,
    0x30, 0x31, 0x32, 0x33, 0x34, 0x35, 0x36, 0x37, 0x38, 0x39, 0x3A, 0x3B, 0x3C, 0x3D, 0x3E, 0x3F,
    0x40, 0x41, 0x42, 0x43, 0x44, 0x45, 0x46, 0x47, 0x48, 0x49, 0x4A, 0x4B, 0x4C, 0x4D, 0x4E, 0x4F,
    0x50, 0x51, 0x52, 0x53, 0x54, 0x55, 0x56, 0x57, 0x58, 0x59, 0x5A, 0x5B, 0x5C, 0x5D, 0x5E, 0x5F,
    0x60, 0x61, 0x62, 0x63, 0x64, 0x65, 0x66, 0x67, 0x68, 0x69, 0x6A, 0x6B, 0x6C, 0x6D, 0x6E, 0x6F,
    0x70, 0x71, 0x72, 0x73, 0x74, 0x75, 0x76, 0x77, 0x78, 0x79, 0x7A, 0x7B, 0x7C, 0x7D, 0x7E, 0x2302,
    // 128-175: accented letters, currency, punctuation
    0x00C7, 0x00FC, 0x00E9, 0x00E2, 0x00E4, 0x00E0, 0x00E5, 0x00E7,
    0x00EA, 0x00EB, 0x00E8, 0x00EF, 0x00EE, 0x00EC, 0x00C4, 0x00C5,
    0x00C9, 0x00E6, 0x00C6, 0x00F4, 0x00F6, 0x00F2, 0x00FB, 0x00F9,
    0x00FF, 0x00D6, 0x00DC, 0x00A2, 0x00A3, 0x00A5, 0x20A7, 0x0192,
    0x00E1, 0x00ED, 0x00F3, 0x00FA, 0x00F1, 0x00D1, 0x00AA, 0x00BA,
    0x00BF, 0x2310, 0x00AC, 0x00BD, 0x00BC, 0x00A1, 0x00AB, 0x00BB,
    // 176-223: shades, box drawing, blocks
    0x2591, 0x2592, 0x2593, 0x2502, 0x2524, 0x2561, 0x2562, 0x2556,
    0x2555, 0x2563, 0x2551, 0x2557, 0x255D, 0x255C, 0x255B, 0x2510,
    0x2514, 0x2534, 0x252C, 0x251C, 0x2500, 0x253C, 0x255E, 0x255F,
    0x255A, 0x2554, 0x2569, 0x2566, 0x2560, 0x2550, 0x256C, 0x2567,
    0x2568, 0x2564, 0x2565, 0x2559, 0x2558, 0x2552, 0x2553, 0x256B,
    0x256A, 0x2518, 0x250C, 0x2588, 0x2584, 0x258C, 0x2590, 0x2580,
    // 224-255: Greek letters and mathematics
    0x03B1, 0x00DF, 0x0393, 0x03C0, 0x03A3, 0x03C3, 0x00B5, 0x03C4,
    0x03A6, 0x0398, 0x03A9, 0x03B4, 0x221E, 0x03C6, 0x03B5, 0x2229,
    0x2261, 0x00B1, 0x2265, 0x2264, 0x2320, 0x2321, 0x00F7, 0x2248,
    0x00B0, 0x2219, 0x00B7, 0x221A, 0x207F, 0x00B2, 0x25A0, 0x00A0,
};

// Look-alikes for 128-175 in plain ASCII (accented letters lose the accent).
constexpr char asciiHigh[] =
    "CueaaaaceeeiiiAA"
    "EaAooouuyOUcLYPf"
    "aiounNao?--%%!<>";

}  // namespace

char32_t cp437ToUnicode(std::uint8_t code) { return unicodeOf[code]; }

char32_t screenToUnicode(std::uint8_t code) { return code == euroScreenCode ? U'\u20AC' : cp437ToUnicode(code); }

char screenAscii(std::uint8_t code) { return code == euroScreenCode ? 'E' : cp437Ascii(code); }

int unicodeToScreen(char32_t ch) { return ch == U'\u20AC' ? euroScreenCode : unicodeToCp437(ch); }

int unicodeToCp437(char32_t ch) {
    if (ch >= 0x20 && ch < 0x7F) return static_cast<int>(ch);
    // Sorted once: Unicode character -> code.
    static const auto table = [] {
        std::array<std::pair<char32_t, int>, 256> t{};
        for (std::size_t i = 0; i < t.size(); ++i) t[i] = {unicodeOf[i], static_cast<int>(i)};
        std::sort(t.begin(), t.end());
        return t;
    }();
    auto it = std::lower_bound(table.begin(), table.end(), std::pair<char32_t, int>{ch, -1});
    if (it == table.end() || it->first != ch) return -1;
    return it->second;
}

char cp437AcsLetter(std::uint8_t code) {
    switch (code) {
        // single, double and mixed lines, folded onto the single ones
        case 179: case 186: return 'x';
        case 196: case 205: return 'q';
        case 218: case 201: case 213: case 214: return 'l';
        case 191: case 187: case 183: case 184: return 'k';
        case 192: case 200: case 211: case 212: return 'm';
        case 217: case 188: case 189: case 190: return 'j';
        case 195: case 204: case 198: case 199: return 't';
        case 180: case 185: case 181: case 182: return 'u';
        case 193: case 202: case 207: case 208: return 'v';
        case 194: case 203: case 209: case 210: return 'w';
        case 197: case 206: case 215: case 216: return 'n';
        case 176: case 177: case 178: return 'a';
        case 219: case 220: case 221: case 222: case 223: return '0';
        case 248: return 'f';
        case 241: return 'g';
        case 7: case 249: case 250: case 254: return '~';
        case 243: return 'y';
        case 242: return 'z';
        case 227: return '{';
        case 156: return '}';
        case 4: return '`';
        case 24: case 30: return '-';
        case 25: case 31: return '.';
        case 26: case 16: return '+';
        case 27: case 17: return ',';
        default: return 0;
    }
}

char cp437Ascii(std::uint8_t code) {
    if (code >= 32 && code < 127) return static_cast<char>(code);
    switch (code) {
        case 0: case 255: return ' ';
        case 1: case 2: return 'o';
        case 3: case 4: case 5: case 6: return '*';
        case 7: case 8: case 9: case 10: return 'o';
        case 11: case 12: return '*';
        case 13: case 14: return 'd';
        case 15: return '*';
        case 16: case 26: return '>';
        case 17: case 27: return '<';
        case 18: case 23: case 29: return '|';
        case 19: return '!';
        case 20: return 'P';
        case 21: return 'S';
        case 22: return '_';
        case 24: case 30: return '^';
        case 25: case 31: return 'v';
        case 28: return 'L';
        case 127: return '^';
        default: break;
    }
    if (code >= 176 && code <= 178) return '#';
    if (code >= 179 && code <= 223) {
        char32_t u = unicodeOf[code];
        if (u == 0x2502 || u == 0x2551) return '|';
        if (u == 0x2500) return '-';
        if (u == 0x2550) return '=';
        if (u >= 0x2580) return '#';
        return '+';
    }
    switch (code) {
        case 224: return 'a';
        case 225: return 'B';
        case 226: return 'G';
        case 227: return 'p';
        case 228: return 'S';
        case 229: return 's';
        case 230: return 'u';
        case 231: return 't';
        case 232: return 'F';
        case 233: return 'T';
        case 234: return 'R';  // ohms, as resistor codes write them: an O would read as a 0
        case 235: return 'd';
        case 236: return '8';
        case 237: return 'f';
        case 238: return 'e';
        case 239: return 'n';
        case 240: return '=';
        case 241: return '+';
        case 242: return '>';
        case 243: return '<';
        case 244: case 245: return '|';
        case 246: return '/';
        case 247: return '~';
        case 248: return 'o';
        case 249: case 250: return '.';
        case 251: return 'V';
        case 252: return 'n';
        case 253: return '2';
        case 254: return '#';
        default: break;
    }
    if (code >= 128 && code < 176) return asciiHigh[code - 128];
    return '?';
}

void appendUtf8(std::string& out, char32_t code) {
    if (code < 0x80) {
        out += static_cast<char>(code);
    } else if (code < 0x800) {
        out += static_cast<char>(0xC0 | (code >> 6));
        out += static_cast<char>(0x80 | (code & 0x3F));
    } else if (code < 0x10000) {
        out += static_cast<char>(0xE0 | (code >> 12));
        out += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (code & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (code >> 18));
        out += static_cast<char>(0x80 | ((code >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (code & 0x3F));
    }
}

std::string cp437TextForOutput(std::string_view text, bool utf8) {
    std::string out;
    out.reserve(text.size());
    for (char ch : text) {
        const auto code = static_cast<std::uint8_t>(ch);
        if (ch == '\n' || ch == '\t' || (code >= 32 && code < 127)) {
            out += ch;
        } else if (utf8) {
            appendUtf8(out, cp437ToUnicode(code));
        } else {
            out += cp437Ascii(code);
        }
    }
    return out;
}

}  // namespace suntally
