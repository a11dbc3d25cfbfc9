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
    // The shortest the name field is: a fresh name's 8 letters, or more so
    // that a whole name with its extension can be typed over a short one.
    std::size_t fieldLength = 8;
    // The window's colour is switched around the name field (the field's
    // text takes it): before and after; windowColour leaves it alone.
    Attr fieldWindowColour = windowColour;
    Attr afterFieldWindowColour = windowColour;
    Attr labelColour = windowColour;
    Attr fieldFrameColour = windowColour;
    Attr buttonBoxColour = windowColour;
    Attr captionColour = windowColour;
    // The window it is drawn in: the TIPS window, or one opened over the
    // same rectangle (TIPS is covered by a dialog that asks for a name).
    int window = mainWindow::tips;
    // The bytes of the file, asked for when it is written.
    std::function<std::string()> contents;
};

// The colours of the dialogs that save the program's own files (F3, and
// the module files made from the module chooser).
FileNameDialog savingColours();

// How the dialog ended: a file written under a name, or cancelled (the
// cancel button, or a failure of the kit) with nothing written.
struct FileNameResult {
    bool cancelled = true;
    std::string name;  // the full name written; empty when cancelled
};

// Runs the dialog on the name offered (empty for 8 blanks) and gives the
// caller's item set back when it ends.
FileNameResult runFileNameDialog(Program& program, const FileNameDialog& dialog,
                                 const std::string& start);

// Asks the name of a data file offered (a full name, or a folder ending
// with "\\" and a name) and writes bytes there: the full name written, or
// empty when cancelled. The dialog is drawn in a window of its own over
// the TIPS window's place, which the dialogs that call it cover.
struct DataFileSave {
    std::string title;      // "SAVE MODULE FILE"
    std::string heading;    // "SAVE THE MODULE AS:"
    std::string extension;  // ".MOD"
};
std::string saveDataFileAs(Program& program, const DataFileSave& save, const std::string& offered,
                           const std::string& bytes);

}  // namespace suntally
