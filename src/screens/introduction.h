#pragma once
#include "state/program.h"

namespace suntally {
// The pages of the help screen in window 10: the introduction and then the
// key help (start-up), or the key help alone (F1).
enum class HelpPages { introductionAndKeys, keysOnly };
// Shows them; the caller's item set comes back as it was.
void showIntroduction(Program& program, HelpPages pages);
}  // namespace suntally
