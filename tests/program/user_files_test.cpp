// Loading user files (a first file without asking, the chooser, refused
// files), the load sequence of a user file and its data files, and the SAVE
// USER FILE dialog with its rename and overwrite flow.
#include <gtest/gtest.h>

#include <algorithm>

#include "files/file_name_dialog.h"
#include "files/user_files.h"
#include "model/data_files.h"
#include "platform/key_codes.h"
#include "program/program_fixture.h"

namespace suntally::testing {
namespace {

using namespace std::string_literals;

const std::string trackerLine =
    "1,90,12,1,5,80,300,150,.6,.01,\"C:\\PV36.MOD\",\"C:\\COPPER.WIR\"\r\n";
const std::string batteryLine = "0,0,24,2,3,40,250,99,.7,.02,\"A.MOD\",\"B.WIR\"\r\n";

bool shows(const ScriptedRun& run, const std::string& words) {
    return run.platform.dump().find(words) != std::string::npos;
}

// From the chooser's name field to its cancel button.
void cancelChooser(ScriptedPlatform& platform) {
    platform.keys({keys::tab, keys::tab, keys::tab, keys::tab, keys::enter});
}

void expectSystem(const SystemDescription& s, const SystemDescription& expected) {
    EXPECT_EQ(s.mptInSystem, expected.mptInSystem);
    EXPECT_EQ(s.mptEfficiency, expected.mptEfficiency);
    EXPECT_EQ(s.batteryVoltage, expected.batteryVoltage);
    EXPECT_EQ(s.parallelModules, expected.parallelModules);
    EXPECT_EQ(s.resistiveDrop, expected.resistiveDrop);
    EXPECT_EQ(s.moduleFileName, expected.moduleFileName);
    EXPECT_EQ(s.wireFileName, expected.wireFileName);
}

SystemDescription someSystem() {
    SystemDescription s;
    s.batteryVoltage = 48;
    s.parallelModules = 7;
    s.mptEfficiency = 85;
    s.moduleFileName = "OLD.MOD";
    s.wireFileName = "OLD.WIR";
    return s;
}

TEST(UserFiles, FirstFileLoadsWithoutAsking) {
    ScriptedRun run;
    run.folder.write("DEFAULT.USR", trackerLine);
    bool loaded = false;
    ASSERT_TRUE(run.until([&] { loaded = selectUserFile(run.program, "DEFAULT.USR"); }));
    const SystemDescription& s = run.program.system;
    EXPECT_EQ(s.mptInSystem, 1);
    EXPECT_EQ(s.mptEfficiency, 90);
    EXPECT_EQ(s.batteryVoltage, 12);
    EXPECT_EQ(s.parallelModules, 5);
    EXPECT_FLOAT_EQ(s.staticDrop, 0.6f);
    EXPECT_EQ(s.moduleFileName, "C:\\PV36.MOD");
    EXPECT_EQ(s.wireFileName, "C:\\COPPER.WIR");
    EXPECT_EQ(run.program.userFileName, "DEFAULT.USR");
    EXPECT_TRUE(loaded);
    // Form texts follow the numbers; field 1's help is the tracker's.
    EXPECT_EQ(run.program.fieldText[1], std::string(19, ' ') + "12 ");
    EXPECT_EQ(run.program.fieldText[5], std::string(19, ' ') + "300");
    EXPECT_NE(run.program.fieldHelp[1].find("efficiency of 90%."), std::string::npos)
        << run.program.fieldHelp[1];
}

TEST(UserFiles, MissingDefaultShowsTheMessageThenTheChooser) {
    {
        ScriptedRun run;
        EXPECT_FALSE(run.until([&] { selectUserFile(run.program, "DEFAULT.USR"); }));
        EXPECT_TRUE(shows(run, "DEFAULT.USR does not exist")) << run.platform.dump();
        EXPECT_TRUE(shows(run, "Make sure all SUNTALLY"));
    }
    {
        ScriptedRun run;
        run.program.system = someSystem();
        run.platform.key(keys::enter);  // closes the message
        EXPECT_FALSE(run.until([&] { selectUserFile(run.program, "DEFAULT.USR"); }));
        EXPECT_NE(run.row(1).find("SELECT USER FILE"), std::string::npos) << run.platform.dump();
        // The file tried at start-up is the one the chooser names.
        EXPECT_TRUE(shows(run, "DEFAULT.USR currently in use")) << run.platform.dump();
    }
    {
        // Cancelling loads nothing and leaves the names empty.
        ScriptedRun run;
        run.program.system = someSystem();
        run.platform.key(keys::enter);
        cancelChooser(run.platform);
        bool loaded = true;
        ASSERT_TRUE(run.until([&] { loaded = selectUserFile(run.program, "DEFAULT.USR"); }));
        expectSystem(run.program.system, someSystem());
        EXPECT_FALSE(loaded);
        EXPECT_EQ(run.program.userFileName, "");
    }
}

// The load sequence as start-up, F4 and the run without a terminal ask for
// it: what it loads, and which choosers it opens (each one cancelled here).
TEST(UserFiles, LoadSequenceOfAUserFileAndItsDataFiles) {
    const std::string moduleBytes = "\"M\",300,25,1000,3.2\r\n0,3.2\r\n21,0\r\n";
    const std::string wireBytes = "\"Copper\",\"stranded\",3.03E-06,9.7,.00427,25\r\n"
                                  "\"4\",41740,70,.4\r\n";
    const UserFileLoad startUp{.userFile = "DEFAULT.USR", .dataWithoutUserFile = true};
    const UserFileLoad f4{};
    const UserFileLoad noTerminal{.userFile = "DEFAULT.USR", .mayChoose = false};
    struct Case {
        const char* what;
        const char* userFile;  // DEFAULT.USR; nullptr for none
        UserFileLoad request;
        int choosersCancelled;
        LoadedFiles loaded;
    };
    const Case cases[] = {
        {"all named", "\"A.MOD\",\"B.WIR\"", startUp, 0, {true, true, true}},
        {"all named, no terminal", "\"A.MOD\",\"B.WIR\"", noTerminal, 0, {true, true, true}},
        // The module chooser after the missing module file; the wire file
        // named is loaded after its cancel.
        {"module missing", "\"GONE.MOD\",\"B.WIR\"", startUp, 1, {true, false, true}},
        // Without a terminal the sequence stops at the missing file.
        {"module missing, no terminal", "\"GONE.MOD\",\"B.WIR\"", noTerminal, 0, {true, false, false}},
        {"no module named, no terminal", "\"\",\"B.WIR\"", noTerminal, 0, {true, false, false}},
        {"wire missing, no terminal", "\"A.MOD\",\"GONE.WIR\"", noTerminal, 0, {true, true, false}},
        // Start-up without a user file chooses the data files.
        {"no user file at start-up", nullptr, startUp, 3, {false, false, false}},
        // F4 cancelled: the data files are left alone.
        {"F4 cancelled", "\"A.MOD\",\"B.WIR\"", f4, 1, {false, false, false}},
        {"no user file, no terminal", nullptr, noTerminal, 0, {false, false, false}},
    };
    for (const Case& c : cases) {
        ScriptedRun run;
        run.folder.write("A.MOD", moduleBytes);
        run.folder.write("B.WIR", wireBytes);
        if (c.userFile)
            run.folder.write("DEFAULT.USR", "0,0,12,1,4,50,300,100,.7,.01," + std::string(c.userFile) + "\r\n");
        const bool missingFile = !c.userFile || std::string(c.userFile).find("GONE") != std::string::npos;
        if (missingFile && c.request.mayChoose) run.platform.key(keys::enter);  // the message
        for (int k = 0; k < c.choosersCancelled; ++k) cancelChooser(run.platform);
        if (!c.request.mayChoose) run.program.messageSink = [](const std::string&) {};
        LoadedFiles loaded;
        ASSERT_TRUE(run.until([&] { loaded = loadUserFileAndData(run.program, c.request); }))
            << c.what << "\n" << run.platform.dump();
        EXPECT_EQ(run.platform.pendingInput(), 0u) << c.what;
        EXPECT_EQ(loaded.userFile, c.loaded.userFile) << c.what;
        EXPECT_EQ(loaded.moduleFile, c.loaded.moduleFile) << c.what;
        EXPECT_EQ(loaded.wireFile, c.loaded.wireFile) << c.what;
        EXPECT_EQ(run.program.module.title == "M", c.loaded.moduleFile) << c.what;
        EXPECT_EQ(run.program.wire.title == "Copper", c.loaded.wireFile) << c.what;
    }
}

// A refused DEFAULT.USR, its message answered and the chooser cancelled,
// leaves the system and the form as they were.
void expectRefusedFileKeepsTheSystem(const std::string& bytes) {
    ScriptedRun run;
    run.folder.write("DEFAULT.USR", bytes);
    run.program.system = someSystem();
    run.program.fieldText[1] = "untouched";
    run.platform.key(keys::enter);
    cancelChooser(run.platform);
    bool loaded = true;
    ASSERT_TRUE(run.until([&] { loaded = selectUserFile(run.program, "DEFAULT.USR"); }));
    expectSystem(run.program.system, someSystem());
    EXPECT_FALSE(loaded);
    EXPECT_EQ(run.program.fieldText[1], "untouched");
}

TEST(UserFiles, RefusedFileKeepsTheSystemAndNamesTheFile) {
    for (const std::string& bytes : {std::string("0,90,12,1\r\n"), std::string("\x01\x02,3\r\n")}) {
        {
            ScriptedRun run;
            run.folder.write("DEFAULT.USR", bytes);
            EXPECT_FALSE(run.until([&] { selectUserFile(run.program, "DEFAULT.USR"); }));
            EXPECT_TRUE(shows(run, "DEFAULT.USR")) << run.platform.dump();
            EXPECT_TRUE(shows(run, "cannot be used:"));
        }
        expectRefusedFileKeepsTheSystem(bytes);
    }
}

// Behind its twelve items a user file may hold the user's own notes, and
// its title-like names lose a NUL: it loads without asking, at start-up too.
TEST(UserFiles, NotesBehindTheTwelveItemsAreLeftAlone) {
    const std::string twelve = batteryLine.substr(0, batteryLine.size() - 2);
    for (const std::string& bytes : {twelve + ",\"bought in May\"\r\n", batteryLine + "Second string on the shed\r\n",
                                     "0,0,24,2,3,40,250,99,.7,.02,\"A\0.MOD\",\"B.WIR\"\r\n"s}) {
        SCOPED_TRACE(bytes);
        ScriptedRun run;
        run.folder.write("DEFAULT.USR", bytes);
        bool loaded = false;
        ASSERT_TRUE(run.until([&] { loaded = selectUserFile(run.program, "DEFAULT.USR"); })) << run.platform.dump();
        EXPECT_TRUE(loaded);
        EXPECT_EQ(run.program.system.batteryVoltage, 24);
        EXPECT_EQ(run.program.system.moduleFileName, "A.MOD");
        EXPECT_EQ(run.program.system.wireFileName, "B.WIR");
    }
}

// After a refused file the chooser still names the file in use; a folder
// given as a user file is said to be one.
TEST(UserFiles, RefusedFileOrFolderIsNotTheFileInUse) {
    ScriptedRun run;
    run.folder.write("BAD.USR", "0,90,12,1\r\n");
    run.folder.makeFolder("SUB.USR");
    run.program.userFileName = "C:\\OLD.USR";
    run.platform.type("bad.usr").key(keys::enter);
    run.platform.key(keys::enter);  // closes the message
    run.platform.checkpoint([&] {
        EXPECT_TRUE(shows(run, "C:\\OLD.USR currently in use")) << run.platform.dump();
        EXPECT_FALSE(shows(run, "BAD.USR currently"));
    });
    run.platform.type("sub.usr").key(keys::enter).checkpoint([&] {
        EXPECT_TRUE(shows(run, "is a directory")) << run.platform.dump();
        EXPECT_FALSE(shows(run, "does not exist"));
    });
    run.platform.key(keys::enter).checkpoint([&] {
        EXPECT_TRUE(shows(run, "C:\\OLD.USR currently in use")) << run.platform.dump();
    });
    cancelChooser(run.platform);
    bool loaded = true;
    ASSERT_TRUE(run.until([&] { loaded = selectUserFile(run.program, ""); }));
    EXPECT_FALSE(loaded);
    EXPECT_EQ(run.program.userFileName, "C:\\OLD.USR");
}

// Numbers longer than their fields are rounded to what the field shows, so
// that the form, the calculation and a save agree.
TEST(UserFiles, LongNumbersAreRoundedIntoTheirFields) {
    ScriptedRun run;
    run.folder.write("DEFAULT.USR",
                     "0,90,12.3456,2,3,100,1299.99,50,-3.14159,.123456,\"A.MOD\",\"B.WIR\"\r\n");
    ASSERT_TRUE(run.until([&] { selectUserFile(run.program, "DEFAULT.USR"); }));
    const auto& text = run.program.fieldText;
    EXPECT_EQ(text[1], std::string(16, ' ') + "12.35 ");
    EXPECT_EQ(text[5], std::string(18, ' ') + "1300");
    EXPECT_EQ(text[7], std::string(16, ' ') + "-3.14 ");
    EXPECT_EQ(text[8], std::string(16, ' ') + ".1235");
}

// A number that not even its whole digits fit into the field refuses the
// file, with a message that names the file, the field and the number.
TEST(UserFiles, NumberTooLargeForItsFieldRefusesTheFile) {
    const struct {
        const char* numbers;
        const char* valueLine;  // the message's lines that name the value and the field
        const char* fieldLine;
    } cases[] = {
        {"0,90,99999.7,2,3,100,300,50,.7,.05", "the value 99999.7 does not fit", "the field \"Battery Voltage\""},
        {"1,90,123456,2,3,100,300,50,.7,.05", "the value 123456 does not fit", "the field \"Battery Voltage\""},
        {"0,90,12,2,123456,100,300,50,.7,.05", "the value 123456 does not fit", "the field \"in Parallel:\""},
        {"0,90,12,2,3,100,300,1.5E+09,.7,.05", "the value 1.5E+09 does not fit", "the field \"Misc. Costs:\""},
    };
    for (const auto& c : cases) {
        const std::string line = std::string(c.numbers) + ",\"A.MOD\",\"B.WIR\"\r\n";
        {
            ScriptedRun run;
            run.folder.write("DEFAULT.USR", line);
            EXPECT_FALSE(run.until([&] { selectUserFile(run.program, "DEFAULT.USR"); }));
            EXPECT_TRUE(shows(run, "DEFAULT.USR")) << run.platform.dump();
            EXPECT_TRUE(shows(run, "cannot be used:"));
            EXPECT_TRUE(shows(run, c.valueLine)) << c.numbers << "\n" << run.platform.dump();
            EXPECT_TRUE(shows(run, c.fieldLine)) << c.numbers;
        }
        expectRefusedFileKeepsTheSystem(line);
    }
}

TEST(UserFiles, WithoutAFirstFileTheChooserAndCancelKeepsTheFileInUse) {
    {
        ScriptedRun run;
        run.folder.write("MINE.USR", batteryLine);
        run.program.userFileName = "C:\\OLD.USR";
        run.platform.type("mine.usr").key(keys::enter);
        bool loaded = false;
        ASSERT_TRUE(run.until([&] { loaded = selectUserFile(run.program, ""); }));
        EXPECT_EQ(run.program.userFileName, "C:\\MINE.USR");
        EXPECT_EQ(run.program.lastUserFile, "C:\\OLD.USR");
        EXPECT_EQ(run.program.system.batteryVoltage, 24);
        EXPECT_EQ(run.program.system.mptInSystem, 0);
        EXPECT_TRUE(loaded);
        EXPECT_NE(run.program.fieldHelp[1].find("HIGHEST VOLTAGE"), std::string::npos);
    }
    {
        ScriptedRun run;
        run.program.userFileName = "C:\\OLD.USR";
        EXPECT_FALSE(run.until([&] { selectUserFile(run.program, ""); }));
        EXPECT_TRUE(shows(run, "C:\\OLD.USR currently in use")) << run.platform.dump();
        cancelChooser(run.platform);
        bool loaded = true;
        ASSERT_TRUE(run.until([&] { loaded = selectUserFile(run.program, ""); }));
        EXPECT_EQ(run.program.userFileName, "C:\\OLD.USR");
        EXPECT_FALSE(loaded);
    }
}

// The save dialog in an open TIPS window.
struct SaveRun : ScriptedRun {
    SaveRun() {
        kit.openWindowNoSave(54, 2, 80, 24, frame::doubleTop, Attr(12), "", mainWindow::tips);
        program.userFileName = "DEFAULT.USR";
        program.system.mptInSystem = 1;
        program.system.mptEfficiency = 90;
        program.system.batteryVoltage = 12;
        program.system.moduleFileName = "C:\\PV36.MOD";
        program.system.wireFileName = "C:\\COPPER.WIR";
    }
    bool save() { return until([&] { saveUserFile(program, program.system); }); }
    // Inside column c, row r of window 3 is screen column 55 + c, row 3 + r.
    std::string inside(int column, int row, int n) const { return text(55 + column, 3 + row, n); }
};

TEST(SaveUserFile, DialogAfterStartUpOffersEightBlanks) {
    SaveRun run;
    EXPECT_FALSE(run.save());
    EXPECT_NE(run.row(2).find(" SAVE USER FILE "), std::string::npos) << run.platform.dump();
    EXPECT_EQ(run.inside(3, 1, 19), "SAVE USER INPUT AS:");
    EXPECT_EQ(run.attr(55 + 3, 4), 31);
    // The frame at column (24 - 8) / 2, the 8 blanks one column further.
    EXPECT_EQ(run.attr(55 + 8, 6), 31);
    EXPECT_EQ(run.inside(9, 3, 8), std::string(8, ' '));
    EXPECT_EQ(run.inside(1, 7, 4), " ok ");
    EXPECT_EQ(run.inside(13, 7, 8), " cancel ");
    EXPECT_EQ(run.attr(55, 6 + 3), 23);
    EXPECT_EQ(run.attr(55 + 12, 6 + 3), 23);
}

TEST(SaveUserFile, TypedNamesAreSavedWithTheUsrRule) {
    struct Case {
        const char* typed;
        const char* file;
    };
    for (const Case& c : {Case{"MYSYS", "MYSYS.USR"}, Case{"A.USR", "A.USR"}, Case{"a.usr", "A.USR"},
                          Case{" b ", "B.USR"}, Case{"MYSYS.", "MYSYS..USR"}}) {
        SaveRun run;
        run.platform.type(c.typed).keys({keys::enter, keys::enter});
        ASSERT_TRUE(run.save()) << c.typed << "\n" << run.platform.dump();
        EXPECT_EQ(run.folder.read(c.file), userFileLine(run.program.system)) << c.typed;
        EXPECT_EQ(run.program.userFileName, c.file);
    }
}

TEST(SaveUserFile, OtherConditionsAddTheirLineAndOpenBack) {
    SaveRun run;
    CurveConditions hot;
    hot.fileOwn = false;
    hot.cellTemperature = 60;
    hot.procedure = TranslationProcedure::one;
    run.program.conditions = hot;
    run.platform.type("HOT").keys({keys::enter, keys::enter});
    ASSERT_TRUE(run.save()) << run.platform.dump();
    const std::string written = run.folder.read("HOT.USR");
    EXPECT_EQ(written, userFileBytes(run.program.system, hot));
    EXPECT_NE(written.find("CONDITIONS"), std::string::npos);

    run.program.conditions = CurveConditions{};
    bool opened = false;
    ASSERT_TRUE(run.until([&] { opened = openUserFile(run.program, "HOT.USR"); }));
    EXPECT_TRUE(opened);
    EXPECT_FALSE(run.program.conditions.fileOwn);
    EXPECT_EQ(run.program.conditions.cellTemperature, 60);
    EXPECT_EQ(run.program.conditions.procedure, TranslationProcedure::one);
}

// The file holds the description it is given (the shell gives the form's
// numbers); the run's own description is not touched.
TEST(SaveUserFile, WritesTheDescriptionItIsGiven) {
    SaveRun run;
    SystemDescription shown = run.program.system;
    shown.distance = 75;
    const SystemDescription before = run.program.system;
    run.platform.type("SHOWN").keys({keys::enter, keys::enter});
    ASSERT_TRUE(run.until([&] { saveUserFile(run.program, shown); }));
    EXPECT_EQ(run.folder.read("SHOWN.USR"), userFileLine(shown));
    EXPECT_EQ(userFileLine(run.program.system), userFileLine(before));
}

// What the name dialog reports: the full name written, or cancelled with
// nothing written; the name field is the dialog's own, and the caller's
// items are back when it returns.
TEST(FileNameDialog, ReportsTheNameWrittenOrCancelled) {
    struct Case {
        const char* start;
        std::vector<int> keys;
        bool cancelled;
        const char* name;
    };
    const Case cases[] = {
        {"", {'A', keys::enter, keys::enter}, false, "A.TXT"},
        {"C:\\SUB\\B.TXT", {keys::enter, keys::enter}, false, "C:\\SUB\\B.TXT"},
        {"OLD.TXT", {keys::enter, keys::enter, keys::tab, keys::enter}, false, "OLD.TXT"},  // overwrite
        {"C:\\SUB\\B.TXT", {keys::tab, keys::tab, keys::enter}, true, ""},
        // rename, then cancel
        {"OLD.TXT", {keys::enter, keys::enter, keys::enter, keys::tab, keys::enter}, true, ""},
    };
    for (const Case& c : cases) {
        SaveRun run;
        run.folder.write("OLD.TXT", "old");
        run.folder.makeFolder("SUB");
        run.kit.beginItems(mainWindow::tips, 4, 4);
        FileNameDialog dialog;
        dialog.extension = ".TXT";
        dialog.contents = [] { return std::string("new"); };
        FileNameResult result;
        for (int key : c.keys) run.platform.key(key);
        ASSERT_TRUE(run.until([&] { result = runFileNameDialog(run.program, dialog, c.start); }))
            << c.start << "\n" << run.platform.dump();
        EXPECT_EQ(result.cancelled, c.cancelled) << c.start;
        EXPECT_EQ(result.name, c.name) << c.start;
        EXPECT_EQ(run.folder.read("OLD.TXT"), c.name == std::string("OLD.TXT") ? "new" : "old");
        EXPECT_EQ(run.kit.currentItem(), 4);
    }
}

TEST(SaveUserFile, SavedTrackerLine) {
    SaveRun run;
    run.platform.type("MYSYS").keys({keys::enter, keys::enter});
    ASSERT_TRUE(run.save());
    const std::string line = run.folder.read("MYSYS.USR");
    EXPECT_EQ(line.substr(0, 8), "1,90,12,");
    const std::string names = "\"C:\\PV36.MOD\",\"C:\\COPPER.WIR\"\r\n";
    ASSERT_GE(line.size(), names.size());
    EXPECT_EQ(line.substr(line.size() - names.size()), names);
}

TEST(SaveUserFile, EightBlanksAndOkWriteNothing) {
    {
        SaveRun run;
        run.platform.keys({keys::tab, keys::enter});
        EXPECT_FALSE(run.save());
        EXPECT_EQ(run.inside(1, 7, 4), " ok ") << run.platform.dump();
        EXPECT_EQ(run.inside(9, 3, 8), std::string(8, ' '));
    }
    // ok on the blanks redraws the dialog with the focus on the field;
    // TAB TAB then reaches cancel.
    SaveRun run;
    run.platform.keys({keys::tab, keys::enter, keys::tab, keys::tab, keys::enter});
    ASSERT_TRUE(run.save());
    EXPECT_EQ(run.program.userFileName, "DEFAULT.USR");
    EXPECT_TRUE(std::filesystem::is_empty(run.folder.path()));
}

TEST(SaveUserFile, CancelRestoresTheName) {
    SaveRun run;
    run.program.userFileName = "C:\\MINE.USR";
    run.platform.type("OTHER").keys({keys::tab, keys::tab, keys::enter});
    ASSERT_TRUE(run.save());
    EXPECT_EQ(run.program.userFileName, "C:\\MINE.USR");
    EXPECT_FALSE(run.folder.exists("OTHER.USR"));
}

TEST(SaveUserFile, ExistingFileAsksRenameOrOverwrite) {
    {
        SaveRun run;
        run.folder.write("MYSYS.USR", "old");
        int looks = 0;
        run.platform.type("MYSYS").keys({keys::enter, keys::enter}).checkpoint([&] {
            ++looks;
            EXPECT_EQ(run.inside(1, 7, 8), " rename ") << run.platform.dump();
            EXPECT_EQ(run.inside(13, 7, 11), " overwrite ");
            // The field now holds the 9 characters of MYSYS.USR.
            EXPECT_EQ(run.inside(8, 3, 9), "MYSYS.USR");
            EXPECT_EQ(run.folder.read("MYSYS.USR"), "old");
        });
        // rename, then ok without editing: the same question again.
        run.platform.key(keys::enter).checkpoint([&] {
            ++looks;
            EXPECT_EQ(run.inside(1, 7, 4), " ok ") << run.platform.dump();
            EXPECT_EQ(run.inside(8, 3, 9), "MYSYS.USR");
        });
        run.platform.key(keys::enter).checkpoint([&] {
            ++looks;
            EXPECT_EQ(run.inside(1, 7, 8), " rename ") << run.platform.dump();
            EXPECT_EQ(run.folder.read("MYSYS.USR"), "old");
        });
        EXPECT_FALSE(run.save());
        EXPECT_EQ(looks, 3);
    }
    {
        // rename, typed a new name: saved under it, the old file untouched.
        SaveRun run;
        run.folder.write("MYSYS.USR", "old");
        run.platform.type("MYSYS").keys({keys::enter, keys::enter, keys::enter, keys::shiftTab});
        run.platform.type("NEWSYS").keys({keys::enter, keys::enter});
        ASSERT_TRUE(run.save()) << run.platform.dump();
        EXPECT_EQ(run.folder.read("MYSYS.USR"), "old");
        EXPECT_EQ(run.folder.read("NEWSYS.USR"), userFileLine(run.program.system));
        EXPECT_EQ(run.program.userFileName, "NEWSYS.USR");
    }
    {
        SaveRun run;
        run.folder.write("MYSYS.USR", "old");
        run.platform.type("MYSYS").keys({keys::enter, keys::enter, keys::tab, keys::enter});
        ASSERT_TRUE(run.save()) << run.platform.dump();
        EXPECT_EQ(run.folder.read("MYSYS.USR"), userFileLine(run.program.system));
        EXPECT_EQ(run.program.userFileName, "MYSYS.USR");
    }
}

TEST(SaveUserFile, OverwriteAfterEditingTheNameChecksTheNewNameFirst) {
    // The question is about MYSYS.USR; the field is then edited and
    // overwrite pressed (focus: rename, overwrite, name field, then type).
    auto start = [](SaveRun& run, const char* edited) {
        run.folder.write("MYSYS.USR", "old");
        run.folder.write("OLD.USR", "older");
        run.platform.type("MYSYS").keys({keys::enter, keys::enter});
        run.platform.keys({keys::tab, keys::tab}).type(edited);
        run.platform.keys({keys::tab, keys::tab, keys::enter});
    };
    {
        SaveRun run;
        start(run, "new");
        ASSERT_TRUE(run.save()) << run.platform.dump();
        EXPECT_EQ(run.folder.read("NEW.USR"), userFileLine(run.program.system));
        EXPECT_EQ(run.folder.read("MYSYS.USR"), "old");
        EXPECT_EQ(run.program.userFileName, "NEW.USR");
    }
    {
        SaveRun run;
        start(run, "old");
        EXPECT_FALSE(run.save());
        EXPECT_EQ(run.inside(13, 7, 11), " overwrite ") << run.platform.dump();
        EXPECT_EQ(run.inside(9, 3, 7), "OLD.USR");
        EXPECT_EQ(run.folder.read("OLD.USR"), "older");
        EXPECT_EQ(run.folder.read("MYSYS.USR"), "old");
    }
}

TEST(SaveUserFile, LoadedNameFromTheChooserIsOffered) {
    SaveRun run;
    run.folder.makeFolder("PV");
    run.program.userFileName = "C:\\PV\\MY.USR";  // 12 characters
    run.platform.keys({keys::tab, keys::enter});
    ASSERT_TRUE(run.save());
    EXPECT_TRUE(run.folder.exists("PV/MY.USR"));
    EXPECT_EQ(run.program.userFileName, "C:\\PV\\MY.USR");
}

TEST(SaveUserFile, LongLoadedNameIsEditedWithoutItsFolder) {
    const std::string longName = "C:\\LONG FOLDER NAME\\PV\\MY.USR";
    {
        SaveRun run;
        run.program.userFileName = longName;
        EXPECT_FALSE(run.save());
        EXPECT_EQ(run.inside(9, 3, 8), "MY.USR  ") << run.platform.dump();
    }
    SaveRun run;
    run.folder.makeFolder("Long folder name/PV");
    run.program.userFileName = longName;
    run.platform.keys({keys::tab, keys::enter});
    ASSERT_TRUE(run.save());
    EXPECT_TRUE(run.folder.exists("Long folder name/PV/MY.USR"));
    EXPECT_EQ(run.program.userFileName, "C:\\LONG FOLDER NAME\\PV\\MY.USR");
}

// The field holds the file's own name; the folder a save goes to stands
// on a line of its own, its head cut off when it is too long, and a typed
// name without a folder goes there, whatever the length of the name offered.
TEST(SaveUserFile, FolderLineShowsWhereATypedNameGoes) {
    const struct {
        std::string offered;
        std::string folderLine;
    } cases[] = {
        {"DEFAULT.USR", "C:\\"},
        {"C:\\PV\\MY.USR", "C:\\PV\\"},
        {"C:\\A VERY LONG FOLDER NAME\\PV\\MY.USR", "...Y LONG FOLDER NAME\\PV\\"},
    };
    for (const auto& c : cases) {
        SaveRun run;
        run.program.userFileName = c.offered;
        EXPECT_FALSE(run.save());
        EXPECT_EQ(run.inside(0, 10, 20), "Saved in the folder:") << run.platform.dump();
        EXPECT_EQ(run.inside(0, 11, 25), c.folderLine + std::string(25 - c.folderLine.size(), ' '));
    }
    for (const std::string& offered : {std::string("C:\\PV\\MY.USR"), std::string("C:\\A VERY LONG FOLDER NAME\\PV\\MY.USR")}) {
        SaveRun run;
        const std::string folder = offered.substr(3, offered.size() - 3 - 6);  // without C:\ and MY.USR
        std::string hostFolder = folder;
        std::replace(hostFolder.begin(), hostFolder.end(), '\\', '/');
        run.folder.makeFolder(hostFolder);
        run.program.userFileName = offered;
        run.platform.type("other").keys({keys::enter, keys::enter});
        ASSERT_TRUE(run.save()) << offered;
        EXPECT_TRUE(run.folder.exists(hostFolder + "OTHER.USR")) << offered;
        EXPECT_FALSE(run.folder.exists("OTHER.USR"));
        EXPECT_EQ(run.program.userFileName, "C:\\" + folder + "OTHER.USR");
    }
    {
        // A short name offered leaves room for the 8 letters of a new one.
        SaveRun run;
        run.folder.makeFolder("PV");
        run.program.userFileName = "C:\\PV\\A.USR";
        run.platform.type("mysystem").keys({keys::enter, keys::enter});
        ASSERT_TRUE(run.save());
        EXPECT_TRUE(run.folder.exists("PV/MYSYSTEM.USR"));
    }
    // A name with its own folder goes there, and the line follows it.
    SaveRun run;
    run.folder.makeFolder("SUB");
    run.program.userFileName = "C:\\PV\\MY.USR";
    run.platform.type("\\sub\\x").keys({keys::enter, keys::enter});
    ASSERT_TRUE(run.save());
    EXPECT_TRUE(run.folder.exists("SUB/X.USR"));
    run.platform.keys({keys::tab, keys::enter});
    EXPECT_FALSE(run.save());
    EXPECT_EQ(run.inside(0, 11, 8), "C:\\SUB\\ ") << run.platform.dump();
}

// Letters beyond ASCII: the file on disk is named with their UTF-8; a
// name listed from disk and stored in a user file comes back as it was.
TEST(SaveUserFile, LettersBeyondAsciiMakeUtf8Names) {
    SaveRun run;
    run.platform.type("\x8E\x99\x9A").keys({keys::enter, keys::enter});  // ÄÖÜ
    ASSERT_TRUE(run.save());
    EXPECT_TRUE(run.folder.exists("\xC3\x84\xC3\x96\xC3\x9C.USR"));
    EXPECT_EQ(run.program.userFileName, "\x8E\x99\x9A.USR");

    SystemDescription system;
    system.moduleFileName = "C:\\A\\x\x7F" "5C..\x7F" "5C\x7F" "E2\x7F" "82\x7F" "ACx.mod";
    SystemDescription loaded;
    ASSERT_TRUE(parseTwelveItemsOnly(userFileLine(system), loaded).ok());
    EXPECT_EQ(loaded.moduleFileName, system.moduleFileName);
}

// A name whose own part is empty would save the extension alone, a hidden
// file: it is refused as the blank field is, and the dialog stays.
TEST(SaveUserFile, NameWithoutItsOwnPartIsRefused) {
    for (const char* typed : {"\\", "C:", "sub\\", "sub/", ".usr"}) {
        SaveRun run;
        run.folder.makeFolder("SUB");
        run.platform.type(typed).keys({keys::enter, keys::enter});
        EXPECT_FALSE(run.save()) << typed;
        EXPECT_EQ(run.inside(1, 7, 4), " ok ") << typed << "\n" << run.platform.dump();
        EXPECT_TRUE(std::filesystem::is_empty(run.folder.path() + "/SUB")) << typed;
        EXPECT_FALSE(run.folder.exists(".USR")) << typed;
    }
}

TEST(SaveUserFile, FailedWriteIsShownAndNothingIsWritten) {
    {
        SaveRun run;
        run.platform.type("NO\\X").keys({keys::enter, keys::enter});
        EXPECT_FALSE(run.save());
        EXPECT_TRUE(shows(run, "NO\\X.USR")) << run.platform.dump();
        EXPECT_TRUE(shows(run, "cannot be written:"));
    }
    SaveRun run;
    run.platform.type("NO\\X").keys({keys::enter, keys::enter, keys::enter});
    EXPECT_FALSE(run.save());
    // Back in the dialog with ok and cancel; nothing was created.
    EXPECT_EQ(run.inside(1, 7, 4), " ok ") << run.platform.dump();
    EXPECT_FALSE(run.folder.exists("NO"));
    EXPECT_FALSE(run.folder.exists("no"));
}

// A data file name with a double quote would end its item early and load
// back as another name: the save is refused before a name is asked for.
TEST(SaveUserFile, DataFileNameWithAQuoteIsRefused) {
    for (bool module : {true, false}) {
        SaveRun run;
        std::string& name = module ? run.program.system.moduleFileName : run.program.system.wireFileName;
        name = "C:\\SAY \"HI\".DAT";
        EXPECT_FALSE(run.save());
        EXPECT_TRUE(shows(run, "C:\\SAY \"HI\".DAT")) << run.platform.dump();
        EXPECT_TRUE(shows(run, "cannot be named in a user file:"));
        EXPECT_TRUE(shows(run, "Nothing was saved."));
        EXPECT_FALSE(shows(run, "SAVE USER FILE"));
    }
    SaveRun run;
    run.program.system.wireFileName = "C:\\A\"B.WIR";
    run.platform.key(keys::enter).type("MYSYS").keys({keys::enter, keys::enter});
    ASSERT_TRUE(run.save()) << run.platform.dump();
    EXPECT_FALSE(run.folder.exists("MYSYS.USR"));
    EXPECT_EQ(run.program.userFileName, "DEFAULT.USR");
}

}  // namespace
}  // namespace suntally::testing
