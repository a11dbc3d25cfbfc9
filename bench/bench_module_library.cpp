// The module library's filter, run again for every key typed into the
// MODULE LIBRARY dialog: the whole table searched for one word, for two,
// and for a word that matches nothing.
#include <benchmark/benchmark.h>

#include <string>

#include "files/module_making.h"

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

}  // namespace
