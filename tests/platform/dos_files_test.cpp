#include "platform/dos_files.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>

namespace fs = std::filesystem;
using suntally::DosFiles;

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
    std::string bytes, reason;
    ASSERT_TRUE(files.readFile("\\HOME\\ANN\\PV\\MIXED.WIR", bytes, reason)) << reason;
    EXPECT_EQ(bytes, "wire");
    EXPECT_FALSE(files.readFile("\\HOME\\ANN\\PV\\NONE.WIR", bytes, reason));
    EXPECT_EQ(reason, "no such file or directory");
    EXPECT_FALSE(files.readFile("\\HOME\\ANN\\PV\\SUB", bytes, reason));
    EXPECT_EQ(reason, "is a directory");

    // A FIFO without a writer would block an open or a read for good.
    ASSERT_EQ(mkfifo((root / "home/Ann/pv/pipe.mod").c_str(), 0600), 0);
    EXPECT_FALSE(files.readFile("\\HOME\\ANN\\PV\\PIPE.MOD", bytes, reason));
    EXPECT_EQ(reason, "not a regular file");
    EXPECT_TRUE(bytes.empty());

    // Data files are small; a huge file is refused instead of filling memory.
    fs::resize_file(root / "home/Ann/pv/readme", DosFiles::maxReadBytes + 1);
    EXPECT_FALSE(files.readFile("\\HOME\\ANN\\PV\\README", bytes, reason));
    EXPECT_EQ(reason, "file too large");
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
    for (const mode_t old : {0600, 0751, 0444}) {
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

}  // namespace
