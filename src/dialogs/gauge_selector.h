#pragma once
#include <optional>

#include "state/program.h"

namespace suntally {
// F2: the gauge list of the wire table in the TIPS window, bar on the
// optimum gauge, until the user chooses an entry with ENTER. Returns the row
// chosen, nothing when the kit failed. The caller's item set comes back as it
// was (ItemSetScope), as with every dialog.
std::optional<int> changeGauge(Kit& kit, const ScreenAttributes& attrs, const WireTable& wire,
                               int optimumGauge);
}  // namespace suntally
