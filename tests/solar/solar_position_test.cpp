#include "solar/solar_position.h"

#include <gtest/gtest.h>

namespace suntally {
namespace {

// The worked example of the algorithm's publication: 17 October 2003,
// 12:30:30 local standard time (-7 h), Golden, Colorado.
SolarPosition goldenExample() {
    SolarTime time;
    time.year = 2003;
    time.month = 10;
    time.day = 17;
    time.hour = 12;
    time.minute = 30;
    time.second = 30.0;
    time.timeZone = -7.0;
    time.deltaT = 67.0;
    SolarSite site;
    site.latitude = 39.742476;
    site.longitude = -105.1786;
    site.elevation = 1830.14;
    site.pressure = 820.0;
    site.temperature = 11.0;
    site.refraction = 0.5667;
    return solarPosition(time, site);
}

TEST(SolarPosition, PublishedExampleIntermediateResults) {
    const SolarPosition sun = goldenExample();
    // The periodic terms show in L, B and R at the published ten decimals.
    EXPECT_NEAR(sun.julianDay, 2452930.312847, 5e-7);
    EXPECT_NEAR(sun.heliocentricLongitude, 24.0182616917, 5e-10);
    EXPECT_NEAR(sun.heliocentricLatitude, -0.0001011219, 5e-11);
    EXPECT_NEAR(sun.radiusVector, 0.9965422974, 5e-11);
    EXPECT_NEAR(sun.nutationLongitude, -0.00399840, 5e-9);
    EXPECT_NEAR(sun.nutationObliquity, 0.00166657, 5e-9);
    EXPECT_NEAR(sun.obliquity, 23.440465, 5e-7);
    EXPECT_NEAR(sun.apparentSunLongitude, 204.0085519281, 5e-10);
    EXPECT_NEAR(sun.hourAngle, 11.105902, 5e-7);
    EXPECT_NEAR(sun.declination, -9.316179, 5e-7);
}

TEST(SolarPosition, PublishedExampleZenithAndAzimuth) {
    const SolarPosition sun = goldenExample();
    EXPECT_NEAR(sun.zenith, 50.11162, 5e-6);
    EXPECT_NEAR(sun.azimuth, 194.34024, 5e-6);
}

TEST(SolarPosition, JulianDayAcrossTheCalendarReform) {
    // Dates of the publication's table of Julian days.
    struct Case {
        int year, month, day;
        double hours, jd;
    };
    const Case cases[] = {
        {2000, 1, 1, 12.0, 2451545.0}, {1999, 1, 1, 0.0, 2451179.5}, {1987, 1, 27, 0.0, 2446822.5},
        {1987, 6, 19, 12.0, 2446966.0}, {1988, 1, 27, 0.0, 2447187.5}, {1988, 6, 19, 12.0, 2447332.0},
        {1900, 1, 1, 0.0, 2415020.5},  {1600, 1, 1, 0.0, 2305447.5},  {1600, 12, 31, 0.0, 2305812.5},
        {837, 4, 10, 7.2, 2026871.8},  {-123, 12, 31, 0.0, 1676496.5}, {-122, 1, 1, 0.0, 1676497.5},
        {-1000, 7, 12, 12.0, 1356001.0}, {-1000, 2, 29, 0.0, 1355866.5}, {-1001, 8, 17, 21.6, 1355671.4},
        {-4712, 1, 1, 12.0, 0.0},
    };
    for (const Case& c : cases) {
        EXPECT_NEAR(julianDay(c.year, c.month, c.day, c.hours), c.jd, 1e-6)
            << c.year << "-" << c.month << "-" << c.day;
    }
}

TEST(SolarPosition, SunBelowTheHorizonAtMidnightAndNoRefractionThere) {
    SolarTime time;
    time.year = 2003;
    time.month = 10;
    time.day = 17;
    time.timeZone = -7.0;
    SolarSite site;
    site.latitude = 39.742476;
    site.longitude = -105.1786;
    const SolarPosition night = solarPosition(time, site);
    EXPECT_GT(night.zenith, 130.0);
    // Far below the horizon no refraction is added: the pressure changes nothing.
    site.pressure = 500.0;
    EXPECT_DOUBLE_EQ(solarPosition(time, site).zenith, night.zenith);
}

TEST(ExtraterrestrialIrradiance, SpencerSeriesOverTheYear) {
    // 1 January (day angle 0): 1367 x (1.00011 + 0.034221 + 0.000719).
    EXPECT_NEAR(extraterrestrialIrradiance(1), 1367.0 * 1.03505, 1e-9);
    // The harmonics cancel over the 365 days: the mean is 1367 x 1.00011.
    double sum = 0.0;
    for (int day = 1; day <= 365; ++day) sum += extraterrestrialIrradiance(day);
    EXPECT_NEAR(sum / 365.0, 1367.0 * 1.00011, 1e-9);
    // Near perihelion (3 January) and aphelion (4 July): 1367 / r^2 with
    // r = 0.98329 and 1.01671 astronomical units.
    EXPECT_NEAR(extraterrestrialIrradiance(3), 1413.9, 1.5);
    EXPECT_NEAR(extraterrestrialIrradiance(185), 1322.4, 1.5);
}

TEST(RelativeAirMass, KastenAndYoung) {
    // 1 / (cos Z + 0.50572 (96.07995 - Z)^-1.6364):
    // Z = 0:  0.50572 x 96.07995^-1.6364 = 2.8806E-4, 1 / 1.00028806 = 0.999712
    // Z = 60: 0.50572 x 36.07995^-1.6364 = 1.43119E-3, 1 / 0.50143119 = 1.99429
    // Z = 90: 0.50572 x 6.07995^-1.6364 = 0.026372, 1 / 0.026372 = 37.92
    EXPECT_NEAR(relativeAirMass(0.0), 0.999712, 1e-6);
    EXPECT_NEAR(relativeAirMass(60.0), 1.99429, 1e-5);
    EXPECT_NEAR(relativeAirMass(90.0), 37.92, 0.01);
    EXPECT_EQ(relativeAirMass(90.5), 0.0);
}

}  // namespace
}  // namespace suntally
