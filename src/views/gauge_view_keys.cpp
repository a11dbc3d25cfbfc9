#include "views/gauge_view_keys.h"

#include "platform/key_codes.h"

namespace suntally {

namespace {
constexpr int sharedKeys[] = {keys::left, keys::up, keys::right, keys::down, keys::enter, keys::escape, keys::f1};
}

std::vector<int> gaugeViewKeyCodes(const GaugeViewKeys& handlers) {
    std::vector<int> codes(std::begin(sharedKeys), std::end(sharedKeys));
    for (const ViewKey& own : handlers.own) codes.push_back(own.key);
    return codes;
}

bool runGaugeViewKeys(Program& program, const GaugeViewKeys& handlers) {
    const int cameWith = program.results.displayedGauge;
    Platform& platform = program.platform;
    const CtrlXEnds endsHere(platform);
    for (;;) {
        // Both views end in a key line on screen row 24 whose first cell
        // inside the frame is blank: a terminal that cannot hide the cursor
        // shows it there, not on the frame's corner.
        platform.setCursor(1, screenRows - 2, false);
        platform.refresh();
        const InputEvent event = platform.nextEvent();
        if (event.kind == InputEvent::Kind::mouse) {
            platform.consumePress(event.button);
            if (handlers.press) handlers.press(event);
            continue;
        }
        switch (event.key) {
            case keys::left:
            case keys::up:
                handlers.step(-1);
                break;
            case keys::right:
            case keys::down:
                handlers.step(1);
                break;
            case keys::enter:
                return true;
            case keys::escape:
                program.results.displayedGauge = cameWith;
                return false;
            case keys::f1:
                showHelp(program, handlers.help);
                break;
            default:
                for (const ViewKey& own : handlers.own)
                    if (own.key == event.key) own.run();
                break;
        }
    }
}

}  // namespace suntally
