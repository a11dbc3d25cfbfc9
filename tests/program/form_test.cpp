// The DESCRIBE SYSTEM form: field texts, reading the numbers back, typing
// into the fields.
#include <gtest/gtest.h>

#include "platform/key_codes.h"
#include "program/program_fixture.h"
#include "program/shell_scenario.h"
#include "rules/number_text.h"
#include "state/form.h"
#include "shell/start_up.h"

namespace suntally::testing {
namespace {

// The form in window 2 of the main screen, filled as after loading a user
// file of a 12 V system.
struct FormRun : ScriptedRun {
    FormRun() {
        kit.initKit();
        program.attrs = ScreenAttributes::colour();
        storeFieldHelp(program);
        storeFormStartTexts(program);
        program.system.batteryVoltage = 12;
        program.system.seriesModules = 1;
        program.system.parallelModules = 4;
        program.system.distance = 50;
        program.system.modulePrice = 300;
        program.system.miscCost = 100;
        program.system.staticDrop = 0.7f;
        program.system.resistiveDrop = 0.01f;
        writeFormNumbers(program);
        openMainWindows(program);
        defineFormTexts(program);
        defineFormFields(program);
    }
    // Lets the form editor run until it reports ESC; focus moves go on.
    void editUntilEscape() {
        platform.key(keys::escape);
        ASSERT_TRUE(until([&] {
            for (;;) {
                const ItemsReport report = kit.runItems();
                if (report.key == keys::escape || report.outcome != ItemsOutcome::key) return;
            }
        }));
    }
    // TAB presses that bring the focus from field 1 to the field.
    void goToField(int field) {
        for (int i = 1; i < field; ++i) platform.key(keys::tab);
    }
};

TEST(Form, FieldTextsAfterALoad) {
    FormRun run;
    const auto& text = run.program.fieldText;
    EXPECT_EQ(text[1], "Battery Voltage    12V");
    EXPECT_EQ(text[2], "in Series:          1");
    EXPECT_EQ(text[4], "Distance:         50FT");
    EXPECT_EQ(text[5], "Module Price: $    300");
    EXPECT_EQ(text[7], "Static:            .7V");
    EXPECT_EQ(text[8], "Resistive:        .01");
    EXPECT_EQ(text[9], "Select Module Type     ");
    EXPECT_EQ(text[10], "Select Wire Data File  ");
    for (std::size_t field = 1; field <= 10; ++field)
        EXPECT_EQ(text[field].size(), run.program.fieldPicture[field].size()) << field;

    const float expected[] = {0, 12, 1, 4, 50, 300, 100, 0.7f, 0.01f, 0, 0};
    for (int field = 1; field <= 10; ++field)
        EXPECT_EQ(fieldValue(run.program, field), expected[field]) << field;
}

TEST(Form, WriteFormNumbersLayout) {
    ScriptedRun run;
    Program& p = run.program;
    p.system.batteryVoltage = 12;
    p.system.distance = 120;
    p.system.modulePrice = 300;
    writeFormNumbers(p);
    EXPECT_EQ(p.fieldText[1], std::string(19, ' ') + "12 ");
    EXPECT_EQ(p.fieldText[4], std::string(17, ' ') + "120  ");
    EXPECT_EQ(p.fieldText[5], std::string(19, ' ') + "300");
    EXPECT_EQ(p.fieldText[2], std::string(20, ' ') + "0");
    p.system.modulePrice = 12.5f;
    writePriceText(p);
    EXPECT_EQ(p.fieldText[5], std::string(18, ' ') + "12.5");
    p.system.batteryVoltage = 24;
    rebuildBatteryText(p);
    EXPECT_EQ(p.fieldText[1], std::string(19, ' ') + "24V");
}

TEST(Form, FieldValueReadsTheLastCharacters) {
    ScriptedRun run;
    Program& p = run.program;
    struct Case {
        int field;
        const char* text;
        float value;
    };
    const Case cases[] = {
        {4, "Distance:        120FT", 120},  // "  120FT": the unit ends the reading
        {4, "Distance:           FT", 0},  // blank digit positions
        {1, "Battery Voltage  24.5V", 24.5f},
        {3, "in Parallel:    1 5  ", 15},   // blanks inside the number are skipped
        {2, "in Series:      1.5E2", 150},
        {2, "in Series:         -3", -3},
        {5, "Module Price: $ 34.567", 34.567f},
        {6, "Misc. Costs:  $ 1e3   ", 1000},
        {8, "Resistive:      .0005", 0.0005f},
        {5, "Module Price: $1234.56", 234.56f},  // the "1" before the last six is not read
        {7, "Static:          1.25V", 1.25f},
    };
    for (const Case& c : cases) {
        p.fieldText[static_cast<std::size_t>(c.field)] = c.text;
        EXPECT_EQ(fieldValue(p, c.field), c.value) << c.text;
    }
}

TEST(Form, TypingIntoTheFields) {
    struct Case {
        int field;
        const char* typed;
        float value;
    };
    const Case cases[] = {
        {2, "1.5E2", 150},
        {3, "1 5", 15},
        {1, "24", 24},
        {4, "120", 120},
        {2, "-2", -2},  // accepted; the calculation driver rejects it
        {8, "1e-2", 0.01f},
    };
    for (const Case& c : cases) {
        FormRun run;
        run.goToField(c.field);
        run.platform.type(c.typed);
        run.editUntilEscape();
        EXPECT_EQ(fieldValue(run.program, c.field), c.value) << c.typed;
        EXPECT_EQ(run.platform.beeps(), 0) << c.typed;
        EXPECT_EQ(run.program.fieldText[static_cast<std::size_t>(c.field)].size(),
                  run.program.fieldPicture[static_cast<std::size_t>(c.field)].size());
    }
}

TEST(Form, LetterInADigitPositionBeepsAndIsRejected) {
    FormRun run;
    run.goToField(2);
    run.platform.type("x");
    run.editUntilEscape();
    EXPECT_EQ(run.platform.beeps(), 1);
    EXPECT_EQ(run.program.fieldText[2], "in Series:          1");
    EXPECT_EQ(fieldValue(run.program, 2), 1);

    FormRun mixed;
    mixed.goToField(3);
    mixed.platform.type("2a");
    mixed.editUntilEscape();
    EXPECT_EQ(mixed.platform.beeps(), 1);
    EXPECT_EQ(fieldValue(mixed.program, 3), 2);
}

TEST(Form, SelectorFieldsShowLettersInUpperCase) {
    FormRun run;
    run.goToField(9);
    run.platform.type("q");
    run.editUntilEscape();
    EXPECT_EQ(run.program.fieldText[9], "Select Module Type    Q");
    EXPECT_EQ(run.text(30, 20, 23), "Select Module Type    Q");
    EXPECT_EQ(run.platform.beeps(), 0);
    EXPECT_EQ(run.program.fieldText[10], "Select Wire Data File  ");
}

TEST(Form, ScreenLayout) {
    FormRun run;
    EXPECT_EQ(run.text(30, 3, 22), "Battery Voltage    12V");
    EXPECT_EQ(run.text(30, 13, 22), "Misc. Costs:  $    100");
    EXPECT_EQ(run.text(30, 17, 22), "Static:            .7V");
    EXPECT_EQ(run.text(30, 18, 21), "Resistive:        .01");
    EXPECT_EQ(run.platform.charAt(51, 18), 234);
    EXPECT_EQ(run.attr(51, 18), 87);
    EXPECT_EQ(run.attr(35, 6), 87);  // fixed text of a field
    EXPECT_EQ(run.text(30, 23, 21), "ESC to Update Results");
    // The top border beside the title keeps the frame's colour, not the
    // text colour the window got after it was opened.
    for (int column : {28, 29, 30, 31, 49, 50, 51, 52, 53}) EXPECT_EQ(run.attr(column, 2), 87) << column;
    EXPECT_EQ(run.attr(32, 2), run.program.attrs.formTitleAttr.value());
}

// Moving the cursor before typing still replaces the value: TAB to field 3,
// Home, 7 and ESC calculate with 7 modules in parallel, not 74.
TEST(Form, CursorKeysBeforeTypingStillReplaceTheValue) {
    ShellRun run;
    passIntroduction(run.platform);
    run.platform.keys({keys::tab, keys::tab, keys::home, '7', keys::escape});
    EXPECT_EQ(run.runWholeProgram(), -1);
    EXPECT_EQ(run.text(30, 7, 21), "in Parallel:    7    ") << run.platform.dump();
    // The calculation found a gauge for them.
    bool shown = false;
    for (int row = 3; row <= 23; ++row)
        shown = shown || run.text(3, row, 24).find("Displayed Gauge") != std::string::npos;
    EXPECT_TRUE(shown) << run.platform.dump();
}

TEST(Form, TrackerPictureReplacesTheVoltage) {
    FormRun run;
    run.program.system.mptInSystem = 1;
    rebuildBatteryText(run.program);
    defineFormFields(run.program);
    EXPECT_EQ(run.program.fieldText[1], "Maximum Power TrackerV");
    EXPECT_EQ(run.text(30, 3, 22), "Maximum Power TrackerV");

    // After a user-file load with the tracker the last position is blank.
    writeFormNumbers(run.program);
    defineFormFields(run.program);
    EXPECT_EQ(run.program.fieldText[1], "Maximum Power Tracker ");

    // Taking the tracker out brings the stored voltage back.
    run.program.system.mptInSystem = 0;
    rebuildBatteryText(run.program);
    defineFormFields(run.program);
    EXPECT_EQ(run.program.fieldText[1], "Battery Voltage    12V");
    EXPECT_EQ(fieldValue(run.program, 1), 12);
}

// A number longer than its field is rounded to what the digit positions
// hold, so that the field shows, and the calculation reads, the value.
TEST(Form, NumbersLongerThanTheFieldAreRounded) {
    FormRun run;
    Program& p = run.program;
    p.system.modulePrice = 1234.567f;
    writePriceText(p);
    defineFormFields(p);
    EXPECT_EQ(p.fieldText[5], "Module Price: $ 1234.6");
    EXPECT_EQ(fieldValue(p, 5), 1234.6f);

    p.system.batteryVoltage = 12.3456f;
    p.system.distance = 0.123456f;
    p.system.miscCost = 1299.99f;
    p.system.staticDrop = -3.14159f;
    p.system.resistiveDrop = 1e-7f;
    writeFormNumbers(p);
    defineFormFields(p);
    EXPECT_EQ(p.fieldText[1], "Battery Voltage 12.35V");
    EXPECT_EQ(p.fieldText[4], "Distance:      .1235FT");
    EXPECT_EQ(p.fieldText[6], "Misc. Costs:  $   1300");
    EXPECT_EQ(p.fieldText[7], "Static:         -3.14V");
    EXPECT_EQ(p.fieldText[8], "Resistive:          0");
    const float read[] = {0, 12.35f, 0, 0, 0.1235f, 0, 1300, -3.14f, 0};
    for (int field : {1, 4, 6, 7, 8}) EXPECT_EQ(fieldValue(p, field), read[field]) << field;

    // F5 taking the tracker out writes the voltage back the same way.
    p.system.batteryVoltage = 24.68125f;
    rebuildBatteryText(p);
    EXPECT_EQ(p.fieldText[1], std::string(16, ' ') + "24.68V");
}

TEST(Form, FieldLabelsAndWhatTheyHold) {
    const char* labels[] = {"",        "Battery Voltage", "in Series:", "in Parallel:", "Distance:",
                            "Module Price:", "Misc. Costs:", "Static:", "Resistive:"};
    for (int field = 1; field <= 8; ++field) EXPECT_EQ(fieldLabel(field), labels[field]) << field;
    EXPECT_TRUE(fieldCanHold(3, 99999.4f));
    EXPECT_FALSE(fieldCanHold(3, 99999.7f));
    EXPECT_TRUE(fieldCanHold(5, 123456));
    EXPECT_FALSE(fieldCanHold(5, 1234567));
    SystemDescription system;
    system.seriesModules = 2;
    system.distance = 123456;
    system.miscCost = 1.5e9f;  // 1.5E+09 is 1500000000
    EXPECT_EQ(fieldThatCannotHold(system), 4);
    EXPECT_EQ(fieldNumber(system, 4), 123456);
    system.distance = 0;
    EXPECT_EQ(fieldThatCannotHold(system), 6);
    system.miscCost = 0;
    EXPECT_EQ(fieldThatCannotHold(system), 0);
}

TEST(Form, BlankFieldOneWhenNoUserFileWasLoaded) {
    ScriptedRun run;
    run.kit.initKit();
    run.program.attrs = ScreenAttributes::colour();
    storeFormStartTexts(run.program);
    openMainWindows(run.program);
    defineFormTexts(run.program);
    defineFormFields(run.program);
    EXPECT_EQ(run.program.fieldText[1], "Battery Voltage      V");
    EXPECT_EQ(fieldValue(run.program, 1), 0);
}

TEST(Form, HelpTexts) {
    ScriptedRun run;
    Program& p = run.program;
    storeFieldHelp(p);
    EXPECT_EQ(p.fieldHelp[1], batteryHelpText());
    EXPECT_EQ(p.fieldHelp[4].find("the ONE-WAY distance.~~"), 124u);
    EXPECT_EQ(p.fieldHelp[5].find("related to the number~"), 115u);
    for (std::size_t field = 1; field <= 10; ++field) EXPECT_FALSE(p.fieldHelp[field].empty()) << field;

    const std::string tracker = mptHelpText(90);
    EXPECT_NE(tracker.find("out efficiency of 90%.~~ The existence"), std::string::npos);
    EXPECT_EQ(tracker.substr(tracker.size() - 23), "remove MPT from system.");

    p.system.mptInSystem = 1;
    p.system.mptEfficiency = 85.5f;
    rewriteFieldOneHelp(p);
    EXPECT_EQ(p.fieldHelp[1], mptHelpText(85.5f));
    p.system.mptInSystem = 2;  // neither: left alone
    rewriteFieldOneHelp(p);
    EXPECT_EQ(p.fieldHelp[1], mptHelpText(85.5f));
    p.system.mptInSystem = 0;
    rewriteFieldOneHelp(p);
    EXPECT_EQ(p.fieldHelp[1], batteryHelpText());
}

}  // namespace
}  // namespace suntally::testing
