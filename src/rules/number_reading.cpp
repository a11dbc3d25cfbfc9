#include "rules/number_reading.h"

namespace suntally {

double readNumberDouble(std::string_view) { return 0; }  // placeholder
float readNumber(std::string_view text) { return static_cast<float>(readNumberDouble(text)); }

}  // namespace suntally
