#pragma once
// Reading and writing the module, wire and user files from and to bytes.
// A loader reads into a fresh record; the caller takes it over only when the
// whole file was read. A refused file gives a reason to show the user.
#include <string>
#include <string_view>

#include "model/records.h"

namespace suntally {

struct LoadResult {
    bool ok = false;
    std::string reason;  // what is wrong, for the message box (empty when ok)
};

// Module file: title, price, temperature, irradiance, short-circuit current,
// then voltage and current of each point (at most 201). Only a sound file
// changes curve and price: curve becomes the file's curve (slots behind its
// last point zero), price the module price.
LoadResult parseModuleFile(std::string_view bytes, ModuleCurve& curve, float& price);

// Wire file: title, construction, lbs/cmf, ohms/cmf at 0 C, temperature
// coefficient, temperature, then rows of label, circular mils, ampacity,
// price per foot (at most 30); labels right-justified to 4 characters.
LoadResult parseWireFile(std::string_view bytes, WireTable& table);

// User file: one line of twelve items (MPT flag, efficiency, battery voltage,
// series, parallel, distance, module price, misc cost, static drop,
// resistance, module file name, wire file name).
LoadResult parseUserFile(std::string_view bytes, SystemDescription& system);
std::string userFileLine(const SystemDescription& system);

}  // namespace suntally
