#include "platform/cp437.h"

#include <gtest/gtest.h>

#include <cctype>

#include <set>

using namespace suntally;

namespace {

TEST(Cp437, CharactersTheProgramDrawsWith) {
    struct Case {
        int code;
        char32_t unicode;
    } cases[] = {
        {205, 0x2550}, {196, 0x2500}, {179, 0x2502}, {186, 0x2551}, {218, 0x250C}, {191, 0x2510},
        {192, 0x2514}, {217, 0x2518}, {201, 0x2554}, {187, 0x2557}, {200, 0x255A}, {188, 0x255D},
        {213, 0x2552}, {184, 0x2555}, {212, 0x2558}, {190, 0x255B}, {219, 0x2588}, {220, 0x2584},
        {223, 0x2580}, {176, 0x2591}, {177, 0x2592}, {178, 0x2593}, {234, 0x03A9}, {248, 0x00B0},
        {253, 0x00B2}, {9, 0x25CB},    {30, 0x25B2},  {31, 0x25BC},  {16, 0x25BA},  {17, 0x25C4},
        {24, 0x2191},  {25, 0x2193},   {26, 0x2192},  {27, 0x2190},  {130, 0x00E9}, {156, 0x00A3},
        {225, 0x00DF}, {230, 0x00B5},  {127, 0x2302}, {255, 0x00A0}, {'A', 'A'},    {' ', ' '},
        {0, ' '},
    };
    for (const Case& c : cases) EXPECT_EQ(cp437ToUnicode(static_cast<std::uint8_t>(c.code)), c.unicode) << c.code;
}

TEST(Cp437, EveryCodeHasItsOwnCharacterAndMapsBack) {
    std::set<char32_t> seen;
    for (int code = 1; code < 256; ++code) {
        char32_t u = cp437ToUnicode(static_cast<std::uint8_t>(code));
        EXPECT_TRUE(seen.insert(u).second) << code;
        EXPECT_EQ(unicodeToCp437(u), code) << code;
    }
    EXPECT_EQ(unicodeToCp437(0x20AC), -1);  // euro sign
}

TEST(Cp437, FallbacksWithoutUnicode) {
    EXPECT_EQ(cp437AcsLetter(205), 'q');
    EXPECT_EQ(cp437AcsLetter(179), 'x');
    EXPECT_EQ(cp437AcsLetter(201), 'l');
    EXPECT_EQ(cp437AcsLetter(217), 'j');
    EXPECT_EQ(cp437AcsLetter(248), 'f');
    EXPECT_EQ(cp437AcsLetter(219), '0');
    EXPECT_EQ(cp437AcsLetter('A'), 0);
    EXPECT_EQ(cp437AcsLetter(234), 0);
    struct Case {
        int code;
        char ascii;
    } cases[] = {{205, '='}, {196, '-'}, {186, '|'}, {201, '+'}, {234, 'R'}, {253, '2'},
                 {248, 'o'}, {30, '^'},  {31, 'v'},  {130, 'e'}, {219, '#'}, {'x', 'x'}};
    for (const Case& c : cases) EXPECT_EQ(cp437Ascii(static_cast<std::uint8_t>(c.code)), c.ascii) << c.code;
    for (int code = 0; code < 256; ++code) {
        char a = cp437Ascii(static_cast<std::uint8_t>(code));
        EXPECT_TRUE(a >= 32 && a < 127) << code;
    }
    // The ohm sign stands behind numbers: ".01" and its mark must not read as ".010".
    EXPECT_FALSE(std::isdigit(static_cast<unsigned char>(cp437Ascii(234))));
}

// Messages on standard error: the user's characters, line ends kept.
TEST(Cp437, TextForOutput) {
    const std::string text = "M\x81ller.MOD\n 9.556 \xEA\tper\x07";
    EXPECT_EQ(cp437TextForOutput(text, true), "M\xC3\xBCller.MOD\n 9.556 \xCE\xA9\tper\xE2\x80\xA2");
    EXPECT_EQ(cp437TextForOutput(text, false), "Muller.MOD\n 9.556 R\tpero");
}

}  // namespace

namespace {

// The screen has the euro sign beyond code page 437 on one code; file names
// and other texts keep that code's own character.
TEST(Cp437, TheScreensEuroSign) {
    EXPECT_EQ(screenToUnicode(158), U'\u20AC');
    EXPECT_EQ(screenAscii(158), 'E');
    EXPECT_EQ(unicodeToScreen(U'\u20AC'), 158);
    EXPECT_EQ(cp437ToUnicode(158), U'\u20A7');
    EXPECT_EQ(unicodeToCp437(U'\u20AC'), -1);
    for (int code : {36, 156, 157, 155, 159, 234, 253}) {
        EXPECT_EQ(screenToUnicode(static_cast<std::uint8_t>(code)), cp437ToUnicode(static_cast<std::uint8_t>(code)));
        EXPECT_EQ(screenAscii(static_cast<std::uint8_t>(code)), cp437Ascii(static_cast<std::uint8_t>(code)));
    }
}

}  // namespace
