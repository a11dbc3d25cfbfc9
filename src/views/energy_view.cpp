#include "views/energy_view.h"

#include <algorithm>
#include <cmath>

#include "dialogs/conditions_dialog.h"
#include "dialogs/energy_options.h"
#include "files/export.h"
#include "files/file_chooser.h"
#include "model/wire_sizes.h"
#include "platform/key_codes.h"
#include "platform/cp437.h"
#include "plot/energy_svg.h"
#include "plot/plot_raster.h"
#include "results/energy_periods.h"
#include "results/energy_year_run.h"
#include "results/number_field_text.h"
#include "rules/number_text.h"
#include "rules/text_ops.h"
#include "state/tips_frame.h"
#include "views/gauge_view_keys.h"
#include "views/view_colours.h"

namespace suntally {

namespace {

using namespace energyLayout;

constexpr Attr shownColour = Attr::of(Colour::white, Colour::blue);
constexpr Attr barColour = Attr::of(Colour::yellow, Colour::black);
constexpr unsigned char leftHalfBlock = 221;

std::string shortNumber(double value) { return trimBlanks(numberText(static_cast<float>(value))); }

ArraySetup arraySetup(const Program& program) { return ArraySetup{program.energyArray, program.energyLosses}; }

// A line cut to the window's width.
std::string firstColumns(const std::string& text, std::size_t width) { return text.substr(0, width); }
// A heading on one row of the view: the full text when it fits, else the
// shorter one.
std::string oneRow(const std::string& full, const std::string& shorter) {
    return firstColumns(full.size() <= 78 ? full : shorter, 78);
}

}  // namespace

EnergyView::EnergyView(Program& program, EnergyYear year)
    : program_(program), kit_(program.kit), year_(std::move(year)), look_(program) {
    const int displayed = program.results.displayedGauge;
    if (displayed >= 0 && displayed < year_.evaluatedGauges)
        day_ = firstDayOfMonth(worstMonth(year_.gauges[static_cast<std::size_t>(displayed)]).month);
}

void EnergyView::open() {
    kit_.openWindow(1, 1, 80, 25, frame::single, look_.frame(), "ENERGY YEAR", window);
    kit_.setWindowColour(window, look_.view());
    draw();
}

void EnergyView::close() { kit_.closeWindow(window); }

int EnergyView::listedGauges() const {
    return std::clamp(program_.results.minimumGauge + 1, 0, gaugeSlots);
}

std::string EnergyView::gaugeLabel(int gauge) const { return trimBlanks(sizeOnScreen(program_.wire, gauge)); }

Attr EnergyView::barColourOf() const { return look_.pick(barColour, monochromeRole::bright); }

void EnergyView::draw() {
    kit_.clearArea(window, 0, 0, 77, 22);
    drawSite();
    switch (period_) {
        case EnergyPeriod::year:
            drawTable();
            drawMonths();
            drawNotes();
            break;
        case EnergyPeriod::week: drawWeek(); break;
        case EnergyPeriod::day: drawDay(); break;
    }
    const Attr keyLine = look_.keyLine();
    kit_.printCentred(window, 21, keyLine,
                      " \x1B \x1A step the gauge  Y year  W week  D day  PgUp PgDn Home End the days ");
    kit_.printCentred(window, 22, keyLine,
                      " F4 weather file  A array  F9 conditions  F7 save  ENTER take it  ESC back ");
}

std::array<std::string, 2> EnergyView::siteLines() const {
    const ArrayOrientation& array = program_.energyArray;
    const WeatherSite& site = year_.site;
    // Rounded to the two decimals shown (the field itself cuts the rest).
    auto degrees = [this](double value, char positive, char negative) {
        const float shown = static_cast<float>(std::round(std::abs(value) * 100) / 100);
        return trimBlanks(fixedField(program_, shown, 2, 8)) + "\xF8" + (value < 0 ? negative : positive);
    };
    std::string place = literalText(program_.weatherFile);
    const std::string name = trimBlanks(site.name);
    if (!name.empty()) place += ": " + literalText(name);
    place += ", " + degrees(site.latitude, 'N', 'S') + " " + degrees(site.longitude, 'E', 'W');
    return {firstColumns(place, 78),
            firstColumns("Tilt " + shortNumber(array.tilt) + "\xF8, azimuth " + shortNumber(array.azimuth) + "\xF8, albedo " +
                         shortNumber(array.albedo) + ": " +
                         trimBlanks(fixedField(program_, static_cast<float>(year_.planeInsolation), 1, 9)) +
                         " kWh/m\xFD a year on the array",
                     78)};
}

void EnergyView::drawSite() {
    const std::array<std::string, 2> lines = siteLines();
    kit_.printAt(window, 0, 0, look_.heading(), lines[0]);
    kit_.printAt(window, 0, 1, look_.heading(), lines[1]);
}

std::string EnergyView::pictureSvg() const {
    EnergyPicture picture;
    const std::array<std::string, 2> lines = siteLines();
    picture.siteLine = lines[0] + "; " + lines[1];
    const GaugeYear* gauge = shownYear();
    const int displayed = program_.results.displayedGauge;
    if (displayed < 0 || displayed >= listedGauges()) {
        picture.title = "The energy year: the results have no gauge";
        return energyPictureSvg(picture, screenToUnicode);
    }
    picture.title = "The energy year of gauge " + gaugeLabel(displayed);
    if (gauge == nullptr) {
        picture.title += ": no year";
        return energyPictureSvg(picture, screenToUnicode);
    }
    for (std::size_t m = 0; m < 12; ++m) picture.monthKwh[m] = gauge->monthWattHours[m] / 1000;
    picture.monthScale = monthScale(year_) / 1000;
    const WorstMonth worst = worstMonth(*gauge);
    picture.worstMonth = std::string("Worst month: ") + monthAbbreviation(worst.month) + ", " +
                         trimBlanks(fixedField(program_, static_cast<float>(worst.kwhADay), 2, 8)) + " kWh a day";
    const DayFigures day = dayFigures(year_.hours, *gauge, day_);
    picture.dayTitle = longDateText(day_) + ": " + trimBlanks(fixedField(program_, static_cast<float>(day.wattHours / 1000), 2, 9)) +
                       " kWh useable, each hour's watts";
    picture.watts = day.watts;
    picture.irradiance = day.irradiance;
    picture.cellTemperature = day.cellTemperature;
    picture.wattScale = hourScale(year_);
    return energyPictureSvg(picture, screenToUnicode);
}

void EnergyView::drawTable() {
    const Attr heading = look_.heading();
    const Attr plain = look_.view();
    const Attr shown = look_.pick(shownColour, monochromeRole::reverse);
    const std::string sign = currencySign(program_);
    kit_.printAt(window, 0, tableTop - 2, heading,
                 "      " + padLeft("useable", 10) + padLeft("hours no", 10) + padLeft("total", 11) + padLeft(sign + " per", 9));
    kit_.printAt(window, 0, tableTop - 1, heading,
                 " Gauge" + padLeft("kWh/year", 10) + padLeft("charging", 10) + padLeft("cost " + sign, 11) + padLeft("kWh", 9));
    const EnergyYear& year = year_;
    const int displayed = program_.results.displayedGauge;
    const int listed = listedGauges();
    const int first = std::clamp(displayed - (tableRows - 1), 0, std::max(0, listed - tableRows));
    kit_.clearArea(window, 0, tableTop, 50, tableTop + tableRows - 1);
    if (listed == 0) {
        kit_.printAt(window, 1, tableTop, plain, "The results have no gauge.");
        return;
    }
    for (int row = 0; row < tableRows && first + row < listed; ++row) {
        const int k = first + row;
        // "  16 mm²" takes the places of the blanks around a gauge's label.
        std::string line = program_.wire.squareMillimetreSizes ? sizeOnScreen(program_.wire, k)
                                                               : "  " + sizeOnScreen(program_.wire, k) + "  ";
        if (k < year.evaluatedGauges) {
            const GaugeYear& gauge = year.gauges[static_cast<std::size_t>(k)];
            line += fixedField(program_, static_cast<float>(gauge.yearWattHours / 1000), 2, 8) + "  ";
            line += padLeft(std::to_string(gauge.hoursWithoutCharging), 8) + "  ";
            line += moneyField(program_, gauge.totalCost, 9) + " ";
            line += gauge.costPerLifeKwh > 0
                        ? fixedField(program_, static_cast<float>(gauge.costPerLifeKwh), 3, 8)
                        : std::string(8, ' ');
        } else {
            line += padRight("    no year", 38);
        }
        line += std::string(" ") + (k == year.lowestCostGauge ? 'L' : ' ') +
                (k == program_.results.optimumGauge ? 'O' : ' ');
        kit_.printAt(window, 0, tableTop + row, k == displayed ? shown : plain, line);
    }
}

// A bar of halves half cells across, in whole cells and a left half block.
std::string EnergyView::barText(int halves) {
    std::string bar(static_cast<std::size_t>(std::max(0, halves) / 2), static_cast<char>(halfBlock::full));
    if (halves > 0 && halves % 2 == 1) bar += static_cast<char>(leftHalfBlock);
    return bar;
}

int EnergyView::halvesOf(double value, double scale, int cells) {
    if (!(scale > 0) || !(value > 0)) return 0;
    // Any useable power shows at least a half cell.
    return std::max(1, static_cast<int>(std::lround(std::min(value / scale, 1.0) * 2 * cells)));
}

void EnergyView::drawMonths() {
    const Attr plain = look_.view();
    const Attr bar = barColourOf();
    constexpr int left = monthsLeft;
    constexpr int barCells = 78 - (left + 12);
    const int displayed = program_.results.displayedGauge;
    kit_.clearArea(window, left - 1, tableTop - 2, 77, tableTop + tableRows - 1);
    if (displayed < 0 || displayed >= listedGauges()) return;
    if (displayed >= year_.evaluatedGauges) {
        // The year counts the gauges that carry the array's short-circuit
        // current at the module file's own conditions.
        const std::string why[] = {
            gaugeLabel(displayed) + ": no year.",
            "",
            "Its ampacity does not",
            "carry the array's",
            "short-circuit current",
            "at the module file's",
            "conditions, which the",
            "year starts from;",
            "F9's conditions give",
            "it in the results.",
        };
        int row = tableTop - 2;
        for (const std::string& line : why) kit_.printAt(window, left, row++, plain, line);
        return;
    }
    const GaugeYear& gauge = year_.gauges[static_cast<std::size_t>(displayed)];
    const double scale = monthScale(year_);
    kit_.printAt(window, left, tableTop - 2, plain, gaugeLabel(displayed) + ": kWh a month");
    kit_.printAt(window, left, tableTop - 1, plain,
                 "bars to " + trimBlanks(fixedField(program_, static_cast<float>(scale / 1000), 2, 8)) +
                     ", all gauges");
    for (int month = 1; month <= 12; ++month) {
        const double wattHours = gauge.monthWattHours[static_cast<std::size_t>(month - 1)];
        const int row = monthsTop + month - 1;
        kit_.printAt(window, left, row, plain,
                     std::string(monthAbbreviation(month)) + fixedField(program_, static_cast<float>(wattHours / 1000), 2, 8));
        kit_.printAt(window, left + 12, row, bar, barText(halvesOf(wattHours, scale, barCells)));
    }
    const WorstMonth worst = worstMonth(gauge);
    kit_.printAt(window, left, monthsTop + 13, look_.heading(),
                 std::string("Worst ") + monthAbbreviation(worst.month) + " " +
                     trimBlanks(fixedField(program_, static_cast<float>(worst.kwhADay), 2, 8)) + " kWh a day");
}

void EnergyView::drawNotes() {
    const Attr plain = look_.view();
    const EnergyYear& year = year_;
    const ResultTable& results = program_.results;
    kit_.printAt(window, 0, 18, plain, "Each hour's curve by " + yearTranslationText(program_) + ".");
    kit_.printAt(window, 0, 19, plain, "L lowest cost per kWh over the life   O optimum by cost per useable watt");
    const int lowest = year.lowestCostGauge;
    std::string note;
    if (listedGauges() == 0) {
        note = "Under these conditions the calculation gives no gauge.";
    } else if (lowest < 0) {
        note = "No gauge delivers useable energy over the year.";
    } else if (lowest == results.optimumGauge) {
        note = "The optimum gauge " + gaugeLabel(lowest) + " also has the lowest cost per useable kWh.";
    } else {
        note = "They differ: " + gaugeLabel(lowest) + " costs least per useable kWh, " +
               gaugeLabel(results.optimumGauge) + " per useable watt.";
    }
    kit_.printAt(window, 0, 20, look_.heading(), note);
}

// The displayed gauge's year, or nothing for a gauge without one.
const GaugeYear* EnergyView::shownYear() const {
    const int displayed = program_.results.displayedGauge;
    if (displayed < 0 || displayed >= listedGauges() || displayed >= year_.evaluatedGauges) return nullptr;
    return &year_.gauges[static_cast<std::size_t>(displayed)];
}

bool EnergyView::saidNoYear(int row) {
    if (shownYear() != nullptr) return false;
    const int displayed = program_.results.displayedGauge;
    const std::string why =
        displayed >= 0 && displayed < listedGauges()
            ? "Gauge " + gaugeLabel(displayed) +
                  " has no year: its ampacity does not carry the array's short-circuit current at the module "
                  "file's conditions, which the year starts from."
            : std::string("The results have no gauge.");
    for (const std::string& line : wrapWords(why, 78)) kit_.printAt(window, 0, row++, look_.heading(), line);
    return true;
}

void EnergyView::drawWeek() {
    constexpr int strip = 30;  // column of the first hour's two cells
    if (saidNoYear(periodTop)) return;
    const GaugeYear& gauge = *shownYear();
    const int first = std::min(day_, daysPerYear - 7);
    const float scale = hourScale(year_);
    const Attr plain = look_.view();
    const Attr heading = look_.heading();
    double wattHours = 0, insolation = 0;
    std::vector<DayFigures> days;
    for (int d = first; d < first + 7; ++d) {
        days.push_back(dayFigures(year_.hours, gauge, d));
        wattHours += days.back().wattHours;
        insolation += days.back().insolation;
    }
    const std::string title = "Gauge " + gaugeLabel(program_.results.displayedGauge) + ", the week from " +
                              longDateText(first) + ": " + kwhText(wattHours) + " kWh useable, " +
                              kwhText(insolation) + " kWh/m\xFD";
    kit_.printAt(window, 0, periodTop, heading, oneRow(title + " on the array", title));
    kit_.printAt(window, 0, periodTop + 2, heading, "   Day     kWh  kWh/m\xFD max\xF8" "C");
    for (int hour = 0; hour < 24; hour += 3)
        kit_.printAt(window, strip + 2 * hour, periodTop + 2, heading, std::to_string(hour));
    for (int d = 0; d < 7; ++d) {
        const DayFigures& day = days[static_cast<std::size_t>(d)];
        const int row = periodTop + 3 + d;
        kit_.printAt(window, 0, row, plain,
                     padLeft(shortDateText(first + d), 6) + fixedField(program_, static_cast<float>(day.wattHours / 1000), 2, 8) +
                         fixedField(program_, static_cast<float>(day.insolation / 1000), 2, 8) +
                         (day.sunHours > 0 ? fixedField(program_, day.hottest, 1, 7) : std::string(7, ' ')));
        std::string cells;
        for (std::size_t hour = 0; hour < 24; ++hour) {
            const char shade = static_cast<char>(hourShade(day.irradiance[hour] > 0, day.watts[hour], scale));
            cells += std::string(2, shade);
        }
        kit_.printAt(window, strip, row, barColourOf(), cells);
    }
    const int legend = periodTop + 11;
    kit_.printAt(window, 0, legend, plain,
                 "Each hour's useable watts against the year's best hour of any gauge, " +
                     trimBlanks(fixedField(program_, scale, 2, 8)) + " W:");
    std::string key;
    key += static_cast<char>(hourShade(true, 0, 1));
    key += " sun, no charging   ";
    key += static_cast<char>(hourShade(true, 0.25f, 1));
    key += " to 25 %   ";
    key += static_cast<char>(hourShade(true, 0.5f, 1));
    key += " to 50 %   ";
    key += static_cast<char>(hourShade(true, 0.75f, 1));
    key += " to 75 %   ";
    key += static_cast<char>(hourShade(true, 1, 1));
    key += " above";
    kit_.printAt(window, 2, legend + 1, plain, key);
}

unsigned char EnergyView::hourShade(bool lit, float watts, float scale) {
    if (!lit) return ' ';
    if (!(watts > 0) || !(scale > 0)) return 0xFA;  // a middle dot
    const float share = watts / scale;
    if (share <= 0.25f) return 0xB0;
    if (share <= 0.5f) return 0xB1;
    if (share <= 0.75f) return 0xB2;
    return halfBlock::full;
}

std::string EnergyView::kwhText(double wattHours) {
    return trimBlanks(fixedField(program_, static_cast<float>(wattHours / 1000), 2, 9));
}

void EnergyView::drawDay() {
    if (saidNoYear(periodTop)) return;
    const GaugeYear& gauge = *shownYear();
    const DayFigures day = dayFigures(year_.hours, gauge, day_);
    const float scale = hourScale(year_);
    const Attr plain = look_.view();
    const Attr heading = look_.heading();
    std::string title = "Gauge " + gaugeLabel(program_.results.displayedGauge) + ", " + longDateText(day_) + ": " +
                        kwhText(day.wattHours) + " kWh useable, " + kwhText(day.insolation) + " kWh/m\xFD";
    if (day.sunHours > 0)
        title += ", cells " + trimBlanks(fixedField(program_, day.coolest, 1, 7)) + " to " +
                 trimBlanks(fixedField(program_, day.hottest, 1, 7)) + "\xF8" "C";
    kit_.printAt(window, 0, periodTop, heading, firstColumns(title, 78));
    constexpr int barCells = 12;
    for (int half = 0; half < 2; ++half) {
        const int left = 40 * half;
        kit_.printAt(window, left, periodTop + 2, heading, " Hour  W/m\xFD    \xF8" "C   Watts");
        for (int h = 0; h < 12; ++h) {
            const std::size_t hour = static_cast<std::size_t>(12 * half + h);
            const int row = periodTop + 3 + h;
            auto two = [](std::size_t value) { return (value < 10 ? "0" : "") + std::to_string(value); };
            std::string line = two(hour) + "-" + two(hour + 1);
            if (day.irradiance[hour] > 0) {
                line += wholeField(day.irradiance[hour], 6) + fixedField(program_, day.cellTemperature[hour], 1, 6) +
                        fixedField(program_, day.watts[hour], 2, 8);
            }
            kit_.printAt(window, left, row, plain, line);
            kit_.printAt(window, left + 26, row, barColourOf(), barText(halvesOf(day.watts[hour], scale, barCells)));
        }
    }
    kit_.printAt(window, 0, periodTop + 16, plain,
                 "Hours end at the second time; the bars' full width is the year's best hour");
    kit_.printAt(window, 0, periodTop + 17, plain,
                 "of any gauge, " + trimBlanks(fixedField(program_, scale, 2, 8)) + " W.");
}

std::string EnergyView::wholeField(float value, int width) {
    std::string text = trimBlanks(fixedField(program_, value, 0, width));
    if (!text.empty() && (text.back() == '.' || text.back() == ',')) text.pop_back();
    return padLeft(text, static_cast<std::size_t>(width));
}

void EnergyView::showPeriod(EnergyPeriod period) {
    if (period == period_) return;
    period_ = period;
    draw();
}

void EnergyView::moveDays(int by) {
    if (period_ == EnergyPeriod::year) return;
    const int last = period_ == EnergyPeriod::week ? daysPerYear - 7 : daysPerYear - 1;
    const int next = std::clamp(std::min(day_, last) + by, 0, last);
    if (next == day_) return;
    day_ = next;
    draw();
}

void EnergyView::step(int by) {
    ResultTable& results = program_.results;
    const int next = std::clamp(results.displayedGauge + by, 0, std::max(0, listedGauges() - 1));
    if (next == results.displayedGauge) return;
    results.displayedGauge = next;
    draw();
}

bool EnergyView::recompute(const std::string& weatherFile, const ArraySetup& setup) {
    Result<EnergyYear> run;
    {
        YearProgress progress(program_, energyYearStages);
        run = runEnergyYear(program_, weatherFile, setup, std::ref(progress));
    }
    if (!run.ok()) {
        showMessage(program_, weatherRefusalText(run.failure()));
        return false;
    }
    year_ = std::move(run.value());
    return true;
}

void EnergyView::changeWeather() {
    std::string directory, pattern = "*.CSV;*.EPW";
    const std::string chosen = chooseFile(program_, directory, pattern, "WEATHER FILE", program_.weatherFile);
    if (!chosen.empty() && recompute(chosen, arraySetup(program_))) program_.weatherFile = chosen;
    draw();
}

void EnergyView::changeArray() {
    std::optional<ArraySetup> setup;
    {
        const TipsFrameOverView frame(program_);
        setup = runEnergyOptions(program_, arraySetup(program_));
    }
    if (setup && recompute(program_.weatherFile, *setup)) {
        program_.energyArray = setup->array;
        program_.energyLosses = setup->losses;
    }
    draw();
}

void EnergyView::changeConditions() {
    {
        const TipsFrameOverView frame(program_);
        applyConditions(program_, runConditionsDialog(program_, program_.conditions));
    }
    conditionsChanged_ = true;
    recalculateResultsQuietly(program_);
    recompute(program_.weatherFile, arraySetup(program_));
    draw();
}

void EnergyView::save() {
    const int choice = askSaveChoice(program_, " table (CSV) ", " picture (SVG) ");
    if (choice == 1) {
        saveExportedFileOverView(program_, "SAVE ENERGY TABLE", ".CSV", [this] { return energyYearFile(program_, year_); });
    } else if (choice == 2) {
        saveExportedFileOverView(program_, "SAVE PICTURE", ".SVG", [this] { return pictureSvg(); });
    }
    draw();
}

GaugeViewKeys EnergyView::keys() {
    auto period = [this](EnergyPeriod shown) { return [this, shown] { showPeriod(shown); }; };
    auto days = [this](int step, int weekStep) {
        return [this, step, weekStep] { moveDays(period_ == EnergyPeriod::week ? weekStep : step); };
    };
    return {.help = HelpPlace::energyView,
            .step = [this](int by) { step(by); },
            .press = {},
            .own = {{'y', period(EnergyPeriod::year)}, {'Y', period(EnergyPeriod::year)},
                    {'w', period(EnergyPeriod::week)}, {'W', period(EnergyPeriod::week)},
                    {'d', period(EnergyPeriod::day)}, {'D', period(EnergyPeriod::day)},
                    {keys::pageUp, days(-1, -7)}, {keys::pageDown, days(1, 7)},
                    {keys::home, days(-daysPerYear, -daysPerYear)}, {keys::end, days(daysPerYear, daysPerYear)},
                    {'a', [this] { changeArray(); }}, {'A', [this] { changeArray(); }},
                    {keys::f4, [this] { changeWeather(); }}, {keys::f9, [this] { changeConditions(); }},
                    {keys::f7, [this] { save(); }}}};
}

EnergyViewEnd EnergyView::run() {
    open();
    const bool taken = runGaugeViewKeys(program_, keys());
    close();
    if (conditionsChanged_) return EnergyViewEnd::recalculate;
    return taken ? EnergyViewEnd::taken : EnergyViewEnd::back;
}

YearProgress::YearProgress(Program& program, int stages)
    : program_(program), stages_(stages), start_(program.platform.milliseconds()) {}

YearProgress::~YearProgress() {
    if (shown_) program_.kit.closeWindow(progressWindow);
}

void YearProgress::operator()(int done) {
    constexpr int barWidth = 36;
    Kit& kit = program_.kit;
    const ViewLook look(program_);
    {
        // The year takes a while: Ctrl+X typed meanwhile ends the program.
        const CtrlXEnds endsHere(program_.platform);
        program_.platform.endOnCtrlX();
    }
    if (!shown_) {
        if (program_.platform.milliseconds() - start_ <= 100) return;
        kit.openWindow(20, 11, 61, 15, frame::single, look.frame(), "WORKING OUT THE YEAR", progressWindow);
        kit.setWindowColour(progressWindow, look.view());
        shown_ = true;
    }
    const int filled = stages_ > 0 ? std::clamp(done * barWidth / stages_, 0, barWidth) : 0;
    kit.printAt(progressWindow, 2, 1, look.pick(barColour, monochromeRole::bright),
                std::string(static_cast<std::size_t>(filled), static_cast<char>(halfBlock::full)) +
                    std::string(static_cast<std::size_t>(barWidth - filled), static_cast<char>(0xB0)));
    program_.platform.refresh();
}

EnergyViewEnd runEnergyYearView(Program& program) {
    std::string last = program.weatherFile.empty() ? "no weather file" : program.weatherFile;
    if (!program.weatherFile.empty() && program.kit.fileExists(program.weatherFile) != 1)
        program.weatherFile.clear();
    if (program.weatherFile.empty()) {
        std::string directory, pattern = "*.CSV;*.EPW";
        const std::string chosen = chooseFile(program, directory, pattern, "WEATHER FILE", last);
        showFieldHelp(program, true);
        if (chosen.empty()) return EnergyViewEnd::back;
        const std::optional<ArraySetup> setup =
            runEnergyOptions(program, ArraySetup{program.energyArray, program.energyLosses});
        showFieldHelp(program, true);
        if (!setup) return EnergyViewEnd::back;
        program.weatherFile = chosen;
        program.energyArray = setup->array;
        program.energyLosses = setup->losses;
    }
    Result<EnergyYear> run;
    {
        YearProgress progress(program, energyYearStages);
        run = runEnergyYear(program, program.weatherFile, arraySetup(program), std::ref(progress));
    }
    if (!run.ok()) {
        showMessage(program, weatherRefusalText(run.failure()));
        program.weatherFile.clear();
        return EnergyViewEnd::back;
    }
    ItemSetScope keep(program.kit);
    EnergyView view(program, run.value());
    return view.run();
}

}  // namespace suntally
