// The F11 view of the energy year: its golden screen for the example
// system over the shipped weather year, the steps, ENTER and ESC, F11
// before results, the array dialog's refusals, a refused weather file and
// the settings kept in the user file.
#include <gtest/gtest.h>

#include "program/screen_expect.h"
#include "program/shell_scenario.h"
#include "rules/text_ops.h"

namespace suntally::testing {
namespace {

// The example system after its first calculation, the weather year beside it.
struct EnergyRun : ScriptedRun {
    EnergyRun() {
        for (const char* name : {"DEFAULT.USR", "PV36.MOD", "COPPER.WIR", "703165TY.CSV"})
            folder.write(name, exampleFile(name));
        passIntroduction(platform);
        platform.key(keys::escape);
    }
    // F11, the weather file typed in the chooser, then the array dialog:
    // each field's text replaced when one is given, ENTER to the next field
    // and on ok.
    EnergyRun& open(const char* weather = "703165TY.CSV", const char* tilt = nullptr,
                    const char* azimuth = nullptr, const char* albedo = nullptr) {
        platform.key(keys::f11).type(weather).key(keys::enter);
        for (const char* text : {tilt, azimuth, albedo}) {
            if (text) platform.type(text);
            platform.key(keys::enter);
        }
        platform.key(keys::enter);
        return *this;
    }
    int looks = 0;
};

TEST(EnergyViewGolden, ExampleSystemOverTheShippedYear) {
    EnergyRun run;
    run.open();
    run.platform.checkpoint([&] {
        ++run.looks;
        expectWindow(run.platform,
        {.column = 1, .row = 1,
         .text = {
             "┌───────────────────────────────┤ ENERGY YEAR ├────────────────────────────────┐",
             "│C:\\703165TY.CSV, tilt 35°, azimuth 180°, albedo .2                            │",
             "│         useable  hours no      total    $ per                                │",
             "│ Gauge  kWh/year  charging     cost $      kWh      8: kWh a month            │",
             "│   4/0    206.55         0    2162.00   10.467      top 32.06                 │",
             "│   3/0    206.53         0    2066.00   10.003                   █            │",
             "│   2/0    206.50         0    1986.00    9.617                   █            │",
             "│   1/0    206.47         0    1922.00    9.308                   █   ▄        │",
             "│     1    206.42         0    1866.00    9.039                   █   █        │",
             "│     2    206.37         0    1818.00    8.809             ▄ ▄ █ █   █        │",
             "│     3    206.29         0    1786.00    8.657             █ █ █ █ ▄ █        │",
             "│     4    206.19         0    1758.80    8.529             █ █ █ █ █ █ █      │",
             "│     6    205.85         0    1722.00    8.365           █ █ █ █ █ █ █ █      │",
             "│     8    205.13         0    1698.00    8.277  O        █ █ █ █ █ █ █ █      │",
             "│    10    203.36         0    1680.40    8.263 L       █ █ █ █ █ █ █ █ █ █    │",
             "│    12    198.45         0    1670.80    8.419       █ █ █ █ █ █ █ █ █ █ █ █  │",
             "│    14    186.90         0    1664.40    8.904       █ █ █ █ █ █ █ █ █ █ █ █  │",
             "│                                                     █ █ █ █ █ █ █ █ █ █ █ █  │",
             "│                                                     J F M A M J J A S O N D  │",
             "│                                                                              │",
             "│L lowest cost per useable kWh a year         Each hour's curve by             │",
             "│O optimum gauge by cost per useable watt     the module's model.              │",
             "│They differ: 10 costs least per useable kWh, 8 per useable watt.              │",
             "│                ← → step the gauge   ENTER take it   ESC back                 │",
             "└──────────────────────────────────────────────────────────────────────────────┘",
         },
         .attrs = {
             "aaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaa",
             "abbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbcccccccccccccccccccccccccccca",
             "abbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbcccccccccccccccccccccccccccccccca",
             "abbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbcccccccccccccccccccccccccccccccca",
             "acccccccccccccccccccccccccccccccccccccccccccccccccccccccccccccccccccccccccccccca",
             "acccccccccccccccccccccccccccccccccccccccccccccccccccccccccccccccccdcccccccccccca",
             "acccccccccccccccccccccccccccccccccccccccccccccccccccccccccccccccccdcccccccccccca",
             "acccccccccccccccccccccccccccccccccccccccccccccccccccccccccccccccccdcccdcccccccca",
             "acccccccccccccccccccccccccccccccccccccccccccccccccccccccccccccccccdcccdcccccccca",
             "acccccccccccccccccccccccccccccccccccccccccccccccccccccccccccdcdcdcdcccdcccccccca",
             "acccccccccccccccccccccccccccccccccccccccccccccccccccccccccccdcdcdcdcdcdcccccccca",
             "acccccccccccccccccccccccccccccccccccccccccccccccccccccccccccdcdcdcdcdcdcdcccccca",
             "acccccccccccccccccccccccccccccccccccccccccccccccccccccccccdcdcdcdcdcdcdcdcccccca",
             "aeeeeeeeeeeeeeeeeeeeeeeeeeeeeeeeeeeeeeeeeeeeeeeeeeccccccccdcdcdcdcdcdcdcdcccccca",
             "acccccccccccccccccccccccccccccccccccccccccccccccccccccccdcdcdcdcdcdcdcdcdcdcccca",
             "acccccccccccccccccccccccccccccccccccccccccccccccccccccdcdcdcdcdcdcdcdcdcdcdcdcca",
             "acccccccccccccccccccccccccccccccccccccccccccccccccccccdcdcdcdcdcdcdcdcdcdcdcdcca",
             "acccccccccccccccccccccccccccccccccccccccccccccccccccccdcdcdcdcdcdcdcdcdcdcdcdcca",
             "acccccccccccccccccccccccccccccccccccccccccccccccccccccccccccccccccccccccccccccca",
             "acccccccccccccccccccccccccccccccccccccccccccccccccccccccccccccccccccccccccccccca",
             "acccccccccccccccccccccccccccccccccccccccccccccccccccccccccccccccccccccccccccccca",
             "acccccccccccccccccccccccccccccccccccccccccccccccccccccccccccccccccccccccccccccca",
             "abbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbcccccccccccccca",
             "acccccccccccccccfffffffffffffffffffffffffffffffffffffffffffffffcccccccccccccccca",
             "aaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaa",
         },
         .legend = {{'c', 0x07}, {'a', 0x0B}, {'d', 0x0E}, {'b', 0x0F}, {'e', 0x1F}, {'f', 0x30}, }});
    });
    EXPECT_EQ(run.runWholeProgram(), -1);
    EXPECT_EQ(run.looks, 1);
}

std::string displayedLabel(const ScriptedRun& run) { return trimBlanks(run.text(4, 3, 4)); }

// The RESULTS window and the form, row by row.
std::string resultsAndForm(const ScriptedRun& run) {
    std::string text;
    for (int row = 2; row <= 24; ++row) text += run.text(1, row, 52) + "\n";
    return text;
}

bool showsText(const ScriptedRun& run, const std::string& text) {
    return run.platform.dump().find(text) != std::string::npos;
}

TEST(EnergyViewKeys, StepsEnterAndEsc) {
    // ENTER takes the stepped gauge back as F2 does.
    EnergyRun chosen;
    chosen.platform.keys({keys::f2, keys::down, keys::down, keys::enter});
    EXPECT_EQ(chosen.runWholeProgram(), -1);
    EnergyRun taken;
    taken.open().platform.keys({keys::right, keys::right, keys::right, keys::left, keys::down, keys::up,
                                keys::enter});
    EXPECT_EQ(taken.runWholeProgram(), -1);
    EXPECT_EQ(displayedLabel(taken), "12");
    EXPECT_EQ(resultsAndForm(taken), resultsAndForm(chosen));

    // Never past the thickest or the last evaluated gauge.
    const struct {
        int key;
        const char* label;
    } ends[] = {{keys::left, "4/0"}, {keys::right, "14"}};
    for (const auto& end : ends) {
        EnergyRun run;
        run.open();
        for (int k = 0; k < 40; ++k) run.platform.key(end.key);
        run.platform.key(keys::enter);
        EXPECT_EQ(run.runWholeProgram(), -1);
        EXPECT_EQ(displayedLabel(run), end.label);
    }

    // ESC: the gauge, the screen and the form's items as they were. The
    // first F11 asked for the file and the array in the TIPS window, which
    // then shows the focused field's help; the second asks for nothing and
    // shows the same year.
    EnergyRun plain;
    plain.platform.key(keys::tab);
    EXPECT_EQ(plain.runWholeProgram(), -1);
    EnergyRun left;
    ScreenBuffer before;
    left.open().platform.keys({keys::right, keys::escape}).checkpoint([&] {
        before = left.platform.screen();
        EXPECT_EQ(displayedLabel(left), "8");
    });
    left.platform.keys({keys::f11, keys::right}).checkpoint([&] {
        ++left.looks;
        EXPECT_TRUE(showsText(left, "10: kWh a month")) << left.platform.dump();
        EXPECT_TRUE(showsText(left, "tilt 35")) << left.platform.dump();
    });
    left.platform.key(keys::escape).checkpoint([&] {
        ++left.looks;
        EXPECT_TRUE(left.platform.screen() == before) << left.platform.dump();
    });
    left.platform.keys({keys::escape, keys::tab});
    EXPECT_EQ(left.runWholeProgram(), -1);
    EXPECT_EQ(left.looks, 2);
    EXPECT_EQ(displayedLabel(left), "8");
    EXPECT_EQ(resultsAndForm(left), resultsAndForm(plain));
}

// A terminal that cannot hide the cursor shows it where it covers nothing.
TEST(EnergyViewKeys, TheHiddenCursorWaitsOnABlankCell) {
    EnergyRun run;
    run.open().platform.checkpoint([&] {
        ++run.looks;
        expectHiddenCursorOnABlank(run.platform);
    });
    EXPECT_EQ(run.runWholeProgram(), -1);
    EXPECT_EQ(run.looks, 1);
}

TEST(EnergyViewKeys, F11BeforeResultsDoesNothing) { expectNothingBeforeResults(keys::f11); }

// Ctrl+X ends at once in the view, its array dialog and while the year is
// worked out; the file chooser before them leaves it alone, as it does
// everywhere.
TEST(EnergyViewKeys, CtrlXEndsAtOnceButNotInTheChooser) {
    EnergyRun view;
    view.open().platform.keys({keys::right, keys::ctrlX});
    EXPECT_EQ(view.runWholeProgram(), 0);
    EnergyRun dialog;
    dialog.platform.keys({keys::f11}).type("703165TY.CSV").keys({keys::enter, keys::ctrlX});
    EXPECT_EQ(dialog.runWholeProgram(), 0);
    EnergyRun working;
    working.open().platform.keyWhileBusy(keys::ctrlX);
    EXPECT_EQ(working.runWholeProgram(), 0);
    EXPECT_FALSE(showsText(working, "kWh a month")) << working.platform.dump();
    EnergyRun chooser;
    chooser.platform.keys({keys::f11, keys::ctrlX});
    EXPECT_EQ(chooser.runWholeProgram(), -1);
    EXPECT_TRUE(showsText(chooser, "WEATHER FILE")) << chooser.platform.dump();
}

// ENTER in a field moves the focus and the TIPS text with it.
TEST(EnergyViewDialog, TheHelpFollowsEnterToTheNextField) {
    EnergyRun run;
    std::string help;
    run.platform.key(keys::f11).type("703165TY.CSV").keys({keys::enter, keys::enter}).checkpoint([&] {
        help = run.text(56, 17, 24);
    });
    run.platform.key(keys::escape);
    run.runWholeProgram();
    EXPECT_EQ(help.find("The way the array faces,"), 0U) << help;
}

TEST(EnergyViewDialog, ValuesOutOfRangeAreRefusedOnTheirField) {
    const struct {
        const char* tilt;
        const char* azimuth;
        const char* albedo;
        const char* message;
    } cases[] = {
        {"91", nullptr, nullptr, "The tilt must be 0 to 90"},
        {nullptr, "361", nullptr, "The azimuth must be 0 to 360"},
        {nullptr, nullptr, "1.5", "The albedo must be 0 to 1"},
        {"1-2", nullptr, nullptr, "The tilt must be 0 to 90"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.message);
        EnergyRun run;
        run.open("703165TY.CSV", c.tilt, c.azimuth, c.albedo).platform.checkpoint([&] {
            ++run.looks;
            EXPECT_TRUE(showsText(run, c.message)) << run.platform.dump();
        });
        // The box closes on the dialog with the focus on the field: typing
        // replaces its text, and ok opens the view.
        run.platform.key(keys::enter).type("0");
        for (int k = c.tilt ? 0 : c.azimuth ? 1 : 2; k < 4; ++k) run.platform.key(keys::enter);
        run.platform.checkpoint([&] {
            ++run.looks;
            EXPECT_TRUE(showsText(run, "ENERGY YEAR")) << run.platform.dump();
            EXPECT_TRUE(showsText(run, "kWh a month")) << run.platform.dump();
        });
        run.platform.key(keys::escape);
        EXPECT_EQ(run.runWholeProgram(), -1);
        EXPECT_EQ(run.looks, 2);
    }

    // ESC in the dialog leaves without a view, and the next F11 asks again.
    EnergyRun cancelled;
    cancelled.platform.key(keys::f11).type("703165TY.CSV").keys({keys::enter, keys::escape}).checkpoint([&] {
        ++cancelled.looks;
        EXPECT_FALSE(showsText(cancelled, "kWh a month")) << cancelled.platform.dump();
    });
    cancelled.open("703165TY.CSV", "10").platform.checkpoint([&] {
        ++cancelled.looks;
        EXPECT_TRUE(showsText(cancelled, "tilt 10")) << cancelled.platform.dump();
    });
    cancelled.platform.key(keys::escape);
    EXPECT_EQ(cancelled.runWholeProgram(), -1);
    EXPECT_EQ(cancelled.looks, 2);
}

TEST(EnergyViewProgress, BarOnlyWhenTheYearTakesLongerThanATenthOfASecond) {
    // The scripted clock moves by the step at every reading; the bar opens
    // at the first stage that ends more than 100 ms after the start.
    for (const long long step : {0LL, 30LL, 60LL}) {
        SCOPED_TRACE(step);
        EnergyRun run;
        run.platform.clockStep = step;
        bool barSeen = false;
        run.platform.onRefresh = [&] { barSeen = barSeen || showsText(run, "WORKING OUT THE YEAR"); };
        run.open().platform.checkpoint([&] {
            ++run.looks;
            EXPECT_TRUE(showsText(run, "kWh a month")) << run.platform.dump();
            EXPECT_FALSE(showsText(run, "WORKING OUT THE YEAR")) << run.platform.dump();
        });
        // The bar closed before the view opened: nothing of it is left.
        run.platform.key(keys::escape);
        EXPECT_EQ(run.runWholeProgram(), -1);
        EXPECT_EQ(run.looks, 1);
        EXPECT_EQ(barSeen, step == 60);
        EXPECT_FALSE(showsText(run, "WORKING OUT THE YEAR")) << run.platform.dump();
    }
}

TEST(EnergyViewWeather, ChooserListsTheWeatherFilesOfBothKinds) {
    EnergyRun run;
    run.folder.write("YEAR.EPW", "");
    run.platform.key(keys::f11).checkpoint([&] {
        ++run.looks;
        const std::string screen = run.platform.dump();
        EXPECT_NE(screen.find("*.CSV;*.EPW"), std::string::npos) << screen;
        EXPECT_NE(screen.find("703165ty.csv"), std::string::npos) << screen;
        EXPECT_NE(screen.find("year.epw"), std::string::npos) << screen;
        EXPECT_EQ(screen.find("pv36.mod"), std::string::npos) << screen;
        EXPECT_NE(screen.find("no weather file currently in use"), std::string::npos) << screen;
    });
    run.platform.keys({keys::escape, keys::escape});
    EXPECT_EQ(run.runWholeProgram(), -1);
    EXPECT_EQ(run.looks, 1);
}

TEST(EnergyViewWeather, RefusedFileIsNamedWithItsLineAndAskedForAgain) {
    EnergyRun run;
    run.folder.write("BAD.EPW", "LOCATION,Nowhere\r\n");
    run.open("BAD.EPW").platform.checkpoint([&] {
        ++run.looks;
        EXPECT_TRUE(showsText(run, " The weather file ")) << run.platform.dump();
        EXPECT_TRUE(showsText(run, " C:\\BAD.EPW ")) << run.platform.dump();
        EXPECT_TRUE(showsText(run, " line 1: the LOCATION line has 2 ")) << run.platform.dump();
    });
    // The next F11 asks for the file again.
    run.platform.key(keys::enter);
    run.open().platform.checkpoint([&] {
        ++run.looks;
        EXPECT_TRUE(showsText(run, "703165TY.CSV, tilt 35")) << run.platform.dump();
    });
    run.platform.key(keys::escape);
    EXPECT_EQ(run.runWholeProgram(), -1);
    EXPECT_EQ(run.looks, 2);
}

TEST(EnergyViewUserFile, SettingsSavedWithF3ComeBackAtStartUpAndWithF4) {
    EnergyRun first;
    first.open("703165TY.CSV", "20", "170", ".3").platform.key(keys::escape);
    first.platform.key(keys::f3).type("SUN").keys({keys::enter, keys::enter});
    EXPECT_EQ(first.runWholeProgram(), -1);
    const std::string saved = first.folder.read("SUN.USR");
    const std::size_t energy = saved.find("\"ENERGY\",");
    ASSERT_NE(energy, std::string::npos) << saved;
    EXPECT_NE(saved.find("703165TY.CSV\",20,170,.3\r\n", energy), std::string::npos) << saved;

    // Started with it, F11 shows the year at once, also after F4 loaded a
    // file without the line (which clears it) and then the saved one.
    EnergyRun again;
    again.folder.write("DEFAULT.USR", saved);
    again.folder.write("SUN.USR", saved);
    again.folder.write("PLAIN.USR", exampleFile("DEFAULT.USR"));
    auto expectYear = [&again] {
        ++again.looks;
        EXPECT_TRUE(showsText(again, "703165TY.CSV, tilt 20\xF8, azimuth 170\xF8, albedo .3"))
            << again.platform.dump();
    };
    again.platform.key(keys::f11).checkpoint(expectYear);
    again.platform.key(keys::escape);
    again.platform.key(keys::f4).type("PLAIN.USR").key(keys::enter).checkpoint([&again] {
        ++again.looks;
        EXPECT_EQ(again.program.weatherFile, "");
        EXPECT_EQ(again.program.energyArray.tilt, 35);
    });
    again.platform.key(keys::f4).type("SUN.USR").key(keys::enter);
    again.platform.key(keys::f11).checkpoint(expectYear);
    again.platform.key(keys::escape);
    EXPECT_EQ(again.runWholeProgram(), -1);
    EXPECT_EQ(again.looks, 3);

    // A weather file the user file names that is gone: the chooser, the
    // array as the file keeps it.
    EnergyRun gone;
    std::string bytes = saved;
    bytes.replace(bytes.find("703165TY.CSV", energy), 12, "GONE.CSV");
    gone.folder.write("DEFAULT.USR", bytes);
    gone.platform.key(keys::f11).checkpoint([&gone] {
        ++gone.looks;
        EXPECT_TRUE(showsText(gone, "C:\\GONE.CSV currently in use")) << gone.platform.dump();
    });
    gone.platform.type("703165TY.CSV").key(keys::enter).checkpoint([&gone] {
        ++gone.looks;
        EXPECT_TRUE(showsText(gone, "    20\xB3" "degrees tilt")) << gone.platform.dump();
    });
    gone.platform.keys({keys::escape, keys::escape});
    EXPECT_EQ(gone.runWholeProgram(), -1);
    EXPECT_EQ(gone.looks, 2);
}

}  // namespace
}  // namespace suntally::testing
