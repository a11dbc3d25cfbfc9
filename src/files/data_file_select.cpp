#include "files/data_file_select.h"

namespace suntally {
void selectModuleFile(Program&) {}
void selectWireFile(Program& program) { program.loadNamedFiles = false; }
}  // namespace suntally
