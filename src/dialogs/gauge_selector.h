#pragma once
#include "state/program.h"

namespace suntally {
// F2: the gauge list in the TIPS window, bar on the optimum gauge; returns
// when the user chose an entry with ENTER, with displayedGauge set to it. The caller's item set comes back as it
// was (ItemSetScope), as with every dialog.
void changeGauge(Program& program);
}  // namespace suntally
