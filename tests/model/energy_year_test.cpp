// The energy year per gauge: a hand-worked year of four sun hours, and the
// fast year against the plain hour-by-hour loop, bit for bit, on the
// example systems over the shipped weather year and on random ones.
#include "model/energy_year.h"

#include <gtest/gtest.h>

#include <bit>
#include <cstdint>
#include <cstdlib>
#include <fstream>
#include <functional>
#include <iterator>
#include <random>
#include <string>

#include "model/calculation.h"
#include "model/data_files.h"

namespace suntally {
namespace {

// A five-point 18 V module at 25 C / 1000 W/m2; powers 0, 29, 35, 24 W.
ModuleCurve handCurve() {
    ModuleCurve curve;
    curve.temperature = 25;
    curve.irradiance = 1000;
    curve.shortCircuitCurrent = 3;
    const float volts[] = {0, 10, 14, 16, 18};
    const float amps[] = {3, 2.9f, 2.5f, 1.5f, 0};
    for (std::size_t j = 0; j < 5; ++j) {
        curve.volts[j] = volts[j];
        curve.amps[j] = amps[j];
    }
    return curve;
}

// Two gauges evaluated (0.1 and 1.2 ohms the round trip), a third that
// does not carry the 3 A.
WireTable handWire() {
    WireTable wire;
    wire.ohmsPerCmfAt0 = 1;
    const struct {
        const char* gauge;
        float circularMils;
        float ampacity;
        float pricePerFoot;
    } rows[] = {{"   A", 10, 100, 2}, {"   B", 1 / 1.2f, 50, 1}, {"   C", 0.5f, 1, 0.5f}};
    for (std::size_t k = 0; k < 3; ++k) wire.rows[k] = {rows[k].gauge, rows[k].circularMils, rows[k].ampacity,
                                                         rows[k].pricePerFoot};
    wire.rowCount = 3;
    return wire;
}

SystemDescription handSystem() {
    SystemDescription system;
    system.batteryVoltage = 12;
    system.seriesModules = 1;
    system.parallelModules = 1;
    system.distance = 0.5f;  // 1 ft of each conductor
    system.modulePrice = 100;
    system.miscCost = 50;
    return system;
}

// January: two hours at the file's own conditions and a night; February
// an hour at 500 W/m2; March an hour at 80 C, in which the 36-cell
// voltage no longer covers the battery through the thin gauge.
const std::vector<EnergyHour> handHours{
    {1, 1000, 25}, {1, 0, 5}, {1, 1000, 25}, {2, 500, 25}, {3, 1000, 80},
};

TEST(EnergyYear, HandWorkedYear) {
    for (const bool fast : {true, false}) {
        SCOPED_TRACE(fast ? "fast" : "plain");
        const auto run = fast ? energyYear : energyYearPlain;
        const EnergyYear year = run(handSystem(), handCurve(), handWire(), handHours, YearTranslation{});
        EXPECT_EQ(year.evaluatedGauges, 2);
        EXPECT_EQ(year.sunHours, 4);
        const GaugeYear& a = year.gauges[0];
        const GaugeYear& b = year.gauges[1];
        // A at 1000 W/m2, 25 C: 2.5 A at 14 V, 30 W. At 500 W/m2 every point
        // halves its current and moves 18 V x 0.06 ln 0.5 down: 1.25 A, 15 W.
        // At 80 C: 1.5 A x (1 + 0.0005 x 55) at 12.733 V, 18.495 W.
        EXPECT_DOUBLE_EQ(a.monthWattHours[0], 60);
        EXPECT_DOUBLE_EQ(a.monthWattHours[1], 15);
        EXPECT_NEAR(a.monthWattHours[2], 18.495, 1e-4);
        EXPECT_NEAR(a.yearWattHours, 93.495, 1e-4);
        EXPECT_EQ(a.hoursWithoutCharging, 0);
        // B (1.2 ohms) works at the next point: 1.5 A, then 0.75 A; at 80 C
        // no point covers 12 V plus its drop: no charging that hour.
        EXPECT_DOUBLE_EQ(b.monthWattHours[0], 36);
        EXPECT_DOUBLE_EQ(b.monthWattHours[1], 9);
        EXPECT_EQ(b.monthWattHours[2], 0);
        EXPECT_EQ(b.hoursWithoutCharging, 1);
        // Modules 100 + misc 50 + 1 ft of wire at 2 and 1 dollars.
        EXPECT_EQ(a.totalCost, 152);
        EXPECT_EQ(b.totalCost, 151);
        // Over 20 years losing 0.5 % a year: 19.0779 first years' worth.
        EXPECT_NEAR(a.costPerLifeKwh, 152 / (0.093495 * 19.077904), 0.001);
        EXPECT_NEAR(b.costPerLifeKwh, 151 / (0.045 * 19.077904), 1e-6);
        EXPECT_EQ(year.lowestCostGauge, 0);
        EXPECT_EQ(year.gauges[2].yearWattHours, 0);  // not evaluated
    }
}

// Two gauges alike in everything cost the same per kWh: the first of them
// is the lowest.
TEST(EnergyYear, ATieOfTheLowestCostGoesToTheFirstGauge) {
    WireTable twins = handWire();
    twins.rows[1] = twins.rows[0];
    twins.rows[1].gauge = "  A2";
    for (const auto run : {energyYear, energyYearPlain}) {
        const EnergyYear year = run(handSystem(), handCurve(), twins, handHours, YearTranslation{});
        ASSERT_EQ(year.gauges[0].costPerLifeKwh, year.gauges[1].costPerLifeKwh);
        EXPECT_EQ(year.lowestCostGauge, 0);
    }
}

TEST(EnergyYear, TrackerAndDegenerateYears) {
    // MPT: 35 W at 14 V, 2.5 A; A loses 2.5 A x 0.25 V; 0 percent is 80.
    SystemDescription tracker = handSystem();
    tracker.mptInSystem = 1;
    const std::vector<EnergyHour> january{{1, 1000, 25}, {1, 1000, 25}};
    for (const auto run : {energyYear, energyYearPlain}) {
        const EnergyYear year = run(tracker, handCurve(), handWire(), january, YearTranslation{});
        EXPECT_NEAR(year.gauges[0].yearWattHours, 2 * (35 - 0.625) * 0.8, 1e-4);
        EXPECT_NEAR(year.gauges[1].yearWattHours, 2 * (35 - 7.5) * 0.8, 1e-4);
    }
    // A gauge that wastes more than the array gives charges in no hour and
    // is never the lowest cost.
    SystemDescription lossy = tracker;
    lossy.staticDrop = 20;
    for (const auto run : {energyYear, energyYearPlain}) {
        const EnergyYear year = run(lossy, handCurve(), handWire(), january, YearTranslation{});
        EXPECT_EQ(year.gauges[0].hoursWithoutCharging, 2);
        EXPECT_EQ(year.gauges[0].costPerLifeKwh, 0);
        EXPECT_EQ(year.lowestCostGauge, -1);
    }
    // A battery the array never reaches: every sun hour without charging.
    SystemDescription high = handSystem();
    high.batteryVoltage = 24;
    for (const auto run : {energyYear, energyYearPlain}) {
        const EnergyYear year = run(high, handCurve(), handWire(), handHours, YearTranslation{});
        EXPECT_EQ(year.gauges[0].hoursWithoutCharging, 4);
        EXPECT_EQ(year.gauges[1].hoursWithoutCharging, 4);
        EXPECT_EQ(year.lowestCostGauge, -1);
    }
    // No gauge carries the current: nothing is evaluated.
    SystemDescription wide = handSystem();
    wide.parallelModules = 40;
    EXPECT_EQ(energyYear(wide, handCurve(), handWire(), handHours, YearTranslation{}).evaluatedGauges, 0);
}

TEST(EnergyYear, HoursOfTheWeatherYear) {
    // Month from the stamp, the plane's total as a float, and the cell
    // temperature by the NOCT: 45 C gives 25 / 800 of the irradiance.
    WeatherYear weather;
    weather.hours.resize(3);
    weather.hours[0].month = 1;
    weather.hours[1].month = 7;
    weather.hours[2].month = 12;
    std::vector<ArrayHour> array(2);  // one hour fewer: the shorter decides
    array[0].ambient = -5;
    array[1].plane = {600.25, 150.5, 49.25};
    array[1].ambient = 18.5;
    const std::vector<EnergyHour> hours = energyHours(weather, array, 45);
    ASSERT_EQ(hours.size(), 2u);
    EXPECT_EQ(hours[0].month, 1);
    EXPECT_EQ(hours[0].irradiance, 0);
    EXPECT_EQ(hours[0].cellTemperature, -5);
    EXPECT_EQ(hours[1].month, 7);
    EXPECT_EQ(hours[1].irradiance, 800);
    EXPECT_EQ(hours[1].cellTemperature, 43.5f);
}

void expectSameYear(const EnergyYear& fast, const EnergyYear& plain) {
    ASSERT_EQ(fast.evaluatedGauges, plain.evaluatedGauges);
    EXPECT_EQ(fast.sunHours, plain.sunHours);
    EXPECT_EQ(fast.lowestCostGauge, plain.lowestCostGauge);
    for (std::size_t k = 0; k < gaugeSlots; ++k) {
        SCOPED_TRACE(k);
        const GaugeYear& f = fast.gauges[k];
        const GaugeYear& p = plain.gauges[k];
        EXPECT_EQ(f.yearWattHours, p.yearWattHours);
        EXPECT_EQ(f.monthWattHours, p.monthWattHours);
        EXPECT_EQ(f.hoursWithoutCharging, p.hoursWithoutCharging);
        EXPECT_EQ(f.totalCost, p.totalCost);
        EXPECT_EQ(f.costPerLifeKwh, p.costPerLifeKwh);
    }
}

std::string exampleBytes(const std::string& name) {
    std::string folder = SUNTALLY_EXAMPLES_DIR;
    if (const char* examples = std::getenv("SUNTALLY_EXAMPLES")) folder = examples;
    std::ifstream in(folder + "/" + name, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

TEST(EnergyYear, FastIsThePlainLoopOnTheExamples) {
    const std::string weather = exampleBytes("703165TY.CSV");
    if (weather.empty()) GTEST_SKIP() << "examples not found";
    WeatherYear year;
    ASSERT_TRUE(parseWeatherFile(weather, year).ok());
    const std::vector<EnergyHour> hours =
        energyHours(year, arrayYear(year, {40, 180, 0.2}, SkyDiffuseModel::perez), 45);
    for (const char* user : {"DEFAULT.USR", "MPT.USR"}) {
        SCOPED_TRACE(user);
        SystemDescription system;
        ModuleCurve curve;
        WireTable wire;
        ASSERT_TRUE(parseTwelveItemsOnly(exampleBytes(user), system).ok());
        ASSERT_TRUE(parseModuleFile(exampleBytes(system.moduleFileName), curve, system.modulePrice).ok());
        ASSERT_TRUE(parseWireFile(exampleBytes(system.wireFileName), wire).ok());
        const EnergyYear fast = energyYear(system, curve, wire, hours, YearTranslation{});
        expectSameYear(fast, energyYearPlain(system, curve, wire, hours, YearTranslation{}));
        EXPECT_GT(fast.evaluatedGauges, 5);
        EXPECT_GT(fast.gauges[0].yearWattHours, 100000);  // a 275 W array in Alaska
    }
}

// Random systems: curves that rise and fall, wire tables in any order,
// negative drops, and hours from a dim cold morning to a hot noon, both
// procedures.
TEST(EnergyYear, FastIsThePlainLoopOnRandomSystems) {
    std::mt19937 random(20261224);
    const auto uniform = [&random](double low, double high) {
        return static_cast<float>(std::uniform_real_distribution<double>(low, high)(random));
    };
    for (int trial = 0; trial < 60; ++trial) {
        SCOPED_TRACE(trial);
        ModuleCurve curve;
        curve.temperature = uniform(0, 60);
        curve.irradiance = uniform(200, 1100);
        const float isc = uniform(1, 10);
        const float voc = uniform(10, 60);
        curve.shortCircuitCurrent = isc;
        const int points = 2 + static_cast<int>(random() % 200);
        const bool rough = trial % 3 == 0;  // steps back along the curve now and then
        for (int j = 0; j < points; ++j) {
            const double x = static_cast<double>(j) / (points - 1);
            const std::size_t s = static_cast<std::size_t>(j);
            curve.volts[s] = static_cast<float>(voc * x + (rough ? uniform(-1, 1) : 0));
            curve.amps[s] = j == points - 1 ? 0.0f
                                            : static_cast<float>(isc * (1 - std::pow(x, 8)) + (rough ? uniform(-0.2, 0.2) : 0));
        }
        WireTable wire;
        wire.ohmsPerCmfAt0 = uniform(1e-6, 2e-5);
        const int rows = 1 + static_cast<int>(random() % 30);
        for (int k = 0; k < rows; ++k) {
            const bool falling = trial % 2 == 0;
            wire.rows[static_cast<std::size_t>(k)] = {
                "   " + std::to_string(k % 10),
                falling ? 200000.0f / static_cast<float>(k + 1) : uniform(2000, 200000), 1000, uniform(0.1f, 3)};
        }
        wire.rowCount = rows;
        SystemDescription system;
        system.batteryVoltage = uniform(6, 48);
        system.seriesModules = static_cast<float>(1 + random() % 4);
        system.parallelModules = uniform(0.5, 8);
        system.distance = uniform(0, 300);
        system.modulePrice = uniform(0, 400);
        system.miscCost = uniform(0, 200);
        system.staticDrop = uniform(-0.5, 2);
        system.resistiveDrop = trial % 5 == 0 ? uniform(-0.05f, 0) : uniform(0, 0.1f);
        system.mptInSystem = trial % 4 == 1;
        system.mptEfficiency = trial % 8 == 1 ? 0 : uniform(70, 99);
        std::vector<EnergyHour> hours;
        for (int h = 0; h < 300; ++h) {
            hours.push_back({1 + h % 12, h % 7 == 0 ? 0.0f : uniform(1, 1200), uniform(-20, 80)});
        }
        YearTranslation translation;
        if (trial % 6 == 5) translation.procedure = TranslationProcedure::one;
        translation.parameters.seriesResistance = uniform(0, 1);
        translation.parameters.irradianceCorrection = uniform(0, 0.1f);
        expectSameYear(energyYear(system, curve, wire, hours, translation),
                       energyYearPlain(system, curve, wire, hours, translation));
    }
}

}  // namespace
}  // namespace suntally

namespace suntally {
namespace {

bool sameHours(const std::vector<EnergyHour>& a, const std::vector<EnergyHour>& b) {
    return a.size() == b.size() &&
           std::equal(a.begin(), a.end(), b.begin(), [](const EnergyHour& x, const EnergyHour& y) {
               return x.month == y.month && x.day == y.day && x.hour == y.hour &&
                      std::bit_cast<std::uint32_t>(x.irradiance) == std::bit_cast<std::uint32_t>(y.irradiance) &&
                      std::bit_cast<std::uint32_t>(x.planeIrradiance) ==
                          std::bit_cast<std::uint32_t>(y.planeIrradiance) &&
                      std::bit_cast<std::uint32_t>(x.cellTemperature) ==
                          std::bit_cast<std::uint32_t>(y.cellTemperature);
           });
}

// Each change of what the hours come from, in turn on the same work: the
// hours kept must be those worked out afresh, and the file's sun is worked
// out again only for other bytes.
TEST(YearWork, KeepsWhatDidNotChangeAndNothingElse) {
    const std::string shipped = exampleBytes("703165TY.CSV");
    if (shipped.empty()) GTEST_SKIP() << "examples not found";
    std::string other = shipped;  // the same year a little further north
    other.replace(other.find("55.317"), 6, "58.317");
    ArraySetup setup{{40, 180, 0.2}, EnergyLosses{}};
    const std::string* bytes = &shipped;
    float noct = 45;
    struct Step {
        const char* what;
        std::function<void()> change;
        bool sunKept;
    };
    const Step steps[] = {
        {"first", [] {}, false},
        {"the same again", [] {}, true},
        {"tilt", [&] { setup.array.tilt = 20; }, true},
        {"azimuth", [&] { setup.array.azimuth = 200; }, true},
        {"albedo", [&] { setup.array.albedo = 0.5; }, true},
        {"sky", [&] { setup.losses.sky = SkyDiffuseModel::isotropic; }, true},
        {"file albedo", [&] { setup.losses.albedo = AlbedoSource::file; }, true},
        {"spectrum", [&] { setup.losses.spectrum = SpectrumModel::airMass; }, true},
        {"soiling", [&] { setup.losses.soilingPercent = 4; }, true},
        {"NOCT", [&] { noct = 48; }, true},
        {"another file", [&] { bytes = &other; }, false},
        {"the first file again", [&] { bytes = &shipped; }, false},
    };
    YearWork work;
    const SunHour* sunBefore = nullptr;
    for (const Step& step : steps) {
        SCOPED_TRACE(step.what);
        step.change();
        ASSERT_TRUE(workYearHours(work, *bytes, setup, noct).ok());
        YearWork fresh;
        ASSERT_TRUE(workYearHours(fresh, *bytes, setup, noct).ok());
        EXPECT_TRUE(sameHours(work.hours, fresh.hours));
        if (step.sunKept) {
            EXPECT_EQ(work.sun.data(), sunBefore);
        }
        sunBefore = work.sun.data();
    }
    // A refused file leaves nothing to keep.
    EXPECT_FALSE(workYearHours(work, "LOCATION,Nowhere\r\n", setup, noct).ok());
    EXPECT_TRUE(work.hours.empty() && work.weatherBytes.empty());
}

// The lit hours' sun is the whole year's bit for bit; the dark hours' sun
// stands below the horizon.
TEST(YearWork, SunOfTheLitHoursIsTheYearsSun) {
    const std::string shipped = exampleBytes("703165TY.CSV");
    if (shipped.empty()) GTEST_SKIP() << "examples not found";
    WeatherYear year;
    ASSERT_TRUE(parseWeatherFile(shipped, year).ok());
    const std::vector<SunHour> all = sunOfYear(year);
    const std::vector<SunHour> lit = sunOfLitHours(year);
    ASSERT_EQ(lit.size(), all.size());
    int dark = 0;
    for (std::size_t i = 0; i < all.size(); ++i) {
        if (!hourHasLight(year.hours[i])) {
            ++dark;
            EXPECT_EQ(lit[i].zenith, darkZenith);
            continue;
        }
        ASSERT_EQ(std::bit_cast<std::uint64_t>(lit[i].zenith), std::bit_cast<std::uint64_t>(all[i].zenith)) << i;
        ASSERT_EQ(std::bit_cast<std::uint64_t>(lit[i].azimuth), std::bit_cast<std::uint64_t>(all[i].azimuth)) << i;
    }
    EXPECT_GT(dark, 3000);
}

}  // namespace
}  // namespace suntally
