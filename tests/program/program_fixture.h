#pragma once
// Runs the program, or one of its dialogs, on the scripted platform in a
// temporary folder of the test's own, which is drive C: and the current
// directory.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>

#include "kit/kit.h"
#include "platform/scripted_platform.h"
#include "state/program.h"

namespace suntally::testing {

class TempFolder {
public:
    TempFolder() {
        std::string pattern = (std::filesystem::temp_directory_path() / "suntally-XXXXXX").string();
        path_ = mkdtemp(pattern.data());
    }
    ~TempFolder() {
        std::error_code ignored;
        std::filesystem::remove_all(path_, ignored);
    }
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;
    const std::string& path() const { return path_; }

    // relative path, with "/" between folders; folders are made as needed
    void write(const std::string& relative, const std::string& bytes) const {
        std::filesystem::path file = std::filesystem::path(path_) / relative;
        std::filesystem::create_directories(file.parent_path());
        std::ofstream out(file, std::ios::binary);
        out << bytes;
    }
    std::string read(const std::string& relative) const {
        std::ifstream in(std::filesystem::path(path_) / relative, std::ios::binary);
        std::stringstream text;
        text << in.rdbuf();
        return text.str();
    }
    bool exists(const std::string& relative) const {
        return std::filesystem::exists(std::filesystem::path(path_) / relative);
    }
    void makeFolder(const std::string& relative) const {
        std::filesystem::create_directories(std::filesystem::path(path_) / relative);
    }

private:
    std::string path_;
};

// A bundled example file's bytes (examples/ of the source tree).
// A key that no screen of the program takes (Shift+F1): it only makes the
// form editor report, so a script can look at the screen after a key.
constexpr int quietKey = 21504;

inline std::string exampleFile(const std::string& name) {
    const char* dir = std::getenv("SUNTALLY_EXAMPLES");
    std::ifstream in(std::filesystem::path(dir ? dir : SUNTALLY_EXAMPLES_DIR) / name, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

// The scripted platform over the folder, with a kit and a program state for
// tests that call one dialog directly.
struct ScriptedRun {
    TempFolder folder;
    ScriptedPlatform platform{folder.path()};
    Kit kit{platform};
    Program program{platform, kit};

    // Runs the whole program until it ends (returns its exit code) or the
    // script is used up (returns -1).
    int runWholeProgram() {
        try {
            return runSuntally(platform);
        } catch (const ScriptEnded&) {
            return -1;
        }
    }
    // Runs a piece of the program until it returns (true) or the script is
    // used up (false).
    template <typename F>
    bool until(F&& work) {
        try {
            work();
            return true;
        } catch (const ScriptEnded&) {
            return false;
        }
    }
    std::string row(int r) const { return platform.row(r); }
    // Text at screen column c (from 1), row r (from 1), n characters.
    std::string text(int c, int r, int n) const { return platform.screen().text(c - 1, r - 1, n); }
    int attr(int c, int r) const { return platform.attrAt(c, r); }
};

}  // namespace suntally::testing
