#pragma once
#include "state/program.h"

namespace suntally {
// Reads the form, checks the three inputs, runs preparation, the pass of the
// mode, pricing, and continues in the results window. Returns to the main
// loop, which then resumes the form.
void runCalculation(Program& program);
}  // namespace suntally
