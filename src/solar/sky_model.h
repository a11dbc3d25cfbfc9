#pragma once
// Irradiance on a tilted array from the hour's global, direct normal and
// diffuse horizontal irradiance: the beam on the plane by the angle of
// incidence, the sky's diffuse by the Perez (1990) model or the isotropic
// one, and the ground's reflection by its albedo. All in double, W/m2 and
// degrees; nothing here is stored in a record.
#include <vector>

#include "solar/array_orientation.h"

#include "solar/solar_position.h"
#include "solar/weather_file.h"

namespace suntally {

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

// The sun of a weather hour: the values are for the hour that ends at the
// stamp, so the sun is placed at its middle (stamp 13:00: 12:30 local
// standard time). The site's pressure comes from its elevation by the
// standard atmosphere, its temperature is the year's mean dry-bulb, and
// terrestrial time runs 67 s ahead of universal time.
SolarTime middleOfHour(const WeatherHour& hour, double timeZone);
SolarSite solarSite(const WeatherYear& year);

// The sun of every hour of a weather year, at the middle of the hour. It
// depends on the file only (its site and stamps), not on the array: work
// it out once per weather file.
struct SunHour {
    double zenith = 0.0;   // apparent, degrees
    double azimuth = 0.0;  // from north eastward, degrees
};
std::vector<SunHour> sunOfYear(const WeatherYear& year);

// The same for the hours with light only: an hour whose global, direct and
// diffuse irradiance are all 0 gives the array nothing wherever the sun is,
// so its sun is not worked out and stands below the horizon (darkZenith).
// Every other hour's sun is sunOfYear's, bit for bit; the hours are shared
// among a few threads.
constexpr double darkZenith = 180.0;
bool hourHasLight(const WeatherHour& hour);
std::vector<SunHour> sunOfLitHours(const WeatherYear& year);

// One hour of the year on the array.
struct ArrayHour {
    double sunZenith = 0.0;   // apparent, at the middle of the hour, degrees
    double sunAzimuth = 0.0;  // from north eastward, degrees
    PlaneIrradiance plane;    // nothing while the sun is below the horizon
    double ambient = 0.0;     // the hour's dry-bulb temperature, C
    double aoi = 90.0;        // the sun's angle of incidence on the array, degrees
};

// Every hour of a weather year on an array, from the year's sun (one
// SunHour per hour of the year) or working the sun of its lit hours out
// first. With
// fileAlbedo an hour for which the file gives an albedo reflects by it; the
// others by the array's.
std::vector<ArrayHour> arrayYear(const WeatherYear& year, const std::vector<SunHour>& sun,
                                 const ArrayOrientation& array, SkyDiffuseModel model, bool fileAlbedo = false);
std::vector<ArrayHour> arrayYear(const WeatherYear& year, const ArrayOrientation& array,
                                 SkyDiffuseModel model, bool fileAlbedo = false);

}  // namespace suntally
