#pragma once
// Text operations: upper/lower casing of ASCII letters only, trimming of
// blanks (code 32) only, the whole part of a number by rounding toward minus
// infinity.
#include <string>
#include <string_view>
#include <vector>

namespace suntally {

// One ASCII letter cased; every other character as it is.
char upperAscii(char c);
char lowerAscii(char c);
std::string upperCase(std::string_view text);
std::string lowerCase(std::string_view text);
std::string trimBlanks(std::string_view text);
std::string trimLeadingBlanks(std::string_view text);
std::string trimTrailingBlanks(std::string_view text);
long long wholePart(double value);
// text padded with blanks on the left to width characters (unchanged when longer).
std::string padLeft(std::string_view text, std::size_t width);
// text padded with blanks on the right to width characters (unchanged when longer).
std::string padRight(std::string_view text, std::size_t width);

// The words of text (split at blanks) on lines of at most width characters,
// broken between words; a longer word stands on a line of its own.
std::vector<std::string> wrapWords(std::string_view text, std::size_t width);

}  // namespace suntally
