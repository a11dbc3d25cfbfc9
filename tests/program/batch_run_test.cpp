// The runs without a terminal: --export and --report give the bytes F7
// writes after ESC for the same system, and their exit statuses and
// messages say what stopped them.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "model/calculation.h"
#include "platform/key_codes.h"
#include "program/program_fixture.h"
#include "program/shell_scenario.h"
#include "shell/batch_run.h"
#include "shell/command_line.h"

namespace suntally {
namespace {

using testing::ScriptedRun;
using testing::TempFolder;

// The example module and wire files beside a user file of the test's own.
void writeExampleSystem(const TempFolder& folder, const std::string& userLine,
                        const std::string& userFile = "DEFAULT.USR") {
    folder.write("PV36.MOD", testing::exampleFile("PV36.MOD"));
    folder.write("COPPER.WIR", testing::exampleFile("COPPER.WIR"));
    folder.write(userFile, userLine + "\r\n");
}

struct F7Files {
    std::string text;
    std::string report;
};

// The program started in a folder that holds the system as DEFAULT.USR:
// ESC (and ENTER for each message box it shows), then F7 to disk (OUT.TXT)
// and F7 to paper (LPT1 on a file).
F7Files writtenByF7(void (*setUp)(const TempFolder&), int messages) {
    ScriptedRun run;
    setUp(run.folder);
    const std::string printer = run.folder.path() + "/lpt1";
    run.folder.write("lpt1", "");
    run.platform.printers().setDevice(1, printer);
    testing::passIntroduction(run.platform);
    run.platform.key(keys::escape);
    for (int i = 0; i < messages; ++i) run.platform.key(keys::enter);
    run.platform.key(keys::f7).keys({keys::tab, keys::enter});
    run.platform.type("OUT").keys({keys::enter, keys::enter});
    run.platform.key(keys::f7).keys({keys::enter, keys::enter});
    run.runWholeProgram();
    return {run.folder.read("OUT.TXT"), run.folder.read("lpt1")};
}

BatchResult batch(const TempFolder& folder, const std::string& userFile, bool report = false,
                  const char* gauge = nullptr) {
    // A scripted platform without a script: any wait for a key would throw.
    ScriptedPlatform platform(folder.path());
    BatchRequest request;
    request.report = report;
    request.userFile = userFile;
    request.gaugeGiven = gauge != nullptr;
    if (gauge) request.gauge = gauge;
    return runBatch(platform, request);
}

std::string allMessages(const BatchResult& result) {
    std::string text;
    for (const std::string& message : result.messages) text += message + "\n";
    return text;
}

// ------------------------------------------------------- same bytes as F7

struct SameAsF7Case {
    const char* name;
    void (*setUp)(const TempFolder&);
    const char* message;  // a message the calculation shows, or nullptr
};

const SameAsF7Case sameAsF7Cases[] = {
    {"bundled DEFAULT.USR",
     [](const TempFolder& f) {
         f.write("PV36.MOD", testing::exampleFile("PV36.MOD"));
         f.write("COPPER.WIR", testing::exampleFile("COPPER.WIR"));
         f.write("DEFAULT.USR", testing::exampleFile("DEFAULT.USR"));
     },
     nullptr},
    {"bundled MPT.USR",
     [](const TempFolder& f) {
         f.write("PV36.MOD", testing::exampleFile("PV36.MOD"));
         f.write("COPPER.WIR", testing::exampleFile("COPPER.WIR"));
         f.write("DEFAULT.USR", testing::exampleFile("MPT.USR"));
     },
     nullptr},
    {"small curve, five gauges", [](const TempFolder& f) { testing::writeStartFiles(f, 5); },
     nullptr},
    {"ampacity cuts the thin gauges",
     [](const TempFolder& f) {
         writeExampleSystem(f, "0,90,12,1,20,80,300,150,.6,.01,\"PV36.MOD\",\"COPPER.WIR\"");
     },
     nullptr},
    {"24 V, two in series",
     [](const TempFolder& f) {
         writeExampleSystem(f, "0,90,24,2,5,80,300,150,.6,.01,\"PV36.MOD\",\"COPPER.WIR\"");
     },
     nullptr},
    {"tracker on a long run: thin gauges lose more than the array gives",
     [](const TempFolder& f) {
         writeExampleSystem(f, "1,85,12,1,5,2000,300,150,.6,.01,\"pv36.mod\",\"copper.wir\"");
     },
     nullptr},
    {"prices 0: no optimum, the dissipation message",
     [](const TempFolder& f) {
         std::string module = testing::exampleFile("PV36.MOD");
         module.replace(module.find("\n300"), 4, "\n0");
         f.write("FREE.MOD", module);
         f.write("FREE.WIR",
                 "\"Free wire\",\"Stranded\",3.027E-06,9.556,.004264,50\r\n"
                 "4/0,211600,230,0\r\n10,10380,35,0\r\n14,4110,20,0\r\n");
         f.write("DEFAULT.USR", "0,90,12,1,5,80,0,0,.6,.01,\"FREE.MOD\",\"FREE.WIR\"\r\n");
     },
     "would dissipate all"},
};

TEST(BatchRun, ExportAndReportAreTheBytesF7Writes) {
    for (const SameAsF7Case& c : sameAsF7Cases) {
        SCOPED_TRACE(c.name);
        const F7Files f7 = writtenByF7(c.setUp, c.message ? 1 : 0);
        ASSERT_FALSE(f7.text.empty());
        ASSERT_FALSE(f7.report.empty());

        TempFolder folder;
        c.setUp(folder);
        const BatchResult text = batch(folder, "default.usr");
        EXPECT_EQ(text.status, exitStatus::results) << allMessages(text);
        EXPECT_EQ(text.output, f7.text);
        const BatchResult report = batch(folder, "DEFAULT.USR", true);
        EXPECT_EQ(report.status, exitStatus::results);
        EXPECT_EQ(report.output, f7.report);
        if (c.message) {
            ASSERT_EQ(text.messages.size(), 1u);
            EXPECT_NE(text.messages[0].find(c.message), std::string::npos) << text.messages[0];
        } else {
            EXPECT_TRUE(text.messages.empty()) << allMessages(text);
        }
    }
}

TEST(BatchRun, NamesResolveFromTheCurrentFolderNotTheUserFilesFolder) {
    // The program finds the data files a user file names from where it runs.
    TempFolder folder;
    writeExampleSystem(folder, testing::exampleFile("DEFAULT.USR"), "SYSTEMS/A.USR");
    ScriptedPlatform inRoot(folder.path());
    BatchRequest request;
    request.userFile = "systems\\a.usr";
    EXPECT_EQ(runBatch(inRoot, request).status, exitStatus::results);

    ScriptedPlatform inSystems(folder.path(), folder.path() + "/SYSTEMS");
    request.userFile = "A.USR";
    const BatchResult result = runBatch(inSystems, request);
    EXPECT_EQ(result.status, exitStatus::refused);
    EXPECT_NE(allMessages(result).find("PV36.MOD does not exist"), std::string::npos);
}

// ------------------------------------------------------------- refusals

struct RefusalCase {
    const char* name;
    const char* userLine;  // DEFAULT.USR beside the example data
    const char* request;   // the user file asked for
    const char* gauge;     // --gauge, or nullptr
    int status;
    const char* message;   // part of the one message shown
};

const RefusalCase refusalCases[] = {
    {"user file missing", "", "NOPE.USR", nullptr, exitStatus::refused,
     "NOPE.USR does not exist"},
    {"user file refused", "0,90,12", "DEFAULT.USR", nullptr, exitStatus::refused,
     "cannot be used:"},
    {"module file missing", "0,90,12,1,5,80,300,150,.6,.01,\"GONE.MOD\",\"COPPER.WIR\"",
     "DEFAULT.USR", nullptr, exitStatus::refused, "GONE.MOD does not exist"},
    {"wire file refused", "0,90,12,1,5,80,300,150,.6,.01,\"PV36.MOD\",\"BAD.WIR\"", "DEFAULT.USR",
     nullptr, exitStatus::refused, "BAD.WIR"},
    {"no wire file named", "0,90,12,1,5,80,300,150,.6,.01,\"PV36.MOD\",\"\"", "DEFAULT.USR",
     nullptr, exitStatus::refused, "DEFAULT.USR names no wire data file"},
    {"unknown gauge", "0,90,12,1,5,80,300,150,.6,.01,\"PV36.MOD\",\"COPPER.WIR\"", "DEFAULT.USR",
     "7", exitStatus::refused,
     "no gauge \"7\" in COPPER.WIR; its gauges: 4/0, 3/0, 2/0, 1/0, 1, 2, 3, 4, 6, 8, 10, 12, 14"},
    {"battery voltage 0", "0,90,0,1,5,80,300,150,.6,.01,\"PV36.MOD\",\"COPPER.WIR\"",
     "DEFAULT.USR", nullptr, exitStatus::noResults, "Battery Voltage"},
    {"series and parallel 0: series first", "0,90,12,0,0,80,300,150,.6,.01,\"PV36.MOD\",\"COPPER.WIR\"",
     "DEFAULT.USR", nullptr, exitStatus::noResults, "Number of Series Modules"},
    {"no operating point", "0,90,100,1,5,80,300,150,.6,.01,\"PV36.MOD\",\"COPPER.WIR\"",
     "DEFAULT.USR", nullptr, exitStatus::noResults, calculationText::noOperatingPoint},
    {"no gauge large enough", "0,90,12,1,200,80,300,150,.6,.01,\"PV36.MOD\",\"COPPER.WIR\"",
     "DEFAULT.USR", nullptr, exitStatus::noResults, " 4/0 gauge wire~        is not large enough"},
};

TEST(BatchRun, MissingRefusedOrUncalculableSystemsGiveTheirStatusAndMessage) {
    for (const RefusalCase& c : refusalCases) {
        SCOPED_TRACE(c.name);
        TempFolder folder;
        writeExampleSystem(folder, c.userLine);
        folder.write("BAD.WIR", "\"Wire\",\"x\"\r\n");
        const BatchResult result = batch(folder, c.request, false, c.gauge);
        EXPECT_EQ(result.status, c.status);
        EXPECT_TRUE(result.output.empty());
        ASSERT_EQ(result.messages.size(), 1u) << allMessages(result);
        EXPECT_NE(result.messages[0].find(c.message), std::string::npos) << result.messages[0];
    }
}

// ---------------------------------------------------------------- --gauge

// Screen column 4, row 3: row 0 of the results window.
std::string displayedLine(const ScriptedPlatform& platform) {
    return platform.screen().text(3, 2, 20);
}

TEST(BatchRun, GaugeLabelIsComparedTrimmedAndInAnyCase) {
    TempFolder folder;
    writeExampleSystem(folder, testing::exampleFile("DEFAULT.USR"));
    std::string wire = testing::exampleFile("COPPER.WIR");
    wire.replace(wire.find("\n12,"), 4, "\n12a,");
    folder.write("COPPER.WIR", wire);
    const std::string plain = batch(folder, "DEFAULT.USR").output;
    struct Pick {
        const char* label;
        const char* shown;
    };
    for (const Pick& pick : {Pick{"4", "   4 Displayed Gauge"}, Pick{"  4 ", "   4 Displayed Gauge"},
                             Pick{"1/0", " 1/0 Displayed Gauge"}, Pick{"12A", " 12a Displayed Gauge"}}) {
        SCOPED_TRACE(pick.label);
        ScriptedPlatform platform(folder.path());
        BatchRequest request;
        request.userFile = "DEFAULT.USR";
        request.gaugeGiven = true;
        request.gauge = pick.label;
        const BatchResult result = runBatch(platform, request);
        EXPECT_EQ(result.status, exitStatus::results);
        EXPECT_EQ(displayedLine(platform), pick.shown);
        // The export holds every evaluated gauge whichever is displayed.
        EXPECT_EQ(result.output, plain);
    }
}

TEST(BatchRun, PickedGaugeFollowsTheDisplayedGaugeRules) {
    TempFolder folder;
    // 20 in parallel: 4 AWG is the thinnest that carries the current.
    writeExampleSystem(folder, "0,90,12,1,20,80,300,150,.6,.01,\"PV36.MOD\",\"COPPER.WIR\"");
    ScriptedPlatform platform(folder.path());
    BatchRequest request;
    request.userFile = "DEFAULT.USR";
    request.gaugeGiven = true;
    request.gauge = "14";
    const BatchResult thin = runBatch(platform, request);
    EXPECT_EQ(thin.status, exitStatus::results);
    EXPECT_TRUE(thin.messages.empty()) << allMessages(thin);
    EXPECT_EQ(displayedLine(platform), "   4 Displayed Gauge");

    // With the tracker 2000 feet away, 14 AWG loses all the array gives.
    writeExampleSystem(folder, "1,85,12,1,5,2000,300,150,.6,.01,\"PV36.MOD\",\"COPPER.WIR\"");
    const BatchResult lossy = batch(folder, "DEFAULT.USR", false, "14");
    EXPECT_EQ(lossy.status, exitStatus::results);
    ASSERT_EQ(lossy.messages.size(), 1u) << allMessages(lossy);
    EXPECT_NE(lossy.messages[0].find("  14 gauge would dissipate all"), std::string::npos);
    EXPECT_EQ(lossy.output, batch(folder, "DEFAULT.USR").output);
}

// ------------------------------------------------------- message lines

TEST(BatchRun, MessageBoxTextBecomesOnePrefixedLine) {
    struct Case {
        const char* box;
        const char* line;
    };
    const Case cases[] = {
        {"~~          Battery Voltage~~     Must Be Greater Than ZERO",
         "suntally: Battery Voltage - Must Be Greater Than ZERO\n"},
        {"~     NOPE.USR does not exist~~     Make sure all SUNTALLY ~      files are in the same~"
         "      directory, and start the~      program from that directory.",
         "suntally: NOPE.USR does not exist - Make sure all SUNTALLY files are in the same directory, "
         "and start the program from that directory.\n"},
        {"~   ~ one~two~~", "suntally: one two\n"},
        {"suntally: no gauge \"7\" in COPPER.WIR", "suntally: no gauge \"7\" in COPPER.WIR\n"},
        {"~~", ""},
    };
    for (const Case& c : cases) EXPECT_EQ(messageLine(c.box), c.line) << c.box;
}

// ---------------------------------------------------------- command line

TEST(CommandLine, OptionsAndTheirValues) {
    using Action = CommandLine::Action;
    struct Case {
        std::vector<std::string> args;
        Action action;
        const char* userFile;
        const char* gauge;  // nullptr: no --gauge
    };
    const Case cases[] = {
        {{}, Action::fullScreen, "", nullptr},
        {{"--help"}, Action::help, "", nullptr},
        {{"--version"}, Action::version, "", nullptr},
        {{"--export", "A.USR"}, Action::exportText, "A.USR", nullptr},
        {{"--report=b.usr"}, Action::report, "b.usr", nullptr},
        {{"--gauge", " 10", "--export", "A.USR"}, Action::exportText, "A.USR", " 10"},
        {{"--report", "A.USR", "--gauge=4/0"}, Action::report, "A.USR", "4/0"},
        {{"--curve", "A.USR", "--gauge", "8"}, Action::curve, "A.USR", "8"},
        {{"--picture=A.USR", "--gauge", "8"}, Action::picture, "A.USR", "8"},
    };
    for (const Case& c : cases) {
        const CommandLine line = parseCommandLine(c.args);
        EXPECT_EQ(line.action, c.action) << line.error;
        EXPECT_EQ(line.userFile, c.userFile);
        EXPECT_EQ(line.gaugeGiven, c.gauge != nullptr);
        EXPECT_EQ(line.gauge, c.gauge ? c.gauge : "");
    }
}

TEST(CommandLine, UsageErrorsNameWhatIsWrong) {
    struct Case {
        std::vector<std::string> args;
        const char* error;
    };
    const Case cases[] = {
        {{"-x"}, "suntally: unknown option '-x'"},
        {{"--helpme"}, "suntally: unknown option '--helpme'"},
        {{"--colour=red"}, "suntally: unknown option '--colour'"},
        {{"file.usr"}, "suntally: unexpected argument 'file.usr'"},
        {{"--help", "--version"}, "suntally: --help stands alone"},
        {{"--version=2"}, "suntally: --version takes no value"},
        {{"--export"}, "suntally: --export needs a user file"},
        {{"--report="}, "suntally: --report needs a user file"},
        {{"--export", "A.USR", "--gauge"}, "suntally: --gauge needs a gauge label"},
        {{"--export", "A.USR", "--report", "B.USR"}, "suntally: give one of --export, --report, --curve, --picture and --energy, once"},
        {{"--curve", "A.USR", "--export", "A.USR"}, "suntally: give one of --export, --report, --curve, --picture and --energy, once"},
        {{"--curve"}, "suntally: --curve needs a user file"},
        {{"--picture", "A.USR", "--curve", "A.USR"}, "suntally: give one of --export, --report, --curve, --picture and --energy, once"},
        {{"--export", "A.USR", "--gauge", "4", "--gauge", "6"}, "suntally: --gauge is given twice"},
        {{"--gauge", "4"}, "suntally: --gauge needs --export, --report, --curve, --picture or --energy"},
        {{"--export", "A.USR", "extra"}, "suntally: unexpected argument 'extra'"},
    };
    for (const Case& c : cases) {
        const CommandLine line = parseCommandLine(c.args);
        EXPECT_EQ(line.action, CommandLine::Action::usageError) << c.error;
        EXPECT_EQ(line.error, c.error);
    }
}

}  // namespace
}  // namespace suntally
