// The file chooser on a folder tree of its own: walking folders and drives
// through the lists, typed names and masks, the limits of the lists, and
// the window's texts and colours.
#include <gtest/gtest.h>

#include "files/file_chooser.h"
#include "platform/key_codes.h"
#include "program/program_fixture.h"

namespace suntally::testing {
namespace {

// The window's inside starts at screen column 11, row 2: inside column c,
// row r is screen column 11 + c, row 2 + r.
constexpr int insideLeft = 11, insideTop = 2;
// First entries of the file list and the directory-and-drive list.
constexpr int fileColumn = 14, dirColumn = 57, listRow = 11;

struct ChooserRun : ScriptedRun {
    std::string directory;
    std::string pattern = "*.mod";
    std::string lastFile;
    std::string result = "not returned";

    ChooserRun() {
        folder.write("Pv/Solar.MOD", "x");
        folder.write("Pv/arco.mod", "x");
        folder.write("Pv/Notes.txt", "x");
        folder.write("Pv/Copper.WIR", "x");
        folder.makeFolder("Pv/Sub");
        folder.makeFolder("zeta");
        folder.makeFolder(".hidden");
        folder.write("thin.wir", "x");
        folder.write("Copper.wir", "x");
        folder.write("DEFAULT.USR", "x");
    }

    // Runs the dialog; true when it returned before the script ended.
    bool choose(const std::string& title = "SELECT A MODULE DATA FILE") {
        return until([&] { result = chooseFile(program, directory, pattern, title, lastFile); });
    }
    std::string fileEntry(int index) const {  // from 0, row by row
        return trimmed(text(fileColumn + 13 * (index % 3), listRow + index / 3, 13));
    }
    std::string dirEntry(int index) const { return trimmed(text(dirColumn, listRow + index, 12)); }
    std::string placeRow() const { return trimmed(text(insideLeft + 2, insideTop + 6, 59)); }
    std::string nameField() const { return trimmed(text(25, 6, 44)); }
    bool screenShows(const std::string& words) const {
        return platform.dump().find(words) != std::string::npos;
    }
    static std::string trimmed(std::string s) {
        while (!s.empty() && s.back() == ' ') s.pop_back();
        return s;
    }
};

void typeInto(ScriptedPlatform& platform, const std::string& text) {
    platform.type(text);
    platform.key(keys::enter);
}

// From the name field: TAB to the file list, the directory list, ok, cancel.
void pressCancel(ScriptedPlatform& platform) {
    platform.key(keys::altLetter('N'));
    platform.keys({keys::tab, keys::tab, keys::tab, keys::tab, keys::enter});
}

TEST(Chooser, WindowRowsAndColours) {
    ChooserRun run;
    run.pattern = "*.wir";
    run.lastFile = "C:\\OLD.WIR";
    EXPECT_FALSE(run.choose("SELECT A WIRE DATA FILE"));

    // Frame of solid blocks in 116 from column 10 to 72, rows 1 to 23.
    EXPECT_NE(run.row(1).find("SELECT A WIRE DATA FILE"), std::string::npos) << run.platform.dump();
    for (int r : {1, 12, 23}) {
        EXPECT_EQ(run.attr(10, r), 116) << "row " << r;
        EXPECT_EQ(run.attr(72, r), 116) << "row " << r;
    }
    const std::string inUse = "C:\\OLD.WIR currently in use";
    const int inUseColumn = insideLeft + (61 - static_cast<int>(inUse.size())) / 2;
    EXPECT_EQ(run.text(inUseColumn, 3, static_cast<int>(inUse.size())), inUse);
    EXPECT_EQ(run.attr(inUseColumn, 3), 118);

    EXPECT_EQ(run.text(13, 6, 10), "File Name:");
    EXPECT_EQ(run.attr(13, 6), 118);
    EXPECT_EQ(run.attr(18, 6), 126);  // the hot key N
    EXPECT_EQ(run.attr(19, 6), 118);
    // The name field's frame and the taken pattern in it.
    EXPECT_EQ(run.attr(24, 6), 113);
    EXPECT_EQ(run.nameField(), "*.WIR");

    EXPECT_EQ(run.placeRow(), "C:\\");
    EXPECT_EQ(run.attr(13, 8), 118);

    EXPECT_EQ(run.text(28, 9, 41), " Files                        Dirs/Drives");
    EXPECT_EQ(run.attr(29, 9), 126);
    EXPECT_EQ(run.attr(30, 9), 118);
    EXPECT_EQ(run.attr(58, 9), 126);
    EXPECT_EQ(run.attr(59, 9), 118);

    EXPECT_EQ(run.text(31, 20, 6), "  ok  ");
    EXPECT_EQ(run.text(43, 20, 10), "  cancel  ");
    EXPECT_EQ(run.attr(30, 19), 113);
    EXPECT_EQ(run.attr(42, 19), 113);

    // Lists of the root: wire files lower case and sorted; folders upper
    // case, no "..", no hidden folder, then the drives.
    EXPECT_EQ(run.fileEntry(0), "copper.wir");
    EXPECT_EQ(run.fileEntry(1), "thin.wir");
    EXPECT_EQ(run.fileEntry(2), "");
    const char* dirs[] = {"PV", "ZETA", "[-A-]", "[-B-]", "[-C-]", ""};
    for (int k = 0; k < 6; ++k) EXPECT_EQ(run.dirEntry(k), dirs[k]) << k;
}

// Only the list with the focus shows its bar, also after the lists were
// read anew for another folder.
TEST(Chooser, OnlyTheListWithTheFocusShowsItsBar) {
    constexpr int plain = 0x76, bar = 0x67;
    ChooserRun run;
    run.pattern = "*.wir";
    int looks = 0;
    const auto expectBars = [&](int file, int dir) {
        ++looks;
        EXPECT_EQ(run.attr(fileColumn, listRow), file) << run.platform.dump();
        EXPECT_EQ(run.attr(dirColumn, listRow), dir);
    };
    run.platform.checkpoint([&] { expectBars(plain, plain); });
    run.platform.key(keys::altLetter('F')).checkpoint([&] { expectBars(bar, plain); });
    run.platform.key(keys::altLetter('D')).checkpoint([&] { expectBars(plain, bar); });
    run.platform.key(keys::enter).checkpoint([&] {  // into PV
        expectBars(plain, bar);
        EXPECT_EQ(run.placeRow(), "C:\\PV\\");
    });
    run.platform.key(keys::tab).checkpoint([&] { expectBars(plain, plain); });  // the ok button
    EXPECT_FALSE(run.choose());
    EXPECT_EQ(looks, 5);
}

// A name in use too long for row 1 keeps its tail there, behind "...".
TEST(Chooser, LongNameInUseStaysOnItsRow) {
    ChooserRun run;
    run.lastFile = "C:\\" + std::string(30, 'F') + "\\" + std::string(30, 'G') + "\\SYSTEM.USR";
    EXPECT_FALSE(run.choose());
    const std::string row = ChooserRun::trimmed(run.text(insideLeft, insideTop + 1, 61));
    EXPECT_EQ(row, " ..." + std::string(27, 'G') + "\\SYSTEM.USR currently in use") << run.platform.dump();
    EXPECT_EQ(ChooserRun::trimmed(run.text(insideLeft, insideTop + 2, 61)), "");
}

TEST(Chooser, EmptyLastFileComesBackAsNoUserFile) {
    ChooserRun run;
    pressCancel(run.platform);
    ASSERT_TRUE(run.choose());
    EXPECT_EQ(run.result, "");
    EXPECT_EQ(run.lastFile, "no user file");
    EXPECT_EQ(run.pattern, "*.mod");
    EXPECT_EQ(run.directory, "\\");
}

TEST(Chooser, WalksIntoAFolderAndBack) {
    {
        ChooserRun run;
        int looks = 0;
        run.platform.keys({keys::altLetter('D'), keys::enter}).checkpoint([&] {
            ++looks;
            EXPECT_EQ(run.placeRow(), "C:\\PV\\") << run.platform.dump();
            EXPECT_EQ(run.fileEntry(0), "arco.mod");
            EXPECT_EQ(run.fileEntry(1), "solar.mod");
            EXPECT_EQ(run.fileEntry(2), "");
            EXPECT_EQ(run.dirEntry(0), "..");
            EXPECT_EQ(run.dirEntry(1), "SUB");
            EXPECT_EQ(run.dirEntry(2), "[-A-]");
        });
        // ".." from \PV\ leads back to the root, which has no "..".
        run.platform.keys({keys::altLetter('D'), keys::enter}).checkpoint([&] {
            ++looks;
            EXPECT_EQ(run.placeRow(), "C:\\");
            EXPECT_EQ(run.dirEntry(0), "PV");
        });
        EXPECT_FALSE(run.choose());
        EXPECT_EQ(looks, 2);
    }
    {
        // Two levels down and one up: \PV\SUB\ to \PV\.
        ChooserRun run;
        run.platform.keys({keys::altLetter('D'), keys::enter, keys::altLetter('D'), keys::down,
                           keys::enter});
        EXPECT_FALSE(run.choose());
        EXPECT_EQ(run.placeRow(), "C:\\PV\\SUB\\");
        run.platform.keys({keys::altLetter('D'), keys::enter});
        pressCancel(run.platform);
        ASSERT_TRUE(run.choose());
        EXPECT_EQ(run.directory, "\\PV\\");
    }
}

// Folder names may hold brackets; only the entries behind the folders are
// drives. Search order at the root: PV, [, [OLD], ZETA.
TEST(Chooser, BracketedFolderNamesAreFoldersNotDrives) {
    {
        ChooserRun run;
        run.folder.write("[old]/x.mod", "x");
        // PV, ZETA, [, [OLD]: in the order the names are shown.
        run.platform.keys({keys::altLetter('D'), keys::down, keys::down, keys::down, keys::enter});
        run.folder.makeFolder("[");
        EXPECT_FALSE(run.choose());
        EXPECT_EQ(run.placeRow(), "C:\\[OLD]\\") << run.platform.dump();
        EXPECT_EQ(run.fileEntry(0), "x.mod");
    }
    {
        ChooserRun run;
        run.folder.makeFolder("[");
        run.platform.keys({keys::altLetter('D'), keys::down, keys::down, keys::enter});
        EXPECT_FALSE(run.choose());
        EXPECT_EQ(run.placeRow(), "C:\\[\\") << run.platform.dump();
        EXPECT_EQ(run.dirEntry(0), "..");
    }
}

TEST(Chooser, FileChosenOnceFillsTheFieldAndTwiceReturnsIt) {
    {
        ChooserRun run;
        run.platform.keys({keys::altLetter('D'), keys::enter, keys::altLetter('F'), keys::right,
                           keys::enter});
        EXPECT_FALSE(run.choose());
        EXPECT_EQ(run.nameField(), "solar.mod");
    }
    {
        ChooserRun run;
        run.platform.keys({keys::altLetter('D'), keys::enter, keys::altLetter('F'), keys::right,
                           keys::enter, keys::enter});
        ASSERT_TRUE(run.choose());
        EXPECT_EQ(run.result, "C:\\PV\\solar.mod");
    }
    {
        // Another entry in between starts over: the first ENTER on it only
        // fills the field; ok then returns the name in the field.
        ChooserRun run;
        run.platform.keys({keys::altLetter('D'), keys::enter, keys::altLetter('F'), keys::enter,
                           keys::right, keys::enter, keys::tab, keys::tab, keys::enter});
        ASSERT_TRUE(run.choose());
        EXPECT_EQ(run.result, "C:\\PV\\solar.mod");
    }
}

TEST(Chooser, DoubleClickOnAFolderEntersItOnce) {
    {
        ChooserRun run;
        run.platform.doubleClick(dirColumn, listRow);  // PV; ".." comes under the second press
        EXPECT_FALSE(run.choose());
        EXPECT_EQ(run.placeRow(), "C:\\PV\\") << run.platform.dump();
    }
    {
        // ".." from \PV\SUB\ goes up one level, not two.
        ChooserRun run;
        run.platform.keys({keys::altLetter('D'), keys::enter, keys::altLetter('D'), keys::down,
                           keys::enter});
        run.platform.doubleClick(dirColumn, listRow);
        EXPECT_FALSE(run.choose());
        EXPECT_EQ(run.placeRow(), "C:\\PV\\") << run.platform.dump();
    }
}

TEST(Chooser, DoubleClickOnAFileReturnsIt) {
    ChooserRun run;
    run.platform.keys({keys::altLetter('D'), keys::enter});
    run.platform.doubleClick(fileColumn + 13, listRow);
    ASSERT_TRUE(run.choose());
    EXPECT_EQ(run.result, "C:\\PV\\solar.mod");
}

TEST(Chooser, NoFilesEntryDoesNothing) {
    ChooserRun run;
    run.pattern = "*.xyz";
    run.platform.keys({keys::altLetter('F'), keys::enter, keys::enter});
    EXPECT_FALSE(run.choose());
    EXPECT_EQ(run.fileEntry(0), "No files!");
    EXPECT_EQ(run.nameField(), "*.XYZ");
    run.platform.keys({keys::altLetter('F'), keys::enter, keys::enter});
    pressCancel(run.platform);
    ASSERT_TRUE(run.choose());
    EXPECT_EQ(run.result, "");
}

TEST(Chooser, TypedFolderAndMaskChangeBoth) {
    {
        ChooserRun run;
        typeInto(run.platform, "c:\\pv\\*.WIR");
        EXPECT_FALSE(run.choose());
        EXPECT_EQ(run.placeRow(), "C:\\PV\\");
        EXPECT_EQ(run.nameField(), "*.WIR");
        EXPECT_EQ(run.fileEntry(0), "copper.wir");
        EXPECT_EQ(run.fileEntry(1), "");
    }
    {
        // The confirmed mask comes back as the pattern, the folder as the
        // start directory; "/" separates folders like "\".
        ChooserRun run;
        typeInto(run.platform, "/PV/*.w?r");
        pressCancel(run.platform);
        ASSERT_TRUE(run.choose());
        EXPECT_EQ(run.result, "");
        EXPECT_EQ(run.pattern, "*.W?R");
        EXPECT_EQ(run.directory, "\\PV\\");
    }
    {
        // A mask of "?" only is a pattern too, not a name to return.
        ChooserRun run;
        typeInto(run.platform, "THIN.WI?");
        EXPECT_FALSE(run.choose());
        EXPECT_EQ(run.fileEntry(0), "thin.wir");
        EXPECT_EQ(run.fileEntry(1), "");
    }
}

TEST(Chooser, MissingDriveIsReportedAndTheDialogStays) {
    {
        ChooserRun run;
        run.pattern = "*.wir";
        typeInto(run.platform, "B:*.WIR");
        EXPECT_FALSE(run.choose());
        EXPECT_TRUE(run.screenShows("Drive B: is not present.")) << run.platform.dump();
    }
    {
        ChooserRun run;
        run.pattern = "*.wir";
        typeInto(run.platform, "B:*.WIR");
        run.platform.key(keys::enter);  // closes the message
        EXPECT_FALSE(run.choose());
        EXPECT_FALSE(run.screenShows("is not present"));
        EXPECT_EQ(run.placeRow(), "C:\\");
        EXPECT_EQ(run.nameField(), "*.WIR");
        EXPECT_EQ(run.fileEntry(0), "copper.wir");
    }
    {
        // A typed name on a missing drive is not returned either; the
        // dialog goes on and its pattern stays.
        ChooserRun run;
        typeInto(run.platform, "d:\\x.mod");
        run.platform.key(keys::enter);
        pressCancel(run.platform);
        ASSERT_TRUE(run.choose());
        EXPECT_EQ(run.result, "");
        EXPECT_EQ(run.pattern, "*.mod");
        EXPECT_EQ(run.directory, "\\");
    }
    {
        // The drive entry [-A-] of the list: the same message.
        ChooserRun run;
        run.platform.keys({keys::altLetter('D'), keys::end, keys::up, keys::up, keys::enter});
        EXPECT_FALSE(run.choose());
        EXPECT_TRUE(run.screenShows("Drive A: is not present.")) << run.platform.dump();
    }
}

TEST(Chooser, MissingTypedFolderIsReported) {
    {
        ChooserRun run;
        typeInto(run.platform, "\\NOPE\\*.MOD");
        EXPECT_FALSE(run.choose());
        EXPECT_TRUE(run.screenShows("C:\\NOPE\\")) << run.platform.dump();
        EXPECT_TRUE(run.screenShows("cannot be read."));
    }
    ChooserRun run;
    typeInto(run.platform, "\\NOPE\\*.MOD");
    run.platform.key(keys::enter);
    pressCancel(run.platform);
    ASSERT_TRUE(run.choose());
    EXPECT_EQ(run.directory, "\\");
    EXPECT_EQ(run.pattern, "*.mod");
}

TEST(Chooser, TypedNameComesBackWithDriveAndFolder) {
    struct Case {
        std::vector<int> keysFirst;
        const char* typed;
        const char* result;
    };
    const Case cases[] = {
        {{}, "  solar.mod ", "C:\\SOLAR.MOD"},       // trimmed and upper case, existing or not
        {{}, "c:\\pv\\Arco.mod", "C:\\PV\\ARCO.MOD"},
        // In a folder reached through the list, a name is taken there.
        {{keys::altLetter('D'), keys::enter, keys::altLetter('N')}, "new.mod", "C:\\PV\\NEW.MOD"},
        {{keys::altLetter('D'), keys::enter, keys::altLetter('N')}, "..\\thin.wir", "C:\\THIN.WIR"},
        // With a drive, as DOS reads it: that drive's current directory.
        {{keys::altLetter('D'), keys::enter, keys::altLetter('N')}, "c:x.mod", "C:\\X.MOD"},
    };
    for (const Case& c : cases) {
        ChooserRun run;
        for (int key : c.keysFirst) run.platform.key(key);
        typeInto(run.platform, c.typed);
        run.choose();
        EXPECT_EQ(run.result, c.result) << c.typed;
    }
}

TEST(Chooser, StartsInTheCurrentDirectory) {
    TempFolder folder;
    folder.write("Work/Here.mod", "x");
    ScriptedPlatform platform(folder.path(), folder.path() + "/Work");
    Kit kit(platform);
    Program program(platform, kit);
    std::string directory, pattern = "*.mod", last;
    try {
        chooseFile(program, directory, pattern, "SELECT A MODULE DATA FILE", last);
    } catch (const ScriptEnded&) {
    }
    // The folder as it is spelled on disk; ".." since it is not the root.
    EXPECT_EQ(platform.screen().text(12, 7, 8), "C:\\Work\\") << platform.dump();
    EXPECT_EQ(platform.screen().text(fileColumn - 1, listRow - 1, 8), "here.mod");
    EXPECT_EQ(platform.screen().text(dirColumn - 1, listRow - 1, 2), "..");

    // A start directory that is not a folder falls back to the current one.
    platform.keys({keys::altLetter('N'), keys::tab, keys::tab, keys::tab, keys::tab, keys::enter});
    directory = "\\MISSING\\";
    EXPECT_EQ(chooseFile(program, directory, pattern, "T", last), "");
    EXPECT_EQ(directory, "\\Work\\");
}

TEST(Chooser, DrivesEntryCGoesToItsCurrentDirectory) {
    ChooserRun run;
    run.platform.keys({keys::altLetter('D'), keys::enter, keys::altLetter('D'), keys::end, keys::enter});
    EXPECT_FALSE(run.choose());
    EXPECT_EQ(run.placeRow(), "C:\\");
    EXPECT_EQ(run.dirEntry(0), "PV");
}

// Folders are listed in the order of their names as shown (upper case),
// whatever case they have on disk, and the 49 that fit after ".." are the
// first 49 of that order.
TEST(Chooser, FolderListHoldsFiftyEntriesCountingDotDot) {
    ChooserRun run;
    for (int k = 0; k < 60; ++k) {
        std::string name = std::string(k % 3 == 0 ? "Many/D" : "Many/d") + (k < 10 ? "0" : "") + std::to_string(k);
        run.folder.makeFolder(name);
    }
    // Into MANY (first folder), then the last folder entry: three entries
    // above the end ([-A-], [-B-], [-C-]).
    run.platform.keys({keys::altLetter('D'), keys::enter, keys::altLetter('D'), keys::end, keys::up,
                       keys::up, keys::up, keys::enter});
    EXPECT_FALSE(run.choose());
    EXPECT_EQ(run.placeRow(), "C:\\MANY\\D48\\") << run.platform.dump();

    ChooserRun few;
    for (const char* name : {"Few/A", "Few/C", "Few/ZED", "Few/aa", "Few/b"}) few.folder.makeFolder(name);
    few.platform.keys({keys::altLetter('D'), keys::enter});
    EXPECT_FALSE(few.choose());
    const char* dirs[] = {"..", "A", "AA", "B", "C", "ZED"};
    for (int k = 0; k < 6; ++k) EXPECT_EQ(few.dirEntry(k), dirs[k]) << few.platform.dump();
}

TEST(Chooser, FileListIsCutAtTwoHundredAndSortedOnTwelveCharacters) {
    ChooserRun run;
    for (int k = 0; k < 210; ++k) {
        std::string number = std::to_string(1000 + k);
        run.folder.write("Lots/F" + number + ".MOD", "x");
    }
    run.folder.write("Lots/A.MOD", "x");
    run.folder.write("Lots/b.mod", "x");
    // Into LOTS (first folder); the last file entry is chosen twice.
    run.platform.keys({keys::altLetter('D'), keys::enter, keys::altLetter('F'),
                       keys::end, keys::enter, keys::enter});
    ASSERT_TRUE(run.choose());
    // In the order shown, a.mod, b.mod, then f1000 ... f1197 fill the 200
    // places (on disk b.mod comes after every capital).
    EXPECT_EQ(run.result, "C:\\LOTS\\f1197.mod");
}

// Names on disk that the 12-character list cannot show as they are: every
// entry is told apart (cut with a mark, numbered where still alike, a blank
// always between columns) and opens exactly the file it stands for.
TEST(Chooser, EveryEntryIsToldApartAndOpensItsOwnFile) {
    const std::string mark = "\xAF";
    struct Listed {
        const char* host;  // the name on disk, holding its own name as bytes
        std::string shown;
        std::string result;
    };
    const Listed listed[] = {
        {"DUP.MOD", "DUP.MOD", "C:\\A\\B\\DUP.MOD"},  // beside dup.mod: as spelled
        {"averyverylongname1.mod", "averyveryl" + mark + "1", "C:\\A\\B\\averyverylongname1.mod"},
        {"averyverylongname2.mod", "averyveryl" + mark + "2", "C:\\A\\B\\averyverylongname2.mod"},
        {"dup.mod", "dup.mod", "C:\\A\\B\\dup.mod"},
        {"longsolarmodule.mod", "longsolarmo" + mark, "C:\\A\\B\\longsolarmodule.mod"},
        {"x\\..\\..\\other.mod", "x\\..\\..\\oth" + mark, ""},
        {"\xC3\x84rger.mod", "\x8Erger.mod", "C:\\A\\B\\\x8Erger.mod"},
    };
    const int count = static_cast<int>(std::size(listed));
    auto fill = [&](ChooserRun& run) {
        for (const Listed& l : listed) run.folder.write(std::string("A/B/") + l.host, l.host);
        run.folder.write("other.mod", "the wrong file");
        run.directory = "\\A\\B\\";
    };
    {
        ChooserRun run;
        fill(run);
        EXPECT_FALSE(run.choose());
        for (int e = 0; e < count; ++e) {
            EXPECT_EQ(run.fileEntry(e), listed[e].shown) << e << "\n" << run.platform.dump();
            // The 13th column of each entry stays blank.
            EXPECT_EQ(run.text(fileColumn + 13 * (e % 3) + 12, listRow + e / 3, 1), " ") << e;
        }
    }
    for (int k = 0; k < count; ++k) {
        ChooserRun run;
        fill(run);
        run.platform.key(keys::altLetter('F'));
        for (int step = 0; step < k; ++step) run.platform.key(keys::right);
        run.platform.keys({keys::enter, keys::enter});
        ASSERT_TRUE(run.choose()) << run.platform.dump();
        if (!listed[k].result.empty()) {
            EXPECT_EQ(run.result, listed[k].result);
        }
        EXPECT_EQ(run.platform.files().fileExists(run.result), 1) << k;
        const Result<std::string> read = run.platform.files().readFile(run.result);
        ASSERT_TRUE(read.ok()) << read.reason();
        EXPECT_EQ(read.value(), listed[k].host) << k;
    }
    // Chosen once and taken from the name field with ENTER: the same file.
    ChooserRun run;
    run.folder.write("DUP.MOD", "upper");
    run.folder.write("dup.mod", "lower");
    run.platform.keys({keys::altLetter('F'), keys::right, keys::enter, keys::altLetter('N'), keys::enter});
    ASSERT_TRUE(run.choose());
    EXPECT_EQ(run.result, "C:\\dup.mod");
}

// Folders that differ only in case are listed apart and entered each.
TEST(Chooser, FoldersDifferingOnlyInCaseAreToldApart) {
    for (int down = 0; down < 2; ++down) {
        ChooserRun run;
        run.folder.write("Two/X/upper.mod", "x");
        run.folder.write("Two/x/lower.mod", "x");
        run.directory = "\\TWO\\";
        run.platform.key(keys::altLetter('D'));
        for (int k = 0; k <= down; ++k) run.platform.key(keys::down);
        run.platform.key(keys::enter);
        EXPECT_FALSE(run.choose());
        EXPECT_EQ(run.fileEntry(0), down == 0 ? "upper.mod" : "lower.mod") << run.platform.dump();
        EXPECT_EQ(run.placeRow(), down == 0 ? "C:\\TWO\\X\\" : "C:\\TWO\\x\\");
    }
}

TEST(Chooser, FileListSortsOnTheFirstTwelveCharactersOnly) {
    // In search (byte) order: Abcdefghijklz, Q1234567890b, abcdefghijkla,
    // q1234567890a. Names equal in their first twelve characters keep that
    // order; a difference in the twelfth character sorts.
    const char* const sorted[] = {"abcdefghijklz.mod", "abcdefghijkla.mod", "q1234567890a.mod",
                                  "q1234567890b.mod"};
    for (int k = 0; k < 4; ++k) {
        ChooserRun run;
        run.folder.write("Long/Abcdefghijklz.mod", "x");
        run.folder.write("Long/abcdefghijkla.mod", "x");
        run.folder.write("Long/Q1234567890b.mod", "x");
        run.folder.write("Long/q1234567890a.mod", "x");
        // Into LONG (first in search order), then entry k into the name field.
        run.platform.keys({keys::altLetter('D'), keys::enter, keys::altLetter('F')});
        for (int right = 0; right < k; ++right) run.platform.key(keys::right);
        run.platform.key(keys::enter);
        EXPECT_FALSE(run.choose());
        EXPECT_EQ(run.nameField(), sorted[k]) << k;
    }
}

TEST(Chooser, EscapeAndFunctionKeysDoNothing) {
    ChooserRun run;
    run.platform.keys({keys::escape, keys::f1, keys::f10});
    EXPECT_FALSE(run.choose());
    EXPECT_EQ(run.placeRow(), "C:\\");
}

}  // namespace
}  // namespace suntally::testing
