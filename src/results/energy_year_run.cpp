#include "results/energy_year_run.h"

#include <cstdio>

#include "model/calculation.h"
#include "model/wire_sizes.h"
#include "rules/data_items.h"
#include "rules/text_ops.h"
#include "solar/weather_file.h"

namespace suntally {

CurveConditions yearConditions(const Program& program) { return program.conditions; }

Result<EnergyYear> runEnergyYear(Program& program, const std::string& weatherFile, const ArraySetup& setup,
                                 const std::function<void(int done)>& progress, YearWay way) {
    auto stage = [&progress](int done) {
        if (progress) progress(done);
    };
    const Result<std::string> bytes = program.platform.files().readFile(weatherFile);
    if (!bytes.ok()) return Failure{bytes.reason(), weatherFile, 0};
    stage(1);
    const CurveConditions conditions = yearConditions(program);
    YearWork plainWork;
    YearWork& work = way == YearWay::fast ? program.energyWork : plainWork;
    if (way == YearWay::fast) {
        const Outcome worked =
            workYearHours(work, bytes.value(), setup, conditions.noct, [&stage](int done) { stage(1 + done); });
        if (!worked.ok()) return Failure{worked.reason(), weatherFile, worked.line()};
    } else {
        if (const Outcome read = parseWeatherFile(bytes.value(), work.weather); !read.ok())
            return Failure{read.reason(), weatherFile, read.line()};
        stage(2);
        work.arrayHours = arrayYear(work.weather, sunOfYear(work.weather), setup.array, setup.losses.sky,
                                    setup.losses.albedo == AlbedoSource::file);
        stage(3);
        work.hours = energyHours(work.weather, work.arrayHours, conditions.noct, setup.losses, setup.array.tilt);
    }
    // Every hour is translated from the curve as the module file gives it,
    // not from one already translated to the conditions of F9, by the
    // procedure and with the parameters F9 holds.
    const YearTranslation translation{conditions.procedure, conditions.parameters};
    EnergyYear year = way == YearWay::fast
                          ? energyYear(program.system, program.moduleFile, program.wire, work.hours, translation)
                          : energyYearPlain(program.system, program.moduleFile, program.wire, work.hours, translation);
    finishLife(year, setup.losses.degradationPercent, setup.losses.lifeYears);
    year.site = work.weather.site;
    return year;
}

std::string yearTranslationText(const Program& program) {
    switch (procedureInUse(program.moduleFile, yearConditions(program).procedure)) {
    case TranslationProcedure::one: return "procedure 1";
    case TranslationProcedure::two: return "procedure 2";
    case TranslationProcedure::three: break;
    }
    return "the module's model";
}

std::string weatherRefusalText(const Failure& failure) {
    return "~ The weather file~ " + literalText(failure.file) + "~ cannot be used:~" + boxLines(reasonAtLine(failure));
}

std::string energyTableItems(const WireTable& wire, const EnergyYear& year, int onlyGauge) {
    static const char* const months[12] = {"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                           "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
    DataItemWriter out;
    out.text("Gauge").text("Useable kWh per year");
    for (const char* month : months) out.text(std::string(month) + " kWh");
    out.text("Hours with no charging").text("Cost per useable kWh over the life").endLine();
    for (int k = 0; k < year.evaluatedGauges && k < gaugeSlots; ++k) {
        if (onlyGauge >= 0 && k != onlyGauge) continue;
        const GaugeYear& gauge = year.gauges[static_cast<std::size_t>(k)];
        out.text(wire.squareMillimetreSizes ? sizeInFile(wire, k) : wire.rows[static_cast<std::size_t>(k)].gauge);
        out.number(static_cast<float>(gauge.yearWattHours / 1000.0));
        for (double wattHours : gauge.monthWattHours) out.number(static_cast<float>(wattHours / 1000.0));
        out.number(static_cast<float>(gauge.hoursWithoutCharging));
        // Without useable energy there is no cost per kWh (0 would read as free).
        if (gauge.costPerLifeKwh > 0)
            out.number(static_cast<float>(gauge.costPerLifeKwh));
        else
            out.blank();
        out.endLine();
    }
    return out.bytes();
}

std::string energyYearFile(const Program& program, const EnergyYear& year) {
    return energyFileItems(program.wire, year, program.energyArray);
}

void recalculateResultsQuietly(Program& program) {
    SystemDescription system = program.system;
    ResultTable& results = program.results;
    prepareCalculation(system, program.module, program.wire, results);
    if (system.mptInSystem != 0) {
        runMptPass(system, program.module, program.wire, results);
    } else {
        SilentReport quiet;
        runBatteryPass(system, program.module, program.wire, results, quiet);
    }
    if (results.calculationFailed) {
        results.calculationFailed = false;
        results.minimumGauge = -1;
        return;
    }
    priceGauges(system, results);
    keepDisplayedGaugeInRange(results);
}

}  // namespace suntally

namespace suntally {

std::string energySiteItems(const EnergyYear& year, const ArrayOrientation& array) {
    DataItemWriter out;
    out.text("Site").text(year.site.name);
    out.text("Latitude").number(static_cast<float>(year.site.latitude));
    out.text("Longitude").number(static_cast<float>(year.site.longitude));
    out.text("Tilt").number(static_cast<float>(array.tilt));
    out.text("Azimuth").number(static_cast<float>(array.azimuth));
    out.text("Albedo").number(static_cast<float>(array.albedo));
    out.text("Plane-of-array kWh/m2").number(static_cast<float>(year.planeInsolation));
    out.text("Life years").number(static_cast<float>(year.lifeYears));
    out.text("Degradation %/year").number(static_cast<float>(year.degradationPercent)).endLine();
    return out.bytes();
}

std::string energyHourItems(const EnergyYear& year, int gauge) {
    DataItemWriter out;
    out.text("Date").text("Hour").text("Plane-of-array W/m2").text("Cell C").text("Useable W").endLine();
    const std::vector<float>& watts = year.gauges[static_cast<std::size_t>(gauge)].hourWatts;
    for (std::size_t i = 0; i < year.hours.size(); ++i) {
        const EnergyHour& hour = year.hours[i];
        char date[8];
        std::snprintf(date, sizeof date, "%02d/%02d", hour.month % 100, hour.day % 100);
        out.text(date).number(static_cast<float>(hour.hour)).number(hour.planeIrradiance);
        out.number(hour.cellTemperature).number(i < watts.size() ? watts[i] : 0.0f).endLine();
    }
    return out.bytes();
}

std::string energyFileItems(const WireTable& wire, const EnergyYear& year, const ArrayOrientation& array,
                            int onlyGauge, bool hourly) {
    const std::string site = energySiteItems(year, array);
    if (hourly && onlyGauge >= 0) return site + energyHourItems(year, onlyGauge);
    return site + energyTableItems(wire, year, onlyGauge);
}

}  // namespace suntally
