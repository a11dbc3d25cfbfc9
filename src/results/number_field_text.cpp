#include "results/number_field_text.h"

namespace suntally {
std::string fixedField(Program&, float, int, int) { return {}; }
std::string widthField(Program&, float, int) { return {}; }
}  // namespace suntally
