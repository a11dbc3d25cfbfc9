#pragma once
#include <string>

#include "state/program.h"

namespace suntally {
// First call: DEFAULT.USR without asking; later calls: the chooser. Sets
// loadNamedFiles on a load and rewrites fieldText[1..8] and fieldHelp[1].
void selectUserFile(Program& program);
// Loads one user file by its DOS name, as selectUserFile does once a name is
// known; false with the message shown when it is missing or refused.
bool openUserFile(Program& program, const std::string& name);
// F3: the SAVE USER FILE dialog in window 3, writing the description given
// (the form's numbers over the calculated one); userFileName becomes the
// name written.
void saveUserFile(Program& program, const SystemDescription& system);
}  // namespace suntally
