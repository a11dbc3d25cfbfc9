// Windows: frames of each type, titles, shadows, the screen beneath a saving
// window, windows that grow from their centre.
#include "kit_fixture.h"

namespace suntally::testing {
namespace {

TEST(KitWindows, FrameTypesDrawTheirCharacters) {
    struct Case {
        int style;
        const char* top;
        const char* side;
        const char* bottom;
    };
    const Case cases[] = {
        {frame::single, "\xDA\xC4\xC4\xC4\xBF", "\xB3   \xB3", "\xC0\xC4\xC4\xC4\xD9"},
        {frame::doubleLine, "\xC9\xCD\xCD\xCD\xBB", "\xBA   \xBA", "\xC8\xCD\xCD\xCD\xBC"},
        {frame::solid, "\xDB\xDB\xDB\xDB\xDB", "\xDB   \xDB", "\xDB\xDB\xDB\xDB\xDB"},
        {frame::doubleTop, "\xD5\xCD\xCD\xCD\xB8", "\xB3   \xB3", "\xD4\xCD\xCD\xCD\xBE"},
        {frame::halfBlocks, "\xDC\xDC\xDC\xDC\xDC", "\xDB   \xDB", "\xDF\xDF\xDF\xDF\xDF"},
    };
    for (const Case& c : cases) {
        KitRun run;
        ASSERT_EQ(run.kit.openWindowNoSave(3, 2, 7, 4, c.style, Attr(0x1E), "", 5), 0);
        EXPECT_EQ(run.text(3, 2, 5), c.top) << c.style;
        EXPECT_EQ(run.text(3, 3, 5), c.side) << c.style;
        EXPECT_EQ(run.text(3, 4, 5), c.bottom) << c.style;
        EXPECT_EQ(run.attr(3, 2), 0x1E);
        EXPECT_EQ(run.attr(5, 3), 0x1E);  // the inside blanked in the window colour
        EXPECT_EQ(run.kit.insideWidth(5), 3);
        EXPECT_EQ(run.kit.insideHeight(5), 1);
    }
}

TEST(KitWindows, TitleBracketsPositionAndColours) {
    struct Case {
        int style;
        const char* row;
    };
    // A 16-column window: " AB " and its brackets (6 cells) centred.
    const Case cases[] = {
        {frame::single, "\xDA\xC4\xC4\xC4\xC4\xB4 AB \xC3\xC4\xC4\xC4\xC4\xBF"},
        {frame::doubleLine, "\xC9\xCD\xCD\xCD\xCD\xB9 AB \xCC\xCD\xCD\xCD\xCD\xBB"},
        {frame::doubleTop, "\xD5\xCD\xCD\xCD\xCD\xB5 AB \xC6\xCD\xCD\xCD\xCD\xB8"},
    };
    for (const Case& c : cases) {
        KitRun run;
        run.kit.openWindowNoSave(1, 1, 16, 5, c.style, Attr(12), "AB", 1);
        EXPECT_EQ(run.text(1, 1, 16), c.row) << c.style;
        EXPECT_EQ(run.attr(6, 1), 12);  // bracket in the window colour
    }
    KitRun run;
    run.kit.openWindowNoSave(28, 2, 53, 24, frame::doubleTop + frame::growing, Attr(87), "DESCRIBE  SYSTEM", 2);
    // A text colour set before the title does not reach the frame.
    run.kit.setWindowColour(2, Attr(80));
    run.kit.clearWindow(2);
    run.kit.setWindowTitle(2, 0, Attr(95), "DESCRIBE SYSTEM");
    // The longer first title leaves nothing behind.
    EXPECT_EQ(run.text(28, 2, 26), "\xD5\xCD\xCD\xB5 DESCRIBE SYSTEM \xC6\xCD\xCD\xCD\xB8");
    for (int column = 28; column <= 53; ++column)
        EXPECT_EQ(run.attr(column, 2), column >= 32 && column <= 48 ? 95 : 87) << column;
    EXPECT_EQ(run.attr(28, 3), 87);
    EXPECT_EQ(run.attr(29, 3), 80);
    // Colour 0 writes the title in the frame's colour as well.
    run.kit.setWindowTitle(2, 0, windowColour, "DESCRIBE SYSTEM");
    EXPECT_EQ(run.attr(32, 2), 87);
    // From the third border column on.
    run.kit.setWindowTitle(2, 3, Attr(95), "X");
    EXPECT_EQ(run.text(28, 2, 10), "\xD5\xCD\xCD\xB5 X \xC6\xCD\xCD");
}

TEST(KitWindows, ShadowsBesideAndBelow) {
    KitRun run;
    run.kit.clearScreen(Attr(7));
    run.kit.printAt(0, 0, 4, Attr(0x1F), std::string(20, 'z'));
    run.kit.printAt(0, 0, 2, Attr(0x1F), std::string(20, 'y'));
    run.kit.openWindow(2, 1, 6, 4, frame::single + frame::seeThroughShadow, Attr(0x70), "", 3);
    // See-through: the characters beneath stay in attribute 8, one column
    // wide, offset by one row and one column.
    EXPECT_EQ(run.platform.charAt(7, 3), 'y');
    EXPECT_EQ(run.attr(7, 3), 8);
    EXPECT_EQ(run.attr(7, 1), 7);
    EXPECT_EQ(run.attr(8, 3), 0x1F);
    EXPECT_EQ(run.attr(3, 5), 8);
    EXPECT_EQ(run.platform.charAt(3, 5), 'z');
    EXPECT_EQ(run.attr(2, 5), 0x1F);
    run.kit.closeWindow(3);
    EXPECT_EQ(run.attr(7, 3), 0x1F);
    EXPECT_EQ(run.attr(3, 5), 0x1F);

    // Two columns wide with option 30, the row below shifted as far; a plain
    // shadow blanks the cells.
    run.kit.setOption(option::shadowWidth, 1);
    run.kit.openWindowNoSave(2, 1, 6, 4, frame::single + frame::shadow, Attr(0x70), "", 3);
    EXPECT_EQ(run.text(7, 3, 3), "  y");
    EXPECT_EQ(run.attr(8, 3), 0);
    EXPECT_EQ(run.text(2, 5, 8), "zz     z");
}

TEST(KitWindows, SavingWindowGivesTheScreenBack) {
    KitRun run;
    for (int r = 0; r < 25; ++r) run.kit.printAt(0, 0, r, Attr(16 + r % 7), std::string(80, static_cast<char>('a' + r)));
    const ScreenBuffer before = run.platform.screen();
    run.kit.openWindow(10, 5, 40, 15, frame::solid + frame::shadow + frame::seeThroughShadow, Attr(116), "T", 10);
    run.kit.printAt(10, 0, 0, windowColour, "inside");
    EXPECT_FALSE(run.platform.screen() == before);
    EXPECT_EQ(run.kit.closeWindow(10), 0);
    EXPECT_TRUE(run.platform.screen() == before);
    EXPECT_EQ(run.kit.insideWidth(10), 0);
    EXPECT_EQ(run.kit.closeWindow(10), -kitNoSuchWindow);

    // Without saving, closing leaves the window's cells.
    run.kit.openWindowNoSave(10, 5, 40, 15, frame::single, Attr(116), "", 11);
    run.kit.closeWindow(11);
    EXPECT_EQ(run.platform.charAt(10, 5), 218);
}

TEST(KitWindows, GrowingWindowEndsLikeAPlainOne) {
    KitRun grown, plain;
    const int before = grown.platform.refreshes();
    grown.kit.openWindowNoSave(28, 2, 53, 24, frame::doubleTop + frame::growing, Attr(87), "T", 2);
    plain.kit.openWindowNoSave(28, 2, 53, 24, frame::doubleTop, Attr(87), "T", 2);
    EXPECT_TRUE(grown.platform.screen() == plain.platform.screen());
    // 26 columns, 2 more per step: the steps from 2 to 24 columns were shown.
    EXPECT_EQ(grown.platform.refreshes() - before, 12);
}

TEST(KitWindows, FailuresAreNegativeNumbers) {
    KitRun run;
    EXPECT_EQ(run.kit.openWindow(0, 1, 10, 10, frame::single, Attr(7), "", 1), -kitBadRectangle);
    EXPECT_EQ(run.kit.openWindow(5, 1, 81, 10, frame::single, Attr(7), "", 1), -kitBadRectangle);
    EXPECT_EQ(run.kit.openWindow(5, 5, 6, 10, frame::single, Attr(7), "", 1), -kitBadRectangle);
    EXPECT_EQ(run.kit.openWindow(5, 5, 20, 10, 3, Attr(7), "", 1), -kitBadArgument);
    EXPECT_EQ(run.kit.printAt(4, 0, 0, Attr(7), "x"), -kitNoSuchWindow);
    EXPECT_EQ(run.kit.setWindowTitle(4, 0, Attr(7), "x"), -kitNoSuchWindow);
    EXPECT_EQ(run.kit.beginItems(4, 1, 1), -kitNoSuchWindow);
    // Window 0 is always there, the whole screen.
    EXPECT_EQ(run.kit.insideWidth(0), 80);
    EXPECT_EQ(run.kit.insideHeight(0), 25);
    run.kit.resetWindows();
    EXPECT_EQ(run.kit.insideWidth(0), 80);
}

// The watch hears of each failing call, by name, before the call returns
// its error; calls that succeed say nothing.
TEST(KitWindows, FailuresAreToldToTheWatch) {
    KitRun run;
    std::vector<std::string> told;
    run.kit.watchFailures([&told](KitError error, const char* call) {
        told.push_back(std::string(call) + ": " + kitErrorText(error));
    });
    EXPECT_EQ(run.kit.openWindow(5, 5, 20, 10, frame::single, Attr(7), "", 1), 0);
    EXPECT_EQ(run.kit.openWindow(0, 1, 10, 10, frame::single, Attr(7), "", 2), -kitBadRectangle);
    EXPECT_EQ(run.kit.closeWindow(4), -kitNoSuchWindow);
    EXPECT_EQ(run.kit.setCurrentItem(1), -kitNoItemSet);
    EXPECT_EQ(told, (std::vector<std::string>{"openWindow: a window rectangle off the screen",
                                              "closeWindow: no such window", "setCurrentItem: no item set"}));
}

}  // namespace
}  // namespace suntally::testing
