#pragma once
// How a wire table's sizes are named: by their labels as the file gives
// them, and for a table marked as square millimetres with " mm²" behind.
#include <string>

#include "model/records.h"

namespace suntally {

// The marker at the end of a wire file's construction item: its labels
// are square millimetres. A reader that does not know it keeps it as text.
inline constexpr const char* squareMillimetreMarker = " (mm2)";
bool marksSquareMillimetres(const std::string& construction);
// The construction without the marker.
std::string shownConstruction(const WireTable& wire);

// The label of a row: on the screen (code page 437, the label alone for
// gauges), in a code page 437 file (" AWG" or " mm2" behind).
std::string sizeOnScreen(const WireTable& wire, int row);
std::string sizeInFile(const WireTable& wire, int row);
// The unit behind every label in a file: " AWG" or " mm2".
const char* sizeUnitInFile(const WireTable& wire);

}  // namespace suntally
