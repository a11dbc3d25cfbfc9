#pragma once
// The loaders' shared steps: a named file is checked, read and handed to a
// parser with a message box for each way it can fail, and the chooser is
// offered again after every failure until a file opens or the user cancels.
#include <functional>
#include <optional>
#include <string>

#include "files/file_chooser.h"
#include "model/data_files.h"
#include "state/program.h"

namespace suntally {

// A missing file, a file that cannot be read and one that take refuses each
// show their message; take parses the bytes and takes the data over when
// they are sound. True when take accepted the file.
bool readAndTake(Program& program, const std::string& name,
                 const std::function<Outcome(const std::string&)>& take);

// What the chooser shows for one kind of file; lastFile is the name it
// offers as currently in use.
struct FileChoice {
    const char* pattern;
    const char* title;
    std::string& lastFile;
    std::vector<ChooserAction> actions = {};  // dialogs that make a file of the kind
};

// Tries name first unless chooseFirst, then each name chosen, until open
// accepts one (its name is returned) or the user cancels. With chooseFirst
// name is the one in use; the chooser names it, or the name last tried
// that was missing, as "currently in use" (a refused file is not). Without
// mayChoose the chooser is never offered: nothing is returned where it
// would be.
std::optional<std::string> openOrChoose(Program& program, std::string name, bool chooseFirst, bool mayChoose,
                                        const FileChoice& choice,
                                        const std::function<bool(const std::string&)>& open);

}  // namespace suntally
