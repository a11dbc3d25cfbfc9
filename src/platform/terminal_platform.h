#pragma once
// The platform on a real terminal: ncursesw for output, raw bytes from the
// tty decoded by TerminalInput for keys and mouse.
#include "platform/platform.h"

namespace suntally {

class TerminalPlatform : public Platform {
public:
    TerminalPlatform();
    ~TerminalPlatform() override;

    void refresh() override;
    void setCursor(int column, int row, bool visible) override;
    void beep() override;
    VideoInfo videoInfo() override;
    void setBlink(bool blinkingOff) override;
    bool setPaletteRegister(int reg, int value) override;
    void setMonoMapping(bool on) override;
    void setVideoMode(int mode) override;
    bool hasMouse() const override;
    DosFiles& files() override { return files_; }
    PrinterPorts& printers() override { return printers_; }
    int secondsSinceMidnight() override;

protected:
    bool readInput(bool wait, InputEvent& event) override;

private:
    DosFiles files_;
    PrinterPorts printers_;
};

}  // namespace suntally
