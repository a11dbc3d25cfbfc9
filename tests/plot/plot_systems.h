#pragma once
// Systems to draw: the bundled examples with their module and wire files,
// and hand-made ones, each calculated as the calculation driver does it,
// with the optimum gauge displayed.
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "model/calculation.h"
#include "model/data_files.h"

namespace suntally::testing {

class QuietReport : public CalculationReport {
public:
    void passStarted() override {}
    void gaugeStarted(const std::string&) override {}
    void message(const std::string&) override {}
    void focusField(int) override {}
};

struct PlotSystem {
    std::string name;
    SystemDescription system;
    ModuleCurve curve;
    WireTable wire;
    ResultTable results;
};

inline std::string exampleBytes(const std::string& name) {
    std::string folder = SUNTALLY_EXAMPLES_DIR;
    if (const char* examples = std::getenv("SUNTALLY_EXAMPLES")) folder = examples;
    std::ifstream in(folder + "/" + name, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// False when the calculation refused the system.
inline bool calculate(PlotSystem& s) {
    QuietReport report;
    prepareCalculation(s.system, s.curve, s.wire, s.results);
    if (s.system.mptInSystem != 0) {
        runMptPass(s.system, s.curve, s.wire, s.results);
    } else {
        runBatteryPass(s.system, s.curve, s.wire, s.results, report);
    }
    if (s.results.calculationFailed) return false;
    priceGauges(s.system, s.results);
    s.results.displayedGauge = s.results.optimumGauge;
    return applyDisplayedGaugeRules(s.wire, s.results, report) == DisplayDecision::show;
}

inline PlotSystem exampleSystem(const std::string& userFile) {
    PlotSystem s;
    s.name = userFile;
    EXPECT_TRUE(parseTwelveItemsOnly(exampleBytes(userFile), s.system).ok()) << userFile;
    EXPECT_TRUE(parseModuleFile(exampleBytes(s.system.moduleFileName), s.curve, s.system.modulePrice).ok());
    EXPECT_TRUE(parseWireFile(exampleBytes(s.system.wireFileName), s.wire).ok());
    EXPECT_TRUE(calculate(s)) << userFile;
    return s;
}

// Three copper gauges of a made-up table: 4, 8 and 12.
inline WireTable smallTable() {
    WireTable wire;
    wire.title = "Test copper";
    wire.ohmsPerCmfAt0 = 10.371f;
    wire.tempCoefficient = 0.00393f;
    wire.temperature = 25;
    const char* labels[] = {"   4", "   8", "  12"};
    const float mils[] = {41740, 16510, 6530};
    const float ampacity[] = {85, 50, 25};
    for (std::size_t k = 0; k < 3; ++k) {
        wire.rows[k] = {labels[k], mils[k], ampacity[k], 0.5f / static_cast<float>(k + 1)};
    }
    wire.rowCount = 3;
    return wire;
}

inline ModuleCurve curveOf(const std::vector<std::pair<float, float>>& points, float shortCircuit) {
    ModuleCurve curve;
    curve.title = "Hand-made";
    curve.temperature = 25;
    curve.irradiance = 1000;
    curve.shortCircuitCurrent = shortCircuit;
    for (std::size_t j = 0; j < points.size(); ++j) {
        curve.volts[j] = points[j].first;
        curve.amps[j] = points[j].second;
    }
    return curve;
}

inline SystemDescription batterySystem(float battery, float series, float parallel, float distance) {
    SystemDescription system;
    system.batteryVoltage = battery;
    system.seriesModules = series;
    system.parallelModules = parallel;
    system.distance = distance;
    system.modulePrice = 300;
    system.staticDrop = 0.6f;
    system.resistiveDrop = 0.01f;
    return system;
}

// A curve of five points, so the pass accepts points far apart.
inline PlotSystem fewPointsSystem() {
    PlotSystem s;
    s.name = "five points";
    s.curve = curveOf({{0, 3.0f}, {10, 2.9f}, {15, 2.5f}, {18, 1.2f}, {20, 0}}, 3.0f);
    s.wire = smallTable();
    s.system = batterySystem(12, 1, 2, 60);
    EXPECT_TRUE(calculate(s)) << s.name;
    return s;
}

// A 2 V battery on two 21 V modules in series: the array works near short
// circuit, on the curve's first points.
inline PlotSystem nearShortCircuitSystem() {
    PlotSystem s = exampleSystem("DEFAULT.USR");
    s.name = "near short circuit";
    s.results = ResultTable{};
    s.system = batterySystem(2, 2, 3, 40);
    s.system.staticDrop = 0;
    EXPECT_TRUE(calculate(s)) << s.name;
    return s;
}

// Long thin wires on a 24 V bank: thin gauges pull the array down the knee.
inline PlotSystem longRunSystem() {
    PlotSystem s = exampleSystem("DEFAULT.USR");
    s.name = "long run";
    s.results = ResultTable{};
    s.system = batterySystem(24, 2, 4, 150);
    EXPECT_TRUE(calculate(s)) << s.name;
    return s;
}

inline std::vector<PlotSystem> batterySystems() {
    return {exampleSystem("DEFAULT.USR"), exampleSystem("ALUMINUM.USR"), exampleSystem("METRIC.USR"),
            fewPointsSystem(), nearShortCircuitSystem(), longRunSystem()};
}

}  // namespace suntally::testing
