#pragma once
// Alt+U (or a click on a unit of the form): the units the system is shown
// and typed in, in the TIPS window.
#include "state/program.h"

namespace suntally {
// The dialog, starting from the units given: returns the ones confirmed
// (ESC or ok). The caller's item set comes back as it was.
Units runUnitsDialog(Program& program, Units units);
// Its keys: dialogKeyCodes (state/dialog_keys.h); mouse clicks aside.
// Puts confirmed units into the system; the form's distance, typed or
// loaded, is written again in the new unit, and its other texts follow the
// pictures when the fields are next defined.
void applyUnits(Program& program, const Units& units);
}  // namespace suntally
