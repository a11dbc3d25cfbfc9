#include "shell/form.h"

namespace suntally {
std::string batteryHelpText() { return {}; }
std::string mptHelpText(float) { return {}; }
void rewriteFieldOneHelp(Program&) {}
void storeFieldHelp(Program&) {}
void storeFormStartTexts(Program&) {}
void defineFormTexts(Program&) {}
void defineFormFields(Program&) {}
float fieldValue(const Program&, int) { return 0; }
void rebuildBatteryText(Program&) {}
void writeFormNumbers(Program&) {}
void writePriceText(Program&) {}
}  // namespace suntally
