#pragma once
// The module's curve at other conditions: a measured I-V curve translated
// to another cell temperature and irradiance by one of the two standard
// procedures, and the record of the conditions the user chose.
//
// Procedure 2 (the default) keeps zero current at the open-circuit end for
// irradiances above and below the measured one:
//   I2 = I1 x (1 + alpha_rel x (T2 - T1)) x G2 / G1
//   V2 = V1 + Voc1 x (beta_rel x (T2 - T1) + a x ln(G2 / G1))
//           - Rs' x (I2 - I1) - kappa' x I2 x (T2 - T1)
// Procedure 1:
//   I2 = I1 + Isc1 x (G2 / G1 - 1) + alpha x (T2 - T1)
//   V2 = V1 - Rs x (I2 - I1) - kappa x I2 x (T2 - T1) + beta x (T2 - T1)
// with alpha = alpha_rel x Isc1 and beta = beta_rel x Voc1.
// Procedure 3 (the default) is the curve of the module's single-diode model
// (ModuleCurve::model) carried to the conditions by the relations of De Soto,
// Klein and Beckman (model/model_translation.h); a module whose model is not
// usable is translated by procedure 2.
#include "model/records.h"
#include "rules/number_reading.h"
#include "rules/result.h"

namespace suntally {

enum class TranslationProcedure { one = 1, two = 2, three = 3 };

// The module's correction parameters. The temperature coefficients are
// relative, in percent per degree C, as data sheets give them; procedure 1
// turns them into amperes and volts per degree through the file's
// short-circuit current and open-circuit voltage. The defaults are those of
// crystalline silicon.
struct TranslationParameters {
    float alphaPercent = 0.05f;          // of the short-circuit current, %/C
    float betaPercent = -0.33f;          // of the open-circuit voltage, %/C
    float irradianceCorrection = 0.06f;  // a, procedure 2 only
    float seriesResistance = 0;          // ohms: Rs' (procedure 2) or Rs (procedure 1)
    float curveCorrection = 0;           // ohms per degree C: kappa' or kappa

    bool operator==(const TranslationParameters&) const = default;
};

// The conditions the results are for. fileOwn: the module file's own
// conditions, and the curve is the file's; the other values stay as they
// were typed, for the next conditions and the energy year. Otherwise the cell
// temperature is either given (cellTemperature) or worked out from the
// ambient temperature and the module's NOCT at the chosen irradiance.
struct CurveConditions {
    bool fileOwn = true;
    bool fromAmbient = false;
    float cellTemperature = 25;     // degrees C
    float ambientTemperature = 20;  // degrees C
    float noct = 45;                // nominal operating cell temperature, degrees C
    float irradiance = 1000;        // W/m2
    TranslationProcedure procedure = TranslationProcedure::three;
    TranslationParameters parameters;
};

// cellTemperatureFromAmbient (solar/cell_temperature.h) for the float
// values of a conditions record.
float noctCellTemperature(float ambient, float noct, float irradiance);

// The cell temperature the conditions stand for (not used when fileOwn).
float cellTemperatureOf(const CurveConditions& conditions);

// Conditions the user gave, as the file's own conditions when they name the
// file's own cell temperature and irradiance (the temperature given, not
// worked out from an ambient one).
CurveConditions settledConditions(const ModuleCurve& file, CurveConditions conditions);

// The ranges conditions the user gives must keep to: the cell and the
// ambient temperature (C), the NOCT (C), alpha and beta (%/C), the
// irradiance correction a, the series resistance (ohms), the curve
// correction (ohm/C).
constexpr ValueRange temperatureRange{-40, 100};
constexpr ValueRange noctRange{20, 80};
constexpr ValueRange alphaRange{-1, 1};
constexpr ValueRange betaRange{-2, 2};
constexpr ValueRange irradianceCorrectionRange{-1, 1};
constexpr ValueRange seriesResistanceRange{0, 10};
constexpr ValueRange curveCorrectionRange{-1, 1};

// Whether conditions the user gave can be used; the failure's reason says
// what is wrong, for the message box. The file's own conditions are always
// fine.
Outcome checkConditions(const CurveConditions& conditions);

// checkConditions, or, for a module file measured at no irradiance, that
// its curve cannot be translated to other conditions.
Outcome checkTranslation(const ModuleCurve& file, const CurveConditions& conditions);

// The curve's open-circuit voltage as the file gives it: the voltage of its
// first point whose current is not above 0, or of its last slot when every
// slot carries current.
float openCircuitVoltage(const ModuleCurve& curve);

// The file's curve at cell temperature t2 and irradiance g2. At the file's
// own temperature and irradiance the result is the file's curve bit for bit.
// Otherwise the points of the curve up to its open-circuit point are
// translated in order; the short-circuit end starts at the interpolated
// crossing of 0 V when points come out at negative voltage, and the curve
// ends at the interpolated crossing of 0 A (or 0 V) at the first point that
// comes out at negative current (or voltage). Slots behind the last point
// are cleared. checkTranslation must have found nothing wrong.
ModuleCurve translateCurve(const ModuleCurve& file, float t2, float g2, TranslationProcedure procedure,
                           const TranslationParameters& parameters);

// The conditions with the module's temperature coefficients and NOCT.
CurveConditions withModuleCoefficients(CurveConditions conditions, const ModuleCoefficients& module);

// The procedure a translation by `procedure` uses for the file: procedure 3
// only for a file whose model is usable, else 2.
TranslationProcedure procedureInUse(const ModuleCurve& file, TranslationProcedure procedure);

// The curve for the conditions: the file's own curve when fileOwn.
ModuleCurve curveForConditions(const ModuleCurve& file, const CurveConditions& conditions);

}  // namespace suntally
