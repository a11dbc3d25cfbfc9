#include "results/calculation_report.h"

namespace suntally {

namespace {
constexpr int progressAttr = 15;  // bright white on black
}

void ProgramReport::passStarted() {
    Kit& kit = program_.kit;
    kit.clearWindow(mainWindow::results);
    kit.printCentred(mainWindow::results, 4, progressAttr, "Calculating module");
    kit.printCentred(mainWindow::results, 6, progressAttr, "current and voltage");
    kit.printCentred(mainWindow::results, 8, progressAttr, "for each wire gauge:");
}

void ProgramReport::gaugeStarted(const std::string& label) {
    program_.kit.printCentred(mainWindow::results, 10, progressAttr,
                              label + (program_.wire.squareMillimetreSizes ? " mm\xFD" : " AWG"));
    // The pass does not wait for input, so the terminal would not show the
    // gauge in work otherwise.
    program_.platform.refresh();
}

void ProgramReport::message(const std::string& text) { showMessage(program_, text); }

void ProgramReport::focusField(int field) { program_.kit.setCurrentItem(field); }

}  // namespace suntally
