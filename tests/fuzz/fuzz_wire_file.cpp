// The wire loader on any bytes: an accepted table has at most 30 rows,
// 4-character labels up to its first empty one and an empty slot behind its
// rows; the whole calculation runs on it.
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "model/calculation.h"
#include "model/data_files.h"

using namespace suntally;

namespace {

class QuietReport : public CalculationReport {
public:
    void passStarted() override {}
    void gaugeStarted(const std::string& label) override {
        if (label.size() != 4) std::abort();
    }
    void message(const std::string&) override {}
    void focusField(int) override {}
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    WireTable wire;
    wire.title = "previous";
    const LoadResult result = parseWireFile(bytes, wire);
    if (!result.ok) {
        if (result.reason.empty() || wire.title != "previous") std::abort();
        return 0;
    }
    if (wire.rowCount < 0 || wire.rowCount > 30) std::abort();
    for (int k = wire.rowCount; k < gaugeSlots; ++k) {
        if (!wire.rows[static_cast<std::size_t>(k)].gauge.empty()) std::abort();
    }
    for (const WireRow& row : wire.rows) {
        if (row.gauge.empty()) break;
        if (row.gauge.size() != 4) std::abort();
    }

    ModuleCurve curve;
    curve.shortCircuitCurrent = 3.2f;
    const float points[][2] = {{0, 3.2f}, {10, 3.1f}, {14, 2.9f}, {16, 2.5f}, {18, 1.5f}, {20, 0}};
    for (std::size_t j = 0; j < 6; ++j) {
        curve.volts[j] = points[j][0];
        curve.amps[j] = points[j][1];
    }
    for (int mpt = 0; mpt < 2; ++mpt) {
        SystemDescription system;
        system.batteryVoltage = 12;
        system.seriesModules = 1;
        system.parallelModules = 2;
        system.distance = 40;
        system.modulePrice = 300;
        system.mptInSystem = mpt;
        ResultTable results;
        QuietReport report;
        prepareCalculation(system, curve, wire, results);
        if (results.minimumGauge >= wire.rowCount && wire.rowCount > 0) std::abort();
        if (mpt) {
            runMptPass(system, curve, wire, results);
        } else {
            runBatteryPass(system, curve, wire, results, report);
        }
        if (results.calculationFailed) continue;
        priceGauges(system, results);
        if (applyDisplayedGaugeRules(wire, results, report) == DisplayDecision::show &&
            (results.displayedGauge < 0 || results.displayedGauge > results.minimumGauge))
            std::abort();
    }
    return 0;
}
