#include "files/export.h"

namespace suntally {

void exportResults(Program&) {}

std::string resultsReport(const Program&) { return {}; }

std::string resultsTextFile(const Program&) { return {}; }

}  // namespace suntally
