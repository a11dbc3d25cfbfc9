#include "files/file_loading.h"

#include "files/file_chooser.h"
#include "files/file_messages.h"

namespace suntally {

bool readAndTake(Program& program, const std::string& name,
                 const std::function<LoadResult(const std::string&)>& take) {
    if (program.kit.fileExists(name) != 1) {
        showMessage(program, missingFileMessage(name));
        return false;
    }
    std::string bytes, reason;
    if (!program.platform.files().readFile(name, bytes, reason)) {
        showMessage(program, readFailedMessage(name, reason));
        return false;
    }
    const LoadResult result = take(bytes);
    if (!result.ok) {
        showMessage(program, refusedFileMessage(name, result.reason));
        return false;
    }
    return true;
}

std::optional<std::string> openOrChoose(Program& program, std::string name, bool chooseFirst, bool mayChoose,
                                        const FileChoice& choice,
                                        const std::function<bool(const std::string&)>& open) {
    for (bool choose = chooseFirst;; choose = true) {
        if (choose) {
            if (!mayChoose) return std::nullopt;
            if (!name.empty()) choice.lastFile = name;
            std::string directory, pattern = choice.pattern;
            name = chooseFile(program, directory, pattern, choice.title, choice.lastFile);
            if (name.empty()) return std::nullopt;
        }
        if (open(name)) return name;
    }
}

}  // namespace suntally
