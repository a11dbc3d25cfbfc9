// Golden screens in metres and euros on the metric wire table: the main
// screen, its DETAIL window and the gauge selector. The numbers are those of
// the same system in feet and dollars; only units and signs differ.
#include <gtest/gtest.h>

#include "program/screen_expect.h"
#include "program/shell_scenario.h"

namespace suntally::testing {
namespace {

// Plays one scripted session on a metric, euro system and compares what stands on the screen at
// three moments. MetricRun puts the module file, the wire table and the user file in the run's
// folder while it is constructed, so they are there before the program starts. The test then
// queues keys with a checkpoint after each step; nothing is drawn until runWholeProgram plays the
// queue, and the checkpoints run in the midst of it. The order of the queue matters, as each
// window is opened from the state the keys before it left.
struct MetricRun : ScriptedRun {
    MetricRun() {
        folder.write("PV36.MOD", exampleFile("PV36.MOD"));
        folder.write("METRIC.WIR", exampleFile("METRIC.WIR"));
        // The units record is glued to the end of the example user file, so METRIC.USR has to end
        // with a line break for the record to stand on a line of its own. It is saved as
        // DEFAULT.USR because the script presses no key to load a user file.
        folder.write("DEFAULT.USR", exampleFile("METRIC.USR") + "\"UNITS\",\"M\",\"EURO\",2\r\n");
    }
};

TEST(GoldenUnits, MainScreenDetailAndGaugeSelectorInMetresAndEuros) {
    MetricRun run;
    // Counts the checkpoints that ran. The lambdas hold it and run by reference, so both have to
    // live until the program has been played.
    int looks = 0;
    // Has to be queued first: the ESC below is meant for the main screen, not for the
    // introduction.
    passIntroduction(run.platform);
    // ESC brings the results up to date. The figures hang together and can be checked by hand: 12
    // V and 3.35 V of drop make 15.35 V at the array; 5 modules at 300 make 1500.00, and with
    // 33.60 for wire and 150.00 the total is 1683.60; divided by 198.64 watts that is 8.4756,
    // shown as 8.47. The distance of 24.384 m is 80 feet exactly.
    run.platform.key(keys::escape).checkpoint([&] {
        ++looks;
        // the main screen after the first calculation
        expectWindow(run.platform,
                     {.column = 1,
                      .row = 1,
                      .text = {
                          "  SUNTALLY 1.0.0 PV wire sizing    F1:  HELP     battery charging cost per watt ",
                          " ╒══════╡ RESULTS ╞═══════╕╒══╡ DESCRIBE SYSTEM ╞═══╕╒════════╡ TIPS ╞═════════╕",
                          " │   6 mm² Displayed Gauge││ Battery Voltage    12V ││                         │",
                          " │   6 mm² Optimum Gauge  ││                        ││                         │",
                          " │ 1.5 mm² Minimum Gauge  ││ How many Modules?      ││   Consider using the    │",
                          " │══════ ELECTRICAL ══════││ in Series:          1  ││                         │",
                          " │                        ││ in Parallel:        5  ││    HIGHEST VOLTAGE      │",
                          " │  198.64 Useable Watts  ││                        ││   at which you want     │",
                          " │  254.25 Watts at Array ││ Distance:      24.384M ││ FULL CHARGING CURRENT.  │",
                          " │                        ││                        ││                         │",
                          " │    3.35 V Total Drop   ││ Module Price: €    300 ││                         │",
                          " │   15.35 V at Array     ││                        ││ But don't use a voltage │",
                          " │                        ││ Misc. Costs:  €    150 ││ representing a fully    │",
                          " │      16.554 Amps       ││ (not for modules/wire) ││ charged battery, unless │",
                          " │                        ││                        ││ you're sure you need    │",
                          " │═════════ COST ═════════││ OTHER Voltage Drops    ││ maximum charging        │",
                          " │€  8.47 per Useable Watt││ Static:            .6V ││ current at full charge. │",
                          " │                        ││ Resistive:        .01Ω ││                         │",
                          " │ Modules       1500.00  ││                        ││                         │",
                          " │ Wire            33.60  ││ Select Module Type     ││                         │",
                          " │ Misc.          150.00  ││ Select Wire Data File  ││                         │",
                          " │             ────────── ││                        ││                         │",
                          " │   TOTAL €     1683.60  ││ ESC to Update Results  ││                         │",
                          " ╘════════════════════════╛╘════════════════════════╛╘═════════════════════════╛",
                          " F2:Change Gauge  F3:Save User  F4:Load User  F5:MPT Option  F7:Export  F10:Quit",
                      },
                      .attrs = {},
                      .legend = {}});
    });
    // The window takes columns 54 to 80 and rows 2 to 24, where the TIPS box stood, so just that
    // part is compared. The weight follows from the other figures: 24.384 m out and back is 48.768
    // m, times 6 mm² and .00889 kg/m per mm² gives 2.60, shown as 2.6 kg. Modules alone are 1500
    // over 198.64 watts, or 7.55.
    run.platform.key(keys::f6).checkpoint([&] {
        ++looks;
        // F6: the DETAIL window
        expectWindow(run.platform,
                     {.column = 54,
                      .row = 2,
                      .text = {
                          "╒═══════╡ DETAIL ╞════════╕",
                          "│     Modules alone:      │",
                          "│€  7.55 per Useable Watt │",
                          "│                         │",
                          "│  Weight of conductors:  │",
                          "│          2.6 kg         │",
                          "│════════ MODULE ═════════│",
                          "│  Generic 36-cell 55 W   │",
                          "│  3.44 A short circuit   │",
                          "│                         │",
                          "│   I-V Curve Data at:    │",
                          "│  25°C Array Temperature │",
                          "│  1000 w/m² Irradiance   │",
                          "│                         │",
                          "│═════════ WIRE ══════════│",
                          "│   Copper metric sizes   │",
                          "│  Stranded Construction  │",
                          "│                         │",
                          "│    50°C Temperature     │",
                          "│  .01588 Ω mm²/m at 0°C  │",
                          "│ .004264 T Co-efficient  │",
                          "│ .0088900 kg/m per mm²   │",
                          "╘═════════════════════════╛",
                      },
                      .attrs = {},
                      .legend = {}});
    });
    // Pressed with the DETAIL window still open; the selector has to replace it in the same place,
    // leaving none of its rows behind. The sizes run from the largest down, and 6 mm², the optimum
    // on the main screen, is the last of the seven in sight.
    run.platform.key(keys::f2).checkpoint([&] {
        ++looks;
        // F2: the gauge selector on the optimum size
        expectWindow(run.platform,
                     {.column = 54,
                      .row = 2,
                      .text = {
                          "╒════╡ CHANGE GAUGE ╞═════╕",
                          "│       ╔════════╗        │",
                          "│       ║  70 mm²▲        │",
                          "│       ║  50 mm²░        │",
                          "│       ║  35 mm²█        │",
                          "│       ║  25 mm²░        │",
                          "│       ║  16 mm²░        │",
                          "│       ║  10 mm²░        │",
                          "│       ║   6 mm²▼        │",
                          "│       ╚════════╝        │",
                          "│                         │",
                          "│  SELECT A WIRE GAUGE    │",
                          "│   Use  ▲  ▼  keys       │",
                          "│   then press ENTER      │",
                          "│                         │",
                          "│ The window on the left  │",
                          "│  will display results   │",
                          "│   based on the wire     │",
                          "│    gauge selected.      │",
                          "│                         │",
                          "│ Bar highlights optimum  │",
                          "│     gauge at first.     │",
                          "╘═════════════════════════╛",
                      },
                      .attrs = {},
                      .legend = {}});
    });
    // Up to here the script has only been written down; this call plays it. It ends inside the
    // gauge selector with no key to quit, and -1 is the result expected for that.
    EXPECT_EQ(run.runWholeProgram(), -1);
    // A checkpoint that is never reached fails nothing by itself, so the count proves that the
    // three comparisons were made.
    EXPECT_EQ(looks, 3);
}

}  // namespace
}  // namespace suntally::testing
