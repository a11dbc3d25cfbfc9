// The user-file loader on any bytes: an accepted file writes a line that
// reads back to the same flag and, where the names can be quoted, the same
// names.
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "model/data_files.h"

using namespace suntally;

namespace {

bool quotable(const std::string& name) { return name.find_first_of(std::string("\"\n\0", 3)) == std::string::npos; }

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    SystemDescription system;
    system.moduleFileName = "previous";
    CurveConditions conditions;
    EnergySettings energy;
    const Outcome result = parseUserFile(bytes, system, conditions, energy);
    if (!result.ok()) {
        if (result.reason().empty() || system.moduleFileName != "previous") std::abort();
        return 0;
    }
    if (system.mptInSystem < -32768 || system.mptInSystem > 32767) std::abort();

    const std::string line = userFileLine(system);
    if (line.size() < 2 || line.compare(line.size() - 2, 2, "\r\n") != 0) std::abort();
    SystemDescription again;
    if (!parseTwelveItemsOnly(line, again).ok()) std::abort();
    if (again.mptInSystem != system.mptInSystem) std::abort();
    if (quotable(system.moduleFileName) && quotable(system.wireFileName) &&
        (again.moduleFileName != system.moduleFileName || again.wireFileName != system.wireFileName))
        std::abort();
    return 0;
}
