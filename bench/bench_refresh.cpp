// The terminal backend's refresh: a full screen of changed cells and a
// single changed cell, on an 80 x 25 xterm-256color terminal whose output
// goes to a packet socket, so that the bytes counted are those a terminal
// would get and each packet is one write. The bound of the writes: one per
// refresh.
#include <benchmark/benchmark.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>

#include "platform/terminal_platform.h"

namespace {

struct Backend {
    Backend() {
        setenv("LC_ALL", "C.UTF-8", 1);
        unsetenv("NO_COLOR");
        socketpair(AF_UNIX, SOCK_SEQPACKET, 0, sockets);
        output = fdopen(sockets[0], "w");
        suntally::TerminalOptions options;
        options.inputFd = -1;
        options.output = output;
        options.term = "xterm-256color";
        options.columns = 80;
        options.rows = 25;
        options.handleSignals = false;
        platform = new suntally::TerminalPlatform(options);
        platform->setBlink(true);
        drain();
    }
    ~Backend() {
        delete platform;
        std::fclose(output);
        close(sockets[1]);
    }
    // Takes what the terminal got so far: its bytes and writes.
    void drain() {
        static char buffer[1 << 17];
        for (;;) {
            const ssize_t n = recv(sockets[1], buffer, sizeof buffer, MSG_DONTWAIT);
            if (n <= 0) break;
            bytes += n;
            ++writes;
        }
    }
    void count(benchmark::State& state) {
        const double refreshes = static_cast<double>(state.iterations());
        state.counters["bytes_per_refresh"] = benchmark::Counter(static_cast<double>(bytes) / refreshes);
        state.counters["writes_per_refresh"] = benchmark::Counter(static_cast<double>(writes) / refreshes);
        state.counters["writes_bound"] = 1;
        state.SetBytesProcessed(bytes);
    }
    int sockets[2] = {-1, -1};
    std::FILE* output = nullptr;
    suntally::TerminalPlatform* platform = nullptr;
    long bytes = 0, writes = 0;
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
    backend.drain();
    backend.bytes = backend.writes = 0;
    for (auto _ : state) {
        variant ^= 1;
        drawScreen(backend.platform->screen(), variant);
        backend.platform->refresh();
        backend.drain();
    }
    backend.count(state);
}
BENCHMARK(BM_FullScreenRefresh);

void BM_OneCellRefresh(benchmark::State& state) {
    Backend backend;
    drawScreen(backend.platform->screen(), 0);
    backend.platform->refresh();
    backend.drain();
    backend.bytes = backend.writes = 0;
    unsigned char ch = '0';
    for (auto _ : state) {
        ch = ch == '9' ? '0' : static_cast<unsigned char>(ch + 1);
        backend.platform->screen().put(40, 12, ch, 15);
        backend.platform->refresh();
        backend.drain();
    }
    backend.count(state);
}
BENCHMARK(BM_OneCellRefresh);

void BM_UnchangedRefresh(benchmark::State& state) {
    Backend backend;
    drawScreen(backend.platform->screen(), 0);
    backend.platform->refresh();
    backend.drain();
    backend.bytes = backend.writes = 0;
    for (auto _ : state) {
        backend.platform->refresh();
        backend.drain();
    }
    backend.count(state);
}
BENCHMARK(BM_UnchangedRefresh);

}  // namespace
