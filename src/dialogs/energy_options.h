#pragma once
#include <optional>

#include "dialogs/tips_form.h"
#include "solar/energy_losses.h"
#include "state/program.h"

namespace suntally {
// The energy year's array: tilt (0 to 90 degrees from horizontal), azimuth
// (0 to 360 degrees from north eastward) and the ground's albedo (0 to 1),
// and its losses, edited in the TIPS window from the setup given. The one confirmed
// with ok, or nothing for ESC. A value out of its range or not a number
// shows the message box and puts the focus back on its field. The caller's
// item set comes back as it was.
std::optional<ArraySetup> runEnergyOptions(Program& program, ArraySetup start);
// The dialog's tables: the array page, whose losses button opens the
// losses page (the five models as check boxes, YES for the second of each,
// then the soiling, the degradation and the life); the losses page's ok or
// ESC goes back to the array page, with the losses taken or as they were.
const TipsForm<ArraySetup>& arrayForm();
const TipsForm<ArraySetup>& lossesForm();
}  // namespace suntally
