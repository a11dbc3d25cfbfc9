// The energy year from translated curves against the single-diode model's
// own year over the shipped weather (Sand Point, array at 40 degrees
// facing south, NOCT 45 C). tools/make_module_curve.py --year made, for
// three modules, the curve at 25 C / 1000 W/m2 and the model's maximum
// power and battery operating current over a grid of cell temperatures
// and irradiances; the model's year reads each hour from that grid
// (bilinear). The translated year uses the temperature coefficients of the
// model (as a data sheet gives them) and the series resistance (and, for
// procedure 2, a) estimated from the curve. The limits are the errors
// reached, rounded up. The tables are made twice: for the modules as the
// generator makes them, whose shunt resistance stays at any light, and for
// the same modules with shunts that follow the light.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "model/curve_parameters.h"
#include "model/data_files.h"
#include "model/energy_year.h"

#include "ideal_wire.h"

namespace suntally {
namespace {

std::string bytesOf(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

std::filesystem::path yearData(const std::string& name) {
    const char* dir = std::getenv("SUNTALLY_TEST_DATA");
    return std::filesystem::path(dir ? dir : SUNTALLY_TEST_DATA_DIR) / "year" / name;
}

// The model's table of one module.
struct ModelTable {
    double alpha = 0, beta = 0;                  // %/C
    double battery = 0, series = 0, parallel = 0, staticDrop = 0, path = 0;
    std::vector<double> temperatures, irradiances;
    std::map<std::pair<double, double>, std::pair<double, double>> at;  // (T, G) -> (Pmax, I)

    // Bilinear in T and G; 0 W at 0 W/m2, the edges held beyond the grid.
    std::pair<double, double> lookUp(double t, double g) const {
        t = std::clamp(t, temperatures.front(), temperatures.back());
        std::size_t ti = 0;
        while (ti + 2 < temperatures.size() && temperatures[ti + 1] <= t) ++ti;
        const double t0 = temperatures[ti], t1 = temperatures[ti + 1];
        const double wt = (t - t0) / (t1 - t0);
        const auto alongT = [&](double gg) {
            const auto a = at.at({t0, gg});
            const auto b = at.at({t1, gg});
            return std::pair{a.first + (b.first - a.first) * wt, a.second + (b.second - a.second) * wt};
        };
        g = std::min(g, irradiances.back());
        if (g < irradiances.front()) {
            const auto e = alongT(irradiances.front());
            const double w = g / irradiances.front();
            return {e.first * w, e.second * w};
        }
        std::size_t gi = 0;
        while (gi + 2 < irradiances.size() && irradiances[gi + 1] <= g) ++gi;
        const double g0 = irradiances[gi], g1 = irradiances[gi + 1];
        const double wg = (g - g0) / (g1 - g0);
        const auto a = alongT(g0);
        const auto b = alongT(g1);
        return {a.first + (b.first - a.first) * wg, a.second + (b.second - a.second) * wg};
    }
};

ModelTable readTable(const std::string& bytes) {
    ModelTable table;
    std::istringstream in(bytes);
    std::string line;
    char comma;
    std::getline(in, line);
    std::istringstream(line) >> table.alpha >> comma >> table.beta;
    std::getline(in, line);
    std::istringstream(line) >> table.battery >> comma >> table.series >> comma >> table.parallel >> comma >>
        table.staticDrop >> comma >> table.path;
    while (std::getline(in, line)) {
        double t, g, p, i;
        std::istringstream fields(line);
        if (!(fields >> t >> comma >> g >> comma >> p >> comma >> i)) continue;
        table.at[{t, g}] = {p, i};
        if (table.temperatures.empty() || table.temperatures.back() != t) table.temperatures.push_back(t);
        if (std::find(table.irradiances.begin(), table.irradiances.end(), g) == table.irradiances.end())
            table.irradiances.push_back(g);
    }
    return table;
}

// A system of one module behind an ideal tracker, or the module's battery
// load line with its path resistance.
SystemDescription systemFor(const ModelTable& table, bool mpt) {
    SystemDescription system;
    system.seriesModules = mpt ? 1 : static_cast<float>(table.series);
    system.parallelModules = mpt ? 1 : static_cast<float>(table.parallel);
    system.batteryVoltage = static_cast<float>(table.battery);
    system.staticDrop = mpt ? 0 : static_cast<float>(table.staticDrop);
    system.resistiveDrop = mpt ? 0 : static_cast<float>(table.path);
    system.mptInSystem = mpt ? 1 : 0;
    system.mptEfficiency = 100;
    return system;
}

struct YearCase {
    const char* module;
    bool mpt;
    TranslationProcedure procedure;
    double limit;
};

// The translated year of each case against the model's table (tablePrefix
// + module + ".DAT"), each within its limit and the median of each
// procedure's errors within medianLimit.
void checkYears(const std::string& tablePrefix, const std::vector<YearCase>& cases, const double (&medianLimit)[2]) {
    const std::string weather = bytesOf(std::filesystem::path(SUNTALLY_EXAMPLES_DIR) / "703165TY.CSV");
    if (weather.empty() || bytesOf(yearData(tablePrefix + "PV36.DAT")).empty()) GTEST_SKIP() << "data not found";
    WeatherYear year;
    ASSERT_TRUE(parseWeatherFile(weather, year).ok());
    const std::vector<EnergyHour> hours =
        energyHours(year, arrayYear(year, {40, 180, 0.2}, SkyDiffuseModel::perez), 45);
    std::vector<double> errors[2];
    std::printf("module  procedure mode     model kWh  translated kWh  error %%  (not estimated: error %%)"
                "   Rs ohm   a\n");
    for (const auto& c : cases) {
        SCOPED_TRACE(tablePrefix + c.module + (c.mpt ? " MPT" : " battery"));
        const ModelTable table = readTable(bytesOf(yearData(tablePrefix + c.module + ".DAT")));
        ModuleCurve curve;
        float price = 0;
        ASSERT_TRUE(parseModuleFile(bytesOf(yearData(std::string(c.module) + ".MOD")), curve, price).ok());
        const SystemDescription system = systemFor(table, c.mpt);

        double model = 0;
        for (const EnergyHour& hour : hours) {
            if (!(hour.irradiance > 0)) continue;
            const auto [pmax, current] = table.lookUp(hour.cellTemperature, hour.irradiance);
            model += c.mpt ? pmax : current * table.battery * table.parallel;
        }
        YearTranslation plain;
        plain.procedure = c.procedure;
        plain.parameters.alphaPercent = static_cast<float>(table.alpha);
        plain.parameters.betaPercent = static_cast<float>(table.beta);
        YearTranslation estimated = plain;
        if (c.procedure == TranslationProcedure::one) {
            estimated = estimatedYearTranslation(curve, plain.parameters);
        } else {
            estimated.parameters = curveParameters(curve, plain.parameters, TranslationProcedure::two);
        }
        const double translated = energyYear(system, curve, idealWire(), hours, estimated).gauges[0].yearWattHours;
        const double untouched = energyYear(system, curve, idealWire(), hours, plain).gauges[0].yearWattHours;
        const double error = (translated / model - 1) * 100;
        std::printf("%-6s  %d %-7s  %9.2f  %14.2f  %+7.2f  %+7.2f                     %.4f  %.4f\n", c.module,
                    static_cast<int>(c.procedure), c.mpt ? "MPT" : "battery", model / 1000, translated / 1000, error,
                    (untouched / model - 1) * 100, static_cast<double>(estimated.parameters.seriesResistance),
                    static_cast<double>(estimated.parameters.irradianceCorrection));
        EXPECT_LE(std::abs(error), c.limit);
        errors[c.procedure == TranslationProcedure::one ? 0 : 1].push_back(std::abs(error));
    }
    for (int k = 0; k < 2; ++k) {
        std::vector<double>& e = errors[k];
        std::sort(e.begin(), e.end());
        const double median = (e[e.size() / 2 - 1] + e[e.size() / 2]) / 2;
        std::printf("procedure %d: median |error| %.2f %%\n", k + 1, median);
        EXPECT_LE(median, medianLimit[k]);
    }
}

constexpr auto one = TranslationProcedure::one;
constexpr auto two = TranslationProcedure::two;

TEST(EnergyAccuracy, TranslatedYearAgainstTheSingleDiodeModel) {
    // Limits in percent: the errors reached, rounded up. Procedure 2 scales
    // every current with the irradiance, the shunt's too, which the model
    // keeps the same at any light: below 200 W/m2 its curves give 10 to 100
    // percent too much power, and a cloudy year has many such hours.
    // Procedure 1 moves the currents by the change of the light current and
    // keeps the shunt's as it is.
    checkYears("",
               {
                   {"PV36", true, one, 1.4}, {"PV36", false, one, 1.2}, {"M72", true, one, 1.8},
                   {"M72", false, one, 1.4}, {"M60", true, one, 1.0},   {"M60", false, one, 0.5},
                   {"PV36", true, two, 4.6}, {"PV36", false, two, 7.4}, {"M72", true, two, 4.2},
                   {"M72", false, two, 4.9}, {"M60", true, two, 6.8},   {"M60", false, two, 9.2},
               },
               {1.3, 5.9});
}

TEST(EnergyAccuracy, TranslatedYearForShuntsThatFollowTheLight) {
    // The same modules, their shunt conductance proportional to the
    // irradiance: the dim hours then lose less to the shunt than the
    // estimated model (whose shunt stays) says, and procedure 1 gives too
    // little. The limits record how far each procedure is off.
    checkYears("L",
               {
                   {"PV36", true, one, 10.8}, {"PV36", false, one, 8.9}, {"M72", true, one, 8.2},
                   {"M72", false, one, 6.1},  {"M60", true, one, 13},    {"M60", false, one, 11.6},
                   {"PV36", true, two, 5.5},  {"PV36", false, two, 1.1}, {"M72", true, two, 2.9},
                   {"M72", false, two, 0.2},  {"M60", true, two, 6.8},   {"M60", false, two, 3.5},
               },
               {9.9, 3.2});
}

}  // namespace
}  // namespace suntally
