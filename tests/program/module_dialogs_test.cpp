// The module chooser's library and datasheet dialogs: the file each writes
// is the command line's for the same module, and it is loaded at once; the
// refusals of typed values; the windows as the user sees them.
#include <gtest/gtest.h>

#include "files/data_file_select.h"
#include "platform/key_codes.h"
#include "program/program_fixture.h"
#include "screen_expect.h"
#include "shell/module_command.h"

namespace suntally::testing {
namespace {

// Drives the module chooser from a script of keys and clicks, then checks what came of it: files
// in the run's folder, the program's loaded module, messages caught on the way, and the screen at
// chosen moments. A test first queues its whole script on the platform, with checkpoints placed
// between keys, and then calls choose(), which plays it. The result is true when a module was
// loaded, and the tests expect false where the script ends with a window still open. Files made by
// the dialogs are compared with those that the command line writes into the same folder for the
// same module.
struct ModuleDialogRun : ScriptedRun {
    std::vector<std::string> messages;
    ModuleDialogRun() {
        // Messages are collected here, so a script spends no key on closing one: after a refusal
        // the next key goes straight to the form. The lambda holds this object's address, so a run
        // must stay where it was built; a copy's sink would still fill the first object's list.
        program.messageSink = [this](const std::string& text) { messages.push_back(text); };
    }
    // The module chooser, as ENTER on Select Module Type opens it.
    bool choose() {
        // The lambda works on this run's own program, so the module loaded is still there for the
        // test to look at after the chooser has closed.
        return until([&] { loadModuleFile(program, DataFileSource::chooser); });
    }
    // The command line's file for the same module, in CLI.MOD.
    std::string commandLineFile(std::vector<std::string> arguments) {
        // The vector was passed by value, so the caller's list is untouched. The mode and the
        // output name go in front: {"--library", "X"} becomes {"--make-module", "CLI.MOD",
        // "--library", "X"}.
        arguments.insert(arguments.begin(), {"--make-module", "CLI.MOD"});
        const ModuleCommandLine line = parseModuleCommand(arguments);
        // EXPECT and not ASSERT here, because ASSERT returns without a value and does not compile
        // in a function that returns a string. After a failure the function therefore goes on, and
        // the comparison in the caller may fail as well.
        EXPECT_EQ(line.error, "");
        // This uses the same platform as the dialogs, so CLI.MOD lands in the same folder as the
        // dialog's file. Its name differs from the names the dialogs offer, so neither file
        // overwrites the other.
        const ModuleCommandResult result = runModuleCommand(platform, line.request);
        EXPECT_EQ(result.status, 0) << result.message;
        return folder.read("CLI.MOD");
    }
};

// ENTER in the file-name dialog's field goes to ok, ENTER presses it.
void acceptName(ScriptedPlatform& platform) { platform.keys({keys::enter, keys::enter}); }

// Two library entries go through the whole path: filter, price form, name dialog, loading. The
// file is compared as a whole with the command line's, so a value that only one of the two paths
// writes differently shows up without a check of its own.
TEST(ModuleDialogs, LibraryModuleIsTheCommandLinesFileAndIsLoaded) {
    struct Case {
        std::string typed;     // words of the filter
        // Made from the model without its hyphens, cut to eight characters: SPR-E20-327 gives
        // SPRE20327 and so SPRE2032, while ASP-S1-80 gives ASPS180, which fits.
        std::string fileName;  // the name offered
        std::string name;      // of the library entry
        std::vector<int> formKeys;
        std::vector<std::string> options;
        float price;
    };
    // The second case has no options at all, so a price left empty in the form must give the same
    // file as a command line without --price.
    const Case cases[] = {
        // The price typed; ENTER in the field goes to ok.
        {"spr-e20-327", "SPRE2032.MOD", "SunPower SPR-E20-327", {'2', '5', '0', keys::enter, keys::enter},
         {"--price", "250"}, 250},
        // A "Thin Film" entry, no price typed: ok at once.
        {"asp-s1-80", "ASPS180.MOD", "Advanced Solar Power (Hangzhou) ASP-S1-80", {keys::tab, keys::enter}, {}, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A new run for each case gives it its own folder, script and message list; a file or
        // message of the case before could otherwise satisfy or spoil the checks.
        ModuleDialogRun run;
        // The filter is typed in lower case and without the maker, but has to leave the wanted
        // entry under the bar, because ENTER takes the entry found there.
        run.platform.key(keys::altLetter('L')).type(c.typed).key(keys::enter);
        for (const int key : c.formKeys) run.platform.key(key);
        acceptName(run.platform);
        // If loading fails, the first message tells more than the screen does, so it is printed
        // when there is one, and the screen dump otherwise. ASSERT leaves the whole test, so later
        // cases are not run after a failure here.
        ASSERT_TRUE(run.choose()) << (run.messages.empty() ? run.platform.dump() : run.messages.front());

        // The command line gets the full entry name and not the filter's words. For the first case
        // the list becomes --library, SunPower SPR-E20-327, --price, 250.
        std::vector<std::string> options = {"--library", c.name};
        options.insert(options.end(), c.options.begin(), c.options.end());
        // Checked before the read, so that a missing file is reported as such and not as a
        // difference in content.
        ASSERT_TRUE(run.folder.exists(c.fileName));
        EXPECT_EQ(run.folder.read(c.fileName), run.commandLineFile(options));
        // The program keeps the path with its drive, while the folder of the run is asked by the
        // bare name; hence the prefix here and not in the checks above.
        EXPECT_EQ(run.program.system.moduleFileName, "C:\\" + c.fileName);
        EXPECT_EQ(run.program.moduleFile.title, c.name);
        // The price must arrive in the system too, not just in the file. Both values, 250 and 0,
        // are whole numbers that a float holds exactly, so comparing for equality is sound.
        EXPECT_EQ(run.program.system.modulePrice, c.price);
    }
}

// Every field but the price is filled, and the coefficients and NOCT differ from what the form
// offers (0.06 for 0.05, -0.36 for -0.33, 46 for 45). A typed value that was dropped in favour of
// the one offered would therefore change the file.
TEST(ModuleDialogs, DatasheetModuleIsTheCommandLinesFileAndIsLoaded) {
    ModuleDialogRun run;
    run.platform.key(keys::altLetter('S'));
    // Title, price (left empty: 0), Voc, Isc, Vmp, Imp, cells, alpha, beta,
    // gamma, NOCT, each ended with ENTER; then CIGS (the third mark) and ok.
    for (const char* typed :
         {"My 53 W", "", "21.7", "3.35", "17.4", "3.05", "36", "0.06", "-0.36", "-0.42", "46"})
        run.platform.type(typed).key(keys::enter);
    // ENTER on NOCT, the last field, leads to the first technology mark. Two TABs reach the third,
    // SPACE sets it, two more TABs pass the fourth mark and reach ok, and ENTER presses it. A
    // field or mark added to the form shifts this count.
    run.platform.keys({keys::tab, keys::tab, keys::space, keys::tab, keys::tab, keys::enter});
    acceptName(run.platform);
    ASSERT_TRUE(run.choose()) << (run.messages.empty() ? run.platform.dump() : run.messages.front());

    // The name offered comes from the title, in capitals and without its spaces: "My 53 W" gives
    // MY53W.
    ASSERT_TRUE(run.folder.exists("MY53W.MOD"));
    // No --price is given, to match the field left empty. The title is passed because it becomes
    // part of the module, as the check on the loaded title shows.
    EXPECT_EQ(run.folder.read("MY53W.MOD"),
              run.commandLineFile({"--voc", "21.7", "--isc", "3.35", "--vmp", "17.4", "--imp", "3.05", "--cells",
                                   "36", "--alpha", "0.06", "--beta", "-0.36", "--gamma", "-0.42", "--noct", "46",
                                   "--technology", "cigs",
                                   "--title", "My 53 W"}));
    EXPECT_EQ(run.program.moduleFile.title, "My 53 W");
    // An empty price is accepted and counts as 0, unlike an empty number of cells, which the form
    // refuses.
    EXPECT_EQ(run.program.system.modulePrice, 0);
}

// The cases cover text that is no number, values out of range, a missing value, and pairs that
// contradict each other, such as Imp 3.5 A against Isc 3.35 A. In each one the values before the
// faulty one are good, so the message can be tied to a single cause.
TEST(ModuleDialogs, DatasheetValuesAreRefusedByNameAndNothingIsWritten) {
    struct Case {
        std::vector<std::string> typed;  // from the title on
        std::string refusal;             // a piece of the message
    };
    // An empty string means ENTER without typing, which keeps what the field holds. In the last
    // two cases the eighth and ninth entries thus keep the offered 0.05 and -0.33, and the tenth,
    // the Pmax coefficient, is the one refused.
    const Case cases[] = {
        {{"", "", "abc", "3.35", "17.4", "3.05", "36"}, "Open-circuit voltage: 'abc'"},
        {{"", "", "21.7", "3.35", "17.4", "3.5", "36"}, "Imp 3.5 A must be below Isc 3.35 A"},
        {{"", "", "21.7", "3.35", "22", "3.05", "36"}, "Vmp 22 V must be below Voc 21.7 V"},
        {{"", "", "21.7", "3.35", "17.4", "3.05", "36.5"}, "Cells in series: '36.5'"},
        {{"", "", "21.7", "3.35", "17.4", "3.05", ""}, "Cells in series: ''"},
        {{"", "-5", "21.7", "3.35", "17.4", "3.05", "36"}, "Price: '-5'"},
        {{"", "", "21.7", "3.35", "17.4", "3.05", "36", "", "", "x"}, "Pmax coefficient: 'x'"},
        {{"", "", "21.7", "3.35", "17.4", "3.05", "36", "", "", "0.1"}, "0.1 %/C must be below 0 and not"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.refusal);
        ModuleDialogRun run;
        run.platform.key(keys::altLetter('S'));
        // Each ENTER moves on to the next field, so the number of values typed fixes where the
        // focus is. There are 11 fields and 4 marks before ok: after 7 values 8 TABs are needed,
        // after 10 values 5.
        for (const std::string& typed : c.typed) run.platform.type(typed).key(keys::enter);
        // To ok: the fields after those typed and four marks.
        for (std::size_t k = c.typed.size(); k < 15; ++k) run.platform.key(keys::tab);
        // ENTER presses ok and brings the refusal; the form stays open, so one ESC is needed to
        // leave it.
        run.platform.key(keys::enter).key(keys::escape);
        // The script ends in the chooser with no file picked, so nothing has been loaded.
        EXPECT_FALSE(run.choose());
        // Exactly one message: the form reports a single fault for one press of ok. ASSERT also
        // guards the access to the first element below.
        ASSERT_EQ(run.messages.size(), 1u);
        EXPECT_NE(run.messages[0].find(c.refusal), std::string::npos) << run.messages[0];
        EXPECT_FALSE(run.folder.exists("DATASHT.MOD"));
        // ESC left the dialog for the chooser.
        EXPECT_NE(run.row(1).find("SELECT A MODULE DATA FILE"), std::string::npos);
    }
}

TEST(ModuleDialogs, CancelledNameGoesBackToTheListAndWritesNothing) {
    ModuleDialogRun run;
    // The library by a click on its name; a module, ok on the price, then
    // cancel in the name dialog (TAB from the field to ok, to cancel).
    run.platform.click(15, 22).type("spr-e20-327").key(keys::enter).keys({keys::enter, keys::enter});
    run.platform.keys({keys::tab, keys::tab, keys::enter});
    // Cancelling the name also closes the price form, so the list is on top again and still has
    // its filter. The list's window begins at row 2 with its title, and the line with the filter
    // is the third, row 4.
    run.platform.checkpoint([&] {
        EXPECT_NE(run.row(2).find("MODULE LIBRARY"), std::string::npos) << run.platform.dump();
        EXPECT_NE(run.row(4).find("spr-e20-327"), std::string::npos);
    });
    EXPECT_FALSE(run.choose());
    // This is the name the dialog would have offered for the entry, as in the library test above,
    // so a file written before the name was accepted would be found here.
    EXPECT_FALSE(run.folder.exists("SPRE2032.MOD"));
}

TEST(ModuleDialogs, LongNameIsWholeInThePriceFormAndARefusedPriceIsTypedAgainAtOnce) {
    ModuleDialogRun run;
    // The filter's words may stand apart in the entry: one is in the maker's name, the other in
    // the model. The two spaces before "Ltd" in the text looked for matter, since they show that
    // it begins a line; in the unbroken name a single space stands there.
    run.platform.key(keys::altLetter('L')).type("amerisolar 245").key(keys::enter).checkpoint([&] {
        // The name's end on a line of its own, inside the frame.
        EXPECT_NE(run.row(9).find("  Ltd AS-6P30-245W "), std::string::npos) << run.platform.dump();
    });
    // A price refused: the message, and the form is back on the price,
    // where the first letter typed replaces it.
    run.platform.type("abc").keys({keys::enter, keys::enter}).type("75").keys({keys::enter, keys::enter});
    acceptName(run.platform);
    ASSERT_TRUE(run.choose()) << run.platform.dump();
    // One message in all: "abc" was refused, and the 75 typed after it was taken without
    // complaint.
    ASSERT_EQ(run.messages.size(), 1u);
    EXPECT_NE(run.messages[0].find("Price: 'abc'"), std::string::npos) << run.messages[0];
    EXPECT_TRUE(run.folder.exists("AS6P3024.MOD"));
    // The value is 75, so nothing of the refused text stayed in front of it.
    EXPECT_EQ(run.program.system.modulePrice, 75);
}

// The first name has 12 characters, the most that 8 + dot + 3 allows, while the name offered has
// 10; a field sized by the offered name would cut it. The second ends in a dot, to which the
// extension must be added as MINE.MOD and not with two dots.
TEST(ModuleDialogs, NameFieldTakesAWholeDosNameOverAShortOneAndNoDoubledDot) {
    const struct {
        std::string typed, written;
    } cases[] = {
        {"ZT300PBL.MOD", "ZT300PBL.MOD"},
        {"mine.", "MINE.MOD"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.typed);
        ModuleDialogRun run;
        // ZT300P.MOD offered; a name typed over it.
        run.platform.key(keys::altLetter('L')).type("zt300p").keys({keys::enter, keys::enter, keys::enter});
        // The three ENTERs before this took the entry, left the price empty and pressed ok, so
        // these keys arrive in the name field, where they replace the name offered.
        run.platform.type(c.typed);
        acceptName(run.platform);
        ASSERT_TRUE(run.choose()) << run.platform.dump();
        // On a failure the path the program loaded is printed, which shows the name that was
        // really written.
        EXPECT_TRUE(run.folder.exists(c.written)) << run.program.system.moduleFileName;
    }
}

// A maker's long name cut in front of the model on each row, so that its
// entries stay told apart; the bar's entry whole below the list.
TEST(ModuleDialogs, LibraryWindowFiltersAsOneTypes) {
    ModuleDialogRun run;
    // DOWN moves the bar from the first match to the second. The row of AS-6P30-250W must
    // therefore have the bar's colour, and the whole name below the list must be that entry's too.
    run.platform.key(keys::altLetter('L')).type("amerisolar 6P30").key(keys::down).checkpoint([&] {
        // The two grids match cell for cell: a letter in attrs stands for the colour that the
        // legend gives it. Here the window takes rows 2 to 24, and 'c' marks both the filter field
        // and the bar. A change in the layout has to be made in both grids.
        expectWindow(run.platform, {.column = 1, .row = 2,
                      .text = {
                          "╔══════════════════════════════╣ MODULE LIBRARY ╠══════════════════════════════╗",
                          "║                                                                              ║",
                          "║ Find:  amerisolar 6P30                               8 of 16831              ║",
                          "║                                                                              ║",
                          "║ Maker and model                         STC W  Voc V  Isc A Cells Technology ║",
                          "║ Amerisolar-Worldwide Ene~ AS-6P30-245W  245.1  37.50   8.75    60 Multi-c-Si ║",
                          "║ Amerisolar-Worldwide Ene~ AS-6P30-250W  250.1  37.70   8.83    60 Multi-c-Si ║",
                          "║ Amerisolar-Worldwide Ene~ AS-6P30-255W  255.3  37.30   8.89    60 Multi-c-Si ║",
                          "║ Amerisolar-Worldwide Ene~ AS-6P30-260W  260.1  38.00   9.01    60 Multi-c-Si ║",
                          "║ Amerisolar-Worldwide Ene~ AS-6P30-265W  265.0  38.29   9.24    60 Multi-c-Si ║",
                          "║ Amerisolar-Worldwide Ene~ AS-6P30-270W  270.1  38.72   9.31    60 Multi-c-Si ║",
                          "║ Amerisolar-Worldwide Ene~ AS-6P30-275W  275.0  38.92   9.35    60 Multi-c-Si ║",
                          "║ Amerisolar-Worldwide Ene~ AS-6P30-280W  280.1  39.16   9.47    60 Multi-c-Si ║",
                          "║                                                                              ║",
                          "║                                                                              ║",
                          "║                                                                              ║",
                          "║                                                                              ║",
                          "║                                                                              ║",
                          "║                                                                              ║",
                          "║ Amerisolar-Worldwide Energy and Manufacturing USA Co._ Ltd AS-6P30-250W      ║",
                          "║                                                                              ║",
                          "║ ENTER make its file    ESC back    Up Down PgUp PgDn Home End: move          ║",
                          "╚══════════════════════════════════════════════════════════════════════════════╝",
                      },
                      .attrs = {
                          "aaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaa",
                          "abbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbba",
                          "abbbbbbbbccccccccccccccccccccccccccccccccccccccccbbbbbbbbbbbbbbbbbbbbbbbbbbbbbba",
                          "abbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbba",
                          "abaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaba",
                          "abbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbba",
                          "acccccccccccccccccccccccccccccccccccccccccccccccccccccccccccccccccccccccccccccca",
                          "abbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbba",
                          "abbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbba",
                          "abbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbba",
                          "abbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbba",
                          "abbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbba",
                          "abbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbba",
                          "abbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbba",
                          "abbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbba",
                          "abbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbba",
                          "abbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbba",
                          "abbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbba",
                          "abbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbba",
                          "abaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaba",
                          "abaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaba",
                          "abaaaaabbbbbbbbbbbbbbbbbbaaabbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbba",
                          "aaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaa",
                      },
                      .legend = {{'c', 0x1F}, {'b', 0x70}, {'a', 0x74}, }});
    });
    EXPECT_FALSE(run.choose());
}

TEST(ModuleDialogs, ValueWindowsOfALibraryThinFilmAndOfADatasheet) {
    ModuleDialogRun run;
    // The filter leaves one entry, and ENTER opens its price form over the list, which stays
    // visible around it.
    run.platform.key(keys::altLetter('L')).type("asp-s1-80").key(keys::enter).checkpoint([&] {
        // The area checked is 62 columns wide: 60 of the form and 2 more to the right, so that the
        // form's shadow, 'd', and the list behind it are tested as well. 'e' is the price field,
        // which has the focus.
        expectWindow(run.platform, {.column = 11, .row = 2,
                      .text = {
                          "═════════════════════╣ MODULE LIBRARY ╠═══════════════════════",
                          "                                                              ",
                          "sp-s1-80                                     1 of 16831       ",
                          "                                                              ",
                          "d model                         STC W  Voc V  Isc A Cells Tech",
                          "████████████████▌ MODULE FROM THE LIBRARY ▐█████████████████in",
                          "█  Advanced Solar Power (Hangzhou) ASP-S1-80               █  ",
                          "█  80.0 W, Voc 118.90 V, Isc 0.95 A, 145 cells, Thin Film  █  ",
                          "█                                                          █  ",
                          "█  Price                            dollars                █  ",
                          "█                                                          █  ",
                          "█                  ╔══════╗    ┌──────────┐                █  ",
                          "█                  ║  ok  ║    │  cancel  │                █  ",
                          "█                  ╚══════╝    └──────────┘                █  ",
                          "████████████████████████████████████████████████████████████  ",
                          "                                                              ",
                          "                                                              ",
                          "                                                              ",
                          "                                                              ",
                          " Solar Power (Hangzhou) ASP-S1-80                             ",
                          "                                                              ",
                          "ke its file    ESC back    Up Down PgUp PgDn Home End: move   ",
                      },
                      .attrs = {
                          "aaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaa",
                          "bbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbb",
                          "cccccccccccccccccccccccccccccccccccccccbbbbbbbbbbbbbbbbbbbbbbb",
                          "bbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbb",
                          "aaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaa",
                          "aaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaacc",
                          "abbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbadb",
                          "abbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbadb",
                          "abbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbadb",
                          "abbbbbbbbbbbbbbbbbbbbbbbbeeeeeeeeeebbbbbbbbbbbbbbbbbbbbbbbbadb",
                          "abbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbadb",
                          "abbbbbbbbbbbbbbbbbbffffffffbbbbffffffffffffbbbbbbbbbbbbbbbbadb",
                          "abbbbbbbbbbbbbbbbbbfaaaaaafbbbbfaaaaaaaaaafbbbbbbbbbbbbbbbbadb",
                          "abbbbbbbbbbbbbbbbbbffffffffbbbbffffffffffffbbbbbbbbbbbbbbbbadb",
                          "aaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaadb",
                          "bddddddddddddddddddddddddddddddddddddddddddddddddddddddddddddb",
                          "bbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbb",
                          "bbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbb",
                          "bbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbb",
                          "aaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaa",
                          "aaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaa",
                          "bbbbbbbbbbbbbbbaaabbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbb",
                      },
                      .legend = {{'d', 0x08}, {'c', 0x1F}, {'b', 0x70}, {'f', 0x71}, {'a', 0x74}, {'e', 0x30}, }});
    });
    // Both windows are checked in one run: the first ESC closes the price form, the second the
    // library, and ALT-S then works in the chooser.
    run.platform.keys({keys::escape, keys::escape, keys::altLetter('S')}).checkpoint([&] {
        // The form as it opens: the Isc and Voc coefficients and NOCT are filled in, crystalline
        // silicon is marked, and the rest is empty. The letters belong to this call alone: 'd' is
        // now the field with the focus, the title, 'e' the other fields, and 'c' the shadow.
        expectWindow(run.platform, {.column = 11, .row = 2,
                      .text = {
                          "███████████████▌ MODULE FROM ITS DATASHEET ▐████████████████ █",
                          "█  The datasheet's values at 25 C and 1000 W/m2:           █ █",
                          "█                                                          █ █",
                          "█  Title                                                   █ █",
                          "█  Price                            dollars                █ █",
                          "█  Open-circuit voltage             V                      █ █",
                          "█  Short-circuit current            A                      █ █",
                          "█  Max. power voltage               V                      █ █",
                          "█  Max. power current               A                      █ █",
                          "█  Cells in series                                         █ █",
                          "█  Isc coefficient       0.05       %/C                    █ █",
                          "█  Voc coefficient       -0.33      %/C                    █ █",
                          "█  Pmax coefficient                 %/C, if given          █ █",
                          "█  NOCT                  45         C                      █ █",
                          "█                                                          █ █",
                          "█  Technology            • crystalline silicon ○ CdTe      █ █",
                          "█                        ○ CIGS                ○ a-Si      █ █",
                          "█                                                          █ █",
                          "█                  ╔══════╗    ┌──────────┐                █ █",
                          "█                  ║  ok  ║    │  cancel  │                █ █",
                          "█                  ╚══════╝    └──────────┘                █ █",
                          "██████████████████████████████████████████████████████████████",
                      },
                      .attrs = {
                          "aaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaa",
                          "abbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbaca",
                          "abbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbaca",
                          "abbbbbbbbbbbbbbbbbbbbbbbbddddddddddddddddddddddddddddddbbbbaca",
                          "abbbbbbbbbbbbbbbbbbbbbbbbeeeeeeeeeebbbbbbbbbbbbbbbbbbbbbbbbaca",
                          "abbbbbbbbbbbbbbbbbbbbbbbbeeeeeeeeeebbbbbbbbbbbbbbbbbbbbbbbbaca",
                          "abbbbbbbbbbbbbbbbbbbbbbbbeeeeeeeeeebbbbbbbbbbbbbbbbbbbbbbbbaca",
                          "abbbbbbbbbbbbbbbbbbbbbbbbeeeeeeeeeebbbbbbbbbbbbbbbbbbbbbbbbaca",
                          "abbbbbbbbbbbbbbbbbbbbbbbbeeeeeeeeeebbbbbbbbbbbbbbbbbbbbbbbbaca",
                          "abbbbbbbbbbbbbbbbbbbbbbbbeeeeeeeeeebbbbbbbbbbbbbbbbbbbbbbbbaca",
                          "abbbbbbbbbbbbbbbbbbbbbbbbeeeeeeeeeebbbbbbbbbbbbbbbbbbbbbbbbaca",
                          "abbbbbbbbbbbbbbbbbbbbbbbbeeeeeeeeeebbbbbbbbbbbbbbbbbbbbbbbbaca",
                          "abbbbbbbbbbbbbbbbbbbbbbbbeeeeeeeeeebbbbbbbbbbbbbbbbbbbbbbbbaca",
                          "abbbbbbbbbbbbbbbbbbbbbbbbeeeeeeeeeebbbbbbbbbbbbbbbbbbbbbbbbaca",
                          "abbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbaca",
                          "abbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbaca",
                          "abbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbaca",
                          "abbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbaca",
                          "abbbbbbbbbbbbbbbbbbffffffffbbbbffffffffffffbbbbbbbbbbbbbbbbaca",
                          "abbbbbbbbbbbbbbbbbbfaaaaaafbbbbfaaaaaaaaaafbbbbbbbbbbbbbbbbaca",
                          "abbbbbbbbbbbbbbbbbbffffffffbbbbffffffffffffbbbbbbbbbbbbbbbbaca",
                          "aaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaca",
                      },
                      .legend = {{'c', 0x08}, {'e', 0x1F}, {'b', 0x70}, {'f', 0x71}, {'a', 0x74}, {'d', 0x30}, }});
    });
    // The two checkpoints run during this call, so without it no window would be compared. The
    // script ends with the datasheet form open, hence false.
    EXPECT_FALSE(run.choose());
}

}  // namespace
}  // namespace suntally::testing
