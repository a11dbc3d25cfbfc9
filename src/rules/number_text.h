#pragma once
// The number text of a value: a sign character (blank or "-"), then the
// value rounded half up to 7 significant digits from the exact decimal value
// of the float, trailing zeros removed; exponent form when more than 7 digits
// stand before the point or the last digit kept lies more than 7 places
// behind it (12345678 -> " 1.234568E+07", 0.5 -> " .5", -0.75 -> "-.75").
#include <string>

namespace suntally {

std::string numberText(float value);
// The number text without its leading blank (a negative value keeps "-"),
// as data items are written.
std::string numberItem(float value);
// The number text padded on the left with blanks to width characters (when
// shorter), followed by suffix: the field text layout of the form.
std::string paddedNumberText(float value, int width, const std::string& suffix = "");
// The exponent of a C-style exponent text ("e-05", "E+07", "e+300"), read
// without regard to the locale.
int decimalExponent(const char* begin, const char* end);
// "E", the exponent's sign and at least two digits ("E-06", "E+38").
std::string exponentSuffix(int exponent);

// Rounds a string of decimal digits in place to its first keep digits, half
// up (a string no longer than keep stays as it is); true when the carry ran out of the first digit, which then puts a "1"
// in front (999.96 at four digits -> "1000" and one digit more).
bool roundHalfUp(std::string& digits, std::size_t keep);

// A magnitude rounded half up to seven significant digits from its exact
// decimal value, trailing zeros removed: value = d.ddd * 10^exponent.
struct SignificantDigits {
    std::string digits;
    int exponent;
};
SignificantDigits sevenSignificantDigits(float magnitude);
SignificantDigits sevenSignificantDigits(double magnitude);
// The exponent form of those digits: "1.234568E+12", "1E+12".
std::string exponentText(const SignificantDigits& significant);

}  // namespace suntally
