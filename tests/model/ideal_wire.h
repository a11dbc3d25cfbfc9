#pragma once
// One gauge without resistance, for the years that compare a module alone.
#include "model/records.h"

namespace suntally {

inline WireTable idealWire() {
    WireTable wire;
    wire.ohmsPerCmfAt0 = 1;
    wire.rows[0] = {"   0", 1, 1e6f, 0};
    wire.rowCount = 1;
    return wire;
}

}  // namespace suntally
