#include "files/file_loading.h"

#include "files/file_chooser.h"
#include "files/file_messages.h"

namespace suntally {

bool readAndTake(Program& program, const std::string& name,
                 const std::function<Outcome(const std::string&)>& take) {
    // A folder goes on to be read, whose failure says it is a directory.
    const int exists = program.kit.fileExists(name);
    if (exists != 1 && exists != 2) {
        showMessage(program, missingFileMessage(name));
        return false;
    }
    const Result<std::string> bytes = program.platform.files().readFile(name);
    if (!bytes.ok()) {
        showMessage(program, readFailedMessage(name, bytes.reason()));
        return false;
    }
    if (const Outcome taken = take(bytes.value()); !taken.ok()) {
        showMessage(program, refusedFileMessage(name, taken.reason()));
        return false;
    }
    return true;
}

std::optional<std::string> openOrChoose(Program& program, std::string name, bool chooseFirst, bool mayChoose,
                                        const FileChoice& choice,
                                        const std::function<bool(const std::string&)>& open) {
    // The name the chooser offers as in use: the one given when it names
    // the data in use, then each name tried that was missing. A file that
    // is there but was refused left the data in use as they were.
    std::string inUse = chooseFirst ? name : std::string();
    for (bool choose = chooseFirst;; choose = true) {
        if (choose) {
            if (!mayChoose) return std::nullopt;
            if (!inUse.empty()) choice.lastFile = inUse;
            std::string directory, pattern = choice.pattern;
            name = chooseFile(program, directory, pattern, choice.title, choice.lastFile, choice.actions);
            if (name.empty()) return std::nullopt;
        }
        if (open(name)) return name;
        if (const int exists = program.kit.fileExists(name); exists != 1 && exists != 2) inUse = name;
    }
}

}  // namespace suntally
