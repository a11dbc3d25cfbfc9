#include "model/calculation.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <initializer_list>
#include <limits>
#include <random>
#include <string>
#include <utility>
#include <vector>

namespace suntally {
namespace {

using Events = std::vector<std::string>;

class RecordingReport : public CalculationReport {
public:
    void passStarted() override { events.push_back("pass"); }
    void gaugeStarted(const std::string& label) override { events.push_back("gauge " + label); }
    void message(const std::string& text) override { events.push_back("message " + text); }
    void focusField(int field) override { events.push_back("focus " + std::to_string(field)); }
    Events events;
};

ModuleCurve curveOf(std::initializer_list<std::pair<float, float>> points, float shortCircuit = 3.0f) {
    ModuleCurve curve;
    curve.shortCircuitCurrent = shortCircuit;
    std::size_t k = 0;
    for (const auto& [v, a] : points) {
        curve.volts[k] = v;
        curve.amps[k] = a;
        ++k;
    }
    return curve;
}

// One module from short circuit to open circuit.
ModuleCurve standardCurve() {
    return curveOf({{0, 3.0f}, {10, 3.0f}, {12, 2.9f}, {13, 2.75f}, {14, 2.5f}, {15, 2.0f},
                    {16, 1.5f}, {17, 1.0f}, {18, 0}});
}

struct Row {
    const char* label;
    float circularMils;
    float ampacity = 1000;
    float pricePerFoot = 0.25f;
};

// Resistivity 16 ohm-cmil/ft at any temperature, so that with a distance of
// 16 ft a row of c circular mils has a wire run of 512 / c ohms.
WireTable wireOf(std::initializer_list<Row> rows) {
    WireTable wire;
    wire.ohmsPerCmfAt0 = 16;
    std::size_t k = 0;
    for (const Row& row : rows) {
        wire.rows[k++] = {row.label, row.circularMils, row.ampacity, row.pricePerFoot};
    }
    wire.rowCount = static_cast<int>(k);
    return wire;
}

WireTable eightGauges() {
    // 0.125, 0.25, 0.5, 1, 2, 4, 8 and 16 ohms.
    return wireOf({{" 4/0", 4096}, {" 2/0", 2048}, {" 1/0", 1024}, {"   2", 512},
                   {"   4", 256}, {"   6", 128}, {"   8", 64}, {"  10", 32}});
}

SystemDescription batterySystem(float battery) {
    SystemDescription system;
    system.batteryVoltage = battery;
    system.seriesModules = 1;
    system.parallelModules = 1;
    system.distance = 16;
    return system;
}

struct PassRun {
    ResultTable results;
    RecordingReport report;
};

PassRun battery(const SystemDescription& system, const ModuleCurve& curve, const WireTable& wire) {
    PassRun run;
    prepareCalculation(system, curve, wire, run.results);
    runBatteryPass(system, curve, wire, run.results, run.report);
    return run;
}

TEST(Preparation, ResistivityResistanceAndAmpacityLimit) {
    SystemDescription system = batterySystem(12);
    system.parallelModules = 10;
    WireTable wire = wireOf({{"   a", 1024, 200}, {"   b", 512, 150}, {"   c", 256, 80}, {"   d", 128, 120}});
    wire.ohmsPerCmfAt0 = 10;
    wire.tempCoefficient = 0.004f;
    wire.temperature = 25;
    ResultTable results;
    prepareCalculation(system, standardCurve(), wire, results);
    // (0.004 * 25 + 1) * 10 in double is 11.0000000208..., stored as float 11.
    EXPECT_EQ(results.resistivityAtTemperature, 11.0f);
    EXPECT_EQ(results.rows[0].wireResistance, static_cast<float>(11.0 / 1024 * 16 * 2));
    EXPECT_EQ(results.rows[3].wireResistance, 2.75f);  // every row, evaluated or not
    EXPECT_EQ(results.rows[4].wireResistance, 0.0f);   // behind the table
    EXPECT_EQ(results.arrayShortCircuitCurrent, 30.0f);
    EXPECT_EQ(results.minimumGauge, 3);
}

TEST(Preparation, AmpacityRunStopsAtTheFirstRowThatFails) {
    const struct {
        float shortCircuit;
        int minimumGauge;
    } cases[] = {
        {10, 1},   // 100 A: 200, 150 pass, 80 ends the run although 120 would pass
        {20, -1},  // 200 A: not strictly above
        {1, 3},    // every row: the run ends at the empty label
    };
    WireTable wire = wireOf({{"   a", 1024, 200}, {"   b", 512, 150}, {"   c", 256, 80}, {"   d", 128, 120}});
    for (const auto& c : cases) {
        SystemDescription system = batterySystem(12);
        system.parallelModules = 10;
        ResultTable results;
        prepareCalculation(system, curveOf({{0, 1}}, c.shortCircuit), wire, results);
        EXPECT_EQ(results.minimumGauge, c.minimumGauge) << c.shortCircuit;
    }
}

TEST(BatteryPass, FirstCoveringPointAndReplacedModuleVoltage) {
    SystemDescription system = batterySystem(12);
    system.staticDrop = 0.5f;
    system.resistiveDrop = 0.125f;
    PassRun run = battery(system, standardCurve(), wireOf({{" 4/0", 4096, 1000, 0.25f}}));
    const GaugeResult& row = run.results.rows[0];
    // Path 0.25 ohm: at 13 V, 2.75 A the excess is -0.1875; 14 V, 2.5 A covers.
    EXPECT_EQ(row.pathResistance, 0.25f);
    EXPECT_EQ(row.moduleCurrent, 2.5f);
    EXPECT_EQ(row.pathDrop, 0.625f);
    EXPECT_EQ(row.wireDrop, 0.3125f);
    EXPECT_EQ(row.totalDrop, 1.125f);
    EXPECT_EQ(row.moduleVoltage, 13.125f);  // (12 + 1.125) / 1, below the point's 14 V
    EXPECT_EQ(row.arrayWatts, 32.8125f);
    EXPECT_EQ(row.useableWatts, 30.0f);
    EXPECT_EQ(row.wireCost, 8.0f);
    EXPECT_EQ(run.results.minimumGauge, 0);
    EXPECT_FALSE(run.results.calculationFailed);
    EXPECT_EQ(run.report.events, (Events{"pass", "gauge  4/0"}));
}

TEST(BatteryPass, ExcessIsComparedAsAFloat) {
    // Excesses 1 - 2^-30 and 1 - 2^-29 differ as doubles but are both 1 as
    // floats: the first point keeps the operating point.
    SystemDescription system = batterySystem(0);
    system.distance = 0;
    system.resistiveDrop = 1.0f / (1 << 30);
    const ModuleCurve curve = curveOf({{1, 1}, {1, 2}});
    PassRun run = battery(system, curve, wireOf({{"   a", 1024}}));
    EXPECT_EQ(run.results.rows[0].moduleCurrent, 1.0f);
}

TEST(BatteryPass, ExcessOfExactlyZeroIsAccepted) {
    SystemDescription system = batterySystem(12);
    system.distance = 0;
    system.resistiveDrop = 0.5f;
    PassRun run = battery(system, curveOf({{12.5f, 2.0f}, {13, 2.0f}, {14, 1.0f}, {15, 0}}), wireOf({{"   a", 1024}}));
    EXPECT_EQ(run.results.rows[0].moduleCurrent, 2.0f);
    EXPECT_EQ(run.results.rows[0].moduleVoltage, 13.0f);  // (12 + 1) / 1
}

TEST(BatteryPass, SeriesNoteOncePerPass) {
    SystemDescription system = batterySystem(12);
    system.seriesModules = 2;
    // Only the short-circuit point is in use: 16 V covers 12 V for the two
    // thick gauges; the third (2 ohm) cannot reach it and restarts the pass.
    const ModuleCurve curve = curveOf({{8, 3.0f}, {9, 0}});
    PassRun run = battery(system, curve, wireOf({{"   a", 4096}, {"   b", 2048}, {"   c", 256}}));
    const std::string note = std::string("message ") + calculationText::seriesNote;
    EXPECT_EQ(run.report.events, (Events{"pass", "gauge    a", note, "focus 2", "gauge    b", "gauge    c",
                                         "gauge    a", note, "focus 2", "gauge    b"}));
    EXPECT_EQ(run.results.minimumGauge, 1);
    EXPECT_FALSE(run.results.calculationFailed);
    // The results are computed as usual after the note.
    EXPECT_EQ(run.results.rows[1].moduleCurrent, 3.0f);
    EXPECT_EQ(run.results.rows[1].moduleVoltage, 6.375f);  // (12 + 0.75) / 2
}

TEST(BatteryPass, NoSeriesNoteForOneModule) {
    PassRun run = battery(batterySystem(0.5f), curveOf({{8, 3.0f}, {9, 0}}), wireOf({{"   a", 4096}}));
    EXPECT_EQ(run.report.events, (Events{"pass", "gauge    a"}));
}

TEST(BatteryPass, ThinnerGaugeWithoutOperatingPointRestartsSilently) {
    // 14 V battery: the 4 ohm gauge (row 5) finds no point.
    PassRun run = battery(batterySystem(14), standardCurve(), eightGauges());
    EXPECT_EQ(run.results.minimumGauge, 4);
    EXPECT_FALSE(run.results.calculationFailed);
    EXPECT_EQ(run.report.events,
              (Events{"pass", "gauge  4/0", "gauge  2/0", "gauge  1/0", "gauge    2", "gauge    4", "gauge    6",
                      "gauge  4/0", "gauge  2/0", "gauge  1/0", "gauge    2", "gauge    4"}));
    // Row 4 (2 ohms) works at 17 V, 1 A.
    EXPECT_EQ(run.results.rows[4].moduleCurrent, 1.0f);
    EXPECT_EQ(run.results.rows[4].moduleVoltage, 16.0f);
    EXPECT_EQ(run.results.rows[4].useableWatts, 14.0f);
}

TEST(BatteryPass, NoOperatingPointForTheFirstGauge) {
    ResultTable results;
    RecordingReport report;
    SystemDescription system = batterySystem(20);  // above the open-circuit 18 V
    const ModuleCurve curve = standardCurve();
    const WireTable wire = eightGauges();
    prepareCalculation(system, curve, wire, results);
    results.rows[1].useableWatts = 99;  // from an earlier calculation
    runBatteryPass(system, curve, wire, results, report);
    EXPECT_EQ(results.minimumGauge, -1);
    EXPECT_TRUE(results.calculationFailed);
    EXPECT_EQ(report.events, (Events{"pass", "gauge  4/0", "focus 2",
                                     "message ~~    Decrease battery voltage~      or increase series modules~~~"
                                     "         Error code: SD=100M"}));
    EXPECT_EQ(results.rows[1].useableWatts, 99.0f);
}

TEST(BatteryPass, EmptyCurveHasNoOperatingPoint) {
    PassRun run = battery(batterySystem(12), ModuleCurve{}, eightGauges());
    EXPECT_TRUE(run.results.calculationFailed);
}

TEST(BatteryPass, FullCurveWithoutZeroCurrentEndsAtTheLastSlot) {
    ModuleCurve curve;
    for (std::size_t j = 0; j < curve.amps.size(); ++j) {
        curve.volts[j] = static_cast<float>(j);
        curve.amps[j] = 1;
    }
    curve.shortCircuitCurrent = 1;
    PassRun run = battery(batterySystem(199.5f), curve, wireOf({{"   a", 1 << 20}}));
    EXPECT_EQ(run.results.rows[0].moduleCurrent, 1.0f);
    EXPECT_FALSE(run.results.calculationFailed);
    PassRun none = battery(batterySystem(201), curve, wireOf({{"   a", 1 << 20}}));
    EXPECT_TRUE(none.results.calculationFailed);
}

TEST(BatteryPass, ZeroModuleVoltage) {
    // A negative static drop lets the 0 V short-circuit point cover the battery.
    SystemDescription system = batterySystem(12);
    system.staticDrop = -13;
    PassRun run = battery(system, standardCurve(), eightGauges());
    EXPECT_EQ(run.results.minimumGauge, -1);
    EXPECT_TRUE(run.results.calculationFailed);
    EXPECT_EQ(run.report.events,
              (Events{"pass", "gauge  4/0", "focus 2",
                      "message ~~   It may be necessary to~    increase series modules~~~     Error code: MV = 0"}));
}

TEST(BatteryPass, ZeroModuleVoltageOnAThinnerGaugeRestarts) {
    // The short-circuit point at 0 V covers the battery only through the
    // smaller resistance of the second row (a table out of order): row 0
    // (0.25 ohm) works at 10 V, row 1 (0.125 ohm) at 0 V.
    SystemDescription system = batterySystem(12);
    system.staticDrop = -12.5f;
    const ModuleCurve curve = curveOf({{0, 3.0f}, {10, 0.5f}, {11, 0}});
    PassRun run = battery(system, curve, wireOf({{"   a", 2048}, {"   b", 4096}}));
    EXPECT_EQ(run.results.minimumGauge, 0);
    EXPECT_FALSE(run.results.calculationFailed);
    EXPECT_EQ(run.report.events, (Events{"pass", "gauge    a", "gauge    b", "gauge    a"}));
}

TEST(BatteryPass, RunAgainShowsTheSeriesNoteOnlyWhereItCameBeforeTheFailedGauge) {
    // Two modules in series, a 12 V battery. The note comes at the second
    // gauge, which takes the short-circuit point; the first works further
    // along the curve.
    const std::string note = std::string("message ") + calculationText::seriesNote;
    struct Case {
        const char* what;
        float staticDrop;
        ModuleCurve curve;
        WireTable wire;
        Events events;
    };
    const Case cases[] = {
        // b (0.125 ohm) works at the short-circuit point, which is at 0 V.
        {"the note at the gauge that fails", -12.5f, curveOf({{0, 3.0f}, {10, 0.5f}, {11, 0}}),
         wireOf({{"   a", 2048}, {"   b", 4096}}),
         {"pass", "gauge    a", "gauge    b", note, "focus 2", "gauge    a"}},
        // a (2 ohms) works at 12 V, b (0.5 ohm) at 8 V; x (16 ohms) at none.
        {"the note before the gauge that fails", 0, curveOf({{8, 3.0f}, {12, 1.0f}, {13, 0}}),
         wireOf({{"   a", 256}, {"   b", 1024}, {"   x", 32}}),
         {"pass", "gauge    a", "gauge    b", note, "focus 2", "gauge    x", "gauge    a", "gauge    b", note,
          "focus 2"}},
    };
    for (const Case& c : cases) {
        SystemDescription system = batterySystem(12);
        system.seriesModules = 2;
        system.staticDrop = c.staticDrop;
        PassRun run = battery(system, c.curve, c.wire);
        EXPECT_EQ(run.report.events, c.events) << c.what;
        EXPECT_FALSE(run.results.calculationFailed) << c.what;
    }
}

TEST(BatteryPass, NoDistanceAndNoResistanceGiveEqualOperatingPoints) {
    SystemDescription system = batterySystem(12);
    system.distance = 0;
    PassRun run = battery(system, standardCurve(), eightGauges());
    ASSERT_EQ(run.results.minimumGauge, 7);
    for (std::size_t k = 0; k < 8; ++k) {
        const GaugeResult& row = run.results.rows[k];
        EXPECT_EQ(row.pathResistance, 0.0f);
        EXPECT_EQ(row.pathDrop, 0.0f);
        EXPECT_EQ(row.wireDrop, 0.0f);
        EXPECT_EQ(row.moduleCurrent, 2.9f) << k;  // 12 V exactly: excess 0
        EXPECT_EQ(row.moduleVoltage, 12.0f);
        EXPECT_EQ(row.wireCost, 0.0f);
    }
}

TEST(BatteryPass, ModuleCountsAreNeverRounded) {
    SystemDescription system = batterySystem(12);
    system.seriesModules = 2.5f;
    system.parallelModules = 1.5f;
    system.distance = 0;
    // 2.5 * 5 V = 12.5 V covers 12 V at the second point.
    PassRun run = battery(system, curveOf({{4, 3.0f}, {5, 2.0f}, {6, 0}}), wireOf({{"   a", 1024}}));
    const GaugeResult& row = run.results.rows[0];
    EXPECT_EQ(row.moduleCurrent, 2.0f);
    EXPECT_EQ(row.moduleVoltage, 4.8f);         // 12 / 2.5
    EXPECT_EQ(row.useableWatts, 36.0f);         // 2 * 12 * 1.5
    EXPECT_EQ(row.arrayWatts, static_cast<float>(static_cast<double>(4.8f) * 2 * 1.5 * 2.5));
}

TEST(BatteryPass, NothingToDoWhenNoGaugeCarriesTheCurrent) {
    ResultTable results;
    results.minimumGauge = -1;
    RecordingReport report;
    runBatteryPass(batterySystem(12), standardCurve(), eightGauges(), results, report);
    EXPECT_FALSE(results.calculationFailed);
    EXPECT_EQ(report.events, (Events{"pass"}));
}

// MPT mode: series 2, parallel 1; maximum power point 10 V, 3 A.
SystemDescription mptSystem(float efficiency) {
    SystemDescription system = batterySystem(0);
    system.mptInSystem = 1;
    system.mptEfficiency = efficiency;
    system.seriesModules = 2;
    return system;
}

ModuleCurve twoBestPointsCurve() {
    return curveOf({{0, 3.2f}, {10, 3.0f}, {12, 2.5f}, {15, 2.0f}, {16, 1.0f}, {17, 0}});
}

// The wide point searches against the plain loop on random points whose
// numbers are drawn from pools with the cases that matter: equal excesses
// (the first point wins), 0 and -0, excesses at and just below the excess
// no point can reach, NaN and infinities, negative resistances and amps,
// and every count of points in use, so that every tail of a vector is met.
TEST(PointSearch, EveryWidthAcceptsThePointOfThePlainLoop) {
    const float nan = std::numeric_limits<float>::quiet_NaN();
    const float inf = std::numeric_limits<float>::infinity();
    const double coverages[] = {0.0, -0.0, 5.0, 5.0, 1e8, 99999999.9, 1e8 - 4, 1e-30, -3.0,
                                std::nan(""), HUGE_VAL, -HUGE_VAL};
    const float amps[] = {0.0f, 1.0f, 2.0f, 0.5f, -1.0f, nan, 3.0f};
    const float resistances[] = {0.0f, -0.0f, 0.01f, 0.125f, -0.3f, 1e30f, inf};
    const float parallels[] = {1.0f, 2.0f, 3.5f, 0.001f};
    std::mt19937 random(20);
    auto pick = [&](const auto& pool) { return pool[random() % std::size(pool)]; };
    std::uniform_real_distribution<double> spread(-60.0, 60.0);
    std::uniform_int_distribution<int> pooled(0, 2);  // 0: a random number, else one of the pool

    int checked = 0;
    for (int round = 0; round < 4000; ++round) {
        SystemDescription system;
        system.parallelModules = pooled(random) ? pick(parallels) : static_cast<float>(spread(random) / 10);
        ModuleCurve curve;
        std::array<double, curvePoints> coverage{};
        const std::size_t inUse = round < curvePoints + 1 ? static_cast<std::size_t>(round)
                                                          : random() % (curvePoints + 1);
        for (std::size_t j = 0; j < inUse; ++j) {
            coverage[j] = pooled(random) ? pick(coverages) : spread(random);
            curve.amps[j] = pooled(random) ? pick(amps) : static_cast<float>(spread(random) / 6);
        }
        const float r = pooled(random) ? pick(resistances) : static_cast<float>(spread(random) / 100);
        const int plain = acceptedPoint(SearchWidth::one, system, curve, coverage.data(), inUse, r);
        for (SearchWidth width : {SearchWidth::four, SearchWidth::eight}) {
            if (!searchWidthRuns(width)) continue;
            ASSERT_EQ(acceptedPoint(width, system, curve, coverage.data(), inUse, r), plain)
                << "width " << static_cast<int>(width) << ", round " << round << ", " << inUse << " points";
            ++checked;
        }
    }
    if (checked == 0) GTEST_SKIP() << "this machine runs the plain search only";
}

TEST(MptPass, MaximumPowerPointAndUseableWatts) {
    SystemDescription system = mptSystem(50);
    ResultTable results;
    const WireTable wire = wireOf({{" 1/0", 1024}, {"  10", 32}});
    prepareCalculation(system, twoBestPointsCurve(), wire, results);
    runMptPass(system, twoBestPointsCurve(), wire, results);
    const GaugeResult& thick = results.rows[0];
    EXPECT_EQ(thick.moduleCurrent, 3.0f);  // 30 W three times: the first point wins
    EXPECT_EQ(thick.moduleVoltage, 10.0f);
    EXPECT_EQ(thick.pathDrop, 1.5f);
    EXPECT_EQ(thick.totalDrop, 1.5f);
    EXPECT_EQ(thick.arrayWatts, 60.0f);
    EXPECT_EQ(thick.useableWatts, 27.75f);  // (60 - 3 * 1.5) * 50 / 100
    // 16 ohms lose 3 * 48 = 144 W of 60: negative useable watts.
    const GaugeResult& thin = results.rows[1];
    EXPECT_EQ(thin.moduleVoltage, 10.0f);
    EXPECT_EQ(thin.arrayWatts, 60.0f);
    EXPECT_EQ(thin.useableWatts, -42.0f);
}

TEST(MptPass, EfficiencyZeroBecomes80OnlyWhenAGaugeIsEvaluated) {
    const WireTable wire = wireOf({{" 1/0", 1024}});
    SystemDescription system = mptSystem(0);
    ResultTable results;
    prepareCalculation(system, twoBestPointsCurve(), wire, results);
    runMptPass(system, twoBestPointsCurve(), wire, results);
    EXPECT_EQ(system.mptEfficiency, 80.0f);
    EXPECT_EQ(results.rows[0].useableWatts, static_cast<float>((60 - 4.5) * 80 / 100));

    SystemDescription unchanged = mptSystem(0);
    ResultTable none;
    none.minimumGauge = -1;
    runMptPass(unchanged, twoBestPointsCurve(), wire, none);
    EXPECT_EQ(unchanged.mptEfficiency, 0.0f);
}

TEST(MptPass, NegativeStaticDropRaisesUseableWatts) {
    SystemDescription system = mptSystem(100);
    system.distance = 0;
    system.staticDrop = -1;
    ResultTable results;
    const WireTable wire = wireOf({{" 1/0", 1024}});
    prepareCalculation(system, twoBestPointsCurve(), wire, results);
    runMptPass(system, twoBestPointsCurve(), wire, results);
    EXPECT_EQ(results.rows[0].useableWatts, 63.0f);
}

TEST(MptPass, CurveWithoutPositivePower) {
    SystemDescription system = mptSystem(90);
    ResultTable results;
    const WireTable wire = wireOf({{" 1/0", 1024}});
    const ModuleCurve curve = curveOf({{0, 3.0f}, {1, 0}});
    prepareCalculation(system, curve, wire, results);
    runMptPass(system, curve, wire, results);
    EXPECT_EQ(results.rows[0].moduleCurrent, 0.0f);
    EXPECT_EQ(results.rows[0].moduleVoltage, 0.0f);
    EXPECT_EQ(results.rows[0].useableWatts, 0.0f);
}

// Pricing works on the wire costs and useable watts the passes left.
ResultTable pricedRows(std::initializer_list<std::pair<float, float>> costAndWatts, int optimum = 0) {
    ResultTable results;
    std::size_t k = 0;
    for (const auto& [cost, watts] : costAndWatts) {
        results.rows[k].wireCost = cost;
        results.rows[k].useableWatts = watts;
        ++k;
    }
    results.minimumGauge = static_cast<int>(k) - 1;
    results.optimumGauge = optimum;
    return results;
}

SystemDescription pricedSystem(float modulePrice, float misc) {
    SystemDescription system = batterySystem(12);
    system.seriesModules = 2;
    system.parallelModules = 3;
    system.modulePrice = modulePrice;
    system.miscCost = misc;
    return system;
}

TEST(Pricing, CostsAndOptimum) {
    ResultTable results = pricedRows({{100, 100}, {50, 100}, {20, 50}});
    priceGauges(pricedSystem(50, 50), results);
    EXPECT_EQ(results.modulesCost, 300.0f);
    EXPECT_EQ(results.rows[0].totalCost, 450.0f);
    EXPECT_EQ(results.rows[0].costPerUseableWatt, 4.5f);
    EXPECT_EQ(results.rows[1].costPerUseableWatt, 4.0f);
    EXPECT_EQ(results.rows[2].costPerUseableWatt, 7.4f);
    EXPECT_EQ(results.optimumGauge, 1);
}

TEST(Pricing, OptimumChoiceTable) {
    const struct {
        const char* name;
        ResultTable results;
        SystemDescription system;
        int optimum;
    } cases[] = {
        {"ties go to the thicker gauge", pricedRows({{60, 100}, {50, 100}, {50, 100}}, 0), pricedSystem(50, 50), 1},
        {"negative useable watts never win", pricedRows({{100, 100}, {10, -5}}, 0), pricedSystem(50, 50), 0},
        {"zero useable watts never win", pricedRows({{100, 100}, {10, 0}}, 0), pricedSystem(50, 50), 0},
        {"nothing costs anything: the optimum is kept", pricedRows({{0, 100}, {0, 90}}, 1), pricedSystem(0, 0), 1},
        {"a kept optimum behind the evaluated rows becomes 0", pricedRows({{0, 100}, {0, 90}}, 5),
         pricedSystem(0, 0), 0},
        {"no evaluated row", pricedRows({}, 3), pricedSystem(50, 50), 0},
    };
    for (auto c : cases) {
        priceGauges(c.system, c.results);
        EXPECT_EQ(c.results.optimumGauge, c.optimum) << c.name;
    }
}

TEST(Pricing, ZeroUseableWattsCostNothingPerWatt) {
    ResultTable results = pricedRows({{10, 0}});
    priceGauges(pricedSystem(50, 50), results);
    EXPECT_EQ(results.rows[0].totalCost, 360.0f);  // 10 + 2 * 3 * 50 + 50
    EXPECT_EQ(results.rows[0].costPerUseableWatt, 0.0f);
}

TEST(Pricing, NegativeUseableWattsGiveNegativeCost) {
    ResultTable results = pricedRows({{10, -36}});
    priceGauges(pricedSystem(50, 50), results);
    EXPECT_EQ(results.rows[0].costPerUseableWatt, -10.0f);
}

WireTable labelled() { return wireOf({{" 4/0", 4096}, {" 2/0", 2048}, {"  10", 32}}); }

TEST(DisplayRules, ThinnerDisplayedGaugeFallsBackToTheMinimumSilently) {
    ResultTable results = pricedRows({{1, 1}, {1, 1}});
    priceGauges(pricedSystem(1, 1), results);
    results.displayedGauge = 2;
    RecordingReport report;
    EXPECT_EQ(applyDisplayedGaugeRules(labelled(), results, report), DisplayDecision::show);
    EXPECT_EQ(results.displayedGauge, 1);
    EXPECT_TRUE(report.events.empty());
}

TEST(DisplayRules, NoGaugeLargeEnough) {
    ResultTable results;
    results.minimumGauge = -1;
    results.displayedGauge = 1;
    RecordingReport report;
    EXPECT_EQ(applyDisplayedGaugeRules(labelled(), results, report), DisplayDecision::notLargeEnough);
    EXPECT_EQ(results.displayedGauge, -1);
    EXPECT_EQ(report.events,
              (Events{"message ~~           4/0 gauge wire~        is not large enough~~ Reduce number of parallel "
                      "modules~  by half and plan for doubling~  up on conductors",
                      "focus 3"}));
}

TEST(DisplayRules, DissipatingGaugeShowsTheOptimumInstead) {
    ResultTable results = pricedRows({{10, 100}, {10, 50}, {10, -5}});
    priceGauges(pricedSystem(50, 50), results);
    results.displayedGauge = 2;
    RecordingReport report;
    EXPECT_EQ(applyDisplayedGaugeRules(labelled(), results, report), DisplayDecision::show);
    EXPECT_EQ(results.displayedGauge, 0);
    EXPECT_EQ(report.events,
              (Events{"message ~~   10 gauge would dissipate all~    of the PV produced wattage.~~     4/0 (the "
                      "optimum gauge)~     will be displayed instead."}));
}

TEST(DisplayRules, AllPricesZeroShowTheMessageThenTheKeptOptimum) {
    ResultTable results = pricedRows({{0, 100}, {0, 90}}, 1);
    priceGauges(pricedSystem(0, 0), results);
    results.displayedGauge = 0;
    RecordingReport report;
    EXPECT_EQ(applyDisplayedGaugeRules(labelled(), results, report), DisplayDecision::show);
    EXPECT_EQ(results.displayedGauge, 1);
    ASSERT_EQ(report.events.size(), 1u);
    EXPECT_EQ(report.events[0].rfind("message ~~  4/0 gauge would dissipate", 0), 0u) << report.events[0];
}

TEST(DisplayRules, PositiveCostIsShownWithoutMessage) {
    ResultTable results = pricedRows({{10, 100}, {10, 50}});
    priceGauges(pricedSystem(50, 50), results);
    results.displayedGauge = 1;
    RecordingReport report;
    EXPECT_EQ(applyDisplayedGaugeRules(labelled(), results, report), DisplayDecision::show);
    EXPECT_EQ(results.displayedGauge, 1);
    EXPECT_TRUE(report.events.empty());
}

}  // namespace
}  // namespace suntally
