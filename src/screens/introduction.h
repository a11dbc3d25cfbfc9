#pragma once
#include "state/program.h"

namespace suntally {
// The introduction (first call only) and key help pages in window 10; the
// caller's item set comes back as it was.
void showIntroduction(Program& program);
}  // namespace suntally
