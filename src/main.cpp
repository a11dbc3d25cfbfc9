// suntally: plans small PV battery-charging systems on an 80 x 25 terminal.
#include <cstdio>
#include <cstring>
#include <exception>

#include "platform/terminal_platform.h"
#include "shell/program.h"

int main(int argc, char** argv) {
    if (argc == 2 && std::strcmp(argv[1], "--help") == 0) {
        std::printf(
            "Usage: suntally\n"
            "Plans small PV battery-charging systems: compares the wire gauges of a\n"
            "wire table for a PV array, module and battery. Start it in the folder\n"
            "that holds DEFAULT.USR and the module and wire data files it names.\n"
            "Needs a terminal of at least 80 columns and 25 rows.\n"
            "  --help     show this text\n"
            "  --version  show the version\n");
        return 0;
    }
    if (argc == 2 && std::strcmp(argv[1], "--version") == 0) {
        std::printf("suntally %s\n", SUNTALLY_VERSION);
        return 0;
    }
    if (argc > 1) {
        std::fprintf(stderr, "usage: suntally [--help | --version]\n");
        return 2;
    }
    try {
        suntally::TerminalPlatform platform;
        return suntally::runSuntally(platform);
    } catch (const std::exception& e) {
        std::fprintf(stderr, "suntally: %s\n", e.what());
        return 1;
    }
}
