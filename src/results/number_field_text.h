#pragma once
// Number fields as the windows show them: formatFixed / formatWidth of the
// value's number text, with the "unusually large numbers" message when the
// digits do not fit.
#include <string>

#include "state/program.h"

namespace suntally {
std::string fixedField(Program& program, float value, int decimals, int width);
std::string widthField(Program& program, float value, int width);
// widthField of the value rounded half up to the decimals the field has room
// for (61.25 in 3 places: " 61"), for figures the user chose rather than a
// data file's own values.
std::string roundedWidthField(Program& program, float value, int width);
}  // namespace suntally
