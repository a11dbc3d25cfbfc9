#pragma once
// Code page 437 as the terminal shows it: the Unicode character of every
// code, and the look-alikes used where the terminal cannot show Unicode.
#include <cstdint>
#include <string>
#include <string_view>

namespace suntally {

// The Unicode character of a code page 437 code (all 256; code 0 shows as a
// blank).
char32_t cp437ToUnicode(std::uint8_t code);
// The code page 437 code of a Unicode character, or -1 when it has none.
int unicodeToCp437(char32_t ch);
// The letter that names the terminal's line-drawing character for a code
// (the VT100 alternate character set: 'q' horizontal line, 'x' vertical
// line, 'l' upper-left corner, ...), or 0 when no such character fits.
char cp437AcsLetter(std::uint8_t code);
// A printable ASCII look-alike of a code.
char cp437Ascii(std::uint8_t code);

// The screen's characters: code page 437 with one more, the euro sign, on
// the code of the peseta sign (euroScreenCode); its look-alike is "E".
// File names and other texts keep code page 437 as it is.
char32_t screenToUnicode(std::uint8_t code);
char screenAscii(std::uint8_t code);
// The screen code of a Unicode character (the euro sign too), or -1.
int unicodeToScreen(char32_t ch);

// Appends the UTF-8 bytes of a Unicode character.
void appendUtf8(std::string& out, char32_t code);
// A code page 437 text for a line-oriented output (standard error, a log):
// in UTF-8 when utf8 is true, else in ASCII look-alikes. Control codes
// below 32 other than line ends and tabs are shown as their look-alikes too.
std::string cp437TextForOutput(std::string_view text, bool utf8);

}  // namespace suntally
