#pragma once
#include "state/program.h"

namespace suntally {
// Applies the displayed-gauge rules, draws the displayed gauge's results in
// window 1 and refreshes the detail window (except with the tracker while
// field 1 has the focus).
void drawResults(Program& program);
}  // namespace suntally
