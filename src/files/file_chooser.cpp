#include "files/file_chooser.h"

namespace suntally {
std::string chooseFile(Program&, std::string&, std::string&, const std::string&,
                       std::string& lastFile) {
    if (lastFile.empty()) lastFile = "no user file";
    return "";
}
}  // namespace suntally
