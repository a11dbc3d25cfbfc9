#pragma once
// The full-screen editors of a module file and of a wire file, opened from
// their choosers (Alt+E) on the file chosen in the list or on a new one.
// What is on show is checked as it is typed: the file it would write is
// read back by the program's own loader, and a file it would refuse, or a
// curve or table out of order, is never written. F2 saves through the
// file-name dialog; ESC leaves, and asks first when changes are unsaved.
#include <string>
#include <vector>

#include "files/file_chooser.h"
#include "model/records.h"
#include "state/program.h"

namespace suntally {

// The editors return the full name of the last file they wrote, or an
// empty text when nothing was written. file: the file to edit, or empty
// for a new one; folder: where a new file is offered.
std::string runModuleEditor(Program& program, const std::string& folder, const std::string& file);
std::string runWireEditor(Program& program, const std::string& folder, const std::string& file);

// The choosers' Alt+E: the editor on the chosen file; the chooser returns
// (and the data is reloaded) when the file written is the one in use.
ChooserAction moduleEditorAction(Program& program);
ChooserAction wireEditorAction(Program& program);

}  // namespace suntally
