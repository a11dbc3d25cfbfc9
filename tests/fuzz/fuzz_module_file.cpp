// The module loader on any bytes, and both passes on every curve it accepts.
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "fuzz/calculate_both_modes.h"
#include "model/data_files.h"

using namespace suntally;


extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    ModuleCurve curve;
    curve.title = "previous";
    float price = -1;
    const LoadResult result = parseModuleFile(bytes, curve, price);
    if (!result.ok) {
        if (result.reason.empty() || curve.title != "previous" || price != -1) std::abort();
        return 0;
    }

    WireTable wire;
    wire.ohmsPerCmfAt0 = 10.4f;
    wire.rows[0] = {" 4/0", 211600, 230, 3.2f};
    wire.rows[1] = {"  10", 10380, 35, 0.3f};
    wire.rows[2] = {"  22", 640, 7, 0.05f};
    wire.rowCount = 3;
    SystemDescription system;
    system.batteryVoltage = 12;
    system.seriesModules = 1;
    system.parallelModules = 1;
    system.distance = 30;
    calculateBothModes(curve, wire, system);
    return 0;
}
