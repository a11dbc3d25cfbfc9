#include "files/user_files.h"

#include "files/file_chooser.h"
#include "files/file_messages.h"
#include "model/data_files.h"
#include "rules/text_ops.h"
#include "shell/form.h"

namespace suntally {
namespace {

constexpr int enterKey = 13;
constexpr int downKey = 20480, upKey = 18432;
const std::string emptyName(8, ' ');

// Reads a user file into a copy of the system; the system changes only
// when the whole file was taken. False with the message shown otherwise.
bool loadUserFile(Program& program, const std::string& name) {
    std::string bytes, reason;
    if (!program.platform.files().readFile(name, bytes, reason)) {
        showMessage(program, readFailedMessage(name, reason));
        return false;
    }
    SystemDescription loaded = program.system;
    const LoadResult result = parseUserFile(bytes, loaded);
    if (!result.ok) {
        showMessage(program, refusedFileMessage(name, result.reason));
        return false;
    }
    program.system = loaded;
    return true;
}

bool allBlanks(const std::string& text) { return text.find_first_not_of(' ') == std::string::npos; }

}  // namespace

void selectUserFile(Program& program) {
    // The name being tried; userFileName follows only a successful load, so
    // a cancelled choice keeps offering the file in use.
    std::string name;
    bool choose = true;
    if (!program.userFileLoadedOnce) {
        program.userFileLoadedOnce = true;
        name = "DEFAULT.USR";
        choose = false;
    }
    for (;;) {
        if (choose) {
            if (!program.userFileName.empty()) program.lastUserFile = program.userFileName;
            std::string directory, pattern = "*.usr";
            name = chooseFile(program, directory, pattern, "SELECT USER FILE", program.lastUserFile);
            if (name.empty()) return;
        }
        choose = true;
        if (program.kit.fileExists(name) != 1) {
            showMessage(program, missingFileMessage(name));
            continue;
        }
        if (!loadUserFile(program, name)) continue;
        program.userFileName = name;
        program.loadNamedFiles = true;
        writeFormNumbers(program);
        rewriteFieldOneHelp(program);
        return;
    }
}

namespace {

// The SAVE USER FILE dialog in the TIPS window.
class SaveDialog {
public:
    explicit SaveDialog(Program& program) : program_(program), kit_(program.kit) {}

    void run() {
        kit_.setNavigationKey(navigation::secondNext, downKey);
        kit_.setNavigationKey(navigation::secondPrevious, upKey);
        const std::string kept = program_.userFileName;
        offer(kept == "DEFAULT.USR" ? std::string() : kept);
        setCaptions(" ok ", " cancel ", 1);
        draw();
        for (;;) {
            const ItemsReport report = kit_.runItems();
            if (report.done < 0) {
                program_.userFileName = kept;
                return;
            }
            if (report.done == 0) {
                if (report.key == enterKey && report.item == 1) kit_.setCurrentItem(2);
                continue;
            }
            if (report.item == 3 && right_ == " cancel ") {
                program_.userFileName = kept;
                return;
            }
            if (report.item == 2 && left_ == " ok ") {
                if (check()) return;
            } else if (report.item == 3 && right_ == " overwrite ") {
                if (write()) return;
            } else if (report.item == 2 && left_ == " rename ") {
                setCaptions(" ok ", " cancel ", 2);
                draw();
            }
        }
    }

private:
    // The inside of the TIPS window is 25 columns wide; a field of n
    // characters with its frame takes n + 2 of them.
    static constexpr std::size_t fieldRoom = 23;

    // Puts a name into the field. A name too long for the window is
    // edited without its folder, which is put back in front when saving.
    void offer(const std::string& name) {
        folder_.clear();
        std::string shown = name.empty() ? emptyName : name;
        if (shown.size() > fieldRoom) {
            const std::size_t cut = shown.find_last_of("\\:");
            if (cut != std::string::npos) {
                folder_ = shown.substr(0, cut + 1);
                shown.erase(0, cut + 1);
            }
            if (shown.size() > fieldRoom) shown.resize(fieldRoom);
            if (shown.empty()) shown = emptyName;
        }
        program_.userFileName = shown;
    }

    void setCaptions(const std::string& left, const std::string& right, int focus) {
        left_ = left;
        right_ = right;
        focus_ = focus;
    }

    void draw() {
        const int tips = mainWindow::tips;
        std::string& name = program_.userFileName;
        kit_.beginItems(tips, 3, focus_);
        kit_.clearWindow(tips);
        kit_.setWindowTitle(tips, 0, program_.attrs.titleAttr, "SAVE USER FILE");
        kit_.printCentred(tips, 1, 31, "SAVE USER INPUT AS:");
        kit_.setWindowColour(tips, 112);
        const int length = static_cast<int>(name.size());
        const int column = length < 24 ? (24 - length) / 2 : 0;
        kit_.defineTextEntry(1, column, 3, "", 23, name, 0, frame::single, 31);
        kit_.setWindowColour(tips, 12);
        kit_.defineButton(2, 0, 6, frame::doubleLine, 23, 31, 0, left_);
        kit_.defineButton(3, 12, 6, frame::doubleLine, 23, 31, 0, right_);
    }

    // The ok button. True when the dialog ends.
    bool check() {
        std::string& name = program_.userFileName;
        if (allBlanks(name)) {
            draw();
            return false;
        }
        std::string typed = upperCase(trimBlanks(name));
        if (!folder_.empty() && typed.find_first_of("\\:") == std::string::npos) typed = folder_ + typed;
        folder_.clear();
        typed += ".USR";
        if (typed.find(".USR.USR") != std::string::npos) typed.resize(typed.size() - 4);
        offer(typed);
        target_ = typed;
        if (kit_.fileExists(target_) == 1) {
            setCaptions(" rename ", " overwrite ", 2);
            draw();
            return false;
        }
        return write();
    }

    // Writes the file; on failure says why and offers the name again.
    bool write() {
        std::string reason;
        if (program_.platform.files().writeFile(target_, userFileLine(program_.system), reason)) {
            program_.userFileName = target_;
            return true;
        }
        showMessage(program_, writeFailedMessage(target_, reason));
        setCaptions(" ok ", " cancel ", 1);
        draw();
        return false;
    }

    Program& program_;
    Kit& kit_;
    std::string left_, right_;
    int focus_ = 1;
    std::string folder_;  // folder of a long name, kept out of the field
    std::string target_;  // the full name checked and written
};

}  // namespace

void saveUserFile(Program& program) {
    SaveDialog dialog(program);
    dialog.run();
}

}  // namespace suntally
