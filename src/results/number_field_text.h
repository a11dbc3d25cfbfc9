#pragma once
// Number fields as the windows show them: formatFixed / formatWidth of the
// value's number text, with the "unusually large numbers" message when the
// digits do not fit.
#include <string>

#include "state/program.h"

namespace suntally {
std::string fixedField(Program& program, float value, int decimals, int width);
std::string widthField(Program& program, float value, int width);
// A money amount with the decimals of the system's units (2, or 0 and no
// point), in width characters.
std::string moneyField(Program& program, float value, int width);
// The currency sign of the system's units on the screen.
std::string currencySign(const Program& program);
// widthField of the value rounded half up to the decimals the field has room
// for (61.25 in 3 places: " 61"), for figures the user chose rather than a
// data file's own values.
std::string roundedWidthField(Program& program, float value, int width);
}  // namespace suntally
