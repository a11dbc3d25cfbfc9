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
int runEnd(const EditItem& field, int k) {
    const int n = static_cast<int>(field.editable.size());
    while (k + 1 < n && field.editable[static_cast<std::size_t>(k + 1)] ==
                            field.editable[static_cast<std::size_t>(k)] + 1)
        ++k;
    return k;
}

char& at(EditItem& field, int k) {
    return (*field.edited)[static_cast<std::size_t>(field.editable[static_cast<std::size_t>(k)])];
}

void deleteAt(EditItem& field, int k) {
    const int last = runEnd(field, k);
    for (int j = k; j < last; ++j) at(field, j) = at(field, j + 1);
    at(field, last) = ' ';
}

void openGapAt(EditItem& field, int k) {
    for (int j = runEnd(field, k); j > k; --j) at(field, j) = at(field, j - 1);
}

bool blankAt(EditItem& field, int k) { return at(field, k) == ' '; }

}  // namespace

void KitState::prepareEditField(EditItem& field, const std::string& picture, bool keepText) {
    std::string& text = *field.edited;
    if (!field.entry) text.resize(picture.size(), ' ');
    field.slots.clear();
    field.editable.clear();
    for (std::size_t i = 0; i < text.size(); ++i) {
        Slot slot = Slot::entryAny;
        if (field.entry) {
            slot = (field.options & entryFlag::digitsOnly) ? Slot::entryDigit : Slot::entryAny;
        } else if (picture[i] == '#') {
            slot = Slot::digit;
        } else if (picture[i] == '}') {
            slot = Slot::any;
        } else {
            slot = Slot::fixed;
            text[i] = picture[i];
        }
        field.slots.push_back(slot);
        if (slot != Slot::fixed) {
            field.editable.push_back(static_cast<int>(i));
            if (!keepText) text[i] = ' ';
        }
    }
    field.cursor = 0;
    field.insertMode = false;
}

void KitState::draw(Item& item, EditItem& field, bool focused) {
    const std::string& text = *field.edited;
    const int width = static_cast<int>(text.size());
    const bool highlight = focused && field.highlighted;
    if (field.entry) {
        const int label = static_cast<int>(item.text.size());
        for (int i = 0; i < label; ++i)
            putItemCell(item.column + i, item.row,
                        static_cast<unsigned char>(item.text[static_cast<std::size_t>(i)]), field.labelColour);
        if (field.frameStyle != 0) {
            Window* w = window(set.window);
            if (w) {
                const int left = w->insideLeft() + item.column + label, top = w->insideTop() + item.row - 1;
                drawBox(left, top, left + width + 1, top + 2, field.frameStyle, field.frameColour);
            }
        }
    }
    const int start = editOrigin(item, field);
    for (int i = 0; i < width; ++i) {
        const Slot slot = field.slots[static_cast<std::size_t>(i)];
        char ch = text[static_cast<std::size_t>(i)];
        int attr = field.fixedColour;
        if (slot != Slot::fixed) {
            if (ch == ' ') ch = field.fill;
            attr = highlight ? field.highlightColour : field.fieldColour;
        }
        putItemCell(start + i, item.row, static_cast<unsigned char>(ch), attr);
    }
}

KitState::Outcome KitState::editKey(EditItem& field, int key) {
    const int n = static_cast<int>(field.editable.size());
    int& k = field.cursor;
    // The first key ends the highlight, whether the field takes it or not.
    field.highlighted = false;
    if (key >= 32 && key <= 255) {
        // Until the first accepted character replaces the old value, typing
        // starts at the first editable position, wherever the cursor was moved.
        const int target = field.replacing ? 0 : k;
        char ch = target < n ? accepted(field.slots[static_cast<std::size_t>(
                                            field.editable[static_cast<std::size_t>(target)])],
                                        static_cast<char>(key), field.options)
                             : 0;
        // Inserting into a run whose last position is taken would push that
        // character out; the run takes no more until room is made.
        if (ch != 0 && field.insertMode && !field.replacing && !blankAt(field, runEnd(field, k))) ch = 0;
        if (ch == 0) {
            if (!field.entry && (field.options & pictureOption::beep)) platform.beep();
            return Outcome::handled;
        }
        if (field.replacing) {
            // Typing replaces the old value.
            for (int j = 0; j < n; ++j) at(field, j) = ' ';
            field.replacing = false;
            k = 0;
        }
        if (field.insertMode) openGapAt(field, k);
        at(field, k) = ch;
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
            while (last > 0 && blankAt(field, last - 1)) --last;
            k = std::min(last, std::max(n - 1, 0));
            break;
        }
        case keys::ctrlLeft: {
            int j = k - 1;
            while (j >= 0 && blankAt(field, j)) --j;
            while (j > 0 && !blankAt(field, j - 1)) --j;
            k = std::max(j, 0);
            break;
        }
        case keys::ctrlRight: {
            int j = k;
            while (j < n && !blankAt(field, j)) ++j;
            while (j < n && blankAt(field, j)) ++j;
            k = j;
            break;
        }
        case keys::insert: field.insertMode = !field.insertMode; break;
        // Deleting edits the old value, which typing then no longer replaces;
        // the cursor keys above leave the replace to the first character.
        case keys::del:
            if (k < n) deleteAt(field, k);
            field.replacing = false;
            break;
        case keys::backspace:
            if (k > 0) deleteAt(field, --k);
            field.replacing = false;
            break;
        default: return Outcome::notMine;
    }
    return Outcome::handled;
}

void KitState::editClick(const Item& item, EditItem& field, int column) {
    const int n = static_cast<int>(field.editable.size());
    const int x = column - editOrigin(item, field);
    int k = 0;
    while (k < n && field.editable[static_cast<std::size_t>(k)] < x) ++k;
    field.cursor = std::min(k, std::max(n - 1, 0));
}

int Kit::definePictureField(int item, const PictureField& definition, std::string& text) {
    if (int failed = state_->checkDefinition(item, definition.column, definition.row)) return failed;
    EditItem field;
    field.options = definition.options;
    field.edited = &text;
    field.fieldColour = definition.fieldColour.value();
    field.fixedColour = definition.fixedColour.value();
    field.highlightColour = definition.highlightColour.value();
    field.fill = definition.fill;
    state_->prepareEditField(field, definition.picture,
                             (definition.options & pictureOption::keepText) != 0);
    state_->place(item, {.column = definition.column, .row = definition.row, .kind = std::move(field)});
    return 0;
}

int Kit::defineTextEntry(int item, const TextEntry& definition, std::string& text) {
    if (int failed = state_->checkDefinition(item, definition.column, definition.row)) return failed;
    Window* w = state_->window(state_->set.window);
    EditItem entry;
    entry.entry = true;
    entry.labelColour = definition.labelColour.value();
    entry.options = definition.flags;
    entry.edited = &text;
    entry.frameStyle = frameTypeOf(definition.frameStyle);
    entry.frameColour = definition.frameColour.value();
    entry.fieldColour = w->colour;
    entry.fixedColour = w->colour;
    entry.highlightColour =
        definition.highlightColour ? definition.highlightColour->value() : swappedColour(w->colour);
    state_->prepareEditField(entry, "", true);
    state_->place(item, {.column = definition.column,
                         .row = definition.row,
                         .text = definition.label,
                         .kind = std::move(entry)});
    return 0;
}

}  // namespace suntally
