#pragma once
// The keys the full-screen views share: Left and Up step the displayed gauge
// towards the thicker gauges, Right and Down towards the thinner ones, ENTER
// leaves with the gauge displayed, ESC puts back the gauge the view came
// with, F1 opens the view's help. Mouse presses and the view's own keys go
// to the view.
#include <functional>
#include <vector>

#include "state/help.h"
#include "state/program.h"

namespace suntally {

// A key of the view's own and what it does.
struct ViewKey {
    int key = 0;
    std::function<void()> run{};
};

struct GaugeViewKeys {
    HelpPlace help;
    std::function<void(int by)> step;                    // -1 thicker, +1 thinner
    std::function<void(const InputEvent& press)> press;  // a mouse press, already consumed
    std::vector<ViewKey> own{};
};

// Every key a view answers: the shared ones and its own.
std::vector<int> gaugeViewKeyCodes(const GaugeViewKeys& keys);

// Runs the view's keys until ENTER (true) or ESC (false, the displayed gauge
// as it was when the view opened).
bool runGaugeViewKeys(Program& program, const GaugeViewKeys& keys);

}  // namespace suntally
