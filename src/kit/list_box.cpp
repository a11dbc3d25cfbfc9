// List boxes and column lists: the framed entries, the bar, the scroll bar,
// moving the bar by keys and clicks, jumping to an entry by its first letter.
#include <algorithm>

#include "kit/kit_state.h"
#include "platform/key_codes.h"
#include "rules/text_ops.h"

namespace suntally {

namespace {

// The item's flag word keeps the kit's list flags; this one jumps to the
// entry that begins with a typed character.
constexpr int jumpToLetterFlag = 8;

int rowCount(const ListItem& list) {
    const int n = static_cast<int>(list.entries.size());
    return (n + list.columns - 1) / list.columns;
}

void keepBarVisible(ListItem& list) {
    const int barRow = list.selected / list.columns;
    if (barRow < list.topRow) list.topRow = barRow;
    if (barRow >= list.topRow + list.visibleRows) list.topRow = barRow - list.visibleRows + 1;
    list.topRow = std::clamp(list.topRow, 0, std::max(0, rowCount(list) - list.visibleRows));
}

// The next entry after the bar whose text (leading blanks aside) begins
// with the character, going round; -1 when there is none.
int entryStartingWith(const ListItem& list, char typed) {
    const int n = static_cast<int>(list.entries.size());
    for (int step = 1; step <= n; ++step) {
        const int index = (list.selected + step) % n;
        const std::string& entry = list.entries[static_cast<std::size_t>(index)];
        const std::size_t first = entry.find_first_not_of(' ');
        if (first != std::string::npos && upperAscii(entry[first]) == upperAscii(typed)) return index;
    }
    return -1;
}

int defineList(KitState& s, bool columnList, int number, int column, int row, int columns, int columnWidth,
               int visibleRows, int firstSelected, const std::vector<std::string>& entries,
               int boxColour, int scrollBarColour, int textColour, int flags) {
    if (int failed = s.checkDefinition(number, column, row)) return failed;
    if (columns < 1 || columnWidth < 1 || visibleRows < 1) return s.refused(kitBadArgument, "defineList");
    ListItem list;
    list.columnList = columnList;
    list.columns = columns;
    list.columnWidth = columnWidth;
    list.visibleRows = visibleRows;
    list.entries = entries;
    list.boxColour = boxColour;
    list.scrollBarColour = scrollBarColour;
    list.textColour = textColour;
    list.flags = flags;
    const int n = static_cast<int>(entries.size());
    list.selected = n == 0 ? 0 : std::clamp(firstSelected, 0, n - 1);
    keepBarVisible(list);
    s.place(number, {.column = column, .row = row, .kind = std::move(list)});
    return 0;
}

}  // namespace

void KitState::draw(Item& item, ListItem& list, bool focused) { drawList(item, list, focused); }

// The bar stands on the chosen entry only while the list has the focus, so
// that of two lists the one keys move shows.
void KitState::drawList(const Item& item, const ListItem& list, bool focused) {
    Window* w = window(set.window);
    if (!w) return;
    const int width = list.columns * list.columnWidth;
    const int left = w->insideLeft() + item.column, top = w->insideTop() + item.row;
    drawBox(left, top, left + width + 1, top + list.visibleRows + 1, option(option::listFrame),
            list.boxColour);
    const int n = static_cast<int>(list.entries.size());
    const int bar = swappedColour(list.textColour);
    for (int r = 0; r < list.visibleRows; ++r) {
        for (int c = 0; c < list.columns; ++c) {
            const int index = (list.topRow + r) * list.columns + c;
            std::string text = index < n ? list.entries[static_cast<std::size_t>(index)] : "";
            text.resize(static_cast<std::size_t>(list.columnWidth), ' ');
            const int attr = focused && index < n && index == list.selected ? bar : list.textColour;
            for (int i = 0; i < list.columnWidth; ++i)
                putItemCell(item.column + 1 + c * list.columnWidth + i, item.row + 1 + r,
                            static_cast<unsigned char>(text[static_cast<std::size_t>(i)]), attr);
        }
    }
    const int rows = rowCount(list);
    if (rows <= list.visibleRows) return;
    // The scroll bar on the right frame column: arrows at both ends, the
    // thumb on the track where the shown rows lie among all rows.
    const int x = item.column + width + 1;
    const int track = list.visibleRows - 2;
    for (int r = 0; r < list.visibleRows; ++r) {
        int ch = 176;
        if (r == 0) ch = 30;
        else if (r == list.visibleRows - 1) ch = 31;
        putItemCell(x, item.row + 1 + r, ch, list.scrollBarColour);
    }
    if (track > 0) {
        const int thumb = list.topRow * (track - 1) / (rows - list.visibleRows);
        putItemCell(x, item.row + 2 + thumb, 219, list.scrollBarColour);
    }
}

KitState::Outcome KitState::listKey(ListItem& list, int key) {
    const int n = static_cast<int>(list.entries.size());
    if (n == 0) return Outcome::notMine;
    const int columns = list.columns;
    const int page = list.visibleRows * columns;
    const bool columnList = list.columnList;
    int& bar = list.selected;
    switch (key) {
        case keys::up:
            if (bar - columns >= 0) bar -= columns;
            break;
        case keys::down:
            if (bar + columns < n) bar += columns;
            break;
        case keys::left:
            if (!columnList) return Outcome::notMine;
            if (bar > 0) --bar;
            break;
        case keys::right:
            if (!columnList) return Outcome::notMine;
            if (bar + 1 < n) ++bar;
            break;
        case keys::pageUp:
            bar = bar - page >= 0 ? bar - page : bar % columns;
            break;
        case keys::pageDown:
            if (bar + page < n) {
                bar += page;
            } else {
                // The last entry of the bar's column.
                int last = bar;
                while (last + columns < n) last += columns;
                bar = last;
            }
            break;
        case keys::home: bar = 0; break;
        case keys::end: bar = n - 1; break;
        case keys::enter: return Outcome::completed;
        default: {
            if ((list.flags & jumpToLetterFlag) == 0 || key <= 32 || key > 255) return Outcome::notMine;
            const int found = entryStartingWith(list, static_cast<char>(key));
            if (found >= 0) bar = found;
            break;
        }
    }
    keepBarVisible(list);
    return Outcome::handled;
}

KitState::Outcome KitState::listClick(Item& item, ListItem& list, int column, int row) {
    const int width = list.columns * list.columnWidth;
    const int x = column - (item.column + 1), y = row - (item.row + 1);
    const int n = static_cast<int>(list.entries.size());
    if (y < 0 || y >= list.visibleRows) return Outcome::handled;
    if (x >= 0 && x < width) {
        const int index = (list.topRow + y) * list.columns + x / list.columnWidth;
        if (index >= n) return Outcome::handled;
        list.selected = index;
        drawList(item, list, true);
        return Outcome::completed;
    }
    if (x == width && rowCount(list) > list.visibleRows) {
        int key = y == 0 ? keys::up : y == list.visibleRows - 1 ? keys::down : 0;
        if (key == 0) {
            const int rows = rowCount(list), track = list.visibleRows - 2;
            const int thumb = track > 0 ? list.topRow * (track - 1) / (rows - list.visibleRows) : 0;
            key = y - 1 < thumb ? keys::pageUp : keys::pageDown;
        }
        listKey(list, key);
        drawList(item, list, true);
    }
    return Outcome::handled;
}

int Kit::defineListBox(int item, const ListBox& list, const std::vector<std::string>& entries) {
    return defineList(*state_, false, item, list.column, list.row, 1, list.width, list.visibleRows,
                      list.firstSelected, entries, list.boxColour.value(), list.scrollBarColour.value(),
                      list.textColour.value(), list.jumpToLetter ? jumpToLetterFlag : 0);
}

int Kit::defineColumnList(int item, const ColumnList& list, const std::vector<std::string>& entries) {
    return defineList(*state_, true, item, list.column, list.row, list.columns, list.columnWidth,
                      list.visibleRows, list.firstSelected, entries, list.boxColour.value(),
                      list.scrollBarColour.value(), list.textColour.value(), list.jumpToLetter ? jumpToLetterFlag : 0);
}

}  // namespace suntally
