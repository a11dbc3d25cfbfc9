// Modal message boxes with one to three buttons, centred on the screen.
#include <algorithm>

#include "kit/kit_state.h"
#include "platform/key_codes.h"

namespace suntally {

int KitState::messageBox(const std::vector<std::string>& buttons, int frameStyle, int colour,
                         const std::string& text, int lines, int width, int buttonColour) {
    if (lines < 0 || width < 1 || lines + 6 > screenRows || width + 2 > screenColumns ||
        !knownFrameType(frameTypeOf(frameStyle)))
        return refused(kitBadArgument, "messageBox");
    Window box;
    box.left = (screenColumns - (width + 2)) / 2;
    box.top = (screenRows - (lines + 6)) / 2;
    box.right = box.left + width + 1;
    box.bottom = box.top + lines + 5;
    box.style = frameStyle;
    box.frameColour = colour;
    box.colour = colour;
    box.titleColour = colour;
    box.saving = true;
    saveBeneath(box);
    show(box);
    write(box, 0, 0, colour, text, false);

    // The buttons share the inside row evenly: equal gaps before, between
    // and after them.
    int total = 0;
    for (const std::string& b : buttons) total += static_cast<int>(b.size());
    const int count = static_cast<int>(buttons.size());
    const int gap = std::max(0, (box.insideWidth() - total) / (count + 1));
    std::vector<int> at;
    int column = gap;
    for (const std::string& b : buttons) {
        at.push_back(column);
        column += static_cast<int>(b.size()) + gap;
    }
    const int row = box.insideTop() + lines + 1;
    auto drawButtons = [&](int focus) {
        for (int i = 0; i < count; ++i) {
            // Focus shows only where there is a choice; a lone button keeps
            // its own colour, as a lone dialog button does.
            const int attr = i == focus && count > 1 ? swappedColour(buttonColour) : buttonColour;
            const std::string& b = buttons[static_cast<std::size_t>(i)];
            for (std::size_t j = 0; j < b.size(); ++j)
                screen().put(box.insideLeft() + at[static_cast<std::size_t>(i)] + static_cast<int>(j), row,
                             static_cast<std::uint8_t>(b[j]), static_cast<std::uint8_t>(attr));
        }
    };

    const long long stamp = nextStamp();
    int focus = 0;
    int chosen = 0;
    while (chosen == 0) {
        drawButtons(focus);
        platform.setCursor(0, 0, false);
        platform.refresh();
        const InputEvent event = platform.nextEvent();
        if (event.kind == InputEvent::Kind::mouse) {
            // The box is modal: no press made while it is up acts elsewhere.
            platform.consumePress(event.button);
            if (event.button != 0 || event.row != row) continue;
            int hit = 0;
            for (int i = 0; i < count; ++i) {
                const int first = box.insideLeft() + at[static_cast<std::size_t>(i)];
                const int last = first + static_cast<int>(buttons[static_cast<std::size_t>(i)].size()) - 1;
                if (event.column >= first && event.column <= last) hit = i + 1;
            }
            // A box that came up under a double click takes no part of it.
            if (hit == 0 || staleSecondPress(event, 0, stamp)) continue;
            rememberPress(event, 0, stamp);
            chosen = hit;
            continue;
        }
        const int key = event.key;
        const int* nav = navigationKeys;
        if (key == keys::enter || key == keys::space) {
            chosen = focus + 1;
        } else if (key == keys::tab || key == keys::right || key == keys::down ||
                   (key != 0 && (key == nav[navigation::next] || key == nav[navigation::secondNext]))) {
            focus = (focus + 1) % count;
        } else if (key == keys::shiftTab || key == keys::left || key == keys::up ||
                   (key != 0 && (key == nav[navigation::previous] || key == nav[navigation::secondPrevious]))) {
            focus = (focus + count - 1) % count;
        }
    }
    restoreBeneath(box);
    platform.refresh();
    return chosen;
}

int Kit::messageBox1(const std::string& button1, int frameStyle, Attr colour,
                     const std::string& text, int lines, int width, Attr buttonColour) {
    return state_->messageBox({button1}, frameStyle, colour.value(), text, lines, width, buttonColour.value());
}

int Kit::messageBox2(const std::string& button1, const std::string& button2, int frameStyle,
                     Attr colour, const std::string& text, int lines, int width, Attr buttonColour) {
    return state_->messageBox({button1, button2}, frameStyle, colour.value(), text, lines, width, buttonColour.value());
}

int Kit::messageBox3(const std::string& button1, const std::string& button2,
                     const std::string& button3, int frameStyle, Attr colour,
                     const std::string& text, int lines, int width, Attr buttonColour) {
    return state_->messageBox({button1, button2, button3}, frameStyle, colour.value(), text, lines, width,
                              buttonColour.value());
}

}  // namespace suntally
