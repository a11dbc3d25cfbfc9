// The F11 view of the energy year: its golden screen for the example
// system over the shipped weather year, the steps, ENTER and ESC, F11
// before results, the array dialog's refusals, a refused weather file and
// the settings kept in the user file.
#include <gtest/gtest.h>

#include "program/screen_expect.h"
#include "shell/batch_run.h"
#include "program/shell_scenario.h"
#include "results/energy_year_run.h"
#include "rules/text_ops.h"

namespace suntally::testing {
namespace {

// The example system after its first calculation, the weather year beside it.
struct EnergyRun : ExampleRun {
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
             "│C:\\703165TY.CSV: SAND POINT, 55.32°N 160.52°W                                 │",
             "│Tilt 35°, azimuth 180°, albedo .2: 1027.7 kWh/m² a year on the array          │",
             "│         useable  hours no      total    $ per      8: kWh a month            │",
             "│ Gauge  kWh/year  charging     cost $      kWh      bars to 31.51, all gauges │",
             "│   4/0    199.89         0    2162.00     .566      Jan    7.05 ███           │",
             "│   3/0    199.87         0    2066.00     .541      Feb    9.22 ████          │",
             "│   2/0    199.84         0    1986.00     .520      Mar   14.09 ██████▌       │",
             "│   1/0    199.81         0    1922.00     .504      Apr   20.65 █████████     │",
             "│     1    199.77         0    1866.00     .489      May   20.01 █████████     │",
             "│     2    199.71         0    1818.00     .477      Jun   21.74 █████████▌    │",
             "│     3    199.64         0    1786.00     .468      Jul   31.02 ██████████████│",
             "│     4    199.54         0    1758.80     .462      Aug   17.38 ███████▌      │",
             "│     6    199.21         0    1722.00     .453      Sep   24.51 ███████████   │",
             "│     8    198.52         0    1698.00     .448  O   Oct   16.39 ███████▌      │",
             "│    10    196.80         0    1680.40     .447 L    Nov    9.01 ████          │",
             "│    12    192.07         0    1670.80     .455      Dec    7.40 ███▌          │",
             "│    14    180.96         0    1664.40     .482                                │",
             "│                                                    Worst Jan .22 kWh a day   │",
             "│Each hour's curve by the module's model.                                      │",
             "│L lowest cost per kWh over the life   O optimum by cost per useable watt      │",
             "│They differ: 10 costs least per useable kWh, 8 per useable watt.              │",
             "│    ← → step the gauge  Y year  W week  D day  PgUp PgDn Home End the days    │",
             "│  F4 weather file  A array  F9 conditions  F7 save  ENTER take it  ESC back   │",
             "└──────────────────────────────────────────────────────────────────────────────┘",
         },
         .attrs = {
             "aaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaa",
             "abbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbccccccccccccccccccccccccccccccccca",
             "abbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbcccccccccca",
             "abbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbcccccccccccccccccccccccccccccccca",
             "abbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbcccccccccccccccccccccccccccccccca",
             "accccccccccccccccccccccccccccccccccccccccccccccccccccccccccccccccdddccccccccccca",
             "accccccccccccccccccccccccccccccccccccccccccccccccccccccccccccccccddddcccccccccca",
             "accccccccccccccccccccccccccccccccccccccccccccccccccccccccccccccccdddddddccccccca",
             "accccccccccccccccccccccccccccccccccccccccccccccccccccccccccccccccdddddddddccccca",
             "accccccccccccccccccccccccccccccccccccccccccccccccccccccccccccccccdddddddddccccca",
             "accccccccccccccccccccccccccccccccccccccccccccccccccccccccccccccccddddddddddcccca",
             "accccccccccccccccccccccccccccccccccccccccccccccccccccccccccccccccdddddddddddddda",
             "accccccccccccccccccccccccccccccccccccccccccccccccccccccccccccccccddddddddcccccca",
             "accccccccccccccccccccccccccccccccccccccccccccccccccccccccccccccccdddddddddddccca",
             "aeeeeeeeeeeeeeeeeeeeeeeeeeeeeeeeeeeeeeeeeeeeeeeeeecccccccccccccccddddddddcccccca",
             "accccccccccccccccccccccccccccccccccccccccccccccccccccccccccccccccddddcccccccccca",
             "accccccccccccccccccccccccccccccccccccccccccccccccccccccccccccccccddddcccccccccca",
             "acccccccccccccccccccccccccccccccccccccccccccccccccccccccccccccccccccccccccccccca",
             "accccccccccccccccccccccccccccccccccccccccccccccccccccbbbbbbbbbbbbbbbbbbbbbbbccca",
             "acccccccccccccccccccccccccccccccccccccccccccccccccccccccccccccccccccccccccccccca",
             "acccccccccccccccccccccccccccccccccccccccccccccccccccccccccccccccccccccccccccccca",
             "abbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbcccccccccccccca",
             "acccffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffccca",
             "acfffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffcca",
             "aaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaa",
         },
         .legend = {{'c', 0x07}, {'a', 0x0B}, {'d', 0x0E}, {'b', 0x0F}, {'e', 0x1F}, {'f', 0x30}, }});
    });
    EXPECT_EQ(run.runWholeProgram(), -1);
    EXPECT_EQ(run.looks, 1);
}

// The view's window, text only (the year after a change of the array).
void expectViewText(ScriptedRun& run, std::vector<std::string> text) {
    expectWindow(run.platform, {.column = 1, .row = 1, .text = std::move(text), .attrs = {}, .legend = {}});
}

TEST(EnergyViewGolden, AWeekAndADay) {
    // W shows the week from the chosen day (the worst month's first), PgDn
    // the next; D its first day, End the year's last, PgUp the one before.
    EnergyRun run;
    run.open().platform.keys({'w', keys::pageDown}).checkpoint([&] {
        ++run.looks;
        expectWindow(run.platform,
        {.column = 1, .row = 1,
         .text = {
             "┌───────────────────────────────┤ ENERGY YEAR ├────────────────────────────────┐",
             "│C:\\703165TY.CSV: SAND POINT, 55.32°N 160.52°W                                 │",
             "│Tilt 35°, azimuth 180°, albedo .2: 1027.7 kWh/m² a year on the array          │",
             "│Gauge 8, the week from 8 January: .46 kWh useable, 2.40 kWh/m² on the array   │",
             "│                                                                              │",
             "│   Day     kWh  kWh/m² max°C  0     3     6     9     12    15    18    21    │",
             "│ 8 Jan     .03     .16    4.1                     ░░░░░░░░░░░░░░░░            │",
             "│ 9 Jan     .05     .27    3.9                     ░░░░░░░░░░░░░░░░            │",
             "│10 Jan     .02     .15    4.5                     ░░░░░░░░░░░░░░░░            │",
             "│11 Jan     .05     .27    6.2                     ░░░░░░░░░░░░░░░░            │",
             "│12 Jan     .03     .19    5.6                     ░░░░░░░░░░░░░░░░            │",
             "│13 Jan     .21    1.08   13.4                     ░░░░░░░░▒▒░░░░░░            │",
             "│14 Jan     .04     .25    3.2                     ░░░░░░░░░░░░░░░░            │",
             "│                                                                              │",
             "│Each hour's useable watts against the year's best hour of any gauge, 210.57 W:│",
             "│  · sun, no charging   ░ to 25 %   ▒ to 50 %   ▓ to 75 %   █ above            │",
             "│                                                                              │",
             "│                                                                              │",
             "│                                                                              │",
             "│                                                                              │",
             "│                                                                              │",
             "│                                                                              │",
             "│    ← → step the gauge  Y year  W week  D day  PgUp PgDn Home End the days    │",
             "│  F4 weather file  A array  F9 conditions  F7 save  ENTER take it  ESC back   │",
             "└──────────────────────────────────────────────────────────────────────────────┘",
         },
         .attrs = {
             "aaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaa",
             "abbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbccccccccccccccccccccccccccccccccca",
             "abbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbcccccccccca",
             "abbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbccca",
             "acccccccccccccccccccccccccccccccccccccccccccccccccccccccccccccccccccccccccccccca",
             "abbbbbbbbbbbbbbbbbbbbbbbbbbbbccbcccccbcccccbcccccbcccccbbccccbbccccbbccccbbcccca",
             "accccccccccccccccccccccccccccccdddddddddddddddddddddddddddddddddddddddddddddddda",
             "accccccccccccccccccccccccccccccdddddddddddddddddddddddddddddddddddddddddddddddda",
             "accccccccccccccccccccccccccccccdddddddddddddddddddddddddddddddddddddddddddddddda",
             "accccccccccccccccccccccccccccccdddddddddddddddddddddddddddddddddddddddddddddddda",
             "accccccccccccccccccccccccccccccdddddddddddddddddddddddddddddddddddddddddddddddda",
             "accccccccccccccccccccccccccccccdddddddddddddddddddddddddddddddddddddddddddddddda",
             "accccccccccccccccccccccccccccccdddddddddddddddddddddddddddddddddddddddddddddddda",
             "acccccccccccccccccccccccccccccccccccccccccccccccccccccccccccccccccccccccccccccca",
             "acccccccccccccccccccccccccccccccccccccccccccccccccccccccccccccccccccccccccccccca",
             "acccccccccccccccccccccccccccccccccccccccccccccccccccccccccccccccccccccccccccccca",
             "acccccccccccccccccccccccccccccccccccccccccccccccccccccccccccccccccccccccccccccca",
             "acccccccccccccccccccccccccccccccccccccccccccccccccccccccccccccccccccccccccccccca",
             "acccccccccccccccccccccccccccccccccccccccccccccccccccccccccccccccccccccccccccccca",
             "acccccccccccccccccccccccccccccccccccccccccccccccccccccccccccccccccccccccccccccca",
             "acccccccccccccccccccccccccccccccccccccccccccccccccccccccccccccccccccccccccccccca",
             "acccccccccccccccccccccccccccccccccccccccccccccccccccccccccccccccccccccccccccccca",
             "accceeeeeeeeeeeeeeeeeeeeeeeeeeeeeeeeeeeeeeeeeeeeeeeeeeeeeeeeeeeeeeeeeeeeeeeeccca",
             "aceeeeeeeeeeeeeeeeeeeeeeeeeeeeeeeeeeeeeeeeeeeeeeeeeeeeeeeeeeeeeeeeeeeeeeeeeeecca",
             "aaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaa",
         },
         .legend = {{'c', 0x07}, {'a', 0x0B}, {'d', 0x0E}, {'b', 0x0F}, {'e', 0x30}, }});
    });
    run.platform.keys({'d', keys::end, keys::pageUp}).checkpoint([&] {
        ++run.looks;
        expectWindow(run.platform,
        {.column = 1, .row = 1,
         .text = {
             "┌───────────────────────────────┤ ENERGY YEAR ├────────────────────────────────┐",
             "│C:\\703165TY.CSV: SAND POINT, 55.32°N 160.52°W                                 │",
             "│Tilt 35°, azimuth 180°, albedo .2: 1027.7 kWh/m² a year on the array          │",
             "│Gauge 8, 30 December: .55 kWh useable, 2.85 kWh/m², cells -3.4 to 12.2°C      │",
             "│                                                                              │",
             "│ Hour  W/m²    °C   Watts                Hour  W/m²    °C   Watts             │",
             "│00-01                                   12-13   521  10.2  102.31 ██████      │",
             "│01-02                                   13-14   585  12.2  115.44 ██████▌     │",
             "│02-03                                   14-15   563  11.5  110.85 ██████▌     │",
             "│03-04                                   15-16   458   8.3   89.33 █████       │",
             "│04-05                                   16-17   270   2.4   51.39 ███         │",
             "│05-06                                   17-18                                 │",
             "│06-07                                   18-19                                 │",
             "│07-08                                   19-20                                 │",
             "│08-09                                   20-21                                 │",
             "│09-10                                   21-22                                 │",
             "│10-11    77  -3.4   14.42 █             22-23                                 │",
             "│11-12   376   5.7   72.69 ████          23-24                                 │",
             "│                                                                              │",
             "│Hours end at the second time; the bars' full width is the year's best hour    │",
             "│of any gauge, 210.57 W.                                                       │",
             "│                                                                              │",
             "│    ← → step the gauge  Y year  W week  D day  PgUp PgDn Home End the days    │",
             "│  F4 weather file  A array  F9 conditions  F7 save  ENTER take it  ESC back   │",
             "└──────────────────────────────────────────────────────────────────────────────┘",
         },
         .attrs = {
             "aaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaa",
             "abbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbccccccccccccccccccccccccccccccccca",
             "abbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbcccccccccca",
             "abbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbcccccca",
             "acccccccccccccccccccccccccccccccccccccccccccccccccccccccccccccccccccccccccccccca",
             "abbbbbbbbbbbbbbbbbbbbbbbbbcccccccccccccccbbbbbbbbbbbbbbbbbbbbbbbbbccccccccccccca",
             "accccccccccccccccccccccccccccccccccccccccccccccccccccccccccccccccccddddddcccccca",
             "accccccccccccccccccccccccccccccccccccccccccccccccccccccccccccccccccdddddddccccca",
             "accccccccccccccccccccccccccccccccccccccccccccccccccccccccccccccccccdddddddccccca",
             "accccccccccccccccccccccccccccccccccccccccccccccccccccccccccccccccccdddddccccccca",
             "accccccccccccccccccccccccccccccccccccccccccccccccccccccccccccccccccdddccccccccca",
             "acccccccccccccccccccccccccccccccccccccccccccccccccccccccccccccccccccccccccccccca",
             "acccccccccccccccccccccccccccccccccccccccccccccccccccccccccccccccccccccccccccccca",
             "acccccccccccccccccccccccccccccccccccccccccccccccccccccccccccccccccccccccccccccca",
             "acccccccccccccccccccccccccccccccccccccccccccccccccccccccccccccccccccccccccccccca",
             "acccccccccccccccccccccccccccccccccccccccccccccccccccccccccccccccccccccccccccccca",
             "accccccccccccccccccccccccccdccccccccccccccccccccccccccccccccccccccccccccccccccca",
             "accccccccccccccccccccccccccddddcccccccccccccccccccccccccccccccccccccccccccccccca",
             "acccccccccccccccccccccccccccccccccccccccccccccccccccccccccccccccccccccccccccccca",
             "acccccccccccccccccccccccccccccccccccccccccccccccccccccccccccccccccccccccccccccca",
             "acccccccccccccccccccccccccccccccccccccccccccccccccccccccccccccccccccccccccccccca",
             "acccccccccccccccccccccccccccccccccccccccccccccccccccccccccccccccccccccccccccccca",
             "accceeeeeeeeeeeeeeeeeeeeeeeeeeeeeeeeeeeeeeeeeeeeeeeeeeeeeeeeeeeeeeeeeeeeeeeeccca",
             "aceeeeeeeeeeeeeeeeeeeeeeeeeeeeeeeeeeeeeeeeeeeeeeeeeeeeeeeeeeeeeeeeeeeeeeeeeeecca",
             "aaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaa",
         },
         .legend = {{'c', 0x07}, {'a', 0x0B}, {'d', 0x0E}, {'b', 0x0F}, {'e', 0x30}, }});
    });
    // Y goes back to the year with the gauge's months.
    run.platform.key('y').checkpoint([&] {
        ++run.looks;
        EXPECT_TRUE(run.platform.dump().find("8: kWh a month") != std::string::npos) << run.platform.dump();
    });
    EXPECT_EQ(run.runWholeProgram(), -1);
    EXPECT_EQ(run.looks, 3);
}

// A heading that would be wider than the view keeps to its row in a
// shorter form, for the last week of the year and a long gauge label.
TEST(EnergyViewGolden, LongPeriodHeadingsKeepToTheirRow) {
    const struct {
        std::vector<int> keys;
        std::string heading;
    } cases[] = {
        {{'w', keys::end}, "Gauge 8, the week from 25 December: 2.20 kWh useable, 11.32 kWh/m\xFD"},
        {{keys::left, keys::left, keys::left, keys::left, keys::left, keys::left, keys::left, keys::left, keys::left, 'w', keys::end},
         "Gauge 4/0, the week from 25 December: 2.20 kWh useable, 11.32 kWh/m\xFD"},
    };
    for (const auto& c : cases) {
        EnergyRun run;
        run.open();
        for (int key : c.keys) run.platform.key(key);
        run.platform.checkpoint([&] {
            ++run.looks;
            EXPECT_EQ(trimBlanks(run.text(2, 4, 78)), c.heading) << run.platform.dump();
            EXPECT_EQ(trimBlanks(run.text(2, 5, 78)), "") << run.platform.dump();
        });
        EXPECT_EQ(run.runWholeProgram(), -1);
        EXPECT_EQ(run.looks, 1);
    }
}

// The dialogs the view opens in the TIPS place stand in the TIPS window's
// frame, which the view had drawn over; ESC gives the view back.
TEST(EnergyViewKeys, DialogsOverTheViewStandInTheTipsFrame) {
    for (int key : {int('a'), int(keys::f9)}) {
        SCOPED_TRACE(key);
        EnergyRun run;
        std::string left, right, bottom;
        run.open().platform.key(key).checkpoint([&] {
            for (int row = 3; row <= 23; ++row) {
                left += run.text(54, row, 1);
                right += run.text(80, row, 1);
            }
            bottom = run.text(54, 24, 27);
        });
        run.platform.key(keys::escape);
        run.runWholeProgram();
        const std::string sides(21, '\xB3');  // the frame's single sides
        EXPECT_EQ(left, sides) << run.platform.dump();
        EXPECT_EQ(right, sides);
        EXPECT_EQ(bottom.front(), '\xD4') << bottom;  // its lower left corner
    }
}

TEST(EnergyViewGolden, TheArrayChangedFromTheView) {
    // A in the view: the array dialog; tilt 60 works the year out again, and
    // the next F11 shows the same year.
    EnergyRun run;
    run.open().platform.key('a').type("60").keys({keys::enter, keys::enter, keys::enter, keys::enter});
    run.platform.checkpoint([&] {
        ++run.looks;
        expectViewText(run, {
            "┌───────────────────────────────┤ ENERGY YEAR ├────────────────────────────────┐",
            "│C:\\703165TY.CSV: SAND POINT, 55.32°N 160.52°W                                 │",
            "│Tilt 60°, azimuth 180°, albedo .2: 1006.2 kWh/m² a year on the array          │",
            "│         useable  hours no      total    $ per      8: kWh a month            │",
            "│ Gauge  kWh/year  charging     cost $      kWh      bars to 27.34, all gauges │",
            "│   4/0    196.19         0    2162.00     .577      Jan    8.46 ████▌         │",
            "│   3/0    196.17         0    2066.00     .552      Feb   10.28 █████▌        │",
            "│   2/0    196.15         0    1986.00     .530      Mar   14.05 ███████       │",
            "│   1/0    196.12         0    1922.00     .513      Apr   19.42 ██████████    │",
            "│     1    196.08         0    1866.00     .498      May   17.45 █████████     │",
            "│     2    196.03         0    1818.00     .486      Jun   18.63 █████████▌    │",
            "│     3    195.96         0    1786.00     .477      Jul   27.01 ██████████████│",
            "│     4    195.87         0    1758.80     .470      Aug   15.77 ████████      │",
            "│     6    195.57         0    1722.00     .461      Sep   25.03 █████████████ │",
            "│     8    194.95         0    1698.00     .456  O   Oct   18.40 █████████▌    │",
            "│    10    193.38         0    1680.40     .455 L    Nov   10.91 █████▌        │",
            "│    12    188.87         0    1670.80     .463      Dec    9.49 █████         │",
            "│    14    177.50         0    1664.40     .491                                │",
            "│                                                    Worst Jan .27 kWh a day   │",
            "│Each hour's curve by the module's model.                                      │",
            "│L lowest cost per kWh over the life   O optimum by cost per useable watt      │",
            "│They differ: 10 costs least per useable kWh, 8 per useable watt.              │",
            "│    ← → step the gauge  Y year  W week  D day  PgUp PgDn Home End the days    │",
            "│  F4 weather file  A array  F9 conditions  F7 save  ENTER take it  ESC back   │",
            "└──────────────────────────────────────────────────────────────────────────────┘",
        });
    });
    run.platform.keys({keys::escape, keys::f11}).checkpoint([&] {
        ++run.looks;
        EXPECT_TRUE(run.platform.dump().find("Tilt 60") != std::string::npos) << run.platform.dump();
    });
    run.platform.key(keys::escape);
    EXPECT_EQ(run.runWholeProgram(), -1);
    EXPECT_EQ(run.looks, 2);
}

// --energy of the example system over the shipped year, on the array the
// view's dialog starts from (its albedo as the dialog keeps it).
BatchRequest exampleEnergyRequest() {
    BatchRequest request;
    request.energy = true;
    request.userFile = "DEFAULT.USR";
    request.weatherFile = "703165TY.CSV";
    request.tilt = 35;
    request.azimuth = 180;
    request.albedo = 0.2f;
    return request;
}

TEST(EnergyViewSave, TheTableIsEnergysFileAndThePictureTheMonthsAndTheDay) {
    EnergyRun run;
    // F7, the first button: the table; the second: the picture.
    run.open().platform.keys({keys::f7, keys::enter}).type("YEAR").keys({keys::enter, keys::enter});
    run.platform.keys({keys::f7, keys::right, keys::enter}).type("YEAR").keys({keys::enter, keys::enter});
    run.platform.key(keys::escape);
    EXPECT_EQ(run.runWholeProgram(), -1);

    ScriptedPlatform batch(run.folder.path());
    BatchRequest request = exampleEnergyRequest();
    const BatchResult energy = runBatch(batch, request);
    ASSERT_EQ(energy.status, 0) << energy.output;
    EXPECT_EQ(run.folder.read("YEAR.CSV"), energy.output);

    const std::string svg = run.folder.read("YEAR.SVG");
    EXPECT_EQ(svg.rfind("<?xml", 0), 0U) << svg;
    EXPECT_NE(svg.find("</svg>"), std::string::npos);
    EXPECT_NE(svg.find("The energy year of gauge 8"), std::string::npos) << svg;
    EXPECT_NE(svg.find(">Dec</text>"), std::string::npos) << svg;
    EXPECT_NE(svg.find("1 January: "), std::string::npos) << svg;
    EXPECT_NE(svg.find("SAND POINT"), std::string::npos) << svg;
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
        EXPECT_TRUE(showsText(left, "Tilt 35")) << left.platform.dump();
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
        EXPECT_TRUE(showsText(cancelled, "Tilt 10")) << cancelled.platform.dump();
    });
    cancelled.platform.key(keys::escape);
    EXPECT_EQ(cancelled.runWholeProgram(), -1);
    EXPECT_EQ(cancelled.looks, 2);
}

// The losses button of the array dialog: the losses page. Choices made there
// reach the year and the user file's LOSSES line; ESC there keeps the losses
// as they were; a value out of range is refused on its field.
TEST(EnergyViewDialog, TheLossesPageReachesTheYearAndTheUserFile) {
    const auto toLosses = [](EnergyRun& run) {
        run.platform.key(keys::f11).type("703165TY.CSV").key(keys::enter);
        for (int k = 0; k < 4; ++k) run.platform.key(keys::tab);
        run.platform.key(keys::enter);
    };
    const auto runYear = [](EnergyRun& run) {
        for (int k = 0; k < 4; ++k) run.platform.key(keys::enter);
    };
    EnergyRun run;
    toLosses(run);
    // The wind in the cells' heat (item 3), a soiling of 3 % (item 6), ok.
    run.platform.keys({keys::tab, keys::tab}).key('y').keys({keys::tab, keys::tab, keys::tab}).type("3");
    run.platform.keys({keys::tab, keys::tab, keys::tab, keys::enter});
    runYear(run);
    // F7's table is --energy's with the same losses, and not the defaults'.
    run.platform.keys({keys::f7, keys::enter}).type("YEAR").keys({keys::enter, keys::enter});
    run.platform.key(keys::escape).key(keys::f3).type("SUN").keys({keys::enter, keys::enter});
    EXPECT_EQ(run.runWholeProgram(), -1);
    ScriptedPlatform batch(run.folder.path());
    BatchRequest request = exampleEnergyRequest();
    const BatchResult plain = runBatch(batch, request);
    request.losses.choices[2] = 1;
    request.losses.numbers[0] = 3;
    const BatchResult chosen = runBatch(batch, request);
    ASSERT_EQ(chosen.status, 0) << chosen.output;
    EXPECT_EQ(run.folder.read("YEAR.CSV"), chosen.output);
    EXPECT_NE(plain.output, chosen.output);
    const std::string saved = run.folder.read("SUN.USR");
    EXPECT_NE(saved.find("\"LOSSES\",\"PHYSICAL\",\"NONE\",\"FAIMAN\",\"PEREZ\",\"GIVEN\",3,.5,20\r\n"),
              std::string::npos)
        << saved;

    // ESC on the losses page: back on the array page, nothing taken.
    EnergyRun escaped;
    toLosses(escaped);
    escaped.platform.key('n').key(keys::escape);
    runYear(escaped);
    escaped.platform.key(keys::escape).key(keys::f3).type("SUN").keys({keys::enter, keys::enter});
    EXPECT_EQ(escaped.runWholeProgram(), -1);
    EXPECT_EQ(escaped.folder.read("SUN.USR").find("LOSSES"), std::string::npos);

    const struct {
        int item;
        const char* text;
        const char* message;
    } refused[] = {
        {6, "101", "The soiling must be 0 to 100"},
        {7, "-1", "The degradation must be 0 to 100"},
        {8, "20.5", "The life must be 1 to 100 whole"},
        {8, "0", "The life must be 1 to 100 whole"},
    };
    for (const auto& c : refused) {
        SCOPED_TRACE(c.message);
        EnergyRun wrong;
        toLosses(wrong);
        for (int k = 1; k < c.item; ++k) wrong.platform.key(keys::tab);
        wrong.platform.type(c.text);
        for (int k = c.item; k < 9; ++k) wrong.platform.key(keys::tab);
        wrong.platform.key(keys::enter).checkpoint([&] {
            ++wrong.looks;
            EXPECT_TRUE(showsText(wrong, c.message)) << wrong.platform.dump();
        });
        // The box closes on the field: a good value, then ok twice runs the year.
        wrong.platform.key(keys::enter).type(c.item == 8 ? "25" : "1");
        for (int k = c.item; k < 9; ++k) wrong.platform.key(keys::tab);
        wrong.platform.key(keys::enter);
        runYear(wrong);
        wrong.platform.checkpoint([&] {
            ++wrong.looks;
            EXPECT_TRUE(showsText(wrong, "kWh a month")) << wrong.platform.dump();
        });
        wrong.platform.key(keys::escape);
        EXPECT_EQ(wrong.runWholeProgram(), -1);
        EXPECT_EQ(wrong.looks, 2);
    }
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
        EXPECT_TRUE(showsText(run, "703165TY.CSV: SAND POINT")) << run.platform.dump();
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
        EXPECT_TRUE(showsText(again, "Tilt 20\xF8, azimuth 170\xF8, albedo .3"))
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

namespace suntally::testing {
namespace {

// F9 in the view or on the main screen: from the first field, downs to the
// field, its text typed, ESC (which takes the conditions like ok).
void setCondition(EnergyRun& run, int downs, const char* text) {
    run.platform.key(keys::f9);
    for (int k = 0; k < downs; ++k) run.platform.key(keys::down);
    run.platform.type(text).key(keys::escape);
}

constexpr int irradianceDowns = 3, procedureDowns = 4;

// F9 in the view works the year out again for the new conditions: the view
// shows what F11 opened afresh after the same F9 on the main screen shows,
// and ENTER leaves the main screen as that F9 left it. Other irradiances move
// the optimum and the minimum gauge (1250 W/m2 takes 14 from the results,
// and the displayed gauge with it to the new minimum); the procedure changes
// every hour's curve.
TEST(EnergyViewConditions, F9InTheViewShowsTheYearOfTheNewConditions) {
    const struct {
        const char* name;
        int steps;  // gauges stepped thinner before F9
        int downs;
        const char* text;
        const char* note;  // a text the view shows then
    } cases[] = {
        {"300 W/m2", 0, irradianceDowns, "300", "12 per useable watt"},
        {"1250 W/m2 from gauge 14", 3, irradianceDowns, "1250", "    12    192.07"},
        {"procedure 1", 0, procedureDowns, "1", "Each hour's curve by procedure 1."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EnergyRun inView;
        ScreenBuffer before, after;
        inView.open();
        for (int k = 0; k < c.steps; ++k) inView.platform.key(keys::right);
        inView.platform.checkpoint([&] { before = inView.platform.screen(); });
        setCondition(inView, c.downs, c.text);
        inView.platform.checkpoint([&] {
            after = inView.platform.screen();
            EXPECT_TRUE(showsText(inView, c.note)) << inView.platform.dump();
        });
        inView.platform.key(keys::enter);
        EXPECT_EQ(inView.runWholeProgram(), -1);
        EXPECT_FALSE(after == before);

        EnergyRun fresh;
        fresh.open();
        for (int k = 0; k < c.steps; ++k) fresh.platform.key(keys::right);
        fresh.platform.key(keys::enter);
        setCondition(fresh, c.downs, c.text);
        std::string main;
        fresh.platform.checkpoint([&] { main = resultsAndForm(fresh); });
        fresh.platform.key(keys::f11).checkpoint([&] {
            ++fresh.looks;
            EXPECT_TRUE(fresh.platform.screen() == after) << fresh.platform.dump();
        });
        fresh.platform.key(keys::escape);
        EXPECT_EQ(fresh.runWholeProgram(), -1);
        EXPECT_EQ(fresh.looks, 1);
        EXPECT_EQ(resultsAndForm(inView), main);
    }
}

}  // namespace
}  // namespace suntally::testing

namespace suntally::testing {
namespace {

// The example system with six strings: at the module file's conditions the
// array's short-circuit current is more than gauge 14 carries, so the year
// ends at 12; at 800 W/m2 the results list 14 too, a gauge with no year.
struct SixStrings : EnergyRun {
    SixStrings() {
        std::string user = exampleFile("DEFAULT.USR");
        user.replace(user.find(",1,5,80,"), 8, ",1,6,80,");
        folder.write("DEFAULT.USR", user);
    }
};

// Gauge 14 listed by the results but not by the year: its row says "no
// year", the months' place says why, and a week or a day says it on their
// first rows; the SVG's title says it too.
TEST(EnergyViewGolden, AGaugeWithNoYear) {
    SixStrings run;
    run.open();
    setCondition(run, irradianceDowns, "800");
    run.platform.keys({keys::right, keys::right, keys::right}).checkpoint([&] {
        ++run.looks;
        expectWindow(run.platform,
        {.column = 1, .row = 1,
         .text = {
             "┌───────────────────────────────┤ ENERGY YEAR ├────────────────────────────────┐",
             "│C:\\703165TY.CSV: SAND POINT, 55.32°N 160.52°W                                 │",
             "│Tilt 35°, azimuth 180°, albedo .2: 1027.7 kWh/m² a year on the array          │",
             "│         useable  hours no      total    $ per      14: no year.              │",
             "│ Gauge  kWh/year  charging     cost $      kWh                                │",
             "│   4/0    239.83         0    2462.00     .538      Its ampacity does not     │",
             "│   3/0    239.80         0    2366.00     .517      carry the array's         │",
             "│   2/0    239.76         0    2286.00     .499      short-circuit current     │",
             "│   1/0    239.71         0    2222.00     .485      at the module file's      │",
             "│     1    239.65         0    2166.00     .473      conditions, which the     │",
             "│     2    239.57         0    2118.00     .463      year starts from;         │",
             "│     3    239.45         0    2086.00     .456      F9's conditions give      │",
             "│     4    239.30         0    2058.80     .450      it in the results.        │",
             "│     6    238.77         0    2022.00     .443                                │",
             "│     8    237.59         0    1998.00     .440 LO                             │",
             "│    10    234.48         0    1980.40     .442                                │",
             "│    12    226.19         0    1970.80     .456                                │",
             "│    14      no year                                                           │",
             "│                                                                              │",
             "│Each hour's curve by the module's model.                                      │",
             "│L lowest cost per kWh over the life   O optimum by cost per useable watt      │",
             "│The optimum gauge 8 also has the lowest cost per useable kWh.                 │",
             "│    ← → step the gauge  Y year  W week  D day  PgUp PgDn Home End the days    │",
             "│  F4 weather file  A array  F9 conditions  F7 save  ENTER take it  ESC back   │",
             "└──────────────────────────────────────────────────────────────────────────────┘",
         },
         .attrs = {
             "aaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaa",
             "abbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbccccccccccccccccccccccccccccccccca",
             "abbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbcccccccccca",
             "abbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbcccccccccccccccccccccccccccccccca",
             "abbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbcccccccccccccccccccccccccccccccca",
             "acccccccccccccccccccccccccccccccccccccccccccccccccccccccccccccccccccccccccccccca",
             "acccccccccccccccccccccccccccccccccccccccccccccccccccccccccccccccccccccccccccccca",
             "acccccccccccccccccccccccccccccccccccccccccccccccccccccccccccccccccccccccccccccca",
             "acccccccccccccccccccccccccccccccccccccccccccccccccccccccccccccccccccccccccccccca",
             "acccccccccccccccccccccccccccccccccccccccccccccccccccccccccccccccccccccccccccccca",
             "acccccccccccccccccccccccccccccccccccccccccccccccccccccccccccccccccccccccccccccca",
             "acccccccccccccccccccccccccccccccccccccccccccccccccccccccccccccccccccccccccccccca",
             "acccccccccccccccccccccccccccccccccccccccccccccccccccccccccccccccccccccccccccccca",
             "acccccccccccccccccccccccccccccccccccccccccccccccccccccccccccccccccccccccccccccca",
             "acccccccccccccccccccccccccccccccccccccccccccccccccccccccccccccccccccccccccccccca",
             "acccccccccccccccccccccccccccccccccccccccccccccccccccccccccccccccccccccccccccccca",
             "acccccccccccccccccccccccccccccccccccccccccccccccccccccccccccccccccccccccccccccca",
             "adddddddddddddddddddddddddddddddddddddddddddddddddccccccccccccccccccccccccccccca",
             "acccccccccccccccccccccccccccccccccccccccccccccccccccccccccccccccccccccccccccccca",
             "acccccccccccccccccccccccccccccccccccccccccccccccccccccccccccccccccccccccccccccca",
             "acccccccccccccccccccccccccccccccccccccccccccccccccccccccccccccccccccccccccccccca",
             "abbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbccccccccccccccccca",
             "accceeeeeeeeeeeeeeeeeeeeeeeeeeeeeeeeeeeeeeeeeeeeeeeeeeeeeeeeeeeeeeeeeeeeeeeeccca",
             "aceeeeeeeeeeeeeeeeeeeeeeeeeeeeeeeeeeeeeeeeeeeeeeeeeeeeeeeeeeeeeeeeeeeeeeeeeeecca",
             "aaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaa",
         },
         .legend = {{'c', 0x07}, {'a', 0x0B}, {'b', 0x0F}, {'d', 0x1F}, {'e', 0x30}, }});
    });
    ScreenBuffer week;
    run.platform.key('w').checkpoint([&] {
        ++run.looks;
        week = run.platform.screen();
        expectWindow(run.platform,
        {.column = 2, .row = 4,
         .text = {
             "Gauge 14 has no year: its ampacity does not carry the array's short-circuit   ",
             "current at the module file's conditions, which the year starts from.          ",
             "                                                                              ",
         },
         .attrs = {
             "bbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbccc",
             "bbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbcccccccccc",
             "cccccccccccccccccccccccccccccccccccccccccccccccccccccccccccccccccccccccccccccc",
         },
         .legend = {{'c', 0x07}, {'b', 0x0F}}});
        for (int row = 7; row <= 22; ++row) EXPECT_EQ(trimBlanks(run.text(2, row, 78)), "") << row;
    });
    run.platform.key('d').checkpoint([&] {
        ++run.looks;
        EXPECT_TRUE(run.platform.screen() == week) << run.platform.dump();
    });
    run.platform.keys({keys::f7, keys::right, keys::enter}).type("NONE").keys({keys::enter, keys::enter});
    run.platform.key(keys::escape);
    EXPECT_EQ(run.runWholeProgram(), -1);
    EXPECT_EQ(run.looks, 3);
    EXPECT_NE(run.folder.read("NONE.SVG").find("The energy year of gauge 14: no year"), std::string::npos);
}

// Conditions under which no gauge carries the current: the table and the
// note say so, a step or a week shows no gauge's year, and the SVG's title
// names none.
TEST(EnergyViewGolden, ConditionsThatLeaveNoGauge) {
    EnergyRun run;
    run.open();
    setCondition(run, irradianceDowns, "20000");
    run.platform.checkpoint([&] {
        ++run.looks;
        EXPECT_EQ(run.text(2, 6, 27), " The results have no gauge.") << run.platform.dump();
        for (int row = 7; row <= 19; ++row) EXPECT_EQ(trimBlanks(run.text(2, row, 78)), "") << row;
        EXPECT_EQ(trimBlanks(run.text(2, 22, 78)), "Under these conditions the calculation gives no gauge.");
    });
    run.platform.keys({keys::right, 'w'}).checkpoint([&] {
        ++run.looks;
        EXPECT_EQ(trimBlanks(run.text(2, 4, 78)), "The results have no gauge.") << run.platform.dump();
        EXPECT_EQ(trimBlanks(run.text(2, 5, 78)), "");
    });
    run.platform.keys({keys::f7, keys::right, keys::enter}).type("NONE").keys({keys::enter, keys::enter});
    run.platform.key(keys::escape);
    EXPECT_EQ(run.runWholeProgram(), -1);
    EXPECT_EQ(run.looks, 2);
    const std::string svg = run.folder.read("NONE.SVG");
    EXPECT_NE(svg.find("The energy year: the results have no gauge"), std::string::npos) << svg;
    EXPECT_EQ(svg.find("of gauge"), std::string::npos) << svg;
}

// F4 in the view: the year of the weather file chosen, which stays in use
// for the next F11; a file that is refused is said in the box, and the view
// and the file in use stay as they were.
TEST(EnergyViewWeather, F4InTheViewWorksTheYearOutForTheFileChosen) {
    EnergyRun run;
    std::string south = exampleFile("703165TY.CSV");
    south.replace(0, south.find('\n'), "703165,\"SOUTH POINT\",AK,-9.0,35.317,-160.517,7\r");
    run.folder.write("SOUTH.CSV", south);
    run.folder.write("BAD.EPW", "LOCATION,Nowhere\r\n");
    ScreenBuffer first, chosen;
    run.open().platform.checkpoint([&] { first = run.platform.screen(); });
    run.platform.key(keys::f4).type("BAD.EPW").key(keys::enter).checkpoint([&] {
        ++run.looks;
        EXPECT_TRUE(showsText(run, " C:\\BAD.EPW ")) << run.platform.dump();
    });
    run.platform.key(keys::enter).checkpoint([&] {
        ++run.looks;
        EXPECT_TRUE(run.platform.screen() == first) << run.platform.dump();
    });
    run.platform.keys({keys::escape, keys::f11}).checkpoint([&] {
        ++run.looks;
        EXPECT_TRUE(run.platform.screen() == first) << run.platform.dump();
    });
    run.platform.key(keys::f4).type("SOUTH.CSV").key(keys::enter).checkpoint([&] {
        ++run.looks;
        chosen = run.platform.screen();
        EXPECT_TRUE(showsText(run, "C:\\SOUTH.CSV: SOUTH POINT, 35.32\xF8N 160.52\xF8W")) << run.platform.dump();
        EXPECT_NE(run.text(2, 3, 78), first.text(1, 2, 78)) << run.platform.dump();
    });
    run.platform.keys({keys::escape, keys::f11}).checkpoint([&] {
        ++run.looks;
        EXPECT_TRUE(run.platform.screen() == chosen) << run.platform.dump();
    });
    run.platform.key(keys::escape);
    EXPECT_EQ(run.runWholeProgram(), -1);
    EXPECT_EQ(run.looks, 5);
}

}  // namespace
}  // namespace suntally::testing
