#pragma once
#include "shell/program.h"

namespace suntally {
// First call: DEFAULT.USR without asking; later calls: the chooser. Sets
// loadNamedFiles on a load and rewrites fieldText[1..8] and fieldHelp[1].
void selectUserFile(Program& program);
// F3: the SAVE USER FILE dialog in window 3.
void saveUserFile(Program& program);
}  // namespace suntally
