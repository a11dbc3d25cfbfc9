#pragma once
// Texts of the message box for the file dialogs and loaders. The box shows
// 9 lines of 36 characters; long names are broken over several lines, and
// every character of a name is shown as it is.
#include <string>

namespace suntally {

// Every text fits the box: a name too long for the rows left keeps its tail
// behind "...".

// The quoted "does not exist" message of the loaders.
std::string missingFileMessage(const std::string& name);
// A drive that is not present ("B:").
std::string driveMissingMessage(const std::string& drive);
// A folder that cannot be listed ("C:\PV\").
std::string folderUnreadableMessage(const std::string& folder);
// A data or user file that was read but refused, with the reason.
std::string refusedFileMessage(const std::string& name, const std::string& reason);
// The reason for refusing a file whose number does not fit the form field
// it goes into, naming the field by its label and the number.
std::string unfitValueReason(const std::string& fieldLabel, float value);
// A user file cannot be saved: a data file's name holds a double quote,
// which would end the name in the file.
std::string quoteInNameMessage(const std::string& dataFileName);
// A file that could not be read or written, with the reason.
std::string readFailedMessage(const std::string& name, const std::string& reason);
std::string writeFailedMessage(const std::string& name, const std::string& reason);
// A report that did not reach the printer port ("LPT 1"), where it went
// (a device, a file or "|" and a command) and why.
std::string printFailedMessage(const std::string& port, const std::string& target,
                               const std::string& reason);

}  // namespace suntally
