#include "platform/program_data.h"

#include <cstdlib>
#include <filesystem>
#include <system_error>

#include "platform/dos_files.h"

namespace suntally {

std::string findDataFile(const std::string& name, const DataFolders& folders,
                         const std::function<bool(const std::string& path)>& exists) {
    std::string candidates[3];
    if (!folders.environment.empty()) candidates[0] = folders.environment + "/" + name;
    if (!folders.binary.empty()) candidates[1] = folders.binary + "/../share/suntally/" + name;
    if (!folders.sourceTree.empty()) candidates[2] = folders.sourceTree + "/" + name;
    for (const std::string& path : candidates)
        if (!path.empty() && exists(path)) return path;
    return {};
}

std::string programDataFile(const std::string& name) {
    DataFolders folders;
    if (const char* named = std::getenv("SUNTALLY_DATA")) folders.environment = named;
    std::error_code error;
    const std::filesystem::path binary = std::filesystem::read_symlink("/proc/self/exe", error);
    if (!error) folders.binary = binary.parent_path().string();
#ifdef SUNTALLY_SOURCE_DATA_DIR
    folders.sourceTree = SUNTALLY_SOURCE_DATA_DIR;
#endif
    return findDataFile(name, folders, [](const std::string& path) {
        std::error_code missing;
        return std::filesystem::is_regular_file(path, missing);
    });
}

bool readProgramDataFile(const std::string& name, std::string& bytes, std::string& reason) {
    const std::string path = programDataFile(name);
    if (path.empty()) {
        reason = name + " is not installed";
        return false;
    }
    if (DosFiles("/", "/").readFile(path, bytes, reason)) return true;
    reason = path + ": " + reason;
    return false;
}

}  // namespace suntally
