#include "platform/terminal_platform.h"
#include "shell/program.h"

int main() {
    suntally::TerminalPlatform platform;
    return suntally::runSuntally(platform);
}
