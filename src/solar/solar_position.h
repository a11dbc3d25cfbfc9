#pragma once
// The position of the sun for a time and a site: the solar position
// algorithm of Reda and Andreas (2004), with its periodic terms of the
// Earth's heliocentric position and of the nutation, accurate to about
// 0.0003 degrees from the year -2000 to 6000. Also the extraterrestrial
// irradiance (Spencer, 1971) and the relative air mass (Kasten and Young,
// 1989). All in double; nothing here is stored in a record.

namespace suntally {

struct SolarTime {
    int year = 2000;
    int month = 1;   // 1 to 12
    int day = 1;     // 1 to 31
    int hour = 0;    // 0 to 24 (24:00 is midnight at the day's end)
    int minute = 0;
    double second = 0.0;
    double timeZone = 0.0;  // hours east of Greenwich of the local time (-7 for MST)
    double deltaT = 67.0;   // terrestrial time minus universal time, seconds
};

struct SolarSite {
    double latitude = 0.0;    // degrees, north positive
    double longitude = 0.0;   // degrees, east positive
    double elevation = 0.0;   // metres above sea level
    double pressure = 1013.25;   // annual mean local pressure, millibar
    double temperature = 12.0;   // annual mean local temperature, C
    double refraction = 0.5667;  // atmospheric refraction at sunrise and sunset, degrees
};

struct SolarPosition {
    double julianDay = 0.0;
    double heliocentricLongitude = 0.0;  // L, degrees
    double heliocentricLatitude = 0.0;   // B, degrees
    double radiusVector = 0.0;           // R, astronomical units
    double nutationLongitude = 0.0;      // delta psi, degrees
    double nutationObliquity = 0.0;      // delta epsilon, degrees
    double obliquity = 0.0;              // true obliquity of the ecliptic, degrees
    double apparentSunLongitude = 0.0;   // lambda, degrees
    double hourAngle = 0.0;              // observer's hour angle H, degrees
    double declination = 0.0;            // topocentric declination, degrees
    double zenith = 0.0;                 // topocentric zenith, refraction included, degrees
    double azimuth = 0.0;                // from north, eastward, degrees (0 to 360)
};

// Julian day of a calendar date and universal time of day (Gregorian from
// 15 October 1582, Julian before).
double julianDay(int year, int month, int day, double hoursUniversal);

SolarPosition solarPosition(const SolarTime& time, const SolarSite& site);

// Extraterrestrial normal irradiance in W/m2 on day 1 to 366 of the year:
// 1367 W/m2 times Spencer's Fourier series of the Earth-sun distance factor.
double extraterrestrialIrradiance(int dayOfYear);

// Relative (not pressure-corrected) optical air mass at an apparent zenith
// angle in degrees; 0 when the sun is below the horizon (zenith over 90).
double relativeAirMass(double zenithDegrees);

}  // namespace suntally
