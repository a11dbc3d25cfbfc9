// F2's gauge list in the TIPS window.
#include <gtest/gtest.h>

#include "platform/key_codes.h"
#include "program/program_fixture.h"
#include "rules/text_ops.h"
#include "dialogs/gauge_selector.h"
#include "shell/start_up.h"
#include "state/form.h"

namespace suntally::testing {
namespace {

struct SelectorRun : ScriptedRun {
    explicit SelectorRun(int gauges, int optimum) {
        kit.initKit();
        kit.setOption(option::scrollBarAttr, 3);
        program.attrs = ScreenAttributes::colour();
        openMainWindows(program);
        static const char* const labels[] = {" 4/0", " 2/0", " 1/0", "   2", "   4", "   6",
                                             "   8", "  10", "  12", "  14", "  16", "  18"};
        program.wire.rowCount = gauges;
        for (int k = 0; k < gauges; ++k) program.wire.rows[static_cast<std::size_t>(k)].gauge = labels[k];
        program.results.optimumGauge = optimum;
        program.results.displayedGauge = 0;
    }
    std::optional<int> chosen;
    bool choose() {
        return until([&] {
            chosen = changeGauge(kit, program.attrs, program.wire, program.results.optimumGauge);
        });
    }
    // Screen rows 4 to 10 hold the visible entries between columns 63 and 70.
    int rowShowing(const std::string& label) const {
        for (int r = 4; r <= 10; ++r)
            if (text(63, r, 8).find(label) != std::string::npos) return r;
        return 0;
    }
};

TEST(GaugeSelector, BarStartsOnTheOptimumAndEnterChoosesIt) {
    SelectorRun run(5, 2);
    run.program.results.displayedGauge = 4;
    run.platform.key(keys::enter);
    ASSERT_TRUE(run.choose());
    EXPECT_EQ(run.chosen, 2);
}

// Without its window the kit fails the list: nothing is chosen, and F2
// leaves the displayed gauge as it was.
// A kit call that fails (here: the windows are gone) does not leave the
// program going on with a window that is not there: the run ends with the
// call and the error named.
TEST(GaugeSelector, KitFailureEndsTheRunNamingTheCall) {
    SelectorRun run(5, 2);
    run.kit.resetWindows();
    try {
        (void)run.choose();
        FAIL() << "the selector went on without its window";
    } catch (const KitFailure& failure) {
        EXPECT_STREQ(failure.what(), "the window kit refused clearWindow: no such window");
    }
}

// The form's items are the kit's again when the list has been chosen from.
TEST(GaugeSelector, GivesTheFormItsItemsBack) {
    SelectorRun run(5, 2);
    storeFormStartTexts(run.program);
    defineFormTexts(run.program);
    defineFormFields(run.program);
    run.kit.setCurrentItem(4);
    run.platform.key(keys::enter);
    ASSERT_TRUE(run.choose());
    EXPECT_EQ(run.kit.currentItem(), 4);
}

TEST(GaugeSelector, ArrowsMoveTheBar) {
    struct Case {
        std::vector<int> keys;
        int chosen;
    };
    const Case cases[] = {
        {{keys::down}, 3},
        {{keys::down, keys::down, keys::down}, 4},  // stops at the last entry
        {{keys::up, keys::up}, 0},
        {{keys::home}, 0},
        {{keys::end}, 4},
    };
    for (const Case& c : cases) {
        SelectorRun run(5, 2);
        for (int key : c.keys) run.platform.key(key);
        run.platform.key(keys::enter);
        ASSERT_TRUE(run.choose());
        EXPECT_EQ(run.chosen, c.chosen);
    }
}

TEST(GaugeSelector, OnlyEnterEndsIt) {
    SelectorRun run(5, 1);
    bool looked = false;
    run.platform.keys({keys::escape, keys::tab, keys::shiftTab, keys::f1, keys::f10})
        .checkpoint([&] {
            looked = true;
            EXPECT_EQ(run.chosen, std::nullopt);
            EXPECT_NE(run.row(2).find(" CHANGE GAUGE "), std::string::npos) << run.platform.dump();
        });
    run.platform.keys({keys::f2, keys::enter});
    ASSERT_TRUE(run.choose());
    EXPECT_TRUE(looked);
    EXPECT_EQ(run.chosen, 1);
}

TEST(GaugeSelector, Layout) {
    SelectorRun run(5, 2);
    EXPECT_FALSE(run.choose());
    const std::string up(1, '\x1E'), down(1, '\x1F');
    const char* const lines[] = {"  SELECT A WIRE GAUGE", "", "   then press ENTER", "",
                                 " The window on the left", "  will display results",
                                 "   based on the wire", "    gauge selected.", "",
                                 " Bar highlights optimum", "     gauge at first."};
    for (int i = 0; i < 11; ++i) {
        if (i == 1) continue;
        EXPECT_EQ(trimTrailingBlanks(run.text(55, 13 + i, 25)), lines[i]) << i << "\n"
                                                                          << run.platform.dump();
        if (*lines[i] != 0) {
            EXPECT_EQ(run.attr(57, 13 + i), 7) << i;
        }
    }
    EXPECT_EQ(trimTrailingBlanks(run.text(55, 14, 25)), "   Use  " + up + "  " + down + "  keys");
    // The list's double frame covers columns 62-71, rows 3-11.
    EXPECT_EQ(run.platform.charAt(62, 3), 201);
    EXPECT_EQ(run.platform.charAt(71, 11), 188);
    for (int r = 4; r <= 10; ++r) EXPECT_EQ(run.platform.charAt(71, r), 186) << "no scroll bar";
    EXPECT_EQ(run.rowShowing(" 4/0"), 4);
    EXPECT_EQ(run.rowShowing("   4"), 8);
    EXPECT_EQ(run.rowShowing("  10"), 0);
    // The bar on the optimum entry, the others in the text attribute.
    EXPECT_EQ(run.attr(64, 4), 15);
    EXPECT_NE(run.attr(64, 6), 15);
}

TEST(GaugeSelector, MoreThanSevenGaugesScroll) {
    SelectorRun run(12, 10);
    EXPECT_FALSE(run.choose());
    EXPECT_GT(run.rowShowing("  16"), 0) << run.platform.dump();
    EXPECT_EQ(run.rowShowing(" 4/0"), 0);
    bool scrollBar = false;
    for (int r = 4; r <= 10; ++r) scrollBar = scrollBar || run.platform.charAt(71, r) != 186;
    EXPECT_TRUE(scrollBar) << run.platform.dump();

    SelectorRun end(12, 10);
    end.platform.keys({keys::pageDown, keys::enter});
    ASSERT_TRUE(end.choose());
    EXPECT_EQ(end.chosen, 11);
    SelectorRun top(12, 10);
    top.platform.keys({keys::pageUp, keys::pageUp, keys::enter});
    ASSERT_TRUE(top.choose());
    EXPECT_EQ(top.chosen, 0);
}

}  // namespace
}  // namespace suntally::testing
