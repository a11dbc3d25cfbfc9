#include "shell/gauge_selector.h"

namespace suntally {
void changeGauge(Program&) {}
}  // namespace suntally
