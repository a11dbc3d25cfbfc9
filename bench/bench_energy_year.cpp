// A weather year on an array: 8,760 sun positions at the middle of each
// hour, the irradiance on the plane by the Perez and the isotropic sky,
// and both together, on the shipped TMY3 year (Sand Point, Alaska). The
// file is read once, outside the timing.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "model/sky_model.h"
#include "model/weather_file.h"

namespace suntally {
namespace {

const WeatherYear& shippedYear() {
    static const WeatherYear year = [] {
        std::string folder = SUNTALLY_EXAMPLES_DIR;
        if (const char* examples = std::getenv("SUNTALLY_EXAMPLES")) folder = examples;
        std::ifstream in(folder + "/703165TY.CSV", std::ios::binary);
        const std::string bytes{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
        WeatherYear read;
        if (!parseWeatherFile(bytes, read).ok) std::abort();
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
        benchmark::DoNotOptimize(parseWeatherFile(bytes, year).ok);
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

}  // namespace
}  // namespace suntally
