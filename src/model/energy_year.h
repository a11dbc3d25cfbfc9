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
#include <vector>

#include "model/curve_translation.h"
#include "model/records.h"
#include "solar/sky_model.h"
#include "solar/weather_file.h"

namespace suntally {

// One hour of the year as the calculation sees it.
struct EnergyHour {
    int month = 1;                // 1 to 12
    float irradiance = 0;         // on the array, W/m2; not above 0 for no sun
    float cellTemperature = 0;    // degrees C, by the NOCT from the dry-bulb
};

// The year's hours on an array for a module of the given NOCT: the plane's
// irradiance and Tcell = Tamb + (NOCT - 20) / 800 x Gpoa, each rounded to a
// float. hours is arrayYear's output for the same weather year.
std::vector<EnergyHour> energyHours(const WeatherYear& year, const std::vector<ArrayHour>& hours, float noct);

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

struct GaugeYear {
    std::array<double, 12> monthWattHours{};  // useable, January first
    double yearWattHours = 0;                 // useable
    int hoursWithoutCharging = 0;             // sun on the array, no useable power
    float totalCost = 0;                      // dollars, as the calculation prices it
    double costPerUseableKwh = 0;             // dollars per kWh a year; 0 without useable energy
    std::vector<float> hourWatts;             // useable, one per hour given; 0 without sun
};

struct EnergyYear {
    int evaluatedGauges = 0;  // rows 0 to evaluatedGauges - 1; 0 when no gauge carries the current
    int sunHours = 0;         // hours with irradiance on the array
    std::array<GaugeYear, gaugeSlots> gauges{};
    int lowestCostGauge = -1;  // lowest positive cost per useable kWh, ties to the thicker; -1 for none
};

// The year, finding the work that need not be repeated: what is the same
// for every hour or every gauge is worked out once, and on a curve whose
// excess voltage grows along it the operating point is found by bisection
// from the previous gauge's. The results are those of energyYearPlain bit
// for bit. system is the one the calculation uses (an MPT efficiency of 0
// counts as 80, as the pass has it); file is the module file's curve.
EnergyYear energyYear(const SystemDescription& system, const ModuleCurve& file, const WireTable& wire,
                      const std::vector<EnergyHour>& hours, const YearTranslation& translation);

// The same, hour by hour: each hour's curve translated whole and the
// calculation's pass run on it as ESC runs it.
EnergyYear energyYearPlain(const SystemDescription& system, const ModuleCurve& file, const WireTable& wire,
                           const std::vector<EnergyHour>& hours, const YearTranslation& translation);

}  // namespace suntally
