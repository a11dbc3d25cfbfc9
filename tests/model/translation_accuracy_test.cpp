// The translation against a model: the project's single-diode generator
// (tools/make_module_curve.py --conditions) made the module's curve at five
// conditions and took alpha, beta, a and the series resistance from the
// same model, once with a shunt that stays and once with one that follows
// the light. The 25 C / 1000 W/m2 curve translated to each other condition
// is compared with the generated one: short-circuit current, open-circuit
// voltage and maximum power, with the errors each procedure reached as the
// limits.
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
    const Outcome loaded = parseModuleFile(fixtureBytes(name), curve, price);
    EXPECT_TRUE(loaded.ok()) << name << " " << loaded.reason();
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

// The correction parameters of one set of fixtures: alpha, beta and a as
// the model gives them, and its series resistance as Rs' (procedure 2) and
// Rs (procedure 1).
TranslationParameters fixtureParameters(const std::string& name) {
    const std::string bytes = fixtureBytes(name);
    TranslationParameters p;
    DataItemReader reader(bytes);
    EXPECT_TRUE(reader.readNumber(p.alphaPercent) && reader.readNumber(p.betaPercent) &&
                reader.readNumber(p.irradianceCorrection) && reader.readNumber(p.seriesResistance))
        << name;
    return p;
}

TEST(TranslationAccuracy, AgainstTheSingleDiodeModel) {
    if (fixtureBytes("PARAMS.DAT").empty()) GTEST_SKIP() << "test data not found";
    // Limits in percent: the errors reached, rounded up. T: the model's
    // 150-ohm shunt stays at every irradiance, so at 200 W/m2 it takes five
    // times the share of the current that procedure 2, scaling the whole
    // current with the light, leaves it. L: the shunt conductance follows
    // the light, as the light current does, and procedure 2 carries the
    // curve over; procedure 1, shifting the current by a constant, is then
    // the one that misses at low light.
    // pmax0: the maximum power's error with the series resistance left at
    // 0, as the CONDITIONS dialog starts.
    const struct {
        const char* file;
        TranslationProcedure procedure;
        double isc, voc, pmax, pmax0;
    } cases[] = {
        {"T45G800.MOD", TranslationProcedure::two, 0.01, 0.02, 1.7, 1.1},
        {"T60G1000.MOD", TranslationProcedure::two, 0.01, 0.01, 1.7, 1.8},
        {"T25G200.MOD", TranslationProcedure::two, 0.01, 0.01, 13.9, 11.2},
        {"T0G1100.MOD", TranslationProcedure::two, 0.01, 0.18, 1.1, 0.9},
        {"T45G800.MOD", TranslationProcedure::one, 0.25, 0.12, 1.3, 0.7},
        {"T60G1000.MOD", TranslationProcedure::one, 0.01, 0.11, 1.9, 2},
        {"T25G200.MOD", TranslationProcedure::one, 0.01, 0.03, 0.5, 2.2},
        {"T0G1100.MOD", TranslationProcedure::one, 0.12, 0.1, 0.9, 0.6},
        {"L45G800.MOD", TranslationProcedure::two, 0.02, 0.07, 1, 0.4},
        {"L60G1000.MOD", TranslationProcedure::two, 0.01, 0.01, 1.7, 1.8},
        {"L25G200.MOD", TranslationProcedure::two, 0.09, 0.01, 0.4, 2.7},
        {"L0G1100.MOD", TranslationProcedure::two, 0.02, 0.15, 0.8, 0.6},
        {"L45G800.MOD", TranslationProcedure::one, 0.23, 0.06, 0.5, 0.5},
        {"L60G1000.MOD", TranslationProcedure::one, 0.01, 0.11, 1.9, 2},
        {"L25G200.MOD", TranslationProcedure::one, 0.09, 1, 13.1, 15.3},
        {"L0G1100.MOD", TranslationProcedure::one, 0.13, 0.12, 0.5, 0.3},
    };
    std::printf("module               condition        procedure  Isc %%    Voc %%    Pmax %%   Pmax %% (Rs 0)\n");
    for (const auto& c : cases) {
        SCOPED_TRACE(c.file);
        const bool lightShunt = c.file[0] == 'L';
        const TranslationParameters p = fixtureParameters(lightShunt ? "LPARAMS.DAT" : "PARAMS.DAT");
        const ModuleCurve measured = fixtureCurve(lightShunt ? "L25G1000.MOD" : "T25G1000.MOD");
        ASSERT_EQ(measured.temperature, 25.0f);
        ASSERT_EQ(measured.irradiance, 1000.0f);
        const ModuleCurve generated = fixtureCurve(c.file);
        const ModuleCurve translated =
            translateCurve(measured, generated.temperature, generated.irradiance, c.procedure, p);
        const Figures want = figuresOf(generated);
        const Figures got = figuresOf(translated);
        const Figures error{percent(got.isc, want.isc), percent(got.voc, want.voc), percent(got.pmax, want.pmax)};
        TranslationParameters withoutRs = p;
        withoutRs.seriesResistance = 0;
        const double pmax0Error = percent(
            figuresOf(translateCurve(measured, generated.temperature, generated.irradiance, c.procedure, withoutRs))
                .pmax,
            want.pmax);
        std::printf("%-20s %4g C %5g W/m2  %d          %+7.3f  %+7.3f  %+7.3f  %+7.3f\n",
                    lightShunt ? "shunt follows light" : "constant shunt", static_cast<double>(generated.temperature),
                    static_cast<double>(generated.irradiance), static_cast<int>(c.procedure), error.isc, error.voc,
                    error.pmax, pmax0Error);
        EXPECT_LE(std::abs(error.isc), c.isc);
        EXPECT_LE(std::abs(error.voc), c.voc);
        EXPECT_LE(std::abs(error.pmax), c.pmax);
        EXPECT_LE(std::abs(pmax0Error), c.pmax0);
    }
}

}  // namespace
}  // namespace suntally
