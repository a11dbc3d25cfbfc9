#include "results/results_window.h"

namespace suntally {
void drawResults(Program&) {}
}  // namespace suntally
