// The item set: defining buttons, check boxes and radio buttons, moving the
// focus, runItems, keeping and bringing back whole sets.
#include <algorithm>

#include "kit/kit_state.h"
#include "platform/key_codes.h"

namespace suntally {

// Takes inside coordinates and adds the window's corner itself, so callers pass item positions
// unchanged. With the set's window gone nothing is written and no error is raised; the public
// calls check for the window beforehand.
void KitState::putItemCell(int column, int row, int ch, int attr) {
    Window* w = window(set.window);
    if (!w) return;
    screen().put(w->insideLeft() + column, w->insideTop() + row, static_cast<std::uint8_t>(ch),
                 static_cast<std::uint8_t>(attr));
}

void KitState::draw(Item& item, ButtonItem& button, bool focused) {
    const int length = static_cast<int>(item.text.size());
    Window* w = window(set.window);
    if (!w) return;
    // A lone button needs no focus mark: there is nothing else to choose.
    const bool marked = focused && set.items.size() > 1;
    // drawBox takes screen coordinates while putItemCell takes inside ones, hence the two ways of
    // reckoning here. For the text "OK" at column 4, row 2, the box covers inside columns 4 to 7
    // and rows 2 to 4, and the text lies in columns 5 and 6 of row 3.
    const int left = w->insideLeft() + item.column, top = w->insideTop() + item.row;
    drawBox(left, top, left + length + 1, top + 2, button.frameStyle, button.frameColour);
    const int attr = marked ? swappedColour(button.textColour) : button.textColour;
    for (int i = 0; i < length; ++i)
        putItemCell(item.column + 1 + i, item.row + 1, static_cast<unsigned char>(item.text[static_cast<std::size_t>(i)]), attr);
}

void KitState::draw(Item& item, CheckBoxItem& box, bool) {
    // Its focus shows as the cursor on the mark, so a focus move leaves the
    // cells (and whatever the dialog wrote next to them) alone; a toggle
    // redraws it through drawCheckBox.
    if (!item.drawn) drawCheckBox(item, box);
}

void KitState::drawCheckBox(const Item& item, const CheckBoxItem& box) {
    // A missing state counts as unmarked, and any value other than 0 as marked.
    const bool on = box.state && *box.state != 0;
    // The mark characters are looked up on each drawing, so a changed option shows as soon as the
    // box is redrawn.
    putItemCell(item.column, item.row, option(on ? option::checkMarkOn : option::checkMarkOff),
                box.markColour);
    for (std::size_t i = 0; i < item.text.size(); ++i)
        putItemCell(item.column + 1 + static_cast<int>(i), item.row,
                    static_cast<unsigned char>(item.text[i]), box.textColour);
}

void KitState::draw(Item& item, RadioItem& radio, bool focused) {
    // The glyph follows the mark alone and the text colour below follows the focus alone, so
    // moving the focus over a group leaves its choice as it was.
    putItemCell(item.column, item.row, radio.marked ? 7 : 9, radio.markColour);
    putItemCell(item.column + 1, item.row, ' ', radio.markColour);
    const int attr = focused ? radio.textColour : radio.markColour;
    for (std::size_t i = 0; i < item.text.size(); ++i)
        putItemCell(item.column + 2 + static_cast<int>(i), item.row,
                    static_cast<unsigned char>(item.text[i]), attr);
}

void KitState::drawItem(Item& item, bool focused) {
    // The flags are set only after the drawing: a check box looks at drawn to tell its first
    // drawing from later ones, and would never appear if it were set earlier. runItems compares
    // both flags to find the items that need redrawing.
    std::visit([&](auto& kind) { draw(item, kind, focused); }, item.kind);
    item.drawn = true;
    item.drawnFocused = focused;
}

// Column and row are inside positions, as in the item. Each kind answers for the cells it
// occupies, frames and labels included.
bool KitState::itemHit(const Item& item, int column, int row) const {
    const int length = static_cast<int>(item.text.size());
    const int left = item.column, top = item.row;
    return std::visit(
        overloaded{
            [&](const ButtonItem& button) {
                // Without a frame only the text cells count. "OK" at column 4, row 2 is hit in
                // columns 5 and 6 of row 3; with a frame, in columns 4 to 7 of rows 2 to 4.
                if (button.frameStyle == 0)
                    return row == top + 1 && column > left && column <= left + length;
                return row >= top && row <= top + 2 && column >= left && column <= left + length + 1;
            },
            [&](const CheckBoxItem&) { return row == top && column >= left && column <= left + length; },
            [&](const RadioItem&) { return row == top && column >= left && column <= left + 1 + length; },
            [&](const ListItem& list) {
                // The frame adds one cell on each side: two columns of width 10 starting at column
                // 0 take columns 0 to 21.
                return row >= top && row <= top + list.visibleRows + 1 && column >= left &&
                       column <= left + list.columns * list.columnWidth + 1;
            },
            [&](const EditItem& field) {
                const int width = static_cast<int>(field.slots.size());
                // A text entry counts its label and both side edges. With a label of 5 and a text
                // of 8 from column 0, the label takes 0 to 4, the edges 5 and 14, and the text 6
                // to 13.
                if (field.entry) return row == top && column >= left && column <= left + length + width + 1;
                return row == top && column >= left && column < left + width;
            },
        },
        item.kind);
}

void KitState::showCursor() {
    Window* w = window(set.window);
    auto it = set.items.find(set.current);
    // The current number need not name a defined item, so this case hides the cursor and does not
    // count as an error.
    if (!w || it == set.items.end()) {
        platform.setCursor(0, 0, false);
        return;
    }
    const Item& item = it->second;
    const int left = w->insideLeft() + item.column, top = w->insideTop() + item.row;
    // Buttons and lists show their focus by their colours and hide the
    // cursor, parked on the item so that a terminal that cannot hide its
    // cursor shows it there and not behind the last text drawn.
    const auto parked = [&] { platform.setCursor(left, top, false); };
    std::visit(overloaded{
                   // A check box shows its focus as the cursor on the mark.
                   [&](const CheckBoxItem&) { platform.setCursor(left, top, true); },
                   // An edit field shows it as the cursor where typing goes.
                   [&](const EditItem& field) {
                       if (field.editable.empty()) return parked();
                       const int n = static_cast<int>(field.editable.size());
                       // The cursor counts editable positions, not cells. With editable cells 0,
                       // 1, 3 and 4, cursor 2 stands on cell 3, skipping the fixed character;
                       // cursor 4 is past the end and stands on cell 5.
                       const int at = field.cursor < n ? field.editable[static_cast<std::size_t>(field.cursor)]
                                                       : field.editable.back() + 1;
                       platform.setCursor(w->insideLeft() + editOrigin(item, field) + at, top, true);
                   },
                   [&](const auto&) { parked(); },
               },
               item.kind);
}

void KitState::setFocus(int number) {
    const int old = set.current;
    // The number becomes current even if no such item exists, and the old item still loses its
    // focus. Callers that need a real item check first, as setCurrentItem does.
    set.current = number;
    if (old != number) {
        auto previous = set.items.find(old);
        if (previous != set.items.end()) {
            // Cleared before the redraw below, so the field that loses the focus is drawn without
            // its highlight.
            if (auto* field = std::get_if<EditItem>(&previous->second.kind))
                field->highlighted = field->replacing = false;
            drawItem(previous->second, false);
        }
    }
    auto it = set.items.find(number);
    if (it == set.items.end()) return;
    Item& item = it->second;
    if (auto* field = std::get_if<EditItem>(&item.kind)) {
        // Focus given again to the current field keeps its cursor (a click may
        // have placed it); typing still replaces the value.
        focusCame(*field);
        if (old != number) field->cursor = 0;
    }
    drawItem(item, true);
}

// Goes by item number, not by place on the screen, and wraps at both ends. With items 1, 3 and 7,
// forward from 7 gives 1 and back from 1 gives 7. The start need not exist: from 5 the neighbours
// are 7 and 3. A lone item leads to itself.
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

// True for the second press of a double click whose first press already changed what lies under
// the mouse. If a press on item 2 with stamp 40 opens a dialog that puts its own item 2, stamp 45,
// on the same cell, the second press must not act on the new one. An unchanged item gives false,
// so quick repeated clicks on it still count.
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
    // Both checks come before the old set is dropped, so a refused call leaves the current items
    // in place.
    if (!state_->window(window)) return state_->refused(kitNoSuchWindow, __func__);
    if (count < 0) return state_->refused(kitBadArgument, __func__);
    state_->set = ItemSet{};
    state_->nextStamp();
    state_->set.active = true;
    state_->set.window = window;
    // The item with this number is defined later; place compares each new number with it to decide
    // which one starts with the focus.
    state_->set.current = firstCurrent;
    return 0;
}

// Returns 0 when the item may be placed, otherwise the value the define call must hand back. The
// failure is reported under one shared name, whichever kind of item was being defined.
int KitState::checkDefinition(int item, int column, int row) {
    if (!set.active) return refused(kitNoItemSet, "defineItem");
    if (!window(set.window)) return refused(kitNoSuchWindow, "defineItem");
    if (item <= 0) return refused(kitNoSuchItem, "defineItem");
    if (column < 0 || row < 0) return refused(kitBadPosition, "defineItem");
    return 0;
}

void KitState::place(int number, Item item) {
    const bool current = number == set.current;
    // A field defined as the current one has just got the focus.
    if (auto* field = std::get_if<EditItem>(&item.kind); field && current) focusCame(*field);
    // Each definition gets a new stamp, so an item redefined under the same number can be told
    // from the one it replaces; staleSecondPress relies on this.
    item.stamp = nextStamp();
    // Stored before it is drawn, so that the drawn flags land on the item in the set. The
    // parameter is moved from here and must not be used afterwards.
    Item& stored = set.items[number] = std::move(item);
    drawItem(stored, current);
}

int Kit::defineButton(int item, const Button& button) {
    if (int failed = state_->checkDefinition(item, button.column, button.row)) return failed;
    state_->place(item, {.column = button.column,
                         .row = button.row,
                         .hotKey = button.hotKey,
                         .text = button.text,
                         .kind = ButtonItem{.frameStyle = frameTypeOf(button.frameStyle),
                                            .frameColour = button.frameColour.value(),
                                            .textColour = button.textColour.value()}});
    return 0;
}

int Kit::defineCheckBox(int item, const CheckBox& box, int& state) {
    if (int failed = state_->checkDefinition(item, box.column, box.row)) return failed;
    // Keeps the address of the caller's variable. The first drawing reads it at once, so it must
    // hold its starting value before this call; later toggles write straight into it.
    state_->place(item, {.column = box.column,
                         .row = box.row,
                         .hotKey = box.hotKey,
                         .text = box.text,
                         .kind = CheckBoxItem{.markColour = box.markColour.value(),
                                              .textColour = box.textColour.value(),
                                              .state = &state}});
    return 0;
}

int Kit::defineRadioButton(int item, const RadioButton& button) {
    if (int failed = state_->checkDefinition(item, button.column, button.row)) return failed;
    // The starting mark is taken as given and the rest of the group is not touched; marks are
    // exchanged only when a radio button is acted on.
    state_->place(item, {.column = button.column,
                         .row = button.row,
                         .hotKey = button.hotKey,
                         .text = button.text,
                         .kind = RadioItem{.markColour = button.markColour.value(),
                                           .textColour = button.textColour.value(),
                                           .group = button.group,
                                           .marked = button.marked}});
    return 0;
}

int Kit::setCurrentItem(int item) {
    if (!state_->set.active) return state_->refused(kitNoItemSet, __func__);
    if (!state_->set.items.count(item)) return state_->refused(kitNoSuchItem, __func__);
    state_->setFocus(item);
    return 0;
}

int Kit::currentItem() const { return state_->set.current; }

int Kit::sendItemCommand(int item, int command) {
    if (!state_->set.active) return state_->refused(kitNoItemSet, __func__);
    auto it = state_->set.items.find(item);
    if (it == state_->set.items.end()) return state_->refused(kitNoSuchItem, __func__);
    // Draws the item as focused without making it current. If it is not the current one, the next
    // runItems finds the difference in drawnFocused and draws it back.
    if (command != 3) return state_->refused(kitBadArgument, __func__);
    state_->drawItem(it->second, true);
    return 0;
}

void Kit::saveItemSet(ItemStore& store) {
    // A fresh block for each save, so a copy of the store made earlier keeps the set it had. The
    // set is copied, but check box states remain pointers to the same caller variables: restoring
    // does not undo a toggle.
    store.data = std::make_shared<ItemStore::Data>();
    store.data->set = state_->set;
}

void Kit::restoreItemSet(const ItemStore& store) {
    // A store never saved into leaves the present set alone. Nothing is drawn here; the drawn
    // flags come back with the items, so the cells they describe should be on the screen again.
    if (store.data) state_->set = store.data->set;
}

namespace {

// A button pressed, a mark set or toggled: what runItems reports.
ItemsReport completed(int number, int key, int chosen) {
    return {.outcome = ItemsOutcome::completed, .item = number, .key = key, .chosen = chosen};
}

// The outcome keeps its default, key. A key of 0 tells the caller that a click or a focus move
// ended the run.
ItemsReport keyReport(int number, int key = 0) { return {.item = number, .key = key}; }

ItemsReport failure(int number, KitError error) {
    return {.outcome = ItemsOutcome::failed, .item = number, .error = error};
}

// What a key or a click did to the item at hand: left to others (notMine),
// taken (handled: the loop goes on), or ending runItems with the report
// (completed).
struct Reaction {
    KitState::Outcome outcome = KitState::Outcome::notMine;
    ItemsReport report{};
};

Reaction ends(const ItemsReport& report) { return {KitState::Outcome::completed, report}; }

// Acting on an item (its action key, its hot key, a click on it).
struct Act {
    KitState& s;
    int number;
    Item& item;
    int key;

    ItemsReport operator()(ButtonItem&) const { return completed(number, key, 0); }
    ItemsReport operator()(CheckBoxItem& box) const {
        // Any value other than 0 turns into 0, and 0 into 1. Without a state nothing changes and
        // the report says 0.
        if (box.state) *box.state = *box.state != 0 ? 0 : 1;
        // Called directly because drawItem leaves a check box that is already drawn alone.
        s.drawCheckBox(item, box);
        return completed(number, key, box.state ? *box.state : 0);
    }
    // Marks the radio button and takes the mark from the others of its group.
    ItemsReport operator()(RadioItem& radio) const {
        for (auto& [other, otherItem] : s.set.items) {
            auto* mark = std::get_if<RadioItem>(&otherItem.kind);
            // Only marked buttons of the same group are redrawn. The button itself is skipped and
            // marked below, so choosing it again keeps its mark.
            if (other == number || !mark || mark->group != radio.group || !mark->marked) continue;
            mark->marked = false;
            s.drawItem(otherItem, other == s.set.current);
        }
        radio.marked = true;
        s.drawItem(item, number == s.set.current);
        return completed(number, key, 1);
    }
    // Lists and edit fields have nothing to act on: the focus came to them.
    ItemsReport operator()(ListItem&) const { return keyReport(number); }
    ItemsReport operator()(EditItem&) const { return keyReport(number); }
};

// Clicks pass key 0. The focus has already moved to the item when this runs, so the redraws inside
// use the right focus.
ItemsReport act(KitState& s, int number, Item& item, int key) {
    return std::visit(Act{s, number, item, key}, item.kind);
}

// A key to the current item.
Reaction keyTo(KitState& s, int number, Item& item, int key) {
    const auto actOn = [&](bool actionKey) {
        // Any other key stays notMine and goes on to the hot keys, the navigation keys and then
        // the caller. ENTER on a check box takes that way.
        return actionKey ? ends(act(s, number, item, key)) : Reaction{};
    };
    return std::visit(
        overloaded{
            [&](ButtonItem&) { return actOn(key == keys::enter || key == keys::space); },
            [&](CheckBoxItem&) { return actOn(key == keys::space); },
            [&](RadioItem&) { return actOn(key == keys::space); },
            [&](ListItem& list) {
                const KitState::Outcome outcome = s.listKey(list, key);
                // selected counts from 0 and the report from 1, so the first entry is reported as
                // 1.
                if (outcome == KitState::Outcome::completed)
                    return ends(completed(number, key, list.selected + 1));
                return Reaction{outcome};
            },
            [&](EditItem& field) {
                // Read before editKey, which may change it. When the field takes the key, runItems
                // does the redrawing.
                const bool highlighted = field.highlighted;
                const KitState::Outcome outcome = s.editKey(field, key);
                // A key the field leaves to others still ends its highlight.
                if (outcome == KitState::Outcome::notMine && highlighted) s.drawItem(item, true);
                return Reaction{outcome};
            },
        },
        item.kind);
}

// A left press on the item, after the focus went to it; handled keeps the
// loop going.
Reaction clickOn(KitState& s, int number, Item& item, int column, int row) {
    return std::visit(
        overloaded{
            [&](EditItem& field) {
                // A click into a field focuses it as a key would (highlight,
                // typing replaces the value) and places the cursor, and the
                // press stays for the caller: the main screen's click regions
                // lie on form fields.
                s.editClick(item, field, column);
                s.drawItem(item, true);
                // Completed here only means that runItems ends; the report inside still has the
                // outcome key, with key 0.
                return ends(keyReport(number));
            },
            [&](ListItem& list) {
                s.platform.consumePress(0);
                if (s.listClick(item, list, column, row) == KitState::Outcome::completed)
                    return ends(completed(number, 0, list.selected + 1));
                return Reaction{KitState::Outcome::handled};
            },
            [&](auto&) {
                s.platform.consumePress(0);
                return ends(act(s, number, item, 0));
            },
        },
        item.kind);
}

}  // namespace

ItemsReport Kit::runItems() {
    KitState& s = *state_;
    if (!s.set.active) return failure(0, kitNoItemSet);
    Window* w = s.window(s.set.window);
    if (!w) return failure(s.set.current, kitNoSuchWindow);
    // Draws only the items whose last drawing does not match the present focus, leaving the other
    // cells untouched.
    for (auto& [number, item] : s.set.items) {
        const bool focused = number == s.set.current;
        if (!item.drawn || item.drawnFocused != focused) s.drawItem(item, focused);
    }
    for (;;) {
        s.showCursor();
        platform_.refresh();
        const InputEvent event = platform_.nextEvent();
        // Looked up again in each round, because a click in an earlier round may have moved the
        // focus.
        auto current = s.set.items.find(s.set.current);

        if (event.kind == InputEvent::Kind::mouse) {
            // Only left presses on an item are the items'; the caller sees
            // every other press through mouseButtonPress.
            if (event.button != 0) return keyReport(s.set.current);
            // Turns the screen cell into an inside position: with the inside starting at column
            // 11, a press in column 15 becomes 4.
            const int column = event.column - w->insideLeft(), row = event.row - w->insideTop();
            auto hit = s.set.items.end();
            // The search does not stop at the first hit, so where items overlap the highest number
            // wins.
            for (auto it = s.set.items.begin(); it != s.set.items.end(); ++it)
                if (s.itemHit(it->second, column, row)) hit = it;
            const bool none = hit == s.set.items.end();
            // An empty cell is passed as item 0, a number no defined item can have. The second
            // press of a double click is therefore also dropped when the item it first hit has
            // gone from under it.
            if (s.staleSecondPress(event, none ? 0 : hit->first, none ? 0 : hit->second.stamp)) {
                platform_.consumePress(0);
                continue;
            }
            if (none) return keyReport(s.set.current);
            const int number = hit->first;
            Item& item = hit->second;
            // Noted before the click takes effect, since the run may end there and the second
            // press arrive in a later one.
            s.rememberPress(event, number, item.stamp);
            const bool moved = number != s.set.current;
            if (moved) s.setFocus(number);
            const Reaction reaction = clickOn(s, number, item, column, row);
            if (reaction.outcome == KitState::Outcome::completed) return reaction.report;
            // Reached when a click gave the focus to a list without choosing an entry: the caller
            // still learns of the move.
            if (moved) return keyReport(number);
            continue;
        }

        const int key = event.key;
        if (current != s.set.items.end()) {
            Item& item = current->second;
            const Reaction reaction = keyTo(s, current->first, item, key);
            if (reaction.outcome == KitState::Outcome::completed) return reaction.report;
            // The key changed something inside the item, so it is drawn anew before the next wait.
            if (reaction.outcome == KitState::Outcome::handled) {
                s.drawItem(item, true);
                continue;
            }
        }
        // Items without a hot key hold 0, so a key of 0 would otherwise match the first of them.
        // The current item has had its turn by now: a letter typed into a field does not set off a
        // hot key.
        if (key != 0) {
            for (auto& [number, item] : s.set.items) {
                if (item.hotKey != key) continue;
                s.setFocus(number);
                // If several items share a hot key, the lowest number gets it.
                return act(s, number, item, key);
            }
            const int* nav = s.navigationKeys;
            int direction = 0;
            if (key == nav[navigation::next] || key == nav[navigation::secondNext]) direction = 1;
            if (key == nav[navigation::previous] || key == nav[navigation::secondPrevious]) direction = -1;
            if (direction != 0) {
                const int next = s.nextItem(s.set.current, direction);
                s.setFocus(next);
                // Reported with key 0 so that the caller does not treat the navigation key as its
                // own.
                return keyReport(next);
            }
        }
        // Nobody here wanted the key; the caller gets it with the focus unchanged.
        return keyReport(s.set.current, key);
    }
}

}  // namespace suntally
