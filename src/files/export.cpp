// F7: the results of the last calculation, for every evaluated gauge, as a
// printed report on a line printer port or as a comma-separated text file.
#include "state/tips_frame.h"
#include "files/export.h"

#include <algorithm>
#include <memory>
#include <string>
#include <utility>

#include "files/file_messages.h"
#include "model/wire_sizes.h"
#include "platform/key_codes.h"
#include "files/file_name_dialog.h"
#include "rules/data_items.h"
#include "rules/number_text.h"
#include "rules/picture_format.h"
#include "rules/print_zones.h"

namespace suntally {

namespace {

// Every box and window of the export shares these.
constexpr int boxFrame = frame::doubleTop + frame::shadow + frame::seeThroughShadow;
constexpr Attr boxColour = Attr::of(Colour::white, Colour::blue);
constexpr Attr buttonColour = Attr::of(Colour::lightGrey, Colour::blue);

constexpr int portWindow = windowId::printerPort;
constexpr int noteWindow = windowId::printerNote;
// The NOT READY box: its text, and the lines that say what was tried.
constexpr int notReadyWidth = 56;
// A print that takes longer than this shows that the program waits for the
// printer; the wait goes in slices of waitSliceMs.
constexpr int noteDelayMs = 500;
constexpr int waitSliceMs = 100;

// The port number is an integer; its number text keeps the leading blank.
std::string portText(int port) { return numberText(static_cast<float>(port)); }

// Rows 0 to minimumGauge were evaluated; -1 means none.
int evaluatedRows(const Program& program) {
    return std::clamp(program.results.minimumGauge + 1, 0, gaugeSlots);
}

// The report's money fields carry the currency's sign where a code page 437
// file has it as one character; the euro's fields go without it, and a line
// above the table says "Amounts in EUR".
bool signInFields(Currency currency) { return currencyFileText(currency).size() == 1; }

std::string moneyPicture(const Units& units, float value) {
    std::string text = formatPicture(units.moneyDecimals == 0 ? "$$#######" : "$$####.##", value);
    if (const std::size_t sign = text.find('$'); sign != std::string::npos)
        text.replace(sign, 1, signInFields(units.currency) ? currencyFileText(units.currency) : " ");
    return text;
}

// The system's distance with its unit: feet without one, as ever; metres
// with " m".
std::string distanceText(const SystemDescription& system) {
    return numberText(shownDistance(system.units, system.distance)) + (system.units.metres ? " m" : "");
}

std::string gaugeLine(const Program& program, int row) {
    const std::size_t slot = static_cast<std::size_t>(row);
    const GaugeResult& r = program.results.rows[slot];
    std::string line = sizeInFile(program.wire, row);
    for (float money : {r.costPerUseableWatt, r.wireCost, r.totalCost}) {
        line += moneyPicture(program.system.units, money);
    }
    for (float value : {r.useableWatts, r.arrayWatts, r.moduleVoltage, r.moduleCurrent, r.wireDrop,
                        r.totalDrop}) {
        line += formatPicture("####.##", value);
    }
    return line;
}

// ---------------------------------------------------------------- printer

// The port window: lpt 1 to 3 with the port in use marked. Returns the port
// marked when ok was pressed, the port in use after cancel.
int choosePort(Kit& kit, int inUse) {
    kit.openWindow(19, 6, 59, 15, boxFrame, boxColour, "CHOOSE PORT FOR LINE PRINTER", portWindow);
    ItemSetScope keep(kit);
    kit.beginItems(portWindow, 5, 1);
    const char* labels[3] = {"lpt 1", "lpt 2", "lpt 3"};
    for (int port = 1; port <= 3; ++port) {
        kit.defineRadioButton(port, {.column = 4 + 12 * (port - 1), .row = 1,
                                     .markColour = boxColour, .text = labels[port - 1],
                                     .textColour = buttonColour, .group = 1,
                                     .marked = inUse == port});
    }
    kit.defineButton(4, {.column = 11, .row = 5, .frameStyle = frame::doubleLine,
                         .frameColour = boxColour, .textColour = buttonColour, .text = "  ok  "});
    kit.defineButton(5, {.column = 22, .row = 5, .frameStyle = frame::doubleLine,
                         .frameColour = boxColour, .textColour = buttonColour, .text = " cancel "});
    kit.printCentred(portWindow, 3, boxColour, "Use the SPACEBAR to mark your choice");

    int choice = inUse;
    int port = inUse;
    for (;;) {
        ItemsReport report = kit.runItems();
        if (report.outcome == ItemsOutcome::failed) break;
        const bool completed = report.outcome == ItemsOutcome::completed;
        bool chosen = completed || report.key == keys::enter;
        if (!chosen) continue;
        if (report.item >= 1 && report.item <= 3) {
            if (completed) choice = report.item;
        } else if (report.item == 4) {
            port = choice;
            break;
        } else if (report.item == 5) {
            break;
        }
    }
    kit.closeWindow(portWindow);
    return port;
}

// A line of the NOT READY box: a long target is shortened from the left, a
// long reason at its end.
std::string fromLeft(const std::string& text, std::size_t width) {
    return text.size() <= width ? text : "..." + text.substr(text.size() - (width - 3));
}
std::string fromRight(const std::string& text, std::size_t width) {
    return text.size() <= width ? text : text.substr(0, width - 3) + "...";
}

enum class Sent { printed, failed, cancelled };

// Sends the report to the port. While the port keeps it waiting, a note
// says so, and ESC cancels the print (other keys are dropped); every slice
// of the wait ends in a refresh of the screen, which is also where a
// termination signal that came meanwhile ends the program. The reason when
// printing failed.
Sent sendReport(Program& program, const std::string& target, std::string& reason) {
    Kit& kit = program.kit;
    std::unique_ptr<PrintJob> job =
        program.platform.printers().start(program.printerPort, resultsReport(program));
    bool noteOpen = false;
    bool cancelled = false;
    int shownSeconds = -1;
    const CtrlXEnds endsHere(program.platform);
    while (job->proceed(waitSliceMs) == PrintJob::State::sending) {
        if (!noteOpen && job->runningMs() >= noteDelayMs) {
            kit.openWindow(16, 9, 65, 15, boxFrame, boxColour, "", noteWindow);
            program.platform.setCursor(0, 0, false);
            const int inside = kit.insideWidth(noteWindow);
            kit.printCentred(noteWindow, 1, boxColour,
                             "Waiting for the printer on LPT" + portText(program.printerPort));
            kit.printCentred(noteWindow, 2, boxColour,
                             literalText(fromLeft(target, static_cast<std::size_t>(inside - 2))));
            kit.printCentred(noteWindow, 4, boxColour, "ESC cancels printing");
            noteOpen = true;
        }
        if (noteOpen && job->idleMs() / 1000 != shownSeconds) {
            shownSeconds = job->idleMs() / 1000;
            kit.clearArea(noteWindow, 0, 3, kit.insideWidth(noteWindow) - 1, 3);
            kit.printCentred(noteWindow, 3, boxColour,
                             "no answer for " + std::to_string(shownSeconds) + " s, gives up after " +
                                 std::to_string(job->stallLimitMs() / 1000) + " s");
        }
        program.platform.refresh();
        InputEvent event;
        while (program.platform.pollEvent(event)) {
            if (event.kind == InputEvent::Kind::mouse) program.platform.consumePress(event.button);
            if (event.kind == InputEvent::Kind::key && event.key == keys::escape) cancelled = true;
        }
        if (cancelled) {
            job.reset();  // a command is stopped with all it started
            break;
        }
    }
    if (noteOpen) {
        kit.closeWindow(noteWindow);
        program.platform.refresh();
    }
    if (cancelled) return Sent::cancelled;
    if (job->state() == PrintJob::State::done) return Sent::printed;
    reason = job->reason();
    return Sent::failed;
}

void printReport(Program& program) {
    Kit& kit = program.kit;
    // Why the last print failed: the port is then not ready, whatever its
    // status test says, until the user chooses to try again.
    std::string failed;
    for (;;) {
        const PrinterCheck check = program.platform.printers().check(program.printerPort);
        if (check.status != 0 || !failed.empty()) {
            // What was tried and why it is not ready, on the lines below.
            const std::string detail =
                literalText(fromLeft(check.target, notReadyWidth)) + "~" +
                literalText(fromRight(failed.empty() ? check.reason : failed, notReadyWidth));
            failed.clear();
            int answer = 0;
            {
                const CtrlXEnds endsHere(program.platform);
                answer = kit.messageBox3("   retry   ", "  cancel  ", " change port ", boxFrame, boxColour,
                                         "PRINTER on port LPT" + portText(program.printerPort) +
                                             " is NOT READY~" + detail,
                                         3, notReadyWidth, buttonColour);
            }
            if (answer == 1) continue;
            if (answer != 3) return;
            program.printerPort = choosePort(program.kit, program.printerPort);
            continue;
        }
        std::string reason;
        const Sent sent = sendReport(program, check.target, reason);
        if (sent == Sent::cancelled) return;
        if (sent == Sent::failed) {
            showMessage(program, printFailedMessage("LPT" + portText(program.printerPort),
                                                    check.target, reason));
            failed = reason;
            continue;
        }
        int answer = kit.messageBox2("  ok  ", " change port ", boxFrame, boxColour,
                                     "If printer did not print, try changing the port", 1, 50,
                                     buttonColour);
        if (answer != 2) return;
        program.printerPort = choosePort(program.kit, program.printerPort);
    }
}

// ------------------------------------------------------------------- disk

void saveTextFile(Program& program) {
    saveExportedFile(program, "SAVE ALL DATA", ".TXT", [&program] { return resultsTextFile(program); });
}

}  // namespace

std::string resultsReport(const Program& program) {
    const ModuleCurve& module = program.module;
    const WireTable& wire = program.wire;
    const SystemDescription& system = program.system;
    PrintLines out;
    out.item("MODULE: ").item(module.title).zone(numberText(module.shortCircuitCurrent))
        .item("A short circuit").endLine();
    out.item(curveConditionsHeading(program)).zone(numberText(module.temperature)).item(" C")
        .zone(numberText(module.irradiance)).item(" w/m2").endLine();
    out.endLine();
    out.item("WIRE: ").item(wire.title).zone(shownConstruction(wire)).zone(numberText(wire.temperature))
        .item(" C").endLine();
    out.item(numberText(wire.ohmsPerCmfAt0)).item(" ohms per circular mil foot")
        .zone(numberText(wire.tempCoefficient)).item(" temp. co-efficient").endLine();
    out.endLine();
    out.item("SYSTEM: ").item("Distance:").item(distanceText(system)).endLine();
    if (system.mptInSystem == 0) {
        out.item("Battery Voltage:").item(numberText(system.batteryVoltage)).endLine();
    } else {
        out.item("Maximum Power Tracker Efficiency").item(numberText(system.mptEfficiency))
            .item(" %").endLine();
    }
    out.item("Series Modules").item(numberText(system.seriesModules)).zone("Parallel Modules")
        .item(numberText(system.parallelModules)).endLine();
    if (signInFields(system.units.currency))
        out.item(" ").endLine();
    else
        out.item(" Amounts in " + currencyFileText(system.units.currency)).endLine();
    out.item("  Wire    /Useable  Wire    Total   Useable Array  Array         Wiring Total")
        .endLine();
    out.item("  Gauge     Watt    Cost    Cost     Watts  Watts  Volts   Amps  V-Drop V-Drop")
        .endLine();
    out.item(std::string(79, '-')).endLine();
    for (int row = 0; row < evaluatedRows(program); ++row) {
        out.item(gaugeLine(program, row)).endLine();
    }
    return out.bytes();
}

std::string resultsTextFile(const Program& program) {
    const ModuleCurve& module = program.module;
    const WireTable& wire = program.wire;
    const SystemDescription& system = program.system;
    DataItemWriter out;
    out.text("MODULE:").text(module.title)
        .text(numberText(module.shortCircuitCurrent) + "A short circuit")
        .text(curveConditionsHeading(program)).text(numberText(module.temperature) + " C")
        .text(numberText(module.irradiance) + " w/m2").endLine();
    out.text("WIRE:").text(wire.title).text(shownConstruction(wire))
        .text(numberText(wire.temperature) + " C").text(numberText(wire.ohmsPerCmfAt0) + " ohms")
        .text(numberText(wire.tempCoefficient) + " temp. co-efficient").endLine();
    out.text("SYSTEM").text("Distance:" + distanceText(system))
        .text("Series Modules" + numberText(system.seriesModules))
        .text("Parallel Modules" + numberText(system.parallelModules)).endLine();
    if (system.mptInSystem == 0) {
        out.text("Battery Voltage:" + numberText(system.batteryVoltage)).endLine();
    } else {
        out.text("Maximum Power Tracker Efficiency" + numberText(system.mptEfficiency) + " %")
            .endLine();
    }
    out.text(" ").endLine();
    const std::string perWatt = currencyFileText(system.units.currency) + "/Useable Watt";
    for (const char* heading :
         {"Wire Gauge", perWatt.c_str(), "Wire Cost", "Total Cost", "Useable Watts",
          "Watts at Array", "Array Voltage", "Amps", "Wiring Voltage Drop", "Total Voltage Drop"}) {
        out.text(heading);
    }
    out.endLine();
    for (std::size_t row = 0; row < static_cast<std::size_t>(evaluatedRows(program)); ++row) {
        const GaugeResult& r = program.results.rows[row];
        out.text(wire.squareMillimetreSizes ? sizeInFile(wire, static_cast<int>(row)) : wire.rows[row].gauge);
        for (float value : {r.costPerUseableWatt, r.wireCost, r.totalCost, r.useableWatts,
                            r.arrayWatts, r.moduleVoltage, r.moduleCurrent, r.wireDrop,
                            r.totalDrop}) {
            out.number(value);
        }
        out.endLine();
    }
    return out.bytes();
}

void exportResults(Program& program) {
    int choice = program.kit.messageBox3("paper", "disk", "cancel", boxFrame, boxColour,
                                         "Print to...", 1, 35, buttonColour);
    if (choice == 1) {
        printReport(program);
    } else if (choice == 2) {
        saveTextFile(program);
    }
}

int askSaveChoice(Program& program, const std::string& first, const std::string& second) {
    return program.kit.messageBox3(first, second, " cancel ", boxFrame, boxColour, "Save as...", 1, 45, buttonColour);
}

namespace {
void runExportedFileDialog(Program& program, int window, const std::string& title,
                           const std::string& extension, std::function<std::string()> contents) {
    FileNameDialog dialog;
    dialog.window = window;
    dialog.title = title;
    dialog.heading = "CHOOSE A FILE NAME:";
    dialog.extension = extension;
    dialog.labelColour = Attr::of(Colour::white, Colour::lightGrey);
    dialog.fieldFrameColour = buttonColour;
    dialog.buttonBoxColour = boxColour;
    dialog.captionColour = buttonColour;
    dialog.contents = std::move(contents);
    runFileNameDialog(program, dialog, std::string());
}
}  // namespace

void saveExportedFile(Program& program, const std::string& title, const std::string& extension,
                      std::function<std::string()> contents) {
    runExportedFileDialog(program, mainWindow::tips, title, extension, std::move(contents));
}

void saveExportedFileOverView(Program& program, const std::string& title, const std::string& extension,
                              std::function<std::string()> contents) {
    const TipsFrameOverView frame(program);
    runExportedFileDialog(program, TipsFrameOverView::window, title, extension, std::move(contents));
}

}  // namespace suntally
