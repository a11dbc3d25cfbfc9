// F1 in the views and dialogs: every key a place answers is named in its
// help window, the window per place, and the way back with nothing changed;
// the background pages: topics, conversion to screen characters, search, a
// missing document, and the way there from the key page.
#include <gtest/gtest.h>

#include <functional>

#include "dialogs/conditions_dialog.h"
#include "dialogs/energy_options.h"
#include "files/module_dialogs.h"
#include "program/screen_expect.h"
#include "program/shell_scenario.h"
#include "state/background.h"
#include "state/dialog_keys.h"
#include "state/help.h"
#include "views/curve_view.h"
#include "views/energy_view.h"
#include "views/picture_view.h"

namespace suntally::testing {
namespace {

// Every key the views', the TIPS dialogs', the units dialog's and the module
// dialogs' key tables answer is named in the help window of that place, and
// every place's help fits its window.
TEST(HelpKeys, EveryKeyOfEveryPlaceIsNamedInItsHelp) {
    // The views are built but never shown; the test just asks them for their key tables. The year
    // is declared before the view made from it, so it is destroyed after it.
    ScriptedRun run;
    const EnergyYear year{};
    CurveView curve(run.program);
    EnergyView energy(run.program, year);
    PictureView picture(run.program);
    const ModuleCurve file{};
    // The codes come from the key tables and form layouts themselves, not from a list kept here,
    // so a key added to one of these places fails the test until its help names it. Three of the
    // dialogs share the common dialog keys.
    const std::pair<HelpPlace, std::vector<int>> places[] = {
        {HelpPlace::curveView, gaugeViewKeyCodes(curve.keys())},
        {HelpPlace::energyView, gaugeViewKeyCodes(energy.keys())},
        {HelpPlace::pictureView, gaugeViewKeyCodes(picture.keys())},
        {HelpPlace::conditions, formDetail::formKeys(formLayout(conditionsForm(file)))},
        {HelpPlace::energyArray, formDetail::formKeys(formLayout(arrayForm()))},
        {HelpPlace::energyLosses, formDetail::formKeys(formLayout(lossesForm()))},
        {HelpPlace::units, dialogKeyCodes()},
        {HelpPlace::moduleLibrary, moduleLibraryKeys()},
        {HelpPlace::libraryModule, dialogKeyCodes()},
        {HelpPlace::datasheet, dialogKeyCodes()},
    };
    for (const auto& [place, codes] : places) {
        // An empty list would pass the loop below without checking anything.
        EXPECT_FALSE(codes.empty());
        // The check goes one way: a key that is answered must be named, but a help text naming a
        // key that is not answered would pass here.
        for (int key : codes) EXPECT_TRUE(helpNamesKey(place, key)) << helpText(place).title << ": " << keyName(key);
    }
    // Goes over helpPlaces and not over the table above, so the size of a help text is checked
    // even for a place that has no row in the table.
    for (HelpPlace place : helpPlaces) {
        const std::vector<std::string> rows = helpRows(helpText(place));
        EXPECT_LE(rows.size(), std::size_t(helpTextRows)) << helpText(place).title;
        // size() counts bytes, which equals screen columns as long as a row holds one byte per
        // character.
        for (const std::string& row : rows) EXPECT_LE(row.size(), std::size_t(helpTextWidth)) << row;
        // The key lines come before the first blank row; their names end
        // with a blank before the text.
        for (std::size_t k = 0; k < rows.size() && !rows[k].empty(); ++k)
            EXPECT_EQ(rows[k].at(helpNamesWidth - 1), ' ') << rows[k];
    }
}

// The screen as cells: character and attribute of each.
// A text field's highlight is the one thing a key ends (F1 is one), so the
// dialogs are compared by their characters.
std::vector<int> screenCells(const ScriptedPlatform& platform, bool withAttrs = true) {
    // The character goes above the low eight bits and the attribute into them: an "A" (0x41) on
    // attribute 0x1F becomes 0x411F, which can be read off the hexadecimal message below. Without
    // attributes the low byte is 0 in both pictures and drops out of the comparison.
    std::vector<int> cells;
    // Row by row, so cell k stands at column k % 80 + 1 and row k / 80 + 1; the message in
    // LeavesThePlaceAsItWas counts back that way.
    for (int row = 1; row <= 25; ++row)
        for (int column = 1; column <= 80; ++column)
            cells.push_back(platform.charAt(column, row) * 256 + (withAttrs ? platform.attrAt(column, row) : 0));
    return cells;
}

// F1 in a place shows its help window; ESC and ENTER give back the screen
// cell for cell, and the place goes on with its focus and values.
TEST(HelpWindow, LeavesThePlaceAsItWas) {
    ExampleRun run;
    // The last picture taken. keep overwrites it and same compares with it, so a keep has to come
    // before the first same, and a new one after any key that changes the screen on purpose.
    std::vector<int> before;
    // Read when a checkpoint runs, not when it is queued. That is why it is switched inside
    // checkpoints below: a plain assignment between the key calls would take effect before the
    // first key is played.
    bool withAttrs = true;
    const auto keep = [&] { before = screenCells(run.platform, withAttrs); };
    const auto same = [&] {
        const std::vector<int> now = screenCells(run.platform, withAttrs);
        // Both pictures hold 25 times 80 cells, so the index fits either one.
        for (std::size_t k = 0; k < now.size(); ++k)
            if (now[k] != before[k]) {
                // Cell 85, for example, is reported as 6,2: 85 % 80 + 1 is column 6 and 85 / 80 +
                // 1 is row 2.
                ADD_FAILURE() << "cell " << k % 80 + 1 << "," << k / 80 + 1 << " differs: " << std::hex << before[k]
                              << " then " << now[k] << std::dec << "\n" << run.platform.dump();
                // One differing cell is enough; a shifted window would otherwise report hundreds,
                // each with a dump of the screen.
                return;
            }
    };
    const auto helpShown = [&](const char* title) {
        // The title is captured by value because the parameter is gone by the time the checkpoint
        // runs. The pointer stays good since the callers pass string literals.
        return [&run, title] {
            EXPECT_NE(run.platform.dump().find(std::string("HELP: ") + title), std::string::npos)
                << run.platform.dump();
        };
    };
    int gauge = -2;
    // F8 after a step: the gauge stays, and Right still steps afterwards.
    run.platform.keys({keys::f8, keys::right}).checkpoint(keep);
    // Taken after the step to the right, so that the later comparison is with the stepped gauge
    // and not with the one the program started on.
    run.platform.checkpoint([&] { gauge = run.program.results.displayedGauge; });
    // Two trips through the help, one closed with ESC and one with ENTER, are held against the
    // same picture, as no keep comes between them.
    run.platform.key(keys::f1).checkpoint(helpShown("I-V CURVE (F8)")).key(keys::escape).checkpoint(same);
    run.platform.key(keys::f1).key(keys::enter).checkpoint(same);
    // The same screen does not prove the same state, so the gauge in the results is compared as
    // well.
    run.platform.checkpoint([&] { EXPECT_EQ(run.program.results.displayedGauge, gauge); });
    // Ends the part in the curve view before the script goes on to the F9 dialog.
    run.platform.keys({keys::left, keys::enter});
    // F9 fresh, its hints not yet shown: F1 as its first key shows none.
    // Then with 60 typed in the first field and the focus on the second; its
    // help follows the focus.
    run.platform.checkpoint([&] { withAttrs = false; });
    // The picture is taken before F1. If F1 counted as a first key that brings up the hints, they
    // would be on the screen after ESC and same would fail.
    run.platform.key(keys::f9).checkpoint(keep).keys({keys::f1, keys::escape}).checkpoint(same);
    // Typing and moving change the screen on purpose, so a new picture replaces the one of the
    // fresh dialog.
    run.platform.type("60").key(keys::down).checkpoint(keep);
    // ENTER may close the help and do no more. Were it passed on to the dialog underneath, the
    // dialog would close or move on and the pictures would differ.
    run.platform.key(keys::f1).checkpoint(helpShown("CONDITIONS (F9)")).key(keys::enter).checkpoint(same);
    // Proves that the focus itself survived and not just its look: one more Down has to go on from
    // the second field and bring up the text about the operating cell.
    run.platform.key(keys::down).checkpoint(
        [&] { EXPECT_NE(run.platform.dump().find("operating cell"), std::string::npos) << run.platform.dump(); });
    // Closes the conditions dialog so that Alt+U does not arrive inside it.
    run.platform.key(keys::escape);
    // Alt+U, F12 and F11's array dialog and view.
    run.platform.key(keys::altLetter('U')).checkpoint(keep);
    run.platform.key(keys::f1).checkpoint(helpShown("UNITS (Alt+U)")).key(keys::escape).checkpoint(same);
    run.platform.key(keys::escape);
    // The picture of the system is no text field with a highlight, so from here its colours have
    // to come back as well. The switch is queued before F12, hence it holds for the keep that
    // follows.
    run.platform.checkpoint([&] { withAttrs = true; });
    run.platform.key(keys::f12).checkpoint(keep);
    run.platform.key(keys::f1).checkpoint(helpShown("PICTURE OF THE SYSTEM (F12)")).key(keys::escape).checkpoint(same);
    run.platform.key(keys::escape);
    // Off again for the array dialog, where F1 may end the highlight of a field.
    run.platform.checkpoint([&] { withAttrs = false; });
    // F11 first asks for the weather file; the name and ENTER lead on to the array dialog, and the
    // picture is taken there.
    run.platform.key(keys::f11).type("703165TY.CSV").key(keys::enter).checkpoint(keep);
    run.platform.key(keys::f1).checkpoint(helpShown("ENERGY YEAR: THE ARRAY (F11)")).key(keys::escape).checkpoint(same);
    run.platform.checkpoint([&] { withAttrs = true; });
    // The ENTERs accept the values as they stand and go through to the energy view, which the help
    // title asked for next confirms. Another dialog on this way would need another ENTER here.
    run.platform.keys({keys::enter, keys::enter, keys::enter, keys::enter}).checkpoint(keep);
    run.platform.key(keys::f1).checkpoint(helpShown("ENERGY YEAR (F11)")).key(keys::escape).checkpoint(same);
    run.runWholeProgram();
    // A key left over would mean that the program stopped before the script was through, and that
    // later comparisons may not have run.
    EXPECT_EQ(run.platform.pendingInput(), 0u);
}

}  // namespace
}  // namespace suntally::testing

namespace suntally::testing {
namespace {

const char* const smallDocument =
    "  TITLE\r\n\r\n1. FIRST\r\n========\r\ntab\there, 25\xC2\xB0" "C \xE2\x98\x83 \xB0\r\n\r\n"
    "2. SECOND\n=========\nAmpacity here; the ampacity there\n3. no heading\nplain\n";

TEST(BackgroundText, TopicsAndScreenCharacters) {
    // Gives the lines as the screen can show them together with the topics found in them; the
    // tests below search and check these converted lines, not the raw bytes.
    const BackgroundText text = backgroundText(smallDocument);
    // A number alone makes no topic: "3. no heading" lacks the underline, and TITLE has none
    // either. The test stops here on another count, as the entries are indexed below.
    ASSERT_EQ(text.topics.size(), 2u);
    EXPECT_EQ(text.topics[0].title, "1. FIRST");
    EXPECT_EQ(text.topics[0].line, 2);
    EXPECT_EQ(text.topics[1].line, 6);
    // A tab to column 8, UTF-8 degrees as code 248, a snowman the screen
    // lacks as "?", a lone byte as its code page 437 character.
    EXPECT_EQ(text.lines[4], "tab     here, 25\xF8" "C ? \xB0");
    // The line break at the very end starts no twelfth, empty line.
    EXPECT_EQ(text.lines.size(), 11u);
}

TEST(BackgroundText, FindWordGoesOnAndWrapsAround) {
    const BackgroundText text = backgroundText(smallDocument);
    struct Case {
        const char* word;
        FoundWord after;
        // Line and column counted from 0 in the converted text, or nothing: a word that does not
        // occur must not send the search round forever, and an empty word matches nowhere.
        std::optional<std::pair<int, int>> found;
    } cases[] = {
        {"ampacity", {0, -1}, std::pair{8, 0}},   // either case
        {"ampacity", {8, 0}, std::pair{8, 19}},   // the next on the same line
        {"ampacity", {8, 19}, std::pair{8, 0}},   // round from the top to the first
        {"TITLE", {9, 0}, std::pair{0, 2}},
        {"volts", {0, -1}, std::nullopt},
        {"", {0, -1}, std::nullopt},
    };
    for (const Case& c : cases) {
        const std::optional<FoundWord> found = findWord(text, c.word, c.after);
        // Has to hold before the places are compared: with a match where none was expected, the
        // line below would read an empty optional.
        ASSERT_EQ(found.has_value(), c.found.has_value()) << c.word;
        if (found) {
            EXPECT_EQ(std::pair(found->line, found->column), *c.found) << c.word;
        }
    }
}

TEST(BackgroundPages, TopicsAFoundWordAndAMissingDocument) {
    // No whole program is run in this test. showBackgroundFile is called directly and takes its
    // keys from the script, so each script has to be complete before the call.
    ScriptedRun run;
    run.folder.write("SMALL.DOC", smallDocument);
    const std::string path = run.folder.path() + "/SMALL.DOC";
    int looks = 0;
    // The topic list, the bar on the first topic.
    run.platform.checkpoint([&] {
        ++looks;
        // The whole screen with its colours. The bar, marked b, lies across row 4 on the first
        // topic. The frame names ADVANCED.DOC although SMALL.DOC is opened, so its title does not
        // follow the path.
        expectWindow(run.platform,
                     {.column = 1, .row = 1,
                      .text = {
                          "┌─────────────────────────┤ BACKGROUND: ADVANCED.DOC ├─────────────────────────┐",
                          "│ Topics:                                                                      │",
                          "│                                                                              │",
                          "│  1. FIRST                                                                    │",
                          "│  2. SECOND                                                                   │",
                          "│                                                                              │",
                          "│                                                                              │",
                          "│                                                                              │",
                          "│                                                                              │",
                          "│                                                                              │",
                          "│                                                                              │",
                          "│                                                                              │",
                          "│                                                                              │",
                          "│                                                                              │",
                          "│                                                                              │",
                          "│                                                                              │",
                          "│                                                                              │",
                          "│                                                                              │",
                          "│                                                                              │",
                          "│                                                                              │",
                          "│                                                                              │",
                          "│                                                                              │",
                          "│                                                                              │",
                          "│           Up Dn PgUp PgDn Home End choose   ENTER read   ESC back            │",
                          "└──────────────────────────────────────────────────────────────────────────────┘",
                      },
                      .attrs = {
                          "aaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaa",
                          "aaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaa",
                          "aaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaa",
                          "aaabbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbaaa",
                          "aaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaa",
                          "aaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaa",
                          "aaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaa",
                          "aaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaa",
                          "aaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaa",
                          "aaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaa",
                          "aaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaa",
                          "aaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaa",
                          "aaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaa",
                          "aaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaa",
                          "aaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaa",
                          "aaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaa",
                          "aaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaa",
                          "aaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaa",
                          "aaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaa",
                          "aaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaa",
                          "aaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaa",
                          "aaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaa",
                          "aaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaa",
                          "aaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaa",
                          "aaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaa",
                      },
                      .legend = {{'a', 0x1F}, {'b', 0x70}}});
        EXPECT_NE(run.platform.dump().find("ENTER read   ESC back"), std::string::npos);
    });
    // Down moves the bar to the second topic and ENTER opens its page; the letters typed there go
    // into the search line, and ENTER looks for the word.
    run.platform.keys({keys::down, keys::enter}).type("ampacity").key(keys::enter).key(keys::enter);
    // The second topic's page: ENTER again went on to the second match.
    run.platform.checkpoint([&] {
        ++looks;
        expectWindow(run.platform,
                     {.column = 1, .row = 1,
                      .text = {
                          "┌───────────────────────────────┤ ADVANCED.DOC ├───────────────────────────────┐",
                          "│  TITLE                                                                       │",
                          "│                                                                              │",
                          "│1. FIRST                                                                      │",
                          "│========                                                                      │",
                          "│tab     here, 25°C ? ░                                                        │",
                          "│                                                                              │",
                          "│2. SECOND                                                                     │",
                          "│=========                                                                     │",
                          "│Ampacity here; the ampacity there                                             │",
                          "│3. no heading                                                                 │",
                          "│plain                                                                         │",
                          "│                                                                              │",
                          "│                                                                              │",
                          "│                                                                              │",
                          "│                                                                              │",
                          "│                                                                              │",
                          "│                                                                              │",
                          "│                                                                              │",
                          "│                                                                              │",
                          "│                                                                              │",
                          "│                                                                              │",
                          "│                                                                              │",
                          "│         Find: ampacity_   ENTER next match   Backspace   ESC clears          │",
                          "└──────────────────────────────────────────────────────────────────────────────┘",
                      },
                      .attrs = {
                          "aaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaa",
                          "aaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaa",
                          "aaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaa",
                          "aaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaa",
                          "aaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaa",
                          "aaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaa",
                          "aaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaa",
                          "aaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaa",
                          "aaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaa",
                          "aaaaaaaaaaaaaaaaaaaabbbbbbbbaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaa",
                          "aaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaa",
                          "aaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaa",
                          "aaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaa",
                          "aaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaa",
                          "aaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaa",
                          "aaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaa",
                          "aaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaa",
                          "aaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaa",
                          "aaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaa",
                          "aaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaa",
                          "aaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaa",
                          "aaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaa",
                          "aaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaa",
                          "aaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaa",
                          "aaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaa",
                      },
                      .legend = {{'a', 0x1F}, {'b', 0x70}}});
        EXPECT_NE(run.platform.dump().find("Find: ampacity_"), std::string::npos);
    });
    // One ESC for each level: the first clears the word searched for, the next leaves the page for
    // the topics, and the last leaves the topics, so that the call below returns.
    run.platform.keys({keys::escape, keys::escape, keys::escape});
    showBackgroundFile(run.program, path);
    EXPECT_EQ(looks, 2);
    // Also makes sure that the second script starts with nothing left over from the first, since
    // both use the same platform.
    EXPECT_EQ(run.platform.pendingInput(), 0u);
    // No document: the message box says so, and ENTER closes it.
    run.platform.checkpoint([&] {
        ++looks;
        // The message names ADVANCED.DOC, not the path that was asked for.
        EXPECT_NE(run.platform.dump().find("ADVANCED.DOC, which holds"), std::string::npos) << run.platform.dump();
    });
    run.platform.key(keys::enter);
    // NONE.DOC was never written to the folder, so opening it fails and the message box takes the
    // place of the topics.
    showBackgroundFile(run.program, run.folder.path() + "/NONE.DOC");
    EXPECT_EQ(looks, 3);
}

// The installed document as its topics show it: every section has text of
// its own under a heading underlined to its length, and no other line is
// a row of "=" alone (a heading's lost text or a stray underline leaves
// one section empty and its text under the one before).
TEST(BackgroundText, EverySectionOfTheInstalledDocumentHasItsText) {
    const BackgroundText text = backgroundText(exampleFile("ADVANCED.DOC"));
    // The loop below judges the headings that were recognised. Were hardly any found, it would
    // have little to check, so a fair number is asked for first.
    ASSERT_GE(text.topics.size(), 20u);
    // True for a row made of "=" alone. The test for an empty line is needed because
    // find_first_not_of finds nothing in an empty string either, and blank lines would count as
    // underlines.
    const auto underline = [&](std::size_t k) {
        const std::string& line = text.lines[k];
        return !line.empty() && line.find_first_not_of('=') == std::string::npos;
    };
    // The topic whose heading comes next. One pass is enough because the topics are expected in
    // the order of their lines.
    std::size_t next = 0;
    for (std::size_t k = 0; k < text.lines.size(); ++k) {
        // The bound is tested first, so that after the last topic its successor is not read.
        if (next < text.topics.size() && static_cast<int>(k) == text.topics[next].line) {
            const BackgroundTopic& topic = text.topics[next];
            // A heading is followed by its underline, so line k + 1 exists; what is checked is
            // that it is as long as the title.
            EXPECT_EQ(text.lines[k + 1].size(), topic.title.size()) << topic.title;
            // The section reaches to the next heading, or to the end of the document for the last
            // topic.
            const std::size_t end = next + 1 < text.topics.size() ? static_cast<std::size_t>(text.topics[next + 1].line)
                                                                  : text.lines.size();
            bool words = false;
            for (std::size_t line = k + 2; line < end; ++line) words = words || !text.lines[line].empty();
            EXPECT_TRUE(words) << topic.title << " has no text";
            ++next;
            // Steps over the underline just checked; otherwise the next round would report it as
            // one that belongs to no heading.
            ++k;
        } else {
            // k counts from 0, the message from 1 as a text editor does.
            EXPECT_FALSE(underline(k)) << "line " << k + 1 << " underlines no heading";
        }
    }
}

// F1 on the key page opens the topics of the installed ADVANCED.DOC; ESC
// comes back to the key page.
TEST(BackgroundPages, ReachedFromTheKeyPage) {
    ExampleRun run;
    // The first F1 opens the key page from the main screen, the second is pressed on that page and
    // opens the topics.
    run.platform.keys({keys::f1, keys::f1}).checkpoint([&] {
        EXPECT_NE(run.platform.dump().find("1. WHAT THE PROGRAM COMPUTES"), std::string::npos) << run.platform.dump();
    });
    // A single ESC must go back one level, to the key page and not straight to the main screen.
    run.platform.key(keys::escape).checkpoint([&] {
        EXPECT_NE(run.platform.dump().find("F1  calls this help screen"), std::string::npos) << run.platform.dump();
    });
    // Closes the key page, so that the script does not end inside the help.
    run.platform.key(keys::enter);
    run.runWholeProgram();
    EXPECT_EQ(run.platform.pendingInput(), 0u);
}

}  // namespace
}  // namespace suntally::testing
