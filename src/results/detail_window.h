#pragma once
#include "state/program.h"

namespace suntally {
// F6 and after every results update: the DETAIL view in window 3. Does
// nothing while displayedGauge is -1.
void drawDetail(Program& program);
}  // namespace suntally
