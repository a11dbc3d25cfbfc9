// Message boxes: size and place, text and buttons, choosing, and the
// screen and item set they leave as they were.
#include "kit_fixture.h"

namespace suntally::testing {
namespace {

const std::string confirm = " press ENTER to continue ";

TEST(KitMessageBox, ShowMessageGeometry) {
    KitRun run;
    run.kit.clearScreen(Attr(7));
    run.platform.key(keys::f1);  // the box is still up when the script ends
    EXPECT_FALSE(run.until([&] {
        run.kit.messageBox1(confirm, frame::halfBlocks, Attr(207), "~~  Line one~  two", 9, 36, Attr(207));
    }));
    // Columns 22-59, rows 6-20: half blocks on top and bottom, full at the sides.
    EXPECT_EQ(run.text(21, 6, 40), " " + std::string(38, '\xDC') + " ");
    EXPECT_EQ(run.text(22, 20, 38), std::string(38, '\xDF'));
    EXPECT_EQ(run.platform.charAt(22, 12), 219);
    EXPECT_EQ(run.platform.charAt(59, 12), 219);
    EXPECT_EQ(run.attr(22, 6), 207);
    EXPECT_EQ(run.text(23, 9, 12), "  Line one  ");
    EXPECT_EQ(run.text(23, 10, 5), "  two");
    EXPECT_EQ(run.attr(25, 9), 207);
    // The button centred on inside row 10, in its own colour: a lone button
    // shows no focus.
    EXPECT_EQ(run.text(23 + 5, 17, 25), confirm);
    EXPECT_EQ(run.attr(28, 17), 207);
    EXPECT_EQ(run.attr(27, 17), 207);
}

TEST(KitMessageBox, ChoosingAButton) {
    struct Case {
        std::initializer_list<int> keys;
        int chosen;
    };
    const Case cases[] = {
        {{keys::enter}, 1},
        {{keys::escape, 'x', keys::space}, 1},  // ESC and other keys do nothing
        {{keys::tab, keys::enter}, 2},
        {{keys::right, keys::right, keys::enter}, 3},
        {{keys::shiftTab, keys::space}, 3},
        {{keys::left, keys::left, keys::down, keys::enter}, 3},
        {{keys::right, keys::right, keys::right, keys::up, keys::enter}, 3},
    };
    for (const Case& c : cases) {
        KitRun run;
        for (int key : c.keys) run.platform.key(key);
        int chosen = 0;
        ASSERT_TRUE(run.until([&] {
            chosen = run.kit.messageBox3("paper", "disk", "cancel", frame::doubleTop + frame::shadow +
                                         frame::seeThroughShadow, Attr(31), "Print to...", 1, 35, Attr(23));
        }));
        EXPECT_EQ(chosen, c.chosen);
    }
    // 37 by 7 centred: columns 22-58, rows 10-16; two buttons on inside
    // row 2 with gaps of (35 - 9) / 3 = 8: "disk" from inside column 21.
    KitRun shown;
    shown.platform.click(23 + 8 + 5 + 8 - 1, 13).click(23 + 8 + 5 + 8 + 1, 13);
    int chosen = 0;
    ASSERT_TRUE(shown.until([&] {
        chosen = shown.kit.messageBox2("paper", "disk", frame::doubleTop, Attr(31), "Print to...", 1, 35, Attr(23));
    }));
    EXPECT_EQ(chosen, 2);
    EXPECT_EQ(shown.kit.mouseButtonPress(0).count, 0);

    // With a choice, the button that has the focus shows in swapped colours.
    KitRun focus;
    focus.platform.key(keys::tab);
    EXPECT_FALSE(focus.until([&] {
        focus.kit.messageBox2("paper", "disk", frame::doubleTop, Attr(31), "Print to...", 1, 35, Attr(23));
    }));
    EXPECT_EQ(focus.text(23 + 8, 13, 5), "paper");
    EXPECT_EQ(focus.attr(23 + 8, 13), 23);
    EXPECT_EQ(focus.text(23 + 21, 13, 4), "disk");
    EXPECT_EQ(focus.attr(23 + 21, 13), 0x71);
}

TEST(KitMessageBox, ScreenAndItemsStayAsTheyWere) {
    KitRun run;
    for (int r = 0; r < 25; ++r) run.kit.printAt(0, 0, r, Attr(16 + r % 5), std::string(80, static_cast<char>('A' + r)));
    run.kit.openWindowNoSave(2, 2, 30, 10, frame::single, Attr(0x17), "", 3);
    int state = 0;
    run.kit.beginItems(3, 2, 2);
    run.kit.defineCheckBox(1, {.column = 1, .row = 1, .text = "a"}, state);
    run.kit.defineButton(2, {.column = 1, .row = 3, .frameStyle = frame::single, .text = "b"});
    const ScreenBuffer before = run.platform.screen();
    run.platform.keys({keys::tab, keys::enter});
    int chosen = 0;
    ASSERT_TRUE(run.until([&] {
        chosen = run.kit.messageBox2("yes", "no", frame::solid + frame::shadow, Attr(0x4F), "Sure?", 3, 40, Attr(0x4E));
    }));
    EXPECT_EQ(chosen, 2);
    EXPECT_TRUE(run.platform.screen() == before);
    EXPECT_EQ(run.kit.currentItem(), 2);
    run.platform.key(keys::space);
    const ItemsReport report = run.run();
    EXPECT_EQ(report.item, 2);
    EXPECT_EQ(report.outcome, ItemsOutcome::completed);
}

}  // namespace
}  // namespace suntally::testing
