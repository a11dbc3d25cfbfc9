#include "files/user_files.h"

namespace suntally {
void selectUserFile(Program& program) { program.userFileLoadedOnce = true; }
void saveUserFile(Program&) {}
}  // namespace suntally
