/*
 * Works out where the sun stands in a site's sky, and also gives the irradiance above the
 * atmosphere and the relative air mass. solarPosition turns local time into a Julian day through
 * julianDay, sums the constant term tables for the Earth's place around the sun, and then moves
 * step by step from the ecliptic to the equator and on to the observer's horizon. Each stage feeds
 * the next, so their order matters. Angles are held in degrees between stages and turned into
 * radians for the trigonometry. The functions keep no state between calls and do not check their
 * input ranges. The irradiance and air mass functions stand apart and are not called by
 * solarPosition.
 */
#include "solar/solar_position.h"

#include "solar/angles.h"

#include <array>
#include <cmath>
#include <numbers>
#include <span>

namespace suntally {

namespace {

constexpr double pi = std::numbers::pi;


// An angle in degrees brought into [0, 360).
double limitDegrees(double angle) {
    // fmod keeps the sign of its first argument, so a negative angle stays negative here and needs
    // the turn added below: -30 gives -30, then 330, while 750 gives 30 at once.
    double limited = std::fmod(angle, 360.0);
    if (limited < 0.0) limited += 360.0;
    return limited;
}

// One periodic term of the Earth: A cos(B + C x JME), A in 1E-8 radians
// (1E-8 astronomical units for the radius vector).
struct PeriodicTerm {
    double a;
    // Phase in radians.
    double b;
    // Radians per Julian millennium. 6283.07585 is close to 1000 turns of 2 pi, which is a yearly
    // wave; 0 makes the term a constant.
    double c;
};

// The digit in a table's name is the power of JME its sum is multiplied by. The size is written
// out by hand: extra rows fail to compile, while missing ones are filled with zeros and silently
// add nothing.
constexpr std::array<PeriodicTerm, 64> termsL0{{
    {175347046.0, 0.0, 0.0},
    {3341656.0, 4.6692568, 6283.07585},
    {34894.0, 4.6261, 12566.1517},
    {3497.0, 2.7441, 5753.3849},
    {3418.0, 2.8289, 3.5231},
    {3136.0, 3.6277, 77713.7715},
    {2676.0, 4.4181, 7860.4194},
    {2343.0, 6.1352, 3930.2097},
    {1324.0, 0.7425, 11506.7698},
    {1273.0, 2.0371, 529.691},
    {1199.0, 1.1096, 1577.3435},
    {990.0, 5.233, 5884.927},
    {902.0, 2.045, 26.298},
    {857.0, 3.508, 398.149},
    {780.0, 1.179, 5223.694},
    {753.0, 2.533, 5507.553},
    {505.0, 4.583, 18849.228},
    {492.0, 4.205, 775.523},
    {357.0, 2.92, 0.067},
    {317.0, 5.849, 11790.629},
    {284.0, 1.899, 796.298},
    {271.0, 0.315, 10977.079},
    {243.0, 0.345, 5486.778},
    {206.0, 4.806, 2544.314},
    {205.0, 1.869, 5573.143},
    {202.0, 2.458, 6069.777},
    {156.0, 0.833, 213.299},
    {132.0, 3.411, 2942.463},
    {126.0, 1.083, 20.775},
    {115.0, 0.645, 0.98},
    {103.0, 0.636, 4694.003},
    {102.0, 0.976, 15720.839},
    {102.0, 4.267, 7.114},
    {99.0, 6.21, 2146.17},
    {98.0, 0.68, 155.42},
    {86.0, 5.98, 161000.69},
    {85.0, 1.3, 6275.96},
    {85.0, 3.67, 71430.7},
    {80.0, 1.81, 17260.15},
    {79.0, 3.04, 12036.46},
    {75.0, 1.76, 5088.63},
    {74.0, 3.5, 3154.69},
    {74.0, 4.68, 801.82},
    {70.0, 0.83, 9437.76},
    {62.0, 3.98, 8827.39},
    {61.0, 1.82, 7084.9},
    {57.0, 2.78, 6286.6},
    {56.0, 4.39, 14143.5},
    {56.0, 3.47, 6279.55},
    {52.0, 0.19, 12139.55},
    {52.0, 1.33, 1748.02},
    {51.0, 0.28, 5856.48},
    {49.0, 0.49, 1194.45},
    {41.0, 5.37, 8429.24},
    {41.0, 2.4, 19651.05},
    {39.0, 6.17, 10447.39},
    {37.0, 6.04, 10213.29},
    {37.0, 2.57, 1059.38},
    {36.0, 1.71, 2352.87},
    {36.0, 1.78, 6812.77},
    {33.0, 0.59, 17789.85},
    {30.0, 0.44, 83996.85},
    {30.0, 2.74, 1349.87},
    {25.0, 3.16, 4690.48},
}};

// The first row is the steady motion along the orbit: 628331966747 / 1E8 is about 6283.32 radians,
// or some 1000 turns, per millennium. The other rows are small corrections to it.
constexpr std::array<PeriodicTerm, 34> termsL1{{
    {628331966747.0, 0.0, 0.0},
    {206059.0, 2.678235, 6283.07585},
    {4303.0, 2.6351, 12566.1517},
    {425.0, 1.59, 3.523},
    {119.0, 5.796, 26.298},
    {109.0, 2.966, 1577.344},
    {93.0, 2.59, 18849.23},
    {72.0, 1.14, 529.69},
    {68.0, 1.87, 398.15},
    {67.0, 4.41, 5507.55},
    {59.0, 2.89, 5223.69},
    {56.0, 2.17, 155.42},
    {45.0, 0.4, 796.3},
    {36.0, 0.47, 775.52},
    {29.0, 2.65, 7.11},
    {21.0, 5.34, 0.98},
    {19.0, 1.85, 5486.78},
    {19.0, 4.97, 213.3},
    {17.0, 2.99, 6275.96},
    {16.0, 0.03, 2544.31},
    {16.0, 1.43, 2146.17},
    {15.0, 1.21, 10977.08},
    {12.0, 2.83, 1748.02},
    {12.0, 3.26, 5088.63},
    {12.0, 5.27, 1194.45},
    {12.0, 2.08, 4694.0},
    {11.0, 0.77, 553.57},
    {10.0, 1.3, 6286.6},
    {10.0, 4.24, 1349.87},
    {9.0, 2.7, 242.73},
    {9.0, 5.64, 951.72},
    {8.0, 5.3, 2352.87},
    {6.0, 2.65, 9437.76},
    {6.0, 4.67, 4690.48},
}};

constexpr std::array<PeriodicTerm, 20> termsL2{{
    {52919.0, 0.0, 0.0},
    {8720.0, 1.0721, 6283.0758},
    {309.0, 0.867, 12566.152},
    {27.0, 0.05, 3.52},
    {16.0, 5.19, 26.3},
    {16.0, 3.68, 155.42},
    {10.0, 0.76, 18849.23},
    {9.0, 2.06, 77713.77},
    {7.0, 0.83, 775.52},
    {5.0, 4.66, 1577.34},
    {4.0, 1.03, 7.11},
    {4.0, 3.44, 5573.14},
    {3.0, 5.14, 796.3},
    {3.0, 6.05, 5507.55},
    {3.0, 1.19, 242.73},
    {3.0, 6.12, 529.69},
    {3.0, 0.31, 398.15},
    {3.0, 2.28, 553.57},
    {2.0, 4.38, 5223.69},
    {2.0, 3.75, 0.98},
}};

constexpr std::array<PeriodicTerm, 7> termsL3{{
    {289.0, 5.844, 6283.076},
    {35.0, 0.0, 0.0},
    {17.0, 5.49, 12566.15},
    {3.0, 5.2, 155.42},
    {1.0, 4.72, 3.52},
    {1.0, 5.3, 18849.23},
    {1.0, 5.97, 242.73},
}};

// A row with c = 0 and a phase near pi is a negative constant: 114 x cos(3.142) is about -114.
constexpr std::array<PeriodicTerm, 3> termsL4{{
    {114.0, 3.142, 0.0},
    {8.0, 4.13, 6283.08},
    {1.0, 3.84, 12566.15},
}};

constexpr std::array<PeriodicTerm, 1> termsL5{{
    {1.0, 3.14, 0.0},
}};

// These amplitudes add up to 538E-8 radians, so this table never contributes more than about
// 0.0003 degrees of latitude.
constexpr std::array<PeriodicTerm, 5> termsB0{{
    {280.0, 3.199, 84334.662},
    {102.0, 5.422, 5507.553},
    {80.0, 3.88, 5223.69},
    {44.0, 3.7, 2352.87},
    {32.0, 4.0, 1577.34},
}};

constexpr std::array<PeriodicTerm, 2> termsB1{{
    {9.0, 3.9, 5507.55},
    {6.0, 1.73, 5223.69},
}};

// The constant row is the mean distance, 100013989 / 1E8 = 1.00014 astronomical units; the second
// row is the yearly swing of about 0.0167 around it.
constexpr std::array<PeriodicTerm, 40> termsR0{{
    {100013989.0, 0.0, 0.0},
    {1670700.0, 3.0984635, 6283.07585},
    {13956.0, 3.05525, 12566.1517},
    {3084.0, 5.1985, 77713.7715},
    {1628.0, 1.1739, 5753.3849},
    {1576.0, 2.8469, 7860.4194},
    {925.0, 5.453, 11506.77},
    {542.0, 4.564, 3930.21},
    {472.0, 3.661, 5884.927},
    {346.0, 0.964, 5507.553},
    {329.0, 5.9, 5223.694},
    {307.0, 0.299, 5573.143},
    {243.0, 4.273, 11790.629},
    {212.0, 5.847, 1577.344},
    {186.0, 5.022, 10977.079},
    {175.0, 3.012, 18849.228},
    {110.0, 5.055, 5486.778},
    {98.0, 0.89, 6069.78},
    {86.0, 5.69, 15720.84},
    {86.0, 1.27, 161000.69},
    {65.0, 0.27, 17260.15},
    {63.0, 0.92, 529.69},
    {57.0, 2.01, 83996.85},
    {56.0, 5.24, 71430.7},
    {49.0, 3.25, 2544.31},
    {47.0, 2.58, 775.52},
    {45.0, 5.54, 9437.76},
    {43.0, 6.01, 6275.96},
    {39.0, 5.36, 4694.0},
    {38.0, 2.39, 8827.39},
    {37.0, 0.83, 19651.05},
    {37.0, 4.9, 12139.55},
    {36.0, 1.67, 12036.46},
    {35.0, 1.84, 2942.46},
    {33.0, 0.24, 7084.9},
    {32.0, 0.18, 5088.63},
    {32.0, 1.78, 398.15},
    {28.0, 1.21, 6286.6},
    {28.0, 1.9, 6279.55},
    {26.0, 4.59, 10447.39},
}};

constexpr std::array<PeriodicTerm, 10> termsR1{{
    {103019.0, 1.10749, 6283.07585},
    {1721.0, 1.0644, 12566.1517},
    {702.0, 3.142, 0.0},
    {32.0, 1.02, 18849.23},
    {31.0, 2.84, 5507.55},
    {25.0, 1.32, 5223.69},
    {18.0, 1.42, 1577.34},
    {10.0, 5.91, 10977.08},
    {9.0, 1.42, 6275.96},
    {9.0, 0.27, 5486.78},
}};

constexpr std::array<PeriodicTerm, 6> termsR2{{
    {4359.0, 5.7846, 6283.0758},
    {124.0, 5.579, 12566.152},
    {12.0, 3.14, 0.0},
    {9.0, 3.63, 77713.77},
    {6.0, 1.87, 5573.14},
    {3.0, 5.47, 18849.23},
}};

constexpr std::array<PeriodicTerm, 2> termsR3{{
    {145.0, 4.273, 6283.076},
    {7.0, 3.92, 12566.15},
}};

constexpr std::array<PeriodicTerm, 1> termsR4{{
    {4.0, 2.56, 6283.08},
}};

// One term of the nutation: the multiples of the five arguments (mean
// elongation of the moon, mean anomalies of the sun and of the moon, the
// moon's argument of latitude, the longitude of its ascending node), then
// a + b x JCE for longitude and c + d x JCE for obliquity, in 0.0001".
struct NutationTerm {
    // The order must match the array x in solarPosition, because y[j] multiplies x[j] there.
    std::array<int, 5> y;
    double a;
    double b;
    double c;
    double d;
};

constexpr std::array<NutationTerm, 63> nutationTerms{{
    {{0, 0, 0, 0, 1}, -171996.0, -174.2, 92025.0, 8.9},
    {{-2, 0, 0, 2, 2}, -13187.0, -1.6, 5736.0, -3.1},
    {{0, 0, 0, 2, 2}, -2274.0, -0.2, 977.0, -0.5},
    {{0, 0, 0, 0, 2}, 2062.0, 0.2, -895.0, 0.5},
    {{0, 1, 0, 0, 0}, 1426.0, -3.4, 54.0, -0.1},
    {{0, 0, 1, 0, 0}, 712.0, 0.1, -7.0, 0.0},
    {{-2, 1, 0, 2, 2}, -517.0, 1.2, 224.0, -0.6},
    {{0, 0, 0, 2, 1}, -386.0, -0.4, 200.0, 0.0},
    {{0, 0, 1, 2, 2}, -301.0, 0.0, 129.0, -0.1},
    {{-2, -1, 0, 2, 2}, 217.0, -0.5, -95.0, 0.3},
    {{-2, 0, 1, 0, 0}, -158.0, 0.0, 0.0, 0.0},
    {{-2, 0, 0, 2, 1}, 129.0, 0.1, -70.0, 0.0},
    {{0, 0, -1, 2, 2}, 123.0, 0.0, -53.0, 0.0},
    {{2, 0, 0, 0, 0}, 63.0, 0.0, 0.0, 0.0},
    {{0, 0, 1, 0, 1}, 63.0, 0.1, -33.0, 0.0},
    {{2, 0, -1, 2, 2}, -59.0, 0.0, 26.0, 0.0},
    {{0, 0, -1, 0, 1}, -58.0, -0.1, 32.0, 0.0},
    {{0, 0, 1, 2, 1}, -51.0, 0.0, 27.0, 0.0},
    {{-2, 0, 2, 0, 0}, 48.0, 0.0, 0.0, 0.0},
    {{0, 0, -2, 2, 1}, 46.0, 0.0, -24.0, 0.0},
    {{2, 0, 0, 2, 2}, -38.0, 0.0, 16.0, 0.0},
    {{0, 0, 2, 2, 2}, -31.0, 0.0, 13.0, 0.0},
    {{0, 0, 2, 0, 0}, 29.0, 0.0, 0.0, 0.0},
    {{-2, 0, 1, 2, 2}, 29.0, 0.0, -12.0, 0.0},
    {{0, 0, 0, 2, 0}, 26.0, 0.0, 0.0, 0.0},
    {{-2, 0, 0, 2, 0}, -22.0, 0.0, 0.0, 0.0},
    {{0, 0, -1, 2, 1}, 21.0, 0.0, -10.0, 0.0},
    {{0, 2, 0, 0, 0}, 17.0, -0.1, 0.0, 0.0},
    {{2, 0, -1, 0, 1}, 16.0, 0.0, -8.0, 0.0},
    {{-2, 2, 0, 2, 2}, -16.0, 0.1, 7.0, 0.0},
    {{0, 1, 0, 0, 1}, -15.0, 0.0, 9.0, 0.0},
    {{-2, 0, 1, 0, 1}, -13.0, 0.0, 7.0, 0.0},
    {{0, -1, 0, 0, 1}, -12.0, 0.0, 6.0, 0.0},
    {{0, 0, 2, -2, 0}, 11.0, 0.0, 0.0, 0.0},
    {{2, 0, -1, 2, 1}, -10.0, 0.0, 5.0, 0.0},
    {{2, 0, 1, 2, 2}, -8.0, 0.0, 3.0, 0.0},
    {{0, 1, 0, 2, 2}, 7.0, 0.0, -3.0, 0.0},
    {{-2, 1, 1, 0, 0}, -7.0, 0.0, 0.0, 0.0},
    {{0, -1, 0, 2, 2}, -7.0, 0.0, 3.0, 0.0},
    {{2, 0, 0, 2, 1}, -7.0, 0.0, 3.0, 0.0},
    {{2, 0, 1, 0, 0}, 6.0, 0.0, 0.0, 0.0},
    {{-2, 0, 2, 2, 2}, 6.0, 0.0, -3.0, 0.0},
    {{-2, 0, 1, 2, 1}, 6.0, 0.0, -3.0, 0.0},
    {{2, 0, -2, 0, 1}, -6.0, 0.0, 3.0, 0.0},
    {{2, 0, 0, 0, 1}, -6.0, 0.0, 3.0, 0.0},
    {{0, -1, 1, 0, 0}, 5.0, 0.0, 0.0, 0.0},
    {{-2, -1, 0, 2, 1}, -5.0, 0.0, 3.0, 0.0},
    {{-2, 0, 0, 0, 1}, -5.0, 0.0, 3.0, 0.0},
    {{0, 0, 2, 2, 1}, -5.0, 0.0, 3.0, 0.0},
    {{-2, 0, 2, 0, 1}, 4.0, 0.0, 0.0, 0.0},
    {{-2, 1, 0, 2, 1}, 4.0, 0.0, 0.0, 0.0},
    {{0, 0, 1, -2, 0}, 4.0, 0.0, 0.0, 0.0},
    {{-1, 0, 1, 0, 0}, -4.0, 0.0, 0.0, 0.0},
    {{-2, 1, 0, 0, 0}, -4.0, 0.0, 0.0, 0.0},
    {{1, 0, 0, 0, 0}, -4.0, 0.0, 0.0, 0.0},
    {{0, 0, 1, 2, 0}, 3.0, 0.0, 0.0, 0.0},
    {{0, 0, -2, 2, 2}, -3.0, 0.0, 0.0, 0.0},
    {{-1, -1, 1, 0, 0}, -3.0, 0.0, 0.0, 0.0},
    {{0, 1, 1, 0, 0}, -3.0, 0.0, 0.0, 0.0},
    {{0, -1, 1, 2, 2}, -3.0, 0.0, 0.0, 0.0},
    {{2, -1, -1, 2, 2}, -3.0, 0.0, 0.0, 0.0},
    {{0, 0, 3, 2, 2}, -3.0, 0.0, 0.0, 0.0},
    {{2, -1, 0, 2, 2}, -3.0, 0.0, 0.0, 0.0},
}};

// The result still carries the factor of 1E8, which earthValue takes out. jme must be in Julian
// millennia, or the frequencies in the tables no longer fit.
double sumTerms(std::span<const PeriodicTerm> terms, double jme) {
    double sum = 0.0;
    for (const PeriodicTerm& term : terms) sum += term.a * std::cos(term.b + term.c * jme);
    return sum;
}

// A series of sums in powers of JME: (X0 + X1 JME + X2 JME^2 + ...) / 1E8.
double earthValue(std::span<const double> sums, double jme) {
    double value = 0.0;
    // Starting at 1 makes the first sum the constant part, so the position of a sum in the span
    // decides its power of JME and must not change.
    double power = 1.0;
    for (double sum : sums) {
        value += sum * power;
        power *= jme;
    }
    // Leaves radians for longitude and latitude, and astronomical units for the radius vector.
    return value / 1.0e8;
}

// The coefficients come in rising powers, a + b x + c x^2 + d x^3, but are evaluated from d
// inward. For 1, 2, 3, 4 at x = 2: (4 x 2 + 3) = 11, 11 x 2 + 2 = 24, 24 x 2 + 1 = 49.
double polynomial3(double a, double b, double c, double d, double x) {
    return ((d * x + c) * x + b) * x + a;
}

}  // namespace

double julianDay(int year, int month, int day, double hoursUniversal) {
    double y = year;
    double m = month;
    // January and February count as months 13 and 14 of the year before, which puts the leap day
    // at the end of the counted year, where it shifts no later month.
    if (month < 3) {
        y -= 1.0;
        m += 12.0;
    }
    // The hours may be negative or above 24 after the time zone is taken off. The fraction then
    // carries into the neighbouring day: 25 hours add 1 day and 1 hour.
    const double dayWithFraction = day + hoursUniversal / 24.0;
    // Noon on 1 January 2000 has y = 1999 and m = 13: 2452653 + 428 + 1.5 - 1524.5 = 2451558,
    // which the calendar correction below lowers by 13 to 2451545. The 0.0001 in 30.6001 keeps a
    // product such as 30.6 x 5 = 153 from rounding to just under the whole number and losing a day
    // in floor.
    double jd = std::floor(365.25 * (y + 4716.0)) + std::floor(30.6001 * (m + 1.0)) +
                dayWithFraction - 1524.5;
    // jd is still the Julian calendar count when it is compared. For 15 October 1582 at 0 h it is
    // 2299170.5, a is 15, and the correction 2 - 15 + 3 = -10 gives 2299160.5.
    if (jd > 2299160.0) {
        const double a = std::floor(y / 100.0);
        jd += 2.0 - a + std::floor(a / 4.0);
    }
    return jd;
}

SolarPosition solarPosition(const SolarTime& time, const SolarSite& site) {
    SolarPosition out;
    // The zone is subtracted because it counts east of Greenwich: 12:30:30 at -7 becomes about
    // 19.508 hours.
    const double hoursUniversal =
        time.hour + time.minute / 60.0 + time.second / 3600.0 - time.timeZone;
    const double jd = julianDay(time.year, time.month, time.day, hoursUniversal);
    // Two time scales run side by side from here. The Earth's position and the nutation follow
    // terrestrial time (jde, jce, jme), while the sidereal time depends on the Earth's rotation
    // and uses jd and jc. The default 67 s is about 0.0008 days.
    const double jde = jd + time.deltaT / 86400.0;
    const double jc = (jd - 2451545.0) / 36525.0;
    const double jce = (jde - 2451545.0) / 36525.0;
    const double jme = jce / 10.0;
    out.julianDay = jd;

    // The Earth's heliocentric longitude, latitude and radius vector.
    const std::array<double, 6> sumsL{sumTerms(termsL0, jme), sumTerms(termsL1, jme),
                                      sumTerms(termsL2, jme), sumTerms(termsL3, jme),
                                      sumTerms(termsL4, jme), sumTerms(termsL5, jme)};
    const std::array<double, 2> sumsB{sumTerms(termsB0, jme), sumTerms(termsB1, jme)};
    const std::array<double, 5> sumsR{sumTerms(termsR0, jme), sumTerms(termsR1, jme),
                                      sumTerms(termsR2, jme), sumTerms(termsR3, jme),
                                      sumTerms(termsR4, jme)};
    // The raw longitude grows by some 1000 turns per millennium, so it is wrapped.
    const double l = limitDegrees(degrees(earthValue(sumsL, jme)));
    // Latitude is a small signed angle and is left unwrapped; a full turn added to a negative one
    // would spoil the stored value.
    const double b = degrees(earthValue(sumsB, jme));
    const double r = earthValue(sumsR, jme);
    out.heliocentricLongitude = l;
    out.heliocentricLatitude = b;
    out.radiusVector = r;

    // Geocentric longitude and latitude.
    const double theta = limitDegrees(l + 180.0);
    // The sun seen from the Earth lies opposite to the Earth seen from the sun, hence the changed
    // sign here and the half turn in longitude.
    const double beta = -b;

    // Nutation in longitude and obliquity.
    const std::array<double, 5> x{
        polynomial3(297.85036, 445267.111480, -0.0019142, 1.0 / 189474.0, jce),
        polynomial3(357.52772, 35999.050340, -0.0001603, -1.0 / 300000.0, jce),
        polynomial3(134.96298, 477198.867398, 0.0086972, 1.0 / 56250.0, jce),
        polynomial3(93.27191, 483202.017538, -0.0036825, 1.0 / 327270.0, jce),
        polynomial3(125.04452, -1934.136261, 0.0020708, 1.0 / 450000.0, jce)};
    double sumPsi = 0.0;
    double sumEpsilon = 0.0;
    for (const NutationTerm& term : nutationTerms) {
        double argument = 0.0;
        // The arguments are summed in degrees and may reach many turns; sine and cosine do not
        // need them wrapped.
        for (std::size_t j = 0; j < x.size(); ++j) argument += x[j] * term.y[j];
        argument = radians(argument);
        sumPsi += (term.a + term.b * jce) * std::sin(argument);
        sumEpsilon += (term.c + term.d * jce) * std::cos(argument);
    }
    // From 0.0001" to degrees is a division by 10000 x 3600. The largest term, -171996, gives
    // about -0.0048 degrees.
    const double deltaPsi = sumPsi / 36000000.0;
    const double deltaEpsilon = sumEpsilon / 36000000.0;
    out.nutationLongitude = deltaPsi;
    out.nutationObliquity = deltaEpsilon;

    // True obliquity of the ecliptic.
    const double u = jme / 10.0;
    // Arcseconds, in rising powers of u, which counts units of 10000 years. The constant alone is
    // 84381.448 / 3600, about 23.439 degrees.
    constexpr std::array<double, 11> obliquityTerms{84381.448, -4680.93, -1.55, 1999.25, -51.38,
                                                    -249.67,   -39.05,   7.12,  27.87,   5.79,
                                                    2.45};
    double epsilon0 = 0.0;
    // Works from the highest power down. The test happens before the decrement, so the body sees
    // 10 to 0 and the unsigned index is never used after it wraps.
    for (std::size_t i = obliquityTerms.size(); i-- > 0;) epsilon0 = epsilon0 * u + obliquityTerms[i];
    const double epsilon = epsilon0 / 3600.0 + deltaEpsilon;
    out.obliquity = epsilon;

    // Apparent sun longitude: nutation and aberration.
    const double deltaTau = -20.4898 / (3600.0 * r);
    const double lambda = theta + deltaPsi + deltaTau;
    out.apparentSunLongitude = lambda;

    // Apparent sidereal time at Greenwich.
    const double nu0 = limitDegrees(280.46061837 + 360.98564736629 * (jd - 2451545.0) +
                                    jc * jc * (0.000387933 - jc / 38710000.0));
    // Nutation shifts the equinox along the ecliptic; the cosine of the obliquity takes the part
    // of that shift that lies along the equator.
    const double nu = nu0 + deltaPsi * std::cos(radians(epsilon));

    // Geocentric right ascension and declination.
    const double lambdaRad = radians(lambda);
    const double epsilonRad = radians(epsilon);
    const double betaRad = radians(beta);
    // atan2 keeps the quadrant that a plain quotient would lose. With lambda = 270 and beta = 0 it
    // gives -90, which wraps to 270.
    const double alpha = limitDegrees(degrees(
        std::atan2(std::sin(lambdaRad) * std::cos(epsilonRad) - std::tan(betaRad) * std::sin(epsilonRad),
                   std::cos(lambdaRad))));
    const double delta = degrees(std::asin(std::sin(betaRad) * std::cos(epsilonRad) +
                                           std::cos(betaRad) * std::sin(epsilonRad) * std::sin(lambdaRad)));

    // Observer local hour angle.
    const double h = limitDegrees(nu + site.longitude - alpha);
    // This is the angle seen from the Earth's centre, before parallax; zenith and azimuth below
    // use hPrime instead.
    out.hourAngle = h;

    // Topocentric right ascension and declination (parallax).
    const double xi = radians(8.794 / (3600.0 * r));
    const double phi = radians(site.latitude);
    const double uTerm = std::atan(0.99664719 * std::tan(phi));
    // xTerm and yTerm place the observer relative to the Earth's axis and equatorial plane, in
    // Earth radii, which is why the elevation in metres is divided. At sea level on the equator
    // they are 1 and 0.
    const double xTerm = std::cos(uTerm) + site.elevation / 6378140.0 * std::cos(phi);
    const double yTerm = 0.99664719 * std::sin(uTerm) + site.elevation / 6378140.0 * std::sin(phi);
    const double hRad = radians(h);
    const double deltaRad = radians(delta);
    // In radians, like deltaPrime below. With the sun in the west sin(hRad) is positive, so the
    // shift is negative and hPrime grows: parallax moves the sun towards the horizon.
    const double deltaAlpha = std::atan2(-xTerm * std::sin(xi) * std::sin(hRad),
                                         std::cos(deltaRad) - xTerm * std::sin(xi) * std::cos(hRad));
    const double deltaPrime =
        std::atan2((std::sin(deltaRad) - yTerm * std::sin(xi)) * std::cos(deltaAlpha),
                   std::cos(deltaRad) - xTerm * std::sin(xi) * std::cos(hRad));
    out.declination = degrees(deltaPrime);

    // Topocentric local hour angle, elevation and refraction.
    const double hPrime = hRad - deltaAlpha;
    const double e0 = degrees(std::asin(std::sin(phi) * std::sin(deltaPrime) +
                                        std::cos(phi) * std::cos(deltaPrime) * std::cos(hPrime)));
    double deltaE = 0.0;
    constexpr double sunRadius = 0.26667;
    // Refraction counts only while the sun's upper edge can show, with the default site down to
    // -0.83337 degrees. Lower down deltaE stays 0, which with that default also keeps the formula
    // away from its division by zero at e0 = -5.11.
    if (e0 >= -(sunRadius + site.refraction)) {
        // The weather factors are 1 at 1010 millibar and 10 C, and the 60 turns arcminutes into
        // degrees. At e0 = 0 under those conditions the lift is about 0.48 degrees.
        deltaE = site.pressure / 1010.0 * (283.0 / (273.0 + site.temperature)) * 1.02 /
                 (60.0 * std::tan(radians(e0 + 10.3 / (e0 + 5.11))));
    }
    // Exceeds 90 when the sun is below the horizon, a case relativeAirMass answers with 0.
    out.zenith = 90.0 - (e0 + deltaE);

    // Topocentric azimuth: astronomers' (westward from south), then from north.
    const double gamma = degrees(std::atan2(
        std::sin(hPrime), std::cos(hPrime) * std::sin(phi) - std::tan(deltaPrime) * std::cos(phi)));
    // gamma is 0 in the south and positive towards the west, so a gamma of 90 becomes an azimuth
    // of 270.
    out.azimuth = limitDegrees(gamma + 180.0);
    return out;
}

double extraterrestrialIrradiance(int dayOfYear) {
    // Day 1 gives g = 0, where the factor is 1.00011 + 0.034221 + 0.000719 = 1.03505 and the
    // result about 1415 W/m2. Day 366 completes the turn and gives the same value as day 1.
    const double g = 2.0 * pi * (dayOfYear - 1) / 365.0;
    return 1367.0 * (1.00011 + 0.034221 * std::cos(g) + 0.00128 * std::sin(g) +
                     0.000719 * std::cos(2.0 * g) + 0.000077 * std::sin(2.0 * g));
}

double relativeAirMass(double zenithDegrees) {
    // Must come before the power: past 96.07995 degrees its base is negative, and a fractional
    // exponent would give NaN. Exactly 90 is still computed and gives about 37.9.
    if (zenithDegrees > 90.0) return 0.0;
    return 1.0 / (std::cos(radians(zenithDegrees)) +
                  0.50572 * std::pow(96.07995 - zenithDegrees, -1.6364));
}

}  // namespace suntally
