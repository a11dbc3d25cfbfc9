#include "results/detail_window.h"

namespace suntally {
void drawDetail(Program&) {}
}  // namespace suntally
