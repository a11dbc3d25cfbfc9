#include "files/data_file_select.h"
#include "files/export.h"
#include "files/user_files.h"
#include "platform/key_codes.h"
#include "results/calculation_driver.h"
#include "results/detail_window.h"
#include "dialogs/conditions_dialog.h"
#include "dialogs/mpt_options.h"
#include "dialogs/units_dialog.h"
#include "results/results_window.h"
#include "rules/text_ops.h"
#include "screens/closing_screen.h"
#include "screens/introduction.h"
#include "state/form.h"
#include "dialogs/gauge_selector.h"
#include "state/program.h"
#include "shell/start_up.h"
#include "views/curve_view.h"
#include "views/energy_view.h"
#include "views/picture_view.h"

namespace suntally {

namespace {

// How a pass of the main loop goes on after a key or a click.
enum class Next {
    samePass,     // a click handled: the pass goes on after the mouse query
    nextPass,     // setCurrentItem, status test, next pass
    calculate,    // the calculation driver, then resumeForm
    showResults,  // the results window, then resumeForm
    quit,         // quitProgram
    endNow,       // Ctrl+X: no closing screen, video mode left alone
};

bool haveResults(const Program& program) { return program.results.displayedGauge != -1; }

void resumeForm(Program& program) {
    defineFormFields(program);
    clearMousePresses(program);
}

void helpScreen(Program& program) {
    showIntroduction(program, HelpPages::keysOnly);
    clearMousePresses(program);
}

void gaugeSelection(Program& program) {
    // A kit failure leaves the displayed gauge as it was.
    if (const std::optional<int> row = changeGauge(program.kit, program.attrs, program.wire,
                                                   program.results.optimumGauge))
        program.results.displayedGauge = *row;
    showFieldHelp(program, true);
}

void saveUser(Program& program) {
    // The file keeps what the form shows, also values typed since the last
    // calculation; the description itself stays the one the results belong to.
    saveUserFile(program, withFormNumbers(program));
    showFieldHelp(program, true);
    clearMousePresses(program);
}

void loadUser(Program& program) {
    loadUserFileAndData(program, {});
    showFieldHelp(program, false);
}

void trackerOptions(Program& program) {
    // Field 1 is rebuilt from batteryVoltage below; a voltage typed since the
    // last calculation is taken first so that it is not lost.
    if (program.system.mptInSystem == 0) program.system.batteryVoltage = fieldValue(program, 1);
    const TrackerSetting setting =
        runMptOptions(program, {program.system.mptInSystem, program.system.mptEfficiency});
    applyTrackerSetting(program, setting);
    showFieldHelp(program, true);
    // The form's focus goes to field 1 with the help text that follows it,
    // so what is typed next edits the field the TIPS window explains.
    program.fieldFocused = true;
    program.kit.setCurrentItem(1);
    rebuildBatteryText(program);
}

// Alt+U, or a click on the form's distance unit or a money sign: the
// results, when there are any, are shown again in the new units.
Next unitsChoice(Program& program) {
    applyUnits(program, runUnitsDialog(program, program.system.units));
    showFieldHelp(program, true);
    clearMousePresses(program);
    return haveResults(program) ? Next::showResults : Next::nextPass;
}

void curveConditions(Program& program) {
    applyConditions(program, runConditionsDialog(program, program.conditions));
    showFieldHelp(program, true);
}

void exportAll(Program& program) {
    exportResults(program);
    showFieldHelp(program, true);
    clearMousePresses(program);
}

Next dispatchKey(Program& program, int key) {
    switch (key) {
        case keys::ctrlX:
            return Next::endNow;
        case keys::f10:
            return Next::quit;
        case keys::escape:
            return Next::calculate;
        case keys::enter:
            if (focusedField(program) == 9) {
                selectModuleFile(program);
                return Next::calculate;
            }
            if (focusedField(program) == 10) {
                selectWireFile(program);
                return Next::calculate;
            }
            return Next::nextPass;
        case keys::f1:
            helpScreen(program);
            return Next::nextPass;
        case keys::f2:
            if (!haveResults(program)) return Next::nextPass;
            gaugeSelection(program);
            return Next::showResults;
        case keys::f3:
            saveUser(program);
            return Next::nextPass;
        case keys::f4:
            loadUser(program);
            return Next::calculate;
        case keys::f5:
            trackerOptions(program);
            return Next::calculate;
        case keys::f6:
            drawDetail(program);
            return Next::nextPass;
        case keys::f7:
            if (haveResults(program)) exportAll(program);
            return Next::nextPass;
        case keys::f9:
            curveConditions(program);
            return Next::calculate;
        case keys::f8:
            if (!haveResults(program)) return Next::nextPass;
            // ENTER in the view took a gauge: the results window shows it.
            if (showCurveView(program)) return Next::showResults;
            clearMousePresses(program);
            return Next::nextPass;
        case keys::f12:
            if (!haveResults(program)) return Next::nextPass;
            if (showPictureView(program)) return Next::showResults;
            clearMousePresses(program);
            return Next::nextPass;
        case keys::f11:
            if (!haveResults(program)) return Next::nextPass;
            switch (runEnergyYearView(program)) {
                case EnergyViewEnd::taken: return Next::showResults;
                // F9's conditions changed in the view: the results follow them.
                case EnergyViewEnd::recalculate: return Next::calculate;
                case EnergyViewEnd::back: break;
            }
            clearMousePresses(program);
            return Next::nextPass;
        default:
            if (key == keys::altLetter('U')) return unitsChoice(program);
            return Next::nextPass;
    }
}

// x, y in pixels, 8 per cell from 0; the regions in screen columns and rows
// from 1.
Next handleClick(Program& program, int x, int y) {
    const long long column = wholePart(x / 8.0) + 1;
    const long long row = wholePart(y / 8.0) + 1;
    auto within = [column](int first, int last) { return column >= first && column <= last; };
    if (row == 1 && within(37, 45)) {
        helpScreen(program);
        return Next::samePass;
    }
    if (row == 20 && within(32, 50)) {
        selectModuleFile(program);
        return Next::calculate;
    }
    if (row == 21 && within(32, 50)) {
        selectWireFile(program);
        return Next::calculate;
    }
    if (row == 23 && within(32, 50)) return Next::calculate;
    // The units of the form: "FT" or "M" behind the distance, the money signs.
    if ((row == 9 && within(program.system.units.metres ? 51 : 50, 51)) || ((row == 11 || row == 13) && column == 44))
        return unitsChoice(program);
    if (row != 25) return Next::samePass;
    if (within(1, 16)) {
        if (!haveResults(program)) return Next::samePass;
        gaugeSelection(program);
        return Next::showResults;
    }
    if (within(19, 30)) {
        saveUser(program);
        return Next::samePass;
    }
    if (within(33, 44)) {
        loadUser(program);
        return Next::calculate;
    }
    if (within(47, 60)) {
        trackerOptions(program);
        return Next::calculate;
    }
    if (within(63, 69)) {
        if (haveResults(program)) exportAll(program);
        return Next::samePass;
    }
    if (within(73, 80)) return Next::quit;
    return Next::samePass;
}

// One pass of the main loop; returns how it ended (never samePass).
// helpShown is the field whose help the TIPS window shows.
Next mainLoopPass(Program& program, int& helpShown) {
    Kit& kit = program.kit;
    for (int button : {0, 3}) {
        const MousePress press = kit.mouseButtonPress(button);
        if (press.count > 0) {
            const Next next = handleClick(program, press.x, press.y);
            if (next != Next::samePass) return next;
        }
    }
    if (focusedField(program) != helpShown) showFieldHelp(program, true);
    helpShown = focusedField(program);

    const ItemsReport report = kit.runItems();
    program.fieldFocused = true;
    const Next next = dispatchKey(program, report.key);
    if (next != Next::nextPass) return next;

    kit.setCurrentItem(report.item);
    // A failure of the form editor ends the program.
    if (report.outcome != ItemsOutcome::key) return Next::quit;
    return Next::nextPass;
}

int quitProgram(Program& program) {
    Kit& kit = program.kit;
    kit.resetWindows();
    kit.clearScreen(Attr(7));
    showClosingScreen(program);
    kit.clearScreen(Attr(7));
    kit.setVideoMode(program.startVideoMode);
    return 0;
}

int runProgram(Program& program) {
    startUp(program);
    resumeForm(program);
    int helpShown = 0;
    for (;;) {
        switch (mainLoopPass(program, helpShown)) {
            case Next::samePass:
            case Next::nextPass:
                break;
            case Next::calculate:
                // A loader or F5 may have replaced field texts, or the tracker
                // state the pictures follow: the form shows them as they are
                // behind the calculation's messages.
                defineFormFields(program);
                // A refusal moves the focus to the field to change; the next
                // pass then shows that field's help.
                runCalculation(program);
                resumeForm(program);
                break;
            case Next::showResults:
                drawResults(program);
                resumeForm(program);
                break;
            case Next::quit:
                return quitProgram(program);
            case Next::endNow:
                return 0;
        }
    }
}

}  // namespace

int runSuntally(Platform& platform) {
    Kit kit(platform);
    Program program(platform, kit);
    try {
        return runProgram(program);
    } catch (const EndAtOnce&) {
        // Ctrl+X in a view or a wait: as on the main screen.
        return 0;
    }
}

}  // namespace suntally
