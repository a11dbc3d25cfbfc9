#include "results/calculation_report.h"

namespace suntally {

namespace {
constexpr Attr progressAttr = Attr(15);  // bright white on black
}

void ProgramReport::passStarted() {
    Kit& kit = program_.kit;
    kit.clearWindow(mainWindow::results);
    kit.printCentred(mainWindow::results, 4, progressAttr, "Calculating module");
    kit.printCentred(mainWindow::results, 6, progressAttr, "current and voltage");
    kit.printCentred(mainWindow::results, 8, progressAttr, "for each wire gauge:");
}

void ProgramReport::gaugeStarted(const std::string& label) {
    // Shown with the next refresh: under a message box of the pass, or not
    // at all when the pass ends without one. A pass takes microseconds, so
    // a refresh per gauge would only send the progress lines and the
    // results put back over them.
    program_.kit.printCentred(mainWindow::results, 10, progressAttr,
                              label + (program_.wire.squareMillimetreSizes ? " mm\xFD" : " AWG"));
}

void ProgramReport::message(const std::string& text) { showMessage(program_, text); }

void ProgramReport::focusField(int field) { program_.kit.setCurrentItem(field); }

}  // namespace suntally
