// F9's CONDITIONS dialog in window 3: what it opens with, the conditions
// it returns, and the values it refuses with the focus back on their field.
#include <gtest/gtest.h>

#include "dialogs/conditions_dialog.h"
#include "model/data_files.h"
#include "program/calculation_fixture.h"
#include "shell/start_up.h"
#include "program/shell_scenario.h"
#include "state/form.h"

namespace suntally::testing {
namespace {

// The example system's files, the program past its introduction.
void startOnTheExamples(ScriptedRun& run) {
    for (const char* name : {"PV36.MOD", "COPPER.WIR", "DEFAULT.USR"}) run.folder.write(name, exampleFile(name));
    passIntroduction(run.platform);
}

// The results window's text.
std::string resultsText(const ScriptedRun& run) {
    std::string text;
    for (int r = 3; r <= 19; ++r) text += run.text(1, r, 53) + "\n";
    return text;
}

struct ConditionsRun : ScriptedRun {
    ConditionsRun() {
        kit.initKit();
        program.attrs = ScreenAttributes::colour();
        storeFieldHelp(program);
        openMainWindows(program);
        float price = 0;
        EXPECT_TRUE(parseModuleFile(exampleFile("PV36.MOD"), program.moduleFile, price).ok());
    }
    bool run(const CurveConditions& start = {}) {
        return until([&] { result = runConditionsDialog(program, start); });
    }
    std::string inside(int column, int row, int n) const { return text(55 + column, 3 + row, n); }
    CurveConditions result;
};

TEST(ConditionsDialog, OpensOnTheFileOwnConditions) {
    ConditionsRun run;
    EXPECT_FALSE(run.run());
    EXPECT_NE(run.platform.row(2).find(" CONDITIONS "), std::string::npos) << run.platform.dump();
    EXPECT_EQ(run.inside(1, 0, 18), "cell temp  25     ");
    EXPECT_EQ(run.inside(1, 1, 18), "or ambient        ");
    EXPECT_EQ(run.inside(1, 3, 22), "irradiance 1000   W/m\xFD");
    EXPECT_EQ(run.inside(1, 4, 12), "procedure  3");
    EXPECT_EQ(run.inside(1, 6, 17), "beta       -.33  ");
    EXPECT_NE(run.inside(1, 11, 23).find("ok"), std::string::npos);
    EXPECT_NE(run.inside(1, 11, 23).find("file's own"), std::string::npos);
}

// The procedure's help shows the module's model and how well it follows
// the file's curve; a curve it cannot follow says procedure 2 is used.
TEST(ConditionsDialog, ProcedureHelpShowsTheModuleModel) {
    for (const bool followed : {true, false}) {
        SCOPED_TRACE(followed);
        ConditionsRun run;
        if (!followed) {
            run.program.moduleFile.model.usable = false;
            run.program.moduleFile.model.rmsPercent = 3.14;
        }
        std::string help;
        for (int k = 0; k < 4; ++k) run.platform.key(keys::down);
        run.platform.checkpoint([&] {
            for (int r = 14; r <= 20; ++r) help += run.inside(0, r, 25) + "|";
        });
        run.platform.key(keys::escape);
        EXPECT_TRUE(run.run());
        EXPECT_NE(help.find("Procedure 1, 2 or 3,"), std::string::npos) << help;
        EXPECT_NE(help.find(followed ? " RMS .00" : " RMS 3.1% of Isc is too"), std::string::npos) << help;
        EXPECT_EQ(help.find(" far: 3 is procedure 2.") != std::string::npos, !followed) << help;
        EXPECT_NE(help.find(" IL 3.4"), std::string::npos) << help;
        EXPECT_NE(help.find(" A 1."), std::string::npos) << help;
    }
}

TEST(ConditionsDialog, ReturnsWhatIsConfirmed) {
    {
        SCOPED_TRACE("60 C, ESC");
        ConditionsRun run;
        run.platform.type("60").key(keys::escape);
        ASSERT_TRUE(run.run()) << run.platform.dump();
        EXPECT_FALSE(run.result.fileOwn);
        EXPECT_FALSE(run.result.fromAmbient);
        EXPECT_EQ(run.result.cellTemperature, 60);
        EXPECT_EQ(run.result.irradiance, 1000);
    }
    {
        SCOPED_TRACE("ambient 30 at 800 W/m2, procedure 1, ok");
        ConditionsRun run;
        run.platform.keys({keys::down}).type("30").keys({keys::down, keys::down}).type("800");
        run.platform.key(keys::down).type("1");
        for (int k = 0; k < 6; ++k) run.platform.key(keys::down);
        run.platform.key(keys::enter);
        ASSERT_TRUE(run.run()) << run.platform.dump();
        EXPECT_TRUE(run.result.fromAmbient);
        EXPECT_EQ(run.result.ambientTemperature, 30);
        EXPECT_EQ(run.result.irradiance, 800);
        EXPECT_EQ(run.result.procedure, TranslationProcedure::one);
    }
    {
        SCOPED_TRACE("file's own");
        ConditionsRun run;
        CurveConditions hot;
        hot.fileOwn = false;
        hot.cellTemperature = 60;
        run.platform.keys({keys::up, keys::enter});
        ASSERT_TRUE(run.run(hot)) << run.platform.dump();
        EXPECT_TRUE(run.result.fileOwn);
    }
    {
        SCOPED_TRACE("the file's own values are the file's own conditions");
        ConditionsRun run;
        run.platform.key(keys::escape);
        ASSERT_TRUE(run.run());
        EXPECT_TRUE(run.result.fileOwn);
    }
}

TEST(ConditionsDialog, RefusedValuesKeepTheFocusOnTheirField) {
    struct Case {
        const char* name;
        int downs;  // from field 1 to the field
        const char* typed;
        const char* message;
    };
    const Case cases[] = {
        {"cell temperature 120", 0, "120", "cell temperature outside"},
        {"ambient -50", 1, "-50", "ambient temperature outside"},
        {"irradiance 0", 3, "0", "irradiance not above"},
        {"procedure 4", 4, "4", "procedure other"},
        {"series resistance -1", 8, "-1", "series resistance outside"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ConditionsRun run;
        for (int k = 0; k < c.downs; ++k) run.platform.key(keys::down);
        run.platform.type(c.typed).key(keys::escape);
        std::string box;
        int focus = 0;
        run.platform.checkpoint([&] { box = run.platform.dump(); });
        // ENTER closes the box; the field gets the focus back and a good
        // value closes the dialog.
        run.platform.key(keys::enter).checkpoint([&] { focus = run.kit.currentItem(); });
        run.platform.type("1").key(keys::escape);
        ASSERT_TRUE(run.run()) << run.platform.dump();
        EXPECT_NE(box.find(c.message), std::string::npos) << box;
        EXPECT_EQ(focus, c.downs + 1);
    }
}

// The TIPS text under the buttons describes the item that has the focus
// wherever the focus went: ENTER to the next field, back to a refused field,
// and ENTER on from there.
TEST(ConditionsDialog, TheHelpFollowsTheFocus) {
    struct Case {
        const char* name;
        std::vector<int> keys;
        const char* typed;
        const char* help;
    };
    const std::vector<int> toOk(7, keys::down);
    std::vector<int> refused = toOk;
    refused.push_back(keys::enter);  // ok: the irradiance is refused
    refused.push_back(keys::enter);  // the box closes
    std::vector<int> refusedThenEnter = refused;
    refusedThenEnter.push_back(keys::enter);
    const Case cases[] = {
        {"ENTER in the cell temperature", {keys::enter}, "", "An ambient temperature"},
        {"ENTER twice", {keys::enter, keys::enter}, "", "The module's nominal"},
        {"back on the refused irradiance", refused, "0", "The irradiance the"},
        {"ENTER after the refusal", refusedThenEnter, "0", "Procedure 1, 2 or 3,"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ConditionsRun run;
        if (*c.typed) run.platform.keys({keys::down, keys::down, keys::down}).type(c.typed);
        for (int key : c.keys) run.platform.key(key);
        std::string help;
        run.platform.checkpoint([&] { help = run.inside(1, 14, 24); });
        run.platform.type("1").key(keys::escape);
        run.run();
        EXPECT_EQ(help.find(c.help), 0U) << help << "\n" << run.platform.dump();
    }
}

}  // namespace
}  // namespace suntally::testing

namespace suntally::testing {

// ESC, then F9 with 60 C: the results window changes to the translated
// curve's; F3 saves the conditions, F4 loads them back to the same numbers.
TEST(ConditionsDialog, SixtyDegreesSavedAndLoadedBack) {
    ScriptedRun run;
    startOnTheExamples(run);
    std::string own, hot, back, loaded, detail;
    auto results = [&run] { return resultsText(run); };
    run.platform.key(keys::escape).checkpoint([&] { own = results(); });
    run.platform.key(keys::f9).type("60").key(keys::escape).checkpoint([&] { hot = results(); });
    run.platform.key(keys::f6).checkpoint([&] { detail = run.platform.dump(); });
    run.platform.key(keys::f3).type("HOT").keys({keys::enter, keys::enter});
        // Back to the file's own conditions, then F4 brings the saved ones back.
    run.platform.key(keys::f9).keys({keys::up, keys::enter}).checkpoint([&] { back = results(); });
    run.platform.key(keys::f4).type("HOT.USR").key(keys::enter).checkpoint([&] { loaded = results(); });
    run.runWholeProgram();
    EXPECT_NE(hot, own) << hot;
    EXPECT_EQ(back, own);
    EXPECT_EQ(loaded, hot);
    EXPECT_NE(detail.find("Translated I-V Curve at:"), std::string::npos) << detail;
    EXPECT_NE(detail.find(" 60\xF8" "C Array Temperature"), std::string::npos) << detail;
    EXPECT_NE(detail.find("Model RMS .00"), std::string::npos) << detail;
    EXPECT_NE(run.folder.read("HOT.USR").find("\"CONDITIONS\",3,"), std::string::npos)
        << run.folder.read("HOT.USR");
}


// Going back to the file's own conditions, by its own temperature and
// irradiance or by the button, keeps the NOCT, the coefficients and the
// resistance typed beside them: F9 shows them again and a later 60 C
// translates with them, while the results are the file's own.
TEST(ConditionsDialog, TheFileOwnConditionsKeepWhatWasTyped) {
    struct Case {
        const char* name;
        std::vector<int> back;  // from the dialog, opened on the typed values, to the file's own
    };
    const Case cases[] = {
        {"its own temperature and irradiance left as they are", {keys::escape}},
        {"the file's own button", {keys::up, keys::enter}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ScriptedRun run;
        startOnTheExamples(run);
        auto results = [&run] { return resultsText(run); };
        auto fields = [&run] {
            std::string text;
            for (int r = 0; r <= 9; ++r) text += run.text(56, 3 + r, 17) + "|";
            return text;
        };
        std::string own, back, shown, shownHot;
        run.platform.key(keys::escape).checkpoint([&] { own = results(); });
        // NOCT 50, alpha .1, beta -.4, Rs .2.
        run.platform.key(keys::f9).keys({keys::down, keys::down}).type("50");
        run.platform.keys({keys::down, keys::down, keys::down}).type(".1").key(keys::down).type("-.4");
        run.platform.keys({keys::down, keys::down}).type(".2").key(keys::escape);
        if (c.back.size() > 1) {  // the button is pressed from other conditions
            run.platform.key(keys::f9).type("60").key(keys::escape);
            run.platform.key(keys::f9);
            for (const int key : c.back) run.platform.key(key);
        }
        run.platform.checkpoint([&] { back = results(); });
        run.platform.key(keys::f9).checkpoint([&] { shown = fields(); });
        run.platform.type("60").key(keys::escape);
        run.platform.key(keys::f9).checkpoint([&] { shownHot = fields(); });
        run.runWholeProgram();
        EXPECT_EQ(back, own);
        const std::string typed = "|or ambient       |NOCT       50    |irradiance 1000  |procedure  3     |"
                                  "alpha      .1    |beta       -.4   |a          .06   |Rs         .2    |"
                                  "kappa      0     |";
        EXPECT_EQ(shown, "cell temp  25    " + typed) << run.platform.dump();
        EXPECT_EQ(shownHot, "cell temp  60    " + typed);
    }
}

}  // namespace suntally::testing

namespace suntally::testing {

// What is typed beside the file's own conditions is saved by F3 as
// conditions at the file's own temperature and irradiance, and F4 brings
// it back: the results are the file's own, F9 shows the values again. A
// file saved with nothing typed keeps its one line.
TEST(ConditionsDialog, WhatIsTypedBesideTheFileOwnConditionsIsSavedAndLoaded) {
    ScriptedRun run;
    startOnTheExamples(run);
    auto fields = [&run] {
        std::string text;
        for (int r = 0; r <= 9; ++r) text += run.text(56, 3 + r, 17) + "|";
        return text;
    };
    std::string own, loaded, shown;
    run.platform.key(keys::escape).checkpoint([&] { own = resultsText(run); });
    run.platform.key(keys::f3).type("PLAIN").keys({keys::enter, keys::enter});
    // NOCT 50 and beta -.4 at the file's own 25 C and 1000 W/m2.
    run.platform.key(keys::f9).keys({keys::down, keys::down}).type("50");
    run.platform.keys({keys::down, keys::down, keys::down, keys::down}).type("-.4").key(keys::escape);
    run.platform.key(keys::f3).type("TYPED").keys({keys::enter, keys::enter});
    run.platform.key(keys::f4).type("PLAIN.USR").key(keys::enter);
    run.platform.key(keys::f4).type("TYPED.USR").key(keys::enter).checkpoint([&] { loaded = resultsText(run); });
    run.platform.key(keys::f9).checkpoint([&] { shown = fields(); });
    run.runWholeProgram();
    const std::string plain = run.folder.read("PLAIN.USR");
    EXPECT_EQ(plain.find("CONDITIONS"), std::string::npos) << plain;
    const std::string typed = run.folder.read("TYPED.USR");
    EXPECT_NE(typed.find("\"CONDITIONS\",3,1000,0,25,20,50,.05,-.4,"), std::string::npos) << typed;
    EXPECT_EQ(loaded, own);
    EXPECT_EQ(shown, "cell temp  25    |or ambient       |NOCT       50    |irradiance 1000  |procedure  3     |"
                     "alpha      .05   |beta       -.4   |a          .06   |Rs         0     |kappa      0     |")
        << run.platform.dump();
}

}  // namespace suntally::testing
