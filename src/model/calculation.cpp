#include "model/calculation.h"

#include <array>

namespace suntally {

namespace calculationText {
const char* const seriesNote = "~~ It may be cost effective to reduce~    the number of series modules.";
const char* const noOperatingPoint =
    "~~    Decrease battery voltage~      or increase series modules~~~         Error code: SD=100M";
const char* const zeroVoltage =
    "~~   It may be necessary to~    increase series modules~~~     Error code: MV = 0";
}  // namespace calculationText

namespace {

// Formulas are evaluated in double, left to right, and rounded to float where
// they are stored.
constexpr double d(float value) { return static_cast<double>(value); }
constexpr float f(double value) { return static_cast<float>(value); }

bool rowInTable(const WireTable& wire, int k) {
    return k >= 0 && k < gaugeSlots && !wire.rows[static_cast<std::size_t>(k)].gauge.empty();
}

const std::string& label(const WireTable& wire, int k) {
    static const std::string none;
    return k >= 0 && k < gaugeSlots ? wire.rows[static_cast<std::size_t>(k)].gauge : none;
}

// The excess voltage no accepted point can have: "no operating point yet".
constexpr float noExcess = noOperatingExcess;
constexpr float noCostYet = 1000000000.0f;  // dollars per watt

// The per-gauge formulas both passes share, each from what the row already
// holds.
float pathDrop(const GaugeResult& row, const SystemDescription& system) {
    return f(d(row.pathResistance) * d(row.moduleCurrent) * d(system.parallelModules));
}
float totalDrop(const GaugeResult& row, const SystemDescription& system) {
    return f(d(row.pathDrop) + d(system.staticDrop));
}
float wireDrop(const GaugeResult& row, const SystemDescription& system) {
    return f(d(row.moduleCurrent) * d(row.wireResistance) * d(system.parallelModules));
}
float arrayWatts(const GaugeResult& row, const SystemDescription& system) {
    return f(d(row.moduleVoltage) * d(row.moduleCurrent) * d(system.parallelModules) * d(system.seriesModules));
}

}  // namespace

void prepareCalculation(const SystemDescription& system, const ModuleCurve& curve,
                        const WireTable& wire, ResultTable& results) {
    results.resistivityAtTemperature =
        f((d(wire.tempCoefficient) * d(wire.temperature) + 1) * d(wire.ohmsPerCmfAt0));
    for (int k = 0; rowInTable(wire, k); ++k) {
        const std::size_t s = static_cast<std::size_t>(k);
        results.rows[s].wireResistance =
            f(d(results.resistivityAtTemperature) / d(wire.rows[s].circularMils) * d(system.distance) * 2);
    }
    results.arrayShortCircuitCurrent = f(d(curve.shortCircuitCurrent) * d(system.parallelModules));
    // The leading run of rows that carry the array's short-circuit current.
    int a = 0;
    while (rowInTable(wire, a) &&
           wire.rows[static_cast<std::size_t>(a)].ampacity > results.arrayShortCircuitCurrent)
        ++a;
    results.minimumGauge = a - 1;
}

void runBatteryPass(const SystemDescription& system, const ModuleCurve& curve,
                    const WireTable& wire, ResultTable& results, CalculationReport& report) {
    report.passStarted();
    // The array side of the excess, volts * series - battery - static, is the
    // same for every gauge: worked out once, in the same order, it gives the
    // same doubles.
    std::array<double, curvePoints> coverage;
    std::size_t pointsInUse = 0;
    while (pointsInUse < curve.amps.size() && curve.amps[pointsInUse] > 0) {
        coverage[pointsInUse] = batteryCoverage(system, curve.volts[pointsInUse]);
        ++pointsInUse;
    }
    // A gauge that cannot work shortens the list of evaluated gauges, and the
    // pass runs again over the gauges before it, which worked. Their numbers
    // come out as they did, so the second run only shows again what the
    // first showed: each gauge's label and, where it came, the series note.
    // When the thickest gauge fails, the calculation fails with the message.
    int notedAt = -1;
    auto gaugeFails = [&](int k, const char* text) {
        results.minimumGauge = k - 1;
        if (results.minimumGauge < 0) {
            report.focusField(2);
            report.message(text);
            results.calculationFailed = true;
            return;
        }
        for (int again = 0; again <= results.minimumGauge; ++again) {
            report.gaugeStarted(wire.rows[static_cast<std::size_t>(again)].gauge);
            if (again == notedAt) {
                report.message(calculationText::seriesNote);
                report.focusField(2);
            }
        }
    };
    for (int k = 0; k <= results.minimumGauge && k < gaugeSlots; ++k) {
        const std::size_t s = static_cast<std::size_t>(k);
        const WireRow& wireRow = wire.rows[s];
        GaugeResult& row = results.rows[s];
        report.gaugeStarted(wireRow.gauge);
        row.pathResistance = pathResistanceOf(system, row);

        // Where the array voltage covers the battery side.
        if (!batteryOperatingPoint(system, curve, coverage.data(), pointsInUse, row)) {
            gaugeFails(k, calculationText::noOperatingPoint);
            return;
        }

        if (notedAt < 0 && row.moduleCurrent == curve.amps[0] && system.seriesModules > 1) {
            report.message(calculationText::seriesNote);
            notedAt = k;
            report.focusField(2);
        }

        row.pathDrop = pathDrop(row, system);

        if (row.moduleVoltage == 0) {
            gaugeFails(k, calculationText::zeroVoltage);
            return;
        }

        row.totalDrop = totalDrop(row, system);
        row.wireDrop = wireDrop(row, system);
        row.wireCost = wireCostOf(system, wireRow);
        // The voltage the battery side needs at the accepted current.
        row.moduleVoltage = f((d(row.totalDrop) + d(system.batteryVoltage)) / d(system.seriesModules));
        row.arrayWatts = arrayWatts(row, system);
        row.useableWatts = batteryUseableWatts(system, row.moduleCurrent);
    }
}

float pathResistanceOf(const SystemDescription& system, const GaugeResult& row) {
    return f(d(row.wireResistance) + d(system.resistiveDrop));
}

bool batteryOperatingPoint(const SystemDescription& system, const ModuleCurve& curve, const double* coverage,
                           std::size_t pointsInUse, GaugeResult& row) {
    // The first point (in curve order) with the smallest excess that is not
    // negative. Writing the point into the row as it is found keeps the
    // search a loop of compares and rarely taken jumps.
    float smallestExcess = noExcess;
    for (std::size_t j = 0; j < pointsInUse; ++j) {
        const float excess = batteryExcess(system, coverage[j], curve.amps[j], row.pathResistance);
        if (excess < smallestExcess && excess >= 0) {
            smallestExcess = excess;
            row.moduleCurrent = curve.amps[j];
            row.moduleVoltage = curve.volts[j];
        }
    }
    return smallestExcess != noExcess;
}

float batteryUseableWatts(const SystemDescription& system, float moduleCurrent) {
    return f(d(moduleCurrent) * d(system.batteryVoltage) * d(system.parallelModules));
}

float wireCostOf(const SystemDescription& system, const WireRow& wireRow) {
    return f(d(wireRow.pricePerFoot) * d(system.distance) * 2);
}

float modulesCostOf(const SystemDescription& system) {
    return f(d(system.modulePrice) * d(system.parallelModules) * d(system.seriesModules));
}

float totalCostOf(const SystemDescription& system, float wireCost, float modulesCost) {
    return f(d(wireCost) + d(modulesCost) + d(system.miscCost));
}

bool applyDefaultMptEfficiency(SystemDescription& system) {
    if (system.mptEfficiency != 0) return false;
    system.mptEfficiency = defaultMptEfficiency;
    return true;
}

void runMptPass(SystemDescription& system, const ModuleCurve& curve, const WireTable& wire,
                ResultTable& results) {
    const ModulePoint best = maximumPowerPoint(curve);
    for (int k = 0; k <= results.minimumGauge && k < gaugeSlots; ++k) {
        const std::size_t s = static_cast<std::size_t>(k);
        applyDefaultMptEfficiency(system);
        mptGaugeResults(system, best, wire.rows[s], results.rows[s]);
    }
}

void mptGaugeResults(const SystemDescription& system, ModulePoint point, const WireRow& wireRow,
                     GaugeResult& row) {
    row.moduleCurrent = point.amps;
    row.moduleVoltage = point.volts;
    row.pathResistance = pathResistanceOf(system, row);
    row.pathDrop = pathDrop(row, system);
    row.wireCost = wireCostOf(system, wireRow);
    row.arrayWatts = arrayWatts(row, system);
    row.wireDrop = wireDrop(row, system);
    row.totalDrop = totalDrop(row, system);
    row.useableWatts = f((d(row.arrayWatts) - d(row.moduleCurrent) * d(row.totalDrop) * d(system.parallelModules)) *
                         d(system.mptEfficiency) / 100);
}

ModulePoint maximumPowerPoint(const ModuleCurve& curve) {
    float bestPower = 0;
    ModulePoint best;
    for (std::size_t j = 0; j < curve.amps.size() && curve.amps[j] > 0; ++j) {
        const double power = d(curve.volts[j]) * d(curve.amps[j]);
        if (power > d(bestPower)) {
            bestPower = f(power);
            best.amps = curve.amps[j];
            best.volts = curve.volts[j];
        }
    }
    return best;
}

float arrayVolts(const SystemDescription& system, const GaugeResult& row) {
    return f(d(row.moduleVoltage) * d(system.seriesModules));
}

float arrayAmps(const SystemDescription& system, const GaugeResult& row) {
    return f(d(row.moduleCurrent) * d(system.parallelModules));
}

void priceGauges(const SystemDescription& system, ResultTable& results) {
    results.modulesCost = modulesCostOf(system);
    float best = noCostYet;
    bool found = false;
    for (int k = 0; k <= results.minimumGauge && k < gaugeSlots; ++k) {
        GaugeResult& row = results.rows[static_cast<std::size_t>(k)];
        row.totalCost = totalCostOf(system, row.wireCost, results.modulesCost);
        // No useable power: a cost of 0 per watt keeps the row from being the
        // optimum and makes showing it bring up the dissipation message.
        row.costPerUseableWatt = row.useableWatts == 0 ? 0.0f : f(d(row.totalCost) / d(row.useableWatts));
        if (row.costPerUseableWatt < best && row.costPerUseableWatt > 0) {
            best = row.costPerUseableWatt;
            results.optimumGauge = k;
            found = true;
        }
    }
    // A kept optimum behind the evaluated rows would show another
    // calculation's values.
    if (!found && results.optimumGauge > results.minimumGauge) results.optimumGauge = 0;
}

DisplayDecision applyDisplayedGaugeRules(const WireTable& wire, ResultTable& results,
                                         CalculationReport& report) {
    if (results.minimumGauge < results.displayedGauge) results.displayedGauge = results.minimumGauge;
    if (results.minimumGauge == -1) {
        report.message("~~          " + label(wire, 0) +
                       " gauge wire~        is not large enough~~ Reduce number of parallel modules~  by half "
                       "and plan for doubling~  up on conductors");
        report.focusField(3);
        results.displayedGauge = -1;
        return DisplayDecision::notLargeEnough;
    }
    // The driver chooses the optimum for a first display; a caller that did
    // not gets the same choice here rather than an invalid row.
    if (results.displayedGauge < 0 || results.displayedGauge >= gaugeSlots)
        results.displayedGauge = results.optimumGauge;
    const GaugeResult& shown = results.rows[static_cast<std::size_t>(results.displayedGauge)];
    if (!(shown.costPerUseableWatt > 0)) {
        report.message("~~ " + label(wire, results.displayedGauge) +
                       " gauge would dissipate all~    of the PV produced wattage.~~    " +
                       label(wire, results.optimumGauge) +
                       " (the optimum gauge)~     will be displayed instead.");
        results.displayedGauge = results.optimumGauge;
    }
    return DisplayDecision::show;
}

}  // namespace suntally
