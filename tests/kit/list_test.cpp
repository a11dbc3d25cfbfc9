// List boxes and column lists: entries, bar, scroll bar, keys, clicks and
// jumping by the first character.
#include <vector>

#include "kit_fixture.h"

namespace suntally::testing {
namespace {

const std::vector<std::string> gauges = {" 4/0", " 2/0", " 1/0", "   2", "   4", "   6",
                                         "   8", "  10", "  12", "  14", "  16", "  18"};

// A list of 8 columns and 7 rows at inside column 7 of window 3: its frame
// covers screen columns 62-71, rows 3-11; entries from column 63, row 4.
struct ListRun : KitRun {
    ListRun(int count, int first, bool jumpToLetter = true) {
        kit.openWindowNoSave(54, 2, 80, 24, frame::doubleTop, Attr(12), "", 3);
        kit.beginItems(3, 1, 11);
        kit.defineListBox(11,
                          {.column = 7, .row = 0, .width = 8, .visibleRows = 7,
                           .firstSelected = first, .boxColour = Attr(3),
                           .scrollBarColour = Attr(240), .textColour = Attr(15),
                           .jumpToLetter = jumpToLetter},
                          std::vector<std::string>(gauges.begin(), gauges.begin() + count));
    }
    std::string entryRow(int r) const { return text(63, 4 + r, 8); }
    std::string scrollBar() const {
        std::string s;
        for (int r = 4; r <= 10; ++r) s += static_cast<char>(platform.charAt(71, r));
        return s;
    }
    int chosen(std::initializer_list<int> keys) {
        for (int key : keys) platform.key(key);
        platform.key(keys::enter);
        ItemsReport report;
        do report = run(); while (report.outcome == ItemsOutcome::key && platform.pendingInput() > 0);
        EXPECT_EQ(report.outcome, ItemsOutcome::completed);
        return report.chosen;
    }
};

TEST(KitList, ShortListDrawsAllEntriesWithTheBar) {
    ListRun run(5, 2);
    EXPECT_EQ(run.text(62, 3, 10), "\xC9\xCD\xCD\xCD\xCD\xCD\xCD\xCD\xCD\xBB");
    EXPECT_EQ(run.text(62, 11, 10), "\xC8\xCD\xCD\xCD\xCD\xCD\xCD\xCD\xCD\xBC");
    EXPECT_EQ(run.attr(62, 3), 3);
    EXPECT_EQ(run.entryRow(0), " 4/0    ");
    EXPECT_EQ(run.entryRow(4), "   4    ");
    EXPECT_EQ(run.entryRow(5), std::string(8, ' '));
    EXPECT_EQ(run.attr(63, 4), 15);
    EXPECT_EQ(run.attr(63, 6), 0xF0);  // the bar: colours swapped
    EXPECT_EQ(run.attr(70, 6), 0xF0);
    EXPECT_EQ(run.scrollBar(), std::string(7, '\xBA'));
}

TEST(KitList, KeysMoveTheBar) {
    const struct {
        std::initializer_list<int> keys;
        int entry;
    } cases[] = {
        {{}, 3},
        {{keys::down}, 4},
        {{keys::down, keys::down, keys::down}, 5},  // stops at the last
        {{keys::up, keys::up, keys::up}, 1},
        {{keys::end}, 5},
        {{keys::home}, 1},
        {{keys::pageDown}, 5},
        {{keys::pageUp}, 1},
        {{keys::tab, keys::escape, keys::f1}, 3},  // the list stays
    };
    for (const auto& c : cases) {
        ListRun run(5, 2);
        EXPECT_EQ(run.chosen(c.keys), c.entry);
    }
}

TEST(KitList, LongListScrollsWithItsScrollBar) {
    ListRun run(12, 10);
    // The bar's entry is shown on the last row: entries 5 to 11 (from 1).
    EXPECT_EQ(run.entryRow(0), "   4    ");
    EXPECT_EQ(run.entryRow(6), "  16    ");
    EXPECT_EQ(run.attr(63, 10), 0xF0);
    // Arrows at the ends, the thumb where row 5 of 12 lies on the track.
    EXPECT_EQ(run.scrollBar(), "\x1E\xB0\xB0\xB0\xDB\xB0\x1F");
    EXPECT_EQ(run.attr(71, 4), 240);

    run.platform.keys({keys::home});
    run.platform.key(keys::f2);
    EXPECT_EQ(run.run().key, keys::f2);
    EXPECT_EQ(run.entryRow(0), " 4/0    ");
    EXPECT_EQ(run.scrollBar(), "\x1E\xDB\xB0\xB0\xB0\xB0\x1F");
    EXPECT_EQ(ListRun(12, 10).chosen({keys::pageDown}), 12);
    EXPECT_EQ(ListRun(12, 10).chosen({keys::pageUp, keys::pageUp}), 1);
    EXPECT_EQ(ListRun(12, 0).chosen({keys::pageDown}), 8);
}

TEST(KitList, TypedCharacterJumpsToTheNextEntryStartingWithIt) {
    EXPECT_EQ(ListRun(12, 0).chosen({'1'}), 3);          // " 1/0", leading blanks aside
    EXPECT_EQ(ListRun(12, 0).chosen({'1', '1'}), 8);     // then "  10"
    EXPECT_EQ(ListRun(12, 11).chosen({'4'}), 1);         // round to " 4/0"
    EXPECT_EQ(ListRun(12, 3).chosen({'x'}), 4);          // nothing starts with it
    // Without flag 8 the character is the caller's.
    ListRun plain(12, 0, false);
    plain.platform.key('1');
    EXPECT_EQ(plain.run().key, '1');
}

TEST(KitList, ClicksChooseEntriesAndScroll) {
    ListRun run(12, 0);
    run.platform.click(65, 6);
    ItemsReport report = run.run();
    EXPECT_EQ(report.outcome, ItemsOutcome::completed);
    EXPECT_EQ(report.chosen, 3);
    // The down arrow of the scroll bar moves the bar one entry.
    run.platform.click(71, 10).key(keys::enter);
    report = run.run();
    EXPECT_EQ(report.chosen, 4);
    EXPECT_EQ(run.kit.mouseButtonPress(0).count, 0);
}

// The chooser's file list: 3 columns of 13 characters, 6 rows, at column 2, row 8.
const ColumnList fileList = {.column = 2, .row = 8, .columns = 3, .columnWidth = 13,
                             .visibleRows = 6, .boxColour = Attr(117),
                             .scrollBarColour = Attr(117), .textColour = Attr(118)};

TEST(KitColumnList, EntriesRowByRow) {
    KitRun run;
    run.kit.openWindowNoSave(10, 1, 72, 23, frame::solid, Attr(116), "", 10);
    std::vector<std::string> names;
    for (int i = 0; i < 20; ++i) names.push_back("file" + std::to_string(i) + ".mod");
    names.push_back("a-very-long-name.mod");
    run.kit.beginItems(10, 2, 2);
    run.kit.defineColumnList(2, fileList, names);
    // Inside at screen column 11, row 2: entries from column 14, row 11.
    EXPECT_EQ(run.text(14, 11, 39), "file0.mod    file1.mod    file2.mod    ");
    EXPECT_EQ(run.text(14, 12, 13), "file3.mod    ");
    EXPECT_EQ(run.attr(14, 11), 0x67);
    EXPECT_EQ(run.platform.charAt(53, 10), 187);  // frame right after 39 columns
    // 7 rows of entries in 6: a scroll bar.
    EXPECT_EQ(run.platform.charAt(53, 11), 30);
    const struct {
        std::initializer_list<int> keys;
        int entry;
    } cases[] = {
        {{keys::right, keys::right}, 3},
        {{keys::right, keys::left, keys::left}, 1},
        {{keys::down, keys::down}, 7},
        {{keys::end, keys::up}, 18},
        {{keys::end}, 21},
        // A page is 6 rows of 3: PgUp keeps the bar's column, and stops at
        // the top row of that column.
        {{keys::end, keys::pageUp}, 3},
        {{keys::down, keys::right, keys::pageUp}, 2},
        {{keys::end, keys::left, keys::pageUp, keys::pageUp}, 2},
        {{keys::right, keys::pageDown}, 20},
    };
    for (const auto& c : cases) {
        run.kit.defineColumnList(2, fileList, names);
        for (int key : c.keys) run.platform.key(key);
        run.platform.key(keys::enter);
        EXPECT_EQ(run.run().chosen, c.entry);
    }
    // The last row shown after End; the long name cut to its column.
    EXPECT_EQ(run.text(14, 16, 39), "file18.mod   file19.mod   a-very-long-n");
}

}  // namespace
}  // namespace suntally::testing
