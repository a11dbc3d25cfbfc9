// The energy year without a terminal: --energy's table against the model's
// energyYear for the same system and weather, its refusals and statuses.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "model/calculation.h"
#include "model/data_files.h"
#include "model/energy_year.h"
#include "solar/weather_file.h"
#include "program/program_fixture.h"
#include "results/energy_year_run.h"
#include "rules/data_items.h"
#include "rules/text_ops.h"
#include "shell/batch_run.h"
#include "shell/command_line.h"

namespace suntally {
namespace {

using testing::TempFolder;

void writeExampleSystem(const TempFolder& folder) {
    for (const char* name : {"PV36.MOD", "COPPER.WIR", "DEFAULT.USR", "703165TY.CSV"})
        folder.write(name, testing::exampleFile(name));
}

BatchResult energyBatch(const TempFolder& folder, const std::string& weather, ArrayOrientation array) {
    ScriptedPlatform platform(folder.path());
    BatchRequest request;
    request.energy = true;
    request.userFile = "DEFAULT.USR";
    request.weatherFile = weather;
    request.array = array;
    request.losses = noLosses();
    return runBatch(platform, request);
}

TEST(EnergyRun, TableIsTheEnergyYearOfEveryEvaluatedGauge) {
    TempFolder folder;
    writeExampleSystem(folder);
    const ArrayOrientation array{35, 170, 0.3};
    const BatchResult result = energyBatch(folder, "703165ty.csv", array);
    ASSERT_EQ(result.status, exitStatus::results);

    // The same year straight from the model, on the example system as ESC
    // calculates it (the user file holds the tracker's efficiency).
    SystemDescription system;
    CurveConditions conditions;
    EnergySettings energy;
    ASSERT_TRUE(parseUserFile(testing::exampleFile("DEFAULT.USR"), system, conditions, energy).ok());
    ModuleCurve module;
    float price = 0;
    ASSERT_TRUE(parseModuleFile(testing::exampleFile("PV36.MOD"), module, price).ok());
    system.modulePrice = price;
    WireTable wire;
    ASSERT_TRUE(parseWireFile(testing::exampleFile("COPPER.WIR"), wire).ok());
    WeatherYear weather;
    ASSERT_TRUE(parseWeatherFile(testing::exampleFile("703165TY.CSV"), weather).ok());
    const EnergyYear year = energyYear(system, module, wire,
                                       energyHours(weather, arrayYear(weather, array, SkyDiffuseModel::perez), 45),
                                       YearTranslation{TranslationProcedure::three, CurveConditions{}.parameters});
    ASSERT_GT(year.evaluatedGauges, 1);

    DataItemReader reader(result.output);
    std::string text;
    for (int item = 0; item < 16; ++item) ASSERT_TRUE(reader.readText(text));
    EXPECT_EQ(text, "Cost per useable kWh");
    for (int k = 0; k < year.evaluatedGauges; ++k) {
        const GaugeYear& gauge = year.gauges[static_cast<std::size_t>(k)];
        SCOPED_TRACE(k);
        ASSERT_TRUE(reader.readText(text));
        EXPECT_EQ(text, trimBlanks(wire.rows[static_cast<std::size_t>(k)].gauge));
        float value = 0;
        ASSERT_TRUE(reader.readNumber(value));
        EXPECT_NEAR(value, gauge.yearWattHours / 1000, 0.001 * gauge.yearWattHours / 1000);
        for (double month : gauge.monthWattHours) {
            ASSERT_TRUE(reader.readNumber(value));
            EXPECT_NEAR(value, month / 1000, 0.001 * month / 1000 + 1e-6);
        }
        ASSERT_TRUE(reader.readNumber(value));
        EXPECT_EQ(value, gauge.hoursWithoutCharging);
        ASSERT_TRUE(reader.readNumber(value));
        // Without degradation the life of 20 years is 20 first years.
        EXPECT_NEAR(value, gauge.totalCost / (20 * gauge.yearWattHours / 1000),
                    0.001 * gauge.totalCost / (20 * gauge.yearWattHours / 1000));
    }
    EXPECT_TRUE(reader.atEnd());
    // Data items: CR LF after every line, the header and one per gauge.
    std::size_t lines = 0;
    for (std::size_t at = result.output.find("\r\n"); at != std::string::npos; at = result.output.find("\r\n", at + 2))
        ++lines;
    EXPECT_EQ(lines, static_cast<std::size_t>(year.evaluatedGauges + 1));
    EXPECT_EQ(result.output.find('\n'), result.output.find("\r\n") + 1);
}

// A gauge that gives no useable energy in the year has no cost per kWh:
// the item is left blank, as F11 leaves it, since 0 would read as free.
TEST(EnergyRun, YearWithoutUseableEnergyLeavesTheCostBlank) {
    WireTable wire;
    wire.rows[0].gauge = "  14";
    wire.rows[1].gauge = "  12";
    EnergyYear year;
    year.evaluatedGauges = 2;
    year.gauges[0].hoursWithoutCharging = 4380;
    year.gauges[1].yearWattHours = 2000;
    year.gauges[1].monthWattHours[5] = 2000;
    year.gauges[1].costPerLifeKwh = 12.5;
    const std::string table = energyTableItems(wire, year);
    const std::string rows = table.substr(table.find("\r\n") + 2);
    EXPECT_EQ(rows, "\"14\",0,0,0,0,0,0,0,0,0,0,0,0,0,4380,\r\n"
                    "\"12\",2,0,0,0,0,0,2,0,0,0,0,0,0,0,12.5\r\n");
}

// With other conditions in the user file, the year still translates every
// hour from the module file's own curve, and takes its NOCT from them: the
// same year as for the file's own conditions but for the NOCT.
TEST(EnergyRun, YearTranslatesTheFileCurveWithTheConditionsNoct) {
    TempFolder folder;
    writeExampleSystem(folder);
    SystemDescription system;
    CurveConditions own;
    EnergySettings settings;
    ASSERT_TRUE(parseUserFile(testing::exampleFile("DEFAULT.USR"), system, own, settings).ok());
    CurveConditions hot;
    hot.fileOwn = false;
    hot.cellTemperature = 60;
    hot.noct = 50;
    folder.write("HOT.USR", userFileBytes(system, hot));
    CurveConditions cool = hot;  // the same NOCT at another cell temperature
    cool.cellTemperature = 40;
    folder.write("COOL.USR", userFileBytes(system, cool));

    const ArrayOrientation array{35, 180, 0.2};
    auto energy = [&](const char* userFile) {
        ScriptedPlatform platform(folder.path());
        BatchRequest request;
        request.energy = true;
        request.userFile = userFile;
        request.weatherFile = "703165TY.CSV";
        request.array = array;
        return runBatch(platform, request);
    };
    const BatchResult hotYear = energy("HOT.USR");
    const BatchResult coolYear = energy("COOL.USR");
    const BatchResult ownYear = energy("DEFAULT.USR");
    ASSERT_EQ(hotYear.status, exitStatus::results);
    ASSERT_EQ(coolYear.status, exitStatus::results);
    ASSERT_EQ(ownYear.status, exitStatus::results);
    EXPECT_EQ(hotYear.output, coolYear.output);  // the cell temperature of F9 plays no part
    EXPECT_NE(hotYear.output, ownYear.output);   // NOCT 50 against 45
}

TEST(EnergyRun, RefusedWeatherFileNamesFileAndLineWithStatusTwo) {
    TempFolder folder;
    writeExampleSystem(folder);
    std::string broken = testing::exampleFile("703165TY.CSV");
    // The third line's first hour loses its fields.
    const std::size_t third = broken.find('\n', broken.find('\n') + 1) + 1;
    broken.replace(third, broken.find('\n', third) - third, "01/01/1988,01:00");
    folder.write("BROKEN.CSV", broken);
    const struct {
        const char* file;
        const char* says;
    } cases[] = {{"BROKEN.CSV", "suntally: BROKEN.CSV: line 3: "}, {"NONE.CSV", "suntally: NONE.CSV: "}};
    for (const auto& c : cases) {
        const BatchResult result = energyBatch(folder, c.file, {});
        EXPECT_EQ(result.status, exitStatus::refused) << c.file;
        ASSERT_EQ(result.messages.size(), 1u) << c.file;
        EXPECT_EQ(result.messages[0].rfind(c.says, 0), 0u) << result.messages[0];
        EXPECT_TRUE(result.output.empty());
    }
}

TEST(EnergyRun, CommandLineOptions) {
    const CommandLine line = parseCommandLine(
        {"--energy", "A.USR", "--weather=w/X.EPW", "--tilt", "30", "--azimuth", "180.5", "--albedo", ".25"});
    ASSERT_EQ(line.action, CommandLine::Action::energy) << line.error;
    EXPECT_EQ(line.userFile, "A.USR");
    EXPECT_EQ(line.weatherFile, "w/X.EPW");
    EXPECT_EQ(line.tilt, 30);
    EXPECT_EQ(line.azimuth, 180.5);
    EXPECT_EQ(line.albedo, 0.25);
    EXPECT_EQ(parseCommandLine({"--energy", "A.USR", "--weather", "W", "--tilt", "0", "--azimuth", "0"}).albedo, 0.2);
    EXPECT_EQ(parseCommandLine({"--energy", "A.USR", "--weather", "W", "--tilt", "4e1", "--azimuth", "1.8E2"}).tilt, 40);

    const struct {
        std::vector<std::string> args;
        const char* error;
    } refused[] = {
        {{"--energy", "A.USR", "--tilt", "10", "--azimuth", "180"}, "suntally: --energy needs --weather, --tilt and --azimuth"},
        {{"--energy", "A.USR", "--weather", "W", "--azimuth", "180"}, "suntally: --energy needs --weather, --tilt and --azimuth"},
        {{"--export", "A.USR", "--tilt", "10"}, "suntally: --weather, --tilt, --azimuth and --albedo need --energy"},
        {{"--energy", "A.USR", "--weather", "W", "--tilt", "91", "--azimuth", "0"}, "suntally: --tilt needs a tilt of 0 to 90 degrees"},
        {{"--energy", "A.USR", "--weather", "W", "--tilt", "1", "--azimuth", "-1"}, "suntally: --azimuth needs an azimuth of 0 to 360 degrees"},
        {{"--energy", "A.USR", "--albedo", "1e1"}, "suntally: --albedo needs an albedo of 0 to 1"},
        {{"--energy", "A.USR", "--albedo", "inf"}, "suntally: --albedo needs an albedo of 0 to 1"},
        {{"--energy", "A.USR", "--tilt", "nan"}, "suntally: --tilt needs a tilt of 0 to 90 degrees"},
        {{"--energy", "A.USR", "--tilt", "1", "--tilt", "2"}, "suntally: --tilt is given twice"},
        {{"--energy", "A.USR", "--tilt"}, "suntally: --tilt needs a value"},
        {{"--energy", "A.USR", "--weather", "W", "--tilt", "1", "--azimuth", "0", "--gauge", "8"}, "suntally: --gauge does not go with --energy"},
    };
    for (const auto& c : refused) {
        const CommandLine bad = parseCommandLine(c.args);
        EXPECT_EQ(bad.action, CommandLine::Action::usageError) << c.error;
        EXPECT_EQ(bad.error, c.error);
    }
}

}  // namespace
}  // namespace suntally
