#include "solar/energy_losses.h"

#include <algorithm>
#include <cmath>

#include "solar/angles.h"

namespace suntally {

namespace {

// The glass cover.
constexpr double refractiveIndex = 1.526;
constexpr double extinctionPerMetre = 4.0;
constexpr double thicknessMetres = 0.002;

// The transmittance of the cover at an angle of incidence below 90 degrees.
double coverTransmittance(double aoiDegrees) {
    const double kl = extinctionPerMetre * thicknessMetres;
    if (aoiDegrees < 1e-6) {
        const double r = (refractiveIndex - 1.0) / (refractiveIndex + 1.0);
        return std::exp(-kl) * (1.0 - r * r);
    }
    const double t = radians(aoiDegrees);
    const double tr = std::asin(std::sin(t) / refractiveIndex);
    const double perpendicular = std::pow(std::sin(tr - t), 2) / std::pow(std::sin(tr + t), 2);
    const double parallel = std::pow(std::tan(tr - t), 2) / std::pow(std::tan(tr + t), 2);
    return std::exp(-kl / std::cos(tr)) * (1.0 - 0.5 * (perpendicular + parallel));
}

// Crystalline silicon's air-mass coefficients, a0 to a4.
constexpr double airMassCoefficients[5] = {0.935823, 0.054289, -0.008677, 0.000527, -0.000011};

constexpr double faimanU0 = 25.0;
constexpr double faimanU1 = 6.84;

}  // namespace

const std::array<LossChoice, 5> lossChoices{{
    {"incidence", {"none", "physical"}, [](const EnergyLosses& l) { return static_cast<int>(l.incidence); },
     [](EnergyLosses& l, int v) { l.incidence = static_cast<IncidenceModel>(v); }},
    {"spectrum", {"none", "airmass"}, [](const EnergyLosses& l) { return static_cast<int>(l.spectrum); },
     [](EnergyLosses& l, int v) { l.spectrum = static_cast<SpectrumModel>(v); }},
    {"cell-temperature", {"noct", "faiman"},
     [](const EnergyLosses& l) { return static_cast<int>(l.cellTemperature); },
     [](EnergyLosses& l, int v) { l.cellTemperature = static_cast<CellTemperatureModel>(v); }},
    {"sky", {"perez", "isotropic"}, [](const EnergyLosses& l) { return static_cast<int>(l.sky); },
     [](EnergyLosses& l, int v) { l.sky = static_cast<SkyDiffuseModel>(v); }},
    {"ground", {"given", "file"}, [](const EnergyLosses& l) { return static_cast<int>(l.albedo); },
     [](EnergyLosses& l, int v) { l.albedo = static_cast<AlbedoSource>(v); }},
}};

const std::array<LossNumber, 3> lossNumbers{{
    {"soiling", soilingRange, "a soiling of", " percent", [](const EnergyLosses& l) { return l.soilingPercent; },
     [](EnergyLosses& l, double v) { l.soilingPercent = v; }},
    {"degradation", degradationRange, "a degradation of", " percent a year",
     [](const EnergyLosses& l) { return l.degradationPercent; },
     [](EnergyLosses& l, double v) { l.degradationPercent = v; }},
    {"life", lifeRange, "a life of", " years", [](const EnergyLosses& l) { return static_cast<double>(l.lifeYears); },
     [](EnergyLosses& l, double v) { l.lifeYears = static_cast<int>(v); }, true},
}};

EnergyLosses noLosses() {
    EnergyLosses losses;
    losses.incidence = IncidenceModel::none;
    losses.spectrum = SpectrumModel::none;
    losses.soilingPercent = 0.0;
    losses.degradationPercent = 0.0;
    return losses;
}

EnergyLosses LossesGiven::over(EnergyLosses base) const {
    if (none) {
        const int life = base.lifeYears;
        base = noLosses();
        base.lifeYears = life;
    }
    for (std::size_t k = 0; k < choices.size(); ++k)
        if (choices[k]) lossChoices[k].set(base, *choices[k]);
    for (std::size_t k = 0; k < numbers.size(); ++k)
        if (numbers[k]) lossNumbers[k].set(base, *numbers[k]);
    return base;
}

double physicalIncidenceModifier(double aoi) {
    if (!(aoi < 90.0)) return 0.0;
    return std::max(0.0, coverTransmittance(std::max(0.0, aoi)) / coverTransmittance(0.0));
}

double skyDiffuseEffectiveAngle(double tilt) { return 59.7 - 0.1388 * tilt + 0.001497 * tilt * tilt; }

double groundEffectiveAngle(double tilt) { return 90.0 - 0.5788 * tilt + 0.002693 * tilt * tilt; }

double airMassModifier(double absoluteAirMass) {
    if (!(absoluteAirMass > 0)) return 1.0;
    double value = 0.0;
    for (int i = 4; i >= 0; --i) value = value * absoluteAirMass + airMassCoefficients[i];
    return std::max(0.0, value);
}

double faimanCellTemperature(double ambient, double irradiance, double wind) {
    return ambient + irradiance / (faimanU0 + faimanU1 * std::max(0.0, wind));
}

EffectiveIrradiance effectiveIrradiance(const PlaneIrradiance& plane, double aoi, double tilt,
                                        double absoluteAirMass, const EnergyLosses& losses) {
    EffectiveIrradiance out;
    out.plane = plane.total();
    double effective = out.plane;
    if (losses.incidence == IncidenceModel::physical) {
        effective = plane.beam * physicalIncidenceModifier(aoi) +
                    plane.skyDiffuse * physicalIncidenceModifier(skyDiffuseEffectiveAngle(tilt)) +
                    plane.groundReflected * physicalIncidenceModifier(groundEffectiveAngle(tilt));
    }
    if (losses.spectrum == SpectrumModel::airMass) effective *= airMassModifier(absoluteAirMass);
    if (losses.soilingPercent > 0) effective *= std::max(0.0, 1.0 - losses.soilingPercent / 100.0);
    out.effective = effective;
    return out;
}

}  // namespace suntally
