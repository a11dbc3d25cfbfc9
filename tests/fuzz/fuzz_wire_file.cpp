// The wire loader on any bytes: an accepted table has at most 30 rows,
// 4-character labels up to its first empty one and an empty slot behind its
// rows; the whole calculation runs on it.
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "fuzz/calculate_both_modes.h"
#include "model/data_files.h"

using namespace suntally;


extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    WireTable wire;
    wire.title = "previous";
    const Outcome result = parseWireFile(bytes, wire);
    if (!result.ok()) {
        if (result.reason().empty() || wire.title != "previous") std::abort();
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
    SystemDescription system;
    system.batteryVoltage = 12;
    system.seriesModules = 1;
    system.parallelModules = 2;
    system.distance = 40;
    system.modulePrice = 300;
    calculateBothModes(curve, wire, system);
    return 0;
}
