#pragma once
// The losses and models of the energy year that lie between the weather
// file and the module's curve, each chosen on its own:
//
// - the glass's angle of incidence: none, or the physical model of a glass
//   cover (Fresnel reflection and absorption, refractive index n = 1.526,
//   extinction K = 4 /m, thickness L = 2 mm), the beam at its own angle and
//   the sky's and the ground's diffuse at the effective angles of
//   Brandemuehl and Beckman for the array's tilt;
// - the spectrum: none, or the air-mass modifier of a crystalline silicon
//   module, a fourth-degree polynomial of the absolute air mass;
// - the cell temperature: by the module's NOCT, or by Faiman's heat loss
//   factors U0 = 25 W/m2K and U1 = 6.84 W s/m3K with the hour's wind;
// - the sky's diffuse: Perez or isotropic;
// - the albedo: the number given, or the file's hourly column where it has
//   a value (the number given elsewhere);
// - soiling, a share of the plane-of-array irradiance lost;
// - degradation, a share of the energy lost each year, compounded: year n
//   gives (1 - d)^(n - 1) of the first year's; and the system's life in
//   years, over which the cost per kWh is taken.
//
// Nothing here is stored in a record; all in double.
#include <array>
#include <cmath>
#include <optional>

#include "rules/number_reading.h"
#include "solar/sky_model.h"

namespace suntally {

enum class IncidenceModel { none, physical };
enum class SpectrumModel { none, airMass };
enum class CellTemperatureModel { noct, faiman };
enum class AlbedoSource { given, file };

struct EnergyLosses {
    IncidenceModel incidence = IncidenceModel::physical;
    SpectrumModel spectrum = SpectrumModel::none;
    CellTemperatureModel cellTemperature = CellTemperatureModel::noct;
    SkyDiffuseModel sky = SkyDiffuseModel::perez;
    AlbedoSource albedo = AlbedoSource::given;
    double soilingPercent = 0.0;       // of the plane-of-array irradiance
    double degradationPercent = 0.5;   // of the energy, per year
    int lifeYears = 20;

    bool operator==(const EnergyLosses&) const = default;
};

// Every loss of the list off (no glass, no spectrum, no soiling, no
// degradation); the models stay those the year had before any loss
// (NOCT, Perez, the albedo given), and the life is the default one.
EnergyLosses noLosses();

constexpr ValueRange soilingRange{0, 100};
constexpr ValueRange degradationRange{0, 100};
constexpr ValueRange lifeRange{1, 100};

// The glass's transmittance at an angle of incidence (degrees) relative to
// its transmittance at normal incidence: 1 at 0, 0 from 90 on.
double physicalIncidenceModifier(double aoi);

// Brandemuehl and Beckman's effective angles of incidence (degrees) of the
// sky's diffuse and the ground's reflection on a plane of the given tilt.
double skyDiffuseEffectiveAngle(double tilt);
double groundEffectiveAngle(double tilt);

// The spectral modifier at an absolute air mass (the relative air mass
// times the site's pressure over 1013.25 mbar); 1 for no air mass (night).
double airMassModifier(double absoluteAirMass);

// The cell temperature by Faiman: Tamb + G / (U0 + U1 x wind), G the
// irradiance on the plane in W/m2, the wind in m/s.
double faimanCellTemperature(double ambient, double irradiance, double wind);

// The irradiance the cells turn into current: the plane's three parts, each
// through the glass at its angle, times the spectral modifier and what the
// soiling lets through.
struct EffectiveIrradiance {
    double plane = 0.0;      // on the plane, before the glass, W/m2
    double effective = 0.0;  // reaching the cells, W/m2
};
EffectiveIrradiance effectiveIrradiance(const PlaneIrradiance& plane, double aoi, double tilt,
                                        double absoluteAirMass, const EnergyLosses& losses);

// The five model choices by number (0 or 1, the enums' order) and the
// words the command line (in small letters) and the user file (in
// capitals) name them by.
struct LossChoice {
    const char* name;                 // the command line's option, without "--"
    std::array<const char*, 2> words; // choice 0, choice 1
    int (*get)(const EnergyLosses&);
    void (*set)(EnergyLosses&, int);
};
extern const std::array<LossChoice, 5> lossChoices;

// The three numbers by the same rule.
struct LossNumber {
    const char* name;
    ValueRange range;
    const char* what;  // "a soiling of": before the range
    const char* unit;  // behind it
    double (*get)(const EnergyLosses&);
    void (*set)(EnergyLosses&, double);
    bool whole = false;  // only whole numbers are in range
    bool holds(double value) const { return range.holds(value) && (!whole || value == std::floor(value)); }
};
extern const std::array<LossNumber, 3> lossNumbers;

// The losses and models a command line gives, over those of a user file:
// none switches every loss off first, then each one given is set.
struct LossesGiven {
    bool none = false;
    std::array<std::optional<int>, 5> choices{};     // lossChoices' order
    std::array<std::optional<double>, 3> numbers{};  // lossNumbers' order
    EnergyLosses over(EnergyLosses base) const;
};

// What the energy year's array is given: its orientation and the losses.
struct ArraySetup {
    ArrayOrientation array;
    EnergyLosses losses;
    bool operator==(const ArraySetup& other) const {
        return array.tilt == other.array.tilt && array.azimuth == other.array.azimuth &&
               array.albedo == other.array.albedo && losses == other.losses;
    }
};

}  // namespace suntally
