// The energy year without a terminal: --energy's table against the model's
// energyYear for the same system and weather, its refusals and statuses.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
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
    request.tilt = array.tilt;
    request.azimuth = array.azimuth;
    request.albedo = array.albedo;
    request.losses.none = true;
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
    // The site's line first.
    for (const char* item : {"Site", "SAND POINT", "Latitude"}) {
        ASSERT_TRUE(reader.readText(text));
        EXPECT_EQ(text, item);
    }
    const std::string table = result.output.substr(result.output.find("\r\n") + 2);
    reader = DataItemReader(table);
    for (int item = 0; item < 16; ++item) ASSERT_TRUE(reader.readText(text));
    EXPECT_EQ(text, "Cost per useable kWh over the life");
    for (int k = 0; k < year.evaluatedGauges; ++k) {
        const GaugeYear& gauge = year.gauges[static_cast<std::size_t>(k)];
        SCOPED_TRACE(k);
        ASSERT_TRUE(reader.readText(text));
        EXPECT_EQ(text, wire.rows[static_cast<std::size_t>(k)].gauge);  // as the export labels it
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
    EXPECT_EQ(lines, static_cast<std::size_t>(year.evaluatedGauges + 2));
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
    EXPECT_EQ(rows, "\"  14\",0,0,0,0,0,0,0,0,0,0,0,0,0,4380,\r\n"
                    "\"  12\",2,0,0,0,0,0,2,0,0,0,0,0,0,0,12.5\r\n");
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
        request.tilt = array.tilt;
        request.azimuth = array.azimuth;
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
    EXPECT_FALSE(parseCommandLine({"--energy", "A.USR", "--weather", "W", "--tilt", "0", "--azimuth", "0"}).albedo);
    const CommandLine losses = parseCommandLine({"--energy", "A.USR", "--losses", "none", "--sky=isotropic",
                                                 "--cell-temperature", "faiman", "--life", "25", "--gauge", "8",
                                                 "--hourly"});
    ASSERT_EQ(losses.action, CommandLine::Action::energy) << losses.error;
    EXPECT_TRUE(losses.hourly);
    const EnergyLosses over = losses.losses.over(EnergyLosses{});
    EXPECT_EQ(over.incidence, IncidenceModel::none);
    EXPECT_EQ(over.degradationPercent, 0);
    EXPECT_EQ(over.sky, SkyDiffuseModel::isotropic);
    EXPECT_EQ(over.cellTemperature, CellTemperatureModel::faiman);
    EXPECT_EQ(over.lifeYears, 25);
    EXPECT_EQ(parseCommandLine({"--energy", "A.USR", "--weather", "W", "--tilt", "4e1", "--azimuth", "1.8E2"}).tilt, 40);
    // The usage line's and the help's --energy forms name every option it takes.
    const std::string usage = usageLine(), help = helpText();
    const std::size_t usageAt = usage.find("--energy FILE.USR"), helpAt = help.find("suntally --energy");
    const std::string forms[] = {usage.substr(usageAt, usage.find(" | ", usageAt) - usageAt),
                                 help.substr(helpAt, help.find("\nPlans") - helpAt)};
    for (const std::string& form : forms)
        for (const char* option : {"--weather", "--tilt", "--azimuth", "--albedo", "LOSSES", "--gauge", "--hourly",
                                   "--units metric|us", "--currency SYMBOL"})
            EXPECT_NE(form.find(option), std::string::npos) << option << " in " << form;

    const struct {
        std::vector<std::string> args;
        const char* error;
    } refused[] = {
        {{"--export", "A.USR", "--tilt", "10"}, "suntally: --weather, --tilt, --azimuth, --albedo, the losses and --hourly need --energy"},
        {{"--export", "A.USR", "--soiling", "2"}, "suntally: --weather, --tilt, --azimuth, --albedo, the losses and --hourly need --energy"},
        {{"--energy", "A.USR", "--temperature", "40"}, "suntally: --temperature, --ambient and --irradiance do not go with --energy: the weather file gives each hour's"},
        {{"--energy", "A.USR", "--irradiance", "800"}, "suntally: --temperature, --ambient and --irradiance do not go with --energy: the weather file gives each hour's"},
        {{"--energy", "A.USR", "--hourly"}, "suntally: --hourly needs --gauge"},
        {{"--energy", "A.USR", "--losses", "some"}, "suntally: --losses needs none"},
        {{"--energy", "A.USR", "--sky", "cloudy"}, "suntally: --sky needs perez or isotropic"},
        {{"--energy", "A.USR", "--soiling", "101"}, "suntally: --soiling needs a soiling of 0 to 100 percent"},
        {{"--energy", "A.USR", "--life", "2.5"}, "suntally: --life needs a life of whole 1 to 100 years"},
        {{"--energy", "A.USR", "--life", "5", "--life", "6"}, "suntally: --life is given twice"},
        {{"--energy", "A.USR", "--weather", "W", "--tilt", "91", "--azimuth", "0"}, "suntally: --tilt needs a tilt of 0 to 90 degrees"},
        {{"--energy", "A.USR", "--weather", "W", "--tilt", "1", "--azimuth", "-1"}, "suntally: --azimuth needs an azimuth of 0 to 360 degrees"},
        {{"--energy", "A.USR", "--albedo", "1e1"}, "suntally: --albedo needs an albedo of 0 to 1"},
        {{"--energy", "A.USR", "--albedo", "inf"}, "suntally: --albedo needs an albedo of 0 to 1"},
        {{"--energy", "A.USR", "--tilt", "nan"}, "suntally: --tilt needs a tilt of 0 to 90 degrees"},
        {{"--energy", "A.USR", "--tilt", "1", "--tilt", "2"}, "suntally: --tilt is given twice"},
        {{"--energy", "A.USR", "--tilt"}, "suntally: --tilt needs a value"},
    };
    for (const auto& c : refused) {
        const CommandLine bad = parseCommandLine(c.args);
        EXPECT_EQ(bad.action, CommandLine::Action::usageError) << c.error;
        EXPECT_EQ(bad.error, c.error);
    }
}

// The user file's ENERGY and LOSSES lines give the settings; an option
// given replaces that one setting only. --gauge gives its row, --hourly its
// hours, which add up to the row's kWh.
TEST(EnergyRun, SettingsFromTheUserFileAndOneGaugeOrItsHours) {
    TempFolder folder;
    writeExampleSystem(folder);
    SystemDescription system;
    CurveConditions conditions;
    EnergySettings ignored;
    ASSERT_TRUE(parseUserFile(testing::exampleFile("DEFAULT.USR"), system, conditions, ignored).ok());
    EnergySettings energy{"703165TY.CSV", {35, 170, 0.3}};
    energy.losses.soilingPercent = 3;
    folder.write("KEPT.USR", userFileBytes(system, conditions, energy));
    auto run = [&](const char* user, auto&& adjust) {
        ScriptedPlatform platform(folder.path());
        BatchRequest request;
        request.energy = true;
        request.userFile = user;
        adjust(request);
        return runBatch(platform, request);
    };
    const BatchResult fromFile = run("KEPT.USR", [](BatchRequest&) {});
    ASSERT_EQ(fromFile.status, exitStatus::results) << (fromFile.messages.empty() ? "" : fromFile.messages[0]);
    const BatchResult given = run("DEFAULT.USR", [](BatchRequest& r) {
        r.weatherFile = "703165TY.CSV";
        r.tilt = 35;
        r.azimuth = 170;
        r.albedo = 0.3f;  // as the file keeps it
        r.losses.numbers[0] = 3;
    });
    EXPECT_EQ(fromFile.output, given.output);
    EXPECT_EQ(fromFile.output.rfind("\"Site\",\"SAND POINT\",\"Latitude\",55.317,\"Longitude\",-160.517,\"Tilt\",35,"
                                    "\"Azimuth\",170,\"Albedo\",.3,", 0), 0u) << fromFile.output.substr(0, 200);
    const BatchResult clean = run("KEPT.USR", [](BatchRequest& r) { r.losses.numbers[0] = 0; });
    EXPECT_NE(clean.output, fromFile.output);
    // Without the lines the file gives no weather: a clear refusal.
    const BatchResult none = run("DEFAULT.USR", [](BatchRequest& r) { r.tilt = 30; });
    EXPECT_EQ(none.status, exitStatus::refused);
    ASSERT_EQ(none.messages.size(), 1u);
    EXPECT_EQ(none.messages[0], "suntally: --energy needs --weather, --tilt and --azimuth, or a user file with an ENERGY line");

    const BatchResult row = run("KEPT.USR", [](BatchRequest& r) {
        r.gaugeGiven = true;
        r.gauge = "8";
    });
    ASSERT_EQ(row.status, exitStatus::results);
    const std::size_t header = fromFile.output.find("\r\n", fromFile.output.find("\r\n") + 2) + 2;
    const std::size_t eight = fromFile.output.find("\"   8\",");
    ASSERT_NE(eight, std::string::npos);
    EXPECT_EQ(row.output, fromFile.output.substr(0, header) +
                              fromFile.output.substr(eight, fromFile.output.find("\r\n", eight) + 2 - eight));
    const BatchResult hours = run("KEPT.USR", [](BatchRequest& r) {
        r.gaugeGiven = true;
        r.gauge = "8";
        r.hourly = true;
    });
    ASSERT_EQ(hours.status, exitStatus::results);
    const std::string hourLines = hours.output.substr(hours.output.find("\r\n") + 2);
    DataItemReader reader(hourLines);
    std::string text;
    for (int item = 0; item < 5; ++item) ASSERT_TRUE(reader.readText(text));
    EXPECT_EQ(text, "Useable W");
    double wattHours = 0;
    int lines = 0;
    while (!reader.atEnd()) {
        float hour = 0, plane = 0, cell = 0, watts = 0;
        ASSERT_TRUE(reader.readText(text) && reader.readNumber(hour) && reader.readNumber(plane) &&
                    reader.readNumber(cell) && reader.readNumber(watts));
        if (lines == 12) {
            EXPECT_EQ(text, "01/01");
        }
        if (lines == 8759) {
            EXPECT_EQ(text + " " + std::to_string(static_cast<int>(hour)), "12/31 24");
        }
        if (plane <= 0) {
            EXPECT_EQ(watts, 0) << text << " " << hour;
        }
        wattHours += watts;
        ++lines;
    }
    EXPECT_EQ(lines, 8760);
    float rowKwh = 0;
    const std::string rowLine = row.output.substr(header);
    DataItemReader rowReader(rowLine);
    ASSERT_TRUE(rowReader.readText(text) && rowReader.readNumber(rowKwh));
    EXPECT_NEAR(wattHours / 1000, rowKwh, 0.01);
}

}  // namespace
}  // namespace suntally

namespace suntally {
namespace {

// The shipped year's values as an EPW file of another site (Golden,
// Colorado): hours whose light the file gives while the sun there is down,
// and dark ones with the sun up.
std::string shippedYearAsEpw() {
    WeatherYear year;
    if (!parseWeatherFile(testing::exampleFile("703165TY.CSV"), year).ok()) return {};
    std::string bytes =
        "LOCATION,Golden,CO,USA,Made up,724666,39.74,-105.18,-7.0,1829.0\r\n"
        "DESIGN CONDITIONS,0\r\nTYPICAL/EXTREME PERIODS,0\r\nGROUND TEMPERATURES,0\r\n"
        "HOLIDAYS/DAYLIGHT SAVINGS,No,0,0,0\r\nCOMMENTS 1,Made from a TMY3 year\r\nCOMMENTS 2,\r\n"
        "DATA PERIODS,1,1,Data,Sunday, 1/ 1,12/31\r\n";
    for (const WeatherHour& h : year.hours) {
        char line[320];
        std::snprintf(line, sizeof line,
                      "%d,%d,%d,%d,60,?9?9,%.1f,-3.0,60,83000,0,0,300,%g,%g,%g,0,0,0,0,180,%.1f,5,5,16.1,77777,9,"
                      "999999999,0,0.1,0,%.2f,0,0\r\n",
                      h.year, h.month, h.day, h.hour, h.dryBulb, h.ghi, h.dni, h.dhi,
                      std::isfinite(h.windSpeed) ? h.windSpeed : 999.0, std::isfinite(h.albedo) ? h.albedo : 999.0);
        bytes += line;
    }
    return bytes;
}

TEST(EnergyRun, FastYearWritesThePlainYearsBytes) {
    TempFolder folder;
    writeExampleSystem(folder);
    folder.write("GOLDEN.EPW", shippedYearAsEpw());
    EnergyLosses every;  // every model that reads the sun's place or the file's extra columns
    every.spectrum = SpectrumModel::airMass;
    every.cellTemperature = CellTemperatureModel::faiman;
    every.sky = SkyDiffuseModel::isotropic;
    every.albedo = AlbedoSource::file;
    every.soilingPercent = 2;
    for (const char* weather : {"703165TY.CSV", "GOLDEN.EPW"}) {
        for (const bool allModels : {false, true}) {
            for (const bool hourly : {false, true}) {
                SCOPED_TRACE(std::string(weather) + (allModels ? " every model" : " defaults") +
                             (hourly ? " hourly" : " table"));
                auto run = [&](bool plain) {
                    ScriptedPlatform platform(folder.path());
                    BatchRequest request;
                    request.energy = true;
                    request.userFile = "DEFAULT.USR";
                    request.weatherFile = weather;
                    request.tilt = 50;
                    request.azimuth = 160;
                    if (allModels) {
                        for (std::size_t k = 0; k < lossChoices.size(); ++k)
                            request.losses.choices[k] = lossChoices[k].get(every);
                        request.losses.numbers[0] = every.soilingPercent;
                    }
                    request.gaugeGiven = hourly;
                    request.gauge = "8";
                    request.hourly = hourly;
                    request.plainYear = plain;
                    return runBatch(platform, request);
                };
                const BatchResult fast = run(false);
                const BatchResult plain = run(true);
                ASSERT_EQ(fast.status, exitStatus::results) << (fast.messages.empty() ? "" : fast.messages[0]);
                EXPECT_GT(std::count(fast.output.begin(), fast.output.end(), '\n'), hourly ? 8761 : 3);
                EXPECT_TRUE(fast.output == plain.output);
            }
        }
    }
}

}  // namespace
}  // namespace suntally
