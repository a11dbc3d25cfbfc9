/*
 * Puts up the full-screen window with its key words and turns typed keys and mouse presses alike
 * into key codes.
 */
#include "files/data_screen_look.h"

namespace suntally::dataLook {

void openDataScreen(Kit& kit, int window, const std::string& title) {
    kit.openWindow(1, 2, 80, 24, frame::doubleLine, frameAttr, title, window);
    kit.setWindowColour(window, textAttr);
}

void drawKeyWords(Kit& kit, int window, int row, std::span<const KeyWord> words) {
    for (const KeyWord& word : words) {
        const std::string text = word.text;
        // Each text needs a blank: without one, blank is npos and the second substr throws.
        const std::size_t blank = text.find(' ');
        kit.printAt(window, word.column, row, hotAttr, text.substr(0, blank));
        kit.printAt(window, word.column + static_cast<int>(blank), row, textAttr, text.substr(blank));
    }
}

// An 8-character text at column 10 answers for columns 10 to 17, its blank included.
int keyWordAt(std::span<const KeyWord> words, int column) {
    for (const KeyWord& word : words)
        if (column >= word.column && column < word.column + static_cast<int>(std::string(word.text).size()))
            return word.key;
    return 0;
}

std::optional<int> nextScreenKey(Platform& platform, const std::function<int(int column, int row)>& pressed) {
    platform.refresh();
    const InputEvent event = platform.nextEvent();
    if (event.kind != InputEvent::Kind::mouse) return event.key;
    // Comes before the button test, so other buttons' presses are consumed too.
    platform.consumePress(event.button);
    if (event.button != 0) return std::nullopt;
    // The offsets follow from the window corner 1, 2 in openDataScreen and must change with it.
    return pressed(event.column - 1, event.row - 2);
}

}  // namespace suntally::dataLook
