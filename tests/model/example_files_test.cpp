// The bundled example files load and give a complete calculation in both
// modes: what a user sees at the first ESC after start-up.
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <iterator>
#include <string>

#include "model/calculation.h"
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

TEST(ExampleFiles, LoadAndCalculateInBothModes) {
    for (const char* userFile : {"DEFAULT.USR", "MPT.USR"}) {
        SystemDescription system;
        ModuleCurve curve;
        WireTable wire;
        const std::string user = exampleBytes(userFile);
        if (user.empty()) GTEST_SKIP() << "examples not found";
        ASSERT_TRUE(parseUserFile(user, system).ok) << userFile;
        ASSERT_TRUE(parseModuleFile(exampleBytes(system.moduleFileName), curve, system.modulePrice).ok);
        ASSERT_TRUE(parseWireFile(exampleBytes(system.wireFileName), wire).ok);
        EXPECT_EQ(wire.rows[0].gauge, " 4/0");

        ResultTable results;
        SilentReport report;
        prepareCalculation(system, curve, wire, results);
        if (system.mptInSystem) {
            runMptPass(system, curve, wire, results);
        } else {
            runBatteryPass(system, curve, wire, results, report);
        }
        ASSERT_FALSE(results.calculationFailed) << userFile;
        ASSERT_GE(results.minimumGauge, 0) << userFile;
        priceGauges(system, results);
        results.displayedGauge = results.optimumGauge;
        EXPECT_EQ(applyDisplayedGaugeRules(wire, results, report), DisplayDecision::show);
        EXPECT_GT(results.rows[static_cast<std::size_t>(results.optimumGauge)].costPerUseableWatt, 0.0f);
        EXPECT_EQ(report.messages, "") << userFile;
    }
}

}  // namespace
}  // namespace suntally
