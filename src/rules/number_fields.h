#pragma once
// Fixed-width number fields of the results and detail windows. Both take a
// number text (number-text rule), rewrite the exponent form into plain
// digits, cut surplus decimals instead of rounding, and right-align. When the
// digits before the point do not fit (or a text without a point is longer
// than the field), tooLarge is set and the whole plain text is returned; the
// caller then shows the "unusually large numbers" message.
#include <string>

namespace suntally {

struct NumberField {
    std::string text;
    bool tooLarge = false;
};

NumberField formatFixed(const std::string& numberText, int decimals, int width);
NumberField formatWidth(const std::string& numberText, int width);
// The plain decimal text of a number text in exponent form, keeping the sign
// and writing no zero before the point (" 1.234568E+07" -> "12345680",
// " 3.03E-06" -> ".00000303"); other texts unchanged.
std::string plainDecimal(const std::string& numberText);

}  // namespace suntally
