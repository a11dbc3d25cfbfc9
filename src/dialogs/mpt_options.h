#pragma once
#include "state/program.h"

namespace suntally {
// F5: puts the tracker into the system or takes it out and sets its
// efficiency; rewrites fieldHelp[1]. The caller's item set comes back as it was.
void runMptOptions(Program& program);
}  // namespace suntally
