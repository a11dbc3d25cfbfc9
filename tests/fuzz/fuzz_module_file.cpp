// The module loader on any bytes, and both passes on every curve it accepts,
// as the file gives it and translated to other conditions.
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "fuzz/calculate_both_modes.h"
#include "model/curve_translation.h"
#include "model/data_files.h"

using namespace suntally;

namespace {

// A translated curve keeps no point below 0 V or 0 A, and every slot
// behind the point that ends it is cleared.
void checkTranslatedCurve(const ModuleCurve& curve) {
    const std::size_t end = pointsInUse(curve);
    for (std::size_t k = 0; k < curvePoints; ++k) {
        if (k <= end && (curve.volts[k] < 0 || curve.amps[k] < 0)) std::abort();
        if (k > end && (curve.volts[k] != 0 || curve.amps[k] != 0)) std::abort();
    }
}

// Conditions on both sides of any file's and at the ends of the ranges the
// dialog takes.
CurveConditions conditionsAt(float temperature, float irradiance, TranslationProcedure procedure,
                             TranslationParameters parameters = {}) {
    CurveConditions conditions;
    conditions.fileOwn = false;
    conditions.cellTemperature = temperature;
    conditions.irradiance = irradiance;
    conditions.procedure = procedure;
    conditions.parameters = parameters;
    return conditions;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    ModuleCurve curve;
    curve.title = "previous";
    float price = -1;
    const Outcome result = parseModuleFile(bytes, curve, price);
    if (!result.ok()) {
        if (result.reason().empty() || curve.title != "previous" || price != -1) std::abort();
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

    using enum TranslationProcedure;
    const CurveConditions conditions[] = {
        conditionsAt(60, 800, two),
        conditionsAt(0, 1100, one),
        conditionsAt(25, 200, one, {.alphaPercent = 1, .betaPercent = -2, .seriesResistance = 10,
                                    .curveCorrection = 1}),
        conditionsAt(100, 5000, two, {.alphaPercent = -1, .betaPercent = 2, .irradianceCorrection = -1,
                                      .seriesResistance = 10, .curveCorrection = -1}),
        conditionsAt(-40, 0.001f, two, {.irradianceCorrection = 1}),
        conditionsAt(60, 800, three),
        conditionsAt(100, 5000, three, {.alphaPercent = 1}),
        conditionsAt(-40, 0.001f, three, {.alphaPercent = -1}),
    };
    for (const CurveConditions& c : conditions) {
        if (!checkTranslation(curve, c).ok()) continue;
        const ModuleCurve translated = curveForConditions(curve, c);
        // At the file's own conditions the curve is the file's, slots
        // behind its end as they are.
        if (c.cellTemperature != curve.temperature || c.irradiance != curve.irradiance)
            checkTranslatedCurve(translated);
        calculateBothModes(translated, wire, system);
    }
    return 0;
}
