#include "plot/curve_plot.h"

#include "model/wire_sizes.h"

#include <algorithm>
#include <cmath>

#include "model/calculation.h"

namespace suntally {

namespace {

constexpr double d(float value) { return static_cast<double>(value); }
constexpr float f(double value) { return static_cast<float>(value); }

constexpr int mostIntervals = 6;

// The array's points: every point in use, and the point that ends the curve
// when it is a real open-circuit point (its current 0, further right); a
// cleared slot behind a file's last point is not.
std::vector<PlotPoint> arrayCurve(const ModuleCurve& curve, const SystemDescription& system) {
    std::vector<PlotPoint> points;
    const std::size_t j = pointsInUse(curve);
    auto add = [&](std::size_t k) {
        points.push_back({d(curve.volts[k]) * d(system.seriesModules),
                          d(curve.amps[k]) * d(system.parallelModules)});
    };
    for (std::size_t k = 0; k < j; ++k) add(k);
    if (j < curve.amps.size() && j > 0 && curve.amps[j] == 0 && curve.volts[j] > curve.volts[j - 1]) add(j);
    return points;
}

}  // namespace

PlotAxis roundAxis(double top) {
    PlotAxis axis;
    if (!(top > 0) || !std::isfinite(top)) top = 0;
    if (top > 0) {
        double power = std::pow(10.0, std::floor(std::log10(top / mostIntervals)));
        const double factors[] = {1, 2, 5, 10};
        for (double factor : factors) {
            axis.step = factor * power;
            if (top / axis.step < mostIntervals) break;
        }
    }
    const double intervals = std::floor(top / axis.step) + 1;
    axis.maximum = intervals * axis.step;
    for (int i = 0; i <= static_cast<int>(intervals); ++i) axis.ticks.push_back(i * axis.step);
    return axis;
}

CurvePlot describeCurvePlot(const ModuleCurve& curve, const WireTable& wire,
                            const SystemDescription& system, const ResultTable& results,
                            int displayedGauge, const ModuleCurve* fileCurve) {
    CurvePlot plot;
    plot.tracker = system.mptInSystem != 0;
    plot.moduleTitle = curve.title;
    plot.temperature = curve.temperature;
    plot.irradiance = curve.irradiance;
    plot.wireTitle = wire.title;
    plot.seriesModules = system.seriesModules;
    plot.parallelModules = system.parallelModules;
    plot.batteryVoltage = system.batteryVoltage;
    plot.mptEfficiency = system.mptEfficiency;

    plot.curve = arrayCurve(curve, system);
    double topVolts = 0, topAmps = 0;
    if (fileCurve) plot.fileCurve = arrayCurve(*fileCurve, system);
    for (const std::vector<PlotPoint>* points : {&plot.curve, &plot.fileCurve}) {
        for (const PlotPoint& p : *points) {
            topVolts = std::max(topVolts, p.volts);
            topAmps = std::max(topAmps, p.amps);
        }
    }

    const ModulePoint best = maximumPowerPoint(curve);
    // Rounded as the gauges' array figures are, so a tracker's dot sits on it.
    plot.maximumPower = {d(f(d(best.volts) * d(system.seriesModules))),
                         d(f(d(best.amps) * d(system.parallelModules)))};
    plot.maximumPowerWatts =
        f(d(best.volts) * d(best.amps) * d(system.parallelModules) * d(system.seriesModules));

    const int last = std::min(results.minimumGauge, gaugeSlots - 1);
    const bool shown = displayedGauge >= 0 && displayedGauge <= last;
    auto dotOf = [&](int k) {
        const GaugeResult& row = results.rows[static_cast<std::size_t>(k)];
        GaugeDot dot;
        dot.gauge = k;
        dot.label = wire.rows[static_cast<std::size_t>(k)].gauge;
        dot.at = {d(arrayVolts(system, row)), d(arrayAmps(system, row))};
        dot.displayed = k == displayedGauge;
        dot.optimum = k == results.optimumGauge;
        dot.minimum = k == results.minimumGauge;
        return dot;
    };
    if (plot.tracker) {
        // Every gauge works at the maximum power point: one dot, the shown one.
        if (shown) plot.dots.push_back(dotOf(displayedGauge));
    } else if (shown) {
        for (int k = 0; k <= last; ++k) plot.dots.push_back(dotOf(k));
    }
    for (const GaugeDot& dot : plot.dots) {
        topVolts = std::max(topVolts, dot.at.volts);
        topAmps = std::max(topAmps, dot.at.amps);
    }
    plot.volts = roundAxis(topVolts);
    plot.amps = roundAxis(topAmps);
    if (!shown) return plot;

    const GaugeResult& row = results.rows[static_cast<std::size_t>(displayedGauge)];
    plot.hasPanel = true;
    auto label = [&wire](int k) { return sizeOnScreen(wire, k); };
    plot.panel.gauge = label(displayedGauge);
    plot.panel.optimumGauge = label(results.optimumGauge);
    plot.panel.minimumGauge = label(results.minimumGauge);
    plot.panel.currency = currencyScreenText(system.units.currency);
    plot.panel.moneyDecimals = system.units.moneyDecimals;
    plot.panel.arrayVolts = arrayVolts(system, row);
    plot.panel.arrayAmps = arrayAmps(system, row);
    plot.panel.arrayWatts = row.arrayWatts;
    plot.panel.useableWatts = row.useableWatts;
    plot.panel.totalDrop = row.totalDrop;
    plot.panel.costPerUseableWatt = row.costPerUseableWatt;

    if (plot.tracker) {
        plot.wireLossWatts = f(d(row.wireDrop) * d(row.moduleCurrent) * d(system.parallelModules));
        plot.staticLossWatts = f(d(system.staticDrop) * d(row.moduleCurrent) * d(system.parallelModules));
        plot.resistiveLossWatts =
            f((d(row.pathDrop) - d(row.wireDrop)) * d(row.moduleCurrent) * d(system.parallelModules));
        // As the useable watts are worked out, before the tracker's efficiency.
        plot.trackerWatts =
            f(d(row.arrayWatts) - d(row.moduleCurrent) * d(row.totalDrop) * d(system.parallelModules));
        return plot;
    }
    // The voltage the battery side needs at array current I; the pass accepts
    // the first curve point at or right of it.
    const double atZero = d(system.batteryVoltage) + d(system.staticDrop);
    const double resistance = d(row.pathResistance);
    if (atZero <= plot.volts.maximum) {
        plot.hasLoadLine = true;
        plot.lineFrom = {atZero, 0};
        plot.lineTo = {atZero + plot.amps.maximum * resistance, plot.amps.maximum};
        if (plot.lineTo.volts > plot.volts.maximum) {
            plot.lineTo = {plot.volts.maximum, (plot.volts.maximum - atZero) / resistance};
        }
    }
    return plot;
}

}  // namespace suntally
