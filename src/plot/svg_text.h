#pragma once
// What every SVG picture of the program writes the same way: numbers with a
// point whatever the locale, and the records' code page 437 texts as XML
// characters.
#include <cstdint>
#include <string>

namespace suntally {

// Texts of the records are code page 437 bytes: codes below 32 and from 127
// on are written as the character codePoint gives for them.
using CodePointOf = char32_t (*)(std::uint8_t code);

// A number with the given decimals, "." as the point, never "-0".
std::string svgNumber(double value, int decimals);

// A record's text escaped for XML; characters XML 1.0 does not allow become
// blanks.
std::string svgText(const std::string& bytes, CodePointOf codePoint);

// The text with its leading and trailing blanks removed.
std::string svgTrimmed(const std::string& text);

}  // namespace suntally
