#include "platform/platform.h"

#include <algorithm>
#include <chrono>

#include "platform/key_codes.h"

namespace suntally {

namespace {
bool endsAtOnce(const InputEvent& e) { return e.kind == InputEvent::Kind::key && e.key == keys::ctrlX; }
}  // namespace

int Platform::counterOf(int button) {
    switch (button) {
        case 0: return 0;
        case 1:
        case 3: return 1;  // button 3 is answered with the right button
        case 2: return 2;
        default: return -1;
    }
}

void Platform::record(const InputEvent& event) {
    if (event.kind == InputEvent::Kind::mouse) {
        int c = counterOf(event.button);
        if (c >= 0) {
            counters_[c].count += 1;
            counters_[c].x = 8 * event.column;
            counters_[c].y = 8 * event.row;
        }
    }
    queue_.push_back(event);
}

InputEvent Platform::nextEvent() {
    if (queue_.empty()) {
        InputEvent event;
        readInput(true, event);
        record(event);
    }
    InputEvent event = queue_.front();
    queue_.pop_front();
    if (ctrlXEnds_ > 0 && endsAtOnce(event)) throw EndAtOnce{};
    return event;
}

void Platform::endOnCtrlX() {
    InputEvent event;
    while (readInput(false, event)) record(event);
    if (ctrlXEnds_ == 0) return;
    if (std::any_of(queue_.begin(), queue_.end(), endsAtOnce)) throw EndAtOnce{};
}

bool Platform::pollEvent(InputEvent& event) {
    if (queue_.empty()) {
        InputEvent read;
        if (!readInput(false, read)) return false;
        record(read);
    }
    event = queue_.front();
    queue_.pop_front();
    if (ctrlXEnds_ > 0 && endsAtOnce(event)) throw EndAtOnce{};
    return true;
}

MousePress Platform::mouseButtonPress(int button) {
    InputEvent event;
    while (readInput(false, event)) record(event);
    int c = counterOf(button);
    if (c < 0) return {};
    MousePress press = counters_[c];
    counters_[c].count = 0;
    for (auto it = queue_.begin(); it != queue_.end();) {
        if (it->kind == InputEvent::Kind::mouse && counterOf(it->button) == c)
            it = queue_.erase(it);
        else
            ++it;
    }
    return press;
}

void Platform::consumePress(int button) {
    int c = counterOf(button);
    if (c >= 0 && counters_[c].count > 0) counters_[c].count -= 1;
}

long long Platform::milliseconds() {
    return std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now().time_since_epoch())
        .count();
}

}  // namespace suntally
