#pragma once
#include "state/program.h"

namespace suntally {
// Loads the module file named in the system when loadNamedFiles is set, else
// lets the user choose one; rewrites fieldText[5] with the price.
void selectModuleFile(Program& program);
// The same for the wire file; clears loadNamedFiles after a load.
void selectWireFile(Program& program);
// The module and wire files named in the system, without the chooser (the
// runs without a terminal): false with the message shown when a file is
// missing or refused, and false without a message when none is named.
bool loadNamedModuleFile(Program& program);
bool loadNamedWireFile(Program& program);
}  // namespace suntally
