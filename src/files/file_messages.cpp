#include "files/file_messages.h"

#include <algorithm>

#include "kit/kit.h"
#include "platform/dos_files.h"
#include "rules/number_text.h"

namespace suntally {
namespace {

constexpr std::size_t indent = 5;
constexpr std::size_t lineWidth = 36;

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

// A name as the screen shows it.
std::string shown(const std::string& name) { return DosFiles::shownName(name); }

}  // namespace

std::string missingFileMessage(const std::string& name) {
    return "~     " + literalText(shown(name)) +
           " does not exist~~     Make sure all SUNTALLY ~      files are in the same~      "
           "directory, and start the~      program from that directory.";
}

std::string driveMissingMessage(const std::string& drive) {
    return indentedLines("Drive " + drive + " is not present.") + "~" +
           indentedLines("The list stays where it was.");
}

std::string folderUnreadableMessage(const std::string& folder) {
    return indentedLines("The folder") + indentedLines(shown(folder)) +
           indentedLines("cannot be read.") + "~" + indentedLines("The list stays where it was.");
}

std::string refusedFileMessage(const std::string& name, const std::string& reason) {
    return indentedLines(shown(name)) + indentedLines("cannot be used:") + indentedLines(reason) + "~" +
           indentedLines("The data in use stay unchanged.");
}

std::string unfitValueReason(const std::string& fieldLabel, float value) {
    return "the value " + numberItem(value) + " does not fit the field \"" + fieldLabel + "\"";
}

std::string quoteInNameMessage(const std::string& dataFileName) {
    return indentedLines(shown(dataFileName)) +
           indentedLines("cannot be named in a user file: the double quote in it would end "
                         "the name.") +
           "~" + indentedLines("Nothing was saved.");
}

std::string readFailedMessage(const std::string& name, const std::string& reason) {
    return indentedLines(shown(name)) + indentedLines("cannot be read:") + indentedLines(reason) + "~" +
           indentedLines("The data in use stay unchanged.");
}

std::string writeFailedMessage(const std::string& name, const std::string& reason) {
    return indentedLines(shown(name)) + indentedLines("cannot be written:") + indentedLines(reason) + "~" +
           indentedLines("Nothing was saved.");
}

std::string printFailedMessage(const std::string& port, const std::string& target,
                               const std::string& reason) {
    return "~" + indentedLines("Printing on " + port + " failed:") + indentedLines(target) +
           indentedLines(reason);
}

}  // namespace suntally
