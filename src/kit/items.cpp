// The item set: defining buttons, check boxes and radio buttons, moving the
// focus, runItems, keeping and bringing back whole sets.
#include <algorithm>

#include "kit/kit_state.h"
#include "platform/key_codes.h"

namespace suntally {

void KitState::putItemCell(int column, int row, int ch, int attr) {
    Window* w = window(set.window);
    if (!w) return;
    screen().put(w->insideLeft() + column, w->insideTop() + row, static_cast<std::uint8_t>(ch),
                 static_cast<std::uint8_t>(attr));
}

void KitState::drawButton(Item& item, bool focused) {
    const int length = static_cast<int>(item.text.size());
    Window* w = window(set.window);
    if (!w) return;
    const int left = w->insideLeft() + item.column, top = w->insideTop() + item.row;
    drawBox(left, top, left + length + 1, top + 2, item.frameStyle, item.frameColour);
    const int attr = focused ? swappedColour(item.textColour) : item.textColour;
    for (int i = 0; i < length; ++i)
        putItemCell(item.column + 1 + i, item.row + 1, static_cast<unsigned char>(item.text[static_cast<std::size_t>(i)]), attr);
}

void KitState::drawCheckBox(Item& item) {
    const bool on = item.state && *item.state != 0;
    putItemCell(item.column, item.row, option(on ? option::checkMarkOn : option::checkMarkOff),
                item.markColour);
    for (std::size_t i = 0; i < item.text.size(); ++i)
        putItemCell(item.column + 1 + static_cast<int>(i), item.row,
                    static_cast<unsigned char>(item.text[i]), item.textColour);
}

void KitState::drawRadioButton(Item& item, bool focused) {
    putItemCell(item.column, item.row, item.marked ? 7 : 9, item.markColour);
    putItemCell(item.column + 1, item.row, ' ', item.markColour);
    const int attr = focused ? item.textColour : item.markColour;
    for (std::size_t i = 0; i < item.text.size(); ++i)
        putItemCell(item.column + 2 + static_cast<int>(i), item.row,
                    static_cast<unsigned char>(item.text[i]), attr);
}

void KitState::drawItem(Item& item, bool focused) {
    switch (item.kind) {
        case ItemKind::button:
            // A lone button needs no focus mark: there is nothing else to choose.
            drawButton(item, focused && set.items.size() > 1);
            break;
        case ItemKind::checkBox:
            // Its focus shows as the cursor on the mark, so a focus move leaves
            // the cells (and whatever the dialog wrote next to them) alone.
            if (!item.drawn) drawCheckBox(item);
            break;
        case ItemKind::radioButton: drawRadioButton(item, focused); break;
        case ItemKind::list: drawList(item); break;
        case ItemKind::editField: drawEditField(item, focused); break;
    }
    item.drawn = true;
    item.drawnFocused = focused;
}

bool KitState::itemHit(const Item& item, int column, int row) const {
    const int length = static_cast<int>(item.text.size());
    switch (item.kind) {
        case ItemKind::button:
            if (item.frameStyle == 0)
                return row == item.row + 1 && column > item.column && column <= item.column + length;
            return row >= item.row && row <= item.row + 2 && column >= item.column &&
                   column <= item.column + length + 1;
        case ItemKind::checkBox:
            return row == item.row && column >= item.column && column <= item.column + length;
        case ItemKind::radioButton:
            return row == item.row && column >= item.column && column <= item.column + 1 + length;
        case ItemKind::list:
            return row >= item.row && row <= item.row + item.visibleRows + 1 && column >= item.column &&
                   column <= item.column + item.columns * item.columnWidth + 1;
        case ItemKind::editField: {
            const int width = static_cast<int>(item.slots.size());
            if (item.entry) return row == item.row && column >= item.column && column <= item.column + length + width + 1;
            return row == item.row && column >= item.column && column < item.column + width;
        }
    }
    return false;
}

void KitState::showCursor() {
    Window* w = window(set.window);
    auto it = set.items.find(set.current);
    if (!w || it == set.items.end()) {
        platform.setCursor(0, 0, false);
        return;
    }
    const Item& item = it->second;
    // A check box shows its focus as the cursor on the mark, an edit field
    // as the cursor where typing goes; buttons and lists show theirs by
    // their colours and hide the cursor.
    if (item.kind == ItemKind::checkBox) {
        platform.setCursor(w->insideLeft() + item.column, w->insideTop() + item.row, true);
        return;
    }
    if (item.kind != ItemKind::editField || item.editable.empty()) {
        // Hidden, and parked on the item, so that a terminal that cannot
        // hide its cursor shows it there and not behind the last text drawn.
        platform.setCursor(w->insideLeft() + item.column, w->insideTop() + item.row, false);
        return;
    }
    const int n = static_cast<int>(item.editable.size());
    const int at = item.cursor < n ? item.editable[static_cast<std::size_t>(item.cursor)]
                                   : item.editable.back() + 1;
    const int origin = item.column + (item.entry ? static_cast<int>(item.text.size()) + 1 : 0);
    platform.setCursor(w->insideLeft() + origin + at, w->insideTop() + item.row, true);
}

void KitState::setFocus(int number) {
    const int old = set.current;
    set.current = number;
    if (old != number) {
        auto previous = set.items.find(old);
        if (previous != set.items.end()) {
            previous->second.highlighted = previous->second.replacing = false;
            drawItem(previous->second, false);
        }
    }
    auto it = set.items.find(number);
    if (it == set.items.end()) return;
    Item& item = it->second;
    if (item.kind == ItemKind::editField) {
        // Focus given again to the current field keeps its cursor (a click may
        // have placed it); typing still replaces the value.
        focusCame(item);
        if (old != number) item.cursor = 0;
    }
    drawItem(item, true);
}

int KitState::nextItem(int from, int direction) const {
    if (set.items.empty()) return from;
    if (direction > 0) {
        auto it = set.items.upper_bound(from);
        return it == set.items.end() ? set.items.begin()->first : it->first;
    }
    auto it = set.items.lower_bound(from);
    if (it == set.items.begin()) return set.items.rbegin()->first;
    return std::prev(it)->first;
}

bool KitState::staleSecondPress(const InputEvent& press, int item, long long stamp) const {
    if (!lastPress.valid || press.button != lastPress.button) return false;
    const long long since = press.timeMs - lastPress.timeMs;
    if (since < 0 || since > doubleClickMs) return false;
    if (press.column != lastPress.column || press.row != lastPress.row) return false;
    return item != lastPress.item || stamp != lastPress.stamp;
}

void KitState::rememberPress(const InputEvent& press, int item, long long stamp) {
    lastPress = {true, press.timeMs, press.button, press.column, press.row, item, stamp};
}

// --- Kit: items -----------------------------------------------------------------

int Kit::beginItems(int window, int count, int firstCurrent) {
    if (!state_->window(window)) return -kitNoSuchWindow;
    if (count < 0) return -kitBadArgument;
    state_->set = ItemSet{};
    state_->nextStamp();
    state_->set.active = true;
    state_->set.window = window;
    state_->set.current = firstCurrent;
    return 0;
}

int KitState::checkDefinition(int item, int column, int row) {
    if (!set.active) return -kitNoItemSet;
    if (!window(set.window)) return -kitNoSuchWindow;
    if (item <= 0) return -kitNoSuchItem;
    if (column < 0 || row < 0) return -kitBadPosition;
    return 0;
}

void KitState::place(int number, Item item) {
    const bool current = number == set.current;
    // A field defined as the current one has just got the focus.
    if (item.kind == ItemKind::editField && current) focusCame(item);
    item.stamp = nextStamp();
    Item& stored = set.items[number] = std::move(item);
    drawItem(stored, current);
}

int Kit::defineButton(int item, const Button& button) {
    if (int failed = state_->checkDefinition(item, button.column, button.row)) return failed;
    Item b;
    b.kind = ItemKind::button;
    b.column = button.column;
    b.row = button.row;
    b.frameStyle = frameTypeOf(button.frameStyle);
    b.frameColour = button.frameColour;
    b.textColour = button.textColour;
    b.hotKey = button.hotKey;
    b.text = button.text;
    state_->place(item, std::move(b));
    return 0;
}

int Kit::defineCheckBox(int item, const CheckBox& box, int& state) {
    if (int failed = state_->checkDefinition(item, box.column, box.row)) return failed;
    Item c;
    c.kind = ItemKind::checkBox;
    c.column = box.column;
    c.row = box.row;
    c.markColour = box.markColour;
    c.hotKey = box.hotKey;
    c.text = box.text;
    c.textColour = box.textColour;
    c.state = &state;
    state_->place(item, std::move(c));
    return 0;
}

int Kit::defineRadioButton(int item, const RadioButton& button) {
    if (int failed = state_->checkDefinition(item, button.column, button.row)) return failed;
    Item r;
    r.kind = ItemKind::radioButton;
    r.column = button.column;
    r.row = button.row;
    r.markColour = button.markColour;
    r.hotKey = button.hotKey;
    r.text = button.text;
    r.textColour = button.textColour;
    r.group = button.group;
    r.marked = button.marked;
    state_->place(item, std::move(r));
    return 0;
}

int Kit::setCurrentItem(int item) {
    if (!state_->set.active) return -kitNoItemSet;
    if (!state_->set.items.count(item)) return -kitNoSuchItem;
    state_->setFocus(item);
    return 0;
}

int Kit::currentItem() const { return state_->set.current; }

int Kit::sendItemCommand(int item, int command) {
    if (!state_->set.active) return -kitNoItemSet;
    auto it = state_->set.items.find(item);
    if (it == state_->set.items.end()) return -kitNoSuchItem;
    if (command != 3) return -kitBadArgument;
    state_->drawItem(it->second, true);
    return 0;
}

void Kit::saveItemSet(ItemStore& store) {
    store.data = std::make_shared<ItemStore::Data>();
    store.data->set = state_->set;
}

void Kit::restoreItemSet(const ItemStore& store) {
    if (store.data) state_->set = store.data->set;
}

namespace {

void toggle(KitState& s, Item& item) {
    if (item.state) *item.state = *item.state != 0 ? 0 : 1;
    s.drawCheckBox(item);
}

void mark(KitState& s, int number, Item& item) {
    for (auto& [other, radio] : s.set.items) {
        if (other == number || radio.kind != ItemKind::radioButton || radio.group != item.group) continue;
        if (radio.marked) {
            radio.marked = false;
            s.drawItem(radio, other == s.set.current);
        }
    }
    item.marked = true;
    s.drawItem(item, number == s.set.current);
}

// A button pressed, a mark set or toggled: what runItems reports.
ItemsReport completed(int number, int key, int chosen) {
    return {.outcome = ItemsOutcome::completed, .item = number, .key = key, .chosen = chosen};
}

ItemsReport keyReport(int number, int key = 0) { return {.item = number, .key = key}; }

ItemsReport failure(int number, KitError error) {
    return {.outcome = ItemsOutcome::failed, .item = number, .error = error};
}

ItemsReport act(KitState& s, int number, Item& item, int key) {
    switch (item.kind) {
        case ItemKind::button: return completed(number, key, 0);
        case ItemKind::checkBox: toggle(s, item); return completed(number, key, item.state ? *item.state : 0);
        case ItemKind::radioButton: mark(s, number, item); return completed(number, key, 1);
        default: return keyReport(number);
    }
}

bool isActionKey(const Item& item, int key) {
    switch (item.kind) {
        case ItemKind::button: return key == keys::enter || key == keys::space;
        case ItemKind::checkBox:
        case ItemKind::radioButton: return key == keys::space;
        default: return false;
    }
}

}  // namespace

ItemsReport Kit::runItems() {
    KitState& s = *state_;
    if (!s.set.active) return failure(0, kitNoItemSet);
    Window* w = s.window(s.set.window);
    if (!w) return failure(s.set.current, kitNoSuchWindow);
    for (auto& [number, item] : s.set.items) {
        const bool focused = number == s.set.current;
        if (!item.drawn || item.drawnFocused != focused) s.drawItem(item, focused);
    }
    for (;;) {
        s.showCursor();
        platform_.refresh();
        const InputEvent event = platform_.nextEvent();
        auto current = s.set.items.find(s.set.current);

        if (event.kind == InputEvent::Kind::mouse) {
            // Only left presses on an item are the items'; the caller sees
            // every other press through mouseButtonPress.
            if (event.button != 0) return keyReport(s.set.current);
            const int column = event.column - w->insideLeft(), row = event.row - w->insideTop();
            auto hit = s.set.items.end();
            for (auto it = s.set.items.begin(); it != s.set.items.end(); ++it)
                if (s.itemHit(it->second, column, row)) hit = it;
            const bool none = hit == s.set.items.end();
            if (s.staleSecondPress(event, none ? 0 : hit->first, none ? 0 : hit->second.stamp)) {
                platform_.consumePress(0);
                continue;
            }
            if (none) return keyReport(s.set.current);
            const int number = hit->first;
            Item& item = hit->second;
            s.rememberPress(event, number, item.stamp);
            const bool moved = number != s.set.current;
            if (moved) s.setFocus(number);
            if (item.kind == ItemKind::editField) {
                // A click into a field focuses it as a key would (highlight,
                // typing replaces the value) and places the cursor, and the
                // press stays for the caller: the main screen's click regions
                // lie on form fields.
                s.editClick(item, column);
                s.drawItem(item, true);
                return keyReport(number);
            }
            platform_.consumePress(0);
            if (item.kind == ItemKind::list) {
                if (s.listClick(item, column, row) == KitState::Outcome::completed)
                    return completed(number, 0, item.selected + 1);
            } else {
                return act(s, number, item, 0);
            }
            if (moved) return keyReport(number);
            continue;
        }

        const int key = event.key;
        if (current != s.set.items.end()) {
            Item& item = current->second;
            if (isActionKey(item, key)) return act(s, current->first, item, key);
            KitState::Outcome outcome = KitState::Outcome::notMine;
            if (item.kind == ItemKind::list) outcome = s.listKey(item, key);
            if (item.kind == ItemKind::editField) {
                const bool highlighted = item.highlighted;
                outcome = s.editKey(item, key);
                // A key the field leaves to others still ends its highlight.
                if (outcome == KitState::Outcome::notMine && highlighted) s.drawItem(item, true);
            }
            if (outcome == KitState::Outcome::completed) return completed(current->first, key, item.selected + 1);
            if (outcome == KitState::Outcome::handled) {
                s.drawItem(item, true);
                continue;
            }
        }
        if (key != 0) {
            for (auto& [number, item] : s.set.items) {
                if (item.hotKey != key) continue;
                s.setFocus(number);
                if (item.kind == ItemKind::button || item.kind == ItemKind::checkBox ||
                    item.kind == ItemKind::radioButton)
                    return act(s, number, item, key);
                return keyReport(number);
            }
            const int* nav = s.navigationKeys;
            int direction = 0;
            if (key == nav[navigation::next] || key == nav[navigation::secondNext]) direction = 1;
            if (key == nav[navigation::previous] || key == nav[navigation::secondPrevious]) direction = -1;
            if (direction != 0) {
                const int next = s.nextItem(s.set.current, direction);
                s.setFocus(next);
                return keyReport(next);
            }
        }
        return keyReport(s.set.current, key);
    }
}

}  // namespace suntally
