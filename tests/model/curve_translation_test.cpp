#include "model/curve_translation.h"

#include <gtest/gtest.h>

#include <bit>
#include <cstdint>
#include <random>
#include <vector>

namespace suntally {
namespace {

struct P {
    float volts;
    float amps;
};

// 3 A, 20 V at 25 C and 1000 W/m2; the slot behind the open-circuit point
// holds an older point the translation must not carry on.
ModuleCurve smallCurve() {
    ModuleCurve curve;
    curve.title = "Small";
    curve.temperature = 25;
    curve.irradiance = 1000;
    curve.shortCircuitCurrent = 3;
    const P points[] = {{0, 3}, {10, 2.5f}, {20, 0}, {7, 7}};
    for (std::size_t k = 0; k < 4; ++k) {
        curve.volts[k] = points[k].volts;
        curve.amps[k] = points[k].amps;
    }
    return curve;
}

TranslationParameters zeroParameters() { return {0, 0, 0, 0, 0}; }

void expectPoints(const ModuleCurve& curve, const std::vector<P>& points) {
    for (std::size_t k = 0; k < points.size(); ++k) {
        EXPECT_NEAR(curve.volts[k], points[k].volts, 1e-5) << "point " << k;
        EXPECT_NEAR(curve.amps[k], points[k].amps, 2e-6) << "point " << k;
    }
    for (std::size_t k = points.size(); k < curvePoints; ++k) {
        ASSERT_EQ(curve.volts[k], 0.0f) << "slot " << k;
        ASSERT_EQ(curve.amps[k], 0.0f) << "slot " << k;
    }
}

TEST(CurveTranslation, FormulasAndCrossings) {
    const auto with = [](auto change) {
        TranslationParameters p = zeroParameters();
        change(p);
        return p;
    };
    const struct {
        const char* what;
        TranslationProcedure procedure;
        float t2;
        float g2;
        TranslationParameters parameters;
        float isc;
        std::vector<P> points;
    } cases[] = {
        {"2: half the light halves the current", TranslationProcedure::two, 25, 500, zeroParameters(), 1.5f,
         {{0, 1.5f}, {10, 1.25f}, {20, 0}}},
        // -0.5 %/C of 20 V over 10 C moves every point 1 V down; the first
        // comes out at -1 V and the curve starts at its 0 V crossing.
        {"2: beta below 0 V", TranslationProcedure::two, 35, 1000, with([](auto& p) { p.betaPercent = -0.5f; }), 3,
         {{0, 2.95f}, {9, 2.5f}, {19, 0}}},
        {"2: alpha", TranslationProcedure::two, 45, 1000, with([](auto& p) { p.alphaPercent = 0.5f; }), 3.3f,
         {{0, 3.3f}, {10, 2.75f}, {20, 0}}},
        // 20 V x 0.05 x ln(e) = 1 V up.
        {"2: a", TranslationProcedure::two, 25, 2718.2818f, with([](auto& p) { p.irradianceCorrection = 0.05f; }),
         8.154845f, {{1, 8.154845f}, {11, 6.795704f}, {21, 0}}},
        // -Rs' x (I2 - I1) = +2 x I1 / 2: the drop the lost current no
        // longer makes.
        {"2: Rs'", TranslationProcedure::two, 25, 500, with([](auto& p) { p.seriesResistance = 2; }), 1.5f,
         {{3, 1.5f}, {12.5f, 1.25f}, {20, 0}}},
        // -kappa' x I2 x 10 C = -I2.
        {"2: kappa'", TranslationProcedure::two, 35, 1000, with([](auto& p) { p.curveCorrection = .1f; }), 3,
         {{0, 3 - .5f * 3 / 10.5f}, {7.5f, 2.5f}, {20, 0}}},
        // Isc x (G2/G1 - 1) = -1.5 A everywhere: the open-circuit point comes
        // out at -1.5 A and the curve ends at its 0 A crossing.
        {"1: half the light", TranslationProcedure::one, 25, 500, zeroParameters(), 1.5f,
         {{0, 1.5f}, {10, 1}, {14, 0}}},
        // alpha 1 %/C of 3 A = 0.03 A/C, beta -0.5 %/C of 20 V = -0.1 V/C;
        // the end keeps the 0.3 A the formula gives it.
        {"1: alpha and beta", TranslationProcedure::one, 35, 1000, with([](auto& p) {
             p.alphaPercent = 1;
             p.betaPercent = -.5f;
         }),
         3.3f, {{0, 3.25f}, {9, 2.8f}, {19, .3f}}},
        // V2 = V1 + 1.5 A x 1 ohm - 0.1 ohm/C x I2 x 10 C.
        {"1: Rs and kappa", TranslationProcedure::one, 35, 500, with([](auto& p) {
             p.seriesResistance = 1;
             p.curveCorrection = .1f;
         }),
         1.5f, {{0, 1.5f}, {10.5f, 1}, {15.5f, 0}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const ModuleCurve out = translateCurve(smallCurve(), c.t2, c.g2, c.procedure, c.parameters);
        EXPECT_EQ(out.title, "Small");
        EXPECT_EQ(out.temperature, c.t2);
        EXPECT_EQ(out.irradiance, c.g2);
        EXPECT_NEAR(out.shortCircuitCurrent, c.isc, 1e-5);
        expectPoints(out, c.points);
    }
}

TEST(CurveTranslation, CurvesThatLeaveTheQuadrant) {
    // All current gone: nothing of the curve is left.
    TranslationParameters fading = zeroParameters();
    fading.alphaPercent = -1;  // 0.6 A less at 45 C, 2.7 A less at a tenth of the light
    expectPoints(translateCurve(smallCurve(), 45, 100, TranslationProcedure::one, fading), {});
    // No current left where the curve reaches 0 V: -1 %/C over 100 C takes
    // it all, and 5 V less puts the first point below 0 V.
    TranslationParameters spent = zeroParameters();
    spent.alphaPercent = -1;
    spent.betaPercent = -.25f;
    expectPoints(translateCurve(smallCurve(), 125, 1000, TranslationProcedure::two, spent), {});
    // A last segment that leaves through 0 V before it reaches 0 A ends at
    // 0 V, not at a 0 A crossing below 0 V.
    ModuleCurve bent = smallCurve();
    bent.volts[2] = -10;
    bent.amps[2] = -1;
    expectPoints(translateCurve(bent, 26, 1000, TranslationProcedure::two, zeroParameters()),
                 {{0, 3}, {10, 2.5f}, {0, .75f}});
    // All voltage gone.
    TranslationParameters hot = zeroParameters();
    hot.betaPercent = -2;
    expectPoints(translateCurve(smallCurve(), 100, 1000, TranslationProcedure::two, hot), {});
    // A file whose last point lies past open circuit: the translated curve
    // still ends at 0 A, and Voc1 is that point's voltage as the file has it.
    ModuleCurve past = smallCurve();
    past.volts[2] = 21;
    past.amps[2] = -.5f;
    EXPECT_EQ(openCircuitVoltage(past), 21.0f);
    expectPoints(translateCurve(past, 25, 500, TranslationProcedure::two, zeroParameters()),
                 {{0, 1.5f}, {10, 1.25f}, {10 + 11 * 1.25f / 1.5f, 0}});
    // A file whose every slot carries current: Voc1 is its last voltage.
    ModuleCurve full;
    full.volts.fill(5);
    full.volts[200] = 21;
    full.amps.fill(1);
    EXPECT_EQ(openCircuitVoltage(full), 21.0f);
}

// A full 201-point curve that comes out below 0 V at one end and below 0 A
// at the other: the points below 0 V are dropped and the crossing of 0 A
// takes the place of the first point below it.
TEST(CurveTranslation, FullCurveLosesBothEnds) {
    ModuleCurve curve;
    curve.temperature = 25;
    curve.irradiance = 1000;
    curve.shortCircuitCurrent = 3;
    for (std::size_t k = 0; k < curvePoints; ++k) {
        curve.volts[k] = 0.125f * static_cast<float>(k);
        curve.amps[k] = 3 - static_cast<float>(k) / 128;
    }
    curve.amps[200] = 0;
    TranslationParameters p = zeroParameters();
    p.betaPercent = -1;  // of 25 V over 10 C: 2.5 V down, points 0 to 19 below 0 V
    // 1.8 A less everywhere: 0 A between points 153 and 154.
    const ModuleCurve out = translateCurve(curve, 35, 400, TranslationProcedure::one, p);
    std::vector<P> expected;
    for (std::size_t k = 20; k <= 153; ++k) expected.push_back({curve.volts[k] - 2.5f, curve.amps[k] - 1.8f});
    const P last = expected.back();
    expected.push_back({last.volts + 0.125f * last.amps / (last.amps + 0.003125f), 0});
    ASSERT_EQ(expected.size(), 135u);
    expectPoints(out, expected);
}

bool sameBits(const ModuleCurve& a, const ModuleCurve& b) {
    const auto bits = [](float x) { return std::bit_cast<std::uint32_t>(x); };
    if (a.title != b.title || bits(a.temperature) != bits(b.temperature) ||
        bits(a.irradiance) != bits(b.irradiance) || bits(a.shortCircuitCurrent) != bits(b.shortCircuitCurrent))
        return false;
    for (std::size_t k = 0; k < curvePoints; ++k) {
        if (bits(a.volts[k]) != bits(b.volts[k]) || bits(a.amps[k]) != bits(b.amps[k])) return false;
    }
    return true;
}

// At the file's own conditions the curve is the file's, whatever it holds
// (points past open circuit, -0, points behind its end) and whatever the
// procedure and parameters say.
TEST(CurveTranslation, FileConditionsGiveTheFileCurveBitForBit) {
    std::mt19937 random(20261224);
    std::uniform_real_distribution<float> value(-5, 30);
    std::uniform_real_distribution<float> coefficient(-1, 1);
    for (int round = 0; round < 200; ++round) {
        ModuleCurve file;
        file.title = "random";
        file.temperature = value(random);
        file.irradiance = 1000 * (coefficient(random) + 1.5f);
        file.shortCircuitCurrent = value(random);
        for (std::size_t k = 0; k < curvePoints; ++k) {
            file.volts[k] = value(random);
            file.amps[k] = value(random);
        }
        file.volts[3] = -0.0f;
        const TranslationParameters p{coefficient(random), 2 * coefficient(random), coefficient(random),
                                      5 * (coefficient(random) + 1), coefficient(random)};
        for (const TranslationProcedure procedure : {TranslationProcedure::one, TranslationProcedure::two}) {
            ASSERT_TRUE(sameBits(translateCurve(file, file.temperature, file.irradiance, procedure, p), file))
                << round;
        }
        CurveConditions conditions;
        conditions.fileOwn = false;
        conditions.cellTemperature = file.temperature;
        conditions.irradiance = file.irradiance;
        ASSERT_TRUE(sameBits(curveForConditions(file, conditions), file)) << round;
        conditions.fileOwn = true;
        conditions.cellTemperature = 60;
        ASSERT_TRUE(sameBits(curveForConditions(file, conditions), file)) << round;
    }
}

TEST(CurveConditions, CellTemperatureFromAmbient) {
    const struct {
        float ambient, noct, irradiance, cell;
    } cases[] = {{20, 45, 800, 45}, {25, 45, 1000, 56.25f}, {-10, 48, 200, -3}, {30, 20, 1000, 30}};
    for (const auto& c : cases) {
        EXPECT_FLOAT_EQ(noctCellTemperature(c.ambient, c.noct, c.irradiance), c.cell) << c.ambient;
        CurveConditions conditions;
        conditions.fromAmbient = true;
        conditions.ambientTemperature = c.ambient;
        conditions.noct = c.noct;
        conditions.irradiance = c.irradiance;
        conditions.cellTemperature = 99;
        EXPECT_FLOAT_EQ(cellTemperatureOf(conditions), c.cell);
        conditions.fromAmbient = false;
        EXPECT_EQ(cellTemperatureOf(conditions), 99.0f);
    }
    // The defaults of crystalline silicon.
    const TranslationParameters p;
    EXPECT_EQ(p.alphaPercent, 0.05f);
    EXPECT_EQ(p.betaPercent, -0.33f);
    EXPECT_EQ(p.irradianceCorrection, 0.06f);
    EXPECT_EQ(p.seriesResistance, 0.0f);
    EXPECT_EQ(p.curveCorrection, 0.0f);
    EXPECT_EQ(CurveConditions{}.procedure, TranslationProcedure::three);
    EXPECT_EQ(CurveConditions{}.noct, 45.0f);
}

TEST(CurveConditions, Bounds) {
    const float nan = std::numeric_limits<float>::quiet_NaN();
    const struct {
        const char* what;
        void (*change)(CurveConditions&);
        const char* problem;
    } cases[] = {
        {"defaults", [](CurveConditions&) {}, nullptr},
        {"edges", [](CurveConditions& c) { c.cellTemperature = -40; c.irradiance = 1e-3f; }, nullptr},
        {"hot edge", [](CurveConditions& c) { c.cellTemperature = 100; }, nullptr},
        {"no light", [](CurveConditions& c) { c.irradiance = 0; }, "an irradiance not above 0 W/m2"},
        {"not a number", [](CurveConditions& c) { c.irradiance = std::numeric_limits<float>::quiet_NaN(); },
         "an irradiance not above 0 W/m2"},
        {"cold", [](CurveConditions& c) { c.cellTemperature = -40.5f; }, "a cell temperature outside -40 to 100 C"},
        {"hot", [](CurveConditions& c) { c.cellTemperature = 100.5f; }, "a cell temperature outside -40 to 100 C"},
        {"ambient", [](CurveConditions& c) { c.fromAmbient = true; c.ambientTemperature = 101; },
         "an ambient temperature outside -40 to 100 C"},
        {"noct", [](CurveConditions& c) { c.fromAmbient = true; c.noct = 19; }, "a NOCT outside 20 to 80 C"},
        // 90 C + 25 / 800 x 1000 C.
        {"hot from ambient", [](CurveConditions& c) { c.fromAmbient = true; c.ambientTemperature = 90; },
         "a cell temperature outside -40 to 100 C"},
        {"cell ignored", [](CurveConditions& c) { c.fromAmbient = true; c.cellTemperature = 500; }, nullptr},
        {"alpha", [](CurveConditions& c) { c.parameters.alphaPercent = 1.5f; },
         "a current coefficient outside -1 to 1 %/C"},
        {"beta", [](CurveConditions& c) { c.parameters.betaPercent = -2.5f; },
         "a voltage coefficient outside -2 to 2 %/C"},
        {"a", [](CurveConditions& c) { c.parameters.irradianceCorrection = 2; },
         "an irradiance correction outside -1 to 1"},
        {"Rs", [](CurveConditions& c) { c.parameters.seriesResistance = -.1f; },
         "a series resistance outside 0 to 10 ohms"},
        {"kappa", [](CurveConditions& c) { c.parameters.curveCorrection = std::numeric_limits<float>::infinity(); },
         "a curve correction outside -1 to 1 ohm/C"},
    };
    for (const auto& c : cases) {
        CurveConditions conditions;
        conditions.fileOwn = false;
        c.change(conditions);
        EXPECT_EQ(checkConditions(conditions).reason(), c.problem ? c.problem : "") << c.what;
        // The file's own conditions need none of the values.
        conditions.fileOwn = true;
        EXPECT_TRUE(checkConditions(conditions).ok()) << c.what;
    }
    CurveConditions conditions;
    conditions.fileOwn = false;
    conditions.parameters.betaPercent = nan;
    EXPECT_FALSE(checkConditions(conditions).ok());

    // A file measured at no light cannot be translated, only used as it is.
    conditions = CurveConditions{};
    ModuleCurve dark = smallCurve();
    dark.irradiance = 0;
    EXPECT_TRUE(checkTranslation(dark, conditions).ok());
    conditions.fileOwn = false;
    conditions.irradiance = 0;
    EXPECT_EQ(checkTranslation(dark, conditions).reason(), "an irradiance not above 0 W/m2");
    conditions.irradiance = 800;
    EXPECT_EQ(checkTranslation(dark, conditions).reason(), "a module file measured at no irradiance");
    EXPECT_TRUE(checkTranslation(smallCurve(), conditions).ok());
}

}  // namespace
}  // namespace suntally
