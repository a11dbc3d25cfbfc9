#pragma once
#include <string>

#include "state/program.h"

namespace suntally {
// What the load sequence asks for.
struct UserFileLoad {
    // The user file tried first, without asking; empty: the chooser at once.
    std::string userFile;
    // false (the run without a terminal): no chooser at all; the sequence
    // stops at the first file that is missing or refused, and does not look
    // for a data file the user file does not name.
    bool mayChoose = true;
    // Start-up: the data files are chosen also when no user file was loaded.
    bool dataWithoutUserFile = false;
};

// What the load sequence loaded.
struct LoadedFiles {
    bool userFile = false;
    bool moduleFile = false;
    bool wireFile = false;
};

// The load sequence of start-up, F4 and the run without a terminal: a user
// file, then the module and wire files it names, each named file tried
// before the chooser. When no user file is loaded the data files are left
// alone, unless the request says otherwise; then they are chosen.
LoadedFiles loadUserFileAndData(Program& program, const UserFileLoad& request);

// The user file alone: first (when given) without asking, then the chooser
// until a file loads or the user cancels; the chooser starts on the file in
// use. True when a file was loaded.
bool selectUserFile(Program& program, const std::string& first);
// Loads one user file by its DOS name, as selectUserFile does once a name is
// known; false with the message shown when it is missing or refused. A load
// rewrites fieldText[1..8] and fieldHelp[1].
bool openUserFile(Program& program, const std::string& name);
// F3: the SAVE USER FILE dialog in window 3, writing the description given
// (the form's numbers over the calculated one); userFileName becomes the
// name written.
void saveUserFile(Program& program, const SystemDescription& system);
}  // namespace suntally
