#include "results/mpt_options.h"

namespace suntally {
void runMptOptions(Program&) {}
}  // namespace suntally
