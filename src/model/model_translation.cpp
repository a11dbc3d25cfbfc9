/*
 * Carries a module's single-diode model to another temperature and irradiance and draws the curve
 * it gives there. modelTranslatedCurve turns the percent coefficient into amps, modelAtConditions
 * rescales the parameters with the band gap of the cell technology, and diodeCurve fills the
 * points. Nothing is kept between calls.
 */
#include "model/model_translation.h"

#include <cmath>

#include "model/single_diode.h"

namespace suntally {

namespace {

constexpr double boltzmannEv = 8.617333262e-5;  // eV per kelvin
constexpr double zeroCelsius = 273.15;
constexpr double referenceKelvin = 298.15;

double bandGapAt(const BandGap& gap, double kelvin) {
    return gap.electronVolts * (1 + gap.relativeChange * (kelvin - referenceKelvin));
}

}  // namespace

BandGap bandGapOf(CellTechnology technology) {
    switch (technology) {
    case CellTechnology::cadmiumTelluride: return {1.475, -0.0003};
    case CellTechnology::cigs: return {1.010, -0.00011};
    case CellTechnology::amorphousSilicon: return {1.7, -0.0001};
    case CellTechnology::crystallineSilicon: break;
    }
    return {1.121, -0.0002677};
}

DiodeModel modelAtConditions(const DiodeModel& reference, CellTechnology technology, double alphaAmps, double t1,
                             double g1, double t2, double g2) {
    const double k1 = t1 + zeroCelsius, k2 = t2 + zeroCelsius;
    // g1 divides here, so it must not be 0. Going from 1000 to 200 W/m2 gives 0.2, and light
    // current and shunt conductance both fall to a fifth.
    const double light = g2 / g1;
    const BandGap gap = bandGapOf(technology);
    DiodeModel m = reference;
    m.lightCurrent = light * (reference.lightCurrent + alphaAmps * (t2 - t1));
    const double ratio = k2 / k1;
    // With t2 equal to t1 the ratio is 1 and the exponent 0, so the current stays as it was. For
    // crystalline silicon from 25 to 50 C the cube gives 1.27 and the exponential about 38,
    // together about 49 times.
    m.saturationCurrent = reference.saturationCurrent * ratio * ratio * ratio *
                          std::exp((bandGapAt(gap, k1) / k1 - bandGapAt(gap, k2) / k2) / boltzmannEv);
    m.shuntConductance = reference.shuntConductance * light;
    m.idealityVoltage = reference.idealityVoltage * ratio;
    return m;
}

ModuleCurve modelTranslatedCurve(const ModuleCurve& file, float t2, float g2, float alphaPercent) {
    const double isc = file.shortCircuitCurrent > 0 ? file.shortCircuitCurrent : file.model.diode.lightCurrent;
    ModuleCurve out;
    out.title = file.title;
    out.temperature = t2;
    out.irradiance = g2;
    out.coefficients = file.coefficients;
    // The curve keeps the file's model at the file's conditions; the carried one is only a
    // temporary for diodeCurve.
    out.model = file.model;
    diodeCurve(modelAtConditions(file.model.diode, file.coefficients.technology, alphaPercent / 100.0 * isc,
                                 file.temperature, file.irradiance, t2, g2),
               out);
    return out;
}

}  // namespace suntally
