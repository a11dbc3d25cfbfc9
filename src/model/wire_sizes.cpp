#include "model/wire_sizes.h"

#include <cstring>

namespace suntally {

namespace {

const std::string& label(const WireTable& wire, int row) { return wire.rows[static_cast<std::size_t>(row)].gauge; }

}  // namespace

bool marksSquareMillimetres(const std::string& construction) {
    const std::size_t n = std::strlen(squareMillimetreMarker);
    return construction.size() >= n && construction.compare(construction.size() - n, n, squareMillimetreMarker) == 0;
}

std::string shownConstruction(const WireTable& wire) {
    if (!marksSquareMillimetres(wire.construction)) return wire.construction;
    return wire.construction.substr(0, wire.construction.size() - std::strlen(squareMillimetreMarker));
}

// An empty label (the table's end) stays empty.
bool withUnit(const WireTable& wire, int row) { return wire.squareMillimetreSizes && !label(wire, row).empty(); }

std::string sizeOnScreen(const WireTable& wire, int row) {
    return withUnit(wire, row) ? label(wire, row) + " mm\xFD" : label(wire, row);
}

std::string sizeInFile(const WireTable& wire, int row) { return label(wire, row) + sizeUnitInFile(wire); }

const char* sizeUnitInFile(const WireTable& wire) { return wire.squareMillimetreSizes ? " mm2" : " AWG"; }

}  // namespace suntally
