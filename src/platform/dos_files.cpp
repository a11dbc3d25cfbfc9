#include "platform/dos_files.h"

namespace suntally {

DosFiles::DosFiles(std::string root, std::string current)
    : root_(std::move(root)), current_(std::move(current)) {}

int DosFiles::fileExists(const std::string&) const { return 0; }
int DosFiles::findFirst(const std::string&, int, Entry&) { return 18; }
int DosFiles::findNext(Entry&) { return 18; }
std::string DosFiles::getCurrentDirectory(int) const { return "\\"; }
bool DosFiles::readFile(const std::string&, std::string&, std::string& reason) const {
    reason = "not yet";
    return false;
}
bool DosFiles::writeFile(const std::string&, const std::string&, std::string& reason) const {
    reason = "not yet";
    return false;
}
std::string DosFiles::hostPath(const std::string&) const { return {}; }

}  // namespace suntally
