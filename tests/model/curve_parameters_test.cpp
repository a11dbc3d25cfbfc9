// Rs' and a from the measured curve: the single-diode model fitted to a
// curve the project's generator made from known parameters gives them
// back, and a curve it cannot be fitted to leaves the parameters as given.
#include "model/curve_parameters.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "model/data_files.h"
#include "model/single_diode.h"

namespace suntally {
namespace {

ModuleCurve testCurve(const std::string& folder, const std::string& name) {
    const char* dir = std::getenv("SUNTALLY_TEST_DATA");
    std::ifstream in(std::filesystem::path(dir ? dir : SUNTALLY_TEST_DATA_DIR) / folder / name, std::ios::binary);
    const std::string bytes{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    ModuleCurve curve;
    float price = 0;
    EXPECT_TRUE(parseModuleFile(bytes, curve, price).ok()) << name;
    return curve;
}

TEST(CurveParameters, FitGivesTheGeneratorsModelBack) {
    // tools/make_module_curve.py: the example's 36 cells (n 1.2, Rs 0.15,
    // Rsh 150) and two of the year check's modules.
    const struct {
        const char* folder;
        const char* file;
        double cells, ideality, rs, rsh;
    } cases[] = {
        {"translation", "T25G1000.MOD", 36, 1.2, 0.15, 150},
        {"year", "M72.MOD", 72, 1.1, 0.5, 300},
        {"year", "M60.MOD", 60, 1.3, 0.35, 80},
    };
    const double vt = 1.380649e-23 * 298.15 / 1.602176634e-19;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.file);
        const ModuleCurve curve = testCurve(c.folder, c.file);
        const ModuleModel& fit = curve.model;  // fitted as the file was read
        ASSERT_TRUE(fit.usable);
        EXPECT_NEAR(fit.diode.idealityVoltage, c.ideality * c.cells * vt, 0.05 * c.ideality * c.cells * vt);
        EXPECT_NEAR(fit.diode.seriesResistance, c.rs, 0.05 * c.rs);
        EXPECT_NEAR(1 / fit.diode.shuntConductance, c.rsh, 0.05 * c.rsh);
        // The estimate is not left at 0, and the temperature side stays.
        TranslationParameters given;
        given.alphaPercent = 0.04f;
        given.curveCorrection = 0.001f;
        for (const auto procedure : {TranslationProcedure::one, TranslationProcedure::two}) {
            const TranslationParameters p = curveParameters(curve, given, procedure);
            EXPECT_GT(p.seriesResistance, 0.05f);
            EXPECT_LT(p.seriesResistance, 1.0f);
            EXPECT_EQ(p.alphaPercent, 0.04f);
            EXPECT_EQ(p.curveCorrection, 0.001f);
            if (procedure == TranslationProcedure::two) {
                EXPECT_GT(p.irradianceCorrection, 0.03f);
                EXPECT_LT(p.irradianceCorrection, 0.12f);
            } else {
                EXPECT_EQ(p.irradianceCorrection, given.irradianceCorrection);
            }
        }
    }
}

TEST(CurveParameters, CurvesWithoutAModelKeepTheGivenParameters) {
    TranslationParameters given;
    given.seriesResistance = 0.3f;
    ModuleCurve empty;
    empty.irradiance = 1000;
    ModuleCurve fewPoints = testCurve("translation", "T25G1000.MOD");
    for (std::size_t k = 4; k < fewPoints.amps.size(); ++k) fewPoints.amps[k] = 0;  // four points and the end
    fewPoints.model = {};
    ModuleCurve line;  // a straight line from Isc to Voc: no diode in it
    line.irradiance = 1000;
    for (int j = 0; j < 11; ++j) {
        line.volts[static_cast<std::size_t>(j)] = static_cast<float>(2.0 * j);
        line.amps[static_cast<std::size_t>(j)] = static_cast<float>(3.0 - 0.3 * j);
    }
    for (const ModuleCurve* curve : {&empty, &fewPoints}) {
        EXPECT_FALSE(fitModuleModel(*curve).usable);
        EXPECT_EQ(curveParameters(*curve, given).seriesResistance, 0.3f);
    }
    const TranslationParameters p = curveParameters(line, given);
    EXPECT_TRUE(std::isfinite(p.seriesResistance) && p.seriesResistance >= 0 && p.seriesResistance <= 10);
}

}  // namespace
}  // namespace suntally
