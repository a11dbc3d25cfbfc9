// The bundled example files load and give a complete calculation in both
// modes: what a user sees at the first ESC after start-up.
#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <fstream>
#include <iterator>
#include <string>

#include "model/calculation.h"
#include "model/curve_translation.h"
#include "model/data_files.h"

namespace suntally {
namespace {

class SilentReport : public CalculationReport {
public:
    void passStarted() override {}
    void gaugeStarted(const std::string&) override {}
    void message(const std::string& text) override { messages += text; }
    void focusField(int) override {}
    std::string messages;
};

std::string exampleBytes(const std::string& name) {
    std::string folder = SUNTALLY_EXAMPLES_DIR;
    if (const char* examples = std::getenv("SUNTALLY_EXAMPLES")) folder = examples;
    std::ifstream in(folder + "/" + name, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Each bundled user file with the wire table it names: the thickest and
// thinnest gauge as the file lists them, and the gauge the first ESC shows.
struct ExampleCase {
    const char* userFile;
    const char* wireFile;
    int rows;
    const char* first;
    const char* last;
    const char* optimum;
};

TEST(ExampleFiles, LoadAndCalculate) {
    const ExampleCase cases[] = {
        {"DEFAULT.USR", "COPPER.WIR", 13, " 4/0", "  14", "   8"},
        {"MPT.USR", "COPPER.WIR", 13, " 4/0", "  14", "   4"},
        {"ALUMINUM.USR", "ALUMINUM.WIR", 12, " 4/0", "  12", "   6"},
        {"METRIC.USR", "METRIC.WIR", 12, " 120", " 1.5", "   6"},
    };
    if (exampleBytes("DEFAULT.USR").empty()) GTEST_SKIP() << "examples not found";
    for (const ExampleCase& c : cases) {
        SCOPED_TRACE(c.userFile);
        SystemDescription system;
        ModuleCurve curve;
        WireTable wire;
        ASSERT_TRUE(parseTwelveItemsOnly(exampleBytes(c.userFile), system).ok());
        EXPECT_EQ(system.wireFileName, c.wireFile);
        ASSERT_TRUE(parseModuleFile(exampleBytes(system.moduleFileName), curve, system.modulePrice).ok());
        const Outcome wireLoad = parseWireFile(exampleBytes(system.wireFileName), wire);
        ASSERT_TRUE(wireLoad.ok()) << wireLoad.reason();
        ASSERT_EQ(wire.rowCount, c.rows);
        EXPECT_EQ(wire.rows[0].gauge, c.first);
        EXPECT_EQ(wire.rows[static_cast<std::size_t>(c.rows - 1)].gauge, c.last);

        ResultTable results;
        SilentReport report;
        prepareCalculation(system, curve, wire, results);
        if (system.mptInSystem) {
            runMptPass(system, curve, wire, results);
        } else {
            runBatteryPass(system, curve, wire, results, report);
        }
        ASSERT_FALSE(results.calculationFailed);
        // Every gauge of the table carries the array's current.
        EXPECT_EQ(results.minimumGauge, c.rows - 1);
        priceGauges(system, results);
        results.displayedGauge = results.optimumGauge;
        EXPECT_EQ(applyDisplayedGaugeRules(wire, results, report), DisplayDecision::show);
        EXPECT_EQ(wire.rows[static_cast<std::size_t>(results.optimumGauge)].gauge, c.optimum);
        EXPECT_EQ(report.messages, "");
        // Thinner wire loses more: useable watts never rise down the table.
        for (int k = 1; k < c.rows; ++k) {
            const auto row = [&](int i) { return results.rows[static_cast<std::size_t>(i)]; };
            EXPECT_LE(row(k).useableWatts, row(k - 1).useableWatts) << wire.rows[static_cast<std::size_t>(k)].gauge;
            EXPECT_GT(row(k).useableWatts, 0.0f);
        }
    }
}

// With conditions that are the module file's own, the translated curve
// gives every result of the examples exactly as the file's curve does.
TEST(ExampleFiles, FileConditionsCalculateBitForBit) {
    if (exampleBytes("DEFAULT.USR").empty()) GTEST_SKIP() << "examples not found";
    for (const char* userFile : {"DEFAULT.USR", "MPT.USR", "ALUMINUM.USR", "METRIC.USR"}) {
        SCOPED_TRACE(userFile);
        SystemDescription system;
        ModuleCurve file;
        WireTable wire;
        ASSERT_TRUE(parseTwelveItemsOnly(exampleBytes(userFile), system).ok());
        ASSERT_TRUE(parseModuleFile(exampleBytes(system.moduleFileName), file, system.modulePrice).ok());
        ASSERT_TRUE(parseWireFile(exampleBytes(system.wireFileName), wire).ok());
        CurveConditions conditions;
        conditions.fileOwn = false;
        conditions.cellTemperature = file.temperature;
        conditions.irradiance = file.irradiance;
        conditions.procedure = TranslationProcedure::one;
        const auto calculate = [&](const ModuleCurve& curve) {
            SystemDescription description = system;
            ResultTable results;
            SilentReport report;
            prepareCalculation(description, curve, wire, results);
            if (description.mptInSystem) {
                runMptPass(description, curve, wire, results);
            } else {
                runBatteryPass(description, curve, wire, results, report);
            }
            priceGauges(description, results);
            return results;
        };
        const ResultTable expected = calculate(file);
        for (const TranslationProcedure procedure : {TranslationProcedure::one, TranslationProcedure::two}) {
            conditions.procedure = procedure;
            const ResultTable translated = calculate(curveForConditions(file, conditions));
            EXPECT_EQ(std::memcmp(translated.rows.data(), expected.rows.data(), sizeof expected.rows), 0);
            EXPECT_EQ(translated.minimumGauge, expected.minimumGauge);
            EXPECT_EQ(translated.optimumGauge, expected.optimumGauge);
            EXPECT_EQ(std::memcmp(&translated.arrayShortCircuitCurrent, &expected.arrayShortCircuitCurrent,
                                  sizeof(float)),
                      0);
        }
        // And 1 C warmer they do differ.
        conditions.cellTemperature = file.temperature + 1;
        const ResultTable warmer = calculate(curveForConditions(file, conditions));
        EXPECT_NE(std::memcmp(warmer.rows.data(), expected.rows.data(), sizeof expected.rows), 0);
    }
}

}  // namespace
}  // namespace suntally
