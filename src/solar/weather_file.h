#pragma once
// Reading a weather year from the bytes of a TMY3 CSV file (NREL's
// typical meteorological year) or an EnergyPlus weather (EPW) file: the
// site from the header and, per hour, the stamp, the global horizontal,
// direct normal and diffuse horizontal irradiance and the dry-bulb
// temperature. Values are for the hour that ends at the stamp, in local
// standard time. All values are kept in double.
//
// A year is 8,760 hours from 1 January 01:00 to 31 December 24:00 in
// order. A leap year's 29 February (24 hours, a file of 8,784) is left out,
// so every year read has the same 365 days; any other count, an hour out of
// its place, or a value that is missing or not a number refuses the file.
#include <limits>
#include <string>
#include <string_view>
#include <vector>

#include "rules/result.h"

namespace suntally {

enum class WeatherFormat { tmy3, epw };

struct WeatherSite {
    std::string name;        // station name (EPW: city)
    double latitude = 0.0;   // degrees, north positive
    double longitude = 0.0;  // degrees, east positive
    double timeZone = 0.0;   // hours from Greenwich of local standard time (-7 for MST)
    double elevation = 0.0;  // metres
};

struct WeatherHour {
    int year = 0;   // the year of the stamp (a typical year mixes months of several years)
    int month = 1;  // 1 to 12
    int day = 1;    // 1 to 31
    int hour = 1;   // 1 to 24: the hour ends at hour:00
    double ghi = 0.0;      // global horizontal irradiance, W/m2
    double dni = 0.0;      // direct normal irradiance, W/m2
    double dhi = 0.0;      // diffuse horizontal irradiance, W/m2
    double dryBulb = 0.0;  // C
    // Read where the file has them, NaN where it has none or marks them
    // missing (TMY3 -9900, EPW 999): they never refuse a file.
    double windSpeed = std::numeric_limits<double>::quiet_NaN();  // m/s
    double albedo = std::numeric_limits<double>::quiet_NaN();     // 0 to 1
};

constexpr std::size_t hoursPerYear = 8760;

struct WeatherYear {
    WeatherFormat format = WeatherFormat::tmy3;
    WeatherSite site;
    std::vector<WeatherHour> hours;  // hoursPerYear when read
};

// Reads either format, told apart by the first line (EPW begins with
// LOCATION). year receives the file only when it reads whole; a refused
// file fails with the line (from 1) the reason is about.
Outcome parseWeatherFile(std::string_view bytes, WeatherYear& year);

// Day of the year (1 to 365) of a month and day of a year without 29 February.
int dayOfYear(int month, int day);

}  // namespace suntally
