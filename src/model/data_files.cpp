#include "model/data_files.h"

namespace suntally {

// placeholders
LoadResult parseModuleFile(std::string_view, ModuleCurve&, float&) { return {false, "is not a text file"}; }
LoadResult parseWireFile(std::string_view, WireTable&) { return {false, "is not a text file"}; }
LoadResult parseUserFile(std::string_view, SystemDescription&) { return {false, "is not a text file"}; }
std::string userFileLine(const SystemDescription&) { return "\r\n"; }

}  // namespace suntally
