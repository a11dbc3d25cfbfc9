#include "files/user_files.h"

#include "files/data_file_select.h"
#include "files/file_loading.h"
#include "files/file_name_dialog.h"
#include "files/file_messages.h"
#include "model/data_files.h"
#include "state/form.h"

namespace suntally {
namespace {

// Parses a user file into a copy of the system; the system changes only
// when the whole file was taken.
Outcome takeUserFile(Program& program, const std::string& bytes) {
    SystemDescription loaded = program.system;
    CurveConditions conditions;
    EnergySettings energy;
    Outcome result = parseUserFile(bytes, loaded, conditions, energy);
    // Every number goes into a form field; one that the field cannot show
    // even as a whole number would be calculated and saved as another.
    if (const int field = fieldThatCannotHold(loaded); result.ok() && field != 0)
        result = failed(unfitValueReason(fieldLabel(field), fieldNumber(loaded, field)));
    if (result.ok()) {
        program.system = loaded;
        applyFreshConditions(program, conditions);
        // A file without an ENERGY line leaves F11 to ask again.
        program.weatherFile = energy.weatherFile;
        program.energyArray = energy.array;
        program.energyLosses = energy.losses;
    }
    return result;
}

}  // namespace

bool openUserFile(Program& program, const std::string& name) {
    if (!readAndTake(program, name, [&program](const std::string& bytes) { return takeUserFile(program, bytes); }))
        return false;
    program.userFileName = name;
    writeFormNumbers(program);
    rewriteFieldOneHelp(program);
    return true;
}

bool selectUserFile(Program& program, const std::string& first) {
    // userFileName follows only a successful load, so a cancelled choice
    // keeps offering the file in use. The chooser names as currently in use
    // the file in use, or the first file (DEFAULT.USR at start-up) or a
    // name chosen when it was missing; never a file that was refused.
    return openOrChoose(program, first.empty() ? program.userFileName : first, first.empty(), true,
                        FileChoice{"*.usr", "SELECT USER FILE", program.lastUserFile},
                        [&program](const std::string& tried) { return openUserFile(program, tried); })
        .has_value();
}

namespace {

LoadedFiles loadFiles(Program& program, const UserFileLoad& request) {
    LoadedFiles loaded;
    const SystemDescription before = program.system;
    loaded.userFile = request.mayChoose ? selectUserFile(program, request.userFile)
                                        : openUserFile(program, request.userFile);
    // The user file names its data files; until they load, the data in use
    // are those of the files named before.
    if (loaded.userFile) {
        program.lastModuleFile = before.moduleFileName;
        program.lastWireFile = before.wireFileName;
    }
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

}  // namespace

LoadedFiles loadUserFileAndData(Program& program, const UserFileLoad& request) {
    const LoadedFiles loaded = loadFiles(program, request);
    // The conditions of a user file meet their module file only here: the
    // module file's own temperature and irradiance are its own conditions,
    // as the dialog and the command line take them.
    if (loaded.userFile) applyConditions(program, settledConditions(program.moduleFile, program.conditions));
    return loaded;
}

void saveUserFile(Program& program, const SystemDescription& system) {
    // A name item ends at its closing quote, so a name with a quote in it
    // would load back as another file.
    for (const std::string* data : {&system.moduleFileName, &system.wireFileName,
                                    static_cast<const std::string*>(&program.weatherFile)}) {
        if (data->find('"') != std::string::npos) {
            showMessage(program, quoteInNameMessage(*data));
            return;
        }
    }
    FileNameDialog dialog = savingColours();
    dialog.title = "SAVE USER FILE";
    dialog.heading = "SAVE USER INPUT AS:";
    dialog.extension = ".USR";
    dialog.contents = [&system, &program] {
        return userFileBytes(system, conditionsToSave(program),
                             EnergySettings{program.weatherFile, program.energyArray, program.energyLosses});
    };
    // The start-up file is never offered, so that F3 does not overwrite it
    // by default. The name in use becomes the one written; a cancel keeps it.
    const std::string& inUse = program.userFileName;
    const FileNameResult result =
        runFileNameDialog(program, dialog, inUse == "DEFAULT.USR" ? std::string() : inUse);
    if (!result.cancelled) program.userFileName = result.name;
}

}  // namespace suntally
