#include "solar/sky_model.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <string>

#include "solar/cell_temperature.h"

namespace suntally {
namespace {

// The hand-worked hour: 21 June (day 172), the sun at zenith 40 degrees and
// azimuth 160 (south-south-east), DNI 600 and DHI 150 W/m2, so
// GHI = 600 cos 40 + 150 = 609.627 W/m2; an array tilted 30 degrees facing
// south (azimuth 180) over ground of albedo 0.2.
const HourIrradiance handHour{609.627, 600.0, 150.0};
const ArrayOrientation handArray{30.0, 180.0, 0.2};

TEST(SkyModel, PerezHandWorkedHour) {
    // 1. Angle of incidence:
    //    cos AOI = cos 40 cos 30 + sin 40 sin 30 cos(160 - 180)
    //            = 0.766044 x 0.866025 + 0.642788 x 0.5 x 0.939693
    //            = 0.663414 + 0.302012 = 0.965425, AOI = 15.110 degrees.
    EXPECT_NEAR(angleOfIncidence(40.0, 160.0, handArray), 15.1104, 1e-4);
    // 2. Beam on the plane: 600 x 0.965425 = 579.255.
    // 3. Clearness: Z = 0.698132 rad, 1.041 Z^3 = 0.354212,
    //    epsilon = ((150 + 600) / 150 + 0.354212) / 1.354212 = 3.95375: bin 6
    //    (2.8 to 4.5): f11 1.132, f12 -1.237, f13 -0.412, f21 0.288,
    //    f22 -0.823, f23 0.056.
    EXPECT_EQ(perezClearnessBin(3.95375), 6);
    // 4. Brightness: day angle 2 pi 171 / 365 = 2.943629, Spencer's
    //    E0 = 1367 x 0.967443 = 1322.494; Kasten-Young air mass at 40
    //    degrees 1 / (0.766044 + 0.000695) = 1.304224;
    //    delta = 150 x 1.304224 / 1322.494 = 0.147928.
    // 5. F1 = 1.132 - 1.237 x 0.147928 - 0.412 x 0.698132 = 0.661383,
    //    F2 = 0.288 - 0.823 x 0.147928 + 0.056 x 0.698132 = 0.205351.
    // 6. a = cos AOI = 0.965425, b = max(cos 85, cos 40) = 0.766044, a/b = 1.260273.
    // 7. Sky diffuse = 150 x ((1 - 0.661383) x (1 + cos 30) / 2
    //                         + 0.661383 x 1.260273 + 0.205351 x sin 30)
    //                = 150 x (0.315934 + 0.833524 + 0.102675) = 187.820.
    // 8. Ground: 609.627 x 0.2 x (1 - cos 30) / 2 = 8.1674.
    // Total 579.255 + 187.820 + 8.167 = 775.243 W/m2.
    const PlaneIrradiance plane =
        planeOfArrayIrradiance(handHour, 40.0, 160.0, 172, handArray, SkyDiffuseModel::perez);
    EXPECT_NEAR(plane.beam, 579.255, 1e-3);
    EXPECT_NEAR(plane.skyDiffuse, 187.820, 1e-3);
    EXPECT_NEAR(plane.groundReflected, 8.1674, 1e-4);
    EXPECT_NEAR(plane.total(), 775.243, 2e-3);
}

TEST(SkyModel, AngleOfIncidenceAtThePublishedSunPosition) {
    // The solar position publication's example surface: slope 30 degrees,
    // turned 10 degrees east of south (azimuth 170 from north), with the
    // sun at zenith 50.11162, azimuth 194.34024: incidence 25.18700.
    EXPECT_NEAR(angleOfIncidence(50.11162, 194.34024, ArrayOrientation{30.0, 170.0, 0.2}), 25.18700,
                5e-5);
}

TEST(SkyModel, IsotropicHandWorkedHour) {
    // The same hour: sky diffuse 150 x (1 + cos 30) / 2 = 139.952, beam and
    // ground as above.
    const PlaneIrradiance plane =
        planeOfArrayIrradiance(handHour, 40.0, 160.0, 172, handArray, SkyDiffuseModel::isotropic);
    EXPECT_NEAR(plane.beam, 579.255, 1e-3);
    EXPECT_NEAR(plane.skyDiffuse, 139.952, 1e-3);
    EXPECT_NEAR(plane.groundReflected, 8.1674, 1e-4);
}

TEST(SkyModel, ClearnessBinBounds) {
    struct Case {
        double epsilon;
        int bin;
    };
    const Case cases[] = {{1.0, 1},   {1.0649, 1}, {1.065, 2}, {1.2299, 2}, {1.23, 3}, {1.5, 4},
                          {1.95, 5},  {2.8, 6},    {4.4999, 6}, {4.5, 7},   {6.1999, 7}, {6.2, 8},
                          {40.0, 8}};
    for (const Case& c : cases) EXPECT_EQ(perezClearnessBin(c.epsilon), c.bin) << c.epsilon;
}

TEST(SkyModel, NothingWithTheSunBelowTheHorizon) {
    // A sunrise hour whose values say there is light, the sun at its middle
    // still below the horizon: the array gets nothing.
    const HourIrradiance dawn{20.0, 5.0, 18.0};
    for (SkyDiffuseModel model : {SkyDiffuseModel::perez, SkyDiffuseModel::isotropic}) {
        const PlaneIrradiance plane = planeOfArrayIrradiance(dawn, 90.5, 80.0, 100, handArray, model);
        EXPECT_EQ(plane.total(), 0.0);
    }
}

TEST(SkyModel, SunBehindTheArrayAndOvercastAndFlat) {
    // The sun behind the plane (north-west, array facing south, steep):
    // no beam, and the Perez circumsolar term a = 0.
    const ArrayOrientation steep{80.0, 180.0, 0.2};
    EXPECT_GT(angleOfIncidence(70.0, 320.0, steep), 90.0);
    const PlaneIrradiance behind =
        planeOfArrayIrradiance(handHour, 70.0, 320.0, 172, steep, SkyDiffuseModel::perez);
    EXPECT_EQ(behind.beam, 0.0);
    EXPECT_GE(behind.skyDiffuse, 0.0);
    // No diffuse light: no sky diffuse either (and no division by zero).
    const HourIrradiance noDiffuse{500.0, 700.0, 0.0};
    EXPECT_EQ(planeOfArrayIrradiance(noDiffuse, 40.0, 160.0, 172, handArray, SkyDiffuseModel::perez)
                  .skyDiffuse,
              0.0);
    // A flat array sees the horizontal values: beam DNI cos Z plus all the
    // diffuse (the horizon band's F2 sin 0 vanishes), no ground.
    const ArrayOrientation flat{0.0, 180.0, 0.2};
    const PlaneIrradiance level =
        planeOfArrayIrradiance(handHour, 40.0, 160.0, 172, flat, SkyDiffuseModel::perez);
    EXPECT_NEAR(level.beam + level.skyDiffuse, handHour.ghi, 1e-2);
    EXPECT_EQ(level.groundReflected, 0.0);
}

TEST(CellTemperature, FromAmbientByNoct) {
    // At the NOCT conditions (20 C, 800 W/m2) the cell is at NOCT.
    EXPECT_DOUBLE_EQ(cellTemperatureFromAmbient(20.0, 45.0, 800.0), 45.0);
    // 5 C ambient, NOCT 47, 600 W/m2: 5 + 27 / 800 x 600 = 25.25.
    EXPECT_DOUBLE_EQ(cellTemperatureFromAmbient(5.0, 47.0, 600.0), 25.25);
    EXPECT_DOUBLE_EQ(cellTemperatureFromAmbient(-3.0, 45.0, 0.0), -3.0);
}

}  // namespace
}  // namespace suntally

namespace suntally {
namespace {

WeatherYear shippedYear() {
    std::string folder = SUNTALLY_EXAMPLES_DIR;
    if (const char* examples = std::getenv("SUNTALLY_EXAMPLES")) folder = examples;
    std::ifstream in(folder + "/703165TY.CSV", std::ios::binary);
    const std::string bytes{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    WeatherYear year;
    EXPECT_TRUE(parseWeatherFile(bytes, year).ok());
    return year;
}

TEST(ArrayYear, TheSunAtTheMiddleOfEachHour) {
    WeatherHour hour;
    hour.year = 1991;
    hour.month = 7;
    hour.day = 3;
    hour.hour = 13;
    const SolarTime noon = middleOfHour(hour, -9.0);
    EXPECT_EQ(noon.hour, 12);
    EXPECT_EQ(noon.minute, 30);
    EXPECT_EQ(noon.timeZone, -9.0);
    hour.hour = 24;  // the last hour of a day: 23:30 of the same day
    const SolarTime late = middleOfHour(hour, -9.0);
    EXPECT_EQ(late.day, 3);
    EXPECT_EQ(late.hour, 23);
    EXPECT_EQ(late.minute, 30);
}

TEST(ArrayYear, FlatArrayGivesBackTheFilesGlobalIrradiance) {
    // The file's global horizontal irradiance is its beam DNI cos Z plus its
    // diffuse, with the sun at the middle of the hour: a flat array must get
    // it back hour by hour where the sun is well up. A sun at the stamp (half
    // an hour late) or a time zone of the wrong sign would not.
    const WeatherYear year = shippedYear();
    ASSERT_EQ(year.hours.size(), hoursPerYear);
    const std::vector<ArrayHour> flat =
        arrayYear(year, ArrayOrientation{0.0, 180.0, 0.2}, SkyDiffuseModel::perez);
    ASSERT_EQ(flat.size(), hoursPerYear);
    double fileGlobal = 0.0;
    double arrayGlobal = 0.0;
    int nightHoursWithLight = 0;
    for (std::size_t i = 0; i < flat.size(); ++i) {
        if (flat[i].sunZenith >= 90.0) {
            EXPECT_EQ(flat[i].plane.total(), 0.0) << i;
            if (year.hours[i].ghi > 0.0) ++nightHoursWithLight;
            continue;
        }
        if (flat[i].sunZenith < 80.0) {
            fileGlobal += year.hours[i].ghi;
            arrayGlobal += flat[i].plane.total();
        }
        EXPECT_EQ(flat[i].ambient, year.hours[i].dryBulb);
    }
    EXPECT_NEAR(arrayGlobal / fileGlobal, 1.0, 0.01) << arrayGlobal << " " << fileGlobal;
    // Hours whose light comes before sunrise or after sunset give nothing.
    EXPECT_GT(nightHoursWithLight, 0);
}

TEST(ArrayYear, TiltedTowardsTheEquatorGetsMoreThanFlat) {
    const WeatherYear year = shippedYear();
    auto sum = [&](const ArrayOrientation& array, SkyDiffuseModel model) {
        double total = 0.0;
        for (const ArrayHour& hour : arrayYear(year, array, model)) total += hour.plane.total();
        return total / 1000.0;
    };
    const double flat = sum({0.0, 180.0, 0.2}, SkyDiffuseModel::perez);
    const double south = sum({45.0, 180.0, 0.2}, SkyDiffuseModel::perez);
    const double north = sum({45.0, 0.0, 0.2}, SkyDiffuseModel::perez);
    const double southIsotropic = sum({45.0, 180.0, 0.2}, SkyDiffuseModel::isotropic);
    EXPECT_GT(south, flat);
    EXPECT_LT(north, flat);
    // Perez gives the circumsolar brightening the isotropic sky leaves out.
    EXPECT_GT(south, southIsotropic);
    std::printf("kWh/m2: flat %.1f, 45 south %.1f (isotropic %.1f), 45 north %.1f\n", flat, south,
                southIsotropic, north);
}

}  // namespace
}  // namespace suntally
