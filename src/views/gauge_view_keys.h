#pragma once
// The keys the full-screen views share: Left and Up step the displayed gauge
// towards the thicker gauges, Right and Down towards the thinner ones, ENTER
// leaves with the gauge displayed, ESC puts back the gauge the view came
// with. Mouse presses and other keys go to the view.
#include <functional>

#include "state/program.h"

namespace suntally {

struct GaugeViewKeys {
    std::function<void(int by)> step;                    // -1 thicker, +1 thinner
    std::function<void(const InputEvent& press)> press;  // a mouse press, already consumed
    std::function<void(int key)> otherKey;
};

// Runs the view's keys until ENTER (true) or ESC (false, the displayed gauge
// as it was when the view opened).
bool runGaugeViewKeys(Program& program, const GaugeViewKeys& keys);

}  // namespace suntally
