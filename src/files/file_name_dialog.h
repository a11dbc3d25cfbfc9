#pragma once
// The file-name dialog in the TIPS window that F3 and F7 share: a name field
// and two buttons, ok / cancel, and rename / overwrite for a file that exists;
// the field holds the file's own name and a line below the buttons shows the
// folder it goes to.
#include <functional>
#include <string>

#include "state/program.h"

namespace suntally {

// What tells the two dialogs apart.
struct FileNameDialog {
    std::string title;      // window title
    std::string heading;    // row 1, white on blue
    std::string extension;  // appended to the typed name, a doubled one cut back
    // The window's colour is switched around the name field (the field's
    // text takes it): before and after; 0 leaves the window's colour alone.
    Attr fieldWindowColour = Attr(0);
    Attr afterFieldWindowColour = Attr(0);
    Attr labelColour = Attr(0);
    Attr fieldFrameColour = Attr(0);
    Attr buttonBoxColour = Attr(0);
    Attr captionColour = Attr(0);
    // The bytes of the file, asked for when it is written.
    std::function<std::string()> contents;
};

// Runs the dialog. field is the text the name field edits; it must outlive
// the item set (the caller restores its own set afterwards). start is the
// name offered, empty for 8 blanks. Returns the full name written, or an
// empty text when the dialog ended without writing.
std::string runFileNameDialog(Program& program, const FileNameDialog& dialog,
                              const std::string& start, std::string& field);

}  // namespace suntally
