#include "platform/scripted_platform.h"

namespace suntally {

ScriptedPlatform::ScriptedPlatform(std::string root, std::string current)
    : files_(root, current.empty() ? root : current) {}

ScriptedPlatform& ScriptedPlatform::key(int code) {
    InputEvent event;
    event.kind = InputEvent::Kind::key;
    event.key = code;
    push(event);
    return *this;
}

ScriptedPlatform& ScriptedPlatform::keyWhileBusy(int code) {
    key(code);
    script_.back().busy = true;
    return *this;
}

ScriptedPlatform& ScriptedPlatform::keys(std::initializer_list<int> codes) {
    for (int code : codes) key(code);
    return *this;
}

ScriptedPlatform& ScriptedPlatform::type(const std::string& text) {
    for (const char ch : text) key(static_cast<unsigned char>(ch));
    return *this;
}

ScriptedPlatform& ScriptedPlatform::click(int column, int row, int button) {
    InputEvent event;
    event.kind = InputEvent::Kind::mouse;
    event.button = button;
    event.column = column - 1;
    event.row = row - 1;
    push(event);
    return *this;
}

ScriptedPlatform& ScriptedPlatform::doubleClick(int column, int row, int button) {
    click(column, row, button);
    InputEvent second = script_.back().event;
    push(second, 150);
    return *this;
}

ScriptedPlatform& ScriptedPlatform::checkpoint(std::function<void()> look) {
    script_.push_back(Entry{InputEvent{}, std::move(look)});
    return *this;
}

std::size_t ScriptedPlatform::pendingInput() const {
    std::size_t count = 0;
    for (const Entry& entry : script_)
        if (!entry.look) ++count;
    return count;
}

void ScriptedPlatform::push(InputEvent event, long long afterMs) {
    scriptClockMs_ += afterMs;
    event.timeMs = scriptClockMs_;
    script_.push_back(Entry{event, {}});
}

std::string ScriptedPlatform::dump() const {
    std::string out;
    for (int r = 0; r < screenRows; ++r) out += screen().rowText(r) + "\n";
    return out;
}

void ScriptedPlatform::setCursor(int column, int row, bool visible) {
    cursorColumn_ = column;
    cursorRow_ = row;
    cursorVisible_ = visible;
}

bool ScriptedPlatform::setPaletteRegister(int reg, int value) {
    if (reg < 0 || reg > 15 || reg >= failPaletteFrom) return false;
    palette_[reg] = value;
    return true;
}

bool ScriptedPlatform::readInput(bool wait, InputEvent& event) {

    // Pending input is only handed out to a waiting reader, so a mouse query
    // never pulls later parts of the script forward; a key pressed while
    // the program works is there for any reader.
    if (!wait) {
        if (script_.empty() || script_.front().look || !script_.front().busy) return false;
        event = script_.front().event;
        script_.pop_front();
        return true;
    }
    while (!script_.empty() && script_.front().look) {
        // Taken off the script before it runs, so a look that adds to the
        // script or throws leaves the rest in order.
        std::function<void()> look = std::move(script_.front().look);
        script_.pop_front();
        look();
    }
    if (script_.empty()) throw ScriptEnded();
    event = script_.front().event;
    script_.pop_front();
    return true;
}

}  // namespace suntally
