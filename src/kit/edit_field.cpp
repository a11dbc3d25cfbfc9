// Picture fields and text entries: texts edited in place, position by
// position, with overwrite and insert, word moves, deleting within a run of
// editable positions, and the first character replacing the old value.
#include <algorithm>

#include "kit/kit_state.h"
#include "platform/key_codes.h"
#include "rules/text_ops.h"

namespace suntally {

namespace {

bool isDigit(char ch) { return ch >= '0' && ch <= '9'; }

// The character as it goes into a position of that kind, or 0 when the
// position does not take it.
char accepted(Slot slot, char ch, int options) {
    switch (slot) {
        case Slot::digit:
            if (isDigit(ch) || ch == ' ') return ch;
            if ((options & pictureOption::numberSigns) &&
                (ch == '-' || ch == '+' || ch == '.' || ch == 'E' || ch == 'e'))
                return ch;
            return 0;
        case Slot::any: return upperAscii(ch);
        case Slot::entryAny: return ch;
        case Slot::entryDigit:
            return isDigit(ch) || ch == ' ' || ch == '-' || ch == '+' || ch == '.' ? ch : 0;
        case Slot::fixed: return 0;
    }
    return 0;
}

// Index (into editable) of the last position of the run that holds index k:
// a run is a stretch of editable positions without fixed text between them.
int runEnd(const Item& item, int k) {
    const int n = static_cast<int>(item.editable.size());
    while (k + 1 < n && item.editable[static_cast<std::size_t>(k + 1)] ==
                            item.editable[static_cast<std::size_t>(k)] + 1)
        ++k;
    return k;
}

char& at(Item& item, int k) {
    return (*item.edited)[static_cast<std::size_t>(item.editable[static_cast<std::size_t>(k)])];
}

void deleteAt(Item& item, int k) {
    const int last = runEnd(item, k);
    for (int j = k; j < last; ++j) at(item, j) = at(item, j + 1);
    at(item, last) = ' ';
}

void openGapAt(Item& item, int k) {
    for (int j = runEnd(item, k); j > k; --j) at(item, j) = at(item, j - 1);
}

bool blankAt(Item& item, int k) { return at(item, k) == ' '; }

int origin(const Item& item) {
    return item.column + (item.entry ? static_cast<int>(item.text.size()) + 1 : 0);
}


}  // namespace

void KitState::prepareEditField(Item& item, const std::string& picture, bool keepText) {
    std::string& text = *item.edited;
    if (!item.entry) text.resize(picture.size(), ' ');
    item.slots.clear();
    item.editable.clear();
    for (std::size_t i = 0; i < text.size(); ++i) {
        Slot slot = Slot::entryAny;
        if (item.entry) {
            slot = (item.options & entryFlag::digitsOnly) ? Slot::entryDigit : Slot::entryAny;
        } else if (picture[i] == '#') {
            slot = Slot::digit;
        } else if (picture[i] == '}') {
            slot = Slot::any;
        } else {
            slot = Slot::fixed;
            text[i] = picture[i];
        }
        item.slots.push_back(slot);
        if (slot != Slot::fixed) {
            item.editable.push_back(static_cast<int>(i));
            if (!keepText) text[i] = ' ';
        }
    }
    item.cursor = 0;
    item.insertMode = false;
}

void KitState::drawEditField(Item& item, bool focused) {
    const std::string& text = *item.edited;
    const int width = static_cast<int>(text.size());
    const bool highlight = focused && item.highlighted;
    if (item.entry) {
        const int label = static_cast<int>(item.text.size());
        for (int i = 0; i < label; ++i)
            putItemCell(item.column + i, item.row,
                        static_cast<unsigned char>(item.text[static_cast<std::size_t>(i)]), item.labelColour);
        if (item.frameStyle != 0) {
            Window* w = window(set.window);
            if (w) {
                const int left = w->insideLeft() + item.column + label, top = w->insideTop() + item.row - 1;
                drawBox(left, top, left + width + 1, top + 2, item.frameStyle, item.frameColour);
            }
        }
    }
    const int start = origin(item);
    for (int i = 0; i < width; ++i) {
        const Slot slot = item.slots[static_cast<std::size_t>(i)];
        char ch = text[static_cast<std::size_t>(i)];
        int attr = item.fixedColour;
        if (slot != Slot::fixed) {
            if (ch == ' ') ch = item.fill;
            attr = highlight ? item.highlightColour : item.fieldColour;
        }
        putItemCell(start + i, item.row, static_cast<unsigned char>(ch), attr);
    }
}

KitState::Outcome KitState::editKey(Item& item, int key) {
    const int n = static_cast<int>(item.editable.size());
    int& k = item.cursor;
    // The first key ends the highlight, whether the field takes it or not.
    item.highlighted = false;
    if (key >= 32 && key <= 255) {
        // Until the first accepted character replaces the old value, typing
        // starts at the first editable position, wherever the cursor was moved.
        const int target = item.replacing ? 0 : k;
        char ch = target < n ? accepted(item.slots[static_cast<std::size_t>(
                                            item.editable[static_cast<std::size_t>(target)])],
                                        static_cast<char>(key), item.options)
                             : 0;
        // Inserting into a run whose last position is taken would push that
        // character out; the run takes no more until room is made.
        if (ch != 0 && item.insertMode && !item.replacing && !blankAt(item, runEnd(item, k))) ch = 0;
        if (ch == 0) {
            if (!item.entry && (item.options & pictureOption::beep)) platform.beep();
            return Outcome::handled;
        }
        if (item.replacing) {
            // Typing replaces the old value.
            for (int j = 0; j < n; ++j) at(item, j) = ' ';
            item.replacing = false;
            k = 0;
        }
        if (item.insertMode) openGapAt(item, k);
        at(item, k) = ch;
        ++k;
        return Outcome::handled;
    }
    switch (key) {
        case keys::left:
            if (k > 0) --k;
            break;
        case keys::right:
            if (k < n) ++k;
            break;
        case keys::home: k = 0; break;
        case keys::end: {
            // Behind the last character, or on the last position when that
            // one is taken: past the field nothing can be typed.
            int last = n;
            while (last > 0 && blankAt(item, last - 1)) --last;
            k = std::min(last, std::max(n - 1, 0));
            break;
        }
        case keys::ctrlLeft: {
            int j = k - 1;
            while (j >= 0 && blankAt(item, j)) --j;
            while (j > 0 && !blankAt(item, j - 1)) --j;
            k = std::max(j, 0);
            break;
        }
        case keys::ctrlRight: {
            int j = k;
            while (j < n && !blankAt(item, j)) ++j;
            while (j < n && blankAt(item, j)) ++j;
            k = j;
            break;
        }
        case keys::insert: item.insertMode = !item.insertMode; break;
        // Deleting edits the old value, which typing then no longer replaces;
        // the cursor keys above leave the replace to the first character.
        case keys::del:
            if (k < n) deleteAt(item, k);
            item.replacing = false;
            break;
        case keys::backspace:
            if (k > 0) deleteAt(item, --k);
            item.replacing = false;
            break;
        default: return Outcome::notMine;
    }
    return Outcome::handled;
}

void KitState::editClick(Item& item, int column) {
    const int n = static_cast<int>(item.editable.size());
    const int x = column - origin(item);
    int k = 0;
    while (k < n && item.editable[static_cast<std::size_t>(k)] < x) ++k;
    item.cursor = std::min(k, std::max(n - 1, 0));
}

int Kit::definePictureField(int item, const PictureField& definition, std::string& text) {
    if (int failed = state_->checkDefinition(item, definition.column, definition.row)) return failed;
    Item field;
    field.kind = ItemKind::editField;
    field.column = definition.column;
    field.row = definition.row;
    field.options = definition.options;
    field.edited = &text;
    field.fieldColour = definition.fieldColour;
    field.fixedColour = definition.fixedColour;
    field.highlightColour = definition.highlightColour;
    field.fill = definition.fill;
    state_->prepareEditField(field, definition.picture,
                             (definition.options & pictureOption::keepText) != 0);
    state_->place(item, std::move(field));
    return 0;
}

int Kit::defineTextEntry(int item, const TextEntry& definition, std::string& text) {
    if (int failed = state_->checkDefinition(item, definition.column, definition.row)) return failed;
    Window* w = state_->window(state_->set.window);
    Item entry;
    entry.kind = ItemKind::editField;
    entry.entry = true;
    entry.column = definition.column;
    entry.row = definition.row;
    entry.text = definition.label;
    entry.labelColour = definition.labelColour;
    entry.options = definition.flags;
    entry.edited = &text;
    entry.frameStyle = frameTypeOf(definition.frameStyle);
    entry.frameColour = definition.frameColour;
    entry.fieldColour = w->colour;
    entry.fixedColour = w->colour;
    entry.highlightColour = swappedColour(w->colour);
    state_->prepareEditField(entry, "", true);
    state_->place(item, std::move(entry));
    return 0;
}

}  // namespace suntally
