#pragma once
// F11: the energy year on the whole screen: every evaluated gauge's useable
// kWh per year, hours with no charging, total cost and cost per useable kWh,
// the gauge with the lowest cost per kWh marked beside the optimum, and the
// displayed gauge's twelve months as bars. Modal: the screen and the form's
// item set come back as they were.
#include <string>

#include "model/energy_year.h"
#include "state/program.h"
#include "views/view_colours.h"

namespace suntally {

namespace energyLayout {
constexpr int window = windowId::energyView;
constexpr int progressWindow = windowId::energyProgress;
constexpr int tableTop = 3;     // inside row of the first gauge's line
constexpr int tableRows = 15;   // gauges shown at once
constexpr int chartLeft = 53;   // inside column of January's bar
constexpr int chartTop = 4;     // inside row of the bars' top
constexpr int chartRows = 13;   // 26 half rows
}  // namespace energyLayout

class EnergyView {
public:
    EnergyView(Program& program, const EnergyYear& year);

    void open();
    // Moves the displayed gauge by one evaluated gauge (+1 thinner, -1
    // thicker) and redraws the table and the months.
    void step(int by);
    void close();
    // Keys until ENTER (true: keep the gauge shown) or ESC (false: the gauge
    // the view came with is displayed again).
    bool run();

private:
    void draw();
    void drawTable();
    void drawChart();

    Program& program_;
    Kit& kit_;
    const EnergyYear& year_;
    ViewLook look_;
};

// The bar shown while the year is worked out: it opens only once the work
// has taken longer than a tenth of a second, and closes with the object.
class YearProgress {
public:
    YearProgress(Program& program, int stages);
    ~YearProgress();
    YearProgress(const YearProgress&) = delete;
    YearProgress& operator=(const YearProgress&) = delete;
    // Told how many of the stages are done.
    void operator()(int done);
    bool shown() const { return shown_; }

private:
    Program& program_;
    int stages_;
    long long start_;
    bool shown_ = false;
};

// The view for a year worked out for the program's results. True when it
// ended with ENTER.
bool showEnergyView(Program& program, const EnergyYear& year);

// F11 from the main screen: the weather file and the array are asked for
// the first time (and after a weather file was refused or, named by a user
// file, is missing), the year is worked out under its progress bar, and a
// weather file that cannot be used is said in the message box. True when
// the view ended with ENTER.
bool runEnergyYearView(Program& program);

}  // namespace suntally
