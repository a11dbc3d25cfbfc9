#pragma once
#include "state/program.h"

namespace suntally {
// The topic menu and page shown on F10; returns after ESC on the page with
// the kit's window table empty.
void showClosingScreen(Program& program);
}  // namespace suntally
