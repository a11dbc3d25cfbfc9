#pragma once
// A number fitted to the digit positions of a form field. When the number
// text without its leading blank fits, it is kept as it is. Otherwise the
// value is rounded half up, from the digits of its number text (an exponent
// form written out as plain digits first), to the most decimals that fit;
// trailing zeros after the point and a trailing point are dropped, no "0"
// stands before the point, and a value that rounds to zero is "0".
// 12.3456 in 5 positions -> " 12.35", 1299.99 in 6 -> " 1300",
// -3.14159 in 5 -> "-3.14", 1E-07 in 5 -> " 0".
#include <optional>
#include <string>

namespace suntally {

// In the form of a number text (a leading blank unless negative); nothing
// when not even the whole number fits (123456 in 5 positions).
std::optional<std::string> fittedNumberText(float value, int positions);

}  // namespace suntally
