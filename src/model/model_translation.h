#pragma once
// The module's single-diode model carried from the module file's
// conditions to others by the relations of De Soto, Klein and Beckman
// (2006): the light current in proportion to the irradiance and moved by
// the current's temperature coefficient, the saturation current with the
// cube of the absolute temperature and the band gap, the shunt resistance
// in inverse proportion to the irradiance, A in proportion to the absolute
// temperature, the series resistance as it is.
#include "model/records.h"

namespace suntally {

// The band gap at 25 C (eV) and its relative change per kelvin,
// Eg(T) = Eg(25 C) x (1 + change x (T - 298.15 K)).
struct BandGap {
    double electronVolts;
    double relativeChange;
};
BandGap bandGapOf(CellTechnology technology);

// The model of reference at t1, g1 carried to t2, g2 (degrees C, W/m2);
// alphaAmps is the short-circuit current's coefficient in A per degree.
DiodeModel modelAtConditions(const DiodeModel& reference, CellTechnology technology, double alphaAmps, double t1,
                             double g1, double t2, double g2);

// The file's model carried to t2, g2 and its curve in out (title and
// conditions set, slots behind its end 0). alphaPercent is of the file's
// short-circuit current. The file's model must be usable.
ModuleCurve modelTranslatedCurve(const ModuleCurve& file, float t2, float g2, float alphaPercent);

}  // namespace suntally
