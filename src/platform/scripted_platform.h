#pragma once
// A platform for tests: input comes from a script of keys and mouse presses,
// the screen stays in memory, files live in a folder of the test's own, and
// the printer ports point at files the test names. When the script is used
// up and the program waits for input, ScriptEnded is thrown. A checkpoint in
// the script lets a test look at the screen at that moment of the run.
#include <deque>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "platform/platform.h"

namespace suntally {

class ScriptedPlatform : public Platform {
public:
    // root: host folder that is drive C:; current: the current directory
    // (defaults to root).
    explicit ScriptedPlatform(std::string root = "/", std::string current = "");

    // --- the script -----------------------------------------------------
    ScriptedPlatform& key(int code);
    ScriptedPlatform& keys(std::initializer_list<int> codes);
    ScriptedPlatform& type(const std::string& text);  // one key per character
    // A press of a button at a screen cell, columns and rows counted from 1
    // as the program's screen tables count them.
    ScriptedPlatform& click(int column, int row, int button = 0);
    // Two presses at one cell 150 ms apart.
    ScriptedPlatform& doubleClick(int column, int row, int button = 0);
    // A key pressed while the program works: handed out also to a reader
    // that does not wait, once every earlier entry was handed out.
    ScriptedPlatform& keyWhileBusy(int code);
    // A look at the program between two inputs: look runs when the program
    // waits for its next input after every earlier entry of the script was
    // handed out, so the screen is the one the user would see then.
    ScriptedPlatform& checkpoint(std::function<void()> look);
    // Keys and presses not yet handed out (checkpoints not counted).
    std::size_t pendingInput() const;

    // --- what the test can look at ---------------------------------------
    int beeps() const { return beeps_; }
    int refreshes() const { return refreshes_; }
    bool monoMapping() const { return mono_; }
    bool blinkingOff() const { return blinkOff_; }
    int palette(int reg) const { return palette_[reg]; }
    int videoModeSet() const { return videoModeSet_; }  // -1 before setVideoMode
    int cursorColumn() const { return cursorColumn_; }
    int cursorRow() const { return cursorRow_; }
    bool cursorVisible() const { return cursorVisible_; }
    // Row r (1-based, as the screen tables count) as text; attribute at a cell
    // counted from 1.
    std::string row(int r) const { return screen().rowText(r - 1); }
    int attrAt(int column, int row) const { return screen().at(column - 1, row - 1).attr; }
    int charAt(int column, int row) const { return screen().at(column - 1, row - 1).ch; }
    // The whole screen as 25 lines of text, for failure messages.
    std::string dump() const;

    // --- settings a test may change ----------------------------------------
    VideoInfo video;                // what videoInfo reports (mode 3 by default)
    int failPaletteFrom = 16;       // setPaletteRegister fails from this register on
    int clockSeconds = 0;           // secondsSinceMidnight
    long long clockMilliseconds = 0;  // milliseconds, which adds clockStep first at every reading
    long long clockStep = 0;
    bool mouse = true;
    // Called at every refresh, for tests that act while the program works.
    std::function<void()> onRefresh;

    // --- Platform ---------------------------------------------------------
    void refresh() override {
        ++refreshes_;
        if (onRefresh) onRefresh();
    }
    void setCursor(int column, int row, bool visible) override;
    void beep() override { ++beeps_; }
    VideoInfo videoInfo() override { return video; }
    void setBlink(bool blinkingOff) override { blinkOff_ = blinkingOff; }
    bool setPaletteRegister(int reg, int value) override;
    void setMonoMapping(bool on) override { mono_ = on; }
    void setVideoMode(int mode) override { videoModeSet_ = mode; }
    bool hasMouse() const override { return mouse; }
    DosFiles& files() override { return files_; }
    PrinterPorts& printers() override { return printers_; }
    int secondsSinceMidnight() override { return clockSeconds; }
    long long milliseconds() override { return clockMilliseconds += clockStep; }

protected:
    bool readInput(bool wait, InputEvent& event) override;

private:
    // Scripted events are a second apart unless a helper says otherwise.
    void push(InputEvent event, long long afterMs = 1000);
    // One entry of the script: an input, or a checkpoint when look is set.
    struct Entry {
        InputEvent event;
        std::function<void()> look;
        bool busy = false;  // also for a reader that does not wait
    };
    std::deque<Entry> script_;
    long long scriptClockMs_ = 0;
    DosFiles files_;
    PrinterPorts printers_;
    int beeps_ = 0, refreshes_ = 0;
    bool mono_ = false, blinkOff_ = false;
    int palette_[16] = {};
    int videoModeSet_ = -1;
    int cursorColumn_ = 0, cursorRow_ = 0;
    bool cursorVisible_ = false;
};

}  // namespace suntally
