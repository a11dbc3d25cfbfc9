#include "files/file_name_dialog.h"

#include <algorithm>

#include "files/file_messages.h"
#include "platform/dos_files.h"
#include "platform/key_codes.h"
#include "rules/text_ops.h"

namespace suntally {
namespace {

// The heading and the folder line.
constexpr Attr headingAttr = Attr::of(Colour::white, Colour::blue);

const std::string emptyName(8, ' ');

// What the dialog asks: a name (ok / cancel), or, for a name of a file that
// exists, whether to rename or overwrite it.
enum class Question { askName, askRenameOrOverwrite };

class NameDialog {
public:
    NameDialog(Program& program, const FileNameDialog& dialog)
        : program_(program), kit_(program.kit), dialog_(dialog) {}

    FileNameResult run(const std::string& start) {
        static constexpr int leftButton = 2, rightButton = 3;
        kit_.setNavigationKey(navigation::secondNext, keys::down);
        kit_.setNavigationKey(navigation::secondPrevious, keys::up);
        offer(start);
        ask(Question::askName, 1);
        for (;;) {
            const ItemsReport report = kit_.runItems();
            if (report.outcome == ItemsOutcome::failed) return {};
            if (report.outcome == ItemsOutcome::key) {
                if (report.key == keys::enter && report.item == 1) kit_.setCurrentItem(leftButton);
                continue;
            }
            const bool left = report.item == leftButton, right = report.item == rightButton;
            switch (question_) {
                case Question::askName:
                    if (right) return {};  // cancel
                    if (left && check()) return written();
                    break;
                case Question::askRenameOrOverwrite:
                    if (left) ask(Question::askName, leftButton);
                    // Overwrite: the question was about the name the field
                    // showed then; a name edited since is checked as ok
                    // checks it.
                    if (right && (field_ == asked_ ? write() : check())) return written();
                    break;
            }
        }
    }

private:
    // The inside of the TIPS window is 25 columns wide; a field of n
    // characters with its frame takes n + 2 of them.
    static constexpr std::size_t fieldRoom = 23;
    static constexpr int insideWidth = 25;
    static constexpr int folderRow = 10;

    // Puts a name into the field: the file's own name, edited there, and
    // its folder, shown on a line of its own. A typed name without a folder
    // goes to the folder shown. An empty name gives 8 blanks.
    void offer(const std::string& name) {
        folder_.clear();
        std::string shown = name;
        const std::size_t cut = shown.find_last_of("\\/:");
        if (cut != std::string::npos) {
            folder_ = shown.substr(0, cut + 1);
            shown.erase(0, cut + 1);
        }
        if (shown.size() > fieldRoom) shown.resize(fieldRoom);
        // The field is as long as its text: never shorter than the dialog's
        // least (the 8 letters of a fresh name), so that a name can be typed
        // over a short one.
        const std::size_t least = std::max(emptyName.size(), dialog_.fieldLength);
        if (shown.size() < least) shown = padRight(shown, least);
        field_ = shown;
    }

    // The folder a name of the field goes to, from the drive: the folder of
    // the name offered, taken from the current folder when it has no drive
    // or root of its own.
    std::string shownFolder() {
        std::string folder = folder_;
        std::string drive;
        if (folder.size() >= 2 && folder[1] == ':') {
            drive = folder.substr(0, 2);
            folder.erase(0, 2);
        } else {
            drive = std::string(1, static_cast<char>('A' + kit_.getCurrentDrive() - 1)) + ":";
        }
        if (folder.empty() || (folder[0] != '\\' && folder[0] != '/')) {
            std::string current = kit_.getCurrentDirectory(drive[0] - 'A' + 1);
            if (current.empty() || current.back() != '\\') current += '\\';
            folder = current + folder;
        }
        return drive + folder;
    }

    // The folder line: where a save goes, its head cut off as the file
    // chooser cuts a long folder.
    void drawFolder() {
        const int window = dialog_.window;
        kit_.printAt(window, 0, folderRow, headingAttr, "Saved in the folder:");
        std::string folder = DosFiles::shownName(shownFolder());
        if (static_cast<int>(folder.size()) > insideWidth)
            folder = "..." + folder.substr(folder.size() - (insideWidth - 3));
        kit_.printAt(window, 0, folderRow + 1, windowColour, literalText(folder));
    }

    FileNameResult written() const { return {false, target_}; }

    // Puts the question on the buttons and draws the dialog with the focus
    // on the item given.
    void ask(Question question, int focus) {
        question_ = question;
        focus_ = focus;
        draw();
    }

    void draw() {
        const bool askName = question_ == Question::askName;
        const std::string left = askName ? " ok " : " rename ";
        const std::string right = askName ? " cancel " : " overwrite ";
        const int window = dialog_.window;
        kit_.beginItems(window, 3, focus_);
        kit_.clearWindow(window);
        kit_.setWindowTitle(window, 0, program_.attrs.titleAttr, dialog_.title);
        kit_.printCentred(window, 1, headingAttr, dialog_.heading);
        if (dialog_.fieldWindowColour != windowColour) kit_.setWindowColour(window, dialog_.fieldWindowColour);
        const double length = static_cast<double>(field_.size());
        const int column = static_cast<int>(std::max(wholePart((24.0 - length) / 2), 0LL));
        kit_.defineTextEntry(1,
                             {.column = column, .row = 3, .labelColour = dialog_.labelColour,
                              .frameStyle = frame::single, .frameColour = dialog_.fieldFrameColour},
                             field_);
        if (dialog_.afterFieldWindowColour != windowColour) {
            kit_.setWindowColour(window, dialog_.afterFieldWindowColour);
        }
        kit_.defineButton(2, {.column = 0, .row = 6, .frameStyle = frame::doubleLine,
                              .frameColour = dialog_.buttonBoxColour,
                              .textColour = dialog_.captionColour, .text = left});
        kit_.defineButton(3, {.column = 12, .row = 6, .frameStyle = frame::doubleLine,
                              .frameColour = dialog_.buttonBoxColour,
                              .textColour = dialog_.captionColour, .text = right});
        drawFolder();
    }

    // The ok button. True when the file was written.
    bool check() {
        // A blank field of any length (8 blanks, or a longer one blanked
        // after rename) would name a file of the extension alone.
        if (trimBlanks(field_).empty()) {
            draw();
            return false;
        }
        // Upper case, as DOS stores names. A name with a drive or from the
        // root goes where it says; any other goes below the folder shown.
        std::string typed = upperCase(trimBlanks(field_));
        const bool placed = typed.find(':') != std::string::npos || typed[0] == '\\' || typed[0] == '/';
        if (!placed) typed = folder_ + typed;
        const std::string& extension = dialog_.extension;
        // A name typed with a dot at its end ("MINE.") has no extension of
        // its own: the dot would stand doubled before the one added.
        while (typed.size() > 1 && typed.back() == '.' && typed[typed.size() - 2] != '.' &&
               typed[typed.size() - 2] != '\\' && typed[typed.size() - 2] != '/')
            typed.pop_back();
        typed += extension;
        if (typed.find(extension + extension) != std::string::npos) {
            typed.resize(typed.size() - extension.size());
        }
        // A name whose own part is empty ("\", "C:", "SUB\") would be the
        // extension alone, a hidden file: refused as the blank name is.
        if (typed.substr(typed.find_last_of("\\/:") + 1) == extension) {
            draw();
            return false;
        }
        offer(typed);
        target_ = typed;
        if (kit_.fileExists(target_) == 1) {
            asked_ = field_;
            ask(Question::askRenameOrOverwrite, 2);
            return false;
        }
        return write();
    }

    // Writes the file; on failure says why and offers the name again.
    bool write() {
        std::string reason;
        if (program_.platform.files().writeFile(target_, dialog_.contents(), reason)) return true;
        showMessage(program_, writeFailedMessage(target_, reason));
        ask(Question::askName, 1);
        return false;
    }

    Program& program_;
    Kit& kit_;
    const FileNameDialog& dialog_;
    std::string field_;  // the name field's text, the file's own name
    Question question_ = Question::askName;
    int focus_ = 1;
    std::string folder_;  // folder of the name offered, shown below the buttons
    std::string target_;  // the full name checked and written
    std::string asked_;   // the field when the rename or overwrite question was asked
};

}  // namespace

FileNameDialog savingColours() {
    FileNameDialog dialog;
    dialog.fieldWindowColour = Attr::of(Colour::black, Colour::lightGrey);
    dialog.afterFieldWindowColour = Attr::of(Colour::lightRed, Colour::black);
    dialog.labelColour = Attr::of(Colour::lightGrey, Colour::blue);
    dialog.fieldFrameColour = Attr::of(Colour::white, Colour::blue);
    dialog.buttonBoxColour = Attr::of(Colour::lightGrey, Colour::blue);
    dialog.captionColour = Attr::of(Colour::white, Colour::blue);
    return dialog;
}

FileNameResult runFileNameDialog(Program& program, const FileNameDialog& dialog,
                                 const std::string& start) {
    // The name field edits running's text: the caller's items come back
    // before it goes.
    ItemSetScope keep(program.kit);
    NameDialog running(program, dialog);
    return running.run(start);
}

std::string saveDataFileAs(Program& program, const DataFileSave& save, const std::string& offered,
                           const std::string& bytes) {
    Kit& kit = program.kit;
    kit.openWindow(54, 2, 80, 24, frame::doubleTop, program.attrs.sideWindowAttr, "", windowId::moduleFileName);
    FileNameDialog dialog = savingColours();
    dialog.title = save.title;
    dialog.heading = save.heading;
    dialog.extension = save.extension;
    dialog.fieldLength = 8 + save.extension.size();
    dialog.window = windowId::moduleFileName;
    dialog.contents = [&bytes] { return bytes; };
    const FileNameResult result = runFileNameDialog(program, dialog, offered);
    kit.closeWindow(windowId::moduleFileName);
    return result.cancelled ? std::string() : result.name;
}

}  // namespace suntally
