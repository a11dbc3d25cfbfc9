#pragma once
// The platform on a real terminal: ncursesw draws, raw bytes read from the
// tty are decoded by InputDecoder into keys and mouse presses.
#include <array>
#include <cstdio>
#include <map>
#include <string>
#include <string_view>
#include <termios.h>
#include <utility>
#include <vector>

#include "platform/input_decoder.h"
#include "platform/platform.h"
#include "platform/terminal_colours.h"

namespace suntally {

// What a terminal smaller than the screen shows, from its top-left corner.
extern const char* const tooSmallNotice;
// The text in lines of at most width characters, broken at blanks; only a
// word longer than the width is broken inside.
std::vector<std::string> wrapAtBlanks(std::string_view text, int width);

struct TerminalOptions {
    int inputFd = 0;              // -1: no input at all (benchmarks)
    std::FILE* output = nullptr;  // nullptr: standard output
    const char* term = nullptr;   // nullptr: $TERM
    int columns = 0, rows = 0;    // not 0: this size, without asking the terminal
    bool handleSignals = true;    // restore the terminal on signals and crashes
};

class TerminalPlatform : public Platform {
public:
    TerminalPlatform() : TerminalPlatform(TerminalOptions{}) {}
    // Throws std::runtime_error when the terminal cannot be set up.
    explicit TerminalPlatform(const TerminalOptions& options);
    ~TerminalPlatform() override;
    TerminalPlatform(const TerminalPlatform&) = delete;
    TerminalPlatform& operator=(const TerminalPlatform&) = delete;

    void refresh() override;
    void setCursor(int column, int row, bool visible) override;
    void beep() override;
    VideoInfo videoInfo() override;
    void setBlink(bool blinkingOff) override;
    bool setPaletteRegister(int reg, int value) override;
    void setMonoMapping(bool on) override;
    void setVideoMode(int mode) override;
    bool hasMouse() const override { return mouse_; }
    DosFiles& files() override { return files_; }
    PrinterPorts& printers() override { return printers_; }
    int secondsSinceMidnight() override;

    // Where the 80 x 25 screen stands on the terminal (top-left cell), and
    // whether the terminal is too small to show it.
    int offsetColumn() const { return offsetColumn_; }
    int offsetRow() const { return offsetRow_; }
    bool tooSmall() const { return tooSmall_; }
    // Takes a new terminal size as a resize would (for tests with a fixed size).
    void resize(int columns, int rows);

    // Puts the terminal back as it was found (also done on destruction).
    void restoreTerminal();

protected:
    bool readInput(bool wait, InputEvent& event) override;

private:
    void enterProgramMode();
    void giveBack();
    void resumeAfterRestore();
    void handleSignals();
    void takeTerminalSize();
    void layout(int columns, int rows);
    void redrawAll();
    void drawCell(int column, int row, Cell cell);
    const TerminalStyle& styleOf(std::uint8_t attr);
    int pairOf(int foreground, int background);
    void stylesChanged();
    void writeDirect(const char* bytes);
    bool acceptEvent(const InputEvent& raw, InputEvent& event) const;
    [[noreturn]] void hangUp();

    TerminalOptions options_;
    std::FILE* output_ = nullptr;
    std::FILE* inputFile_ = nullptr;
    bool ownsInputFile_ = false;
    int outputFd_ = 1;
    void* screenHandle_ = nullptr;  // the ncurses SCREEN
    bool active_ = false;
    bool restoredByProgram_ = false;  // by setVideoMode
    bool haveInputModes_ = false;
    termios inputModes_{};

    bool utf8_ = true;
    bool mouse_ = false;
    int colours_ = 0;
    int mode_ = 3;
    bool blinkingOff_ = false;
    bool monoMapping_ = false;
    int palette_[16];
    std::array<TerminalStyle, 256> styles_{};
    std::array<bool, 256> styleKnown_{};
    std::map<std::pair<int, int>, int> pairs_;

    int offsetColumn_ = 0, offsetRow_ = 0;
    int terminalColumns_ = 80, terminalRows_ = 25;
    bool tooSmall_ = false;
    std::array<Cell, screenColumns * screenRows> sent_{};
    bool sentValid_ = false;

    int cursorColumn_ = 0, cursorRow_ = 0;
    bool cursorVisible_ = false;
    bool cursorDirty_ = true;
    int cursorShown_ = -1;  // what curs_set was last given

    InputDecoder decoder_;
    long long lastByteMs_ = 0;

    DosFiles files_;
    PrinterPorts printers_{PrinterEnvironment::ofProcess()};
};

}  // namespace suntally
