// The help of every place that has one: its keys and what its figures mean.
// A new place is one entry here and one name in HelpPlace.
#include "platform/key_codes.h"
#include "state/help.h"

namespace suntally {

namespace {

using namespace keys;

// The keys every dialog of the TIPS window shares.
const HelpKey formMoves{{tab, shiftTab, down, up}, "to the next or the previous item", "TAB Shift-TAB Dn Up"};
// The last line of every place's key list. With no names of its own it is shown through keyName as
// "F1". Its text fills the 46 columns beside the names (66 less 20) exactly, so a longer wording
// would take one more of the 20 rows in each window. Like formMoves it is set up at program start
// and copied into the table, so helpTexts must not be first called from the static initialiser of
// another source file.
const HelpKey helpKey{{f1}, "this help; F1 again here: the background pages"};

// The keys every full-screen view shares, with the view's own before F1.
std::vector<HelpKey> viewKeys(std::vector<HelpKey> own) {
    // These four lines cost six rows, not four: "step the displayed gauge to the next thicker one"
    // has 48 characters and the ESC text 51, and both wrap at 46. With the F1 line a view has used
    // 7 of its 20 rows before its own keys and paragraphs come. Each arrow line lists two codes,
    // one horizontal and one vertical arrow, because either steps the gauge the same way. ENTER
    // and ESC both leave the view but differ in which gauge remains, so their texts must stay
    // distinct.
    std::vector<HelpKey> lines = {
        {{left, up}, "step the displayed gauge to the next thicker one", "Left Up"},
        {{right, down}, "step it to the next thinner one", "Right Dn"},
        {{enter}, "leave, keeping the gauge shown for the results"},
        {{escape}, "leave, the gauge the view came with displayed again"},
    };
    // The view's own keys go behind ESC and before F1, in the order the caller gives them. The
    // energy view passes four lines and so gets 4 + 4 + 1 = 9; the curve and picture views pass
    // one each and get 6. An empty list would simply leave the five shared lines.
    lines.insert(lines.end(), own.begin(), own.end());
    // Added after the insertion so that F1 closes the list here as it does in the dialogs, and so
    // that helpNamesKey finds F1 for the views too.
    lines.push_back(helpKey);
    return lines;
}

// The keys of the two module forms of the chooser.
// The keys of the module forms; the datasheet's has the technology's marks.
std::vector<HelpKey> moduleFormKeys(bool marks) {
    // The flag changes only the words of the SPACE line: the datasheet form passes true because it
    // has technology marks, the library form false. The key codes are the same either way, so
    // helpNamesKey answers alike for both. The first line repeats the wording of formMoves rather
    // than using it, so a change to one has to be made in the other as well. ESC is worded for
    // these forms alone; in the conditions and units dialogs the same key takes the values like
    // ok. All five texts are shorter than 46 characters and take one row each.
    return {{{tab, shiftTab, down, up}, "to the next or the previous item", "TAB Shift-TAB Dn Up"},
            {{space}, marks ? "mark the technology, or press a button" : "press a button"},
            {{enter}, "to the next item; on a button: press it"},
            {{escape}, "back without a file, as cancel"},
            helpKey};
}

}  // namespace

// The table is built on the first call and shared by every later one. Entries are found by their
// place, so their order here is free, but each HelpPlace needs its entry: helpText uses the result
// of its search directly and relies on a match. Were a place entered twice, the first entry would
// be the one shown. The limits and constants quoted in the paragraphs, such as 201 points, 30
// gauges or the default losses, are plain words; when the program's own values change, they have
// to be changed here by hand.
const std::vector<HelpText>& helpTexts() {
    // In a key line the codes serve helpNamesKey and the names serve the reader. Codes are
    // compared exactly, so both cases of a letter are listed, as in 'y', 'Y', while the names show
    // "Y W D" instead of "y Y w W d D". Keys that keyName has no word for, such as insert, del and
    // 127, need names too, or the window would show "key" and a number. The library's first line
    // has no codes at all, so helpNamesKey does not report typed letters there. Names should stay
    // under 20 characters to keep a gap before the text; "TAB Shift-TAB Dn Up" has 19.
    static const std::vector<HelpText> texts = {
        {HelpPlace::curveView,
         "I-V CURVE (F8)",
         viewKeys({{{f7}, "save the plot as an SVG picture (asks for a name)"}}),
         {"The curve is the whole array's: the module file's curve at the conditions of F9, its "
          "volts times the modules in series, its amps times the strings. The load line from the "
          "battery voltage adds the drops of the wire and the path.",
          "Each dot is a gauge's operating point, where its load line meets the curve; the "
          "displayed gauge's dot stands out, the optimum and minimum gauges have their own marks "
          "and \x0F is the maximum power point. A click on a dot displays that gauge. The figures on "
          "the right are those of the RESULTS window for the gauge shown."}},
        {HelpPlace::energyView,
         "ENERGY YEAR (F11)",
         viewKeys({{{'y', 'Y', 'w', 'W', 'd', 'D'}, "the year, a week or a day of the displayed gauge", "Y W D"},
                   {{pageUp, pageDown, home, end}, "a day (week) back or on; the first or last day",
                    "PgUp PgDn Home End"},
                   {{f4, 'a', 'A', f9}, "change the weather file, the array, the conditions", "F4 A F9"},
                   {{f7}, "save the table (CSV) or the months and day (SVG)"}}),
         {"Each hour's sun on the array and cell temperature carry the module's curve; kWh is the "
          "first year's useable energy at the battery. The cost per kWh is the total cost over the "
          "energy of the system's whole life: L marks the lowest, O the optimum by cost per watt."}},
        {HelpPlace::pictureView,
         "PICTURE OF THE SYSTEM (F12)",
         viewKeys({{{f7}, "save the picture as an SVG (asks for a name)"}}),
         {"The system for the displayed gauge: the array, the two conductors, the static and "
          "resistive drops, the battery or the tracker. A click on a conductor's label steps to the "
          "next gauge.",
          "The array's meters read its volts (a module's times the modules in series) and amps (a "
          "module's times the strings); each drop shows its volts and the watts it loses; the "
          "battery's meter reads its voltage, the tracker's what reaches its input. The useable "
          "watts, the cost per useable watt and the optimum and minimum gauges are those of the "
          "RESULTS window."}},
        {HelpPlace::conditions,
         "CONDITIONS (F9)",
         {formMoves,
          {{enter}, "to the next item; on a button: press it"},
          {{escape}, "take the conditions like ok"},
          helpKey},
         {"The results are for one cell temperature and one irradiance. Give the cell temperature, "
          "or an ambient temperature and the NOCT from which the cell's follows.",
          "The module file's curve is translated to them: procedure 1 and 2 move the measured "
          "points with alpha, beta, a, Rs and kappa; procedure 3 fits the module's model to the "
          "curve and carries it. \"file's own\" goes back to the conditions the curve was measured "
          "at. The coefficients come from the module file when it holds them, else they are "
          "estimated from the curve."}},
        {HelpPlace::energyArray,
         "ENERGY YEAR: THE ARRAY (F11)",
         {formMoves,
          {{enter}, "to the next item; on ok: run the year"},
          {{escape}, "back without running the year"},
          helpKey},
         {"The array's tilt from horizontal, the way it faces (azimuth from north eastward) and the "
          "albedo, the share of sunlight the ground reflects, decide how much of each hour's sun "
          "of the weather file falls on the modules.",
          "They are kept for the run; the year is worked out with them once ok is pressed. The "
          "losses button opens the losses between that sun and the cells."}},
        {HelpPlace::energyLosses,
         "ENERGY YEAR: THE LOSSES (F11)",
         {formMoves,
          {{space, 'y', 'Y', 'n', 'N'}, "on a choice: switch it, YES or NO", "SPACE Y N"},
          {{enter}, "to the next item; on ok: back to the array with these losses"},
          {{escape}, "back to the array, the losses as they were"},
          helpKey},
         {"The glass reflects more of a slanting beam (a glass cover of refractive index 1.526, "
          "4 /m extinction, 2 mm thick; the sky's and the ground's light at their effective "
          "angles). The air-mass modifier of crystalline silicon weighs a low sun's spectrum. With "
          "the wind the cells cool by Faiman's factors (25 W/m2K and 6.84 W s/m3K) instead of the "
          "module's NOCT. The sky's diffuse is Perez's unless isotropic; the albedo the array's "
          "number unless the file's hourly column.",
          "Soiling takes its share of the light on the array; degradation its share of each "
          "year's energy, compounded over the life, over whose kWh the cost per kWh is taken. "
          "The defaults: glass YES, the others NO, 0 %, 0.5 %/year, 20 years."}},
        {HelpPlace::units,
         "UNITS (Alt+U)",
         {{{tab, shiftTab, down, up}, "to the next or the previous button, one by one", "TAB Shift-TAB Dn Up"},
          {{space}, "mark the choice under the cursor, or press ok"},
          {{enter}, "to the next item; on ok: take the units"},
          {{escape}, "take the units like ok"},
          helpKey},
         {"Distances in feet or metres, and the money's sign and decimals, only change how the "
          "system is shown and typed: the files keep feet and the amounts as typed.",
          "A wire table of square millimetres names its sizes in mm2 whatever the units."}},
        {HelpPlace::moduleLibrary,
         "MODULE LIBRARY (Alt+L)",
         {{{}, "words of the maker and the model, in any case", "letters, digits"},
          {{backspace, 127}, "take the last letter back", "Backspace"},
          {{up, down, pageUp, pageDown}, "move the bar a module or a page", "Up Dn PgUp PgDn"},
          {{home, ctrlHome, end, ctrlEnd}, "to the first or the last module shown", "Home End"},
          {{enter}, "make a file of the module under the bar"},
          {{escape}, "back to the module file chooser"},
          helpKey},
         {"The library is the table of commercial modules installed with the program, each with the "
          "single-diode model fitted to its datasheet. The list shows the modules whose maker or "
          "model holds every word typed: STC W is the power at 25 C and 1000 W/m2, Voc and Isc the "
          "open-circuit volts and short-circuit amps, Cells the cells in series.",
          "The file written holds the model's curve at 25 C and 1000 W/m2 and the model itself, so "
          "that F9's procedure 3 carries it to other conditions. Its price and name are asked next; "
          "the file is loaded as if chosen."}},
        {HelpPlace::libraryModule,
         "MODULE FROM THE LIBRARY",
         moduleFormKeys(false),
         {"The price of one module goes into the file and the form's Module Price field; none typed "
          "is 0. The library's models, its thin films' too, were fitted with crystalline silicon's "
          "band gap; the file carries that band gap, so that its curve moves with temperature as "
          "the library's model does.",
          "ok asks the file's name next; cancel on the name comes back to the library."}},
        {HelpPlace::datasheet,
         "MODULE FROM ITS DATASHEET (Alt+S)",
         moduleFormKeys(true),
         {"Type the datasheet's values at 25 C and 1000 W/m2: Voc and Isc, the voltage and current "
          "of the maximum power point, the cells in series; the coefficients of Isc, Voc and, if "
          "the datasheet gives it, maximum power (Pmax) in percent per degree C, and the NOCT.",
          "ok fits the single-diode model to them: its curve meets Isc, Voc and the maximum power "
          "point, and its Voc moves with temperature by the Voc coefficient. With a Pmax "
          "coefficient, the coefficients of Isc and Voc are adjusted together by one percentage "
          "until the maximum power moves by it too, as the module library's models were fitted; "
          "the file carries the adjusted Isc coefficient. A value no module has is refused with the "
          "reason, and what was typed stays. The file's name is asked next and the file is loaded "
          "as if chosen."}},
        {HelpPlace::moduleEditor,
         "MODULE FILE (Alt+E in the module chooser)",
         {{{tab, enter, right}, "next cell; TAB or ENTER on the last adds a row", "TAB ENTER Right"},
          {{shiftTab, left}, "previous cell"},
          {{up, down, pageUp, pageDown}, "up or down the table of points", "Up Dn PgUp PgDn"},
          {{insert}, "insert a point before the one under the cursor (at the end from the header)", "Ins"},
          {{del}, "delete the point under the cursor", "Del"},
          {{backspace}, "take back the last character; any other character types over the field", "Backspace"},
          {{f2}, "save: the file-name dialog, then the whole file is written"},
          {{escape}, "leave; with changes not saved, Y leaves without them"},
          helpKey},
         {"Points from the short-circuit end: voltages rising, currents not rising from at most Isc, "
          "the last current 0, at an irradiance above 0. At most 201 points, less the four items a file carries behind its curve. "
          "The row below the table tells whether the file would load; F2 writes nothing the program "
          "would refuse. Saving the module in use loads it again."}},
        {HelpPlace::wireEditor,
         "WIRE FILE (Alt+E in the wire chooser)",
         {{{tab, enter, right}, "next cell; TAB or ENTER on the last adds a row", "TAB ENTER Right"},
          {{shiftTab, left}, "previous cell"},
          {{up, down, pageUp, pageDown}, "up or down the table of gauges", "Up Dn PgUp PgDn"},
          {{insert}, "insert a gauge before the one under the cursor (at the end from the header)", "Ins"},
          {{del}, "delete the gauge under the cursor", "Del"},
          {{backspace}, "take back the last character; any other character types over the field", "Backspace"},
          {{f2}, "save: the file-name dialog, then the whole file is written"},
          {{escape}, "leave; with changes not saved, Y leaves without them"},
          helpKey},
         {"Up to 30 gauges, from the thickest to the thinnest: circular mils falling and ampacities not "
          "rising. A label has at most 4 characters. The row below the table tells whether the file "
          "would load; F2 writes nothing the program would refuse. Saving the table in use loads it again."}},
    };
    // Every entry has to fit 20 rows, since showHelp drops what runs over, and that is the end of
    // the last paragraph. Count a row for each wrapped key text, then for each paragraph a blank
    // row and its lines of up to 66 characters. The energy array dialog has four key rows, a
    // paragraph of four lines and one of three: 4 + 1 + 4 + 1 + 3 = 13. Callers get a reference,
    // not a copy; the table lives until the program ends, so showHelp can keep using its entry
    // while the window is open.
    return texts;
}

}  // namespace suntally
