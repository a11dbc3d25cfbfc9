#include "files/file_chooser.h"

#include <algorithm>
#include <vector>

#include "files/file_messages.h"
#include "platform/key_codes.h"
#include "platform/dos_files.h"
#include "rules/text_ops.h"

namespace suntally {
namespace {

constexpr int chooserWindow = windowId::chooser;
constexpr int nameWidth = 44;
constexpr std::size_t maxDirEntries = 50;  // ".." included
constexpr std::size_t maxFiles = 200;
const std::string noFiles = "No files!";
// The file list's columns are 13 wide: a name takes at most 12 of them, so
// that a blank always stands between two names.
constexpr int fileColumnWidth = 13;
constexpr std::size_t dirListWidth = 12;
// Ends a name cut to fit its column (code page 437 ">>").
const std::string cutMark = "\xAF";

// Item numbers of the dialog.
constexpr int nameItem = 1, fileItem = 2, dirItem = 3, okItem = 4, cancelItem = 5;

// The dialog's colours, all on light grey.
constexpr Attr accentAttr = Attr::of(Colour::red, Colour::lightGrey);    // frame, labels, button texts
constexpr Attr fieldAttr = Attr::of(Colour::blue, Colour::lightGrey);    // the name and its frames
constexpr Attr listAttr = Attr::of(Colour::magenta, Colour::lightGrey);  // list frames, scroll bars
constexpr Attr textAttr = Attr::of(Colour::brown, Colour::lightGrey);    // texts and list entries


bool isWildcard(const std::string& mask) {
    return mask.find('*') != std::string::npos || mask.find('?') != std::string::npos;
}

// The drive letter of a drive text "X:", or 0 when the text is not one.
int driveNumberOf(const std::string& drive) {
    if (drive.size() != 2 || drive[1] != ':') return 0;
    const char letter = drive[0];
    if (letter < 'A' || letter > 'Z') return 0;
    return letter - 'A' + 1;
}

// Resolves "." and ".." parts of a directory that starts and ends with "\".
std::string normalDirectory(const std::string& directory) {
    std::vector<std::string> parts;
    std::size_t start = 1;
    while (start < directory.size()) {
        const std::size_t end = directory.find('\\', start);
        const std::string part = directory.substr(start, end - start);
        if (part == "..") {
            if (!parts.empty()) parts.pop_back();
        } else if (!part.empty() && part != ".") {
            parts.push_back(part);
        }
        if (end == std::string::npos) break;
        start = end + 1;
    }
    std::string result = "\\";
    for (const std::string& part : parts) result += part + "\\";
    return result;
}

// Where the dialog stands: drive, directory and mask.
struct Place {
    std::string drive;       // "C:"
    int driveNumber = 3;     // 1 for A
    std::string directory;   // from the root, ending with "\"
    std::string mask;
};

struct Chooser {
    Program& program;
    Kit& kit;
    std::string& pattern;

    Place place;
    std::string field;                // the name field's text, edited in place by the kit
    std::string fieldSet;             // the text the field was given
    // Entries by the names they open, and as the lists show them.
    std::vector<std::string> files, shownFiles;
    std::vector<std::string> dirs, shownDirs;
    std::size_t folderEntries = 0;    // entries of dirs before the drives
    int lastChosen = 0;               // file-list entry chosen last, from 1; 0 none

    const std::vector<ChooserAction>& actions;

    Chooser(Program& run, std::string& chosenPattern, const std::vector<ChooserAction>& ways)
        : program(run), kit(run.kit), pattern(chosenPattern), actions(ways) {}

    // The action whose label a left press hit, when the items did not take it.
    const ChooserAction* pressedAction() {
        const MousePress press = kit.mouseButtonPress(0);
        if (press.count == 0) return nullptr;
        // Inside column 0 is screen column 10 (from 0), inside row 0 screen row 1.
        const int column = press.x / 8 - 10, row = press.y / 8 - 1;
        for (const ChooserAction& action : actions)
            if (row == action.row && column >= action.column &&
                column < action.column + static_cast<int>(action.keyName.size() + 1 + action.name.size()))
                return &action;
        return nullptr;
    }

    // "\" for the root, else "\" + folders + "\".
    std::string currentDirectory(int driveNumber) {
        std::string text = trimTrailingBlanks(kit.getCurrentDirectory(driveNumber));
        if (!text.empty() && text[0] == '\\') text.erase(0, 1);
        if (text.empty()) return "\\";
        return "\\" + text + "\\";
    }

    bool drivePresent(int driveNumber) { return driveNumber > 0 && kit.checkDrive(driveNumber) == 0; }

    // Taking a typed text: the place it names. relativeTo is the folder on
    // show (empty at the start, when there is none yet). False (with the message
    // shown) when the text names a drive that is not present.
    bool takeText(const std::string& typed, const std::string& relativeTo, Place& taken) {
        std::string text = upperCase(trimBlanks(typed));
        std::replace(text.begin(), text.end(), '/', '\\');
        if (text.empty()) text = pattern;
        const std::size_t colon = text.find(':');
        if (colon != std::string::npos) {
            taken.drive = text.substr(0, colon + 1);
            text.erase(0, colon + 1);
            taken.driveNumber = driveNumberOf(taken.drive);
            if (!drivePresent(taken.driveNumber)) {
                showMessage(program, driveMissingMessage(taken.drive));
                return false;
            }
        } else {
            taken.driveNumber = kit.getCurrentDrive();
            taken.drive = std::string(1, static_cast<char>('A' + taken.driveNumber - 1)) + ":";
        }
        if (text.empty() || text[0] != '\\') {
            // A bare name belongs to the folder on show; "X:name" to the
            // drive's current directory, as DOS reads it.
            const bool shownFolder = !relativeTo.empty() && colon == std::string::npos;
            text = (shownFolder ? relativeTo : currentDirectory(taken.driveNumber)) + text;
        }
        const std::size_t lastSlash = text.rfind('\\');
        taken.directory = normalDirectory(text.substr(0, lastSlash + 1));
        taken.mask = text.substr(lastSlash + 1);
        if (taken.mask.empty()) taken.mask = pattern;
        return true;
    }

    // Reads the lists of a place; false when its folder cannot be read.
    // Files are listed in lower case and folders in upper case, except a
    // name whose case-folded form would open another entry (DUP.MOD beside
    // dup.mod): that one keeps its spelling, so that every entry opens the
    // file or folder it shows.
    bool readLists(const Place& at, std::vector<std::string>& newFiles,
                   std::vector<std::string>& newDirs, std::size_t& newFolderEntries) {
        newFiles.clear();
        newDirs.clear();
        if (at.directory != "\\") newDirs.push_back("..");
        std::vector<std::string> folders;
        int attribute = 0;
        std::string name;
        int status = kit.findFile(at.drive + at.directory + "*.*", 16, true, attribute, name);
        if (status != 0 && status != 18) return false;
        while (status == 0) {
            name = trimBlanks(name);
            if (attribute == 16 && !name.empty() && name[0] != '.') folders.push_back(name);
            status = kit.findFile("", 16, false, attribute, name);
        }
        status = kit.findFile(at.drive + at.directory + at.mask, 16, true, attribute, name);
        if (status != 0 && status != 18) return false;
        while (status == 0) {
            if (attribute != 16) newFiles.push_back(trimBlanks(name));
            status = kit.findFile("", 16, false, attribute, name);
        }
        // Every name listed, folded, to find the few that fold alike.
        std::vector<std::string> folded;
        for (const std::string& folder : folders) folded.push_back(lowerCase(folder));
        for (const std::string& file : newFiles) folded.push_back(lowerCase(file));
        std::sort(folded.begin(), folded.end());
        DosFiles& disk = program.platform.files();
        const auto caseFolded = [&](const std::string& spelled, const std::string& form) {
            const auto same = std::equal_range(folded.begin(), folded.end(), lowerCase(spelled));
            const bool clash = same.second - same.first > 1 &&
                               disk.hostPath(at.drive + at.directory + form) !=
                                   disk.hostPath(at.drive + at.directory + spelled);
            return clash ? spelled : form;
        };
        // Both lists in the order of the names shown, each cut to the
        // entries it has room for.
        std::vector<std::string> listed;
        for (const std::string& folder : folders) listed.push_back(caseFolded(folder, upperCase(folder)));
        std::stable_sort(listed.begin(), listed.end(), [](const std::string& a, const std::string& b) {
            return DosFiles::shownName(a) < DosFiles::shownName(b);
        });
        for (const std::string& folder : listed) {
            if (newDirs.size() == maxDirEntries) break;
            newDirs.push_back(folder);
        }
        for (std::string& file : newFiles) file = caseFolded(file, lowerCase(file));
        std::stable_sort(newFiles.begin(), newFiles.end(), [](const std::string& a, const std::string& b) {
            return a.substr(0, 12) < b.substr(0, 12);
        });
        if (newFiles.size() > maxFiles) newFiles.resize(maxFiles);
        if (newFiles.empty()) newFiles.push_back(noFiles);
        newFolderEntries = newDirs.size();
        appendDrives(newDirs);
        return true;
    }

    // The drives behind the folders: A: and B: always, then C: and each
    // present drive after it.
    void appendDrives(std::vector<std::string>& list) {
        list.push_back("[-A-]");
        list.push_back("[-B-]");
        for (int drive = 3; drive <= 26 && drivePresent(drive); ++drive)
            list.push_back(std::string("[-") + static_cast<char>('A' + drive - 1) + "-]");
    }

    // The lists' texts: each name with the nearest screen characters, one
    // too long for its column cut with a mark, and names that would still
    // look alike numbered after the mark.
    static std::vector<std::string> shownEntries(const std::vector<std::string>& names,
                                                 std::size_t width) {
        std::vector<std::string> shown;
        for (const std::string& name : names) {
            std::string text = DosFiles::shownName(name);
            if (text.size() > width) text = text.substr(0, width - 1) + cutMark;
            shown.push_back(text);
        }
        std::vector<std::string> sorted = shown;
        std::sort(sorted.begin(), sorted.end());
        const auto taken = [&](const std::string& text) {
            return std::binary_search(sorted.begin(), sorted.end(), text);
        };
        std::vector<std::string> numbered;
        for (std::size_t i = 0; i < shown.size(); ++i) {
            const auto same = std::equal_range(sorted.begin(), sorted.end(), shown[i]);
            if (same.second - same.first < 2) continue;
            const std::string whole = DosFiles::shownName(names[i]);
            for (int number = 1;; ++number) {
                const std::string tail = cutMark + std::to_string(number);
                const std::string text = whole.substr(0, std::min(whole.size(), width - tail.size())) + tail;
                if (!taken(text) && std::find(numbered.begin(), numbered.end(), text) == numbered.end()) {
                    shown[i] = text;
                    numbered.push_back(text);
                    break;
                }
            }
        }
        return shown;
    }

    void showLists() {
        shownFiles = shownEntries(files, fileColumnWidth - 1);
        shownDirs = shownEntries(dirs, dirListWidth);
    }

    bool folderReadable(const Place& at) {
        if (at.directory == "\\") return true;
        return kit.fileExists(at.drive + at.directory.substr(0, at.directory.size() - 1)) == 2;
    }

    // Moves the dialog to a place when its folder can be read; otherwise
    // shows why and stays where it was.
    bool moveTo(const Place& at) {
        std::vector<std::string> newFiles, newDirs;
        std::size_t newFolderEntries = 0;
        if (!folderReadable(at) || !readLists(at, newFiles, newDirs, newFolderEntries)) {
            showMessage(program, folderUnreadableMessage(at.drive + at.directory));
            return false;
        }
        place = at;
        files = std::move(newFiles);
        dirs = std::move(newDirs);
        folderEntries = newFolderEntries;
        lastChosen = 0;
        return true;
    }

    void defineNameField() {
        field = padRight(DosFiles::shownName(place.mask), nameWidth).substr(0, nameWidth);
        fieldSet = field;
        kit.setWindowColour(chooserWindow, fieldAttr);
        kit.defineTextEntry(nameItem,
                            {.column = 13, .row = 4, .labelColour = accentAttr,
                             .frameStyle = frame::single, .frameColour = fieldAttr},
                            field);
    }

    void defineLists() {
        showLists();
        kit.defineColumnList(fileItem,
                             {.column = 2, .row = 8, .columns = 3, .columnWidth = fileColumnWidth,
                              .visibleRows = 6, .boxColour = listAttr, .scrollBarColour = listAttr,
                              .textColour = textAttr},
                             shownFiles);
        kit.defineListBox(dirItem,
                          {.column = 45, .row = 8, .width = static_cast<int>(dirListWidth),
                           .visibleRows = 6, .boxColour = listAttr, .scrollBarColour = listAttr,
                           .textColour = textAttr},
                          shownDirs);
    }

    void redefineLists() {
        defineLists();
        const int current = kit.currentItem();
        if (current == fileItem || current == dirItem) kit.sendItemCommand(current, 3);
    }

    // The room of rows 1 and 6, from column 2 to the last but one.
    std::size_t rowWidth() const { return static_cast<std::size_t>(kit.insideWidth(chooserWindow) - 3); }

    // A name as shown, its tail after "..." when it is longer than width.
    static std::string shownTail(const std::string& name, std::size_t width) {
        const std::string shown = DosFiles::shownName(name);
        if (shown.size() <= width) return shown;
        return "..." + shown.substr(shown.size() - (width - 3));
    }

    // Row 1: the file in use, centred within the row's room.
    void showInUse(const std::string& lastFile) {
        const std::string tail = " currently in use";
        kit.printCentred(chooserWindow, 1, textAttr, literalText(shownTail(lastFile, rowWidth() - tail.size())) + tail);
    }

    // Row 6: drive and directory, the tail of a path too long for the row.
    void showPlace() {
        const std::size_t width = rowWidth();
        kit.printAt(chooserWindow, 2, 6, textAttr, std::string(width, ' '));
        kit.printAt(chooserWindow, 2, 6, textAttr, literalText(shownTail(place.drive + place.directory, width)));
    }

    // The ok button: a name comes back; a wildcard mask becomes the pattern
    // and the lists follow it. Returns true when the dialog ends.
    bool confirm(const Place& at, std::string& result) {
        if (!isWildcard(at.mask)) {
            result = at.drive + at.directory + at.mask;
            return true;
        }
        if (moveTo(at)) {
            pattern = place.mask;
            redefineLists();
            showPlace();
        }
        defineNameField();
        kit.setCurrentItem(nameItem);
        return false;
    }

    // ENTER in the name field: take the typed text, then act as ok. A file
    // chosen from the list and left as the field shows it is that file.
    bool takeField(std::string& result) {
        if (lastChosen != 0 && field == fieldSet) return confirm(place, result);
        Place taken;
        if (takeText(field, place.directory, taken)) return confirm(taken, result);
        defineNameField();
        return false;
    }

    std::string run(std::string& startDirectory, const std::string& title, std::string& lastFile) {
        kit.openWindow(10, 1, 72, 23, frame::solid + frame::shadow + frame::seeThroughShadow, accentAttr, title,
                       chooserWindow);
        kit.setWindowColour(chooserWindow, textAttr);
        if (lastFile.empty()) lastFile = "no user file";
        showInUse(lastFile);
        kit.printFormatted(chooserWindow, 2, 4, textAttr, "File \\s7EN\\qame:");
        kit.printFormatted(chooserWindow, 17, 7, textAttr,
                           " \\s7EF\\qiles                        \\s7ED\\qirs/Drives");
        for (const ChooserAction& action : actions)
            kit.printFormatted(chooserWindow, action.column, action.row, textAttr,
                               "\\s7E" + action.keyName + "\\q " + action.name);

        Place start;
        if (!takeText(startDirectory + pattern, "", start)) {
            start.driveNumber = kit.getCurrentDrive();
            start.drive = std::string(1, static_cast<char>('A' + start.driveNumber - 1)) + ":";
            start.directory = currentDirectory(start.driveNumber);
            start.mask = pattern;
        }
        if (!folderReadable(start)) start.directory = currentDirectory(start.driveNumber);
        place = start;
        if (!readLists(place, files, dirs, folderEntries)) {
            showMessage(program, folderUnreadableMessage(place.drive + place.directory));
            files.assign(1, noFiles);
            dirs.clear();
            if (place.directory != "\\") dirs.push_back("..");
            folderEntries = dirs.size();
            appendDrives(dirs);
        }

        kit.beginItems(chooserWindow, 5, nameItem);
        defineNameField();
        kit.setWindowColour(chooserWindow, textAttr);
        defineLists();
        kit.defineButton(okItem, {.column = 19, .row = 17, .frameStyle = frame::doubleLine,
                                  .frameColour = fieldAttr, .textColour = accentAttr, .text = "  ok  "});
        kit.defineButton(cancelItem, {.column = 31, .row = 17, .frameStyle = frame::single,
                                      .frameColour = fieldAttr, .textColour = accentAttr,
                                      .text = "  cancel  "});
        showPlace();

        std::string result;
        for (;;) {
            const ItemsReport report = kit.runItems();
            if (report.outcome == ItemsOutcome::failed) {
                result.clear();
                break;
            }
            if (report.outcome == ItemsOutcome::key) {
                const ChooserAction* action = report.key == 0 ? pressedAction() : nullptr;
                for (const ChooserAction& way : actions)
                    if (report.key != 0 && report.key == way.key) action = &way;
                if (action) {
                    const std::string folder = place.drive + place.directory;
                    const std::string chosen =
                        lastChosen == 0 ? std::string() : folder + files[static_cast<std::size_t>(lastChosen - 1)];
                    result = action->run(folder, chosen);
                    if (!result.empty()) break;
                    // The name field as the chooser opened: the pattern
                    // in capitals.
                    Place shown = place;
                    shown.mask = upperCase(pattern);
                    if (moveTo(shown)) {
                        redefineLists();
                        showPlace();
                    }
                    defineNameField();
                    continue;
                }
                if (report.key == keys::altLetter('N')) kit.setCurrentItem(nameItem);
                else if (report.key == keys::altLetter('F')) kit.setCurrentItem(fileItem);
                else if (report.key == keys::altLetter('D')) kit.setCurrentItem(dirItem);
                else if (report.key == keys::enter && report.item == nameItem && takeField(result)) break;
                continue;
            }
            if (report.item == nameItem) {
                if (takeField(result)) break;
                continue;
            }
            if (report.item == fileItem) {
                const int entry = report.chosen;
                if (entry < 1 || entry > static_cast<int>(files.size())) continue;
                const std::string& name = files[static_cast<std::size_t>(entry - 1)];
                if (name == noFiles && files.size() == 1) continue;
                if (entry == lastChosen) {
                    result = place.drive + place.directory + name;
                    break;
                }
                lastChosen = entry;
                place.mask = name;
                defineNameField();
            } else if (report.item == dirItem) {
                const int entry = report.chosen;
                if (entry < 1 || entry > static_cast<int>(dirs.size())) continue;
                const std::string name = dirs[static_cast<std::size_t>(entry - 1)];
                lastChosen = 0;
                if (place.mask != pattern) {
                    place.mask = pattern;
                    defineNameField();
                }
                Place next = place;
                // A drive by its place in the list: folder names may hold "[" too.
                if (static_cast<std::size_t>(entry) > folderEntries) {
                    next.drive = std::string(1, name[2]) + ":";
                    next.driveNumber = driveNumberOf(next.drive);
                    if (!drivePresent(next.driveNumber)) {
                        showMessage(program, driveMissingMessage(next.drive));
                        continue;
                    }
                    next.directory = currentDirectory(next.driveNumber);
                } else if (name == "..") {
                    const std::size_t cut = next.directory.rfind('\\', next.directory.size() - 2);
                    next.directory = cut == std::string::npos ? "\\" : next.directory.substr(0, cut + 1);
                } else {
                    next.directory += name + "\\";
                }
                if (moveTo(next)) {
                    redefineLists();
                    showPlace();
                }
            } else if (report.item == okItem) {
                if (confirm(place, result)) break;
            } else if (report.item == cancelItem) {
                result.clear();
                break;
            }
        }
        startDirectory = place.directory;
        kit.closeWindow(chooserWindow);
        return result;
    }
};

}  // namespace

std::string chooseFile(Program& program, std::string& startDirectory, std::string& pattern,
                       const std::string& title, std::string& lastFile,
                       const std::vector<ChooserAction>& actions) {
    ItemSetScope keep(program.kit);
    Chooser chooser(program, pattern, actions);
    return chooser.run(startDirectory, title, lastFile);
}

std::string chooseFile(Program& program, std::string& startDirectory, std::string& pattern,
                       const std::string& title, std::string& lastFile) {
    return chooseFile(program, startDirectory, pattern, title, lastFile, {});
}

}  // namespace suntally
