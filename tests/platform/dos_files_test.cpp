#include "platform/dos_files.h"

#include <gtest/gtest.h>
#include <fcntl.h>
#include <sys/inotify.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <fstream>
#include <set>
#include <sstream>
#include <vector>

namespace fs = std::filesystem;
using suntally::DosFiles;
using suntally::Result;

namespace {

// A drive C: of the test's own:
//   home/Ann/pv/solar.mod, home/Ann/pv/SOLAR.MOD (exact spelling wins)
//   home/Ann/pv/Mixed.Wir, home/Ann/pv/readme, home/Ann/pv/.hidden
//   home/Ann/pv/sub/ (a folder), home/ann/ (a second folder, spelled lower)
class DosFilesTest : public ::testing::Test {
protected:
    void SetUp() override {
        char name[] = "/tmp/dosfilesXXXXXX";
        root = mkdtemp(name);
        fs::create_directories(root / "home/Ann/pv/sub");
        fs::create_directories(root / "home/ann");
        write("home/Ann/pv/solar.mod", "lower");
        write("home/Ann/pv/SOLAR.MOD", "upper");
        write("home/Ann/pv/Mixed.Wir", "wire");
        write("home/Ann/pv/readme", "no extension");
        write("home/Ann/pv/.hidden", "x");
        write("home/Ann/pv/LONGFILENAME.TEXT", "long");
    }
    void TearDown() override {
        fs::permissions(root, fs::perms::owner_all, fs::perm_options::add);
        std::error_code ec;
        for (auto& p : fs::recursive_directory_iterator(root, ec))
            fs::permissions(p.path(), fs::perms::owner_all, fs::perm_options::add, ec);
        fs::remove_all(root);
    }
    void write(const std::string& rel, const std::string& text) { std::ofstream(root / rel) << text; }
    std::string read(const fs::path& p) {
        std::ifstream in(p);
        std::stringstream s;
        s << in.rdbuf();
        return s.str();
    }
    DosFiles at(const std::string& currentRel = "") {
        return DosFiles(root.string(), (root / currentRel).string());
    }
    std::set<std::string> find(DosFiles& files, const std::string& pattern, int attributes,
                               std::set<std::string>* folders = nullptr) {
        std::set<std::string> names;
        DosFiles::Entry e;
        for (int r = files.findFirst(pattern, attributes, e); r == 0; r = files.findNext(e)) {
            names.insert(e.name);
            if (folders && e.attribute == 16) folders->insert(e.name);
        }
        return names;
    }
    fs::path root;
};

TEST_F(DosFilesTest, NamesResolveWithoutRegardToCaseExactSpellingFirst) {
    DosFiles files = at();
    std::string pv = (root / "home/Ann/pv").string();
    struct Case {
        const char* dos;
        std::string host;
    } cases[] = {
        {"C:\\HOME\\ANN\\PV\\SOLAR.MOD", pv + "/SOLAR.MOD"},      // exact spelling of the file
        {"c:\\home\\Ann\\pv\\solar.mod", pv + "/solar.mod"},
        {"C:\\HOME\\ANN\\PV\\Solar.Mod", pv + "/SOLAR.MOD"},      // first in byte order
        {"\\home\\ann\\pv\\mixed.wir", (root / "home/ann/pv/mixed.wir").string()},  // "ann" spelled so exists
        {"/HOME/ANN/PV/MIXED.WIR", pv + "/Mixed.Wir"},            // "ANN": first match is "Ann"
        {"C:\\HOME\\ANN\\PV\\NEW.TXT", pv + "/NEW.TXT"},          // missing part as spelled
        {"C:\\HOME\\Ann\\PV\\SUB\\..\\README", pv + "/readme"},
        {"C:\\..\\..\\HOME", (root / "home").string()},           // never above the root
        {"D:\\HOME", ""},
    };
    for (const Case& c : cases) EXPECT_EQ(files.hostPath(c.dos), c.host) << c.dos;
}

TEST_F(DosFilesTest, NamesWithoutDriveOrRootAreRelativeToTheCurrentFolder) {
    DosFiles files = at("home/Ann/pv");
    EXPECT_EQ(files.hostPath("mixed.wir"), (root / "home/Ann/pv/Mixed.Wir").string());
    EXPECT_EQ(files.hostPath("C:SUB"), (root / "home/Ann/pv/sub").string());
    EXPECT_EQ(files.hostPath("..\\..\\ANN"), (root / "home/Ann").string());
    EXPECT_EQ(files.hostPath("..\\..\\ann\\"), (root / "home/ann").string());
    EXPECT_EQ(files.getCurrentDirectory(0), "\\home\\Ann\\pv");
    EXPECT_EQ(files.getCurrentDirectory(3), "\\home\\Ann\\pv");
    EXPECT_EQ(at().getCurrentDirectory(0), "\\");
}

TEST_F(DosFilesTest, FileExistsTellsFilesFoldersAndNothing) {
    DosFiles files = at();
    EXPECT_EQ(files.fileExists("C:\\HOME\\ANN\\PV\\MIXED.WIR"), 1);
    EXPECT_EQ(files.fileExists("C:\\HOME\\ANN\\PV"), 2);
    EXPECT_EQ(files.fileExists("C:\\HOME\\ANN\\PV\\"), 2);
    EXPECT_EQ(files.fileExists("C:\\"), 2);
    EXPECT_EQ(files.fileExists("C:\\HOME\\ANN\\PV\\NOTHERE.MOD"), 0);
    EXPECT_EQ(files.fileExists("C:\\HOME\\ANN\\PV\\MIXED.WIR\\X"), 0);  // a file used as a folder
    EXPECT_EQ(files.fileExists(""), 0);
    EXPECT_LT(files.fileExists("A:\\X.MOD"), 0);  // no such drive
}

TEST_F(DosFilesTest, FolderWithoutSearchPermissionIsASystemError) {
    if (geteuid() == 0) GTEST_SKIP() << "permissions do not bind root";
    fs::permissions(root / "home/Ann/pv", fs::perms::owner_all, fs::perm_options::remove);
    DosFiles files = at();
    EXPECT_EQ(files.fileExists("C:\\HOME\\Ann\\pv\\readme"), -EACCES);
    DosFiles::Entry e;
    EXPECT_EQ(files.findFirst("C:\\HOME\\Ann\\pv\\*.*", 16, e), 3);
}

TEST_F(DosFilesTest, FindFileMatchesWildcardsWithoutRegardToCase) {
    DosFiles files = at("home/Ann/pv");
    using Names = std::set<std::string>;
    EXPECT_EQ(find(files, "*.MOD", 0), (Names{"SOLAR.MOD", "solar.mod"}));
    EXPECT_EQ(find(files, "*.wir", 0), (Names{"Mixed.Wir"}));
    EXPECT_EQ(find(files, "?IXED.*", 0), (Names{"Mixed.Wir"}));
    EXPECT_EQ(find(files, "README.*", 0), (Names{"readme"}));  // NAME.* takes NAME
    EXPECT_EQ(find(files, "S*", 0), (Names{"SOLAR.MOD", "solar.mod"}));
    EXPECT_EQ(find(files, "*.TXT", 0), Names{});
    // "*.*" takes every name, also those without a dot; names longer than 8.3 whole.
    EXPECT_EQ(find(files, "*.*", 0), (Names{"LONGFILENAME.TEXT", "Mixed.Wir", "SOLAR.MOD", "readme", "solar.mod"}));
    Names folders;
    EXPECT_EQ(find(files, "C:\\HOME\\ANN\\PV\\*.*", 16, &folders),
              (Names{"LONGFILENAME.TEXT", "Mixed.Wir", "SOLAR.MOD", "readme", "solar.mod", "sub"}));
    EXPECT_EQ(folders, (Names{"sub"}));
    EXPECT_EQ(find(files, "\\HOME\\*.*", 16, &folders), (Names{"Ann", "ann"}));
}

TEST_F(DosFilesTest, FindFileEndsWith18AndReportsMissingFolderAs3) {
    DosFiles files = at();
    DosFiles::Entry e;
    EXPECT_EQ(files.findFirst("C:\\HOME\\ANN\\PV\\*.WIR", 0, e), 0);
    EXPECT_EQ(e.name, "Mixed.Wir");
    EXPECT_EQ(e.attribute, 0);
    EXPECT_EQ(files.findNext(e), 18);
    EXPECT_EQ(files.findNext(e), 18);
    EXPECT_EQ(files.findFirst("C:\\NOWHERE\\*.*", 16, e), 3);
    EXPECT_EQ(files.findFirst("B:\\*.*", 16, e), 3);
}

TEST_F(DosFilesTest, ReadFileGivesBytesOrReason) {
    DosFiles files = at();
    const Result<std::string> wire = files.readFile("\\HOME\\ANN\\PV\\MIXED.WIR");
    ASSERT_TRUE(wire.ok()) << wire.reason();
    EXPECT_EQ(wire.value(), "wire");
    EXPECT_EQ(files.readFile("\\HOME\\ANN\\PV\\NONE.WIR").reason(), "no such file or directory");
    EXPECT_EQ(files.readFile("\\HOME\\ANN\\PV\\SUB").reason(), "is a directory");

    // A FIFO without a writer would block an open or a read for good.
    ASSERT_EQ(mkfifo((root / "home/Ann/pv/pipe.mod").c_str(), 0600), 0);
    const Result<std::string> fifo = files.readFile("\\HOME\\ANN\\PV\\PIPE.MOD");
    EXPECT_EQ(fifo.reason(), "not a regular file");
    EXPECT_TRUE(fifo.value().empty());

    // Data files are small; a huge file is refused instead of filling memory.
    fs::resize_file(root / "home/Ann/pv/readme", DosFiles::maxReadBytes + 1);
    EXPECT_EQ(files.readFile("\\HOME\\ANN\\PV\\README").reason(), "file too large");
}

TEST_F(DosFilesTest, WriteFileReplacesTheMatchingEntryOrCreatesAsSpelled) {
    DosFiles files = at("home/Ann/pv");
    std::string reason;
    ASSERT_TRUE(files.writeFile("MIXED.WIR", "new\r\n", reason)) << reason;
    EXPECT_EQ(read(root / "home/Ann/pv/Mixed.Wir"), "new\r\n");
    EXPECT_FALSE(fs::exists(root / "home/Ann/pv/MIXED.WIR"));
    ASSERT_TRUE(files.writeFile("A.USR", "user", reason)) << reason;
    EXPECT_EQ(read(root / "home/Ann/pv/A.USR"), "user");
    // Only the target and no temporary file is left behind.
    int count = 0;
    for (auto& p : fs::directory_iterator(root / "home/Ann/pv")) count += p.path().filename().string()[0] == '.';
    EXPECT_EQ(count, 1);  // .hidden
}

TEST_F(DosFilesTest, WrittenFilesGetTheModeOfAPlainCreateOrKeepTheOldOne) {
    DosFiles files = at("home/Ann/pv");
    std::string reason;
    const mode_t saved = umask(022);
    const struct {
        mode_t mask;
        mode_t mode;
    } created[] = {{022, 0644}, {027, 0640}, {002, 0664}, {0, 0666}};
    for (const auto& c : created) {
        umask(c.mask);
        const std::string name = "NEW" + std::to_string(c.mask) + ".USR";
        EXPECT_TRUE(files.writeFile(name, "x", reason)) << reason;
        EXPECT_EQ(fs::status(root / "home/Ann/pv" / name).permissions(), static_cast<fs::perms>(c.mode))
            << std::oct << c.mask;
    }
    umask(022);
    for (const mode_t old : {mode_t{0600}, mode_t{0751}, mode_t{0444}}) {
        fs::permissions(root / "home/Ann/pv/Mixed.Wir", static_cast<fs::perms>(old));
        EXPECT_TRUE(files.writeFile("MIXED.WIR", "new", reason)) << reason;
        EXPECT_EQ(fs::status(root / "home/Ann/pv/Mixed.Wir").permissions(), static_cast<fs::perms>(old))
            << std::oct << old;
    }
    umask(saved);
}

TEST_F(DosFilesTest, FailedWriteKeepsTheOldFileAndLeavesNoTemporary) {
    DosFiles files = at("home/Ann/pv");
    std::string reason;
    EXPECT_FALSE(files.writeFile("NOFOLDER\\X.TXT", "x", reason));
    EXPECT_EQ(reason, "no such file or directory");
    EXPECT_FALSE(files.writeFile("SUB", "x", reason));  // the target is a folder
    EXPECT_EQ(reason, "is a directory");
    EXPECT_TRUE(fs::is_directory(root / "home/Ann/pv/sub"));
    EXPECT_FALSE(files.writeFile("Z:\\X.TXT", "x", reason));
    EXPECT_EQ(reason, "drive not present");
    std::set<std::string> names;
    for (auto& p : fs::directory_iterator(root / "home/Ann/pv")) names.insert(p.path().filename().string());
    EXPECT_EQ(names, (std::set<std::string>{".hidden", "LONGFILENAME.TEXT", "Mixed.Wir", "SOLAR.MOD", "readme",
                                            "solar.mod", "sub"}));
}

TEST_F(DosFilesTest, WriteWithoutPermissionKeepsTheOldFile) {
    if (geteuid() == 0) GTEST_SKIP() << "permissions do not bind root";
    fs::permissions(root / "home/Ann/pv", fs::perms::owner_write, fs::perm_options::remove);
    DosFiles files = at("home/Ann/pv");
    std::string reason;
    EXPECT_FALSE(files.writeFile("MIXED.WIR", "new", reason));
    EXPECT_EQ(reason, "permission denied");
    EXPECT_EQ(read(root / "home/Ann/pv/Mixed.Wir"), "wire");
}

// ----------------------------------------------------------- the write path

// The names in a folder.
std::set<std::string> namesIn(const fs::path& folder) {
    std::set<std::string> names;
    for (auto& p : fs::directory_iterator(folder)) names.insert(p.path().filename().string());
    return names;
}

TEST_F(DosFilesTest, SaveFollowsALinkAndReplacesItsTargetInPlaceWithItsMode) {
    fs::create_directories(root / "elsewhere");
    write("elsewhere/real.usr", "old");
    fs::permissions(root / "elsewhere/real.usr", fs::perms(0640));
    fs::create_symlink("../../../elsewhere/real.usr", root / "home/Ann/pv/LINK.USR");
    fs::create_symlink(root / "home/Ann/pv/LINK.USR", root / "home/Ann/pv/CHAIN.USR");  // a link to the link
    DosFiles files = at("home/Ann/pv");
    std::string reason;
    ASSERT_TRUE(files.writeFile("LINK.USR", "new", reason)) << reason;
    ASSERT_TRUE(files.writeFile("CHAIN.USR", "newer", reason)) << reason;
    EXPECT_TRUE(fs::is_symlink(root / "home/Ann/pv/LINK.USR"));
    EXPECT_TRUE(fs::is_symlink(root / "home/Ann/pv/CHAIN.USR"));
    EXPECT_EQ(fs::read_symlink(root / "home/Ann/pv/LINK.USR"), "../../../elsewhere/real.usr");
    EXPECT_EQ(read(root / "elsewhere/real.usr"), "newer");
    EXPECT_EQ(fs::status(root / "elsewhere/real.usr").permissions(), fs::perms(0640));
    EXPECT_EQ(namesIn(root / "elsewhere"), std::set<std::string>{"real.usr"});
}

TEST_F(DosFilesTest, OnlyRegularFilesAreReplaced) {
    fs::create_symlink("/dev/null", root / "home/Ann/pv/NULL.TXT");
    ASSERT_EQ(mkfifo((root / "home/Ann/pv/PIPE.TXT").c_str(), 0644), 0);
    fs::create_symlink("LOOP.TXT", root / "home/Ann/pv/LOOP.TXT");
    DosFiles files = at("home/Ann/pv");
    std::string reason;
    EXPECT_FALSE(files.writeFile("NULL.TXT", "x", reason));
    EXPECT_EQ(reason, "not a regular file");
    EXPECT_TRUE(fs::is_symlink(root / "home/Ann/pv/NULL.TXT"));
    EXPECT_TRUE(fs::is_character_file("/dev/null"));
    EXPECT_FALSE(files.writeFile("PIPE.TXT", "x", reason));
    EXPECT_EQ(reason, "not a regular file");
    EXPECT_TRUE(fs::is_fifo(root / "home/Ann/pv/PIPE.TXT"));
    EXPECT_FALSE(files.writeFile("LOOP.TXT", "x", reason));
    EXPECT_EQ(reason, "too many levels of symbolic links");
    EXPECT_TRUE(fs::is_symlink(root / "home/Ann/pv/LOOP.TXT"));
}

TEST_F(DosFilesTest, DanglingLinkExistsAndASaveCreatesWhatItNames) {
    fs::create_directories(root / "elsewhere");
    fs::create_symlink(root / "elsewhere/made.txt", root / "home/Ann/pv/DANGLE.TXT");
    DosFiles files = at("home/Ann/pv");
    EXPECT_EQ(files.fileExists("DANGLE.TXT"), 1);
    EXPECT_EQ(files.fileExists("dangle.txt"), 1);
    std::string reason;
    ASSERT_TRUE(files.writeFile("DANGLE.TXT", "made", reason)) << reason;
    EXPECT_TRUE(fs::is_symlink(root / "home/Ann/pv/DANGLE.TXT"));
    EXPECT_EQ(read(root / "elsewhere/made.txt"), "made");
}

TEST_F(DosFilesTest, SaveRemovesWhatKilledSavesOfTheSameFileLeft) {
    write("home/Ann/pv/.A.USR.Xy12Zq", "killed");
    write("home/Ann/pv/.A.USR.Xy12Zq.more", "not ours");
    write("home/Ann/pv/.B.USR.Xy12Zq", "another file's");
    DosFiles files = at("home/Ann/pv");
    std::string reason;
    ASSERT_TRUE(files.writeFile("A.USR", "saved", reason)) << reason;
    std::set<std::string> names = namesIn(root / "home/Ann/pv");
    EXPECT_FALSE(names.count(".A.USR.Xy12Zq"));
    EXPECT_TRUE(names.count(".A.USR.Xy12Zq.more"));
    EXPECT_TRUE(names.count(".B.USR.Xy12Zq"));
    EXPECT_EQ(read(root / "home/Ann/pv/A.USR"), "saved");
}

// Where the file system has unnamed files, a new file shows up under its
// own name only, complete; nothing else is ever created in the folder.
TEST_F(DosFilesTest, NewFileIsWrittenUnnamedThenLinkedIn) {
    const fs::path folder = root / "home/Ann/pv";
    int probe = open(folder.c_str(), O_TMPFILE | O_WRONLY, 0600);
    if (probe < 0) GTEST_SKIP() << "the test folder's file system has no unnamed files (O_TMPFILE)";
    close(probe);
    int watch = inotify_init1(IN_NONBLOCK);
    ASSERT_GE(watch, 0);
    ASSERT_GE(inotify_add_watch(watch, folder.c_str(), IN_CREATE | IN_MOVED_TO), 0);
    DosFiles files = at("home/Ann/pv");
    std::string reason;
    ASSERT_TRUE(files.writeFile("NEW.USR", "new file", reason)) << reason;
    std::vector<std::string> events;
    alignas(inotify_event) char buffer[4096];
    for (ssize_t n; (n = ::read(watch, buffer, sizeof buffer)) > 0;) {
        for (char* at = buffer; at < buffer + n;) {
            auto* e = reinterpret_cast<inotify_event*>(at);
            events.push_back(std::string(e->mask & IN_CREATE ? "create " : "move ") +
                             (e->len ? e->name : ""));
            at += sizeof(inotify_event) + e->len;
        }
    }
    close(watch);
    EXPECT_EQ(events, std::vector<std::string>{"create NEW.USR"});
    EXPECT_EQ(read(folder / "NEW.USR"), "new file");
}

// Runs check as an ordinary user (nobody, in a child) when the test runs as
// root, else as the user running it; true when check gave true.
bool asOrdinaryUser(const std::function<bool()>& check) {
    if (geteuid() != 0) return check();
    pid_t child = fork();
    if (child == 0) {
        if (setgid(65534) != 0 || setuid(65534) != 0) _exit(2);
        _exit(check() ? 0 : 1);
    }
    int status = 0;
    waitpid(child, &status, 0);
    return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

TEST_F(DosFilesTest, FileTheUserMayNotWriteIsRefusedAndKept) {
    fs::permissions(root, fs::perms(0755));
    fs::create_directories(root / "open");
    fs::permissions(root / "open", fs::perms(0777));
    write("open/MINE.USR", "read only");
    fs::permissions(root / "open/MINE.USR", fs::perms(0444));
    const bool isRoot = geteuid() == 0;
    if (isRoot) {
        ASSERT_EQ(chown((root / "open/MINE.USR").c_str(), 65534, 65534), 0);
        write("open/ROOTS.USR", "root's");
        fs::permissions(root / "open/ROOTS.USR", fs::perms(0644));
        write("open/OWN.USR", "own");
        ASSERT_EQ(chown((root / "open/OWN.USR").c_str(), 65534, 65534), 0);
    }
    const std::string rootPath = root.string();
    EXPECT_TRUE(asOrdinaryUser([&] {
        DosFiles files(rootPath, rootPath + "/open");
        std::string reason;
        bool ok = !files.writeFile("MINE.USR", "new", reason) && reason == "permission denied";
        if (isRoot) {
            ok = ok && !files.writeFile("ROOTS.USR", "new", reason) && reason == "permission denied";
            ok = ok && files.writeFile("OWN.USR", "new", reason);  // the user's own, writable
        }
        return ok;
    }));
    EXPECT_EQ(read(root / "open/MINE.USR"), "read only");
    if (!isRoot) GTEST_SKIP() << "the files of another owner need root to set up";
    EXPECT_EQ(read(root / "open/ROOTS.USR"), "root's");
    struct stat st;
    ASSERT_EQ(stat((root / "open/ROOTS.USR").c_str(), &st), 0);
    EXPECT_EQ(st.st_uid, 0u);
    EXPECT_EQ(read(root / "open/OWN.USR"), "new");
    EXPECT_EQ(namesIn(root / "open"), (std::set<std::string>{"MINE.USR", "OWN.USR", "ROOTS.USR"}));
}

// Each listed name, however it is spelled on disk, opens exactly that file
// and is shown with the nearest screen characters; nothing in it is read as
// a folder, a drive or a wildcard.
TEST_F(DosFilesTest, ListedNamesOpenTheFileTheyNameAndShowTheNearestLetters) {
    struct Case {
        std::string host;   // the name on disk
        std::string shown;  // code page 437
    } cases[] = {
        {"\xC3\x84\xC3\x96\xC3\x9C.mod", "\x8E\x99\x9A.mod"},         // UTF-8 letters code page 437 has
        {"\xC5\x81\xC3\xB3\x64\xC5\xBA.mod", "L\xA2" "dz.mod"},       // Ł and ź it lacks: their base letters
        {"\xE2\x82\xAC.mod", "?.mod"},                                // nothing near: "?"
        {"\x8E\x99.mod", "\x8E\x99.mod"},                             // not UTF-8: the bytes as code page 437
        {"x\\..\\..\\other.mod", "x\\..\\..\\other.mod"},
        {"c:\\w*?\".mod", "c:\\w*?\".mod"},
        {"\xE2\x98\xBA~.mod", "\x01~.mod"},                           // U+263A is code 1
        {"\xE2\x8C\x82\x7F.mod", "\x7F?.mod"},                        // the house, and a DEL byte
    };
    fs::create_directories(root / "names");
    write("other.mod", "the wrong one");
    for (const Case& c : cases) {
        fs::remove_all(root / "names");
        fs::create_directories(root / "names");
        write("names/" + c.host, "right");
        DosFiles files = at();
        DosFiles::Entry e;
        ASSERT_EQ(files.findFirst("C:\\NAMES\\*.MOD", 16, e), 0) << c.shown;
        EXPECT_EQ(files.findNext(e), 18);
        files.findFirst("C:\\NAMES\\*.MOD", 16, e);
        EXPECT_EQ(DosFiles::shownName(e.name), c.shown);
        EXPECT_EQ(e.name.find_first_of("\\/:*?\""), std::string::npos) << c.shown;
        const std::string dosName = "C:\\NAMES\\" + e.name;
        EXPECT_EQ(files.hostPath(dosName), (root / "names" / c.host).string()) << c.shown;
        EXPECT_EQ(files.fileExists(dosName), 1);
        const Result<std::string> right = files.readFile(dosName);
        ASSERT_TRUE(right.ok()) << right.reason();
        EXPECT_EQ(right.value(), "right");
        // Matched as shown: the same name spelled in capitals finds it too.
        std::string upper = e.name;
        for (char& ch : upper) if (ch >= 'a' && ch <= 'z') ch = static_cast<char>(ch - 32);
        EXPECT_EQ(files.hostPath("C:\\NAMES\\" + upper), (root / "names" / c.host).string()) << c.shown;
    }
}

// Names the program creates are the UTF-8 of the letters typed; a name
// created in code page 437 bytes by an older version still opens.
TEST_F(DosFilesTest, CreatedNamesAreUtf8AndOlderCp437NamesStillOpen) {
    DosFiles files = at();
    std::string reason;
    ASSERT_TRUE(files.writeFile("C:\\\x8E\x99\x9A.USR", "new", reason)) << reason;
    EXPECT_EQ(read(root / "\xC3\x84\xC3\x96\xC3\x9C.USR"), "new");
    EXPECT_EQ(files.fileExists("C:\\\x84\x94\x81.USR"), 0);  // the lower-case letters are other letters
    write("home/\x84.wir", "older");
    EXPECT_EQ(files.hostPath("\\HOME\\\x84.WIR"), (root / "home/\x84.wir").string());
    const Result<std::string> older = files.readFile("\\HOME\\\x84.WIR");
    ASSERT_TRUE(older.ok()) << older.reason();
    EXPECT_EQ(older.value(), "older");
    // The current folder is given in the letters of the program.
    fs::create_directories(root / "M\xC3\xBCller");
    EXPECT_EQ(at("M\xC3\xBCller").getCurrentDirectory(3), "\\M\x81ller");
}

}  // namespace
