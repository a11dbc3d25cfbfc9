#pragma once
// F11: the energy year on the whole screen, over three periods. The year:
// every gauge of the results with its useable kWh per year, hours with no
// charging, total cost and cost per useable kWh, the gauge with the lowest
// cost per kWh marked beside the optimum, and the displayed gauge's twelve
// months as figures and bars on one scale for every gauge, with its worst
// month's kWh a day. A week: its seven days, each hour's watts as a shade.
// A day: each hour's irradiance on the array, cell temperature and useable
// watts with its bar. The weather file, the array and F9's conditions can be
// changed from the view, which then works the year out again. Modal: the
// screen and the form's item set come back as they were.
#include <array>
#include <string>

#include "results/energy_year_run.h"
#include "state/program.h"
#include "views/gauge_view_keys.h"
#include "views/view_colours.h"

namespace suntally {

namespace energyLayout {
constexpr int window = windowId::energyView;
constexpr int progressWindow = windowId::energyProgress;
constexpr int tableTop = 4;     // inside row of the first gauge's line
constexpr int tableRows = 14;   // gauges shown at once
constexpr int monthsLeft = 52;  // inside column of the month lines
constexpr int monthsTop = 4;    // inside row of January's line
constexpr int periodTop = 2;    // inside row of a week's or a day's first line
}  // namespace energyLayout

enum class EnergyPeriod { year, week, day };

// How the view ended.
enum class EnergyViewEnd {
    back,         // ESC: the gauge the view came with is displayed again
    taken,        // ENTER: the gauge shown stays displayed
    recalculate,  // F9's conditions changed: the results are worked out again
};

class EnergyView {
public:
    EnergyView(Program& program, EnergyYear year);

    void open();
    // Moves the displayed gauge by one gauge of the results (+1 thinner, -1
    // thicker) and redraws.
    void step(int by);
    void close();
    EnergyViewEnd run();
    // The view's keys: the shared ones and its own (the periods, the days,
    // the settings, F7).
    GaugeViewKeys keys();
    EnergyPeriod period() const { return period_; }
    int day() const { return day_; }

private:
    void draw();
    void drawSite();
    void drawTable();
    void drawMonths();
    void drawWeek();
    void drawDay();
    void drawNotes();
    void showPeriod(EnergyPeriod period);
    void moveDays(int by);
    // The three settings; each works the year out again when it changed.
    void changeWeather();
    void changeArray();
    void changeConditions();
    // The year again for the program's weather file and array: false (and
    // the year shown as it was) when the weather file cannot be used.
    bool recompute(const std::string& weatherFile, const ArraySetup& setup);
    void save();
    // The gauges the view lists: those of the results.
    int listedGauges() const;
    std::string gaugeLabel(int gauge) const;
    const GaugeYear* shownYear() const;
    // Says on the row why the displayed gauge has no year; false when it has one.
    bool saidNoYear(int row);
    std::string pictureSvg() const;
    std::array<std::string, 2> siteLines() const;
    std::string kwhText(double wattHours);
    std::string wholeField(float value, int width);
    Attr barColourOf() const;
    static std::string barText(int halves);
    static int halvesOf(double value, double scale, int cells);
    // The week's cell of an hour: blank at night, a dot for sun without
    // useable watts, then four shades up to the scale.
    static unsigned char hourShade(bool lit, float watts, float scale);

    Program& program_;
    Kit& kit_;
    EnergyYear year_;
    ViewLook look_;
    EnergyPeriod period_ = EnergyPeriod::year;
    int day_ = 0;  // the chosen day, 0 to 364
    bool conditionsChanged_ = false;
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

// F11 from the main screen: the weather file and the array are asked for
// the first time (and after a weather file was refused or, named by a user
// file, is missing), the year is worked out under its progress bar, and a
// weather file that cannot be used is said in the message box.
EnergyViewEnd runEnergyYearView(Program& program);

}  // namespace suntally
