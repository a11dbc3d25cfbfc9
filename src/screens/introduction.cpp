#include "screens/introduction.h"

namespace suntally {

namespace {

constexpr int window = 10;
constexpr Attr colour = Attr::of(Colour::white, Colour::blue);  // window and every text

// Waits for the page's button; every other key leaves it shown.
void waitForButton(Kit& kit, int row) {
    kit.beginItems(window, 1, 1);
    kit.defineButton(1, {.column = 27, .row = row, .frameStyle = frame::single,
                         .frameColour = colour, .textColour = colour,
                         .text = "Press ENTER to continue"});
    ItemsReport report;
    do {
        report = kit.runItems();
    } while (report.outcome == ItemsOutcome::key);
}

void introductionPage(Kit& kit) {
    struct Line {
        int column, row;
        const char* text;
    };
    static const Line lines[] = {
        {1, 1, "SUNTALLY simulates the interaction of a photovoltaic (PV) array and the"},
        {1, 2, " wiring connecting the array to a battery OR Maximum Power Tracker (MPT)."},
        {1, 4, "Calculates the USEABLE watts produced by a given system at any irradiance"},
        {1, 5, " and temperature, using any PV module for which you have I-V curve data."},
        {1, 7, "Calculates the cost per useable watt for a given system at each wire gauge,"},
        {1, 8, " noting the optimum gauge and the minimum safe gauge."},
        {1, 10, "Simulates the performance of a module made of any number of series/parallel"},
        {1, 11, " cells, if you have I-V curve data for one cell."},
        {1, 13, "For detailed technical information on using the program, read ADVANCED.DOC."},
        {12, 15, "The RESULTS window is blank when the program starts."},
        {1, 16, "Press ESC to see the RESULTS based on the system description you've entered."},
    };
    for (const Line& line : lines) kit.printAt(window, line.column, line.row, colour, line.text);
    kit.printCentred(window, 18, colour,
                     "Use UP and DOWN arrow keys or TAB and Shift-TAB to get around.");
    waitForButton(kit, 20);
}

void helpPage(Kit& kit) {
    kit.clearWindow(window);
    kit.setWindowTitle(window, 0, colour,
                       "SUNTALLY " SUNTALLY_VERSION " key help - questions: see ADVANCED.DOC");
    struct Line {
        int row;
        const char* text;
    };
    static const Line lines[] = {
        {1, "F1  calls this help screen"},
        {3, "F2  allows you to choose a different wire gauge as the Displayed Gauge"},
        {5, "F3  saves your system description to a *.USR file for later retrieval"},
        {7, "F4  loads a previously saved *.USR system description file from disk"},
        {9, "F5  insert or remove a Maximum Power Tracker from the system~          or set the "
            "Maximum Power Tracker efficiency %"},
        {12, "F6  causes details of system parameters to display in right hand window"},
        {13, "F9  sets the temperature & irradiance the results are for"},
        {14, "F7  prints all results to paper or *.TXT file for use w/ spreadsheet"},
        {15, "F8  shows the array's I-V curve and each gauge's operating point"},
        {16, "F10 quit the program"},
        {17, "F11 shows each gauge's useable kWh over a year of a weather file"},
        {11, "F12 shows a picture of the system with its meters, for each gauge"},
        {18, "UP & DN arrows or TAB & SHIFT-TAB to move around the screen"},
        {19, "ESC updates results after making changes in the system description"},
        {20, "Use your PrtScrn (Print Screen) key to get hardcopy for comparisons"},
    };
    for (const Line& line : lines) kit.printAt(window, 5, line.row, colour, line.text);
    // The button's lower edge lies on the window's bottom border.
    waitForButton(kit, 21);
}

}  // namespace

void showIntroduction(Program& program, HelpPages pages) {
    Kit& kit = program.kit;
    ItemSetScope keep(kit);
    kit.openWindow(1, 1, 80, 25, frame::single, colour, "INTRODUCTION TO SUNTALLY", window);
    if (pages == HelpPages::introductionAndKeys) introductionPage(kit);
    helpPage(kit);
    kit.closeWindow(window);
}

}  // namespace suntally
