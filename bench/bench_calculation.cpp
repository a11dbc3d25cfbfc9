// One whole calculation (preparation, the pass of the mode, pricing) on a
// full-size system: 30 gauges and a 201-point curve. The allocation counter
// shows that the passes work in place. Beside it, the curve translated to
// 60 C and 800 W/m2 alone (by the module's model, procedure 2 and 1), the
// translation with the calculation after it, and the model's fit.
#include <benchmark/benchmark.h>

#include <array>
#include <atomic>
#include <cmath>
#include <cstdlib>
#include <new>
#include <string>

#include "model/calculation.h"
#include "model/curve_translation.h"
#include "model/single_diode.h"

// The counting operator new hands out malloc memory and its operator delete
// frees it; GCC, seeing only the inlined pair, takes that for a mismatch.
#pragma GCC diagnostic ignored "-Wpragmas"
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"

namespace {

std::atomic<long> allocations{0};

}  // namespace

void* operator new(std::size_t size) {
    allocations.fetch_add(1, std::memory_order_relaxed);
    if (void* p = std::malloc(size ? size : 1)) return p;
    throw std::bad_alloc();
}
void operator delete(void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }

namespace suntally {
namespace {

class SilentReport : public CalculationReport {
public:
    void passStarted() override {}
    void gaugeStarted(const std::string& label) override { benchmark::DoNotOptimize(label.data()); }
    void message(const std::string&) override {}
    void focusField(int) override {}
};

// A 3.2 A, 21 V module: 200 points up to open circuit, whose current is 0.
ModuleCurve fullCurve() {
    ModuleCurve curve;
    curve.temperature = 25;
    curve.irradiance = 1000;
    curve.shortCircuitCurrent = 3.2f;
    for (int j = 0; j < curvePoints; ++j) {
        const double v = 21.0 * j / (curvePoints - 1);
        const double a = 3.2 * (1 - std::exp((v - 21.0) / 1.2)) / (1 - std::exp(-21.0 / 1.2));
        curve.volts[static_cast<std::size_t>(j)] = static_cast<float>(v);
        curve.amps[static_cast<std::size_t>(j)] = j == curvePoints - 1 ? 0.0f : static_cast<float>(a);
    }
    curve.model = fitModuleModel(curve);
    return curve;
}

// 30 gauges from 211600 circular mils down, each about 1.26 times thinner.
WireTable fullTable(bool lastGaugeFails) {
    WireTable wire;
    wire.ohmsPerCmfAt0 = 10.371f;
    wire.tempCoefficient = 0.00393f;
    wire.temperature = 25;
    double mils = 211600;
    for (int k = 0; k < gaugeSlots - 1; ++k) {
        WireRow& row = wire.rows[static_cast<std::size_t>(k)];
        row.gauge = std::to_string(k);
        row.gauge.insert(0, 4 - row.gauge.size(), ' ');
        row.circularMils = static_cast<float>(mils);
        row.ampacity = static_cast<float>(400 - 12 * k);
        row.pricePerFoot = static_cast<float>(mils / 100000);
        mils /= 1.26;
    }
    wire.rowCount = gaugeSlots - 1;
    // So thin that no point of the curve reaches the battery: the pass
    // covers every gauge, fails on the last one and runs again.
    if (lastGaugeFails) wire.rows[gaugeSlots - 2].circularMils = 1;
    return wire;
}

SystemDescription system(int mpt) {
    SystemDescription s;
    s.batteryVoltage = 24;
    s.seriesModules = 2;
    s.parallelModules = 4;
    s.distance = 5;
    s.modulePrice = 300;
    s.miscCost = 100;
    s.staticDrop = 0.7f;
    s.resistiveDrop = 0.01f;
    s.mptInSystem = mpt;
    s.mptEfficiency = 95;
    return s;
}

CurveConditions hotAfternoon() {
    CurveConditions conditions;
    conditions.fileOwn = false;
    conditions.cellTemperature = 60;
    conditions.irradiance = 800;
    return conditions;
}

void wholeCalculation(benchmark::State& state, int mpt, bool lastGaugeFails, int expectedMinimum,
                      bool translated = false) {
    const ModuleCurve file = fullCurve();
    ModuleCurve curve = file;
    const CurveConditions conditions = hotAfternoon();
    const WireTable wire = fullTable(lastGaugeFails);
    SystemDescription description = system(mpt);
    ResultTable results;
    SilentReport report;
    long before = 0;
    long passAllocations = 0;
    for (auto _ : state) {
        before = allocations.load(std::memory_order_relaxed);
        if (translated) curve = curveForConditions(file, conditions);
        prepareCalculation(description, curve, wire, results);
        if (mpt) {
            runMptPass(description, curve, wire, results);
        } else {
            runBatteryPass(description, curve, wire, results, report);
        }
        priceGauges(description, results);
        passAllocations += allocations.load(std::memory_order_relaxed) - before;
        benchmark::DoNotOptimize(results);
    }
    if (results.minimumGauge != expectedMinimum || results.calculationFailed) {
        state.SkipWithError("the fixture did not evaluate the expected gauges");
    }
    state.counters["gauges"] = results.minimumGauge + 1;
    state.counters["allocations"] =
        benchmark::Counter(static_cast<double>(passAllocations), benchmark::Counter::kAvgIterations);
}

void BM_BatteryCalculation(benchmark::State& state) { wholeCalculation(state, 0, false, 29); }
void BM_MptCalculation(benchmark::State& state) { wholeCalculation(state, 1, false, 29); }
// A failing gauge ends the list of evaluated gauges and the pass shows the
// gauges before it again without working them out again: the dearest case,
// failing on the last of 30 gauges, costs about what BM_BatteryCalculation
// does (its bound).
void BM_BatteryLastGaugeFails(benchmark::State& state) { wholeCalculation(state, 0, true, 28); }

// The bound of the battery pass: the point search of the 30 gauges alone,
// on the coverages and path resistances the pass works out, one point at a
// time (the plain loop) and 4 or 8 points at a time (the vector loops,
// where the machine has them). The argument: the width. The pass itself
// (BM_BatteryCalculation) uses the widest one the machine runs.
void BM_PointSearchOf30Gauges(benchmark::State& state) {
    const SearchWidth width = static_cast<SearchWidth>(state.range(0));
    if (!searchWidthRuns(width)) {
        state.SkipWithError("this machine has not the instructions of this width");
        return;
    }
    const ModuleCurve curve = fullCurve();
    const WireTable wire = fullTable(false);
    const SystemDescription description = system(0);
    ResultTable results;
    prepareCalculation(description, curve, wire, results);
    std::array<double, curvePoints> coverage{};
    const std::size_t points = pointsInUse(curve);
    for (std::size_t j = 0; j < points; ++j) coverage[j] = batteryCoverage(description, curve.volts[j]);
    std::array<float, gaugeSlots> pathResistance{};
    for (std::size_t k = 0; k < pathResistance.size(); ++k)
        pathResistance[k] = pathResistanceOf(description, results.rows[k]);
    int accepted = 0;
    for (auto _ : state) {
        for (int k = 0; k <= results.minimumGauge; ++k) {
            accepted += acceptedPoint(width, description, curve, coverage.data(), points,
                                      pathResistance[static_cast<std::size_t>(k)]);
        }
        benchmark::DoNotOptimize(accepted);
    }
    state.counters["gauges"] = results.minimumGauge + 1;
}

// The argument: the procedure.
void BM_Translation(benchmark::State& state) {
    const ModuleCurve file = fullCurve();
    CurveConditions conditions = hotAfternoon();
    conditions.procedure = static_cast<TranslationProcedure>(state.range(0));
    for (auto _ : state) {
        ModuleCurve curve = curveForConditions(file, conditions);
        benchmark::DoNotOptimize(curve);
    }
}
// The module's model fitted to the 201-point curve, as each load of a
// module file does.
void BM_ModelFit(benchmark::State& state) {
    const ModuleCurve file = fullCurve();
    if (!file.model.usable) state.SkipWithError("the fixture's curve has no model");
    for (auto _ : state) benchmark::DoNotOptimize(fitModuleModel(file).diode.seriesResistance);
}
void BM_TranslatedBatteryCalculation(benchmark::State& state) { wholeCalculation(state, 0, false, 29, true); }
void BM_TranslatedMptCalculation(benchmark::State& state) { wholeCalculation(state, 1, false, 29, true); }

BENCHMARK(BM_BatteryCalculation);
BENCHMARK(BM_MptCalculation);
BENCHMARK(BM_BatteryLastGaugeFails);
BENCHMARK(BM_PointSearchOf30Gauges)
    ->Arg(static_cast<int>(SearchWidth::one))
    ->Arg(static_cast<int>(SearchWidth::four))
    ->Arg(static_cast<int>(SearchWidth::eight));
BENCHMARK(BM_Translation)->Arg(3)->Arg(2)->Arg(1);
BENCHMARK(BM_ModelFit)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_TranslatedBatteryCalculation);
BENCHMARK(BM_TranslatedMptCalculation);

}  // namespace
}  // namespace suntally
