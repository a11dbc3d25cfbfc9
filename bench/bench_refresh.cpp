// The terminal backend's refresh: a full screen of changed cells and a
// single changed cell, on an 80 x 25 xterm-256color terminal whose output
// goes to a file, so that the bytes counted are those a terminal would get.
#include <benchmark/benchmark.h>
#include <sys/stat.h>

#include <cstdio>
#include <cstdlib>

#include "platform/terminal_platform.h"

namespace {

struct Backend {
    Backend() {
        setenv("LC_ALL", "C.UTF-8", 1);
        unsetenv("NO_COLOR");
        output = std::tmpfile();
        suntally::TerminalOptions options;
        options.inputFd = -1;
        options.output = output;
        options.term = "xterm-256color";
        options.columns = 80;
        options.rows = 25;
        options.handleSignals = false;
        platform = new suntally::TerminalPlatform(options);
        platform->setBlink(true);
    }
    ~Backend() {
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
    suntally::TerminalPlatform* platform = nullptr;
};

// Two screens as the program draws them: framed windows, box lines, text
// in several attributes. Every cell differs between the two.
void drawScreen(suntally::ScreenBuffer& screen, int variant) {
    static const unsigned char glyphs[] = {205, 196, 179, 186, 'A', 'z', '7', 234, 248, 253};
    static const unsigned char attrs[] = {207, 12, 199, 7, 80, 87, 91, 95, 31, 15};
    for (int r = 0; r < suntally::screenRows; ++r)
        for (int c = 0; c < suntally::screenColumns; ++c) {
            int k = (c / 9 + r + variant) % 10;
            screen.put(c, r, glyphs[k], attrs[(k + variant * 3) % 10]);
        }
}

void BM_FullScreenRefresh(benchmark::State& state) {
    Backend backend;
    int variant = 0;
    drawScreen(backend.platform->screen(), variant);
    backend.platform->refresh();
    long before = backend.written();
    for (auto _ : state) {
        variant ^= 1;
        drawScreen(backend.platform->screen(), variant);
        backend.platform->refresh();
    }
    long bytes = backend.written() - before;
    state.counters["bytes_per_refresh"] =
        benchmark::Counter(static_cast<double>(bytes) / static_cast<double>(state.iterations()));
    state.SetBytesProcessed(bytes);
}
BENCHMARK(BM_FullScreenRefresh);

void BM_OneCellRefresh(benchmark::State& state) {
    Backend backend;
    drawScreen(backend.platform->screen(), 0);
    backend.platform->refresh();
    long before = backend.written();
    unsigned char ch = '0';
    for (auto _ : state) {
        ch = ch == '9' ? '0' : static_cast<unsigned char>(ch + 1);
        backend.platform->screen().put(40, 12, ch, 15);
        backend.platform->refresh();
    }
    long bytes = backend.written() - before;
    state.counters["bytes_per_refresh"] =
        benchmark::Counter(static_cast<double>(bytes) / static_cast<double>(state.iterations()));
    state.SetBytesProcessed(bytes);
}
BENCHMARK(BM_OneCellRefresh);

void BM_UnchangedRefresh(benchmark::State& state) {
    Backend backend;
    drawScreen(backend.platform->screen(), 0);
    backend.platform->refresh();
    long before = backend.written();
    for (auto _ : state) backend.platform->refresh();
    state.counters["bytes_per_refresh"] = benchmark::Counter(
        static_cast<double>(backend.written() - before) / static_cast<double>(state.iterations()));
}
BENCHMARK(BM_UnchangedRefresh);

}  // namespace
