#include "screens/closing_screen.h"

namespace suntally {
void showClosingScreen(Program&) {}
}  // namespace suntally
