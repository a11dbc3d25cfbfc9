#include "shell/program.h"

namespace suntally {
int runSuntally(Platform&) { return 0; }
}  // namespace suntally
