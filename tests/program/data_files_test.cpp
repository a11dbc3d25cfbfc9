// Selecting module and wire files: the files a user file names, the chooser,
// missing and refused files, cancelled choices, and the start-up of the
// whole program in a folder without DEFAULT.USR.
#include <gtest/gtest.h>

#include "files/data_file_select.h"
#include "files/file_messages.h"
#include "platform/key_codes.h"
#include "program/program_fixture.h"

namespace suntally::testing {
namespace {

const std::string moduleBytes =
    "\"Test module, 36 cells\",300,25,1000,3.2\r\n0,3.2\r\n10,3.1\r\n15,2.9\r\n21,0\r\n";
const std::string wireBytes =
    "\"Copper\",\"stranded\",3.03E-06,9.7,.00427,25\r\n"
    "\"1/0\",105600,150,.8\r\n\"4\",41740,70,.4\r\n14,4110,20,.1\r\n";

bool shows(const ScriptedRun& run, const std::string& words) {
    return run.platform.dump().find(words) != std::string::npos;
}

// The name in the system first, then the chooser: as a user file's load
// sequence takes its data files.
void namedModuleFile(Program& p) { loadModuleFile(p, DataFileSource::named); }
void namedWireFile(Program& p) { loadWireFile(p, DataFileSource::named); }

void cancelChooser(ScriptedPlatform& platform) {
    platform.keys({keys::tab, keys::tab, keys::tab, keys::tab, keys::enter});
}

// A curve, price and table already in use, to see that refused files
// leave them alone.
void loadPrevious(Program& p) {
    p.module.title = "previous";
    p.module.volts[0] = 1;
    p.module.amps[0] = 2;
    p.system.modulePrice = 111;
    p.fieldText[5] = "price text";
    p.wire.title = "previous";
    p.wire.rowCount = 1;
    p.wire.rows[0].gauge = "  10";
}

void expectPrevious(const Program& p) {
    EXPECT_EQ(p.module.title, "previous");
    EXPECT_EQ(p.module.volts[0], 1);
    EXPECT_EQ(p.system.modulePrice, 111);
    EXPECT_EQ(p.fieldText[5], "price text");
    EXPECT_EQ(p.wire.title, "previous");
    EXPECT_EQ(p.wire.rowCount, 1);
    EXPECT_EQ(p.wire.rows[0].gauge, "  10");
}

TEST(DataFiles, NamedFilesLoadWithoutTheChooser) {
    ScriptedRun run;
    run.folder.write("Pv/Test.mod", moduleBytes);
    run.folder.write("Pv/Copper.wir", wireBytes);
    Program& p = run.program;
    p.system.moduleFileName = "C:\\PV\\TEST.MOD";
    p.system.wireFileName = "C:\\PV\\COPPER.WIR";
    ASSERT_TRUE(run.until([&] { namedModuleFile(p); }));
    EXPECT_EQ(p.module.title, "Test module, 36 cells");
    EXPECT_EQ(p.module.shortCircuitCurrent, 3.2f);
    EXPECT_EQ(p.module.volts[3], 21);
    EXPECT_EQ(p.system.modulePrice, 300);
    EXPECT_EQ(p.fieldText[5], std::string(19, ' ') + "300");

    ASSERT_TRUE(run.until([&] { namedWireFile(p); }));
    EXPECT_EQ(p.wire.title, "Copper");
    EXPECT_EQ(p.wire.rowCount, 3);
    EXPECT_EQ(p.wire.rows[0].gauge, " 1/0");
    EXPECT_EQ(p.wire.rows[2].gauge, "  14");
    EXPECT_EQ(p.wire.rows[3].gauge, "");
    EXPECT_EQ(p.system.moduleFileName, "C:\\PV\\TEST.MOD");
    EXPECT_EQ(p.system.wireFileName, "C:\\PV\\COPPER.WIR");
}

// Results of the old table would show under the new table's labels, so a
// new wire table takes them off until the next calculation; a refused file
// leaves them.
TEST(DataFiles, NewWireTableRetiresTheResultsOnShow) {
    ScriptedRun run;
    run.folder.write("COPPER.WIR", wireBytes);
    run.folder.write("SHORT.WIR", "\"W\",\"c\",1,2\r\n");
    Program& p = run.program;
    p.results.displayedGauge = 2;
    p.system.wireFileName = "SHORT.WIR";
    cancelChooser(run.platform.key(keys::enter));  // the refusal, then cancel
    ASSERT_TRUE(run.until([&] { namedWireFile(p); }));
    EXPECT_EQ(p.results.displayedGauge, 2);
    p.system.wireFileName = "COPPER.WIR";
    ASSERT_TRUE(run.until([&] { namedWireFile(p); }));
    EXPECT_EQ(p.wire.rowCount, 3);
    EXPECT_EQ(p.results.displayedGauge, -1);
}

// The gauge chosen with F2 stays when the new table has the same labels
// (the same file again, or other prices); other labels take it off.
TEST(DataFiles, SameGaugeLabelsKeepTheDisplayedGauge) {
    ScriptedRun run;
    run.folder.write("COPPER.WIR", wireBytes);
    std::string repriced = wireBytes;
    repriced.replace(repriced.find(".8\r"), 2, "1.25");
    run.folder.write("REPRICED.WIR", repriced);
    std::string relabelled = wireBytes;
    relabelled.replace(relabelled.find("\"4\""), 3, "\"6\"");
    run.folder.write("OTHER.WIR", relabelled);
    Program& p = run.program;
    struct Step {
        const char* file;
        int displayedAfter;
    };
    p.system.wireFileName = "COPPER.WIR";
    ASSERT_TRUE(run.until([&] { namedWireFile(p); }));
    for (const Step& step : {Step{"COPPER.WIR", 2}, Step{"REPRICED.WIR", 2}, Step{"OTHER.WIR", -1}}) {
        p.results.displayedGauge = 2;
        p.system.wireFileName = step.file;
        ASSERT_TRUE(run.until([&] { namedWireFile(p); }));
        EXPECT_EQ(p.system.wireFileName, step.file);
        EXPECT_EQ(p.results.displayedGauge, step.displayedAfter) << step.file;
    }
    EXPECT_EQ(p.wire.rows[1].gauge, "   6");
    EXPECT_EQ(p.wire.rows[0].pricePerFoot, .8f);
}

TEST(DataFiles, ChooserTitlesPatternsAndTheFileInUse) {
    struct Case {
        void (*select)(Program&);
        const char* title;
        const char* listed;  // the one file of its kind in the folder
    };
    for (const Case& c : {Case{selectModuleFile, "SELECT A MODULE DATA FILE", "test.mod"},
                          Case{selectWireFile, "SELECT A WIRE DATA FILE", "copper.wir"}}) {
        ScriptedRun run;
        run.folder.write("TEST.MOD", moduleBytes);
        run.folder.write("COPPER.WIR", wireBytes);
        run.program.system.moduleFileName = "C:\\OLD.MOD";
        run.program.system.wireFileName = "C:\\OLD.WIR";
        EXPECT_FALSE(run.until([&] { c.select(run.program); }));
        EXPECT_NE(run.row(1).find(c.title), std::string::npos) << run.platform.dump();
        EXPECT_EQ(run.text(14, 11, 10).substr(0, std::string(c.listed).size()), c.listed);
    }
    ScriptedRun run;
    run.program.system.moduleFileName = "C:\\OLD.MOD";
    EXPECT_FALSE(run.until([&] { selectModuleFile(run.program); }));
    EXPECT_EQ(run.program.lastModuleFile, "C:\\OLD.MOD");
    EXPECT_TRUE(shows(run, "C:\\OLD.MOD currently in use"));
}

TEST(DataFiles, ChosenFilesAreLoadedAndNamed) {
    ScriptedRun run;
    run.folder.write("TEST.MOD", moduleBytes);
    run.folder.write("COPPER.WIR", wireBytes);
    run.platform.type("test.mod").key(keys::enter);
    run.platform.keys({keys::altLetter('F'), keys::enter, keys::enter});  // copper.wir twice
    ASSERT_TRUE(run.until([&] {
        selectModuleFile(run.program);
        selectWireFile(run.program);
    }));
    EXPECT_EQ(run.program.system.moduleFileName, "C:\\TEST.MOD");
    EXPECT_EQ(run.program.system.wireFileName, "C:\\copper.wir");
    EXPECT_EQ(run.program.module.amps[1], 3.1f);
    EXPECT_EQ(run.program.wire.rowCount, 3);
}

TEST(DataFiles, CancelKeepsTheDataAndTheirNames) {
    ScriptedRun run;
    loadPrevious(run.program);
    run.program.system.moduleFileName = "C:\\OLD.MOD";
    run.program.system.wireFileName = "C:\\OLD.WIR";
    cancelChooser(run.platform);
    cancelChooser(run.platform);
    ASSERT_TRUE(run.until([&] {
        selectModuleFile(run.program);
        selectWireFile(run.program);
    }));
    expectPrevious(run.program);
    EXPECT_EQ(run.program.system.moduleFileName, "C:\\OLD.MOD");
    EXPECT_EQ(run.program.system.wireFileName, "C:\\OLD.WIR");
}

TEST(DataFiles, MissingNamedFileShowsTheMessageThenTheChooser) {
    {
        ScriptedRun run;
        run.program.system.moduleFileName = "C:\\GONE.MOD";
        EXPECT_FALSE(run.until([&] { namedModuleFile(run.program); }));
        EXPECT_TRUE(shows(run, "C:\\GONE.MOD does not exist")) << run.platform.dump();
        run.platform.key(keys::enter);
        EXPECT_FALSE(run.until([&] { namedModuleFile(run.program); }));
        EXPECT_NE(run.row(1).find("SELECT A MODULE DATA FILE"), std::string::npos);
    }
    {
        // A cancel keeps the named module file; the named wire file still
        // loads after it.
        ScriptedRun run;
        run.folder.write("COPPER.WIR", wireBytes);
        loadPrevious(run.program);
        run.program.system.moduleFileName = "C:\\GONE.MOD";
        run.program.system.wireFileName = "COPPER.WIR";
        run.platform.key(keys::enter);
        cancelChooser(run.platform);
        ASSERT_TRUE(run.until([&] {
            namedModuleFile(run.program);
            namedWireFile(run.program);
        }));
        EXPECT_EQ(run.program.module.title, "previous");
        EXPECT_EQ(run.program.system.moduleFileName, "C:\\GONE.MOD");
        EXPECT_EQ(run.program.wire.title, "Copper");
    }
    {
        // A missing named wire file cancelled keeps its name.
        ScriptedRun run;
        run.program.system.wireFileName = "GONE.WIR";
        run.platform.key(keys::enter);
        cancelChooser(run.platform);
        ASSERT_TRUE(run.until([&] { namedWireFile(run.program); }));
        EXPECT_EQ(run.program.system.wireFileName, "GONE.WIR");
    }
}

TEST(DataFiles, RefusedFilesKeepThePreviousData) {
    struct Case {
        const char* name;
        std::string bytes;
        void (*select)(Program&);
    };
    std::string longWire = "\"W\",\"c\",1,2,3,4\r\n";
    for (int k = 0; k < 31; ++k) longWire += "\"8\",16510,40,.2\r\n";
    const Case cases[] = {
        {"SHORT.MOD", "\"Title\",300,25", namedModuleFile},
        {"HALF.MOD", "\"Title\",300,25,1000,3.2\r\n0,3.2\r\n10\r\n", namedModuleFile},
        {"BINARY.MOD", std::string("\x7f" "ELF\x02\x01\x01", 7), namedModuleFile},
        {"SHORT.WIR", "\"W\",\"c\",1,2\r\n", namedWireFile},
        {"LONG.WIR", longWire, namedWireFile},
        {"LABEL.WIR", "\"W\",\"c\",1,2,3,4\r\n\"250MCM\",250000,255,3\r\n", namedWireFile},
    };
    for (const Case& c : cases) {
        {
            ScriptedRun run;
            run.folder.write(c.name, c.bytes);
            run.program.system.moduleFileName = c.name;
            run.program.system.wireFileName = c.name;
            EXPECT_FALSE(run.until([&] { c.select(run.program); }));
            EXPECT_TRUE(shows(run, c.name)) << run.platform.dump();
            EXPECT_TRUE(shows(run, "cannot be used:")) << c.name;
        }
        ScriptedRun run;
        run.folder.write(c.name, c.bytes);
        loadPrevious(run.program);
        run.program.system.moduleFileName = c.name;
        run.program.system.wireFileName = c.name;
        run.platform.key(keys::enter);
        cancelChooser(run.platform);
        ASSERT_TRUE(run.until([&] { c.select(run.program); })) << c.name;
        expectPrevious(run.program);
    }
}

// The price goes into field 5 rounded to its six positions; a price whose
// whole digits do not fit refuses the file.
TEST(DataFiles, ModulePriceIsFittedToItsField) {
    {
        ScriptedRun run;
        run.folder.write("BIG.MOD", "\"Big\",1299.99,25,1000,3.2\r\n0,3.2\r\n21,0\r\n");
        run.program.system.moduleFileName = "BIG.MOD";
        ASSERT_TRUE(run.until([&] { namedModuleFile(run.program); }));
        EXPECT_EQ(run.program.fieldText[5], std::string(18, ' ') + "1300");
    }
    const std::string huge = "\"Huge\",1234567,25,1000,3.2\r\n0,3.2\r\n21,0\r\n";
    {
        ScriptedRun run;
        run.folder.write("HUGE.MOD", huge);
        run.program.system.moduleFileName = "HUGE.MOD";
        EXPECT_FALSE(run.until([&] { namedModuleFile(run.program); }));
        EXPECT_TRUE(shows(run, "HUGE.MOD")) << run.platform.dump();
        EXPECT_TRUE(shows(run, "the value 1234567 does not fit"));
        EXPECT_TRUE(shows(run, "the field \"Module Price:\""));
    }
    ScriptedRun run;
    run.folder.write("HUGE.MOD", huge);
    loadPrevious(run.program);
    run.program.system.moduleFileName = "HUGE.MOD";
    run.platform.key(keys::enter);
    cancelChooser(run.platform);
    ASSERT_TRUE(run.until([&] { namedModuleFile(run.program); }));
    expectPrevious(run.program);
}

// The box holds 31 characters behind the indent: a long name is broken
// behind a folder where it can be, so the file's own name stays whole.
TEST(DataFiles, LongNamesInMessagesBreakBehindAFolder) {
    const struct {
        std::string name;
        std::string lines;
    } cases[] = {
        {"C:\\TMP\\EXPLORE-DATA-EX\\EMPTY.MOD", "~     C:\\TMP\\EXPLORE-DATA-EX\\~     EMPTY.MOD"},
        {"C:\\A\\B\\C\\D\\E\\F\\G\\H\\I\\J\\K\\L\\M.MOD", "~     C:\\A\\B\\C\\D\\E\\F\\G\\H\\I\\J\\K\\L\\~     M.MOD"},
        {"C:\\" + std::string(40, 'X'), "~     C:\\~     " + std::string(31, 'X') + "~     " + std::string(9, 'X')},
        {std::string(33, 'Y'), "~     " + std::string(31, 'Y') + "~     YY"},
        {"C:\\PV\\A.MOD", "~     C:\\PV\\A.MOD"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(refusedFileMessage(c.name, "is empty"),
                  c.lines + "~     cannot be used:~     is empty~~     The data in use stay unchanged.")
            << c.name;
    }
}

// A "~" in a name is shown as it is, in the message boxes that quote the
// name and on the chooser's "currently in use" line.
TEST(DataFiles, TildeInANameIsNoLineBreak) {
    {
        ScriptedRun run;
        run.program.system.moduleFileName = "C:\\OLD~1.MOD";
        EXPECT_FALSE(run.until([&] { namedModuleFile(run.program); }));
        EXPECT_TRUE(shows(run, "C:\\OLD~1.MOD does not exist")) << run.platform.dump();
        EXPECT_TRUE(shows(run, "Make sure all SUNTALLY"));
        run.platform.key(keys::enter);
        EXPECT_FALSE(run.until([&] { namedModuleFile(run.program); }));
        EXPECT_TRUE(shows(run, "C:\\OLD~1.MOD currently in use")) << run.platform.dump();
    }
    // A refused file: the name on its line, the reason after it.
    ScriptedRun run;
    run.folder.write("A~B.MOD", "");
    run.program.system.moduleFileName = "A~B.MOD";
    EXPECT_FALSE(run.until([&] { namedModuleFile(run.program); }));
    EXPECT_TRUE(shows(run, "     A~B.MOD ")) << run.platform.dump();
    EXPECT_TRUE(shows(run, "     cannot be used:"));
}

// Without DEFAULT.USR: the message, then the user, module and wire
// choosers; with all three cancelled the program goes on to its form.
TEST(DataFiles, StartUpWithoutDefaultUserFile) {
    {
        ScriptedRun run;
        run.platform.keys({keys::enter, keys::enter});  // introduction and help pages
        EXPECT_EQ(run.runWholeProgram(), -1);
        EXPECT_TRUE(shows(run, "DEFAULT.USR does not exist")) << run.platform.dump();
    }
    const char* titles[] = {"SELECT USER FILE", "SELECT A MODULE DATA FILE", "SELECT A WIRE DATA FILE"};
    for (int shown = 0; shown < 3; ++shown) {
        ScriptedRun run;
        run.platform.keys({keys::enter, keys::enter, keys::enter});
        for (int k = 0; k < shown; ++k) cancelChooser(run.platform);
        EXPECT_EQ(run.runWholeProgram(), -1);
        EXPECT_NE(run.row(1).find(titles[shown]), std::string::npos) << run.platform.dump();
    }
    {
        ScriptedRun run;
        run.platform.keys({keys::enter, keys::enter, keys::enter});
        for (int k = 0; k < 3; ++k) cancelChooser(run.platform);
        EXPECT_EQ(run.runWholeProgram(), -1);
        EXPECT_TRUE(shows(run, "DESCRIBE SYSTEM")) << run.platform.dump();
    }
    // The main loop runs: F4 opens the user-file chooser again.
    ScriptedRun run;
    run.platform.keys({keys::enter, keys::enter, keys::enter});
    for (int k = 0; k < 3; ++k) cancelChooser(run.platform);
    run.platform.key(keys::f4);
    EXPECT_EQ(run.runWholeProgram(), -1);
    EXPECT_NE(run.row(1).find("SELECT USER FILE"), std::string::npos) << run.platform.dump();
    EXPECT_TRUE(shows(run, "DEFAULT.USR currently in use"));
}

// The chooser names the file last tried: after a typed name that does not
// exist, that name, not the file loaded before it.
TEST(DataFiles, ChooserNamesTheFileLastTried) {
    ScriptedRun run;
    run.program.system.moduleFileName = "C:\\OLD.MOD";
    run.platform.type("nope.mod").key(keys::enter);
    run.platform.key(keys::enter);  // closes the message
    EXPECT_FALSE(run.until([&] { selectModuleFile(run.program); }));
    EXPECT_TRUE(shows(run, "C:\\NOPE.MOD currently in use")) << run.platform.dump();
    EXPECT_FALSE(shows(run, "OLD.MOD"));
    EXPECT_EQ(run.program.system.moduleFileName, "C:\\OLD.MOD");
}

// A file that is there but refused leaves the data in use, and the chooser
// goes on naming the file in use: chosen at once, or named by a user file
// after the data in use were loaded from another.
TEST(DataFiles, ChooserNeverNamesARefusedFileAsInUse) {
    {
        ScriptedRun run;
        run.folder.write("BAD.MOD", "");
        run.program.system.moduleFileName = "C:\\OLD.MOD";
        run.platform.type("bad.mod").key(keys::enter);
        run.platform.key(keys::enter);  // closes the message
        EXPECT_FALSE(run.until([&] { selectModuleFile(run.program); }));
        EXPECT_TRUE(shows(run, "C:\\OLD.MOD currently in use")) << run.platform.dump();
        EXPECT_FALSE(shows(run, "BAD.MOD currently"));
    }
    ScriptedRun run;
    run.folder.write("BAD.MOD", "");
    run.program.lastModuleFile = "C:\\OLD.MOD";
    run.program.system.moduleFileName = "BAD.MOD";
    run.platform.key(keys::enter);  // closes the message
    EXPECT_FALSE(run.until([&] { namedModuleFile(run.program); }));
    EXPECT_TRUE(shows(run, "C:\\OLD.MOD currently in use")) << run.platform.dump();
}

// A folder given as a data file is said to be one, not to be missing.
TEST(DataFiles, FolderGivenAsAFileIsSaidToBeOne) {
    ScriptedRun run;
    run.folder.makeFolder("PV.MOD");
    loadPrevious(run.program);
    run.program.system.moduleFileName = "PV.MOD";
    EXPECT_FALSE(run.until([&] { namedModuleFile(run.program); }));
    EXPECT_TRUE(shows(run, "is a directory")) << run.platform.dump();
    EXPECT_FALSE(shows(run, "does not exist"));
    expectPrevious(run.program);
}

// However long a name, the message stays inside its box, above the button
// row and between the box's sides: the name keeps its tail.
TEST(DataFiles, LongNamesStayInsideTheMessageBox) {
    const std::string deep = "C:\\" + std::string(40, 'D') + "\\" + std::string(40, 'E') + "\\";
    const std::string name44 = std::string(40, 'N') + ".MOD";
    const std::string messages[] = {
        missingFileMessage(deep + name44),
        missingFileMessage("C:\\" + name44),
        refusedFileMessage(deep + deep + name44, "has a CONDITIONS line with a cell temperature outside -40 to 100 C"),
        readFailedMessage(deep + deep + name44, "permission denied"),
        writeFailedMessage(deep + deep + name44, "no space left on device"),
        folderUnreadableMessage(deep + deep),
        quoteInNameMessage(deep + deep + "A\"B.MOD"),
    };
    for (const std::string& text : messages) {
        SCOPED_TRACE(text);
        ScriptedRun run;
        bool looked = false;
        run.platform.checkpoint([&] {
            looked = true;
            // The box: screen rows 6 to 20, columns 22 to 59 (inside 23 to
            // 58); the button on inside row 10 (screen row 17) alone.
            EXPECT_EQ(run.text(23, 17, 36), "      press ENTER to continue       ") << run.platform.dump();
            EXPECT_EQ(run.text(23, 16, 36), std::string(36, ' '));
            EXPECT_EQ(run.text(23, 18, 36), std::string(36, ' '));
        });
        run.platform.key(keys::enter);
        EXPECT_TRUE(run.until([&] { showMessage(run.program, text); }));
        EXPECT_TRUE(looked);
    }
    const std::string missing = missingFileMessage(deep + name44);
    EXPECT_EQ(missing.substr(0, 9), "~     ...") << missing;
    EXPECT_NE(missing.find("~     " + std::string(10, 'N') + ".MOD does not exist~~"), std::string::npos) << missing;
}

// A user file that names no data file ("") gets the message of a missing
// file, then the chooser.
TEST(DataFiles, EmptyNamedFileIsMissing) {
    for (void (*select)(Program&) : {namedModuleFile, namedWireFile}) {
        ScriptedRun run;
        EXPECT_FALSE(run.until([&] { select(run.program); }));
        EXPECT_TRUE(shows(run, "does not exist")) << run.platform.dump();
    }
}

// DEFAULT.USR names a module file that is missing: its message, then the
// module chooser; after a cancel the named wire file is loaded.
TEST(DataFiles, StartUpWithMissingNamedModuleFile) {
    ScriptedRun run;
    run.folder.write("DEFAULT.USR", "0,0,12,1,4,50,300,100,.7,.01,\"GONE.MOD\",\"COPPER.WIR\"\r\n");
    run.folder.write("COPPER.WIR", wireBytes);
    run.platform.keys({keys::enter, keys::enter});
    EXPECT_EQ(run.runWholeProgram(), -1);
    EXPECT_TRUE(shows(run, "GONE.MOD does not exist")) << run.platform.dump();

    ScriptedRun next;
    next.folder.write("DEFAULT.USR", "0,0,12,1,4,50,300,100,.7,.01,\"GONE.MOD\",\"COPPER.WIR\"\r\n");
    next.folder.write("COPPER.WIR", wireBytes);
    next.platform.keys({keys::enter, keys::enter, keys::enter});
    cancelChooser(next.platform);
    EXPECT_EQ(next.runWholeProgram(), -1);
    EXPECT_TRUE(shows(next, "DESCRIBE SYSTEM")) << next.platform.dump();
    EXPECT_FALSE(shows(next, "SELECT A WIRE DATA FILE"));
}

}  // namespace
}  // namespace suntally::testing
