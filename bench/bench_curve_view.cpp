// The F8 view on an 80 x 25 xterm-256color terminal whose output goes to a
// file: opening it over the main screen, and one step of the moving dot.
// bytes_per_refresh counts what the terminal gets; changed_cells the cells
// of the screen a step changes, so the two can be set side by side.
#include <benchmark/benchmark.h>
#include <sys/stat.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>

#include "model/calculation.h"
#include "model/data_files.h"
#include "platform/terminal_platform.h"
#include "views/curve_view.h"

namespace suntally {
namespace {

std::string example(const char* name) {
    std::ifstream in(std::string(SUNTALLY_EXAMPLES_DIR) + "/" + name, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

// The example system, calculated, on a terminal writing to a file.
struct Viewed {
    Viewed() {
        setenv("LC_ALL", "C.UTF-8", 1);
        unsetenv("NO_COLOR");
        output = std::tmpfile();
        TerminalOptions options;
        options.inputFd = -1;
        options.output = output;
        options.term = "xterm-256color";
        options.columns = 80;
        options.rows = 25;
        options.handleSignals = false;
        platform = new TerminalPlatform(options);
        platform->setBlink(true);
        kit = new Kit(*platform);
        program = new Program(*platform, *kit);
        float price = 0;
        if (!parseTwelveItemsOnly(example("DEFAULT.USR"), program->system).ok() ||
            !parseModuleFile(example("PV36.MOD"), program->module, price).ok() ||
            !parseWireFile(example("COPPER.WIR"), program->wire).ok())
            std::abort();
        SilentReport report;
        prepareCalculation(program->system, program->module, program->wire, program->results);
        runBatteryPass(program->system, program->module, program->wire, program->results, report);
        priceGauges(program->system, program->results);
        program->results.displayedGauge = program->results.optimumGauge;
        // Something on the screen behind the view, as the main screen is.
        kit->clearScreen(Attr(0x57));
        platform->refresh();
    }
    ~Viewed() {
        delete program;
        delete kit;
        delete platform;
        std::fclose(output);
    }
    long written() {
        std::fflush(output);
        struct stat st;
        fstat(fileno(output), &st);
        return static_cast<long>(st.st_size);
    }
    std::FILE* output = nullptr;
    TerminalPlatform* platform = nullptr;
    Kit* kit = nullptr;
    Program* program = nullptr;
};

int changedCells(const ScreenBuffer& before, const ScreenBuffer& after) {
    int changed = 0;
    for (int r = 0; r < screenRows; ++r)
        for (int c = 0; c < screenColumns; ++c)
            if (!(before.at(c, r) == after.at(c, r)))
                ++changed;
    return changed;
}

void BM_OpenCurveView(benchmark::State& state) {
    Viewed v;
    CurveView view(*v.program);
    long bytes = 0;
    for (auto _ : state) {
        const long before = v.written();
        view.open();
        v.platform->refresh();
        bytes += v.written() - before;
        state.PauseTiming();
        view.close();
        v.platform->refresh();
        state.ResumeTiming();
    }
    state.counters["bytes_per_refresh"] =
        benchmark::Counter(static_cast<double>(bytes) / static_cast<double>(state.iterations()));
}
BENCHMARK(BM_OpenCurveView);

void BM_CurveViewStep(benchmark::State& state) {
    Viewed v;
    CurveView view(*v.program);
    view.open();
    v.platform->refresh();
    long bytes = 0;
    long cells = 0;
    int by = 1;
    for (auto _ : state) {
        state.PauseTiming();
        const ScreenBuffer before = v.platform->screen();
        const long start = v.written();
        state.ResumeTiming();
        view.step(by);
        v.platform->refresh();
        state.PauseTiming();
        bytes += v.written() - start;
        cells += changedCells(before, v.platform->screen());
        by = -by;
        state.ResumeTiming();
    }
    const double n = static_cast<double>(state.iterations());
    state.counters["bytes_per_refresh"] = benchmark::Counter(static_cast<double>(bytes) / n);
    state.counters["changed_cells"] = benchmark::Counter(static_cast<double>(cells) / n);
}
BENCHMARK(BM_CurveViewStep);

}  // namespace
}  // namespace suntally
