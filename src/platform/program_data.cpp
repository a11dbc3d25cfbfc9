#include "platform/program_data.h"

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <system_error>

#include "platform/dos_files.h"

namespace suntally {

std::string findDataFile(const std::string& name, const DataFolders& folders,
                         const std::function<bool(const std::string& path)>& exists) {
    std::vector<std::string> candidates;
    if (!folders.environment.empty()) candidates.push_back(folders.environment + "/" + name);
    if (!folders.binary.empty()) candidates.push_back(folders.binary + "/../share/suntally/" + name);
    for (const std::string& folder : folders.sourceTree) candidates.push_back(folder + "/" + name);
    for (const std::string& path : candidates)
        if (!path.empty() && exists(path)) return path;
    return {};
}

std::string programDataFile(const std::string& name) {
    DataFolders folders;
    // A relative folder is taken from the current folder, once, so the path
    // found is the one read.
    if (const char* named = std::getenv("SUNTALLY_DATA"); named && *named) {
        std::error_code unknown;
        const std::filesystem::path absolute = std::filesystem::absolute(named, unknown);
        folders.environment = unknown ? std::string(named) : absolute.string();
    }
    std::error_code error;
    const std::filesystem::path binary = std::filesystem::read_symlink("/proc/self/exe", error);
    if (!error) folders.binary = binary.parent_path().string();
#ifdef SUNTALLY_SOURCE_DATA_DIRS
    // The source tree's folders, separated by ":".
    const std::string dirs = SUNTALLY_SOURCE_DATA_DIRS;
    for (std::size_t at = 0; at <= dirs.size();) {
        const std::size_t end = std::min(dirs.find(':', at), dirs.size());
        if (end > at) folders.sourceTree.push_back(dirs.substr(at, end - at));
        at = end + 1;
    }
#endif
    return findDataFile(name, folders, [](const std::string& path) {
        std::error_code missing;
        return std::filesystem::is_regular_file(path, missing);
    });
}

Result<std::string> readProgramDataFile(const std::string& name) {
    const std::string path = programDataFile(name);
    if (path.empty()) return failed(name + " is not installed");
    Result<std::string> bytes = DosFiles("/", "/").readFile(path);
    if (!bytes.ok()) return failed(path + ": " + bytes.reason());
    return bytes;
}

}  // namespace suntally
