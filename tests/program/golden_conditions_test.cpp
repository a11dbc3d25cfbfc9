// Golden windows of the dialogs that set the conditions of other results:
// the CONDITIONS dialog (F9) and the array dialog of the ENERGY view (F11),
// each compared whole, text and attributes, at a checkpoint of one run.
#include <gtest/gtest.h>

#include "program/shell_scenario.h"
#include "program/screen_expect.h"

namespace suntally::testing {
namespace {

TEST(GoldenConditions, ConditionsDialog) {
    ExampleRun run;
    int looks = 0;
    run.platform.key(keys::f9).checkpoint([&] {
        ++looks;
        expectWindow(run.platform,
                     {.column = 54, .row = 2,
                      .text = {
                          "╒═════╡ CONDITIONS ╞══════╕",
                          "│ cell temp  25     C     │",
                          "│ or ambient        C     │",
                          "│ NOCT       45     C     │",
                          "│ irradiance 1000   W/m²  │",
                          "│ procedure  3            │",
                          "│ alpha      .05    %/C   │",
                          "│ beta       -.33   %/C   │",
                          "│ a          .06          │",
                          "│ Rs         0      ohm   │",
                          "│ kappa      0      ohm/C │",
                          "│ ╔══════╗ ╔════════════╗ │",
                          "│ ║  ok  ║ ║ file's own ║ │",
                          "│ ╚══════╝ ╚════════════╝ │",
                          "│                         │",
                          "│                         │",
                          "│                         │",
                          "│                         │",
                          "│                         │",
                          "│                         │",
                          "│                         │",
                          "│                         │",
                          "╘═════════════════════════╛",
                      },
                      .attrs = {
                          "aaaaaaabbbbbbbbbbbbaaaaaaaa",
                          "aaaaaaaaaaaaaccccccaaaaaaaa",
                          "aaaaaaaaaaaaaddddddaaaaaaaa",
                          "aaaaaaaaaaaaaddddddaaaaaaaa",
                          "aaaaaaaaaaaaaddddddaaaaaaaa",
                          "aaaaaaaaaaaaaddddddaaaaaaaa",
                          "aaaaaaaaaaaaaddddddaaaaaaaa",
                          "aaaaaaaaaaaaaddddddaaaaaaaa",
                          "aaaaaaaaaaaaaddddddaaaaaaaa",
                          "aaaaaaaaaaaaaddddddaaaaaaaa",
                          "aaaaaaaaaaaaaddddddaaaaaaaa",
                          "aaeeeeeeeeaeeeeeeeeeeeeeeaa",
                          "aaeffffffeaeffffffffffffeaa",
                          "aaeeeeeeeeaeeeeeeeeeeeeeeaa",
                          "aaaaaaaaaaaaaaaaaaaaaaaaaaa",
                          "aaaaaaaaaaaaaaaaaaaaaaaaaaa",
                          "aaaaaaaaaaaaaaaaaaaaaaaaaaa",
                          "aaaaaaaaaaaaaaaaaaaaaaaaaaa",
                          "aaaaaaaaaaaaaaaaaaaaaaaaaaa",
                          "aaaaaaaaaaaaaaaaaaaaaaaaaaa",
                          "aaaaaaaaaaaaaaaaaaaaaaaaaaa",
                          "aaaaaaaaaaaaaaaaaaaaaaaaaaa",
                          "aaaaaaaaaaaaaaaaaaaaaaaaaaa",
                      },
                      .legend = {{'a', 0x0C}, {'d', 0x0F}, {'f', 0x17}, {'e', 0x1F}, {'b', 0xCF}, {'c', 0xF0}}});
    });
    run.runWholeProgram();
    EXPECT_EQ(looks, 1);
}

TEST(GoldenConditions, EnergyArrayDialog) {
    ExampleRun run;
    int looks = 0;
    run.platform.key(keys::f11).type("703165TY.CSV").key(keys::enter).checkpoint([&] {
        ++looks;
        expectWindow(run.platform,
                     {.column = 54, .row = 2,
                      .text = {
                          "╒═════╡ ENERGY YEAR ╞═════╕",
                          "│                         │",
                          "│  ┌──────┐               │",
                          "│  │    35│degrees tilt   │",
                          "│  └──────┘               │",
                          "│  ┌──────┐               │",
                          "│  │   180│degrees azimuth│",
                          "│  └──────┘               │",
                          "│  ┌──────┐               │",
                          "│  │    .2│albedo         │",
                          "│  └──────┘               │",
                          "│        ╔══════╗         │",
                          "│        ║  ok  ║         │",
                          "│        ╚══════╝         │",
                          "│                         │",
                          "│ The array's tilt from   │",
                          "│ horizontal: 0 lies flat,│",
                          "│ 90 stands upright.      │",
                          "│                         │",
                          "│                         │",
                          "│                         │",
                          "│                         │",
                          "╘═════════════════════════╛",
                      },
                      .attrs = {
                          "aaaaaaabbbbbbbbbbbbbaaaaaaa",
                          "aaaaaaaaaaaaaaaaaaaaaaaaaaa",
                          "aaaccccccccaaaaaaaaaaaaaaaa",
                          "aaacddddddcccccccccccccaaaa",
                          "aaaccccccccaaaaaaaaaaaaaaaa",
                          "aaaccccccccaaaaaaaaaaaaaaaa",
                          "aaaccccccccccccccccccccccca",
                          "aaaccccccccaaaaaaaaaaaaaaaa",
                          "aaaccccccccaaaaaaaaaaaaaaaa",
                          "aaaccccccccccccccaaaaaaaaaa",
                          "aaaccccccccaaaaaaaaaaaaaaaa",
                          "aaaaaaaaaeeeeeeeeaaaaaaaaaa",
                          "aaaaaaaaaeffffffeaaaaaaaaaa",
                          "aaaaaaaaaeeeeeeeeaaaaaaaaaa",
                          "aaaaaaaaaaaaaaaaaaaaaaaaaaa",
                          "acgggggggggggggggggggggccca",
                          "aggggggggggggggggggggggggga",
                          "agggggggggggggggggggcccccca",
                          "accccccccccccccccccccccccca",
                          "accccccccccccccccccccccccca",
                          "accccccccccccccccccccccccca",
                          "accccccccccccccccccccccccca",
                          "aaaaaaaaaaaaaaaaaaaaaaaaaaa",
                      },
                      .legend = {{'g', 0x07}, {'a', 0x0C}, {'c', 0x0F}, {'f', 0x17}, {'e', 0x1F}, {'b', 0xCF}, {'d', 0xF0}}});
    });
    run.runWholeProgram();
    EXPECT_EQ(looks, 1);
}

}  // namespace
}  // namespace suntally::testing
