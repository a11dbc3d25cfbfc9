// Wildcard masks against long names: the time grows with name length times
// mask length, however many stars the mask has.
#include <benchmark/benchmark.h>

#include <string>

#include "platform/dos_wildcards.h"

namespace {

void manyStarsNoMatch(benchmark::State& state) {
    const std::string name = std::string(static_cast<std::size_t>(state.range(0)), 'a') + ".mod";
    std::string mask;
    for (int i = 0; i < state.range(1); ++i) mask += "*A";
    mask += "*B";
    for (auto _ : state) benchmark::DoNotOptimize(suntally::dosWildcardMatch(mask, name));
    state.SetComplexityN(state.range(0) * state.range(1));
}
BENCHMARK(manyStarsNoMatch)->ArgsProduct({{120, 240}, {5, 10, 20}})->Complexity(benchmark::oN);

void plainMask(benchmark::State& state) {
    const std::string name = "SOLAR36.MOD";
    for (auto _ : state) benchmark::DoNotOptimize(suntally::dosWildcardMatch("*.MOD", name));
}
BENCHMARK(plainMask);

}  // namespace
