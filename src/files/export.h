#pragma once
#include <functional>
#include <string>

#include "state/program.h"

namespace suntally {
// F7: "Print to..." paper, disk or cancel.
void exportResults(Program& program);
// The printed report and the text file as bytes.
std::string resultsReport(const Program& program);
std::string resultsTextFile(const Program& program);
// The file-name dialog of a file written to disk, in F7's colours and with
// its heading: the title and the extension given, no name kept from the last
// time, the bytes asked for when the file is written.
void saveExportedFile(Program& program, const std::string& title, const std::string& extension,
                      std::function<std::string()> contents);
// The same from a view that covers the main screen: the dialog stands in a
// framed window over the TIPS window's place, and what it covered comes back.
void saveExportedFileOverView(Program& program, const std::string& title, const std::string& extension,
                              std::function<std::string()> contents);
// Asks in F7's message box what to save: 1 for the first button, 2 for the
// second, anything else for cancel.
int askSaveChoice(Program& program, const std::string& first, const std::string& second);
}  // namespace suntally
