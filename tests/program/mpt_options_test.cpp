// The MPT options dialog in window 3: what it shows, how its keys set the
// tracker and its efficiency, and the check on closing.
#include <gtest/gtest.h>

#include "program/calculation_fixture.h"
#include "dialogs/mpt_options.h"
#include "state/form.h"
#include "shell/start_up.h"

namespace suntally::testing {
namespace {

struct MptRun : ScriptedRun {
    explicit MptRun(int inSystem = 0, float efficiency = 0) {
        kit.initKit();
        kit.setOption(option::checkMarkOff, 32);
        kit.setOption(option::checkMarkOn, 32);
        program.attrs = ScreenAttributes::colour();
        storeFieldHelp(program);
        openMainWindows(program);
        program.system.mptInSystem = inSystem;
        program.system.mptEfficiency = efficiency;
    }
    // F5: the dialog on the system's setting, the one confirmed put back.
    bool run() {
        return until([&] {
            const SystemDescription& s = program.system;
            applyTrackerSetting(program, runMptOptions(program, {s.mptInSystem, s.mptEfficiency}));
        });
    }
    // Inside cells of window 3.
    std::string inside(int column, int row, int n) const {
        return text(55 + column, 3 + row, n);
    }
    int insideAttr(int column, int row) const { return attr(55 + column, 3 + row); }
    std::string state() const { return inside(3, 2, 3); }
    std::string efficiencyText() const { return inside(3, 4, 3); }
};

TEST(MptOptions, OpeningScreen) {
    MptRun run;
    EXPECT_FALSE(run.run());
    EXPECT_NE(run.platform.row(2).find(" MPT OPTIONS "), std::string::npos) << run.platform.dump();
    const std::size_t title = run.platform.row(2).find("MPT OPTIONS");
    EXPECT_EQ(run.attr(static_cast<int>(title) + 1, 2), 207);
    EXPECT_EQ(run.state(), " NO");
    EXPECT_EQ(run.insideAttr(4, 2), 15);
    // The state's last character stands on the text's first blank.
    EXPECT_EQ(run.inside(6, 2, 15), "  MPT in system");
    // An efficiency of 0 opens as 80, in a single-line frame.
    EXPECT_EQ(run.efficiencyText(), " 80");
    EXPECT_EQ(run.inside(2, 3, 5), "\xDA\xC4\xC4\xC4\xBF");
    EXPECT_EQ(run.inside(2, 4, 1), "\xB3");
    EXPECT_EQ(run.inside(6, 4, 1), "\xB3");
    EXPECT_EQ(run.inside(7, 4, 16), "% MPT efficiency");
    EXPECT_EQ(run.insideAttr(7, 4), 15);
    EXPECT_NE(run.inside(8, 7, 8).find("ok"), std::string::npos);
    EXPECT_EQ(run.inside(8, 6, 1), "\xC9");
    EXPECT_EQ(run.insideAttr(8, 6), 31);
    // The help area is empty until the first report.
    for (int row = 10; row <= 20; ++row) EXPECT_EQ(run.inside(0, row, 25), std::string(25, ' '));
}

// Closing gives the form its items back, also after a refused efficiency.
TEST(MptOptions, GivesTheFormItsItemsBack) {
    MptRun run(1, 90);
    storeFormStartTexts(run.program);
    defineFormTexts(run.program);
    defineFormFields(run.program);
    run.kit.setCurrentItem(6);
    run.platform.key(keys::tab).type("200").key(keys::escape).key(keys::enter);
    run.platform.keys({keys::backspace, keys::backspace, keys::backspace}).type("95");
    run.platform.key(keys::escape);
    ASSERT_TRUE(run.run()) << run.platform.dump();
    EXPECT_FLOAT_EQ(run.program.system.mptEfficiency, 95);
    EXPECT_EQ(run.kit.currentItem(), 6);
}

TEST(MptOptions, HelpAreaFollowsTheFocus) {
    const std::string switchLine = "\x1E or \x1F to switch fields";
    MptRun run;
    int looks = 0;
    run.platform.key('x').checkpoint([&] {
        ++looks;
        EXPECT_EQ(run.inside(3, 10, 18), "SPACEBAR to toggle") << run.platform.dump();
        EXPECT_EQ(run.insideAttr(3, 10), 7);
        EXPECT_EQ(run.inside(1, 12, 23), switchLine);
    });
    run.platform.key(keys::tab).checkpoint([&] {
        ++looks;
        EXPECT_EQ(run.inside(0, 10, 25), padTo(" In-to-out efficiency of", 25))
            << run.platform.dump();
        EXPECT_EQ(run.inside(0, 11, 25), padTo(" the Maximum Power", 25));
        EXPECT_EQ(run.inside(1, 18, 23), switchLine);
    });
    // On the button the help stays as it was.
    run.platform.key(keys::down).checkpoint([&] {
        ++looks;
        EXPECT_EQ(run.inside(0, 10, 25), padTo(" In-to-out efficiency of", 25));
    });
    EXPECT_FALSE(run.run());
    EXPECT_EQ(looks, 3);
}

TEST(MptOptions, CheckBoxKeys) {
    struct Case {
        std::vector<int> keys;
        const char* shown;
        int stored;
    };
    const Case cases[] = {
        {{'y'}, "YES", 1},
        {{'Y'}, "YES", 1},
        {{'y', 'n'}, " NO", 0},
        {{'y', 'N'}, " NO", 0},
        {{keys::space}, "YES", 1},
        {{keys::space, keys::space}, " NO", 0},
        {{'y', keys::space}, " NO", 0},
        {{'q'}, " NO", 0},
        // y and n count only on the check box.
        {{keys::tab, keys::tab, 'y'}, " NO", 0},
    };
    for (const Case& c : cases) {
        MptRun shown;
        for (int key : c.keys) shown.platform.key(key);
        EXPECT_FALSE(shown.run());
        EXPECT_EQ(shown.state(), c.shown) << c.keys.size() << shown.platform.dump();

        MptRun closed;
        for (int key : c.keys) closed.platform.key(key);
        closed.platform.key(keys::escape);
        EXPECT_TRUE(closed.run());
        EXPECT_EQ(closed.program.system.mptInSystem, c.stored);
    }
}

// A user file can hold a flag other than 0 or 1, which calculates as a
// tracker: the dialog shows neither YES nor NO for it until a key sets it.
TEST(MptOptions, OtherFlagValueShowsNoState) {
    MptRun opened(2, 90);
    EXPECT_FALSE(opened.run());
    EXPECT_EQ(opened.state(), "   ") << opened.platform.dump();

    MptRun moved(2, 90);
    moved.platform.keys({keys::tab, keys::tab, keys::tab});
    EXPECT_FALSE(moved.run());
    EXPECT_EQ(moved.state(), "   ") << moved.platform.dump();

    MptRun set(2, 90);
    set.platform.key('y');
    EXPECT_FALSE(set.run());
    EXPECT_EQ(set.state(), "YES");

    MptRun confirmed(2, 90);
    confirmed.platform.key(keys::escape);
    EXPECT_TRUE(confirmed.run());
    EXPECT_EQ(confirmed.program.system.mptInSystem, 2);
}

TEST(MptOptions, EfficiencyOnClosing) {
    struct Case {
        float opening;
        const char* shown;  // on opening
        const char* typed;  // "" keeps the text
        float stored;
    };
    const Case cases[] = {
        {0, " 80", "", 80},
        {92, " 92", "", 92},
        {5, "  5", "", 5},
        // The last three characters of " 95.5".
        {95.5f, "5.5", "", 5.5f},
        {-5, " 80", "", 80},
        {80, " 80", "0", 80},
        {80, " 80", "-5", -5},
        {80, " 80", "100", 100},
        {80, " 80", "75", 75},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed);
        MptRun opened(1, c.opening);
        EXPECT_FALSE(opened.run());
        EXPECT_EQ(opened.efficiencyText(), c.shown) << opened.platform.dump();

        MptRun closed(1, c.opening);
        closed.platform.key(keys::tab).type(c.typed).key(keys::escape);
        EXPECT_TRUE(closed.run()) << closed.platform.dump();
        EXPECT_FLOAT_EQ(closed.program.system.mptEfficiency, c.stored) << c.opening;
    }
}

// A click into the field brings the focus as TAB does: the field is
// highlighted and the first digit replaces its text.
TEST(MptOptions, ClickIntoTheFieldReplacesItsText) {
    MptRun clicked(1, 90);
    // The dialog's own focus, looked at while it runs: it gives the
    // caller's item set back when it ends.
    int focus = 0;
    clicked.platform.click(55 + 4, 3 + 4).checkpoint([&] { focus = clicked.kit.currentItem(); });
    EXPECT_FALSE(clicked.run());
    EXPECT_EQ(focus, 2);
    EXPECT_EQ(clicked.insideAttr(3, 4), 0xF0);  // the window colour 15, swapped
    EXPECT_EQ(clicked.inside(0, 10, 25), padTo(" In-to-out efficiency of", 25));

    MptRun typed(1, 90);
    typed.platform.click(55 + 4, 3 + 4).type("7").key(keys::escape);
    EXPECT_TRUE(typed.run()) << typed.platform.dump();
    EXPECT_EQ(typed.efficiencyText(), "7  ");
    EXPECT_FLOAT_EQ(typed.program.system.mptEfficiency, 7);
}

TEST(MptOptions, MoreThanHundredIsRefusedOnTheField) {
    MptRun refused(1, 80);
    refused.platform.key(keys::tab).type("150").key(keys::escape);
    EXPECT_FALSE(refused.run());
    const std::string screen = refused.platform.dump();
    EXPECT_NE(screen.find("     MPT efficiency cannot be"), std::string::npos) << screen;
    EXPECT_NE(screen.find("         more than 100%"), std::string::npos);
    // The system has the setting only once one is confirmed.
    EXPECT_FLOAT_EQ(refused.program.system.mptEfficiency, 80);

    // The box closed, the dialog is still open with the focus on the field:
    // typing replaces the text again, and the ok button closes.
    MptRun corrected(1, 80);
    corrected.platform.key(keys::tab).type("150").key(keys::escape).key(keys::enter);
    corrected.platform.type("90").keys({keys::enter, keys::enter});
    EXPECT_TRUE(corrected.run()) << corrected.platform.dump();
    EXPECT_FLOAT_EQ(corrected.program.system.mptEfficiency, 90);
    EXPECT_EQ(corrected.program.system.mptInSystem, 1);
}

TEST(MptOptions, EnterMovesTheFocusAndTheButtonCloses) {
    // ENTER on the box goes to the field, ENTER on the field to the button,
    // whose ENTER closes.
    // The cursor stands on the mark, then in the field, and is hidden on
    // the button.
    MptRun onBox;
    EXPECT_FALSE(onBox.run());
    EXPECT_TRUE(onBox.platform.cursorVisible());
    MptRun onField;
    onField.platform.keys({keys::enter});
    EXPECT_FALSE(onField.run());
    EXPECT_TRUE(onField.platform.cursorVisible());
    EXPECT_EQ(onField.platform.cursorColumn(), 54 + 3);  // from 0
    EXPECT_EQ(onField.platform.cursorRow(), 2 + 4);

    MptRun onButton;
    int focus = 0;
    onButton.platform.keys({keys::enter, '7', '5', keys::enter}).checkpoint([&] {
        focus = onButton.kit.currentItem();
    });
    EXPECT_FALSE(onButton.run());
    EXPECT_EQ(focus, 3);
    EXPECT_FALSE(onButton.platform.cursorVisible());
    // Parked on the button, for a terminal that cannot hide it.
    EXPECT_EQ(onButton.platform.cursorRow(), 2 + 6);

    MptRun closed;
    closed.platform.keys({keys::enter, keys::enter, keys::enter});
    EXPECT_TRUE(closed.run());
    EXPECT_EQ(closed.platform.pendingInput(), 0u);

    MptRun spaced;
    spaced.platform.keys({keys::up, keys::space});
    EXPECT_TRUE(spaced.run());
}

// The dialog returns the setting confirmed and leaves the system alone;
// putting the setting in takes an efficiency of 0 as the default.
TEST(MptOptions, ReturnsTheSettingConfirmed) {
    struct Case {
        const char* typed;
        float returned, stored;
    };
    for (const Case& c : {Case{"75", 75, 75}, Case{"0", 0, 80}}) {
        MptRun run(0, 90);
        run.platform.keys({'y', keys::tab}).type(c.typed).key(keys::escape);
        TrackerSetting chosen;
        ASSERT_TRUE(run.until([&] { chosen = runMptOptions(run.program, {0, 90}); }));
        EXPECT_EQ(chosen.mptInSystem, 1) << c.typed;
        EXPECT_FLOAT_EQ(chosen.mptEfficiency, c.returned) << c.typed;
        EXPECT_EQ(run.program.system.mptInSystem, 0);
        EXPECT_FLOAT_EQ(run.program.system.mptEfficiency, 90);
        applyTrackerSetting(run.program, chosen);
        EXPECT_EQ(run.program.system.mptInSystem, 1);
        EXPECT_FLOAT_EQ(run.program.system.mptEfficiency, c.stored) << c.typed;
        EXPECT_EQ(run.program.fieldHelp[1], mptHelpText(c.stored));
    }
}

TEST(MptOptions, FieldOneHelpFollowsTheTracker) {
    MptRun in(0, 90);
    in.platform.keys({'y', keys::escape});
    EXPECT_TRUE(in.run());
    EXPECT_EQ(in.program.fieldHelp[1], mptHelpText(90));
    EXPECT_NE(in.program.fieldHelp[1].find("efficiency of 90%."), std::string::npos);

    MptRun out(1, 90);
    out.platform.keys({'n', keys::escape});
    EXPECT_TRUE(out.run());
    EXPECT_EQ(out.program.fieldHelp[1], batteryHelpText());
}

}  // namespace
}  // namespace suntally::testing
