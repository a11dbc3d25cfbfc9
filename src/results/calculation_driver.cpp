#include "results/calculation_driver.h"

#include "model/calculation.h"
#include "results/calculation_report.h"
#include "results/results_window.h"
#include "state/form.h"

namespace suntally {

namespace {

// The message box is closed before the focus moves to the field to change.
void refuse(Program& program, const char* text, int field) {
    showMessage(program, text);
    program.kit.setCurrentItem(field);
}

// The fields whose number must be greater than zero (slot 0 unused).
const char* const mustBePositive[4] = {
    nullptr,
    "~~          Battery Voltage~~     Must Be Greater Than ZERO",
    "~~      Number of Series Modules~~     Must Be Greater Than ZERO",
    "~~     Number of Parallel Modules~~     Must Be Greater Than ZERO",
};

}  // namespace

void runCalculation(Program& program) {
    SystemDescription& system = program.system;
    ResultTable& results = program.results;

    // With the tracker, field 1 shows the tracker and batteryVoltage keeps
    // its last value. The fields are read in order up to the first one
    // refused: what stands behind it stays as it was.
    for (int field = firstFormNumber(system); field <= 8; ++field) {
        readFormNumber(program, system, field);
        if (field <= 3 && !(fieldNumber(system, field) > 0)) {
            refuse(program, mustBePositive[field], field);
            return;
        }
    }

    prepareCalculation(system, program.module, program.wire, results);
    if (system.mptInSystem != 0) {
        const float efficiency = system.mptEfficiency;
        runMptPass(system, program.module, program.wire, results);
        // The pass takes 80 for an efficiency of 0: field 1's help names the
        // figure the results are calculated with, also while it is on show.
        if (efficiency == 0 && system.mptEfficiency != 0) {
            program.fieldHelp[1] = mptHelpText(system.mptEfficiency);
            if (focusedField(program) == 1) showFieldHelp(program, false);
        }
    } else {
        ProgramReport report(program);
        runBatteryPass(system, program.module, program.wire, results, report);
    }
    // The pass has shown its message and moved the focus; the progress lines
    // stay in the results window.
    if (results.calculationFailed) {
        results.calculationFailed = false;
        return;
    }
    priceGauges(system, results);
    if (results.displayedGauge == -1) results.displayedGauge = results.optimumGauge;
    drawResults(program);
}

}  // namespace suntally
