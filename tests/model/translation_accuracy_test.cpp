// The translation against a model: the project's single-diode generator
// (tools/make_module_curve.py --conditions) made the module's curve at five
// conditions and took alpha, beta and a from the same model. The 25 C /
// 1000 W/m2 curve translated to each other condition is compared with the
// generated one: short-circuit current, open-circuit voltage and maximum
// power, with the errors each procedure reached as the limits.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "model/curve_translation.h"
#include "model/data_files.h"
#include "rules/data_items.h"

namespace suntally {
namespace {

std::string fixtureBytes(const std::string& name) {
    const char* dir = std::getenv("SUNTALLY_TEST_DATA");
    std::ifstream in(std::filesystem::path(dir ? dir : SUNTALLY_TEST_DATA_DIR) / "translation" / name,
                     std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

ModuleCurve fixtureCurve(const std::string& name) {
    ModuleCurve curve;
    float price = 0;
    const LoadResult loaded = parseModuleFile(fixtureBytes(name), curve, price);
    EXPECT_TRUE(loaded.ok) << name << " " << loaded.reason;
    return curve;
}

struct Figures {
    double isc;
    double voc;
    double pmax;
};

// Voc: the curve's 0 A end. Procedure 1 above the file's irradiance or
// temperature keeps current at the last point, and the cleared slot behind
// it (0 V, 0 A) ends the curve: that curve is carried on along its last
// segment.
Figures figuresOf(const ModuleCurve& curve) {
    std::size_t end = 0;
    double pmax = 0;
    while (end + 1 < curvePoints && curve.amps[end] > 0) {
        pmax = std::max(pmax, static_cast<double>(curve.volts[end]) * curve.amps[end]);
        ++end;
    }
    double voc = curve.volts[end];
    if (end > 1 && curve.volts[end] < curve.volts[end - 1]) {
        const double v0 = curve.volts[end - 2], i0 = curve.amps[end - 2];
        const double v1 = curve.volts[end - 1], i1 = curve.amps[end - 1];
        voc = v1 + (v1 - v0) * i1 / (i0 - i1);
    }
    return {curve.shortCircuitCurrent, voc, pmax};
}

double percent(double value, double reference) { return (value / reference - 1) * 100; }

TEST(TranslationAccuracy, AgainstTheSingleDiodeModel) {
    const std::string params = fixtureBytes("PARAMS.DAT");
    if (params.empty()) GTEST_SKIP() << "test data not found";
    TranslationParameters p;
    DataItemReader reader(params);
    ASSERT_TRUE(reader.readNumber(p.alphaPercent) && reader.readNumber(p.betaPercent) &&
                reader.readNumber(p.irradianceCorrection));
    const ModuleCurve measured = fixtureCurve("T25G1000.MOD");
    ASSERT_EQ(measured.temperature, 25.0f);
    ASSERT_EQ(measured.irradiance, 1000.0f);

    // Limits in percent: the errors reached, rounded up.
    const struct {
        const char* file;
        TranslationProcedure procedure;
        double isc, voc, pmax;
    } cases[] = {
        {"T45G800.MOD", TranslationProcedure::two, 0.01, 0.02, 1.1},
        {"T60G1000.MOD", TranslationProcedure::two, 0.01, 0.01, 1.8},
        // The model's 150-ohm shunt takes the same current at any light,
        // which the translation scales with the irradiance.
        {"T25G200.MOD", TranslationProcedure::two, 0.01, 0.01, 11.2},
        {"T0G1100.MOD", TranslationProcedure::two, 0.01, 0.2, 0.9},
        {"T45G800.MOD", TranslationProcedure::one, 0.25, 0.4, 0.7},
        {"T60G1000.MOD", TranslationProcedure::one, 0.01, 0.16, 2},
        {"T25G200.MOD", TranslationProcedure::one, 0.01, 2.2, 2.2},
        {"T0G1100.MOD", TranslationProcedure::one, 0.12, 0.3, 0.6},
    };
    std::printf("condition        procedure  Isc %%    Voc %%    Pmax %%\n");
    for (const auto& c : cases) {
        SCOPED_TRACE(c.file);
        const ModuleCurve generated = fixtureCurve(c.file);
        const ModuleCurve translated =
            translateCurve(measured, generated.temperature, generated.irradiance, c.procedure, p);
        const Figures want = figuresOf(generated);
        const Figures got = figuresOf(translated);
        const Figures error{percent(got.isc, want.isc), percent(got.voc, want.voc), percent(got.pmax, want.pmax)};
        std::printf("%4g C %5g W/m2  %d          %+7.3f  %+7.3f  %+7.3f\n", static_cast<double>(generated.temperature),
                    static_cast<double>(generated.irradiance), static_cast<int>(c.procedure), error.isc, error.voc,
                    error.pmax);
        EXPECT_LE(std::abs(error.isc), c.isc);
        EXPECT_LE(std::abs(error.voc), c.voc);
        EXPECT_LE(std::abs(error.pmax), c.pmax);
    }
}

}  // namespace
}  // namespace suntally
