#pragma once
#include <functional>
#include <string>
#include <vector>

#include "state/program.h"

namespace suntally {
// The file chooser dialog. Returns the chosen file as drive + directory +
// name, or an empty text when the user cancels. startDirectory comes back as
// the directory last shown, pattern as the mask last confirmed; lastFile comes
// back as "no user file" when it came in empty. The caller's item set comes
// back as it was.
std::string chooseFile(Program& program, std::string& startDirectory, std::string& pattern,
                       const std::string& title, std::string& lastFile);

// A way out of the chooser to a dialog that makes a file: the key that opens
// it and its name, written on an inside row that the chooser leaves empty,
// where a click opens it as well. run gets the folder on show (drive and
// directory, ending with "\") and the full name of the file chosen once in
// the list (empty when none is), and returns the full name of a file for
// the chooser to return as if chosen, or an empty text to stay; the lists
// are read again then, as the action may have written a file.
struct ChooserAction {
    int key = 0;
    int column = 0, row = 0;  // inside the chooser's frame
    std::string keyName;      // "Alt+L", in the hot-key colour
    std::string name;         // after it and a blank
    std::function<std::string(const std::string& folder, const std::string& chosen)> run;
};

std::string chooseFile(Program& program, std::string& startDirectory, std::string& pattern,
                       const std::string& title, std::string& lastFile,
                       const std::vector<ChooserAction>& actions);
}  // namespace suntally
