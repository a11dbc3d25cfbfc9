#include "platform/headless_platform.h"

#include <unistd.h>

namespace suntally {

namespace {

std::string currentDirectory() {
    char buffer[4096];
    const char* cwd = getcwd(buffer, sizeof buffer);
    return std::string(cwd ? cwd : "/");
}

}  // namespace

HeadlessPlatform::HeadlessPlatform() : files_("/", currentDirectory()) {}

bool HeadlessPlatform::readInput(bool wait, InputEvent&) {
    if (wait) throw NoInputWithoutTerminal();
    return false;
}

}  // namespace suntally
