// The second press of a double click: it acts again on the same item, and
// is dropped when the first press changed what lies under it.
#include <vector>

#include "kit_fixture.h"

namespace suntally::testing {
namespace {

// A list of four entries in window 3, entries from screen column 63, row 4.
struct ListRun : KitRun {
    ListRun() {
        kit.openWindowNoSave(54, 2, 80, 24, frame::doubleTop, Attr(12), "", 3);
        kit.beginItems(3, 1, 11);
        define({"a", "b", "c", "d"});
    }
    void define(const std::vector<std::string>& entries) {
        kit.defineListBox(11,
                          {.column = 7, .row = 0, .width = 8, .visibleRows = 7, .boxColour = Attr(3),
                           .scrollBarColour = Attr(240), .textColour = Attr(15)},
                          entries);
    }
};

TEST(KitDoubleClick, SecondPressOnARedefinedListIsDropped) {
    ListRun run;
    run.platform.doubleClick(63, 6).key(keys::f1);
    const ItemsReport first = run.run();
    EXPECT_EQ(first.outcome, ItemsOutcome::completed);
    EXPECT_EQ(first.chosen, 3);
    run.define({"x", "y", "z", "w"});  // the caller shows a new list
    const ItemsReport next = run.run();
    EXPECT_EQ(next.outcome, ItemsOutcome::key);
    EXPECT_EQ(next.key, keys::f1);
    EXPECT_EQ(run.kit.mouseButtonPress(0).count, 0);
}

TEST(KitDoubleClick, SecondPressOnTheSameListActsAgain) {
    ListRun run;
    run.platform.doubleClick(63, 6);
    for (int press = 0; press < 2; ++press) {
        const ItemsReport report = run.run();
        EXPECT_EQ(report.outcome, ItemsOutcome::completed) << "press " << press;
        EXPECT_EQ(report.chosen, 3) << "press " << press;
    }
}

TEST(KitDoubleClick, PressesASecondApartBothAct) {
    ListRun run;
    run.platform.click(63, 6).click(63, 6);
    EXPECT_EQ(run.run().chosen, 3);
    run.define({"x", "y", "z", "w"});
    const ItemsReport second = run.run();
    EXPECT_EQ(second.outcome, ItemsOutcome::completed);
    EXPECT_EQ(second.chosen, 3);
}

// A box of one line, 20 wide: columns 30-51, rows 10-16; " ok " on screen
// row 13 from column 39. Behind it, on the whole screen, a button whose text
// lies on the same cells, and a check box that has the focus.
struct BoxRun : KitRun {
    int state = 0;
    BoxRun() {
        kit.beginItems(0, 2, 1);
        kit.defineCheckBox(1, {.column = 1, .row = 1, .text = "check"}, state);
        kit.defineButton(2, {.column = 37, .row = 11, .frameStyle = frame::single, .text = " go "});
    }
    int box() {
        int chosen = 0;
        EXPECT_TRUE(until([&] { chosen = kit.messageBox1(" ok ", frame::single, Attr(0x4F), "Done.", 1, 20, Attr(0x4E)); }));
        return chosen;
    }
};

TEST(KitDoubleClick, SecondPressOnAMessageBoxButtonStaysOffTheItemsBehind) {
    BoxRun run;
    run.platform.doubleClick(40, 13).key(keys::f1);
    EXPECT_EQ(run.box(), 1);
    const ItemsReport report = run.run();
    EXPECT_EQ(report.item, 1);
    EXPECT_EQ(report.outcome, ItemsOutcome::key);
    EXPECT_EQ(report.key, keys::f1);
    EXPECT_EQ(run.kit.currentItem(), 1);
    EXPECT_EQ(run.kit.mouseButtonPress(0).count, 0);
}

TEST(KitDoubleClick, PressASecondAfterAMessageBoxActsBehindIt) {
    BoxRun run;
    run.platform.click(40, 13).click(40, 13);
    EXPECT_EQ(run.box(), 1);
    const ItemsReport report = run.run();
    EXPECT_EQ(report.item, 2);
    EXPECT_EQ(report.outcome, ItemsOutcome::completed);
}

TEST(KitDoubleClick, MessageBoxUnderASecondPressIgnoresIt) {
    // The first press acts on the form and a box comes up under the second.
    BoxRun run;
    run.platform.doubleClick(40, 13).key(keys::enter);
    EXPECT_EQ(run.run().item, 2);
    EXPECT_EQ(run.box(), 1);
    EXPECT_EQ(run.platform.pendingInput(), 0u);
    EXPECT_EQ(run.kit.mouseButtonPress(0).count, 0);
}

}  // namespace
}  // namespace suntally::testing
