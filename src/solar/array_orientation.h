#pragma once
// The array as the energy year sees it: the way it is tilted and faces, and
// the ground in front of it.
#include "rules/number_reading.h"

namespace suntally {

struct ArrayOrientation {
    double tilt = 0.0;     // from horizontal, degrees (0 flat, 90 vertical)
    double azimuth = 180.0;  // the way the array faces, from north eastward, degrees
    double albedo = 0.2;   // the ground's reflectance
};

// The values an array may be given (the dialog, the command line and the
// user file check against these): tilt 0 to 90, azimuth 0 to 360, albedo 0
// to 1.
constexpr ValueRange tiltRange{0, 90};
constexpr ValueRange azimuthRange{0, 360};
constexpr ValueRange albedoRange{0, 1};

}  // namespace suntally
