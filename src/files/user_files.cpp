#include "files/user_files.h"

#include "files/file_loading.h"
#include "files/file_name_dialog.h"
#include "files/file_messages.h"
#include "model/data_files.h"
#include "state/form.h"

namespace suntally {
namespace {

// Parses a user file into a copy of the system; the system changes only
// when the whole file was taken.
LoadResult takeUserFile(Program& program, const std::string& bytes) {
    SystemDescription loaded = program.system;
    LoadResult result = parseUserFile(bytes, loaded);
    // Every number goes into a form field; one that the field cannot show
    // even as a whole number would be calculated and saved as another.
    if (const int field = fieldThatCannotHold(loaded); result.ok && field != 0)
        result = {false, unfitValueReason(fieldLabel(field), fieldNumber(loaded, field))};
    if (result.ok) program.system = loaded;
    return result;
}

}  // namespace

bool openUserFile(Program& program, const std::string& name) {
    if (!readAndTake(program, name, [&program](const std::string& bytes) { return takeUserFile(program, bytes); }))
        return false;
    program.userFileName = name;
    program.loadNamedFiles = true;
    writeFormNumbers(program);
    rewriteFieldOneHelp(program);
    return true;
}

void selectUserFile(Program& program) {
    // The name being tried; userFileName follows only a successful load, so
    // a cancelled choice keeps offering the file in use.
    // The chooser names the file last tried as currently in use: the one in
    // use, DEFAULT.USR at start-up, then each name chosen that failed.
    std::string name = program.userFileName;
    bool choose = true;
    if (!program.userFileLoadedOnce) {
        program.userFileLoadedOnce = true;
        name = "DEFAULT.USR";
        choose = false;
    }
    openOrChoose(program, name, choose, true, FileChoice{"*.usr", "SELECT USER FILE", program.lastUserFile},
                 [&program](const std::string& tried) { return openUserFile(program, tried); });
}

void saveUserFile(Program& program) {
    // A name item ends at its closing quote, so a name with a quote in it
    // would load back as another file.
    for (const std::string* data : {&program.system.moduleFileName, &program.system.wireFileName}) {
        if (data->find('"') != std::string::npos) {
            showMessage(program, quoteInNameMessage(*data));
            return;
        }
    }
    FileNameDialog dialog;
    dialog.title = "SAVE USER FILE";
    dialog.heading = "SAVE USER INPUT AS:";
    dialog.extension = ".USR";
    dialog.fieldWindowColour = Attr::of(Colour::black, Colour::lightGrey);
    dialog.afterFieldWindowColour = Attr::of(Colour::lightRed, Colour::black);
    dialog.labelColour = Attr::of(Colour::lightGrey, Colour::blue);
    dialog.fieldFrameColour = Attr::of(Colour::white, Colour::blue);
    dialog.buttonBoxColour = Attr::of(Colour::lightGrey, Colour::blue);
    dialog.captionColour = Attr::of(Colour::white, Colour::blue);
    dialog.contents = [&program] { return userFileLine(program.system); };
    // The start-up file is never offered, so that F3 does not overwrite it
    // by default. The field edits userFileName in place, which outlives the
    // dialog's items until the shell restores the form's.
    const std::string kept = program.userFileName;
    const std::string written =
        runFileNameDialog(program, dialog, kept == "DEFAULT.USR" ? std::string() : kept,
                          program.userFileName);
    program.userFileName = written.empty() ? kept : written;
}

}  // namespace suntally
