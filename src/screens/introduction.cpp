#include "screens/introduction.h"

#include <functional>
#include <string>
#include <vector>

#include "platform/key_codes.h"
#include "state/background.h"

namespace suntally {

namespace {

constexpr int window = windowId::help;
constexpr Attr colour = Attr::of(Colour::white, Colour::blue);  // window and every text

// Waits for the page's button; every other key leaves it shown, but for
// the one given (0: none), which runs its action.
void waitForButton(Kit& kit, int row, int actionKey = 0, const std::function<void()>& action = {}) {
    kit.beginItems(window, 1, 1);
    kit.defineButton(1, {.column = 27, .row = row, .frameStyle = frame::single,
                         .frameColour = colour, .textColour = colour,
                         .text = "Press ENTER to continue"});
    ItemsReport report;
    do {
        report = kit.runItems();
        if (actionKey != 0 && report.outcome == ItemsOutcome::key && report.key == actionKey) action();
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

// The keys in key order: F1 to F12, then the others. A text's "~" goes on
// to a line of its own.
struct KeyLine {
    int key;  // 0: a line of no key of its own
    const char* text;
};
const KeyLine keyLines[] = {
    {keys::f1, "F1  calls this help screen; F1 again here: the pages of ADVANCED.DOC"},
    {keys::f2, "F2  allows you to choose a different wire gauge as the Displayed Gauge"},
    {keys::f3, "F3  saves your system description to a *.USR file for later retrieval"},
    {keys::f4, "F4  loads a previously saved *.USR system description file from disk"},
    {keys::f5, "F5  insert or remove a Maximum Power Tracker from the system~          or set the Maximum Power Tracker efficiency %"},
    {keys::f6, "F6  causes details of system parameters to display in right hand window"},
    {keys::f7, "F7  prints all results to paper or *.TXT file for use w/ spreadsheet"},
    {keys::f8, "F8  shows the array's I-V curve and each gauge's operating point"},
    {keys::f9, "F9  sets the temperature & irradiance the results are for"},
    {keys::f10, "F10 quit the program"},
    {keys::f11, "F11 shows each gauge's useable kWh over a year of a weather file"},
    {keys::f12, "F12 shows a picture of the system with its meters, for each gauge"},
    {keys::altLetter('U'), "Alt+U feet or metres, the money's sign and decimals (or click FT or $)"},
    {0, "UP & DN arrows or TAB & SHIFT-TAB to move around the screen"},
    {0, "ESC updates results after making changes in the system description"},
    {0, "Use your PrtScrn (Print Screen) key to get hardcopy for comparisons"},
};

int rowsOf(const char* text) {
    int rows = 1;
    for (const char* at = text; *at != '\0'; ++at) rows += *at == '~';
    return rows;
}

// The rows of lines of the given heights from firstRow on.
std::vector<int> keyLineRows(const std::vector<int>& heights, int firstRow, int lastRow) {
    // A blank row follows a line as long as the lines behind it still fit
    // one below the other.
    std::vector<int> rows;
    int rest = 0;
    for (int height : heights) rest += height;
    int row = firstRow;
    for (int height : heights) {
        rows.push_back(row);
        row += height;
        rest -= height;
        if (rest > 0 && lastRow - row >= rest) ++row;
    }
    return rows;
}

void helpPage(Program& program) {
    Kit& kit = program.kit;
    kit.clearWindow(window);
    kit.setWindowTitle(window, 0, colour,
                       "SUNTALLY " SUNTALLY_VERSION " key help - questions: see ADVANCED.DOC");
    std::vector<int> heights;
    for (const KeyLine& line : keyLines) heights.push_back(rowsOf(line.text));
    const std::vector<int> rows = keyLineRows(heights, 1, 20);
    // "^K": the key's second way (Ctrl+K), for terminals that keep the key.
    auto caret = [](int key) { return std::string{'^', keys::secondWayLetter(key)}; };
    for (std::size_t k = 0; k < rows.size(); ++k) {
        const KeyLine& line = keyLines[k];
        if (keys::secondWayLetter(line.key)) kit.printAt(window, 1, rows[k], colour, caret(line.key));
        kit.printAt(window, 5, rows[k], colour, line.text);
    }
    // Beside the button: what "^" means, and the file chooser's keys.
    kit.printAt(window, 1, 21, colour,
                caret(keys::f1) + " is Ctrl+" + keys::secondWayLetter(keys::f1) + ", and so on,");
    kit.printAt(window, 1, 22, colour, "where F-keys do not work");
    kit.printAt(window, 53, 21, colour, "File chooser Alt+N, F, D:");
    kit.printAt(window, 53, 22, colour,
                "also " + caret(keys::altLetter('N')) + ", " + caret(keys::altLetter('F')) + ", " +
                    caret(keys::altLetter('D')));
    // The button's lower edge lies on the window's bottom border.
    waitForButton(kit, 21, keys::f1, [&program] { showBackground(program); });
}

}  // namespace

void showIntroduction(Program& program, HelpPages pages) {
    Kit& kit = program.kit;
    ItemSetScope keep(kit);
    kit.openWindow(1, 1, 80, 25, frame::single, colour, "INTRODUCTION TO SUNTALLY", window);
    if (pages == HelpPages::introductionAndKeys) introductionPage(kit);
    helpPage(program);
    kit.closeWindow(window);
}

}  // namespace suntally
