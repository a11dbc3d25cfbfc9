#pragma once
#include "shell/program.h"

namespace suntally {
// Loads the module file named in the system when loadNamedFiles is set, else
// lets the user choose one; rewrites fieldText[5] with the price.
void selectModuleFile(Program& program);
// The same for the wire file; clears loadNamedFiles after a load.
void selectWireFile(Program& program);
}  // namespace suntally
