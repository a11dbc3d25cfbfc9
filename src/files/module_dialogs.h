#pragma once
// The module chooser's two ways to a module file for a user who has none:
// a module of the library (Alt+L), found by typing words of its maker and
// model, and a module from its datasheet values (Alt+S). Both write the
// file into the folder the chooser shows, through the file-name dialog,
// and hand its name back for the chooser to return as if chosen.
#include <string>
#include <vector>

#include "files/file_chooser.h"
#include "state/program.h"

namespace suntally {

// The chooser's actions that open the two dialogs.
std::vector<ChooserAction> moduleFileActions(Program& program);

// The dialogs themselves: the full name of the file written, or an empty
// text when the user left without writing one.
std::string runModuleLibraryDialog(Program& program, const std::string& folder);
std::string runDatasheetDialog(Program& program, const std::string& folder);

// Every key the library's list answers, the typed characters aside. The
// two forms of values answer dialogKeyCodes (state/dialog_keys.h).
std::vector<int> moduleLibraryKeys();

}  // namespace suntally
