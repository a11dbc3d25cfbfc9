#pragma once
// Picture formatting for the printed report. "#" is a digit position, "."
// the decimal point, the "#" after it the decimals; the value is rounded half
// up to that many decimals and right-aligned; a leading "$$" writes one "$"
// before the first digit; a negative value takes one more position for "-"
// before the "$"; a value below 1 gets "0" before the point when a position is
// free; a value too wide is written in full preceded by "%" (exponent form
// when more than four positions too wide). "&" writes a whole text; other
// characters are written unchanged after the item.
#include <string>

namespace suntally {

// "$$####.##", 12.5 -> "   $12.50"; "####.##", 0.25 -> "   0.25".
std::string formatPicture(const std::string& picture, double value);
// "& AWG", "  10" -> "  10 AWG".
std::string formatPictureText(const std::string& picture, const std::string& text);

}  // namespace suntally
