// The curve picture of a full-size system (a 201-point curve, 30 gauges):
// building its description, rasterising it into a window-sized grid of
// half-cells, and writing its SVG. The bytes counter is the SVG's size.
#include <benchmark/benchmark.h>

#include <cmath>
#include <string>

#include "model/calculation.h"
#include "plot/curve_plot.h"
#include "plot/plot_raster.h"
#include "plot/plot_svg.h"

namespace suntally {
namespace {

struct FullSystem {
    SystemDescription system;
    ModuleCurve curve;
    WireTable wire;
    ResultTable results;
};

// A 3.2 A, 21 V module on 200 points; 30 gauges, each about 1.26 times
// thinner; a 24 V bank on 2 x 4 modules, 40 feet away.
FullSystem fullSystem() {
    FullSystem s;
    s.curve.title = "Bench 21 V";
    s.curve.shortCircuitCurrent = 3.2f;
    for (int j = 0; j < curvePoints; ++j) {
        const double v = 21.0 * j / (curvePoints - 1);
        const double a = 3.2 * (1 - std::exp((v - 21.0) / 1.2)) / (1 - std::exp(-21.0 / 1.2));
        s.curve.volts[static_cast<std::size_t>(j)] = static_cast<float>(v);
        s.curve.amps[static_cast<std::size_t>(j)] = j == curvePoints - 1 ? 0.0f : static_cast<float>(a);
    }
    s.wire.ohmsPerCmfAt0 = 10.371f;
    s.wire.tempCoefficient = 0.00393f;
    s.wire.temperature = 25;
    double mils = 211600;
    for (int k = 0; k < gaugeSlots - 1; ++k) {
        WireRow& row = s.wire.rows[static_cast<std::size_t>(k)];
        row.gauge = std::to_string(k);
        row.gauge.insert(0, 4 - row.gauge.size(), ' ');
        row.circularMils = static_cast<float>(mils);
        row.ampacity = static_cast<float>(400 - 12 * k);
        row.pricePerFoot = static_cast<float>(mils / 100000);
        mils /= 1.26;
    }
    s.wire.rowCount = gaugeSlots - 1;
    s.system.batteryVoltage = 24;
    s.system.seriesModules = 2;
    s.system.parallelModules = 4;
    s.system.distance = 40;
    s.system.modulePrice = 300;
    s.system.staticDrop = 0.7f;
    s.system.resistiveDrop = 0.01f;
    SilentReport report;
    prepareCalculation(s.system, s.curve, s.wire, s.results);
    runBatteryPass(s.system, s.curve, s.wire, s.results, report);
    priceGauges(s.system, s.results);
    s.results.displayedGauge = s.results.optimumGauge;
    return s;
}

CurvePlot describe(const FullSystem& s) {
    return describeCurvePlot(s.curve, s.wire, s.system, s.results, s.results.displayedGauge);
}

void BM_DescribeCurvePlot(benchmark::State& state) {
    const FullSystem s = fullSystem();
    for (auto _ : state) {
        CurvePlot plot = describe(s);
        benchmark::DoNotOptimize(plot);
    }
    state.counters["dots"] = static_cast<double>(describe(s).dots.size());
}

// A plot area of a full screen less the frame, the axis texts and the panel.
void BM_RasterisePlot(benchmark::State& state) {
    const CurvePlot plot = describe(fullSystem());
    for (auto _ : state) {
        PlotRaster raster = rasterisePlot(plot, 56, 19);
        benchmark::DoNotOptimize(raster);
    }
}

// One step of the moving dot: the description for the next gauge and its cells.
void BM_StepDisplayedGauge(benchmark::State& state) {
    FullSystem s = fullSystem();
    int k = 0;
    for (auto _ : state) {
        s.results.displayedGauge = k;
        PlotRaster raster = rasterisePlot(describe(s), 56, 19);
        benchmark::DoNotOptimize(raster);
        k = k == s.results.minimumGauge ? 0 : k + 1;
    }
}

char32_t asciiOnly(std::uint8_t) { return U'?'; }

void BM_CurvePlotSvg(benchmark::State& state) {
    const CurvePlot plot = describe(fullSystem());
    std::size_t bytes = 0;
    for (auto _ : state) {
        const std::string svg = curvePlotSvg(plot, asciiOnly);
        bytes = svg.size();
        benchmark::DoNotOptimize(svg.data());
    }
    state.counters["bytes"] = static_cast<double>(bytes);
}

BENCHMARK(BM_DescribeCurvePlot);
BENCHMARK(BM_RasterisePlot);
BENCHMARK(BM_StepDisplayedGauge);
BENCHMARK(BM_CurvePlotSvg);

}  // namespace
}  // namespace suntally
