// The system's units: the form, the results, the export and the report in
// metres and other currencies, the same physical numbers as in feet and
// dollars; the UNITS dialog; the command line's --units and --currency.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "dialogs/units_dialog.h"
#include "platform/key_codes.h"
#include "program/program_fixture.h"
#include "program/shell_scenario.h"
#include "shell/batch_run.h"
#include "shell/command_line.h"
#include "state/form.h"

namespace suntally {
namespace {

using testing::ScriptedRun;
using testing::TempFolder;

// Runs one example system in feet or metres and with different currency signs, and checks that
// only the presentation changes. writeMetricSystem copies the example files and appends unitsLine
// to both user files; an empty one leaves them in feet and dollars. The report and export tests go
// through batch, which returns the output as bytes, and split it with lines. The form and dialog
// tests script keys and checkpoints on a whole program run, then read the saved user file. The
// last test calls the command line parser alone.
void writeMetricSystem(const TempFolder& folder, const std::string& unitsLine) {
    folder.write("PV36.MOD", testing::exampleFile("PV36.MOD"));
    folder.write("METRIC.WIR", testing::exampleFile("METRIC.WIR"));
    folder.write("COPPER.WIR", testing::exampleFile("COPPER.WIR"));
    folder.write("METRIC.USR", testing::exampleFile("METRIC.USR") + unitsLine);
    folder.write("DEFAULT.USR", testing::exampleFile("DEFAULT.USR") + unitsLine);
}

// Gives the report, or the export when report is false. An empty metres or currency leaves the
// user file's UNITS line in force, while a value overrides it; metres set to false therefore asks
// for feet and is not the same as leaving it out. The platform is new on each call, but the
// folder's files are shared between calls.
BatchResult batch(const TempFolder& folder, const std::string& userFile, bool report,
                  std::optional<bool> metres = {}, std::optional<Currency> currency = {}) {
    ScriptedPlatform platform(folder.path());
    BatchRequest request;
    request.report = report;
    request.userFile = userFile;
    request.metres = metres;
    request.currency = currency;
    return runBatch(platform, request);
}

// Splits at CR LF and keeps empty lines, so indexes match the report's line numbers less one. Text
// after the last CR LF is dropped, so a final line counts only if it is ended.
std::vector<std::string> lines(const std::string& bytes) {
    std::vector<std::string> out;
    std::size_t start = 0;
    for (std::size_t end; (end = bytes.find("\r\n", start)) != std::string::npos; start = end + 2)
        out.push_back(bytes.substr(start, end - start));
    return out;
}

TEST(Units, ReportInMetresAndEurosOnTheMetricTable) {
    TempFolder folder;
    writeMetricSystem(folder, "\"UNITS\",\"M\",\"EURO\",2\r\n");
    const BatchResult result = batch(folder, "METRIC.USR", true);
    ASSERT_EQ(result.status, 0);
    // The 13 heading lines and the first gauge. The figures can be checked against each other:
    // 2218.00 less 568.00 of wire leaves 1650.00 for the rest, as does 1661.20 less 11.20 in the
    // last line, and 2218.00 / 201.43 gives 11.01 per watt.
    const std::vector<std::string> expected = {
        "MODULE: Generic 36-cell 55 W               3.4466A short circuit",
        "I-V curve data taken at:     25 C          1000 w/m2",
        "",
        "WIRE: Copper metric sizes   Stranded       50 C",
        " 9.556 ohms per circular mil foot          .004264 temp. co-efficient",
        "",
        "SYSTEM: Distance: 24.384 m",
        "Battery Voltage: 12",
        "Series Modules 1            Parallel Modules 5",
        " Amounts in EUR",
        "  Wire    /Useable  Wire    Total   Useable Array  Array         Wiring Total",
        "  Gauge     Watt    Cost    Cost     Watts  Watts  Volts   Amps  V-Drop V-Drop",
        std::string(79, '-'),
        " 120 mm2    11.01   568.00  2218.00 201.43 216.52  12.90   3.36   0.13   0.90",
    };
    const std::vector<std::string> got = lines(result.output);
    // Has to stop the test when lines are missing, because the loop below indexes got by the
    // length of expected.
    ASSERT_GE(got.size(), expected.size());
    for (std::size_t i = 0; i < expected.size(); ++i) EXPECT_EQ(got[i], expected[i]) << "line " << i + 1;
    EXPECT_EQ(got.size(), 13u + 12u);
    EXPECT_EQ(got.back(), " 1.5 mm2    14.35    11.20  1661.20 115.75 180.78  18.74   1.93   6.04   6.74");
}

// The same system in feet and dollars and in metres with each sign: the
// report's figures are the same numbers, only the signs and units differ.
TEST(Units, EveryCurrencyAndMetresGiveTheSameFiguresWithOtherSigns) {
    TempFolder folder;
    writeMetricSystem(folder, "");
    // The baseline: no UNITS line in the file and no override, so feet and dollars. The cases
    // below differ from it only through the values passed to batch.
    const BatchResult dollars = batch(folder, "DEFAULT.USR", true);
    const BatchResult dollarsText = batch(folder, "DEFAULT.USR", false);
    ASSERT_EQ(dollars.status, 0);
    const struct {
        Currency currency;
        std::string sign;  // in the report's fields, code page 437
        const char* perWatt;
    } cases[] = {
        {Currency::pound, "\x9C", "\x9C/Useable Watt"},   {Currency::yen, "\x9D", "\x9D/Useable Watt"},
        {Currency::cent, "\x9B", "\x9B/Useable Watt"},    {Currency::florin, "\x9F", "\x9F/Useable Watt"},
        {Currency::euro, " ", "EUR/Useable Watt"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.perWatt);
        const BatchResult report = batch(folder, "DEFAULT.USR", true, true, c.currency);
        const BatchResult text = batch(folder, "DEFAULT.USR", false, true, c.currency);
        ASSERT_EQ(report.status, 0);
        std::vector<std::string> want = lines(dollars.output), got = lines(report.output);
        ASSERT_EQ(got.size(), want.size());
        // The gauge rows start at index 13, after the headings, which name the units and may
        // differ.
        for (std::size_t i = 13; i < want.size(); ++i) {
            std::string line = want[i];
            // Each sign is a single character, a blank for the euro, so the replacement keeps the
            // columns in place. No sign contains a dollar, so the search comes to an end.
            for (std::size_t at; (at = line.find('$')) != std::string::npos;) line.replace(at, 1, c.sign);
            EXPECT_EQ(got[i], line);
        }
        EXPECT_EQ(got[6], "SYSTEM: Distance: 24.384 m");
        std::vector<std::string> wantText = lines(dollarsText.output), gotText = lines(text.output);
        ASSERT_EQ(gotText.size(), wantText.size());
        // In the export the sign appears in the column titles at index 5, not in the rows, so the
        // rows from index 6 on must be identical to the baseline.
        for (std::size_t i = 6; i < wantText.size(); ++i) EXPECT_EQ(gotText[i], wantText[i]);
        EXPECT_NE(gotText[5].find(c.perWatt), std::string::npos);
        EXPECT_EQ(gotText[2], "\"SYSTEM\",\"Distance: 24.384 m\",\"Series Modules 1\",\"Parallel Modules 5\"");
    }
    // --units us over a file in metres gives the seed's bytes again.
    TempFolder metric;
    writeMetricSystem(metric, "\"UNITS\",\"M\",\"DOLLAR\",2\r\n");
    EXPECT_EQ(batch(metric, "DEFAULT.USR", true, false).output, dollars.output);
}

TEST(Units, WholeAmountsWithoutThePoint) {
    TempFolder folder;
    writeMetricSystem(folder, "\"UNITS\",\"FT\",\"YEN\",0\r\n");
    const std::vector<std::string> got = lines(batch(folder, "DEFAULT.USR", true).output);
    // Guards got[13], the first gauge row.
    ASSERT_GT(got.size(), 13u);
    // 4/0: 10.74 per watt, 512 of wire, 2162 in all, as whole yen.
    EXPECT_EQ(got[13].substr(0, 35), " 4/0 AWG      \x9D" "11     \x9D" "512    \x9D" "2162");
}

TEST(Units, FormShowsMetresAndReadsTheSameFeetBack) {
    ScriptedRun run;
    writeMetricSystem(run.folder, "\"UNITS\",\"M\",\"POUND\",2\r\n");
    testing::passIntroduction(run.platform);
    // The lambda runs when the script reaches it, inside runWholeProgram further down; nothing is
    // checked while the script is being built. This ESC brings the first results. The file's 80
    // feet show as 80 * 0.3048 = 24.384 metres.
    run.platform.key(keys::escape).checkpoint([&] {
        EXPECT_EQ(run.text(30, 9, 22), "Distance:      24.384M");
        EXPECT_EQ(run.text(30, 11, 22), "Module Price: \x9C    300");
        EXPECT_EQ(run.text(3, 17, 24), "\x9C  8.49 per Useable Watt");
        EXPECT_EQ(run.text(3, 23, 24), "   TOTAL \x9C     1698.00  ");
    });
    // 30 metres typed: 98.42519 feet, the float nearest 30 / 0.3048.
    run.platform.key(keys::down).keys({keys::down, keys::down});
    // ESC recalculates with the new distance, and the longer wire run raises the cost per watt
    // from 8.49 to 8.57.
    run.platform.type("30").key(keys::escape).checkpoint([&] {
        EXPECT_EQ(run.text(30, 9, 22), "Distance:      30    M");
        EXPECT_EQ(run.text(3, 17, 24), "\x9C  8.57 per Useable Watt");
    });
    // The save comes before the switch to feet, so the file read at the end still has M on its
    // UNITS line.
    run.platform.key(keys::f3).type("THIRTY").keys({keys::enter, keys::enter});
    // Alt+U, feet, ESC: the 30 m typed stand as their feet.
    run.platform.key(keys::altLetter('U')).keys({keys::space, keys::escape}).checkpoint([&] {
        EXPECT_EQ(run.text(30, 9, 22), "Distance:      98.43FT");
    });
    EXPECT_EQ(run.runWholeProgram(), -1);
    // The distance is stored in feet even when the UNITS line says metres, so 30 metres are
    // written as 98.42519. The form rounds the same value to 98.43.
    EXPECT_EQ(run.folder.read("THIRTY.USR"), "0,90,12,1,5,98.42519,300,150,.6,.01,\"PV36.MOD\",\"COPPER.WIR\"\r\n"
                                             "\"UNITS\",\"M\",\"POUND\",2\r\n");
}

TEST(Units, DialogOnAltUOrAClickOnAUnitAndItsChoices) {
    ScriptedRun run;
    writeMetricSystem(run.folder, "");
    testing::passIntroduction(run.platform);
    // A click on "FT": metres, then the euro (the sixth sign) and 0 decimals.
    run.platform.key(keys::escape).click(51, 9).checkpoint([&] {
        EXPECT_NE(run.row(2).find("UNITS"), std::string::npos);
    });
    run.platform.keys({keys::down, keys::space});
    // The cursor is on metres, so the first down reaches the first currency sign and the sixth the
    // euro. Adding a sign or changing their order would alter this count.
    for (int i = 0; i < 6; ++i) run.platform.key(keys::down);
    run.platform.keys({keys::space, keys::down, keys::down, keys::space, keys::down, keys::enter});
    run.platform.checkpoint([&] {
        EXPECT_EQ(run.text(30, 9, 22), "Distance:      24.384M");
        // Starting from a std::string makes + append the character; a bare literal plus a char
        // would be pointer arithmetic.
        EXPECT_EQ(run.text(30, 13, 22), std::string("Misc. Costs:  ") + char(euroScreenCode) + "    150");
        EXPECT_EQ(run.text(3, 23, 24), std::string("   TOTAL ") + char(euroScreenCode) + "        1698  ");
    });
    // F3 keeps them on the UNITS line; items 1 to 12 are those of the file.
    run.platform.key(keys::f3).type("KEPT").keys({keys::enter, keys::enter});
    EXPECT_EQ(run.runWholeProgram(), -1);
    // The distance is still 80: showing it as 24.384 metres does not alter the stored feet.
    EXPECT_EQ(run.folder.read("KEPT.USR"),
              "0,90,12,1,5,80,300,150,.6,.01,\"PV36.MOD\",\"COPPER.WIR\"\r\n\"UNITS\",\"M\",\"EURO\",0\r\n");
}

TEST(Units, CommandLineUnitsAndCurrency) {
    // An empty optional means that the option was not given, which differs from false for us.
    // Values may follow a blank or an equals sign. Signs are taken in UTF-8, so the single byte
    // \x9C, the pound in the report, is refused here. Repeating --units is an error even with the
    // same value.
    const struct {
        std::vector<std::string> args;
        std::optional<bool> metres;
        std::optional<Currency> currency;
        const char* error;
    } cases[] = {
        {{"--export", "A.USR", "--units", "metric"}, true, {}, ""},
        {{"--report", "A.USR", "--units=us", "--currency", "\xE2\x82\xAC"}, false, Currency::euro, ""},
        {{"--curve", "A.USR", "--currency=\xC2\xA3"}, {}, Currency::pound, ""},
        {{"--export", "A.USR", "--currency", "EUR"}, {}, Currency::euro, ""},
        {{"--export", "A.USR", "--currency", "\xC6\x92"}, {}, Currency::florin, ""},
        {{"--export", "A.USR", "--units", "feet"}, {}, {}, "suntally: --units needs metric or us"},
        {{"--export", "A.USR", "--currency", "\x9C"}, {}, {}, "suntally: --currency needs one of $ \xC2\xA3 \xC2\xA5 \xC2\xA2 \xC6\x92 \xE2\x82\xAC"},
        {{"--export", "A.USR", "--units", "us", "--units", "us"}, {}, {}, "suntally: --units is given twice"},
        {{"--units", "metric"}, {}, {}, "suntally: --units and --currency need --export, --report, --curve, --picture or --energy"},
        {{"--export", "A.USR", "--currency"}, {}, {}, "suntally: --currency needs a value"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.args.back());
        const CommandLine line = parseCommandLine(c.args);
        EXPECT_EQ(line.error, c.error);
        // A case that expects an error compares only the message; the other fields are not looked
        // at.
        if (*c.error) continue;
        EXPECT_EQ(line.metres, c.metres);
        EXPECT_EQ(line.currency, c.currency);
    }
}

}  // namespace
}  // namespace suntally
