#include "shell/program.h"

namespace suntally {
void showMessage(Program&, const std::string&) {}
void showFieldHelp(Program&, bool) {}
void clearMousePresses(Program&) {}
}  // namespace suntally
