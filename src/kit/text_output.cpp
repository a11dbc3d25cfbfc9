// Text in windows: line breaks at "~", wrapping at the right edge,
// scrolling below the last row, colour switches of formatted text.
#include <algorithm>

#include "kit/kit_state.h"

namespace suntally {

namespace {

int hexDigit(char ch) {
    if (ch >= '0' && ch <= '9') return ch - '0';
    if (ch >= 'a' && ch <= 'f') return ch - 'a' + 10;
    if (ch >= 'A' && ch <= 'F') return ch - 'A' + 10;
    return -1;
}

// literalText puts this byte in front of each character that would
// otherwise act. A name on Linux never holds a NUL byte, and the
// program's texts write none.
constexpr char literalMark = '\0';

}  // namespace

std::string literalText(const std::string& text) {
    std::string quoted;
    quoted.reserve(text.size());
    for (char ch : text) {
        if (ch == '~' || ch == literalMark) quoted += literalMark;
        quoted += ch;
    }
    return quoted;
}

int shownLength(const std::string& text) {
    int length = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] == literalMark && i + 1 < text.size()) ++i;
        ++length;
    }
    return length;
}

void KitState::scrollUp(Window& w) {
    const int left = w.insideLeft(), top = w.insideTop();
    const int width = w.insideWidth(), height = w.insideHeight();
    for (int r = 0; r + 1 < height; ++r)
        for (int c = 0; c < width; ++c)
            if (screen().inside(left + c, top + r))
                screen().at(left + c, top + r) = screen().at(left + c, top + r + 1);
    fillCells(left, top + height - 1, left + width - 1, top + height - 1, w.colour);
}

void KitState::write(Window& w, int column, int row, int colour, const std::string& text,
                     bool formatted) {
    const int width = w.insideWidth(), height = w.insideHeight();
    if (width <= 0 || height <= 0) return;
    const int base = colour == 0 ? w.colour : colour;
    int attr = base;
    int c = column, r = row;
    // A text may start on the bottom border row (a closing prompt, a key
    // line); only text that runs on below the inside scrolls it.
    const int lowest = std::max(height - 1, row);
    for (std::size_t i = 0; i < text.size(); ++i) {
        char ch = text[i];
        const bool literal = ch == literalMark && i + 1 < text.size();
        if (literal) ch = text[++i];
        if (!literal && formatted && ch == '\\' && i + 1 < text.size()) {
            const char what = text[i + 1];
            if ((what == 's' || what == 'S') && i + 3 < text.size()) {
                const int high = hexDigit(text[i + 2]), low = hexDigit(text[i + 3]);
                if (high >= 0 && low >= 0) {
                    attr = high * 16 + low;
                    i += 3;
                    continue;
                }
            } else if (what == 'q' || what == 'Q') {
                attr = base;
                i += 1;
                continue;
            }
        }
        if (ch == '~' && !literal) {
            c = 0;
            ++r;
            continue;
        }
        if (c >= width) {
            c = 0;
            ++r;
        }
        while (r >= height && r > lowest) {
            scrollUp(w);
            --r;
        }
        screen().put(w.insideLeft() + c, w.insideTop() + r, static_cast<std::uint8_t>(ch),
                     static_cast<std::uint8_t>(attr));
        ++c;
    }
    // A "~" at the end leaves the cursor on a row that may not exist yet;
    // the next text scrolls then.
    w.cursorColumn = c;
    w.cursorRow = r;
}

int Kit::printAt(int window, int column, int row, Attr colour, const std::string& text) {
    Window* w = state_->window(window);
    if (!w) return state_->refused(kitNoSuchWindow, __func__);
    if (column < 0 || row < 0 || column >= w->insideWidth() || row > w->insideHeight())
        return state_->refused(kitBadPosition, __func__);
    state_->write(*w, column, row, colour.value(), text, false);
    return 0;
}

int Kit::printCentred(int window, int row, Attr colour, const std::string& text) {
    Window* w = state_->window(window);
    if (!w) return state_->refused(kitNoSuchWindow, __func__);
    if (row < 0 || row > w->insideHeight()) return state_->refused(kitBadPosition, __func__);
    const int column = std::max(0, (w->insideWidth() - shownLength(text)) / 2);
    state_->write(*w, column, row, colour.value(), text, false);
    return 0;
}

int Kit::printAtCursor(int window, const std::string& text) {
    Window* w = state_->window(window);
    if (!w) return state_->refused(kitNoSuchWindow, __func__);
    // Character 12 (form feed) clears the window; the text after it starts home.
    std::size_t start = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] != '\f') continue;
        if (i > start) state_->write(*w, w->cursorColumn, w->cursorRow, 0, text.substr(start, i - start), false);
        clearWindow(window);
        start = i + 1;
    }
    if (start < text.size())
        state_->write(*w, w->cursorColumn, w->cursorRow, 0, text.substr(start), false);
    return 0;
}

int Kit::printFormatted(int window, int column, int row, Attr colour, const std::string& text) {
    Window* w = state_->window(window);
    if (!w) return state_->refused(kitNoSuchWindow, __func__);
    if (column < 0 || row < 0 || column >= w->insideWidth() || row > w->insideHeight())
        return state_->refused(kitBadPosition, __func__);
    state_->write(*w, column, row, colour.value(), text, true);
    return 0;
}

}  // namespace suntally
