#pragma once
#include <string>

#include "state/program.h"

namespace suntally {
// The file chooser dialog. Returns the chosen file as drive + directory +
// name, or an empty text when the user cancels. startDirectory comes back as
// the directory last shown, pattern as the mask last confirmed; lastFile comes
// back as "no user file" when it came in empty. The caller's item set comes
// back as it was.
std::string chooseFile(Program& program, std::string& startDirectory, std::string& pattern,
                       const std::string& title, std::string& lastFile);
}  // namespace suntally
