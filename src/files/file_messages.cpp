#include "files/file_messages.h"

#include <algorithm>
#include <functional>

#include "kit/kit.h"
#include "platform/dos_files.h"
#include "rules/number_text.h"

namespace suntally {
namespace {

constexpr std::size_t indent = 5;
constexpr std::size_t lineWidth = 36;
constexpr std::size_t boxRows = 9;

// text as lines of the box, each indented, broken at blanks where it can be,
// else behind the last "\" of a file name, and anywhere in a word longer
// than a line. Names are shown as they are: a "~" in one is no line break.
std::string indentedLines(const std::string& text) {
    const std::size_t room = lineWidth - indent;
    std::string lines;
    std::size_t start = 0;
    while (start < text.size()) {
        std::size_t length = std::min(room, text.size() - start);
        if (start + length < text.size()) {
            const std::size_t blank = text.rfind(' ', start + length);
            const std::size_t folder = text.rfind('\\', start + length - 1);
            if (blank != std::string::npos && blank > start) {
                length = blank - start;
            } else if (folder != std::string::npos && folder > start) {
                length = folder + 1 - start;
            }
        }
        lines += "~" + std::string(indent, ' ') + literalText(text.substr(start, length));
        start += length;
        while (start < text.size() && text[start] == ' ') ++start;
    }
    return lines;
}

// The rows a box text fills: each "~" that is not a name's own starts one.
std::size_t rowsOf(const std::string& boxText) {
    std::size_t rows = 1;
    for (std::size_t i = 0; i < boxText.size(); ++i) {
        if (boxText[i] == '\0') ++i;  // literalText's mark: the next character is shown
        else if (boxText[i] == '~') ++rows;
    }
    return rows;
}

// A name as the screen shows it.
std::string shown(const std::string& name) { return DosFiles::shownName(name); }

// The message that build makes around the lines of a name (followed by
// after), within the box's rows: a name too long for them keeps its tail
// behind "...", so that the file's own name is what stays.
std::string aroundName(const std::string& name, const std::string& after,
                       const std::function<std::string(const std::string& nameLines)>& build) {
    const std::string whole = shown(name);
    std::string text;
    for (std::size_t cut = 0; cut <= whole.size(); ++cut) {
        const std::string kept = cut == 0 ? whole : "..." + whole.substr(std::min(whole.size(), cut + 3));
        text = build(indentedLines(kept + after));
        if (rowsOf(text) <= boxRows) break;
    }
    return text;
}

}  // namespace

std::string missingFileMessage(const std::string& name) {
    return aroundName(name, " does not exist", [](const std::string& lines) {
        return lines + "~~     Make sure all SUNTALLY ~      files are in the same~      "
                       "directory, and start the~      program from that directory.";
    });
}

std::string driveMissingMessage(const std::string& drive) {
    return indentedLines("Drive " + drive + " is not present.") + "~" +
           indentedLines("The list stays where it was.");
}

std::string folderUnreadableMessage(const std::string& folder) {
    return aroundName(folder, "", [](const std::string& lines) {
        return indentedLines("The folder") + lines + indentedLines("cannot be read.") + "~" +
               indentedLines("The list stays where it was.");
    });
}

std::string refusedFileMessage(const std::string& name, const std::string& reason) {
    return aroundName(name, "", [&reason](const std::string& lines) {
        return lines + indentedLines("cannot be used:") + indentedLines(reason) + "~" +
               indentedLines("The data in use stay unchanged.");
    });
}

std::string unfitValueReason(const std::string& fieldLabel, float value) {
    return "the value " + numberItem(value) + " does not fit the field \"" + fieldLabel + "\"";
}

std::string quoteInNameMessage(const std::string& dataFileName) {
    return aroundName(dataFileName, "", [](const std::string& lines) {
        return lines +
               indentedLines("cannot be named in a user file: the double quote in it would end "
                             "the name.") +
               "~" + indentedLines("Nothing was saved.");
    });
}

std::string readFailedMessage(const std::string& name, const std::string& reason) {
    return aroundName(name, "", [&reason](const std::string& lines) {
        return lines + indentedLines("cannot be read:") + indentedLines(reason) + "~" +
               indentedLines("The data in use stay unchanged.");
    });
}

std::string writeFailedMessage(const std::string& name, const std::string& reason) {
    return aroundName(name, "", [&reason](const std::string& lines) {
        return lines + indentedLines("cannot be written:") + indentedLines(reason) + "~" +
               indentedLines("Nothing was saved.");
    });
}

std::string printFailedMessage(const std::string& port, const std::string& target,
                               const std::string& reason) {
    return aroundName(target, "", [&](const std::string& lines) {
        return "~" + indentedLines("Printing on " + port + " failed:") + lines + indentedLines(reason);
    });
}

}  // namespace suntally
