#include "files/user_files.h"

#include "files/data_file_select.h"
#include "files/file_chooser.h"
#include "files/file_name_dialog.h"
#include "files/file_messages.h"
#include "model/data_files.h"
#include "state/form.h"

namespace suntally {
namespace {

// Reads a user file into a copy of the system; the system changes only
// when the whole file was taken. False with the message shown otherwise.
bool loadUserFile(Program& program, const std::string& name) {
    std::string bytes, reason;
    if (!program.platform.files().readFile(name, bytes, reason)) {
        showMessage(program, readFailedMessage(name, reason));
        return false;
    }
    SystemDescription loaded = program.system;
    LoadResult result = parseUserFile(bytes, loaded);
    // Every number goes into a form field; one that the field cannot show
    // even as a whole number would be calculated and saved as another.
    if (const int field = fieldThatCannotHold(loaded); result.ok && field != 0)
        result = {false, unfitValueReason(fieldLabel(field), fieldNumber(loaded, field))};
    if (!result.ok) {
        showMessage(program, refusedFileMessage(name, result.reason));
        return false;
    }
    program.system = loaded;
    return true;
}

}  // namespace

bool openUserFile(Program& program, const std::string& name) {
    if (program.kit.fileExists(name) != 1) {
        showMessage(program, missingFileMessage(name));
        return false;
    }
    if (!loadUserFile(program, name)) return false;
    program.userFileName = name;
    writeFormNumbers(program);
    rewriteFieldOneHelp(program);
    return true;
}

bool selectUserFile(Program& program, const std::string& first) {
    // The name being tried; userFileName follows only a successful load, so
    // a cancelled choice keeps offering the file in use.
    // The chooser names the file last tried as currently in use: the one in
    // use, the first file (DEFAULT.USR at start-up), then each name chosen
    // that failed.
    std::string name = first.empty() ? program.userFileName : first;
    bool choose = first.empty();
    for (;;) {
        if (choose) {
            if (!name.empty()) program.lastUserFile = name;
            std::string directory, pattern = "*.usr";
            name = chooseFile(program, directory, pattern, "SELECT USER FILE", program.lastUserFile);
            if (name.empty()) return false;
        }
        choose = true;
        if (openUserFile(program, name)) return true;
    }
}

LoadedFiles loadUserFileAndData(Program& program, const UserFileLoad& request) {
    LoadedFiles loaded;
    loaded.userFile = request.mayChoose ? selectUserFile(program, request.userFile)
                                        : openUserFile(program, request.userFile);
    if (!request.mayChoose) {
        if (!loaded.userFile || program.system.moduleFileName.empty()) return loaded;
        loaded.moduleFile = loadModuleFile(program, DataFileSource::namedOnly);
        if (!loaded.moduleFile || program.system.wireFileName.empty()) return loaded;
        loaded.wireFile = loadWireFile(program, DataFileSource::namedOnly);
        return loaded;
    }
    if (!loaded.userFile && !request.dataWithoutUserFile) return loaded;
    // A file the user file names is tried first, also after the module file
    // was cancelled; without a user file both are chosen.
    const DataFileSource source = loaded.userFile ? DataFileSource::named : DataFileSource::chooser;
    loaded.moduleFile = loadModuleFile(program, source);
    loaded.wireFile = loadWireFile(program, source);
    return loaded;
}

void saveUserFile(Program& program, const SystemDescription& system) {
    // A name item ends at its closing quote, so a name with a quote in it
    // would load back as another file.
    for (const std::string* data : {&system.moduleFileName, &system.wireFileName}) {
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
    dialog.contents = [&system] { return userFileLine(system); };
    // The start-up file is never offered, so that F3 does not overwrite it
    // by default. The name in use becomes the one written; a cancel keeps it.
    const std::string& inUse = program.userFileName;
    const FileNameResult result =
        runFileNameDialog(program, dialog, inUse == "DEFAULT.USR" ? std::string() : inUse);
    if (!result.cancelled) program.userFileName = result.name;
}

}  // namespace suntally
