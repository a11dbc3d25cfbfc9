#include "results/calculation_driver.h"

namespace suntally {
void runCalculation(Program&) {}
}  // namespace suntally
