#include "views/energy_view.h"

#include <algorithm>
#include <cmath>

#include "dialogs/energy_options.h"
#include "files/file_chooser.h"
#include "model/wire_sizes.h"
#include "plot/plot_raster.h"
#include "results/energy_year_run.h"
#include "results/number_field_text.h"
#include "rules/number_text.h"
#include "rules/text_ops.h"
#include "views/gauge_view_keys.h"
#include "views/view_colours.h"

namespace suntally {

namespace {

using namespace energyLayout;

constexpr Attr shownColour = Attr::of(Colour::white, Colour::blue);
constexpr Attr barColour = Attr::of(Colour::yellow, Colour::black);

std::string shortNumber(double value) { return trimBlanks(numberText(static_cast<float>(value))); }

}  // namespace

EnergyView::EnergyView(Program& program, const EnergyYear& year)
    : program_(program), kit_(program.kit), year_(year), look_(program) {}

void EnergyView::open() {
    kit_.openWindow(1, 1, 80, 25, frame::single, look_.frame(), "ENERGY YEAR", window);
    kit_.setWindowColour(window, look_.view());
    draw();
}

void EnergyView::close() { kit_.closeWindow(window); }

void EnergyView::draw() {
    const Attr heading = look_.heading();
    const Attr plain = look_.view();
    const ArrayOrientation& array = program_.energyArray;
    kit_.clearArea(window, 0, 0, 77, 22);
    const std::string sign = currencySign(program_);
    kit_.printAt(window, 0, 0, heading,
                 literalText(program_.weatherFile) + ", tilt " + shortNumber(array.tilt) + "\xF8, azimuth " +
                     shortNumber(array.azimuth) + "\xF8, albedo " + shortNumber(array.albedo));
    kit_.printAt(window, 0, 1, heading,
                 "      " + padLeft("useable", 10) + padLeft("hours no", 10) + padLeft("total", 11) + padLeft(sign + " per", 9));
    kit_.printAt(window, 0, 2, heading,
                 " Gauge" + padLeft("kWh/year", 10) + padLeft("charging", 10) + padLeft("cost " + sign, 11) + padLeft("kWh", 9));
    drawTable();
    drawChart();

    const ResultTable& results = program_.results;
    auto label = [this](int gauge) {
        return trimBlanks(sizeOnScreen(program_.wire, gauge));
    };
    kit_.printAt(window, 0, 19, plain, "L lowest cost per useable kWh a year");
    kit_.printAt(window, 0, 20, plain, "O optimum gauge by cost per useable watt");
    kit_.printAt(window, 45, 19, plain, "Each hour's curve by");
    kit_.printAt(window, 45, 20, plain, yearTranslationText(program_) + ".");
    const int lowest = year_.lowestCostGauge;
    std::string note;
    if (lowest < 0) {
        note = "No gauge delivers useable energy over the year.";
    } else if (lowest == results.optimumGauge) {
        note = "The optimum gauge " + label(lowest) + " also has the lowest cost per useable kWh.";
    } else {
        note = "They differ: " + label(lowest) + " costs least per useable kWh, " + label(results.optimumGauge) +
               " per useable watt.";
    }
    kit_.printAt(window, 0, 21, heading, note);
    kit_.printCentred(window, 22, look_.keyLine(),
                      " \x1B \x1A step the gauge   ENTER take it   ESC back ");
}

void EnergyView::drawTable() {
    const Attr plain = look_.view();
    const Attr shown = look_.pick(shownColour, monochromeRole::reverse);
    const int displayed = program_.results.displayedGauge;
    const int first = std::clamp(displayed - (tableRows - 1), 0, std::max(0, year_.evaluatedGauges - tableRows));
    kit_.clearArea(window, 0, tableTop, 50, tableTop + tableRows - 1);
    for (int row = 0; row < tableRows && first + row < year_.evaluatedGauges; ++row) {
        const int k = first + row;
        const GaugeYear& gauge = year_.gauges[static_cast<std::size_t>(k)];
        // "  16 mm²" takes the places of the blanks around a gauge's label.
        std::string line = program_.wire.squareMillimetreSizes ? sizeOnScreen(program_.wire, k)
                                                               : "  " + sizeOnScreen(program_.wire, k) + "  ";
        line += fixedField(program_, static_cast<float>(gauge.yearWattHours / 1000), 2, 8) + "  ";
        line += padLeft(std::to_string(gauge.hoursWithoutCharging), 8) + "  ";
        line += moneyField(program_, gauge.totalCost, 9) + " ";
        line += gauge.costPerUseableKwh > 0 ? fixedField(program_, static_cast<float>(gauge.costPerUseableKwh), 3, 8)
                                            : std::string(8, ' ');
        line += std::string(" ") + (k == year_.lowestCostGauge ? 'L' : ' ') +
                (k == program_.results.optimumGauge ? 'O' : ' ');
        kit_.printAt(window, 0, tableTop + row, k == displayed ? shown : plain, line);
    }
}

void EnergyView::drawChart() {
    const Attr plain = look_.view();
    const Attr bar = look_.pick(barColour, monochromeRole::bright);
    const int displayed = program_.results.displayedGauge;
    kit_.clearArea(window, chartLeft - 1, 2, 77, chartTop + chartRows + 1);
    if (displayed < 0 || displayed >= year_.evaluatedGauges) return;
    const GaugeYear& gauge = year_.gauges[static_cast<std::size_t>(displayed)];
    const double most = *std::max_element(gauge.monthWattHours.begin(), gauge.monthWattHours.end());
    kit_.printAt(window, chartLeft - 1, 2, plain,
                 trimBlanks(sizeOnScreen(program_.wire, displayed)) + ": kWh a month");
    kit_.printAt(window, chartLeft - 1, chartTop - 1, plain,
                 "top " + trimBlanks(fixedField(program_, static_cast<float>(most / 1000), 2, 8)));
    for (int month = 0; month < 12; ++month) {
        const int halves = most > 0 ? static_cast<int>(std::lround(gauge.monthWattHours[static_cast<std::size_t>(month)] /
                                                                   most * 2 * chartRows))
                                    : 0;
        const int column = chartLeft + 2 * month;
        for (int cell = 0; cell < chartRows; ++cell) {
            const int filled = halves - 2 * cell;  // half rows of this cell, counted from its bottom
            if (filled <= 0) break;
            const unsigned char glyph = filled >= 2 ? halfBlock::full : halfBlock::lower;
            kit_.printAt(window, column, chartTop + chartRows - 1 - cell, bar, std::string(1, static_cast<char>(glyph)));
        }
        kit_.printAt(window, column, chartTop + chartRows, plain, std::string(1, "JFMAMJJASOND"[month]));
    }
}

void EnergyView::step(int by) {
    ResultTable& results = program_.results;
    const int next = std::clamp(results.displayedGauge + by, 0, std::max(0, year_.evaluatedGauges - 1));
    if (next == results.displayedGauge) return;
    results.displayedGauge = next;
    drawTable();
    drawChart();
}

bool EnergyView::run() {
    open();
    const bool taken = runGaugeViewKeys(program_, {.step = [this](int by) { step(by); }, .press = {}, .otherKey = {}});
    close();
    return taken;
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

bool showEnergyView(Program& program, const EnergyYear& year) {
    ItemSetScope keep(program.kit);
    EnergyView view(program, year);
    return view.run();
}

bool runEnergyYearView(Program& program) {
    std::string last = program.weatherFile.empty() ? "no weather file" : program.weatherFile;
    if (!program.weatherFile.empty() && program.kit.fileExists(program.weatherFile) != 1)
        program.weatherFile.clear();
    if (program.weatherFile.empty()) {
        std::string directory, pattern = "*.CSV;*.EPW";
        const std::string chosen = chooseFile(program, directory, pattern, "WEATHER FILE", last);
        showFieldHelp(program, true);
        if (chosen.empty()) return false;
        const std::optional<ArrayOrientation> array = runEnergyOptions(program, program.energyArray);
        showFieldHelp(program, true);
        if (!array) return false;
        program.weatherFile = chosen;
        program.energyArray = *array;
    }
    Result<EnergyYear> run;
    {
        YearProgress progress(program, energyYearStages);
        run = runEnergyYear(program, program.weatherFile, program.energyArray, std::ref(progress));
    }
    if (!run.ok()) {
        showMessage(program, weatherRefusalText(run.failure()));
        program.weatherFile.clear();
        return false;
    }
    return showEnergyView(program, run.value());
}

}  // namespace suntally
