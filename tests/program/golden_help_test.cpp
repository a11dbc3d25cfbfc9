// Golden windows of the help: the help window of every place that has one
// (the views, the dialogs they open and the module file chooser's) and the
// background pages of the ADVANCED.DOC the program finds (the topic
// list and a found word), each compared whole, text and attributes, at a
// checkpoint of a run of the program on the example files.
#include <gtest/gtest.h>

#include "files/data_file_select.h"
#include "program/screen_expect.h"
#include "program/shell_scenario.h"

namespace suntally::testing {
namespace {

// The program on its main screen after the first calculation of the
// examples, with the weather file F11 asks for.
struct ExampleRun : ScriptedRun {
    // The constructor prepares a run without starting it: it puts files into the folder and queues
    // keys on the platform, and the program reads both once the test calls runWholeProgram. A test
    // can therefore go on adding keys and checkpoints after construction. What it adds lands
    // behind the keys queued here, so it meets the program on the main screen and not in the
    // introduction.
    ExampleRun() {
        // Four kinds of file are written: the user file, the module file, the wire table and the
        // weather file. They keep their example names because the scripts refer to them by name:
        // the weather file's name is typed letter by letter at F11 further down, so renaming it
        // here without changing the typed text would leave that prompt asking for a file the
        // folder does not hold.
        for (const char* name : {"DEFAULT.USR", "PV36.MOD", "COPPER.WIR", "703165TY.CSV"})
            folder.write(name, exampleFile(name));
        // This comes before the ESC below because the script is played in the order it is queued:
        // the introduction has to be over before a key can mean anything to the main screen.
        passIntroduction(platform);
        // The last key of the shared beginning. From here a test's own first key, such as F8 or
        // F1, is taken by the main screen with the results of the examples already calculated.
        platform.key(keys::escape);
    }
    // Counts the golden checkpoints that were reached. The comparisons sit inside callbacks, and a
    // callback that is not called compares nothing and so fails nothing; the count is what turns a
    // checkpoint the run did not reach into a failure. It starts at 0 for each run object, and the
    // constructor leaves it alone.
    int looks = 0;
};

// One run of the program visits six places in turn: the I-V curve, the picture, the conditions,
// the units, the array dialog and the energy year. The script is written first, a key group and a
// checkpoint for each place, and is then played by the single runWholeProgram call near the end.
// Because it is one run, each stop has to hand the program back in the state the next stop
// expects; a key too many or too few at one place shifts all the places after it.
TEST(GoldenHelp, HelpWindowOfEveryPlace) {
    // The callbacks below capture this object by reference and are kept in its own platform until
    // the program runs. It must therefore stay where it is, in this scope, until runWholeProgram
    // has returned.
    ExampleRun run;
    // F8 opens the view and F1 its help, and the checkpoint follows both, so that it sees the
    // screen with the help window open. The callback is queued with the keys and does not run on
    // this line: it is called when the program has come to this place in the script. A checkpoint
    // put before F1 would compare the view itself with the text of the help.
    run.platform.keys({keys::f8, keys::f1}).checkpoint([&] {
        // The count goes up before the comparison, so it says that the place was reached, whatever
        // the comparison finds. A wrong window and a missed window then show up as two different
        // failures. The window expected here is 23 rows of 70 cells from column 6 and row 2, so it
        // covers columns 6 to 75 and rows 2 to 24. The text and attribute blocks each need 23
        // rows, and a line added to the one needs its line in the other.
        ++run.looks;
        // F8: the I-V curve view
        expectWindow(run.platform,
                     {.column = 6,
                      .row = 2,
                      .text = {
                          "╔══════════════════════╣ HELP: I-V CURVE (F8) ╠══════════════════════╗",
                          "║ Left Up             step the displayed gauge to the next thicker   ║",
                          "║                     one                                            ║",
                          "║ Right Dn            step it to the next thinner one                ║",
                          "║ ENTER               leave, keeping the gauge shown for the results ║",
                          "║ ESC                 leave, the gauge the view came with displayed  ║",
                          "║                     again                                          ║",
                          "║ F7                  save the plot as an SVG picture (asks for a    ║",
                          "║                     name)                                          ║",
                          "║ F1                  this help; F1 again here: the background pages ║",
                          "║                                                                    ║",
                          "║ The curve is the whole array's: the module file's curve at the     ║",
                          "║ conditions of F9, its volts times the modules in series, its amps  ║",
                          "║ times the strings. The load line from the battery voltage adds the ║",
                          "║ drops of the wire and the path.                                    ║",
                          "║                                                                    ║",
                          "║ Each dot is a gauge's operating point, where its load line meets   ║",
                          "║ the curve; the displayed gauge's dot stands out, the optimum and   ║",
                          "║ minimum gauges have their own marks and M is the maximum power     ║",
                          "║ point. A click on a dot displays that gauge. The figures on the    ║",
                          "║ right are those of the RESULTS window for the gauge shown.         ║",
                          "║ more: F1 again for the background pages      ENTER or ESC: back    ║",
                          "╚════════════════════════════════════════════════════════════════════╝",
                      },
                      .attrs = {
                          "aaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaa",
                          "aaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaa",
                          "aaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaa",
                          "aaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaa",
                          "aaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaa",
                          "aaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaa",
                          "aaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaa",
                          "aaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaa",
                          "aaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaa",
                          "aaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaa",
                          "aaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaa",
                          "aaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaa",
                          "aaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaa",
                          "aaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaa",
                          "aaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaa",
                          "aaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaa",
                          "aaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaa",
                          "aaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaa",
                          "aaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaa",
                          "aaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaa",
                          "aaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaa",
                          "aaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaa",
                          "aaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaa",
                      },
                      .legend = {{'a', 0x1F}}});
    });
    // Two keys for two layers: the first ESC closes the help window, the second leaves the I-V
    // curve view for the main screen. By the view's own help, ESC brings back the gauge the view
    // came with while ENTER would keep the one shown, so leaving with ESC hands the results on
    // unchanged to the next places. With one ESC too few, F12 would arrive while the view is still
    // open.
    run.platform.keys({keys::escape, keys::escape});
    // The same pattern as for F8: the key of the view, then F1, then the checkpoint. F1 gives a
    // different window here because the help belongs to the place that is open when it is pressed,
    // which is why every place needs its own golden window.
    run.platform.keys({keys::f12, keys::f1}).checkpoint([&] {
        // This window has the same place and size as the one of F8, though its text is one line
        // shorter: an empty row stands above the foot line to fill it up. When the help text grows
        // or shrinks by a line, the number of empty rows here changes the other way and the total
        // stays at 23. The key lines at the top are close to those of F8 but not equal: F7 saves
        // "the picture as an SVG" here, in one line where F8 takes two.
        ++run.looks;
        // F12: the picture of the system
        expectWindow(run.platform,
                     {.column = 6,
                      .row = 2,
                      .text = {
                          "╔═══════════════╣ HELP: PICTURE OF THE SYSTEM (F12) ╠════════════════╗",
                          "║ Left Up             step the displayed gauge to the next thicker   ║",
                          "║                     one                                            ║",
                          "║ Right Dn            step it to the next thinner one                ║",
                          "║ ENTER               leave, keeping the gauge shown for the results ║",
                          "║ ESC                 leave, the gauge the view came with displayed  ║",
                          "║                     again                                          ║",
                          "║ F7                  save the picture as an SVG (asks for a name)   ║",
                          "║ F1                  this help; F1 again here: the background pages ║",
                          "║                                                                    ║",
                          "║ The system for the displayed gauge: the array, the two conductors, ║",
                          "║ the static and resistive drops, the battery or the tracker. A      ║",
                          "║ click on a conductor's label steps to the next gauge.              ║",
                          "║                                                                    ║",
                          "║ The array's meters read its volts (a module's times the modules in ║",
                          "║ series) and amps (a module's times the strings); each drop shows   ║",
                          "║ its volts and the watts it loses; the battery's meter reads its    ║",
                          "║ voltage, the tracker's what reaches its input. The useable watts,  ║",
                          "║ the cost per useable watt and the optimum and minimum gauges are   ║",
                          "║ those of the RESULTS window.                                       ║",
                          "║                                                                    ║",
                          "║ more: F1 again for the background pages      ENTER or ESC: back    ║",
                          "╚════════════════════════════════════════════════════════════════════╝",
                      },
                      .attrs = {
                          "aaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaa",
                          "aaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaa",
                          "aaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaa",
                          "aaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaa",
                          "aaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaa",
                          "aaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaa",
                          "aaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaa",
                          "aaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaa",
                          "aaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaa",
                          "aaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaa",
                          "aaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaa",
                          "aaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaa",
                          "aaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaa",
                          "aaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaa",
                          "aaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaa",
                          "aaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaa",
                          "aaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaa",
                          "aaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaa",
                          "aaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaa",
                          "aaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaa",
                          "aaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaa",
                          "aaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaa",
                          "aaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaa",
                      },
                      .legend = {{'a', 0x1F}}});
    });
    // The first ESC closes the help, the second leaves the picture; as in the I-V curve view it
    // restores the gauge the view came with. The conditions dialog asked for next therefore opens
    // from the main screen.
    run.platform.keys({keys::escape, keys::escape});
    // F1 follows F9 at once, before TAB or ENTER has moved the focus, and nothing is typed into
    // the dialog. That matters for leaving it again: ESC in this dialog takes the conditions as ok
    // does, so a value typed here would be carried into the places that follow.
    run.platform.keys({keys::f9, keys::f1}).checkpoint([&] {
        // The line with "file's own" looks two characters too long in the source: each quotation
        // mark is written with a backslash, which the compiler drops, so the row still fills 70
        // cells like its neighbours. Five empty rows fill the window before the foot line. The
        // frame characters take three bytes each in UTF-8, so a text row with two of them has 66
        // more than its two frames' worth of plain text in cells, and rows are to be counted in
        // characters and not in bytes.
        ++run.looks;
        // F9: the conditions, the focus on its first field
        expectWindow(run.platform,
                     {.column = 6,
                      .row = 2,
                      .text = {
                          "╔═════════════════════╣ HELP: CONDITIONS (F9) ╠══════════════════════╗",
                          "║ TAB Shift-TAB Dn Up to the next or the previous item               ║",
                          "║ ENTER               to the next item; on a button: press it        ║",
                          "║ ESC                 take the conditions like ok                    ║",
                          "║ F1                  this help; F1 again here: the background pages ║",
                          "║                                                                    ║",
                          "║ The results are for one cell temperature and one irradiance. Give  ║",
                          "║ the cell temperature, or an ambient temperature and the NOCT from  ║",
                          "║ which the cell's follows.                                          ║",
                          "║                                                                    ║",
                          "║ The module file's curve is translated to them: procedure 1 and 2   ║",
                          "║ move the measured points with alpha, beta, a, Rs and kappa;        ║",
                          "║ procedure 3 fits the module's model to the curve and carries it.   ║",
                          "║ \"file's own\" goes back to the conditions the curve was measured    ║",
                          "║ at. The coefficients come from the module file when it holds them, ║",
                          "║ else they are estimated from the curve.                            ║",
                          "║                                                                    ║",
                          "║                                                                    ║",
                          "║                                                                    ║",
                          "║                                                                    ║",
                          "║                                                                    ║",
                          "║ more: F1 again for the background pages      ENTER or ESC: back    ║",
                          "╚════════════════════════════════════════════════════════════════════╝",
                      },
                      .attrs = {
                          "aaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaa",
                          "aaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaa",
                          "aaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaa",
                          "aaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaa",
                          "aaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaa",
                          "aaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaa",
                          "aaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaa",
                          "aaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaa",
                          "aaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaa",
                          "aaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaa",
                          "aaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaa",
                          "aaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaa",
                          "aaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaa",
                          "aaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaa",
                          "aaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaa",
                          "aaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaa",
                          "aaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaa",
                          "aaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaa",
                          "aaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaa",
                          "aaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaa",
                          "aaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaa",
                          "aaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaa",
                          "aaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaa",
                      },
                      .legend = {{'a', 0x1F}}});
    });
    // The first ESC closes the help. The second does not cancel the dialog: as its help says, ESC
    // takes the conditions like ok. Since no field was changed, the conditions taken are those the
    // dialog opened with, and the run goes on with the same results as before.
    run.platform.keys({keys::escape, keys::escape});
    // Alt+U is built with altLetter from the capital letter, the way the window's title writes it.
    // The dialog is again left untouched, with the cursor where it opens, before F1 asks for the
    // help.
    run.platform.keys({keys::altLetter('U'), keys::f1}).checkpoint([&] {
        // The text is short, so eight empty rows stand between its last line and the foot line to
        // bring the window to the 23 rows it shares with the other places. These rows are part of
        // the expectation: leftovers of the dialog showing through the lower half of the help
        // window would fail here.
        ++run.looks;
        // Alt+U: the units dialog
        expectWindow(run.platform,
                     {.column = 6,
                      .row = 2,
                      .text = {
                          "╔══════════════════════╣ HELP: UNITS (Alt+U) ╠═══════════════════════╗",
                          "║ TAB Shift-TAB Dn Up to the next or the previous group or button    ║",
                          "║ SPACE               mark the choice under the cursor, or press ok  ║",
                          "║ ENTER               to the next item; on ok: take the units        ║",
                          "║ ESC                 take the units like ok                         ║",
                          "║ F1                  this help; F1 again here: the background pages ║",
                          "║                                                                    ║",
                          "║ Distances in feet or metres, and the money's sign and decimals,    ║",
                          "║ only change how the system is shown and typed: the files keep feet ║",
                          "║ and the amounts as typed.                                          ║",
                          "║                                                                    ║",
                          "║ A wire table of square millimetres names its sizes in mm2 whatever ║",
                          "║ the units.                                                         ║",
                          "║                                                                    ║",
                          "║                                                                    ║",
                          "║                                                                    ║",
                          "║                                                                    ║",
                          "║                                                                    ║",
                          "║                                                                    ║",
                          "║                                                                    ║",
                          "║                                                                    ║",
                          "║ more: F1 again for the background pages      ENTER or ESC: back    ║",
                          "╚════════════════════════════════════════════════════════════════════╝",
                      },
                      .attrs = {
                          "aaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaa",
                          "aaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaa",
                          "aaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaa",
                          "aaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaa",
                          "aaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaa",
                          "aaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaa",
                          "aaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaa",
                          "aaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaa",
                          "aaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaa",
                          "aaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaa",
                          "aaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaa",
                          "aaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaa",
                          "aaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaa",
                          "aaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaa",
                          "aaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaa",
                          "aaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaa",
                          "aaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaa",
                          "aaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaa",
                          "aaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaa",
                          "aaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaa",
                          "aaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaa",
                          "aaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaa",
                          "aaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaa",
                      },
                      .legend = {{'a', 0x1F}}});
    });
    // As in the conditions dialog, the second ESC takes the units as ok would. No choice was
    // marked, so feet or metres and the money's format stay as they were for the energy year that
    // follows.
    run.platform.keys({keys::escape, keys::escape});
    // F11 asks for the weather file before anything else, so the name is typed and ended with
    // ENTER, and the array dialog then opens by itself. The name must be the one the constructor
    // wrote into the folder. F1 comes after the ENTER, so the help is that of the array dialog and
    // not that of the file prompt; the title with "THE ARRAY" tells the two stages of F11 apart.
    run.platform.key(keys::f11).type("703165TY.CSV").keys({keys::enter, keys::f1}).checkpoint([&] {
        // This is the first of the two windows that F11 leads to. ESC in this dialog goes back
        // without running the year, unlike in the conditions and units dialogs where it accepts,
        // and the help text compared here states that difference. The script below depends on it:
        // it has to press ok to reach the year.
        ++run.looks;
        // F11: the array dialog
        expectWindow(run.platform,
                     {.column = 6,
                      .row = 2,
                      .text = {
                          "╔═══════════════╣ HELP: ENERGY YEAR: THE ARRAY (F11) ╠═══════════════╗",
                          "║ TAB Shift-TAB Dn Up to the next or the previous item               ║",
                          "║ ENTER               to the next item; on ok: run the year          ║",
                          "║ ESC                 back without running the year                  ║",
                          "║ F1                  this help; F1 again here: the background pages ║",
                          "║                                                                    ║",
                          "║ The array's tilt from horizontal, the way it faces (azimuth from   ║",
                          "║ north eastward) and the albedo, the share of sunlight the ground   ║",
                          "║ reflects, decide how much of each hour's sun of the weather file   ║",
                          "║ falls on the modules.                                              ║",
                          "║                                                                    ║",
                          "║ They are kept for the run; the year is worked out with them once   ║",
                          "║ ok is pressed.                                                     ║",
                          "║                                                                    ║",
                          "║                                                                    ║",
                          "║                                                                    ║",
                          "║                                                                    ║",
                          "║                                                                    ║",
                          "║                                                                    ║",
                          "║                                                                    ║",
                          "║                                                                    ║",
                          "║ more: F1 again for the background pages      ENTER or ESC: back    ║",
                          "╚════════════════════════════════════════════════════════════════════╝",
                      },
                      .attrs = {
                          "aaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaa",
                          "aaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaa",
                          "aaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaa",
                          "aaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaa",
                          "aaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaa",
                          "aaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaa",
                          "aaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaa",
                          "aaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaa",
                          "aaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaa",
                          "aaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaa",
                          "aaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaa",
                          "aaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaa",
                          "aaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaa",
                          "aaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaa",
                          "aaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaa",
                          "aaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaa",
                          "aaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaa",
                          "aaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaa",
                          "aaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaa",
                          "aaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaa",
                          "aaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaa",
                          "aaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaa",
                          "aaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaa",
                      },
                      .legend = {{'a', 0x1F}}});
    });
    // The ESC closes the help and leaves the array dialog open on its first field. The four ENTERs
    // then walk through it: the first goes from the tilt to the azimuth, the second to the albedo,
    // the third to ok, and the fourth presses ok and runs the year with the values the dialog
    // offered. F1 then asks for the help of the energy year view. A field added to the dialog
    // needs one more ENTER here, or the F1 would open the dialog's help again.
    run.platform.keys({keys::escape, keys::enter, keys::enter, keys::enter, keys::enter, keys::f1}).checkpoint([&] {
        // The energy year has the longest list of keys of the six places: fourteen rows before the
        // first empty one, so the text fills the window down to the foot line with no padding. One
        // more line of help would not fit in 23 rows beside the present text, and a change to this
        // text means saving a line elsewhere in it.
        ++run.looks;
        // F11: the energy year
        expectWindow(run.platform,
                     {.column = 6,
                      .row = 2,
                      .text = {
                          "╔════════════════════╣ HELP: ENERGY YEAR (F11) ╠═════════════════════╗",
                          "║ Left Up             step the displayed gauge to the next thicker   ║",
                          "║                     one                                            ║",
                          "║ Right Dn            step it to the next thinner one                ║",
                          "║ ENTER               leave, keeping the gauge shown for the results ║",
                          "║ ESC                 leave, the gauge the view came with displayed  ║",
                          "║                     again                                          ║",
                          "║ Y W D               the year, a week or a day of the displayed     ║",
                          "║                     gauge                                          ║",
                          "║ PgUp PgDn Home End  a day (week) back or on; the first or last day ║",
                          "║ F4 A F9             change the weather file, the array, the        ║",
                          "║                     conditions                                     ║",
                          "║ F7                  save the table (CSV) or the months and day     ║",
                          "║                     (SVG)                                          ║",
                          "║ F1                  this help; F1 again here: the background pages ║",
                          "║                                                                    ║",
                          "║ Each hour's sun on the array and cell temperature carry the        ║",
                          "║ module's curve; kWh is the first year's useable energy at the      ║",
                          "║ battery. The cost per kWh is the total cost over the energy of the ║",
                          "║ system's whole life: L marks the lowest, O the optimum by cost per ║",
                          "║ watt.                                                              ║",
                          "║ more: F1 again for the background pages      ENTER or ESC: back    ║",
                          "╚════════════════════════════════════════════════════════════════════╝",
                      },
                      .attrs = {
                          "aaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaa",
                          "aaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaa",
                          "aaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaa",
                          "aaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaa",
                          "aaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaa",
                          "aaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaa",
                          "aaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaa",
                          "aaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaa",
                          "aaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaa",
                          "aaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaa",
                          "aaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaa",
                          "aaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaa",
                          "aaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaa",
                          "aaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaa",
                          "aaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaa",
                          "aaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaa",
                          "aaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaa",
                          "aaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaa",
                          "aaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaa",
                          "aaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaa",
                          "aaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaa",
                          "aaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaa",
                          "aaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaa",
                      },
                      .legend = {{'a', 0x1F}}});
    });
    // The first ESC closes the help and the second leaves the energy year, restoring the gauge it
    // came with. They are queued after the last checkpoint so that the run does not end inside a
    // help window.
    run.platform.keys({keys::escape, keys::escape});
    // Up to this line the test has only built a script; here the program runs and takes the keys
    // one by one, and the six callbacks are called on the way. The checks of the counters have to
    // come after this call: before it looks is still 0 and the keys are still waiting.
    run.runWholeProgram();
    // Six stands for F8, F12, F9, Alt+U and the two stages of F11. A place added to the script
    // raises this number by one, and forgetting to raise it fails the test, which is a reminder
    // that the count and the checkpoints belong together.
    EXPECT_EQ(run.looks, 6);
    // The script must also be used up: keys left over mean that the program ended, or stopped
    // asking for input, earlier than the script supposes. EXPECT_EQ does not stop the test, so
    // this is still checked and reported when the count above is wrong, and the two figures
    // together help to find the place where the script and the program parted.
    EXPECT_EQ(run.platform.pendingInput(), 0u);
}

// F1 twice from the main screen: the first page of the installed document's
// topics; then its fifth topic and the second match of a word typed there.
TEST(GoldenHelp, BackgroundTopicsAndAFoundWordOfTheInstalledDocument) {
    // A fresh run with its own folder, script and count, so nothing of the test above carries
    // over. The weather file is written here too, as part of the common beginning, though this
    // script does not ask for it.
    ExampleRun run;
    // The first F1 opens the main screen's help window and the second, pressed inside it, goes on
    // to the background pages, as the line "F1 again here: the background pages" promises in the
    // windows of the test above. The help window between the two is passed without a comparison;
    // the checkpoint sees the list that the second F1 brings.
    run.platform.keys({keys::f1, keys::f1}).checkpoint([&] {
        // This window is larger than the help windows: 80 cells by 25 rows from column 1 and row
        // 1. Nineteen topics stand in its rows 4 to 22. The legend has a second letter, b, for the
        // bar: it lies on the fourth row, from column 4, where the topic's number begins, to
        // column 77, leaving three cells of the plain attribute on either side. The titles come
        // from the installed document, so renaming, adding or moving a topic in ADVANCED.DOC
        // changes the rows expected here.
        ++run.looks;
        // the topic list, the bar on the first
        expectWindow(run.platform,
                     {.column = 1,
                      .row = 1,
                      .text = {
                          "┌─────────────────────────┤ BACKGROUND: ADVANCED.DOC ├─────────────────────────┐",
                          "│ Topics:                                                                      │",
                          "│                                                                              │",
                          "│  1. WHAT THE PROGRAM COMPUTES                                                │",
                          "│  2. STARTING THE PROGRAM                                                     │",
                          "│  3. THE SYSTEM DESCRIPTION                                                   │",
                          "│  4. PREPARING A CALCULATION (BOTH MODES)                                     │",
                          "│  5. BATTERY MODE: THE OPERATING POINT                                        │",
                          "│  6. MPT MODE: THE MAXIMUM POWER POINT                                        │",
                          "│  7. PRICES, THE OPTIMUM, THE MINIMUM AND THE DISPLAYED GAUGE                 │",
                          "│  8. WHAT EACH RESULT MEANS                                                   │",
                          "│  9. MESSAGES OF THE CALCULATION                                              │",
                          "│  10. DATA FILES IN GENERAL                                                   │",
                          "│  11. MODULE DATA FILES (*.MOD)                                               │",
                          "│  12. MAKING A MODULE FILE FROM MEASURED POINTS                               │",
                          "│  13. WIRE DATA FILES (*.WIR)                                                 │",
                          "│  14. USER FILES (*.USR)                                                      │",
                          "│  15. NUMBER FIELDS AND THEIR LIMITS                                          │",
                          "│  16. EXPORT TO A TEXT FILE                                                   │",
                          "│  17. THE PRINTED REPORT                                                      │",
                          "│  18. PRINTING ON LINUX                                                       │",
                          "│  19. THE COMMAND LINE                                                        │",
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
    });
    // The bar starts on topic 1, so four Downs bring it to 2, 3, 4 and 5, and ENTER opens topic 5.
    // The word is typed after that ENTER, because the search belongs to the opened page and
    // letters sent earlier would go to the list. A topic put in front of the fifth in the document
    // would make the same four Downs open another section.
    run.platform.keys({keys::down, keys::down, keys::down, keys::down, keys::enter}).type("excess");
    // Two ENTERs go to the second match. On this page the word stands first in the formula that
    // begins "excess = Vj x series" and next in "the smallest excess that is not", and it is the
    // latter that is expected to be marked. Typing the word thus uses up no match by itself; if it
    // did, the two ENTERs would end on the third, in "An excess of exactly 0 counts".
    run.platform.keys({keys::enter, keys::enter}).checkpoint([&] {
        // The mark can be checked by counting: the sentence "The operating point is the point with
        // the smallest " has 51 characters and follows one cell of frame, so the word takes
        // columns 53 to 58 of the window's row 16, which are the six cells with the letter b. The
        // other matches on the page keep the plain attribute. The foot line shows the word with
        // the cursor behind it and the keys of the search, in place of the keys of the list.
        // Rewrapping this section of the document moves both the text and the mark.
        ++run.looks;
        // the section's first page, the second excess marked
        expectWindow(run.platform,
                     {.column = 1,
                      .row = 1,
                      .text = {
                          "┌───────────────────┤ 5. BATTERY MODE: THE OPERATING POINT ├───────────────────┐",
                          "│5. BATTERY MODE: THE OPERATING POINT                                          │",
                          "│====================================                                          │",
                          "│                                                                              │",
                          "│The battery holds its terminal voltage at the battery voltage. Between the    │",
                          "│array and the battery lie the static drop and the path resistance             │",
                          "│                                                                              │",
                          "│  path resistance = wire resistance + resistive drop.                         │",
                          "│                                                                              │",
                          "│For each gauge, the points of the module curve are scanned from the           │",
                          "│short-circuit end. For point j (volts Vj, amps Ij of one module):             │",
                          "│                                                                              │",
                          "│  excess = Vj x series - battery voltage - static drop                        │",
                          "│           - Ij x path resistance x parallel                                  │",
                          "│                                                                              │",
                          "│The operating point is the point with the smallest excess that is not         │",
                          "│negative: the first point at which the array's voltage covers the battery     │",
                          "│voltage plus both drops. An excess of exactly 0 counts; among equal           │",
                          "│excesses the first point wins. There is no interpolation between points:      │",
                          "│the spacing of the points near the operating point is the resolution of       │",
                          "│the result (see section 12).                                                  │",
                          "│                                                                              │",
                          "│With the accepted point (module current I):                                   │",
                          "│          Find: excess_   ENTER next match   Backspace   ESC clears           │",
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
                          "aaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaa",
                          "aaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaa",
                          "aaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaa",
                          "aaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaa",
                          "aaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaa",
                          "aaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaa",
                          "aaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaabbbbbbaaaaaaaaaaaaaaaaaaaaaa",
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
    });
    // More keys are needed here than to leave a help window, because a search is still open: the
    // page's foot line says that ESC clears it, so the first ESC goes into that and does not yet
    // leave the page. The list of topics, too, is left with ESC by its own foot line. Taking a key
    // away from this group leaves the run one layer deeper than the script supposes.
    run.platform.keys({keys::escape, keys::escape, keys::escape, keys::enter, keys::escape});
    // The whole script, from the introduction to the last ESC, is played here, and both
    // checkpoints are called during this call. The comparison of the found word depends on the one
    // before only through the state of the program: the list has to be open with its bar on topic
    // 1.
    run.runWholeProgram();
    // Two looks: the topic list and the page with the found word. If the document could not be
    // opened as expected, so that the run went another way and missed a checkpoint, it would show
    // here.
    EXPECT_EQ(run.looks, 2);
    // As in the test above, nothing of the script may be left. This matters more after a search,
    // where the number of ESCs needed depends on whether a word is still typed.
    EXPECT_EQ(run.platform.pendingInput(), 0u);
}

// The module file chooser's library and datasheet dialogs: the help window
// of the library's list, of its price form and of the datasheet form; each
// closed, the dialog is back as it was (the forms by their characters: a
// text entry's highlight is what a key ends).
TEST(GoldenHelp, HelpWindowsOfTheModuleDialogs) {
    // The plain ScriptedRun is used in place of ExampleRun, so no example files are written and no
    // keys for an introduction are queued. The test does not run the main program: it calls the
    // module file chooser directly at the end, and its first key has to find the chooser already
    // open.
    ScriptedRun run;
    // ScriptedRun is used here without the counter that ExampleRun adds, so the test keeps its
    // own. The callbacks hold it by reference, and like before it must outlive the call that plays
    // the script.
    int looks = 0;
    // Holds the picture of the dialog taken last before its help was opened. One string serves all
    // three dialogs in turn, each keep overwriting the one before, so every keep has to be
    // followed by its same before the next keep is reached.
    std::string before;
    // Queued just before an F1, when the dialog is in the state the user would return to. It
    // captures by reference, so the callback can be queued several times and each call still
    // writes to the one string above.
    const auto keep = [&] { before = run.platform.dump(); };
    // The counterpart of keep, queued right after the key that closes the help. It compares the
    // screen at that moment with the picture taken, which shows that the help window put back what
    // it had covered and that the closing key was not passed on to the dialog in a way that
    // changes its characters. Neither of the two callbacks raises looks, so that stays a count of
    // help windows.
    const auto same = [&] { EXPECT_EQ(run.platform.dump(), before); };
    // Alt+L opens the library from the chooser, and the typed word narrows the list to the modules
    // whose maker or model holds it, in any case of letters. The word is typed before keep, so the
    // picture holds the narrowed list and the typed word, and same later shows that opening the
    // help has lost neither. At least one module of the installed table must match, since a later
    // ENTER makes a file of the one under the bar.
    run.platform.key(keys::altLetter('L')).type("spr-e20").checkpoint(keep).key(keys::f1).checkpoint([&] {
        // The first of three looks. It is counted by this callback and not by the keep queued just
        // before F1, which sees the list while the help is not yet open.
        ++looks;
        // The window has the size and place of those of the main program's views: 70 by 23 from
        // column 6 and row 2. The expectation covers the window's own cells; that the list beneath
        // is intact is left to the same checkpoint after it closes. The first key line differs
        // from the other dialogs because letters and digits are the search here, and so cannot
        // serve as commands.
        expectWindow(run.platform,
                     {.column = 6,
                      .row = 2,
                      .text = {
                          "╔══════════════════╣ HELP: MODULE LIBRARY (Alt+L) ╠══════════════════╗",
                          "║ letters, digits     words of the maker and the model, in any case  ║",
                          "║ Backspace           take the last letter back                      ║",
                          "║ Up Dn PgUp PgDn     move the bar a module or a page                ║",
                          "║ Home End            to the first or the last module shown          ║",
                          "║ ENTER               make a file of the module under the bar        ║",
                          "║ ESC                 back to the module file chooser                ║",
                          "║ F1                  this help; F1 again here: the background pages ║",
                          "║                                                                    ║",
                          "║ The library is the table of commercial modules installed with the  ║",
                          "║ program, each with the single-diode model fitted to its datasheet. ║",
                          "║ The list shows the modules whose maker or model holds every word   ║",
                          "║ typed: STC W is the power at 25 C and 1000 W/m2, Voc and Isc the   ║",
                          "║ open-circuit volts and short-circuit amps, Cells the cells in      ║",
                          "║ series.                                                            ║",
                          "║                                                                    ║",
                          "║ The file written holds the model's curve at 25 C and 1000 W/m2 and ║",
                          "║ the model itself, so that F9's procedure 3 carries it to other     ║",
                          "║ conditions. Its price and name are asked next; the file is loaded  ║",
                          "║ as if chosen.                                                      ║",
                          "║                                                                    ║",
                          "║ more: F1 again for the background pages      ENTER or ESC: back    ║",
                          "╚════════════════════════════════════════════════════════════════════╝",
                      },
                      .attrs = {
                          "aaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaa",
                          "aaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaa",
                          "aaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaa",
                          "aaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaa",
                          "aaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaa",
                          "aaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaa",
                          "aaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaa",
                          "aaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaa",
                          "aaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaa",
                          "aaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaa",
                          "aaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaa",
                          "aaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaa",
                          "aaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaa",
                          "aaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaa",
                          "aaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaa",
                          "aaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaa",
                          "aaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaa",
                          "aaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaa",
                          "aaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaa",
                          "aaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaa",
                          "aaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaa",
                          "aaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaa",
                          "aaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaa",
                      },
                      .legend = {{'a', 0x1F}}});
    });
    // The order in this chain matters. ESC closes the help, and same looks before anything else is
    // pressed, while the list should still be as it was. ENTER then reaches the list and not the
    // help, and opens the price form for the module under the bar. The next keep replaces the
    // picture of the list with that of the form, before F1 covers it. Pressing ENTER ahead of same
    // would compare the form with the list.
    run.platform.key(keys::escape).checkpoint(same).key(keys::enter).checkpoint(keep).key(keys::f1).checkpoint([&] {
        // The second look. The title says "MODULE FROM THE LIBRARY" where the window before said
        // "MODULE LIBRARY": the form has a help of its own though it was opened from within the
        // list, and this comparison would fail if F1 still gave the help of the list.
        ++looks;
        // The row with "Thin Film" is written with backslashes before its quotation marks, so it
        // is two characters longer in the source than on the screen, where it has 70 cells like
        // the rest. Seven empty rows fill the window below the text. All its cells, frame and
        // title included, have the one attribute of the letter a, so a single cell left in the
        // form's colours would be found.
        expectWindow(run.platform,
                     {.column = 6,
                      .row = 2,
                      .text = {
                          "╔═════════════════╣ HELP: MODULE FROM THE LIBRARY ╠══════════════════╗",
                          "║ TAB Shift-TAB Dn Up to the next or the previous item               ║",
                          "║ SPACE               mark the technology, or press a button         ║",
                          "║ ENTER               to the next item; on a button: press it        ║",
                          "║ ESC                 back without a file, as cancel                 ║",
                          "║ F1                  this help; F1 again here: the background pages ║",
                          "║                                                                    ║",
                          "║ The price of one module goes into the file and the form's Module   ║",
                          "║ Price field; none typed is 0. A \"Thin Film\" entry of the library   ║",
                          "║ names no kind of cell: the technology marked gives the band gap    ║",
                          "║ with which the curve is carried to other temperatures.             ║",
                          "║                                                                    ║",
                          "║ ok asks the file's name next; cancel on the name comes back to the ║",
                          "║ library.                                                           ║",
                          "║                                                                    ║",
                          "║                                                                    ║",
                          "║                                                                    ║",
                          "║                                                                    ║",
                          "║                                                                    ║",
                          "║                                                                    ║",
                          "║                                                                    ║",
                          "║ more: F1 again for the background pages      ENTER or ESC: back    ║",
                          "╚════════════════════════════════════════════════════════════════════╝",
                      },
                      .attrs = {
                          "aaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaa",
                          "aaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaa",
                          "aaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaa",
                          "aaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaa",
                          "aaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaa",
                          "aaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaa",
                          "aaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaa",
                          "aaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaa",
                          "aaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaa",
                          "aaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaa",
                          "aaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaa",
                          "aaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaa",
                          "aaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaa",
                          "aaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaa",
                          "aaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaa",
                          "aaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaa",
                          "aaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaa",
                          "aaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaa",
                          "aaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaa",
                          "aaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaa",
                          "aaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaa",
                          "aaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaa",
                          "aaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaa",
                      },
                      .legend = {{'a', 0x1F}}});
    });
    // This help is closed with ENTER, where the other two are closed with ESC; the foot line
    // offers both, and so both are tried. ENTER also has a meaning in the form beneath, where it
    // goes to the next item, so it has to end with the help window. After same, the first ESC
    // leaves the form without making a file and returns to the library, and the second returns
    // from the library to the chooser, where Alt+S can be pressed.
    run.platform.key(keys::enter).checkpoint(same).keys({keys::escape, keys::escape});
    // Alt+S opens the datasheet form from the chooser. Nothing is typed into it, so keep takes the
    // picture of the form as it opens, and F1 follows at once. The picture of the price form is no
    // longer needed, its same having been queued above.
    run.platform.key(keys::altLetter('S')).checkpoint(keep).key(keys::f1).checkpoint([&] {
        // The third and last look. Reaching it also shows that the two ESCs before Alt+S brought
        // the run back to the chooser, as a key sent to a form still open would not lead to this
        // window.
        ++looks;
        // The five key lines are the same as in the price form's help, as both forms are worked
        // with the same keys; the text below them is what tells the two apart. Four empty rows
        // stand above the foot line. A change to the wording of the shared key lines therefore has
        // to be made in both expectations.
        expectWindow(run.platform,
                     {.column = 6,
                      .row = 2,
                      .text = {
                          "╔════════════╣ HELP: MODULE FROM ITS DATASHEET (Alt+S) ╠═════════════╗",
                          "║ TAB Shift-TAB Dn Up to the next or the previous item               ║",
                          "║ SPACE               mark the technology, or press a button         ║",
                          "║ ENTER               to the next item; on a button: press it        ║",
                          "║ ESC                 back without a file, as cancel                 ║",
                          "║ F1                  this help; F1 again here: the background pages ║",
                          "║                                                                    ║",
                          "║ Type the datasheet's values at 25 C and 1000 W/m2: Voc and Isc,    ║",
                          "║ the voltage and current of the maximum power point, the cells in   ║",
                          "║ series; the coefficients of Isc and Voc in percent per degree C    ║",
                          "║ and the NOCT as the datasheet gives them.                          ║",
                          "║                                                                    ║",
                          "║ ok fits the single-diode model to them: its curve meets Isc, Voc   ║",
                          "║ and the maximum power point, and its Voc moves with temperature by ║",
                          "║ the Voc coefficient. A value no module has is refused with the     ║",
                          "║ reason, and what was typed stays. The file's name is asked next    ║",
                          "║ and the file is loaded as if chosen.                               ║",
                          "║                                                                    ║",
                          "║                                                                    ║",
                          "║                                                                    ║",
                          "║                                                                    ║",
                          "║ more: F1 again for the background pages      ENTER or ESC: back    ║",
                          "╚════════════════════════════════════════════════════════════════════╝",
                      },
                      .attrs = {
                          "aaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaa",
                          "aaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaa",
                          "aaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaa",
                          "aaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaa",
                          "aaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaa",
                          "aaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaa",
                          "aaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaa",
                          "aaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaa",
                          "aaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaa",
                          "aaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaa",
                          "aaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaa",
                          "aaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaa",
                          "aaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaa",
                          "aaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaa",
                          "aaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaa",
                          "aaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaa",
                          "aaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaa",
                          "aaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaa",
                          "aaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaa",
                          "aaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaa",
                          "aaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaa",
                          "aaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaa",
                          "aaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaa",
                      },
                      .legend = {{'a', 0x1F}}});
    });
    // The first ESC closes the help and same checks the form. Of the two that follow, one leaves
    // the form without a file, as cancel does, and the other leaves the chooser, so that the call
    // below can return. No dialog of this test is carried through with ok, so no module file is
    // made on the way.
    run.platform.key(keys::escape).checkpoint(same).keys({keys::escape, keys::escape});
    // The script is played here: loadModuleFile is called with the chooser as its source, opens
    // it, and takes all the keys queued above until the last ESC ends it. The lambda drops
    // whatever the call gives back, as the test is about what was on the screen meanwhile. The
    // checks below have to stand after this call, since before it no checkpoint has been called.
    run.until([&] { loadModuleFile(run.program, DataFileSource::chooser); });
    // Three help windows: the library's list, its price form and the datasheet form. The keep and
    // same checkpoints are not in this number, so adding another pair of them does not change it,
    // while another help window does.
    EXPECT_EQ(looks, 3);
    // With no keys left over, the last ESC of the script was really needed to close the chooser.
    // One layer fewer than supposed would leave a key waiting here, for instance if the price
    // form's ESC went straight back to the chooser.
    EXPECT_EQ(run.platform.pendingInput(), 0u);
}

}  // namespace
}  // namespace suntally::testing
