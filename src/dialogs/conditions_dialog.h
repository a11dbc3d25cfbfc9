#pragma once
#include "dialogs/tips_form.h"
#include "state/program.h"

namespace suntally {
// F9's dialog in the TIPS window, starting from the conditions given: the
// cell temperature, or an ambient temperature with the module's NOCT, the
// irradiance, the procedure and its parameters. Returns the conditions
// confirmed (ESC or ok), or the module file's own ("file's own", or values
// that are the file's temperature and irradiance). A value that cannot be
// used is said in the message box and the focus goes back to its field. The
// caller's item set comes back as it was.
CurveConditions runConditionsDialog(Program& program, CurveConditions conditions);
// The dialog's table for the module file's curve (it refers to file).
TipsForm<CurveConditions> conditionsForm(const ModuleCurve& file);
}  // namespace suntally
