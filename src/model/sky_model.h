#pragma once
// Irradiance on a tilted array from the hour's global, direct normal and
// diffuse horizontal irradiance: the beam on the plane by the angle of
// incidence, the sky's diffuse by the Perez (1990) model or the isotropic
// one, and the ground's reflection by its albedo. All in double, W/m2 and
// degrees; nothing here is stored in a record.
#include "model/solar_position.h"

namespace suntally {

struct ArrayOrientation {
    double tilt = 0.0;     // from horizontal, degrees (0 flat, 90 vertical)
    double azimuth = 180.0;  // the way the array faces, from north eastward, degrees
    double albedo = 0.2;   // the ground's reflectance
};

enum class SkyDiffuseModel { perez, isotropic };

struct HourIrradiance {
    double ghi = 0.0;  // global horizontal
    double dni = 0.0;  // direct normal
    double dhi = 0.0;  // diffuse horizontal
};

struct PlaneIrradiance {
    double beam = 0.0;
    double skyDiffuse = 0.0;
    double groundReflected = 0.0;
    double total() const { return beam + skyDiffuse + groundReflected; }
};

// Angle between the sun and the array's normal, degrees (0 to 180).
double angleOfIncidence(double sunZenith, double sunAzimuth, const ArrayOrientation& array);

// The sky's clearness bin of the Perez model (1 to 8) for a clearness
// epsilon; the lower bounds of bins 2 to 8 are 1.065, 1.23, 1.5, 1.95,
// 2.8, 4.5 and 6.2.
int perezClearnessBin(double epsilon);

// Perez 1990 sky diffuse on the plane. zenith is the sun's apparent zenith
// (degrees), aoi the angle of incidence, extraterrestrial the normal
// extraterrestrial irradiance and airMass the relative air mass.
double perezSkyDiffuse(const HourIrradiance& hour, double zenith, double aoi,
                       double extraterrestrial, double airMass, double tilt);

// The irradiance on the array with the sun at zenith/azimuth on the given
// day of the year. With the sun below the horizon (zenith 90 or more) the
// array gets nothing, whatever the hour's values say.
PlaneIrradiance planeOfArrayIrradiance(const HourIrradiance& hour, double sunZenith,
                                       double sunAzimuth, int dayOfYear,
                                       const ArrayOrientation& array, SkyDiffuseModel model);

}  // namespace suntally
