#include "screens/introduction.h"

namespace suntally {
void showIntroduction(Program&) {}
}  // namespace suntally
