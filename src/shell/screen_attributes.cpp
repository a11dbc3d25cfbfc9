#include "shell/program.h"

namespace suntally {
ScreenAttributes ScreenAttributes::colour() { return ScreenAttributes{}; }
ScreenAttributes ScreenAttributes::monochrome() { return ScreenAttributes{}; }
}  // namespace suntally
