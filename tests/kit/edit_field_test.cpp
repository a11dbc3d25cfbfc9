// Picture fields and text entries: what they show, typing that replaces the
// old value, the editing keys, rejected characters.
#include <vector>

#include "kit_fixture.h"

namespace suntally::testing {
namespace {

// A picture field as item 1 of window 2 (inside at screen column 29, row 3),
// at inside column 1, row 0; a second field as item 2 below it.
struct FieldRun : KitRun {
    std::string text;
    std::string other = "other";
    FieldRun(const std::string& picture, const std::string& start, int options = 69) : text(start) {
        kit.openWindowNoSave(28, 2, 53, 24, frame::doubleTop, Attr(80), "", 2);
        kit.beginItems(2, 2, 1);
        kit.definePictureField(1, field(0, options, picture, '.'), text);
        kit.definePictureField(2, field(2, 69, "}}}}}", ' '), other);
    }
    static PictureField field(int row, int options, const std::string& picture, char fill) {
        return {.column = 1, .row = row, .options = options, .picture = picture,
                .fieldColour = Attr(87), .fixedColour = Attr(86), .highlightColour = Attr(91),
                .fill = fill};
    }
    // Feeds the keys, then TAB; runs until the focus left the field.
    void edit(const std::vector<int>& keys) {
        for (int key : keys) platform.key(key);
        platform.key(keys::tab);
        const ItemsReport report = run();
        EXPECT_EQ(report.item, 2);
        EXPECT_EQ(report.outcome, ItemsOutcome::key);
    }
    std::string shown(int n) const { return KitRun::text(30, 3, n); }
};

std::vector<int> typed(const std::string& s) { return std::vector<int>(s.begin(), s.end()); }

TEST(KitPictureField, DefinitionCopiesFixedTextAndShowsColours) {
    FieldRun kept("Distance:      #####FT", "x                120");
    EXPECT_EQ(kept.text, "Distance:        120FT");  // padded to the picture's length
    FieldRun cleared("Distance: ###FT", "Distance: 120FT", 4);
    EXPECT_EQ(cleared.text, "Distance:    FT");

    // The current field shows its editable positions in the highlight until
    // the first key; fixed text in its own colour, blanks as the fill.
    EXPECT_EQ(kept.shown(22), "Distance:      ..120FT");
    EXPECT_EQ(kept.attr(30, 3), 86);
    EXPECT_EQ(kept.attr(45, 3), 91);
    EXPECT_EQ(kept.attr(50, 3), 86);
    kept.platform.key(keys::home).key(keys::f1);
    const ItemsReport report = kept.run();
    EXPECT_EQ(report.key, keys::f1);
    EXPECT_EQ(report.outcome, ItemsOutcome::key);
    EXPECT_EQ(kept.attr(45, 3), 87);
    // The cursor shows at the edit position.
    EXPECT_TRUE(kept.platform.cursorVisible());
    EXPECT_EQ(kept.platform.cursorColumn(), 28 + 1 + 15);  // from 0
    EXPECT_EQ(kept.platform.cursorRow(), 2);
}

TEST(KitPictureField, EditingTable) {
    struct Case {
        const char* name;
        const char* picture;
        const char* start;
        std::vector<int> keys;
        const char* result;
        int beeps;
    };
    const Case cases[] = {
        {"typing replaces", "Count: #####", "Count:    12", typed("7"), "Count: 7    ", 0},
        {"number signs", "N ######", "N 1     ", typed("-1.5E2"), "N -1.5E2", 0},
        {"blank is a digit position's", "N #####", "N      ", typed("1 5"), "N 1 5  ", 0},
        {"letter rejected with a beep", "N ###", "N 12 ", typed("x"), "N 12 ", 1},
        {"rejected after a digit", "N ###", "N 12 ", typed("2a"), "N 2  ", 1},
        {"no beep without option 4", "N ###", "N 12 ", typed("x"), "N 12 ", 0},
        // Moving the cursor first still replaces the value, and only the
        // first accepted character does so.
        {"home before the first character", "in Parallel:    #####", "in Parallel:        5",
         {keys::home, '7'}, "in Parallel:    7    ", 0},
        {"end before the first character", "N #####", "N 12   ", {keys::end, '3'}, "N 3    ", 0},
        {"every cursor key before it", "N #####", "N 12345",
         {keys::right, keys::left, keys::insert, keys::insert, keys::ctrlRight, keys::ctrlLeft, keys::end,
          '7', '5'},
         "N 75   ", 0},
        {"rejected first character", "N #####", "N 12345", {'x', '7'}, "N 7    ", 1},
        {"overwrite at the cursor", "N #####", "N     ", {'1', '2', '3', '4', '5', keys::home, keys::right, '9'},
         "N 19345", 0},
        {"insert shifts the run", "N #####", "N     ", {'1', '2', '3', '4', keys::insert, keys::home, keys::right, '9'},
         "N 19234", 0},
        // A run without room at its end loses no digit: 300 does not become 130.
        {"insert into a full run refused", "N ######", "N    300",
         {' ', ' ', ' ', '3', '0', '0', keys::insert, keys::home, keys::right, keys::right, keys::right, '1'},
         "N    300", 1},
        {"insert after a refusal", "N #####", "N     ",
         {'1', '2', '3', '4', '5', keys::insert, keys::home, keys::right, '9', keys::del, '9'}, "N 19345", 1},
        // Deleting edits the old value: what is typed next goes in beside it.
        {"del shifts the rest left", "N #####", "N 12345", {keys::right, keys::del}, "N 1345 ", 0},
        {"del, then typing edits", "N #####", "N 12345", {keys::right, keys::del, '9'}, "N 1945 ", 0},
        {"backspace deletes before", "N #####", "N 1234 ", {keys::end, keys::backspace}, "N 123  ", 0},
        {"backspace at the start", "N #####", "N 12345", {keys::home, keys::backspace}, "N 12345", 0},
        // End on a filled field stays on its last position, where typing
        // overwrites.
        {"end on a filled field", "N #####", "N     ", {'1', '2', '3', '4', '5', keys::home, keys::end, '9'},
         "N 12349", 0},
        {"end on a filled field before a fixed text", "Battery Voltage #####V", "Battery Voltage   12V",
         {'1', '2', '.', '3', '4', keys::home, keys::end, '5'}, "Battery Voltage 12.35V", 0},
        {"runs stop at fixed text", "##:##", "12:34", {keys::del}, "2 :34", 0},
        {"typing skips fixed text", "##:##", "  :  ", typed("1234"), "12:34", 0},
        {"full field rejects more", "N ##", "N   ", typed("123"), "N 12", 1},
        {"any character, upper case", "Name }}}", "Name    ", typed("a1b"), "Name A1B", 0},
        {"ctrl right and left by words", "}}}}}}}}", "        ",
         {'a', 'b', ' ', 'c', 'd', ' ', 'e', 'f', keys::home, keys::ctrlRight, keys::ctrlRight, 'x',
          keys::ctrlLeft, keys::ctrlLeft, 'y'},
         "AB YD XF", 0},
    };
    for (const Case& c : cases) {
        const int options = std::string(c.name) == "no beep without option 4" ? 65 : 69;
        FieldRun run(c.picture, c.start, options);
        run.edit(c.keys);
        EXPECT_EQ(run.text, c.result) << c.name;
        EXPECT_EQ(run.platform.beeps(), c.beeps) << c.name;
    }
    FieldRun digitsOnly("N ###", "N    ", 5);
    digitsOnly.edit(typed("1-"));
    EXPECT_EQ(digitsOnly.text, "N 1  ");
}

TEST(KitPictureField, FocusComingBackClearsAgain) {
    FieldRun run("N #####", "N 12   ");
    run.edit(typed("34"));
    EXPECT_EQ(run.text, "N 34   ");
    // Back with Shift-TAB: typing replaces again.
    run.platform.key(keys::shiftTab);
    EXPECT_EQ(run.run().item, 1);
    EXPECT_EQ(run.attr(32, 3), 91);
    // The highlight ends with the first key, also one the field refuses;
    // the value is still replaced by the first character it takes.
    run.platform.key('x').key(keys::f1);
    EXPECT_EQ(run.run().key, keys::f1);
    EXPECT_EQ(run.attr(32, 3), 87);
    EXPECT_EQ(run.platform.beeps(), 1);
    run.edit(typed("5"));
    EXPECT_EQ(run.text, "N 5    ");

    // A click that brings the focus acts as the focus coming by key: the
    // highlight, and typing replaces the value; the cursor goes where the
    // click was. The press is reported and stays for the caller's mouse query.
    run.platform.click(29 + 1 + 4, 3);
    EXPECT_EQ(run.run().item, 1);
    EXPECT_EQ(run.kit.mouseButtonPress(0).count, 1);
    EXPECT_EQ(run.attr(32, 3), 91);
    run.platform.type("9").click(29 + 1 + 5, 3).type("8").key(keys::tab);
    // A click into the field that has the focus only moves the cursor.
    EXPECT_EQ(run.run().item, 1);
    EXPECT_EQ(run.run().item, 2);
    EXPECT_EQ(run.text, "N 9  8 ");
}

TEST(KitPictureField, EndStaysOnTheField) {
    // Filled to its last digit position: End shows the cursor on that
    // position, not on the fixed "V" behind it.
    FieldRun run("Battery Voltage #####V", "Battery Voltage 12.34V");
    run.platform.key(keys::end).key(keys::f1);
    EXPECT_EQ(run.run().key, keys::f1);
    EXPECT_EQ(run.platform.cursorColumn(), 28 + 1 + 20);
    EXPECT_EQ(run.shown(22), "Battery Voltage 12.34V");
}

// Text entries: label, frame, the text in the window's colour.
TEST(KitTextEntry, LayoutAndEditing) {
    KitRun run;
    run.kit.openWindowNoSave(54, 2, 80, 24, frame::doubleTop, Attr(12), "", 3);
    std::string name(8, ' ');
    std::string number = " 80";
    run.kit.beginItems(3, 2, 1);
    run.kit.setWindowColour(3, Attr(112));
    run.kit.defineTextEntry(1,
                            {.column = 3, .row = 3, .label = "Nm", .labelColour = Attr(23),
                             .frameStyle = frame::single, .frameColour = Attr(31)},
                            name);
    run.kit.setWindowColour(3, Attr(15));
    run.kit.defineTextEntry(2,
                            {.column = 2, .row = 7, .labelColour = Attr(23),
                             .flags = entryFlag::digitsOnly, .frameStyle = frame::single,
                             .frameColour = Attr(31)},
                            number);
    // Inside column c, row r: screen column 55 + c, row 3 + r.
    EXPECT_EQ(run.text(58, 6, 2), "Nm");
    EXPECT_EQ(run.attr(58, 6), 23);
    EXPECT_EQ(run.text(60, 5, 10), "\xDA\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xBF");
    EXPECT_EQ(run.text(60, 6, 10), "\xB3        \xB3");
    EXPECT_EQ(run.text(60, 7, 10), "\xC0\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xD9");
    EXPECT_EQ(run.attr(60, 5), 31);
    EXPECT_EQ(run.attr(61, 6), 0x07);  // focused, no key yet
    EXPECT_EQ(run.text(57, 10, 5), "\xB3 80\xB3");
    EXPECT_EQ(run.attr(58, 10), 15);

    run.platform.type("a.Usr").key(keys::enter);
    const ItemsReport report = run.run();
    EXPECT_EQ(report.key, keys::enter);
    EXPECT_EQ(report.outcome, ItemsOutcome::key);
    EXPECT_EQ(name, "a.Usr   ");  // any character, case kept
    EXPECT_EQ(run.attr(61, 6), 112);

    run.platform.key(keys::tab).type("9x5").key(keys::enter);
    EXPECT_EQ(run.run().item, 2);
    EXPECT_EQ(run.run().key, keys::enter);
    EXPECT_EQ(number, "95 ");
    EXPECT_EQ(run.platform.beeps(), 0);
}

}  // namespace
}  // namespace suntally::testing
