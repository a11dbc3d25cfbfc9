#pragma once
// A platform without a terminal, for the runs that write their results to
// standard output: the screen stays in memory and is never shown, there is
// no mouse, and files are the real ones from the current directory. Asking
// it for input is a fault of the caller and throws.
#include <stdexcept>

#include "platform/platform.h"

namespace suntally {

struct NoInputWithoutTerminal : std::logic_error {
    NoInputWithoutTerminal() : std::logic_error("the run without a terminal waited for a key") {}
};

class HeadlessPlatform : public Platform {
public:
    HeadlessPlatform();

    void refresh() override {}
    void setCursor(int, int, bool) override {}
    void beep() override {}
    VideoInfo videoInfo() override { return VideoInfo{}; }
    void setBlink(bool) override {}
    bool setPaletteRegister(int, int) override { return true; }
    void setMonoMapping(bool) override {}
    void setVideoMode(int) override {}
    bool hasMouse() const override { return false; }
    DosFiles& files() override { return files_; }
    PrinterPorts& printers() override { return printers_; }
    int secondsSinceMidnight() override { return 0; }

protected:
    bool readInput(bool wait, InputEvent& event) override;

private:
    DosFiles files_;
    PrinterPorts printers_;
};

}  // namespace suntally
