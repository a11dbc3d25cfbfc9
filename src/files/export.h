#pragma once
#include <string>

#include "state/program.h"

namespace suntally {
// F7: "Print to..." paper, disk or cancel.
void exportResults(Program& program);
// The printed report and the text file as bytes.
std::string resultsReport(const Program& program);
std::string resultsTextFile(const Program& program);
}  // namespace suntally
