// Buttons, check boxes, radio buttons and what runItems reports: focus
// moves, completed items, keys the items leave, clicks, kept item sets.
#include <stdexcept>

#include "kit_fixture.h"

namespace suntally::testing {
namespace {

// Window 3 with its inside at screen column 11, row 3 (inside column c, row
// r is screen column 11 + c, row 3 + r).
struct ItemsRun : KitRun {
    int state = 0;
    ItemsRun() {
        kit.openWindowNoSave(10, 2, 60, 20, frame::single, Attr(0x17), "", 3);
        kit.setNavigationKey(navigation::secondNext, keys::down);
        kit.setNavigationKey(navigation::secondPrevious, keys::up);
    }
    // Three items: a check box, a radio pair of one group and two buttons.
    void defineDialog(int first = 1) {
        kit.beginItems(3, 5, first);
        kit.defineCheckBox(1,
                           {.column = 2, .row = 1, .markColour = Attr(0x1F), .text = "check",
                            .textColour = Attr(0x1E)},
                           state);
        kit.defineRadioButton(2, {.column = 2, .row = 3, .markColour = Attr(0x17), .text = "one",
                                  .textColour = Attr(0x1F), .group = 1, .marked = true});
        kit.defineRadioButton(3, {.column = 12, .row = 3, .markColour = Attr(0x17), .text = "two",
                                  .textColour = Attr(0x1F), .group = 1});
        kit.defineButton(4, {.column = 2, .row = 5, .frameStyle = frame::doubleLine,
                             .frameColour = Attr(0x13), .textColour = Attr(0x1E), .text = " ok "});
        kit.defineButton(5, {.column = 10, .row = 5, .frameStyle = frame::single,
                             .frameColour = Attr(0x13), .textColour = Attr(0x1E), .text = " no "});
    }
    std::string inside(int column, int row, int n) const { return text(11 + column, 3 + row, n); }
    int insideAttr(int column, int row) const { return attr(11 + column, 3 + row); }
};

// A key (or nothing) for the caller.
void expectKey(const ItemsReport& report, int item, int key) {
    EXPECT_EQ(report.item, item);
    EXPECT_EQ(report.outcome, ItemsOutcome::key);
    EXPECT_EQ(report.key, key);
}

// An item completed with the state or entry chosen.
void expectCompleted(const ItemsReport& report, int item, int chosen) {
    EXPECT_EQ(report.item, item);
    EXPECT_EQ(report.outcome, ItemsOutcome::completed);
    EXPECT_EQ(report.chosen, chosen);
}

TEST(KitItems, WhatEachKindDraws) {
    ItemsRun run;
    run.kit.setOption(option::checkMarkOn, 'X');
    run.state = 1;
    run.defineDialog(4);
    EXPECT_EQ(run.inside(2, 1, 6), "Xcheck");
    EXPECT_EQ(run.insideAttr(2, 1), 0x1F);
    EXPECT_EQ(run.insideAttr(3, 1), 0x1E);
    // Radio marks: code 7 chosen, 9 not; the text in the mark colour while
    // it has no focus.
    EXPECT_EQ(run.inside(2, 3, 5), "\x07 one");
    EXPECT_EQ(run.inside(12, 3, 5), "\x09 two");
    EXPECT_EQ(run.insideAttr(4, 3), 0x17);
    // Buttons: a box of the frame style round the text.
    EXPECT_EQ(run.inside(2, 5, 6), "\xC9\xCD\xCD\xCD\xCD\xBB");
    EXPECT_EQ(run.inside(2, 6, 6), "\xBA ok \xBA");
    EXPECT_EQ(run.inside(2, 7, 6), "\xC8\xCD\xCD\xCD\xCD\xBC");
    EXPECT_EQ(run.inside(10, 6, 6), "\xB3 no \xB3");
    EXPECT_EQ(run.insideAttr(2, 5), 0x13);
    // The focused button's text has its colours swapped, the other not.
    EXPECT_EQ(run.insideAttr(3, 6), 0xE1);
    EXPECT_EQ(run.insideAttr(11, 6), 0x1E);

    run.platform.key(keys::shiftTab);
    run.platform.key(keys::shiftTab);
    expectKey(run.run(), 3, 0);
    expectKey(run.run(), 2, 0);
    EXPECT_EQ(run.insideAttr(3, 6), 0x1E);
    EXPECT_EQ(run.insideAttr(4, 3), 0x1F);  // focused radio text in its text colour
    EXPECT_EQ(run.insideAttr(2, 3), 0x17);
}

TEST(KitItems, NavigationWrapsAndReportsEveryMove) {
    ItemsRun run;
    run.defineDialog();
    const struct {
        int key, item;
    } steps[] = {{keys::tab, 2}, {keys::down, 3}, {keys::tab, 4}, {keys::tab, 5},
                 {keys::tab, 1}, {keys::shiftTab, 5}, {keys::up, 4}};
    for (const auto& step : steps) {
        run.platform.key(step.key);
        expectKey(run.run(), step.item, 0);
        EXPECT_EQ(run.kit.currentItem(), step.item);
    }
    // Keys that no item takes come back with the current item.
    for (int key : {keys::escape, keys::f1, keys::ctrlX, static_cast<int>('q'), keys::enter}) {
        run.kit.setCurrentItem(2);
        run.platform.key(key);
        expectKey(run.run(), 2, key);
    }
}

TEST(KitItems, CompletingKeys) {
    ItemsRun run;
    run.defineDialog();
    // Check box: SPACE toggles the caller's state; 'y' and ENTER are left.
    run.platform.keys({'y', keys::space, keys::space});
    expectKey(run.run(), 1, 'y');
    expectCompleted(run.run(), 1, 1);
    EXPECT_EQ(run.state, 1);
    expectCompleted(run.run(), 1, 0);
    EXPECT_EQ(run.state, 0);

    // Radio: SPACE marks it and unmarks the other of the group.
    run.kit.setCurrentItem(3);
    run.platform.key(keys::space);
    expectCompleted(run.run(), 3, 1);
    EXPECT_EQ(run.platform.charAt(11 + 12, 6), 7);
    EXPECT_EQ(run.platform.charAt(11 + 2, 6), 9);

    // Buttons: ENTER and SPACE press them.
    run.kit.setCurrentItem(4);
    run.platform.keys({keys::enter, keys::space});
    EXPECT_EQ(run.run().outcome, ItemsOutcome::completed);
    const ItemsReport pressed = run.run();
    EXPECT_EQ(pressed.outcome, ItemsOutcome::completed);
    EXPECT_EQ(pressed.item, 4);
}

TEST(KitItems, ClicksActAndAreConsumed) {
    ItemsRun run;
    run.defineDialog();
    // A click on the "no" button's box focuses and presses it.
    run.platform.click(11 + 12, 3 + 7);
    const ItemsReport pressed = run.run();
    EXPECT_EQ(pressed.item, 5);
    EXPECT_EQ(pressed.outcome, ItemsOutcome::completed);
    EXPECT_EQ(run.kit.mouseButtonPress(0).count, 0);
    // A click on the check box text toggles it.
    run.platform.click(11 + 5, 3 + 1);
    expectCompleted(run.run(), 1, 1);
    // A click on the unmarked radio button marks it.
    run.platform.click(11 + 15, 3 + 3);
    expectCompleted(run.run(), 3, 1);

    // Elsewhere, or with the right button, the press stays for the caller.
    run.platform.click(70, 1);
    expectKey(run.run(), 3, 0);
    const MousePress press = run.kit.mouseButtonPress(0);
    EXPECT_EQ(press.count, 1);
    EXPECT_EQ(press.x, 8 * 69);
    EXPECT_EQ(press.y, 0);
    run.platform.click(11 + 3, 3 + 6, 1);
    expectKey(run.run(), 3, 0);
    EXPECT_EQ(run.kit.mouseButtonPress(1).count, 1);
    EXPECT_EQ(run.kit.currentItem(), 3);
}

TEST(KitItems, HotKeysCursorAndFramelessButtons) {
    ItemsRun run;
    run.kit.beginItems(3, 3, 1);
    run.kit.defineCheckBox(1, {.column = 2, .row = 1, .hotKey = 'c', .text = "check"}, run.state);
    run.kit.defineRadioButton(2, {.column = 2, .row = 3, .hotKey = 'r', .text = "radio", .group = 1});
    run.kit.defineButton(3, {.column = 2, .row = 5, .hotKey = 'b', .text = "bare"});
    // The check box shows its focus as the cursor on its mark (0-based cells).
    run.platform.key('x');
    expectKey(run.run(), 1, 'x');
    EXPECT_TRUE(run.platform.cursorVisible());
    EXPECT_EQ(run.platform.cursorColumn(), 12);
    EXPECT_EQ(run.platform.cursorRow(), 3);

    // A hot key focuses its item and acts on it.
    run.platform.key('b');
    const ItemsReport pressed = run.run();
    expectCompleted(pressed, 3, 0);
    EXPECT_EQ(pressed.key, 'b');
    EXPECT_EQ(run.kit.currentItem(), 3);
    run.platform.key('r');
    expectCompleted(run.run(), 2, 1);
    EXPECT_EQ(run.platform.charAt(11 + 2, 3 + 3), 7);
    run.platform.key('c');
    expectCompleted(run.run(), 1, 1);
    EXPECT_EQ(run.state, 1);

    // A button hides the cursor and parks it on its top-left cell.
    run.kit.setCurrentItem(3);
    run.platform.key('x');
    expectKey(run.run(), 3, 'x');
    EXPECT_FALSE(run.platform.cursorVisible());
    EXPECT_EQ(run.platform.cursorColumn(), 12);
    EXPECT_EQ(run.platform.cursorRow(), 7);

    // A button without a frame is hit on its text only.
    run.kit.setCurrentItem(1);
    run.platform.click(11 + 2, 3 + 5);
    expectKey(run.run(), 1, 0);
    EXPECT_EQ(run.kit.mouseButtonPress(0).count, 1);
    run.platform.click(11 + 6, 3 + 6);
    expectCompleted(run.run(), 3, 0);
}

TEST(KitItems, KeptSetComesBackWithItsCurrentItem) {
    ItemsRun run;
    run.defineDialog();
    run.kit.setCurrentItem(3);
    ItemStore store;
    run.kit.saveItemSet(store);

    // A dialog of its own in the meantime.
    run.kit.openWindow(20, 5, 50, 12, frame::doubleLine, Attr(0x70), "", 29);
    run.kit.beginItems(29, 1, 1);
    run.kit.defineButton(1, {.column = 1, .row = 1, .frameStyle = frame::single,
                             .frameColour = Attr(0x70), .textColour = Attr(0x70), .text = "x"});
    run.platform.key(keys::enter);
    const ItemsReport pressedByEnter = run.run();
    expectCompleted(pressedByEnter, 1, 0);
    EXPECT_EQ(pressedByEnter.key, keys::enter);
    run.kit.closeWindow(29);

    run.kit.restoreItemSet(store);
    EXPECT_EQ(run.kit.currentItem(), 3);
    run.platform.keys({keys::tab, keys::space});
    expectKey(run.run(), 4, 0);
    EXPECT_EQ(run.run().outcome, ItemsOutcome::completed);
    // The check box still edits the caller's value.
    run.kit.setCurrentItem(1);
    run.platform.key(keys::space);
    run.run();
    EXPECT_EQ(run.state, 1);
}

// A dialog keeps the caller's set with a scope: the set comes back when the
// scope ends, also when the dialog leaves early (a return or a throw).
TEST(KitItems, ItemSetScopeGivesTheSetBackOnEveryWayOut) {
    ItemsRun run;
    run.defineDialog();
    run.kit.setCurrentItem(3);
    auto dialog = [&run](bool early) {
        ItemSetScope keep(run.kit);
        run.kit.beginItems(3, 1, 1);
        if (early) throw std::runtime_error("left early");
        EXPECT_EQ(run.kit.currentItem(), 1);
    };
    dialog(false);
    EXPECT_EQ(run.kit.currentItem(), 3);
    EXPECT_THROW(dialog(true), std::runtime_error);
    EXPECT_EQ(run.kit.currentItem(), 3);
    // The check box still edits the caller's value.
    run.kit.setCurrentItem(1);
    run.platform.key(keys::space);
    run.run();
    EXPECT_EQ(run.state, 1);
}

TEST(KitItems, Failures) {
    KitRun run;
    int state = 0;
    const ItemsReport unset = run.kit.runItems();
    EXPECT_EQ(unset.outcome, ItemsOutcome::failed);
    EXPECT_EQ(unset.error, kitNoItemSet);
    EXPECT_EQ(run.kit.defineCheckBox(1, {.text = "x"}, state), -kitNoItemSet);
    run.kit.beginItems(0, 2, 1);
    EXPECT_EQ(run.kit.defineButton(0, {.frameStyle = frame::single, .text = "x"}), -kitNoSuchItem);
    EXPECT_EQ(run.kit.defineButton(1, {.column = -1, .frameStyle = frame::single, .text = "x"}), -kitBadPosition);
    EXPECT_EQ(run.kit.setCurrentItem(2), -kitNoSuchItem);
    EXPECT_EQ(run.kit.sendItemCommand(2, 3), -kitNoSuchItem);
    run.kit.defineButton(1, {.frameStyle = frame::single, .text = "x"});
    EXPECT_EQ(run.kit.sendItemCommand(1, 4), -kitBadArgument);
}

}  // namespace
}  // namespace suntally::testing
