// Other conditions than the module file's own: the user file's CONDITIONS
// line and the command line's --temperature, --ambient and --irradiance give
// the results for the module's curve translated once to them.
#include <gtest/gtest.h>

#include <cstdio>
#include <optional>
#include <string>
#include <vector>

#include "model/curve_translation.h"
#include "model/data_files.h"
#include "program/program_fixture.h"
#include "shell/batch_run.h"
#include "shell/command_line.h"

namespace suntally {
namespace {

using testing::TempFolder;

const char* const exampleLine = "0,90,12,1,5,80,300,150,.6,.01,\"PV36.MOD\",\"COPPER.WIR\"";

void writeExamples(const TempFolder& folder, const std::string& userBytes) {
    folder.write("PV36.MOD", testing::exampleFile("PV36.MOD"));
    folder.write("COPPER.WIR", testing::exampleFile("COPPER.WIR"));
    folder.write("DEFAULT.USR", userBytes);
}

BatchResult exported(const TempFolder& folder, BatchRequest request) {
    ScriptedPlatform platform(folder.path());
    request.userFile = "DEFAULT.USR";
    return runBatch(platform, request);
}

// The text file from its third line on: the gauges' results.
std::string resultLines(const std::string& text) {
    std::size_t at = 0;
    for (int line = 0; line < 2 && at != std::string::npos; ++line) at = text.find('\n', at + 1);
    return at == std::string::npos ? std::string() : text.substr(at + 1);
}

std::string firstLine(const std::string& text) { return text.substr(0, text.find('\n')); }

SystemDescription exampleSystem() {
    SystemDescription system;
    EXPECT_TRUE(parseTwelveItemsOnly(std::string(exampleLine) + "\r\n", system).ok());
    return system;
}

BatchRequest at(std::optional<float> temperature, std::optional<float> ambient,
               std::optional<float> irradiance) {
    BatchRequest request;
    request.temperature = temperature;
    request.ambient = ambient;
    request.irradiance = irradiance;
    return request;
}

CurveConditions cellAt(float temperature) {
    CurveConditions conditions;
    conditions.fileOwn = false;
    conditions.cellTemperature = temperature;
    return conditions;
}

}  // namespace

// The results at 60 C are those of the model's translated curve: the same
// system over a module file that holds that curve, written to the digit.
TEST(Conditions, SixtyDegreesGiveTheResultsOfTheTranslatedCurve) {
    TempFolder folder;
    writeExamples(folder, std::string(exampleLine) + "\r\n");
    const BatchResult own = exported(folder, {});
    ASSERT_EQ(own.status, exitStatus::results);
    BatchRequest hot;
    hot.temperature = 60;
    const BatchResult translated = exported(folder, hot);
    ASSERT_EQ(translated.status, exitStatus::results);
    EXPECT_NE(resultLines(translated.output), resultLines(own.output));
    EXPECT_NE(firstLine(translated.output).find("\"I-V curve translated to:\",\" 60 C\",\" 1000 w/m2\""),
              std::string::npos)
        << firstLine(translated.output);

    ModuleCurve file;
    float price = 0;
    ASSERT_TRUE(parseModuleFile(testing::exampleFile("PV36.MOD"), file, price).ok());
    const ModuleCurve curve = translateCurve(file, 60, 1000, TranslationProcedure::three, {});
    char number[32];
    auto text = [&number](float value) {
        std::snprintf(number, sizeof number, "%.9g", static_cast<double>(value));
        return std::string(number);
    };
    std::string module = "\"" + file.title + "\"," + text(price) + ",60,1000," +
                         text(curve.shortCircuitCurrent) + "\r\n";
    for (int k = 0; k < curvePoints; ++k) {
        const auto slot = static_cast<std::size_t>(k);
        if (k > 0 && curve.volts[slot] == 0 && curve.amps[slot] == 0) break;
        module += text(curve.volts[slot]) + "," + text(curve.amps[slot]) + "\r\n";
    }
    TempFolder measured;
    measured.write("PV36.MOD", module);
    measured.write("COPPER.WIR", testing::exampleFile("COPPER.WIR"));
    measured.write("DEFAULT.USR", std::string(exampleLine) + "\r\n");
    const BatchResult reference = exported(measured, {});
    ASSERT_EQ(reference.status, exitStatus::results) << module;
    EXPECT_EQ(resultLines(translated.output), resultLines(reference.output));
}

// A user file saved at other conditions gives what the command line gives;
// the file's own conditions written out are the old one-line file.
TEST(Conditions, UserFileLineAndCommandLineAgree) {
    const SystemDescription system = exampleSystem();
    EXPECT_EQ(userFileBytes(system, CurveConditions{}), userFileLine(system));

    TempFolder plain;
    writeExamples(plain, std::string(exampleLine) + "\r\n");
    struct Case {
        const char* name;
        CurveConditions conditions;
        BatchRequest request;
    };
    CurveConditions dim = cellAt(25);
    dim.irradiance = 400;
    CurveConditions warm;
    warm.fileOwn = false;
    warm.fromAmbient = true;
    warm.ambientTemperature = 30;
    warm.irradiance = 800;
    const Case cases[] = {
        {"60 C", cellAt(60), at(60, {}, {})},
        {"400 W/m2", dim, at({}, {}, 400)},
        {"30 C ambient at 800 W/m2", warm, at({}, 30, 800)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TempFolder saved;
        writeExamples(saved, userFileBytes(system, c.conditions));
        const BatchResult fromFile = exported(saved, {});
        const BatchResult fromLine = exported(plain, c.request);
        ASSERT_EQ(fromFile.status, exitStatus::results);
        ASSERT_EQ(fromLine.status, exitStatus::results);
        EXPECT_EQ(fromFile.output, fromLine.output);
        // The command line's values go over the file's; the module file's
        // own temperature and irradiance are its own conditions, as in the
        // dialog, and the MODULE line says so.
        BatchRequest back = c.request;
        back.temperature = 25;
        back.ambient.reset();
        back.irradiance = 1000;
        EXPECT_EQ(exported(saved, back).output, exported(plain, {}).output);
    }
    // So are they when a CONDITIONS line gives them.
    CurveConditions own = cellAt(25);
    own.parameters.seriesResistance = 0.2f;
    TempFolder saved;
    writeExamples(saved, userFileBytes(system, own));
    EXPECT_EQ(exported(saved, {}).output, exported(plain, {}).output);
}

// A module file's alpha and NOCT are the conditions' own unless a user
// file's CONDITIONS line gives others.
TEST(Conditions, ModuleFileCoefficientsUnlessTheUserFileGivesOthers) {
    const std::string line = std::string(exampleLine) + "\r\n";
    const std::string carrying = testing::exampleFile("PV36.MOD") + "-1,.1\r\n-3,50\r\n";
    CurveConditions warm;
    warm.fileOwn = false;
    warm.fromAmbient = true;
    warm.ambientTemperature = 30;
    warm.irradiance = 800;
    CurveConditions given = warm;
    given.noct = 50;
    given.parameters.alphaPercent = 0.1f;
    const BatchRequest request = at({}, 30, 800);

    TempFolder module;  // the module file carries them
    writeExamples(module, line);
    module.write("PV36.MOD", carrying);
    TempFolder user;  // the user file names the same
    writeExamples(user, userFileBytes(exampleSystem(), given));
    TempFolder overridden;  // the module carries them, the user file says the defaults
    writeExamples(overridden, userFileBytes(exampleSystem(), warm));
    overridden.write("PV36.MOD", carrying);
    TempFolder plain;
    writeExamples(plain, line);

    const BatchResult fromModule = exported(module, request);
    ASSERT_EQ(fromModule.status, exitStatus::results);
    EXPECT_EQ(fromModule.output, exported(user, {}).output);
    EXPECT_NE(fromModule.output, exported(plain, request).output);
    EXPECT_EQ(exported(overridden, {}).output, exported(plain, request).output);
}

// A user file's CONDITIONS line that comes to the module file's own
// conditions, at load or by --temperature, keeps its NOCT and alpha: the
// year is worked out with them, as with a module file that carries them.
TEST(Conditions, TheFileOwnConditionsKeepTheUserFileCoefficients) {
    const std::string line = std::string(exampleLine) + "\r\n";
    const auto given = [](float temperature) {
        CurveConditions conditions = cellAt(temperature);
        conditions.noct = 50;
        conditions.parameters.alphaPercent = 0.1f;
        return conditions;
    };
    const auto year = [](const TempFolder& folder, BatchRequest request) {
        folder.write("703165TY.CSV", testing::exampleFile("703165TY.CSV"));
        request.energy = true;
        request.weatherFile = "703165TY.CSV";
        request.tilt = 35;
        request.azimuth = 180;
        request.losses.none = true;
        const BatchResult result = exported(folder, request);
        EXPECT_EQ(result.status, exitStatus::results) << (result.messages.empty() ? "" : result.messages.front());
        return result.output;
    };
    TempFolder module;  // the module file carries them
    writeExamples(module, line);
    module.write("PV36.MOD", testing::exampleFile("PV36.MOD") + "-1,.1\r\n-3,50\r\n");
    TempFolder plain;
    writeExamples(plain, line);
    const std::string carried = year(module, {});
    ASSERT_NE(carried, year(plain, {}));
    struct Case {
        const char* name;
        float saved;  // the cell temperature of the CONDITIONS line
        BatchRequest request;
    };
    const Case cases[] = {
        {"a line at 25 C", 25, {}},
        {"a line at 60 C, --temperature 25", 60, at(25, {}, {})},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TempFolder user;
        writeExamples(user, userFileBytes(exampleSystem(), given(c.saved)));
        EXPECT_EQ(year(user, c.request), carried);
    }
}

TEST(Conditions, BadConditionsAreRefusedAndSaySo) {
    struct Case {
        const char* name;
        std::string userBytes;
        BatchRequest request;
        const char* message;
    };
    const std::string line = std::string(exampleLine) + "\r\n";
    const Case cases[] = {
        {"CONDITIONS line too long", line + "\"CONDITIONS\",2,1000,0,60,20,45,.05,-.33,.06,0,0,7\r\n",
         BatchRequest{}, "cannot be used"},
        {"CONDITIONS line too short", line + "\"CONDITIONS\",2,1000\r\n", BatchRequest{}, "cannot be used"},
        {"irradiance 0 on the command line", line, at({}, {}, 0), "cannot be used"},
        {"120 C on the command line", line, at(120, {}, {}), "cannot be used"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TempFolder folder;
        writeExamples(folder, c.userBytes);
        const BatchResult result = exported(folder, c.request);
        EXPECT_EQ(result.status, exitStatus::refused);
        ASSERT_FALSE(result.messages.empty());
        EXPECT_NE(result.messages[0].find(c.message), std::string::npos) << result.messages[0];
        EXPECT_TRUE(result.output.empty());
    }
}

TEST(CommandLine, ConditionOptions) {
    const CommandLine line =
        parseCommandLine({"--export", "A.USR", "--temperature", "60", "--irradiance=850.5"});
    EXPECT_EQ(line.action, CommandLine::Action::exportText) << line.error;
    EXPECT_EQ(line.temperature, 60.0f);
    EXPECT_EQ(line.irradiance, 850.5f);
    EXPECT_FALSE(line.ambient.has_value());
    const CommandLine ambient = parseCommandLine({"--curve", "A.USR", "--ambient", "-5"});
    EXPECT_EQ(ambient.ambient, -5.0f) << ambient.error;
    // Numbers with an exponent, as the data files take them.
    const CommandLine exponent = parseCommandLine({"--report", "A.USR", "--irradiance", "1e3", "--ambient=-2.5E+1"});
    EXPECT_EQ(exponent.irradiance, 1000.0f) << exponent.error;
    EXPECT_EQ(exponent.ambient, -25.0f);

    struct Case {
        std::vector<std::string> args;
        const char* error;
    };
    const Case cases[] = {
        {{"--export", "A.USR", "--temperature"}, "suntally: --temperature needs a number"},
        {{"--export", "A.USR", "--irradiance", "lots"}, "suntally: --irradiance needs a number, not 'lots'"},
        {{"--export", "A.USR", "--ambient=20C"}, "suntally: --ambient needs a number, not '20C'"},
        {{"--export", "A.USR", "--irradiance", "1e"}, "suntally: --irradiance needs a number, not '1e'"},
        {{"--export", "A.USR", "--irradiance", "1e39"}, "suntally: --irradiance needs a number, not '1e39'"},
        {{"--export", "A.USR", "--temperature", "1", "--temperature", "2"}, "suntally: --temperature is given twice"},
        {{"--export", "A.USR", "--temperature", "1", "--ambient", "2"},
         "suntally: give --temperature or --ambient, not both"},
        {{"--temperature", "60"},
         "suntally: --temperature, --ambient and --irradiance need --export, --report, --curve or --picture"},
    };
    for (const Case& c : cases) EXPECT_EQ(parseCommandLine(c.args).error, c.error);
}

}  // namespace suntally

namespace suntally {

// The picture of a translated curve draws the file's curve faintly beside
// it; the file's own conditions draw no second curve.
TEST(Conditions, CurvePictureShowsTheFileCurveBesideTheTranslatedOne) {
    TempFolder folder;
    writeExamples(folder, std::string(exampleLine) + "\r\n");
    BatchRequest own;
    own.curve = true;
    BatchRequest hot = own;
    hot.temperature = 60;
    const BatchResult ownPicture = exported(folder, own);
    const BatchResult hotPicture = exported(folder, hot);
    ASSERT_EQ(hotPicture.status, exitStatus::results);
    EXPECT_EQ(ownPicture.output.find("file-curve"), std::string::npos);
    EXPECT_NE(hotPicture.output.find("class=\"file-curve\""), std::string::npos);
    // The translated curve is drawn over the file's.
    EXPECT_LT(hotPicture.output.find("file-curve"), hotPicture.output.find("class=\"curve\""));
}

}  // namespace suntally
