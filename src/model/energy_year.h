#pragma once
// The energy a system delivers over a weather year, per gauge: for every
// hour with irradiance on the array, the module curve translated to the
// hour's cell temperature and irradiance, then every evaluated gauge's
// operating point found by the calculation's own pass code (battery or MPT
// mode), and the useable watt-hours summed per gauge, per month and per
// year.
//
// The gauges evaluated are those of the calculation on the module file's
// curve: the rows whose ampacity carries the array's rated short-circuit
// current. An hour in which a gauge finds no operating point (the pass
// would drop it from the evaluated rows), or in MPT mode delivers no
// positive power, adds nothing for that gauge and counts as an hour with no
// charging; hours without irradiance on the array (the night) count for no
// gauge.
//
// Records keep floats as everywhere in the model; the sums of watt-hours
// and the costs per kWh are doubles, since a float would lose the last
// hours of a year of 8,760 additions.
#include <array>
#include <cstddef>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "model/curve_translation.h"
#include "model/records.h"
#include "solar/energy_losses.h"
#include "solar/sky_model.h"
#include "solar/weather_file.h"

namespace suntally {

// One hour of the year as the calculation sees it.
struct EnergyHour {
    int month = 1;                // 1 to 12
    float irradiance = 0;         // reaching the cells (after the glass, spectrum and soiling), W/m2;
                                  // not above 0 for no sun
    float cellTemperature = 0;    // degrees C, by the chosen model from the dry-bulb
    float planeIrradiance = 0;    // on the plane of the array, before any loss, W/m2
    int day = 1;                  // 1 to 31
    int hour = 1;                 // 1 to 24: the hour ends at hour:00, local standard time
};

// The year's hours on an array for a module of the given NOCT: the plane's
// irradiance, what of it reaches the cells through the losses, and the
// cell temperature by the NOCT (Tcell = Tamb + (NOCT - 20) / 800 x Gpoa)
// or by Faiman with the hour's wind (1 m/s where the file gives none),
// each rounded to a float. hours is arrayYear's output for the same weather
// year and array; with no loss the irradiance is the plane's.
std::vector<EnergyHour> energyHours(const WeatherYear& year, const std::vector<ArrayHour>& hours, float noct,
                                    const EnergyLosses& losses, double tilt);
std::vector<EnergyHour> energyHours(const WeatherYear& year, const std::vector<ArrayHour>& hours, float noct);

// What the hours of a year come from, kept for the next year asked for:
// the weather file read (by its bytes) and its sun, the hours on the array
// (its orientation, sky and albedo source) and the hours for the losses and
// the module's NOCT. A new year on the same file and array with other
// conditions or another system needs the passes only.
struct YearWork {
    std::string weatherBytes;
    WeatherYear weather;
    std::vector<SunHour> sun;
    bool arrayKnown = false;
    ArrayOrientation array;
    SkyDiffuseModel sky = SkyDiffuseModel::perez;
    bool fileAlbedo = false;
    std::vector<ArrayHour> arrayHours;
    bool hoursKnown = false;
    EnergyLosses losses;
    float noct = 0;
    std::vector<EnergyHour> hours;
};

// The hours of the year for the weather file's bytes on the array with the
// losses, for a module of the given NOCT, into work.hours (and the file's
// site in work.weather), reusing what work holds from the last call and
// working out only what changed. progress, when given, is told 1 once the
// file is read and 2 once the array's hours are there. A refused file fails
// as parseWeatherFile does and leaves work holding nothing.
Outcome workYearHours(YearWork& work, std::string_view weatherBytes, const ArraySetup& setup, float noct,
                      const std::function<void(int done)>& progress = {});

// How each hour's curve comes from the module file's.
struct YearTranslation {
    TranslationProcedure procedure = TranslationProcedure::three;
    TranslationParameters parameters;
};

// The translation for a year when the user has given no series resistance
// or irradiance correction: procedure 1 with the series resistance
// estimated from the curve (curveParameters), the temperature coefficients
// and kappa as given. Procedure 1 moves every current by the change of the
// light current, so the current a module's shunt takes stays as it is at
// any irradiance; procedure 2 scales it with the light, and over a cloudy
// year's many dim hours that gives 4 to 9 percent more energy than the
// single-diode model the curve came from, against 0.5 to 1.8 percent by
// procedure 1 (tests/model/energy_accuracy_test.cpp).
YearTranslation estimatedYearTranslation(const ModuleCurve& file, const TranslationParameters& given);

// One gauge's year. The kWh figures are the first year's; the life's
// energy adds each later year with the degradation compounded.
struct GaugeYear {
    std::array<double, 12> monthWattHours{};  // useable, January first
    double yearWattHours = 0;                 // useable, the first year
    int hoursWithoutCharging = 0;             // sun on the array, no useable power
    float totalCost = 0;                      // dollars, as the calculation prices it
    double lifeWattHours = 0;                 // useable over the system's life
    double costPerLifeKwh = 0;                // total cost over the life's kWh (undiscounted); 0 without energy
    // Every hour's useable watts, one per hour of the year in the weather
    // file's order (hoursPerYear), 0 at night and in hours with no
    // charging; kept for every evaluated gauge, empty for the others.
    std::vector<float> hourWatts;
};

// The year's result. Besides the sums it keeps, for the views and the
// hourly output, every hour of the year (hours: the date, the plane's and
// the cells' irradiance and the cell temperature, hoursPerYear of them,
// night hours with 0 irradiance) and every evaluated gauge's hourly watts
// (GaugeYear::hourWatts), so that a week, a day or another gauge needs no
// new calculation; and the site and the year's plane-of-array insolation.
struct EnergyYear {
    int evaluatedGauges = 0;  // rows 0 to evaluatedGauges - 1; 0 when no gauge carries the current
    int sunHours = 0;         // hours with irradiance on the array
    std::array<GaugeYear, gaugeSlots> gauges{};
    int lowestCostGauge = -1;  // lowest positive cost per life kWh, ties to the thicker; -1 for none
    std::vector<EnergyHour> hours;   // every hour of the year
    WeatherSite site;                // the weather file's site: name, latitude, longitude
    double planeInsolation = 0;      // kWh/m2 on the plane over the year, before any loss
    int lifeYears = 20;              // the life and degradation the life's figures use
    double degradationPercent = 0.5;
};

// The energy of a life of years from the first year's, losing the given
// percent each year, compounded: the sum over n of (1 - d)^(n - 1).
double lifeEnergy(double firstYear, double degradationPercent, int lifeYears);

// The year, finding the work that need not be repeated: what is the same
// for every hour or every gauge is worked out once, and on a curve whose
// excess voltage grows along it the operating point is found by bisection
// from the previous gauge's. The results are those of energyYearPlain bit
// for bit. system is the one the calculation uses (an MPT efficiency of 0
// counts as 80, as the pass has it); file is the module file's curve.
EnergyYear energyYear(const SystemDescription& system, const ModuleCurve& file, const WireTable& wire,
                      const std::vector<EnergyHour>& hours, const YearTranslation& translation);

// The life's figures of a year worked out: every gauge's life energy and
// cost per life kWh, and the lowest-cost gauge by it.
void finishLife(EnergyYear& year, double degradationPercent, int lifeYears);

// The same, hour by hour: each hour's curve translated whole and the
// calculation's pass run on it as ESC runs it.
EnergyYear energyYearPlain(const SystemDescription& system, const ModuleCurve& file, const WireTable& wire,
                           const std::vector<EnergyHour>& hours, const YearTranslation& translation);

}  // namespace suntally
