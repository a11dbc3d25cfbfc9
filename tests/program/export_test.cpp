// The printed report and the exported text file of a small three-gauge
// system, compared with files written by hand, and the paper and disk
// dialogs driven by key scripts.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "comma_locale.h"
#include "files/export.h"
#include "platform/key_codes.h"
#include "program/program_fixture.h"
#include "program/screen_expect.h"

namespace suntally {
namespace {

using testing::ScriptedRun;

std::string testData(const std::string& name) {
    const char* dir = std::getenv("SUNTALLY_TEST_DATA");
    std::ifstream in(std::filesystem::path(dir ? dir : SUNTALLY_TEST_DATA_DIR) / "export" / name,
                     std::ios::binary);
    std::stringstream bytes;
    bytes << in.rdbuf();
    return bytes.str();
}

// The first count lines (CR LF included) of text.
std::string firstLines(const std::string& text, int count) {
    std::size_t end = 0;
    for (int i = 0; i < count; ++i) end = text.find("\r\n", end) + 2;
    return text.substr(0, end);
}

std::vector<std::string> splitLines(const std::string& text) {
    std::vector<std::string> lines;
    std::size_t start = 0, end;
    while ((end = text.find("\r\n", start)) != std::string::npos) {
        lines.push_back(text.substr(start, end - start));
        start = end + 2;
    }
    return lines;
}

// The system of tests/data/export/*.txt: three gauges evaluated.
void fillSystem(Program& p) {
    p.module.title = "TEST 36 CELL";
    p.module.shortCircuitCurrent = 3.25f;
    p.module.temperature = 25;
    p.module.irradiance = 1000;
    p.wire.title = "COPPER AWG";
    p.wire.construction = "STRANDED";
    p.wire.temperature = 40;
    p.wire.ohmsPerCmfAt0 = 9.6f;
    p.wire.tempCoefficient = 0.00427f;
    p.wire.rowCount = 3;
    p.wire.rows[0].gauge = "  14";
    p.wire.rows[1].gauge = "  12";
    p.wire.rows[2].gauge = "  10";
    p.system.batteryVoltage = 13.5f;
    p.system.seriesModules = 1;
    p.system.parallelModules = 4;
    p.system.distance = 50;
    p.system.mptInSystem = 0;
    p.system.mptEfficiency = 90;
    struct Row {
        float perWatt, wireCost, totalCost, useable, array, volts, amps, wireDrop, totalDrop;
    };
    const Row rows[3] = {
        {2.5f, 12.25f, 1234.5f, 150.75f, 160.25f, 16.5f, 3.125f, 1.5f, 2.25f},
        {0.5f, 20, 1242.25f, 155.5f, 162, 16.25f, 3.0625f, 0.125f, 1.625f},
        {0.25f, 30.5f, 123456.7f, 158.25f, 163.75f, 16, 3, 0.75f, 1.25f},
    };
    for (std::size_t k = 0; k < 3; ++k) {
        GaugeResult& r = p.results.rows[k];
        r.costPerUseableWatt = rows[k].perWatt;
        r.wireCost = rows[k].wireCost;
        r.totalCost = rows[k].totalCost;
        r.useableWatts = rows[k].useable;
        r.arrayWatts = rows[k].array;
        r.moduleVoltage = rows[k].volts;
        r.moduleCurrent = rows[k].amps;
        r.wireDrop = rows[k].wireDrop;
        r.totalDrop = rows[k].totalDrop;
    }
    p.results.minimumGauge = 2;
    p.results.optimumGauge = 1;
    p.results.displayedGauge = 1;
}

// ------------------------------------------------------------------ content

TEST(ExportContent, ReportAndTextFileMatchTheHandWrittenFiles) {
    ScriptedRun run;
    fillSystem(run.program);
    EXPECT_EQ(resultsReport(run.program), testData("report.txt"));
    EXPECT_EQ(resultsTextFile(run.program), testData("results.txt"));
}

TEST(ExportContent, DecimalCommaLocaleChangesNoByte) {
    SUNTALLY_UNDER_COMMA_LOCALE();
    ScriptedRun run;
    fillSystem(run.program);
    run.program.results.rows[0].costPerUseableWatt = 8.502585f;
    std::string report = testData("report.txt");
    report.replace(report.find("    $2.50"), 9, "    $8.50");
    EXPECT_EQ(resultsReport(run.program), report);
    std::string text = testData("results.txt");
    text.replace(text.find("2.5,"), 4, "8.502585,");
    EXPECT_EQ(resultsTextFile(run.program), text);
}

TEST(ExportContent, NoEvaluatedGaugeEndsAfterTheHeaderLines) {
    ScriptedRun run;
    fillSystem(run.program);
    run.program.results.minimumGauge = -1;
    EXPECT_EQ(resultsReport(run.program), firstLines(testData("report.txt"), 13));
    EXPECT_EQ(resultsTextFile(run.program), firstLines(testData("results.txt"), 6));
}

TEST(ExportContent, MptSystemNamesItsEfficiencyInsteadOfTheBattery) {
    ScriptedRun run;
    fillSystem(run.program);
    run.program.system.mptInSystem = 1;
    std::vector<std::string> report = splitLines(resultsReport(run.program));
    std::vector<std::string> text = splitLines(resultsTextFile(run.program));
    ASSERT_EQ(report.size(), 16u);
    EXPECT_EQ(report[7], "Maximum Power Tracker Efficiency 90 %");
    ASSERT_EQ(text.size(), 9u);
    EXPECT_EQ(text[3], "\"Maximum Power Tracker Efficiency 90 %\"");
}

TEST(ExportContent, ConstructionThatDoesNotFitFollowsItsZoneBlankOnTheNextLine) {
    ScriptedRun run;
    fillSystem(run.program);
    run.program.wire.title = std::string(49, 'W');  // "WIRE: " and the title: 55 characters
    run.program.wire.construction = std::string(25, 'C');
    std::vector<std::string> report = splitLines(resultsReport(run.program));
    ASSERT_GE(report.size(), 6u);
    EXPECT_EQ(report[3], "WIRE: " + std::string(49, 'W') + " ");
    EXPECT_EQ(report[4], std::string(25, 'C') + "    40 C");
    EXPECT_EQ(report[5], " 9.6 ohms per circular mil foot            .00427 temp. co-efficient");
}

TEST(ExportContent, LongModuleTitleStartsANewLineInsteadOfPassingColumn80) {
    ScriptedRun run;
    fillSystem(run.program);
    const std::string title(75, 'T');
    run.program.module.title = title;
    std::vector<std::string> report = splitLines(resultsReport(run.program));
    for (const std::string& line : report) EXPECT_LE(line.size(), 80u) << line;
    ASSERT_GE(report.size(), 2u);
    EXPECT_EQ(report[0], "MODULE: ");
    EXPECT_EQ(report[1].substr(0, 75), title);
    // The text file has no line width: the title stays one item.
    const std::string items = "\"MODULE:\",\"" + title + "\",";
    EXPECT_EQ(splitLines(resultsTextFile(run.program))[0].substr(0, items.size()), items);
}

// --------------------------------------------------------------- disk dialog

// The shell's TIPS window, which the file dialog draws into.
struct ExportRun : ScriptedRun {
    ExportRun() {
        kit.openWindow(54, 2, 80, 24, 8, Attr(12), "TIPS", mainWindow::tips);
        fillSystem(program);
    }
    // true when exportResults returned before the script ran out.
    bool exportResults() {
        return until([&] { suntally::exportResults(program); });
    }
    std::vector<std::string> files() const {
        std::vector<std::string> names;
        for (const auto& entry : std::filesystem::directory_iterator(folder.path())) {
            names.push_back(entry.path().filename().string());
        }
        return names;
    }
    bool screenShows(const std::string& text) const {
        return platform.dump().find(text) != std::string::npos;
    }
    ExportRun& chooseDisk() {
        platform.keys({keys::tab, keys::enter});
        return *this;
    }
};

TEST(ExportDisk, TypedNameGetsTheTxtExtensionInUpperCase) {
    struct Case {
        const char* typed;
        const char* written;
    };
    for (Case c : {Case{"RESULTS", "RESULTS.TXT"}, Case{"A.TXT", "A.TXT"}, Case{"a.txt", "A.TXT"},
                   Case{"  run1", "RUN1.TXT"}}) {
        ExportRun run;
        run.chooseDisk();
        run.platform.type(c.typed).keys({keys::enter, keys::enter});
        ASSERT_TRUE(run.exportResults()) << c.typed << "\n" << run.platform.dump();
        EXPECT_EQ(run.files(), std::vector<std::string>{c.written}) << c.typed;
        EXPECT_EQ(run.folder.read(c.written), testData("results.txt")) << c.typed;
    }
}

// The export's name dialog shows where the file goes and refuses a name
// without its own part, as the save dialog does.
TEST(ExportDisk, FolderLineAndNameWithoutItsOwnPart) {
    ExportRun run;
    run.folder.makeFolder("SUB");
    run.chooseDisk();
    run.platform.type("sub\\").keys({keys::enter, keys::enter});
    EXPECT_FALSE(run.exportResults());
    EXPECT_TRUE(run.screenShows("Saved in the folder:")) << run.platform.dump();
    EXPECT_EQ(run.text(55, 14, 4), "C:\\ ");
    EXPECT_EQ(run.files(), std::vector<std::string>{"SUB"});
    EXPECT_TRUE(std::filesystem::is_empty(run.folder.path() + "/SUB"));
}

TEST(ExportDisk, FieldTakesAtMostEightCharacters) {
    ExportRun run;
    run.chooseDisk();
    run.platform.type("ABCDEFGHIJ").keys({keys::enter, keys::enter});
    ASSERT_TRUE(run.exportResults()) << run.platform.dump();
    EXPECT_EQ(run.files(), std::vector<std::string>{"ABCDEFGH.TXT"});
}

TEST(ExportDisk, EightBlanksAndOkRedrawsTheDialogAndWritesNothing) {
    ExportRun run;
    run.chooseDisk();
    run.platform.keys({keys::enter, keys::enter});
    {
        ExportRun stopped;
        stopped.chooseDisk();
        stopped.platform.keys({keys::enter, keys::enter});
        EXPECT_FALSE(stopped.exportResults());
        EXPECT_TRUE(stopped.files().empty());
        EXPECT_TRUE(stopped.screenShows("CHOOSE A FILE NAME:")) << stopped.platform.dump();
        EXPECT_TRUE(stopped.screenShows(" cancel "));
    }
    // the dialog came back with the focus in the name field
    run.platform.type("B").keys({keys::enter, keys::enter});
    ASSERT_TRUE(run.exportResults()) << run.platform.dump();
    EXPECT_EQ(run.files(), std::vector<std::string>{"B.TXT"});
}

TEST(ExportDisk, CancelWritesNothing) {
    ExportRun run;
    run.chooseDisk();
    run.platform.type("RESULTS").keys({keys::enter, keys::tab, keys::enter});
    ASSERT_TRUE(run.exportResults()) << run.platform.dump();
    EXPECT_TRUE(run.files().empty());
}

TEST(ExportDisk, ExistingFileAsksRenameOrOverwriteAndKeepsItUntilOverwrite) {
    ExportRun run;
    run.folder.write("RESULTS.TXT", "old");
    int looks = 0;
    run.chooseDisk().platform.type("RESULTS").keys({keys::enter, keys::enter}).checkpoint([&] {
        ++looks;
        EXPECT_TRUE(run.screenShows(" rename ")) << run.platform.dump();
        EXPECT_TRUE(run.screenShows(" overwrite "));
        EXPECT_EQ(run.folder.read("RESULTS.TXT"), "old");
    });
    // rename (it has the focus) brings the field back holding the whole name
    run.platform.key(keys::enter).checkpoint([&] {
        ++looks;
        EXPECT_TRUE(run.screenShows("RESULTS.TXT")) << run.platform.dump();
        EXPECT_TRUE(run.screenShows(" cancel "));
        EXPECT_FALSE(run.screenShows(" overwrite "));
    });
    // ok without editing asks again for the same file
    run.platform.key(keys::enter).checkpoint([&] {
        ++looks;
        EXPECT_TRUE(run.screenShows(" overwrite ")) << run.platform.dump();
        EXPECT_EQ(run.folder.read("RESULTS.TXT"), "old");
        EXPECT_EQ(run.files().size(), 1u);
    });
    run.platform.keys({keys::tab, keys::enter});
    ASSERT_TRUE(run.exportResults()) << run.platform.dump();
    EXPECT_EQ(looks, 3);
    EXPECT_EQ(run.folder.read("RESULTS.TXT"), testData("results.txt"));
    EXPECT_EQ(run.files().size(), 1u);
}

TEST(ExportDisk, LinkThatLeadsNowhereIsAskedAboutThenWrittenWhereItPoints) {
    auto start = [](ExportRun& run) {
        std::filesystem::create_symlink("made.txt", std::filesystem::path(run.folder.path()) / "RESULTS.TXT");
        run.chooseDisk();
        run.platform.type("RESULTS").keys({keys::enter, keys::enter});
    };
    {
        ExportRun run;
        start(run);
        EXPECT_FALSE(run.exportResults());
        EXPECT_TRUE(run.screenShows(" overwrite ")) << run.platform.dump();
        EXPECT_FALSE(run.folder.exists("made.txt"));
    }
    ExportRun run;
    start(run);
    run.platform.keys({keys::tab, keys::enter});
    ASSERT_TRUE(run.exportResults()) << run.platform.dump();
    EXPECT_TRUE(std::filesystem::is_symlink(std::filesystem::path(run.folder.path()) / "RESULTS.TXT"));
    EXPECT_EQ(run.folder.read("made.txt"), testData("results.txt"));
}

TEST(ExportDisk, OverwriteAfterEditingTheNameChecksTheNewNameFirst) {
    // The question is about RESULTS.TXT; the field is then edited and
    // overwrite pressed (focus: overwrite, name field, then type).
    auto start = [](ExportRun& run, const char* edited) {
        run.folder.write("RESULTS.TXT", "old");
        run.folder.write("OLD.TXT", "older");
        run.chooseDisk();
        run.platform.type("RESULTS").keys({keys::enter, keys::enter});
        run.platform.keys({keys::tab, keys::tab}).type(edited);
        run.platform.keys({keys::tab, keys::tab, keys::enter});
    };
    {
        ExportRun run;
        start(run, "new");
        ASSERT_TRUE(run.exportResults()) << run.platform.dump();
        EXPECT_EQ(run.folder.read("NEW.TXT"), testData("results.txt"));
        EXPECT_EQ(run.folder.read("RESULTS.TXT"), "old");
        EXPECT_EQ(run.files().size(), 3u);
    }
    {
        ExportRun run;
        start(run, "old");
        EXPECT_FALSE(run.exportResults());
        EXPECT_TRUE(run.screenShows("OLD.TXT")) << run.platform.dump();
        EXPECT_TRUE(run.screenShows(" overwrite "));
        EXPECT_EQ(run.folder.read("OLD.TXT"), "older");
        EXPECT_EQ(run.folder.read("RESULTS.TXT"), "old");
        EXPECT_EQ(run.files().size(), 2u);
    }
}

TEST(ExportDisk, NameThatCannotBeCreatedIsReportedAndTheDialogReturns) {
    auto start = [](ExportRun& run) {
        run.folder.makeFolder("X.TXT");
        run.chooseDisk();
        run.platform.type("X").keys({keys::enter, keys::enter});
    };
    {
        ExportRun run;
        start(run);
        EXPECT_FALSE(run.exportResults());
        EXPECT_TRUE(run.screenShows("X.TXT")) << run.platform.dump();
        EXPECT_TRUE(run.screenShows("cannot be written:"));
    }
    {
        ExportRun run;
        start(run);
        run.platform.key(keys::enter);  // closes the message
        EXPECT_FALSE(run.exportResults());
        EXPECT_TRUE(run.screenShows("SAVE ALL DATA")) << run.platform.dump();
        EXPECT_TRUE(run.screenShows(" cancel "));
        EXPECT_FALSE(run.screenShows("cannot be written:"));
        EXPECT_TRUE(std::filesystem::is_directory(std::filesystem::path(run.folder.path()) / "X.TXT"));
    }
}

// ------------------------------------------------------------ paper dialog

TEST(ExportPaper, ReadyPortReceivesExactlyTheReport) {
    ExportRun run;
    run.program.printerPort = 2;
    const std::string device = run.folder.path() + "/lpt2";
    std::ofstream(device).flush();
    run.platform.printers().setDevice(2, device);
    run.platform.keys({keys::enter, keys::enter});  // paper; ok after printing
    ASSERT_TRUE(run.exportResults()) << run.platform.dump();
    EXPECT_EQ(run.folder.read("lpt2"), testData("report.txt"));
    EXPECT_EQ(run.program.printerPort, 2);
}

TEST(ExportPaper, PortNotReadyNamesThePortAndCancelReturns) {
    auto start = [](ExportRun& run) {
        run.program.printerPort = 2;
        run.platform.printers().setDevice(2, run.folder.path() + "/missing~/lpt2");
        run.platform.key(keys::enter);  // paper
    };
    {
        ExportRun run;
        start(run);
        EXPECT_FALSE(run.exportResults());
        EXPECT_TRUE(run.screenShows("PRINTER on port LPT 2 is NOT READY")) << run.platform.dump();
        // what was tried (a "~" in it is no line break), and why it is not ready
        EXPECT_TRUE(run.screenShows(run.folder.path() + "/missing~/lpt2 "));
        EXPECT_TRUE(run.screenShows("no such file or directory"));
    }
    {
        ExportRun run;
        start(run);
        run.platform.keys({keys::tab, keys::enter});  // cancel
        EXPECT_TRUE(run.exportResults()) << run.platform.dump();
        EXPECT_FALSE(run.folder.exists("missing~"));
        EXPECT_EQ(run.program.printerPort, 2);
    }
}

TEST(ExportPaper, FailingCommandShowsItsMessageThenThePortIsNotReady) {
    // Each run keeps what it was given, then fails as a spooler without the
    // queue would.
    auto start = [](ExportRun& run) {
        PrinterEnvironment machine;
        machine.path = "/usr/bin:/bin";
        run.platform.printers() = PrinterPorts(machine);
        run.platform.printers().setTarget(
            1, "|cat >> '" + run.folder.path() +
                   "/runs'; echo 'lp: The printer or class does not exist.' >&2; exit 1");
        run.platform.key(keys::enter);  // paper
    };
    {
        ExportRun run;
        start(run);
        EXPECT_FALSE(run.exportResults());
        EXPECT_TRUE(run.screenShows("Printing on LPT 1 failed:")) << run.platform.dump();
        EXPECT_TRUE(run.screenShows("lp: The printer or class does"));
        EXPECT_FALSE(run.screenShows("If printer did not print"));
    }
    {
        ExportRun run;
        start(run);
        run.platform.key(keys::enter);  // closes the message
        EXPECT_FALSE(run.exportResults());
        EXPECT_TRUE(run.screenShows("PRINTER on port LPT 1 is NOT READY")) << run.platform.dump();
        EXPECT_TRUE(run.screenShows("lp: The printer or class does not exist."));
        EXPECT_TRUE(run.screenShows("...lp: The printer or class does not exist.' >&2; exit 1"));
    }
    {
        // retry runs the command again; cancel ends the export
        ExportRun run;
        start(run);
        run.platform.keys({keys::enter, keys::enter, keys::enter, keys::tab, keys::enter});
        ASSERT_TRUE(run.exportResults()) << run.platform.dump();
        EXPECT_EQ(run.folder.read("runs"), testData("report.txt") + testData("report.txt"));
    }
}

// A FIFO with a reader that reads nothing, filled up: a printer that takes
// nothing until the test reads.
struct StalledFifo {
    explicit StalledFifo(const std::string& path) {
        mkfifo(path.c_str(), 0600);
        reader = open(path.c_str(), O_RDONLY | O_NONBLOCK);
        int filler = open(path.c_str(), O_WRONLY | O_NONBLOCK);
        fcntl(filler, F_SETPIPE_SZ, 4096);
        const std::string block(4096, 'x');
        ssize_t n;
        while ((n = ::write(filler, block.data(), block.size())) > 0) filled += static_cast<std::size_t>(n);
        close(filler);
    }
    ~StalledFifo() { close(reader); }
    std::string drain() {
        char buffer[4096];
        ssize_t n;
        while ((n = ::read(reader, buffer, sizeof buffer)) > 0) got.append(buffer, static_cast<std::size_t>(n));
        return got;
    }
    int reader = -1;
    std::size_t filled = 0;
    std::string got;
};

TEST(ExportPaper, StalledPrinterShowsThatTheProgramWaitsUntilItTakesTheReport) {
    ExportRun run;
    const std::string path = run.folder.path() + "/fifo";
    StalledFifo fifo(path);
    run.platform.printers().setDevice(1, path);
    bool noteSeen = false;
    run.platform.onRefresh = [&] {
        if (!run.screenShows("Waiting for the printer on LPT 1")) return;
        // The whole note but its row of the device path, which names the
        // test's own folder.
        suntally::testing::expectWindow(run.platform,
                     {.column = 16,
                      .row = 9,
                      .text = {
                          "╒════════════════════════════════════════════════╕ ",
                          "│                                                │ ",
                          "│        Waiting for the printer on LPT 1        │ ",
                      },
                      .attrs = {
                          "aaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaab",
                          "aaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaac",
                          "aaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaac",
                      },
                      .legend = {{'a', 0x1F}, {'b', 0x0C}, {'c', 0x08}}});
        EXPECT_TRUE(run.screenShows(path)) << run.platform.dump();
        suntally::testing::expectWindow(run.platform,
                     {.column = 16,
                      .row = 13,
                      .text = {
                          "│     no answer for 0 s, gives up after 30 s     │ ",
                          "│              ESC cancels printing              │ ",
                          "╘════════════════════════════════════════════════╛ ",
                          "                                      │            ",
                      },
                      .attrs = {
                          "aaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaab",
                          "aaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaab",
                          "aaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaab",
                          "cbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbb",
                      },
                      .legend = {{'a', 0x1F}, {'b', 0x08}, {'c', 0x07}}});
        noteSeen = true;
        fifo.drain();  // the printer takes the text again
    };
    run.platform.keys({keys::enter, keys::enter});  // paper; ok after printing
    ASSERT_TRUE(run.exportResults()) << run.platform.dump();
    run.platform.onRefresh = nullptr;
    EXPECT_TRUE(noteSeen);
    EXPECT_EQ(fifo.drain().substr(fifo.filled), testData("report.txt"));
    EXPECT_FALSE(run.screenShows("Waiting for the printer")) << run.platform.dump();
}

TEST(ExportPaper, PrinterThatTakesNothingFailsAfterTheStallLimit) {
    ExportRun run;
    const std::string path = run.folder.path() + "/fifo";
    StalledFifo fifo(path);
    run.platform.printers().setDevice(1, path);
    run.platform.printers().setStallLimit(1000);
    run.platform.keys({keys::enter, keys::enter});  // paper; closes the message
    EXPECT_FALSE(run.exportResults());
    EXPECT_TRUE(run.screenShows("PRINTER on port LPT 1 is NOT READY")) << run.platform.dump();
    EXPECT_TRUE(run.screenShows("nothing was taken for 1 s"));
    EXPECT_FALSE(run.screenShows("Waiting for the printer"));
}

// ESC while the program waits for the printer cancels the print and the
// export: a stalled port, and a command that never reads, which is stopped.
TEST(ExportPaper, EscCancelsTheWaitForThePrinter) {
    for (const bool command : {false, true}) {
        ExportRun run;
        const std::string path = run.folder.path() + "/fifo", pidFile = run.folder.path() + "/pid";
        StalledFifo fifo(path);
        if (command) {
            PrinterEnvironment machine;
            machine.path = "/usr/bin:/bin";
            run.platform.printers() = PrinterPorts(machine);
            run.platform.printers().setTarget(1, "|echo $$ > '" + pidFile + "'; exec sleep 60");
        } else {
            run.platform.printers().setDevice(1, path);
        }
        run.platform.printers().setStallLimit(3000);
        // ESC once the command has started.
        run.platform.onRefresh = [&] {
            for (int i = 0; command && i < 200 && !std::filesystem::exists(pidFile); ++i) usleep(10000);
        };
        run.platform.key(keys::enter).keyWhileBusy(keys::escape);  // paper, then ESC
        ASSERT_TRUE(run.exportResults()) << run.platform.dump();
        EXPECT_FALSE(run.screenShows("NOT READY")) << run.platform.dump();
        EXPECT_FALSE(run.screenShows("Waiting for the printer"));
        EXPECT_FALSE(run.screenShows("If printer did not print"));
        if (!command) {
            EXPECT_EQ(fifo.drain().size(), fifo.filled);
            continue;
        }
        pid_t pid = 0;
        std::ifstream(pidFile) >> pid;
        ASSERT_GT(pid, 0);
        EXPECT_NE(::kill(pid, 0), 0) << "the command was left running";
    }
}

// The waits end at once on Ctrl+X: typed while the printer takes nothing,
// or in the NOT READY box. The port window it leads to is the seed's own
// dialog and leaves Ctrl+X alone.
TEST(ExportPaper, CtrlXEndsTheWaitForThePrinterAndTheNotReadyBox) {
    {
        ExportRun run;
        const std::string path = run.folder.path() + "/fifo";
        StalledFifo fifo(path);
        run.platform.printers().setDevice(1, path);
        run.platform.key(keys::enter).keyWhileBusy(keys::ctrlX);  // paper, then Ctrl+X
        EXPECT_THROW(run.exportResults(), EndAtOnce);
    }
    {
        ExportRun run;
        run.platform.printers().setDevice(1, run.folder.path() + "/none/lpt");
        run.platform.keys({keys::enter, keys::ctrlX});  // paper; in the NOT READY box
        EXPECT_THROW(run.exportResults(), EndAtOnce);
    }
    {
        ExportRun run;
        run.platform.printers().setDevice(1, run.folder.path() + "/none/lpt");
        run.platform.keys({keys::enter, keys::tab, keys::tab, keys::enter, keys::ctrlX});  // change port
        EXPECT_FALSE(run.exportResults());
        EXPECT_TRUE(run.screenShows("CHOOSE PORT FOR LINE PRINTER")) << run.platform.dump();
    }
}

// Screen cells of the port window (19,6 - 59,15; inside from column 20, row 7).
constexpr int lpt3Column = 20 + 28, radioRow = 7 + 1;
constexpr int okColumn = 20 + 11 + 2, cancelColumn = 20 + 22 + 2, buttonRow = 7 + 5 + 1;

TEST(ExportPaper, CancelInThePortWindowGoesBackToTheReadinessTest) {
    auto start = [](ExportRun& run) {
        for (int port = 1; port <= 3; ++port) {
            run.platform.printers().setDevice(port, run.folder.path() + "/none/lpt");
        }
        run.platform.keys({keys::enter});                        // paper
        run.platform.keys({keys::tab, keys::tab, keys::enter});  // change port
    };
    {
        ExportRun run;
        start(run);
        EXPECT_FALSE(run.exportResults());
        EXPECT_TRUE(run.screenShows("CHOOSE PORT FOR LINE PRINTER")) << run.platform.dump();
        EXPECT_TRUE(run.screenShows("Use the SPACEBAR to mark your choice"));
        EXPECT_TRUE(run.screenShows("lpt 3"));
    }
    {
        ExportRun run;
        start(run);
        run.platform.click(lpt3Column, radioRow).click(cancelColumn, buttonRow);
        EXPECT_FALSE(run.exportResults());
        EXPECT_FALSE(run.screenShows("CHOOSE PORT FOR LINE PRINTER")) << run.platform.dump();
        EXPECT_TRUE(run.screenShows("PRINTER on port LPT 1 is NOT READY"));
        EXPECT_EQ(run.program.printerPort, 1);
    }
}

TEST(ExportPaper, OkInThePortWindowStoresThePortAndPrintsThere) {
    ExportRun run;
    run.platform.printers().setDevice(1, run.folder.path() + "/none/lpt1");
    const std::string device = run.folder.path() + "/lpt3";
    std::ofstream(device).flush();
    run.platform.printers().setDevice(3, device);
    run.platform.keys({keys::enter});                         // paper
    run.platform.keys({keys::tab, keys::tab, keys::enter});   // change port
    run.platform.click(lpt3Column, radioRow).click(okColumn, buttonRow);
    run.platform.key(keys::enter);                            // ok after printing
    ASSERT_TRUE(run.exportResults()) << run.platform.dump();
    EXPECT_EQ(run.program.printerPort, 3);
    EXPECT_EQ(run.folder.read("lpt3"), testData("report.txt"));
}

}  // namespace
}  // namespace suntally
