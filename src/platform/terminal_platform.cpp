#include "platform/terminal_platform.h"

namespace suntally {

TerminalPlatform::TerminalPlatform() : files_("/", "/") {}
TerminalPlatform::~TerminalPlatform() = default;
void TerminalPlatform::refresh() {}
void TerminalPlatform::setCursor(int, int, bool) {}
void TerminalPlatform::beep() {}
VideoInfo TerminalPlatform::videoInfo() { return {}; }
void TerminalPlatform::setBlink(bool) {}
bool TerminalPlatform::setPaletteRegister(int, int) { return true; }
void TerminalPlatform::setMonoMapping(bool) {}
void TerminalPlatform::setVideoMode(int) {}
bool TerminalPlatform::hasMouse() const { return false; }
int TerminalPlatform::secondsSinceMidnight() { return 0; }
bool TerminalPlatform::readInput(bool, InputEvent& event) {
    event = InputEvent{};
    event.key = 24;
    return true;
}

}  // namespace suntally
