// The module library's filter, run again for every key typed into the
// MODULE LIBRARY dialog: the whole table searched for one word, for two,
// and for a word that matches nothing; and the fit of the datasheet
// dialog, run on ok, without and with the maximum power's coefficient.
#include <benchmark/benchmark.h>

#include <string>

#include "files/module_making.h"
#include "model/datasheet_fit.h"

namespace {

const suntally::ModuleLibrary& library() { return suntally::programModuleLibrary().value(); }

void filter(benchmark::State& state, const char* words) {
    const suntally::ModuleLibrary& modules = library();
    for (auto _ : state) benchmark::DoNotOptimize(suntally::matchingModules(modules, words));
    state.counters["entries"] = static_cast<double>(modules.modules.size());
}
BENCHMARK_CAPTURE(filter, oneLetter, "s");
BENCHMARK_CAPTURE(filter, makerAndModel, "sunpower 327");
BENCHMARK_CAPTURE(filter, noMatch, "zzzz");

// A 60-cell datasheet (the values of a table module).
void datasheetFit(benchmark::State& state, bool withGamma) {
    suntally::Datasheet sheet;
    sheet.voc = 38.63;
    sheet.isc = 9.34;
    sheet.vmp = 30.72;
    sheet.imp = 8.81;
    sheet.cells = 60;
    sheet.alphaPercent = 0.0521;
    sheet.betaPercent = -0.3137;
    sheet.noct = 47.4;
    if (withGamma) sheet.gammaPercent = -0.4509;
    for (auto _ : state) benchmark::DoNotOptimize(suntally::fitDatasheet(sheet));
}
BENCHMARK_CAPTURE(datasheetFit, withoutGamma, false)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(datasheetFit, withGamma, true)->Unit(benchmark::kMillisecond);

}  // namespace
