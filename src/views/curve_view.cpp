#include "views/curve_view.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <vector>

#include "files/export.h"
#include "model/wire_sizes.h"
#include "platform/cp437.h"
#include "platform/key_codes.h"
#include "plot/plot_svg.h"
#include "results/number_field_text.h"
#include "rules/number_text.h"
#include "rules/text_ops.h"
#include "views/gauge_view_keys.h"
#include "views/view_colours.h"

namespace suntally {

namespace {

constexpr Attr viewColour = viewColours::view;

using namespace curveLayout;


constexpr int lastPlotColumn = plotLeft + plotColumns - 1;
constexpr int voltsRow = plotTop + plotRows;  // the volts values under the plot

// The colour a role is drawn in on a colour screen. Every role has a hue of
// its own, so that an eight-colour terminal, which shows the bright colours
// as their dark ones, still tells the lines apart.
Attr roleColour(PlotRole role) {
    switch (role) {
        case PlotRole::empty: return viewColour;
        case PlotRole::axis: return Attr::of(Colour::lightGrey, Colour::black);
        case PlotRole::fileCurve: return Attr::of(Colour::darkGrey, Colour::black);
        case PlotRole::curve: return Attr::of(Colour::yellow, Colour::black);
        case PlotRole::loadLine: return Attr::of(Colour::lightCyan, Colour::black);
        case PlotRole::maximumPower: return Attr::of(Colour::lightRed, Colour::black);
        case PlotRole::gaugeDot: return Attr::of(Colour::white, Colour::black);
        case PlotRole::minimumDot: return Attr::of(Colour::lightMagenta, Colour::black);
        case PlotRole::optimumDot: return Attr::of(Colour::lightGreen, Colour::black);
        case PlotRole::displayedDot: return Attr::of(Colour::white, Colour::blue);
    }
    return viewColour;
}

// The role's look on a monochrome screen.
Attr monoColour(PlotRole role) {
    switch (role) {
        case PlotRole::empty:
        case PlotRole::axis:
        case PlotRole::fileCurve:
        case PlotRole::loadLine: return monochromeRole::normal;
        case PlotRole::displayedDot: return monochromeRole::reverse;
        default: return monochromeRole::bright;
    }
}

bool isMark(PlotRole role) { return role >= PlotRole::maximumPower; }

// Code page 437 lines of the axes.
namespace axisLine {
constexpr unsigned char across = 196;
constexpr unsigned char up = 179;
constexpr unsigned char corner = 192;
constexpr unsigned char ampsTick = 180;   // the tick points left, to its value
constexpr unsigned char voltsTick = 194;  // the tick points down, to its value
}  // namespace axisLine

// A tick value with the decimals its axis step needs.
std::string tickText(double value, double step) {
    int decimals = 0;
    while (decimals < 6 && std::abs(step * std::pow(10.0, decimals) - std::round(step * std::pow(10.0, decimals))) > 1e-6)
        ++decimals;
    char buffer[64];
    const auto written = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::fixed, decimals);
    return std::string(buffer, written.ptr);
}

std::string shortNumber(float value) { return trimBlanks(numberText(value)); }

// Inside positions of the view's window from screen cells.
int insideColumn(int screenColumn) { return screenColumn - 2; }
int insideRow(int screenRow) { return screenRow - 2; }

}  // namespace

CellLook plotCellLook(const PlotCell& cell, bool monochrome) {
    const PlotRole role = cellRole(cell);
    if (role == PlotRole::empty) return {' ', monochrome ? monochromeRole::normal : viewColour};
    if (isMark(role) || (monochrome && distinctGlyph(role) != 0)) {
        return {distinctGlyph(role), monochrome ? monoColour(role) : roleColour(role)};
    }
    if (monochrome) {
        // Brightness alone tells the curve from the axes.
        const bool both = cell.upper != PlotRole::empty && cell.lower != PlotRole::empty;
        return {both ? halfBlock::full : cell.glyph, monoColour(std::max(cell.upper, cell.lower))};
    }
    if (cell.upper != PlotRole::empty && cell.lower != PlotRole::empty && cell.upper != cell.lower) {
        // Two lines in one cell: the higher one alone, in its own half. A
        // terminal of eight or sixteen colours cannot show one line's colour
        // on the other's (it would show some readable colour instead).
        return {cell.upper == role ? halfBlock::upper : halfBlock::lower, roleColour(role)};
    }
    return {cell.glyph, roleColour(role)};
}

CurveView::CurveView(Program& program)
    : program_(program), kit_(program.kit), look_(program) {}

CurvePlot CurveView::describe() const {
    return describeCurvePlot(program_.module, program_.wire, program_.system, program_.results,
                             program_.results.displayedGauge,
                             program_.conditions.fileOwn ? nullptr : &program_.moduleFile);
}

void CurveView::open() {
    kit_.openWindow(1, 1, 80, 25, frame::single, look_.frame(), "ARRAY I-V CURVE", window);
    kit_.setWindowColour(window, look_.view());
    draw();
}

void CurveView::close() { kit_.closeWindow(window); }

void CurveView::draw() {
    const CurvePlot plot = describe();
    const Attr heading = look_.heading();
    // Whatever stood over the view (the save dialog) goes, also between the
    // plot and the figures.
    kit_.clearWindow(window);
    kit_.printAt(window, 0, 0, heading,
                 literalText(trimTrailingBlanks(plot.moduleTitle)) + " at " + shortNumber(plot.temperature) +
                     "\xF8" "C, " + shortNumber(plot.irradiance) + " W/m\xFD");
    drawPlot(plot);
    drawPanel(plot);
    // With the tracker every gauge's dot stands on the one point: there is
    // nothing to click between.
    const std::string keyLine = std::string(" \x1B \x1A step the gauge   ENTER take it   ESC back   F7 save as SVG ") +
                                (plot.tracker ? "" : "  click a dot ");
    kit_.printCentred(window, 22, look_.keyLine(), keyLine);
}

void CurveView::drawPlot(const CurvePlot& plot) {
    const PlotRaster raster = rasterisePlot(plot, plotColumns, plotRows);
    // The axes are lines of their own on every screen, the ticks on them, so
    // that no curve runs into an axis and no cell pairs an axis's colour
    // with a curve's. The marks stay over them.
    const int bottom = plotRows - 1;
    std::vector<bool> ampsTick(static_cast<std::size_t>(plotRows)), voltsTick(static_cast<std::size_t>(plotColumns));
    for (double tick : plot.amps.ticks) ampsTick[static_cast<std::size_t>(raster.textRowOf(tick))] = true;
    for (double tick : plot.volts.ticks) voltsTick[static_cast<std::size_t>(raster.columnOf(tick))] = true;
    auto axisGlyph = [&](int column, int row) -> unsigned char {
        if (column == 0 && row == bottom) return axisLine::corner;
        if (column == 0) return ampsTick[static_cast<std::size_t>(row)] ? axisLine::ampsTick : axisLine::up;
        if (row == bottom) return voltsTick[static_cast<std::size_t>(column)] ? axisLine::voltsTick : axisLine::across;
        return 0;
    };
    const Attr axisAttr = look_.pick(roleColour(PlotRole::axis), monoColour(PlotRole::axis));
    for (int row = 0; row < plotRows; ++row) {
        for (int column = 0; column < plotColumns; ++column) {
            const PlotCell cell = raster.cell(column, row);
            CellLook look = plotCellLook(cell, look_.monochrome());
            if (const unsigned char axis = axisGlyph(column, row); axis != 0 && !isMark(cellRole(cell)))
                look = {axis, axisAttr};
            kit_.printAt(window, insideColumn(plotLeft + column), insideRow(plotTop + row), look.attr,
                         std::string(1, static_cast<char>(look.glyph)));
        }
    }
    // Amps up the left side, volts along the bottom, each value at its tick.
    const Attr labels = look_.view();
    kit_.clearArea(window, 0, insideRow(plotTop - 1), insideColumn(plotLeft - 1), insideRow(voltsRow - 1));
    kit_.printAt(window, 0, insideRow(plotTop - 1), labels, "Amps");
    for (double tick : plot.amps.ticks) {
        const std::string text = tickText(tick, plot.amps.step) + " ";
        const int row = plotTop + raster.textRowOf(tick);
        kit_.printAt(window, insideColumn(plotLeft) - static_cast<int>(text.size()), insideRow(row), labels, text);
    }
    kit_.clearArea(window, 0, insideRow(voltsRow), insideColumn(lastPlotColumn + 1), insideRow(voltsRow + 1));
    int freeFrom = plotLeft - 4;
    for (double tick : plot.volts.ticks) {
        const std::string text = tickText(tick, plot.volts.step);
        const int length = static_cast<int>(text.size());
        const int at = plotLeft + raster.columnOf(tick);
        const int start = std::min(at - (length - 1) / 2, lastPlotColumn - length + 1);
        if (start < freeFrom) continue;
        kit_.printAt(window, insideColumn(start), insideRow(voltsRow), labels, text);
        freeFrom = start + length + 1;
    }
    kit_.printAt(window, insideColumn(lastPlotColumn - 4), insideRow(voltsRow + 1), labels, "Volts");
}

void CurveView::drawPanel(const CurvePlot& plot) {
    const int left = insideColumn(panelColumn);
    kit_.clearArea(window, left, 0 + 1, 77, 21);
    if (!plot.hasPanel) return;
    const ResultTable& results = program_.results;
    const Attr plain = look_.view();
    const Attr bright = look_.heading();
    auto label = [this](int gauge) { return sizeOnScreen(program_.wire, gauge); };
    auto fixed = [this](float value, int decimals, int width) {
        return fixedField(program_, value, decimals, width);
    };
    kit_.printAt(window, left, 1, plain, label(results.displayedGauge) + " Displayed Gauge");
    kit_.printAt(window, left, 2, bright, label(results.optimumGauge) + " Optimum Gauge");
    kit_.printAt(window, left, 3, plain, label(results.minimumGauge) + " Minimum Gauge");
    kit_.printAt(window, left, 5, bright, fixed(plot.panel.useableWatts, 2, 8) + " Useable Watts");
    kit_.printAt(window, left, 6, plain, fixed(plot.panel.arrayWatts, 2, 8) + " Watts at Array");
    kit_.printAt(window, left + 3, 8, plain, fixed(plot.panel.totalDrop, 2, 5) + " V Total Drop");
    kit_.printAt(window, left + 3, 9, plain, fixed(plot.panel.arrayVolts, 2, 5) + " V at Array");
    kit_.printAt(window, left + 5, 10, plain, fixed(plot.panel.arrayAmps, 3, 7) + " Amps");
    kit_.printAt(window, left, 12, bright,
                 currencySign(program_) + moneyField(program_, plot.panel.costPerUseableWatt, 6) +
                     " per Useable Watt");

    // What the marks mean, each shown as the plot shows it.
    auto sample = [this](PlotRole role) {
        PlotCell cell;
        cell.upper = cell.lower = role;
        cell.glyph = halfBlock::full;
        const CellLook look = plotCellLook(cell, look_.monochrome());
        return std::pair<std::string, Attr>(std::string(1, static_cast<char>(look.glyph)), look.attr);
    };
    int row = 14;
    auto legend = [&](PlotRole role, const std::string& text) {
        const auto [glyph, attr] = sample(role);
        kit_.printAt(window, left, row, attr, glyph);
        kit_.printAt(window, left + 2, row, plain, text);
        ++row;
    };
    legend(PlotRole::curve, "array curve");
    if (!plot.fileCurve.empty()) legend(PlotRole::fileCurve, "file's curve");
    if (plot.tracker) {
        // The tracker holds the array at its maximum power point: the
        // displayed gauge's dot covers that mark. From the array's watts
        // there the three losses go, and the rest reaches the tracker.
        legend(PlotRole::displayedDot, "maximum power point");
        auto watts = [&](float value, const char* what) {
            kit_.printAt(window, left, row++, plain, fixed(value, 2, 7) + " W " + what);
        };
        watts(plot.maximumPowerWatts, "array maximum");
        watts(plot.wireLossWatts, "lost in wire");
        watts(plot.staticLossWatts, "static drop");
        watts(plot.resistiveLossWatts, "resistive drop");
        watts(plot.trackerWatts, "into the MPT");
        return;
    }
    legend(PlotRole::loadLine, "battery side's line");
    legend(PlotRole::displayedDot, "displayed gauge");
    legend(PlotRole::optimumDot, "optimum gauge");
    legend(PlotRole::minimumDot, "minimum gauge");
    legend(PlotRole::gaugeDot, "other gauges");
    legend(PlotRole::maximumPower, "max power " + trimBlanks(fixed(plot.maximumPowerWatts, 2, 8)) + " W");
}

void CurveView::step(int by) {
    ResultTable& results = program_.results;
    const int last = std::min(results.minimumGauge, gaugeSlots - 1);
    const int next = std::clamp(results.displayedGauge + by, 0, last);
    if (next == results.displayedGauge) return;
    results.displayedGauge = next;
    const CurvePlot plot = describe();
    drawPlot(plot);
    drawPanel(plot);
}

bool CurveView::pick(int column, int row) {
    if (column < plotLeft || column > lastPlotColumn || row < plotTop || row >= plotTop + plotRows) return false;
    const CurvePlot plot = describe();
    const PlotRaster raster(plotColumns, plotRows, plot.volts, plot.amps);
    // Gauges whose dots share the cell, thickest first; a click on the
    // displayed one's cell goes on to the next of them, so that clicks in
    // turn reach every gauge of a crowded cell.
    std::vector<int> here;
    for (const GaugeDot& dot : plot.dots) {
        if (plotLeft + raster.columnOf(dot.at.volts) == column && plotTop + raster.textRowOf(dot.at.amps) == row)
            here.push_back(dot.gauge);
    }
    if (here.empty()) return false;
    ResultTable& results = program_.results;
    const auto shown = std::find(here.begin(), here.end(), results.displayedGauge);
    const int picked = shown == here.end() || shown + 1 == here.end() ? here.front() : *(shown + 1);
    if (picked != results.displayedGauge) {
        results.displayedGauge = picked;
        const CurvePlot now = describe();
        drawPlot(now);
        drawPanel(now);
    }
    return true;
}

void CurveView::saveSvg() {
    const CurvePlot plot = describe();
    saveExportedFileOverView(program_, "SAVE PICTURE", ".SVG", [&plot] { return curvePlotSvg(plot, screenToUnicode); });
    // The dialog drew in the TIPS area, over the view.
    draw();
}

GaugeViewKeys CurveView::keys() {
    return {.help = HelpPlace::curveView,
            .step = [this](int by) { step(by); },
            .press = [this](const InputEvent& press) {
                if (press.button == 0) pick(press.column + 1, press.row + 1);
            },
            .own = {{keys::f7, [this] { saveSvg(); }}}};
}

bool CurveView::run() {
    open();
    const bool taken = runGaugeViewKeys(program_, keys());
    close();
    return taken;
}

bool showCurveView(Program& program) {
    ItemSetScope keep(program.kit);
    CurveView view(program);
    return view.run();
}

}  // namespace suntally
