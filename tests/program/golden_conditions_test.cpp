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
                          "│   ╔══════╗   ╔══════╗   │",
                          "│   ║  ok  ║   ║losses║   │",
                          "│   ╚══════╝   ╚══════╝   │",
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
                          "aaaaeeeeeeeeaaaeeeeeeeeaaaa",
                          "aaaaeffffffeaaaeffffffeaaaa",
                          "aaaaeeeeeeeeaaaeeeeeeeeaaaa",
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

// The array page's losses button opens the losses page, the defaults shown.
TEST(GoldenConditions, EnergyLossesPage) {
    ExampleRun run;
    int looks = 0;
    run.platform.key(keys::f11).type("703165TY.CSV").key(keys::enter);
    for (int k = 0; k < 4; ++k) run.platform.key(keys::tab);
    run.platform.key(keys::enter).checkpoint([&] {
        ++looks;
        expectWindow(run.platform, {.column = 54, .row = 2,
                      .text = {
                          "╒═══════╡ LOSSES ╞════════╕",
                          "│                         │",
                          "│   YES  glass reflects   │",
                          "│    NO  air-mass spectrum│",
                          "│    NO  wind cools cells │",
                          "│    NO  isotropic sky    │",
                          "│    NO  file's albedo    │",
                          "│                         │",
                          "│ soiling         0 %     │",
                          "│ degrading      .5 %/year│",
                          "│ life           20 years │",
                          "│                         │",
                          "│        ╔══════╗         │",
                          "│        ║  ok  ║         │",
                          "│        ╚══════╝         │",
                          "│ YES: the glass reflects │",
                          "│ more of the light the   │",
                          "│ more it slants (angle   │",
                          "│ of incidence).          │",
                          "│                         │",
                          "│                         │",
                          "│                         │",
                          "╘═════════════════════════╛",
                      },
                      .attrs = {
                          "aaaaaaaaabbbbbbbbaaaaaaaaaa",
                          "accccccccccccccccccccccccca",
                          "accccccccccccccccccccccccca",
                          "accccccccccccccccccccccccca",
                          "accccccccccccccccccccccccca",
                          "accccccccccccccccccccccccca",
                          "accccccccccccccccccccccccca",
                          "accccccccccccccccccccccccca",
                          "acaaaaaaacccccccccccaccccca",
                          "acaaaaaaaaacccccccccaaaaaaa",
                          "acaaaaccccccccccccccaaaaaca",
                          "accccccccccccccccccccccccca",
                          "accccccccddddddddccccccccca",
                          "accccccccdeeeeeedccccccccca",
                          "accccccccddddddddccccccccca",
                          "acfffffffffffffffffffffffca",
                          "affffffffffffffffffffffccca",
                          "affffffffffffffffffffffccca",
                          "afffffffffffffffcccccccccca",
                          "accccccccccccccccccccccccca",
                          "accccccccccccccccccccccccca",
                          "accccccccccccccccccccccccca",
                          "aaaaaaaaaaaaaaaaaaaaaaaaaaa",
                      },
                      .legend = {{'f', 0x07}, {'a', 0x0C}, {'c', 0x0F}, {'e', 0x17}, {'d', 0x1F}, {'b', 0xCF}}});
    });
    run.runWholeProgram();
    EXPECT_EQ(looks, 1);
}

}  // namespace
}  // namespace suntally::testing
