#include "model/energy_year.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "model/calculation.h"
#include "model/curve_parameters.h"

namespace suntally {

namespace {


bool translatable(const ModuleCurve& file) { return file.irradiance > 0 && std::isfinite(file.irradiance); }

// The evaluated gauges of the calculation on the file's curve, and their
// costs, which do not change over the year; the hours kept as given.
EnergyYear startYear(const SystemDescription& system, const WireTable& wire, const ResultTable& prepared,
                     const std::vector<EnergyHour>& hours) {
    EnergyYear year;
    year.evaluatedGauges = prepared.minimumGauge + 1;
    year.hours = hours;
    double insolation = 0;
    for (const EnergyHour& hour : hours)
        if (hour.planeIrradiance > 0) insolation += static_cast<double>(hour.planeIrradiance);
    year.planeInsolation = insolation / 1000.0;
    const float modulesCost = modulesCostOf(system);
    for (int k = 0; k < year.evaluatedGauges; ++k) {
        const std::size_t s = static_cast<std::size_t>(k);
        year.gauges[s].totalCost = totalCostOf(system, wireCostOf(system, wire.rows[s]), modulesCost);
        year.gauges[s].hourWatts.assign(hours.size(), 0.0f);
    }
    return year;
}

// One gauge's hour (index `at` of the year): its useable watts for the
// hour's length.
void addHour(GaugeYear& gauge, std::size_t at, int month, float useableWatts) {
    if (!(useableWatts > 0)) {
        ++gauge.hoursWithoutCharging;
        return;
    }
    gauge.hourWatts[at] = useableWatts;
    gauge.monthWattHours[static_cast<std::size_t>(month - 1)] += static_cast<double>(useableWatts);
    gauge.yearWattHours += static_cast<double>(useableWatts);
}

bool monthInRange(const EnergyHour& hour) { return hour.month >= 1 && hour.month <= 12; }

}  // namespace

double lifeEnergy(double firstYear, double degradationPercent, int lifeYears) {
    const double kept = 1.0 - degradationPercent / 100.0;
    double factor = 1.0, sum = 0.0;
    for (int n = 1; n <= lifeYears; ++n) {
        sum += factor;
        factor *= kept;
    }
    return firstYear * sum;
}

// Cost per life kWh, and the lowest: strictly lower and above 0 wins, so
// ties go to the thicker gauge, as the optimum by cost per watt.
void finishLife(EnergyYear& year, double degradationPercent, int lifeYears) {
    year.degradationPercent = degradationPercent;
    year.lifeYears = lifeYears;
    year.lowestCostGauge = -1;
    double best = 0;
    for (int k = 0; k < year.evaluatedGauges; ++k) {
        GaugeYear& gauge = year.gauges[static_cast<std::size_t>(k)];
        gauge.lifeWattHours = lifeEnergy(gauge.yearWattHours, degradationPercent, lifeYears);
        gauge.costPerLifeKwh =
            gauge.lifeWattHours > 0 ? static_cast<double>(gauge.totalCost) / (gauge.lifeWattHours / 1000.0) : 0.0;
        if (gauge.costPerLifeKwh > 0 && (year.lowestCostGauge < 0 || gauge.costPerLifeKwh < best)) {
            best = gauge.costPerLifeKwh;
            year.lowestCostGauge = k;
        }
    }
}

YearTranslation estimatedYearTranslation(const ModuleCurve& file, const TranslationParameters& given) {
    YearTranslation translation;
    translation.procedure = TranslationProcedure::one;
    translation.parameters = curveParameters(file, given, TranslationProcedure::one);
    return translation;
}

std::vector<EnergyHour> energyHours(const WeatherYear& year, const std::vector<ArrayHour>& hours, float noct,
                                    const EnergyLosses& losses, double tilt) {
    std::vector<EnergyHour> out;
    const std::size_t count = std::min(year.hours.size(), hours.size());
    out.reserve(count);
    const double pressureShare = solarSite(year).pressure / 1013.25;
    for (std::size_t i = 0; i < count; ++i) {
        const WeatherHour& weather = year.hours[i];
        const ArrayHour& on = hours[i];
        EnergyHour hour;
        hour.month = weather.month;
        hour.day = weather.day;
        hour.hour = weather.hour;
        const double airMass = relativeAirMass(on.sunZenith) * pressureShare;
        const EffectiveIrradiance light = effectiveIrradiance(
            on.plane, on.aoi, tilt, airMass, losses);
        hour.planeIrradiance = static_cast<float>(light.plane);
        hour.irradiance = static_cast<float>(light.effective);
        if (losses.cellTemperature == CellTemperatureModel::faiman) {
            const double wind = std::isfinite(weather.windSpeed) ? weather.windSpeed : 1.0;
            hour.cellTemperature = static_cast<float>(faimanCellTemperature(on.ambient, light.plane, wind));
        } else {
            hour.cellTemperature =
                noctCellTemperature(static_cast<float>(on.ambient), noct, hour.planeIrradiance);
        }
        out.push_back(hour);
    }
    return out;
}

Outcome workYearHours(YearWork& work, std::string_view weatherBytes, const ArraySetup& setup, float noct,
                      const std::function<void(int done)>& progress) {
    auto stage = [&progress](int done) {
        if (progress) progress(done);
    };
    if (work.weather.hours.empty() || work.weatherBytes != weatherBytes) {
        work = YearWork{};
        WeatherYear weather;
        if (const Outcome read = parseWeatherFile(weatherBytes, weather); !read.ok()) return read;
        work.weatherBytes = weatherBytes;
        work.weather = std::move(weather);
        work.sun = sunOfLitHours(work.weather);
    }
    stage(1);
    const EnergyLosses& losses = setup.losses;
    const bool fileAlbedo = losses.albedo == AlbedoSource::file;
    const ArrayOrientation& array = setup.array;
    if (!work.arrayKnown || work.array.tilt != array.tilt || work.array.azimuth != array.azimuth ||
        work.array.albedo != array.albedo || work.sky != losses.sky || work.fileAlbedo != fileAlbedo) {
        work.arrayHours = arrayYear(work.weather, work.sun, array, losses.sky, fileAlbedo);
        work.array = array;
        work.sky = losses.sky;
        work.fileAlbedo = fileAlbedo;
        work.arrayKnown = true;
        work.hoursKnown = false;
    }
    stage(2);
    if (!work.hoursKnown || !(work.losses == losses) || work.noct != noct) {
        work.hours = energyHours(work.weather, work.arrayHours, noct, losses, array.tilt);
        work.losses = losses;
        work.noct = noct;
        work.hoursKnown = true;
    }
    return {};
}

std::vector<EnergyHour> energyHours(const WeatherYear& year, const std::vector<ArrayHour>& hours, float noct) {
    return energyHours(year, hours, noct, noLosses(), 0.0);
}

EnergyYear energyYearPlain(const SystemDescription& system, const ModuleCurve& file, const WireTable& wire,
                           const std::vector<EnergyHour>& hours, const YearTranslation& translation) {
    SystemDescription description = system;
    ResultTable prepared;
    prepareCalculation(description, file, wire, prepared);
    EnergyYear year = startYear(description, wire, prepared, hours);
    SilentReport silent;
    for (std::size_t at = 0; at < hours.size(); ++at) {
        const EnergyHour& hour = hours[at];
        if (!(hour.irradiance > 0) || !monthInRange(hour)) continue;
        ++year.sunHours;
        int charged = 0;  // the gauges with an operating point this hour
        ResultTable results = prepared;
        if (translatable(file)) {
            const ModuleCurve curve = translateCurve(file, hour.cellTemperature, hour.irradiance,
                                                     translation.procedure, translation.parameters);
            if (description.mptInSystem != 0) {
                runMptPass(description, curve, wire, results);
                charged = year.evaluatedGauges;
            } else {
                runBatteryPass(description, curve, wire, results, silent);
                charged = results.calculationFailed ? 0 : results.minimumGauge + 1;
            }
        }
        for (int k = 0; k < year.evaluatedGauges; ++k) {
            const std::size_t s = static_cast<std::size_t>(k);
            addHour(year.gauges[s], at, hour.month, k < charged ? results.rows[s].useableWatts : 0.0f);
        }
    }
    finishLife(year, year.degradationPercent, year.lifeYears);
    return year;
}

namespace {

// The battery pass of one hour's curve, for the useable watts of every
// evaluated gauge. The pass takes, per gauge, the first point with the
// smallest excess that is not negative, and a gauge that finds none (or
// one at 0 V) ends the evaluated rows. Along a curve whose volts do not
// fall and whose amps do not rise, with a path resistance not below 0 and
// positive module counts, each excess is a rounding of a sum that does not
// fall along the curve, so it does not fall either: the accepted point is
// the first with an excess not below 0, found by bisection. A thicker
// gauge's excess at a point is never below a thinner one's, so the search
// of a gauge with no less resistance starts at the previous gauge's point.
class BatteryHour {
public:
    BatteryHour(const SystemDescription& system, const ResultTable& prepared, int gauges)
        : system_(system), gauges_(gauges) {
        for (int k = 0; k < gauges; ++k) {
            const std::size_t s = static_cast<std::size_t>(k);
            pathResistance_[s] = pathResistanceOf(system, prepared.rows[s]);
            sorted_[s] = pathResistance_[s] >= 0 && (k == 0 || pathResistance_[s] >= pathResistance_[s - 1]);
        }
        countsPositive_ = system.seriesModules > 0 && system.parallelModules > 0;
    }

    // Useable watts of gauges 0 to gauges - 1 into watts; 0 from the first
    // gauge without an operating point on.
    void run(const ModuleCurve& curve, std::array<float, gaugeSlots>& watts) {
        const std::size_t n = pointsInUse(curve);
        const bool ordered = countsPositive_ && alongTheCurve(curve, n);
        bool coverageMade = false;
        std::size_t from = 0;
        int k = 0;
        for (; k < gauges_; ++k) {
            const std::size_t s = static_cast<std::size_t>(k);
            const float r = pathResistance_[s];
            float current = 0;
            float volts = 0;
            if (ordered && r >= 0) {
                if (!sorted_[s]) from = 0;
                const int accepted = firstNotNegative(curve, from, n, r);
                if (accepted < 0) break;
                from = static_cast<std::size_t>(accepted);
                current = curve.amps[from];
                volts = curve.volts[from];
            } else {
                if (!coverageMade) {
                    for (std::size_t j = 0; j < n; ++j) coverage_[j] = batteryCoverage(system_, curve.volts[j]);
                    coverageMade = true;
                }
                GaugeResult row;
                row.pathResistance = r;
                if (!batteryOperatingPoint(system_, curve, coverage_.data(), n, row)) break;
                current = row.moduleCurrent;
                volts = row.moduleVoltage;
                from = 0;
            }
            if (volts == 0) break;
            watts[s] = batteryUseableWatts(system_, current);
        }
        for (; k < gauges_; ++k) watts[static_cast<std::size_t>(k)] = 0;
    }

private:
    static bool alongTheCurve(const ModuleCurve& curve, std::size_t n) {
        for (std::size_t j = 1; j < n; ++j) {
            if (!(curve.volts[j - 1] <= curve.volts[j]) || !(curve.amps[j - 1] >= curve.amps[j])) return false;
        }
        return n == 0 || (std::isfinite(curve.volts[0]) && std::isfinite(curve.amps[0]));
    }

    float excess(const ModuleCurve& curve, std::size_t j, float r) const {
        return batteryExcess(system_, batteryCoverage(system_, curve.volts[j]), curve.amps[j], r);
    }

    // The first point from `from` on whose excess is not below 0, when it
    // is also below the excess no point can be accepted at; else -1.
    int firstNotNegative(const ModuleCurve& curve, std::size_t from, std::size_t n, float r) const {
        std::size_t low = from;
        std::size_t high = n;
        while (low < high) {
            const std::size_t middle = low + (high - low) / 2;
            if (excess(curve, middle, r) >= 0) high = middle;
            else low = middle + 1;
        }
        if (low == n || !(excess(curve, low, r) < noOperatingExcess)) return -1;
        return static_cast<int>(low);
    }

    const SystemDescription& system_;
    int gauges_;
    bool countsPositive_ = false;
    std::array<float, gaugeSlots> pathResistance_{};
    std::array<bool, gaugeSlots> sorted_{};  // resistance not below 0 nor below the previous gauge's
    std::array<double, curvePoints> coverage_{};
};

}  // namespace

EnergyYear energyYear(const SystemDescription& system, const ModuleCurve& file, const WireTable& wire,
                      const std::vector<EnergyHour>& hours, const YearTranslation& translation) {
    SystemDescription description = system;
    ResultTable prepared;
    prepareCalculation(description, file, wire, prepared);
    EnergyYear year = startYear(description, wire, prepared, hours);
    const bool mpt = description.mptInSystem != 0;
    if (mpt && year.evaluatedGauges > 0) applyDefaultMptEfficiency(description);
    BatteryHour battery(description, prepared, year.evaluatedGauges);
    std::array<float, gaugeSlots> watts{};
    ResultTable mptRows = prepared;
    const bool canTranslate = translatable(file);
    for (std::size_t at = 0; at < hours.size(); ++at) {
        const EnergyHour& hour = hours[at];
        if (!(hour.irradiance > 0) || !monthInRange(hour)) continue;
        ++year.sunHours;
        if (!canTranslate) {
            watts.fill(0);
        } else {
            const ModuleCurve curve = translateCurve(file, hour.cellTemperature, hour.irradiance,
                                                     translation.procedure, translation.parameters);
            if (mpt) {
                const ModulePoint best = maximumPowerPoint(curve);
                for (int k = 0; k < year.evaluatedGauges; ++k) {
                    const std::size_t s = static_cast<std::size_t>(k);
                    mptGaugeResults(description, best, wire.rows[s], mptRows.rows[s]);
                    watts[s] = mptRows.rows[s].useableWatts;
                }
            } else {
                battery.run(curve, watts);
            }
        }
        for (int k = 0; k < year.evaluatedGauges; ++k) {
            const std::size_t s = static_cast<std::size_t>(k);
            addHour(year.gauges[s], at, hour.month, watts[s]);
        }
    }
    finishLife(year, year.degradationPercent, year.lifeYears);
    return year;
}

}  // namespace suntally
