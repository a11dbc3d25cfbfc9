#pragma once
// The translation parameters that matter over a year, the series
// resistance Rs' and the irradiance correction a of procedure 2, estimated
// from the measured curve itself when the user has none.
#include "model/curve_translation.h"
#include "model/records.h"

namespace suntally {

// The translation parameters given with the series resistance (Rs' of procedure 2, Rs of procedure 1)
// and, for procedure 2, the irradiance correction a worked out from the
// curve. IEC 60891 (2009), annex on the correction parameters, finds the
// series resistance from curves measured at several irradiances and one
// temperature: it is the value with which the curves translated to one
// irradiance coincide. With one measured curve the curves at the other
// irradiances are those of the single-diode model fitted to it (the
// irradiance scales IL; I0, A, Rs and Rsh stay). What a year's energy
// depends on is the maximum power, so the parameters are those with which
// the translated curve's maximum power, relative to the file's, follows
// the model's best over irradiances of 0.05 to 1.1 times the file's
// (squared errors weighted by the irradiance, as a year's energy is),
// within 0 to 10 ohms and 0 to 0.3. The temperature coefficients and kappa'
// stay as given. A curve the model cannot be fitted to gives `given`
// unchanged.
TranslationParameters curveParameters(const ModuleCurve& curve, const TranslationParameters& given,
                                      TranslationProcedure procedure = TranslationProcedure::two);

}  // namespace suntally
