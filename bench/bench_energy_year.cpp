// A weather year on an array: 8,760 sun positions at the middle of each
// hour, the irradiance on the plane by the Perez and the isotropic sky,
// and both together, on the shipped TMY3 year (Sand Point, Alaska). The
// file is read once, outside the timing.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <string>
#include <random>
#include <vector>

#include "model/curve_parameters.h"
#include "model/data_files.h"
#include "model/energy_year.h"
#include "model/single_diode.h"
#include "platform/scripted_platform.h"
#include "shell/batch_run.h"
#include "shell/command_line.h"
#include "solar/sky_model.h"
#include "solar/weather_file.h"

namespace suntally {
namespace {

const WeatherYear& shippedYear() {
    static const WeatherYear year = [] {
        std::string folder = SUNTALLY_EXAMPLES_DIR;
        if (const char* examples = std::getenv("SUNTALLY_EXAMPLES")) folder = examples;
        std::ifstream in(folder + "/703165TY.CSV", std::ios::binary);
        const std::string bytes{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
        WeatherYear read;
        if (!parseWeatherFile(bytes, read).ok()) std::abort();
        return read;
    }();
    return year;
}

const ArrayOrientation array{40.0, 180.0, 0.2};

void BM_ReadWeatherFile(benchmark::State& state) {
    std::string folder = SUNTALLY_EXAMPLES_DIR;
    std::ifstream in(folder + "/703165TY.CSV", std::ios::binary);
    const std::string bytes{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    for (auto _ : state) {
        WeatherYear year;
        benchmark::DoNotOptimize(parseWeatherFile(bytes, year).ok());
    }
}
BENCHMARK(BM_ReadWeatherFile)->Unit(benchmark::kMillisecond);

// Once per weather file: the sun of every hour.
void BM_SunOfAYear(benchmark::State& state) {
    const WeatherYear& year = shippedYear();
    for (auto _ : state) benchmark::DoNotOptimize(sunOfYear(year).data());
    state.SetItemsProcessed(state.iterations() * static_cast<long>(year.hours.size()));
}
BENCHMARK(BM_SunOfAYear)->Unit(benchmark::kMillisecond);

// The same for the hours with light only, as the year uses it.
void BM_SunOfTheLitHours(benchmark::State& state) {
    const WeatherYear& year = shippedYear();
    for (auto _ : state) benchmark::DoNotOptimize(sunOfLitHours(year).data());
    state.SetItemsProcessed(state.iterations() * static_cast<long>(year.hours.size()));
}
BENCHMARK(BM_SunOfTheLitHours)->Unit(benchmark::kMillisecond);

// Once per array (tilt, azimuth, albedo, sky model): the plane's irradiance
// of every hour from the year's sun.
void BM_ArrayYearFromItsSun(benchmark::State& state) {
    const WeatherYear& year = shippedYear();
    const std::vector<SunHour> sun = sunOfYear(year);
    const auto model = static_cast<SkyDiffuseModel>(state.range(0));
    for (auto _ : state) benchmark::DoNotOptimize(arrayYear(year, sun, array, model).data());
    state.SetLabel(model == SkyDiffuseModel::perez ? "Perez" : "isotropic");
    state.SetItemsProcessed(state.iterations() * static_cast<long>(year.hours.size()));
}
BENCHMARK(BM_ArrayYearFromItsSun)
    ->Arg(static_cast<int>(SkyDiffuseModel::perez))
    ->Arg(static_cast<int>(SkyDiffuseModel::isotropic))
    ->Unit(benchmark::kMicrosecond);

// Both, for a new weather file.
void BM_ArrayYear(benchmark::State& state) {
    const WeatherYear& year = shippedYear();
    for (auto _ : state) benchmark::DoNotOptimize(arrayYear(year, array, SkyDiffuseModel::perez).data());
    state.SetItemsProcessed(state.iterations() * static_cast<long>(year.hours.size()));
}
BENCHMARK(BM_ArrayYear)->Unit(benchmark::kMillisecond);

// The energy year of a system: 8,760 hours, each hour's curve translated
// and every gauge's operating point found. The example systems as shipped
// (13 copper gauges, the 128-point PV36 curve), and a full-size one: 30
// gauges and a 201-point curve. Arg 1 is the fast year, 0 the plain
// hour-by-hour loop it matches bit for bit.
std::string exampleBytes(const std::string& name) {
    std::string folder = SUNTALLY_EXAMPLES_DIR;
    if (const char* examples = std::getenv("SUNTALLY_EXAMPLES")) folder = examples;
    std::ifstream in(folder + "/" + name, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

struct YearSystem {
    SystemDescription system;
    ModuleCurve curve;
    WireTable wire;
};

YearSystem exampleSystem(const char* user) {
    YearSystem s;
    if (!parseTwelveItemsOnly(exampleBytes(user), s.system).ok() ||
        !parseModuleFile(exampleBytes(s.system.moduleFileName), s.curve, s.system.modulePrice).ok() ||
        !parseWireFile(exampleBytes(s.system.wireFileName), s.wire).ok())
        std::abort();
    return s;
}

// 30 gauges from 500 000 circular mils down by a fifth each, a 3.2 A, 21 V
// module of 201 points, 12 V, 80 ft.
YearSystem fullSizeSystem(bool mpt) {
    YearSystem s = exampleSystem("DEFAULT.USR");
    s.system.mptInSystem = mpt ? 1 : 0;
    s.curve.shortCircuitCurrent = 3.2f;
    for (int j = 0; j < curvePoints; ++j) {
        const double v = 21.0 * j / (curvePoints - 1);
        const double a = 3.2 * (1 - std::exp((v - 21.0) / 1.2)) / (1 - std::exp(-21.0 / 1.2));
        s.curve.volts[static_cast<std::size_t>(j)] = static_cast<float>(v);
        s.curve.amps[static_cast<std::size_t>(j)] = j == curvePoints - 1 ? 0.0f : static_cast<float>(a);
    }
    s.curve.model = fitModuleModel(s.curve);
    s.wire = WireTable{};
    s.wire.ohmsPerCmfAt0 = 9.556f;
    s.wire.tempCoefficient = 0.004264f;
    s.wire.temperature = 50;
    double mils = 500000;
    for (std::size_t k = 0; k < 30; ++k, mils *= 0.8) {
        s.wire.rows[k] = {"  " + std::to_string(k), static_cast<float>(mils), 1000, 1};
    }
    s.wire.rowCount = 30;
    return s;
}

const std::vector<EnergyHour>& shippedHours() {
    static const std::vector<EnergyHour> hours =
        energyHours(shippedYear(), arrayYear(shippedYear(), array, SkyDiffuseModel::perez), 45);
    return hours;
}

void runYear(benchmark::State& state, const YearSystem& s) {
    const std::vector<EnergyHour>& hours = shippedHours();
    const bool fast = state.range(0) != 0;
    const YearTranslation translation;
    for (auto _ : state) {
        const EnergyYear year = fast ? energyYear(s.system, s.curve, s.wire, hours, translation)
                                     : energyYearPlain(s.system, s.curve, s.wire, hours, translation);
        benchmark::DoNotOptimize(year.gauges[0].yearWattHours);
    }
    const EnergyYear year = energyYear(s.system, s.curve, s.wire, hours, translation);
    state.SetLabel(std::string(fast ? "fast" : "plain") + ", " + std::to_string(year.evaluatedGauges) +
                   " gauges, " + std::to_string(year.sunHours) + " sun hours");
}

void BM_EnergyYearExample(benchmark::State& state) {
    static const YearSystem s = exampleSystem("DEFAULT.USR");
    runYear(state, s);
}
BENCHMARK(BM_EnergyYearExample)->Arg(1)->Arg(0)->Unit(benchmark::kMillisecond);

void BM_EnergyYearExampleMpt(benchmark::State& state) {
    static const YearSystem s = exampleSystem("MPT.USR");
    runYear(state, s);
}
BENCHMARK(BM_EnergyYearExampleMpt)->Arg(1)->Arg(0)->Unit(benchmark::kMillisecond);

void BM_EnergyYear30Gauges(benchmark::State& state) {
    static const YearSystem s = fullSizeSystem(false);
    runYear(state, s);
}
BENCHMARK(BM_EnergyYear30Gauges)->Arg(1)->Arg(0)->Unit(benchmark::kMillisecond);

void BM_EnergyYear30GaugesMpt(benchmark::State& state) {
    static const YearSystem s = fullSizeSystem(true);
    runYear(state, s);
}
BENCHMARK(BM_EnergyYear30GaugesMpt)->Arg(1)->Arg(0)->Unit(benchmark::kMillisecond);

// A whole --energy run of the example system with a 30-gauge wire table
// over the shipped year, as the command line does it: the user, module and
// wire files loaded, ESC's calculation, the weather file read, the sun,
// the year and the table's bytes. Arg 1 is the fast way, 0 the plain one
// (every hour's sun and pass); both write the same bytes.
struct RunFolder {
    std::filesystem::path path;
    RunFolder() {
        path = std::filesystem::temp_directory_path() / ("suntally-bench-" + std::to_string(std::random_device{}()));
        std::filesystem::create_directories(path);
        for (const char* name : {"DEFAULT.USR", "PV36.MOD", "703165TY.CSV"}) write(name, exampleBytes(name));
        std::string wire = "\"Thirty sizes\"\r\n\"Stranded\"\r\n3.027E-06\r\n9.556\r\n.004264\r\n50\r\n";
        double mils = 500000;
        for (int k = 0; k < 30; ++k, mils *= 0.8)
            wire += "W" + std::to_string(k) + "," + std::to_string(static_cast<long>(mils)) + ",400,1.00\r\n";
        write("THIRTY.WIR", wire);
        std::string user = exampleBytes("DEFAULT.USR");
        user.replace(user.find("COPPER.WIR"), 10, "THIRTY.WIR");
        write("THIRTY.USR", user);
    }
    ~RunFolder() { std::filesystem::remove_all(path); }
    void write(const std::string& name, const std::string& bytes) const {
        std::ofstream(path / name, std::ios::binary) << bytes;
    }
};

BatchResult energyRun(const RunFolder& folder, bool plain) {
    ScriptedPlatform platform(folder.path.string());
    BatchRequest request;
    request.energy = true;
    request.userFile = "THIRTY.USR";
    request.weatherFile = "703165TY.CSV";
    request.tilt = 40;
    request.azimuth = 180;
    request.plainYear = plain;
    return runBatch(platform, request);
}

void BM_WholeEnergyRun30Gauges(benchmark::State& state) {
    static const RunFolder folder;
    const bool fast = state.range(0) != 0;
    const BatchResult fastRun = energyRun(folder, false);
    if (fastRun.status != exitStatus::results || fastRun.output != energyRun(folder, true).output) std::abort();
    for (auto _ : state) benchmark::DoNotOptimize(energyRun(folder, !fast).output.size());
    state.SetLabel(std::string(fast ? "fast" : "plain") + ", " +
                   std::to_string(std::count(fastRun.output.begin(), fastRun.output.end(), '\n') - 2) +
                   " gauges");
}
BENCHMARK(BM_WholeEnergyRun30Gauges)->Arg(1)->Arg(0)->Unit(benchmark::kMillisecond);

// F11 opened again on the same file and array: what the program kept is
// used, and only the passes run (arg 1); arg 0 with the conditions changed
// between the runs (the NOCT), which works the hours out again from the
// kept array hours.
void BM_EnergyYearAgain(benchmark::State& state) {
    static const YearSystem s = fullSizeSystem(false);
    const std::string bytes = exampleBytes("703165TY.CSV");
    const bool same = state.range(0) != 0;
    const ArraySetup setup{array, EnergyLosses{}};
    YearWork work;
    if (!workYearHours(work, bytes, setup, 45).ok()) std::abort();
    float noct = 45;
    for (auto _ : state) {
        if (!same) noct = noct == 45 ? 46 : 45;
        if (!workYearHours(work, bytes, setup, noct).ok()) std::abort();
        const EnergyYear year = energyYear(s.system, s.curve, s.wire, work.hours, YearTranslation{});
        benchmark::DoNotOptimize(year.gauges[0].yearWattHours);
    }
    state.SetLabel(same ? "same file, array and conditions" : "another NOCT");
}
BENCHMARK(BM_EnergyYearAgain)->Arg(1)->Arg(0)->Unit(benchmark::kMillisecond);

// Once per module file: the single-diode fit and the parameters from it,
// on the example's PV36 curve; arg 1 or 2 is the procedure.
void BM_CurveParameters(benchmark::State& state) {
    static const YearSystem s = exampleSystem("DEFAULT.USR");
    const auto procedure = static_cast<TranslationProcedure>(state.range(0));
    for (auto _ : state) benchmark::DoNotOptimize(curveParameters(s.curve, {}, procedure).seriesResistance);
}
BENCHMARK(BM_CurveParameters)->Arg(1)->Arg(2)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace suntally
