#pragma once
// The services the window kit and the program ask of the machine: screen,
// keys and mouse, video information and palette, files and drives, printer
// ports, clock. Two implementations: the terminal one (ncursesw, POSIX) and
// a scripted one for tests.
#include <deque>
#include <stdexcept>
#include <string>

#include "platform/dos_files.h"
#include "platform/printer_ports.h"
#include "platform/screen_buffer.h"

namespace suntally {

struct VideoInfo {
    int adapter = 0;   // 2 would be CGA; never reported here
    int display = 0;
    int columns = 80;
    int rows = 25;
    int mode = 3;      // 3 colour text mode, 7 monochrome text mode
};

// A decoded input event: a key code (keys::...) or a mouse button press at a
// screen cell. Mouse buttons: 0 left, 1 right, 2 middle.
struct InputEvent {
    enum class Kind { key, mouse } kind = Kind::key;
    int key = 0;
    int button = 0;
    int column = 0;  // screen cell of a press, 0-based
    int row = 0;
    long long timeMs = 0;  // arrival on a monotonic clock, milliseconds
};

// What mouseButtonPress reports: presses since the last query of that button
// and the position of the last press in pixels (8 per cell, from 0).
struct MousePress {
    int count = 0;
    int x = 0;
    int y = 0;
};

// Thrown by the scripted platform when a test's input script is used up and
// the program waits for more.
struct ScriptEnded : std::runtime_error {
    ScriptEnded() : std::runtime_error("input script ended") {}
};

// Thrown where Ctrl+X ends the program at once (see CtrlXEnds); the shell
// catches it and ends as the main screen's Ctrl+X does.
struct EndAtOnce {};

class Platform {
public:
    virtual ~Platform() = default;

    // --- screen ---------------------------------------------------------
    ScreenBuffer& screen() { return screen_; }
    const ScreenBuffer& screen() const { return screen_; }
    // Shows what changed on the screen since the last refresh.
    virtual void refresh() = 0;
    // Text cursor at a screen cell (0-based), or hidden.
    virtual void setCursor(int column, int row, bool visible) = 0;
    virtual void beep() = 0;

    // --- video ----------------------------------------------------------
    virtual VideoInfo videoInfo() = 0;
    virtual void setBlink(bool blinkingOff) = 0;
    // Sets palette register (0-15) to a 6-bit rgbRGB value; false on failure.
    virtual bool setPaletteRegister(int reg, int value) = 0;
    virtual void setMonoMapping(bool on) = 0;
    // Restores the video mode found at start (the terminal as it was).
    virtual void setVideoMode(int mode) = 0;

    // --- input ----------------------------------------------------------
    // The next key or mouse press, waiting for one. The scripted platform
    // throws ScriptEnded when its script is used up.
    InputEvent nextEvent();
    // The next key or mouse press when one has come, without waiting: for
    // work that goes on while the user may ask to stop it. Ctrl+X throws
    // EndAtOnce where nextEvent does.
    bool pollEvent(InputEvent& event);
    // Presses of a button since its last query (1 and 3 both ask for the
    // right button). Pending input is read first; queued presses of that
    // button are dropped, since they have now been reported.
    MousePress mouseButtonPress(int button);
    // Called by whoever acted on a press event taken from nextEvent, so that
    // the press is not reported again by mouseButtonPress.
    void consumePress(int button);
    virtual bool hasMouse() const = 0;
    // Throws EndAtOnce when Ctrl+X was typed and a CtrlXEnds lives; reads
    // what input is waiting, without waiting, and leaves it for the next
    // reader. For work that reads no keys.
    void endOnCtrlX();

    // --- files, printer, clock --------------------------------------------
    virtual DosFiles& files() = 0;
    virtual PrinterPorts& printers() = 0;
    virtual int secondsSinceMidnight() = 0;
    // A steady clock in milliseconds, for telling how long some work takes.
    virtual long long milliseconds();

protected:
    // Reads raw input into events; waits when wait is true. Returns false when
    // nothing arrived (only possible without waiting).
    virtual bool readInput(bool wait, InputEvent& event) = 0;

private:
    friend class CtrlXEnds;
    void record(const InputEvent& event);
    int ctrlXEnds_ = 0;  // CtrlXEnds alive
    static int counterOf(int button);
    ScreenBuffer screen_;
    std::deque<InputEvent> queue_;
    MousePress counters_[3];  // left, right, middle
};

// While one lives, Ctrl+X ends the program at once wherever a key is read
// (nextEvent throws EndAtOnce) instead of going to the dialog that waits.
// The views and the waits that came after the main screen's dialogs live
// in one; those dialogs themselves leave Ctrl+X to the main screen.
class CtrlXEnds {
public:
    explicit CtrlXEnds(Platform& platform) : platform_(platform) { ++platform_.ctrlXEnds_; }
    ~CtrlXEnds() { --platform_.ctrlXEnds_; }
    CtrlXEnds(const CtrlXEnds&) = delete;
    CtrlXEnds& operator=(const CtrlXEnds&) = delete;

private:
    Platform& platform_;
};

}  // namespace suntally
