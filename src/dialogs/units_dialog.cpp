/*
 * Runs the choice of distance unit, money sign and decimals of money, and puts a confirmed choice
 * into the system. The items are numbered in one run from feet to ok, and that numbering carries
 * the logic: the number of a completed item tells which group it belongs to and which value it
 * stands for. The dialog marks its own copy of the units, so the program's units stay as they are
 * until applyUnits is called with the result.
 */
#include "dialogs/units_dialog.h"

#include <array>

#include "platform/key_codes.h"
#include "state/dialog_keys.h"
#include "state/help.h"
#include "state/form.h"

namespace suntally {

namespace {

constexpr int window = mainWindow::tips;
constexpr Attr brightAttr = Attr::of(Colour::white, Colour::black);
constexpr Attr helpAttr = Attr::of(Colour::lightGrey, Colour::black);
constexpr Attr buttonFrameColour = Attr::of(Colour::white, Colour::blue);
constexpr Attr buttonTextColour = Attr::of(Colour::lightGrey, Colour::blue);

// The items: feet, metres; the six signs; 2 and 0 decimals; ok.
constexpr int feetItem = 1, metresItem = 2, firstSignItem = 3;
// A sign's place here is its item number less firstSignItem, both when the buttons are made and
// when a mark is read back. Six signs make items 3 to 8, which puts the decimals at 9 and 10 and
// ok at 11.
constexpr std::array<Currency, 6> signOrder = {Currency::dollar, Currency::pound, Currency::yen,
                                              Currency::cent,   Currency::florin, Currency::euro};
constexpr int twoDecimalsItem = firstSignItem + static_cast<int>(signOrder.size());
constexpr int noDecimalsItem = twoDecimalsItem + 1;
constexpr int okItem = noDecimalsItem + 1;

const std::string switchFields =
    std::string(1, static_cast<char>(30)) + " or " + std::string(1, static_cast<char>(31)) + " to switch fields";

void radio(Kit& kit, int item, int column, int row, const std::string& text, int group, bool marked) {
    kit.defineRadioButton(item, {.column = column, .row = row, .markColour = helpAttr, .text = text,
                                 .textColour = brightAttr, .group = group, .marked = marked});
}

}  // namespace

// ESC, ok and a failed run of the items all give back the units as marked so far; no way out
// restores the ones passed in.
Units runUnitsDialog(Program& program, Units units) {
    Kit& kit = program.kit;
    ItemSetScope keep(kit);
    setDialogMoves(kit);
    kit.clearWindow(window);
    kit.setWindowTitle(window, 0, program.attrs.titleAttr, "UNITS");
    kit.beginItems(window, okItem, feetItem);

    kit.printAt(window, 1, 1, helpAttr, "Distances in");
    radio(kit, feetItem, 2, 2, "feet", 1, !units.metres);
    radio(kit, metresItem, 12, 2, "metres", 1, units.metres);
    kit.printAt(window, 1, 4, helpAttr, "Money sign");
    for (std::size_t i = 0; i < signOrder.size(); ++i) {
        // Three signs to a row, 7 columns apart: the florin, i = 4, stands at column 2 + 7 * 1 = 9
        // and row 5 + 1 = 6.
        const int column = 2 + 7 * static_cast<int>(i % 3);
        const int row = 5 + static_cast<int>(i / 3);
        radio(kit, firstSignItem + static_cast<int>(i), column, row, currencyScreenText(signOrder[i]), 2,
              units.currency == signOrder[i]);
    }
    kit.printAt(window, 1, 8, helpAttr, "Decimals of money");
    radio(kit, twoDecimalsItem, 2, 9, "2", 3, units.moneyDecimals != 0);
    radio(kit, noDecimalsItem, 9, 9, "0", 3, units.moneyDecimals == 0);
    kit.defineButton(okItem, {.column = 8, .row = 11, .frameStyle = frame::doubleLine,
                              .frameColour = buttonFrameColour, .textColour = buttonTextColour,
                              .text = "  ok  "});
    kit.printCentred(window, 15, helpAttr, "SPACEBAR to mark");
    kit.printCentred(window, 16, helpAttr, switchFields);
    kit.printAt(window, 1, 18, helpAttr, "The files keep feet and~ the amounts as typed:~ only the signs change.");

    for (;;) {
        const ItemsReport report = kit.runItems();
        if (report.outcome == ItemsOutcome::failed) return units;
        if (report.outcome == ItemsOutcome::key) {
            const std::optional<DialogKeyAction> action = dialogKeyAction(report.key);
            if (action == DialogKeyAction::leave) return units;
            if (action == DialogKeyAction::help) showHelp(program, HelpPlace::units);
            if (action == DialogKeyAction::next) {
                if (report.item == okItem) return units;
                // Moves on without marking anything: from item 3 the focus goes to 3 % 11 + 1 = 4.
                // The ok item has already returned above.
                kit.setCurrentItem(report.item % okItem + 1);
            }
            continue;
        }
        if (report.outcome != ItemsOutcome::completed) continue;
        const int item = report.item;
        if (item == okItem) return units;
        if (item == feetItem || item == metresItem) units.metres = item == metresItem;
        if (item >= firstSignItem && item < twoDecimalsItem)
            units.currency = signOrder[static_cast<std::size_t>(item - firstSignItem)];
        if (item == twoDecimalsItem || item == noDecimalsItem) units.moneyDecimals = item == twoDecimalsItem ? 2 : 0;
    }
}

void applyUnits(Program& program, const Units& units) {
    // With equal units a distance text still being typed is left untouched.
    if (units == program.system.units) return;
    // The distance the form shows, typed or loaded, in feet before the unit
    // changes; the description the results belong to keeps its own.
    SystemDescription typed = program.system;
    readFormNumber(program, typed, 4);
    // The new units go in between the reading and the writing: the text on show is in the old unit
    // and is written back in the new one.
    program.system.units = units;
    writeDistanceText(program, typed.distance);
}

}  // namespace suntally
