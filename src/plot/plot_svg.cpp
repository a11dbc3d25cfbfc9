#include "plot/plot_svg.h"

#include <charconv>
#include <algorithm>
#include <cmath>
#include <vector>

#include "plot/svg_text.h"
#include "rules/number_fields.h"
#include "rules/number_text.h"
#include "rules/text_ops.h"


namespace suntally {

namespace {

using namespace svgLayout;

std::string number(double value, int decimals) { return svgNumber(value, decimals); }

std::string px(double value) { return number(value, 2); }

// A figure as the results window shows it: the number text cut to the
// decimals of its field there, without the field's leading blanks.
std::string figure(float value, int decimals, int width) {
    return trimBlanks(formatFixed(numberText(value), decimals, width).text);
}

// A money figure with 2 decimals, or whole without the point.
std::string money(float value, int decimals) {
    std::string text = figure(value, decimals, 6);
    if (decimals == 0 && !text.empty() && text.back() == '.') text.pop_back();
    return text;
}

// As many decimals as the axis step needs.
int stepDecimals(double step) {
    int decimals = 0;
    while (decimals < 6 && std::abs(step * std::pow(10.0, decimals) - std::round(step * std::pow(10.0, decimals))) > 1e-9)
        ++decimals;
    return decimals;
}

class Writer {
public:
    explicit Writer(CodePointOf codePoint) : codePoint_(codePoint) {}
    std::string text(const std::string& bytes) const { return svgText(bytes, codePoint_); }

private:
    CodePointOf codePoint_;
};

// How the lines and marks are drawn, in the plot and in its legend.
constexpr const char* curveStroke = "stroke=\"#1f5fbf\" stroke-width=\"2\"";
constexpr const char* fileCurveStroke = "stroke=\"#a0a0a0\" stroke-width=\"1\" stroke-dasharray=\"4 3\"";
constexpr const char* loadLineStroke = "stroke=\"#c02020\" stroke-width=\"1.5\"";
constexpr const char* gaugeFill = "#606060";
constexpr const char* displayedFill = "#c02020";
constexpr const char* optimumFill = "#d08000";

std::string maximumPowerMark(double cx, double cy) {
    return "<rect x=\"" + px(cx - 5) + "\" y=\"" + px(cy - 5) +
           "\" width=\"10\" height=\"10\" fill=\"none\" stroke=\"#208020\" stroke-width=\"2\"/>";
}

// A gauge's dot; ringed for the minimum gauge; inside: what the circle holds.
std::string dotMark(double cx, double cy, double radius, const std::string& fill, bool ringed,
                    const std::string& inside) {
    return "<circle cx=\"" + px(cx) + "\" cy=\"" + px(cy) + "\" r=\"" + number(radius, 1) + "\" fill=\"" + fill +
           "\"" + (ringed ? " stroke=\"black\" stroke-width=\"1.5\"" : "") + ">" + inside + "</circle>";
}

struct Pixel {
    double x = 0;
    double y = 0;
};

// Whether the segments ab and cd cross at a point inside both.
bool segmentsCross(Pixel a, Pixel b, Pixel c, Pixel d) {
    auto side = [](Pixel p, Pixel q, Pixel r) { return (q.x - p.x) * (r.y - p.y) - (q.y - p.y) * (r.x - p.x); };
    const double abc = side(a, b, c), abd = side(a, b, d), cda = side(c, d, a), cdb = side(c, d, b);
    return ((abc > 0 && abd < 0) || (abc < 0 && abd > 0)) && ((cda > 0 && cdb < 0) || (cda < 0 && cdb > 0));
}

// The smallest y (the highest point) of a line, in pixels, between x = from
// and x = to; below the plot when it has no point there.
double highestOver(const std::vector<Pixel>& line, double from, double to) {
    double best = plotBottom;
    for (std::size_t i = 0; i < line.size(); ++i) {
        const Pixel a = line[i], b = line[i + 1 < line.size() ? i + 1 : i];
        if (std::max(a.x, b.x) < from || std::min(a.x, b.x) > to) continue;
        for (double at : {std::max(std::min(a.x, b.x), from), std::min(std::max(a.x, b.x), to)}) {
            const double share = b.x != a.x ? (at - a.x) / (b.x - a.x) : 0;
            best = std::min(best, a.y + share * (b.y - a.y));
        }
    }
    return best;
}

std::string trimmed(const std::string& text) { return svgTrimmed(text); }

// Where volts and amps stand in the picture, in pixels.
struct PlotScale {
    double vMax, aMax;
    explicit PlotScale(const CurvePlot& plot)
        : vMax(plot.volts.maximum > 0 ? plot.volts.maximum : 1), aMax(plot.amps.maximum > 0 ? plot.amps.maximum : 1) {}
    double x(double volts) const { return plotLeft + volts / vMax * (plotRight - plotLeft); }
    double y(double amps) const { return plotBottom - amps / aMax * (plotBottom - plotTop); }
    std::string at(PlotPoint p) const { return px(x(p.volts)) + "," + px(y(p.amps)); }
};

std::string documentStart() {
    std::string svg;
    svg += "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n";
    svg += "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"" + std::to_string(width) + "\" height=\"" +
           std::to_string(height) + "\" viewBox=\"0 0 " + std::to_string(width) + " " + std::to_string(height) +
           "\" font-family=\"sans-serif\" font-size=\"12\">\n";
    svg += "<rect width=\"100%\" height=\"100%\" fill=\"white\"/>\n";
    return svg;
}

// Title: the module, its curve's conditions and the system.
std::string titleLines(const CurvePlot& plot, const Writer& writer) {
    std::string system = number(plot.seriesModules, 2 * (plot.seriesModules != std::floor(plot.seriesModules))) +
                         " in series x " +
                         number(plot.parallelModules, 2 * (plot.parallelModules != std::floor(plot.parallelModules))) +
                         " in parallel, ";
    if (plot.tracker) {
        system += "MPT " + number(plot.mptEfficiency, 0) + "% efficient";
    } else {
        system += number(plot.batteryVoltage, 2) + " V battery";
    }
    system += ", " + writer.text(trimmed(plot.wireTitle));
    std::string svg;
    svg += "<text class=\"title\" x=\"" + std::to_string(width / 2) +
           "\" y=\"24\" text-anchor=\"middle\" font-size=\"16\" font-weight=\"bold\">" +
           writer.text(trimmed(plot.moduleTitle)) + " at " + trimBlanks(numberText(plot.temperature)) + " &#176;C, " +
           trimBlanks(numberText(plot.irradiance)) + " W/m&#178;</text>\n";
    svg += "<text class=\"system\" x=\"" + std::to_string(width / 2) + "\" y=\"42\" text-anchor=\"middle\">" +
           system + "</text>\n";
    return svg;
}

// Axes, ticks with their values, units.
std::string axes(const CurvePlot& plot, const PlotScale& scale) {
    std::string svg;
    svg += "<g class=\"axes\" stroke=\"black\" stroke-width=\"1\">\n";
    svg += "<line x1=\"" + px(plotLeft) + "\" y1=\"" + px(plotBottom) + "\" x2=\"" + px(plotRight) + "\" y2=\"" +
           px(plotBottom) + "\"/>\n";
    svg += "<line x1=\"" + px(plotLeft) + "\" y1=\"" + px(plotBottom) + "\" x2=\"" + px(plotLeft) + "\" y2=\"" +
           px(plotTop) + "\"/>\n";
    svg += "</g>\n";
    const int voltDecimals = stepDecimals(plot.volts.step);
    for (double tick : plot.volts.ticks) {
        svg += "<line class=\"volts-tick\" x1=\"" + px(scale.x(tick)) + "\" y1=\"" + px(plotBottom) + "\" x2=\"" +
               px(scale.x(tick)) + "\" y2=\"" + px(plotBottom + 5) + "\" stroke=\"black\"/>\n";
        svg += "<text class=\"volts-value\" x=\"" + px(scale.x(tick)) + "\" y=\"" + px(plotBottom + 18) +
               "\" text-anchor=\"middle\">" + number(tick, voltDecimals) + "</text>\n";
    }
    const int ampDecimals = stepDecimals(plot.amps.step);
    for (double tick : plot.amps.ticks) {
        svg += "<line class=\"amps-tick\" x1=\"" + px(plotLeft - 5) + "\" y1=\"" + px(scale.y(tick)) + "\" x2=\"" +
               px(plotLeft) + "\" y2=\"" + px(scale.y(tick)) + "\" stroke=\"black\"/>\n";
        svg += "<text class=\"amps-value\" x=\"" + px(plotLeft - 8) + "\" y=\"" + px(scale.y(tick) + 4) +
               "\" text-anchor=\"end\">" + number(tick, ampDecimals) + "</text>\n";
    }
    svg += "<text class=\"unit\" x=\"" + px((plotLeft + plotRight) / 2.0) + "\" y=\"" + px(plotBottom + 38) +
           "\" text-anchor=\"middle\">Array voltage (V)</text>\n";
    svg += "<text class=\"unit\" transform=\"translate(20," + px((plotTop + plotBottom) / 2.0) +
           ") rotate(-90)\" text-anchor=\"middle\">Array current (A)</text>\n";
    return svg;
}

std::string polyline(const char* kind, const char* stroke, const std::vector<PlotPoint>& points,
                     const PlotScale& scale) {
    std::string svg = "<polyline class=\"" + std::string(kind) + "\" fill=\"none\" " + std::string(stroke) + " points=\"";
    for (std::size_t i = 0; i < points.size(); ++i) svg += (i ? " " : "") + scale.at(points[i]);
    return svg + "\"/>\n";
}

// The curves, the load line and the maximum power point: the mark alone,
// its watts in the legend, so that no text lies over the curve, the dots or
// their lines.
std::string curves(const CurvePlot& plot, const PlotScale& scale) {
    std::string svg;
    if (!plot.fileCurve.empty()) svg += polyline("file-curve", fileCurveStroke, plot.fileCurve, scale);
    if (!plot.curve.empty()) svg += polyline("curve", curveStroke, plot.curve, scale);
    if (plot.hasLoadLine) {
        svg += "<line class=\"load-line\" x1=\"" + px(scale.x(plot.lineFrom.volts)) + "\" y1=\"" +
               px(scale.y(plot.lineFrom.amps)) + "\" x2=\"" + px(scale.x(plot.lineTo.volts)) + "\" y2=\"" +
               px(scale.y(plot.lineTo.amps)) + "\" " + loadLineStroke + "/>\n";
    }
    svg += "<g class=\"maximum-power\">" +
           maximumPowerMark(scale.x(plot.maximumPower.volts), scale.y(plot.maximumPower.amps)) + "</g>\n";
    return svg;
}

// Each gauge's dot and the place of its label.
struct DotLabels {
    std::vector<Pixel> dotAt, place;
    std::vector<std::size_t> placeOf;  // the place of each dot's label
};

// Thick gauges work close together, so the labels stand in a row above the
// dots and the curves, spread apart in the dots' order, each joined to its
// dot by a thin line; in two rows, one label in each by turns, when one row
// cannot hold them all.
DotLabels placeLabels(const CurvePlot& plot, const PlotScale& scale) {
    std::vector<double> labelX;
    for (const GaugeDot& dot : plot.dots) labelX.push_back(scale.x(dot.at.volts));
    constexpr double labelSpacing = 30;  // pixels between labels of one row
    constexpr double firstLabel = plotLeft + 14, lastLabel = plotRight - 14;
    const int rows = labelX.size() < 2 || static_cast<double>(labelX.size() - 1) * labelSpacing <= lastLabel - firstLabel ? 1 : 2;
    const double step = labelSpacing / rows;
    for (std::size_t i = 0; i < labelX.size(); ++i) {
        labelX[i] = std::max(labelX[i], i ? labelX[i - 1] + step : firstLabel);
    }
    for (std::size_t i = labelX.size(); i-- > 0;) {
        labelX[i] = std::min(labelX[i], i + 1 < labelX.size() ? labelX[i + 1] - step : lastLabel);
    }
    double highest = plotBottom;
    for (const GaugeDot& dot : plot.dots) highest = std::min(highest, scale.y(dot.at.amps));
    if (!labelX.empty()) {
        const double from = std::min(labelX.front(), scale.x(plot.dots.front().at.volts)) - 15;
        const double to = std::max(labelX.back(), scale.x(plot.dots.back().at.volts)) + 15;
        for (const std::vector<PlotPoint>* points : {&plot.curve, &plot.fileCurve}) {
            std::vector<Pixel> line;
            for (const PlotPoint& p : *points) line.push_back({scale.x(p.volts), scale.y(p.amps)});
            highest = std::min(highest, highestOver(line, from, to));
        }
    }
    std::vector<double> rowY;
    for (int r = 0; r < rows; ++r) rowY.push_back(std::max(highest - 20 - 14 * (rows - 1 - r), plotTop + 12.0 + 14 * r));
    // Each dot's line goes to a label place; where two lines would cross,
    // their dots swap places, which shortens the lines, until none cross.
    DotLabels labels;
    for (std::size_t i = 0; i < plot.dots.size(); ++i) {
        labels.dotAt.push_back({scale.x(plot.dots[i].at.volts), scale.y(plot.dots[i].at.amps)});
        labels.place.push_back({labelX[i], rowY[i % static_cast<std::size_t>(rows)] + 2});
    }
    std::vector<std::size_t>& placeOf = labels.placeOf;
    placeOf.resize(plot.dots.size());
    for (std::size_t i = 0; i < placeOf.size(); ++i) placeOf[i] = i;
    for (std::size_t pass = 0, swapped = 1; swapped && pass < 4 * placeOf.size() * placeOf.size(); ++pass) {
        swapped = 0;
        for (std::size_t i = 0; i < placeOf.size(); ++i)
            for (std::size_t j = i + 1; j < placeOf.size(); ++j)
                if (segmentsCross(labels.dotAt[i], labels.place[placeOf[i]], labels.dotAt[j],
                                  labels.place[placeOf[j]])) {
                    std::swap(placeOf[i], placeOf[j]);
                    swapped = 1;
                }
    }
    return labels;
}

// The gauges' dots, each with its line and label.
std::string gaugeDots(const CurvePlot& plot, const PlotScale& scale, const Writer& writer) {
    const DotLabels labels = placeLabels(plot, scale);
    std::string svg;
    for (std::size_t i = 0; i < plot.dots.size(); ++i) {
        const GaugeDot& dot = plot.dots[i];
        const std::string label = writer.text(trimmed(dot.label));
        std::string kind = "gauge";
        std::string fill = gaugeFill;
        std::string labelStyle;
        double radius = 3.5;
        if (dot.displayed) {
            kind += " displayed";
            fill = displayedFill;
            radius = 5.5;
            labelStyle = " fill=\"#c02020\" font-weight=\"bold\"";
        }
        if (dot.optimum) {
            kind += " optimum";
            if (!dot.displayed) fill = optimumFill;
            if (!dot.displayed) labelStyle = " fill=\"#d08000\" font-weight=\"bold\"";
        }
        if (dot.minimum) kind += " minimum";
        const double cx = labels.dotAt[i].x, cy = labels.dotAt[i].y;
        const Pixel to = labels.place[labels.placeOf[i]];
        svg += "<g class=\"" + kind + "\"><line x1=\"" + px(cx) + "\" y1=\"" + px(cy) + "\" x2=\"" + px(to.x) +
               "\" y2=\"" + px(to.y) + "\" stroke=\"#b0b0b0\" stroke-width=\"0.75\"/>";
        svg += dotMark(cx, cy, radius, fill, dot.minimum, "<title>" + label + "</title>");
        svg += "<text x=\"" + px(to.x) + "\" y=\"" + px(to.y - 2) + "\" text-anchor=\"middle\" font-size=\"10\"" +
               labelStyle + ">" + label + "</text></g>\n";
    }
    return svg;
}

constexpr int panelLeft = plotRight + 20;

// The displayed gauge's figures and the gauges that stand out, from row on;
// row ends below them.
std::string panelFigures(const CurvePlot& plot, const Writer& writer, int& row) {
    const PlotPanel& panel = plot.panel;
    std::string svg;
    auto line = [&](const std::string& text, const std::string& style = std::string()) {
        svg += "<text x=\"" + std::to_string(panelLeft) + "\" y=\"" + std::to_string(row) + "\"" + style + ">" + text +
               "</text>\n";
        row += 20;
    };
    svg += "<g class=\"panel\">\n";
    line("Gauge " + writer.text(trimmed(panel.gauge)));
    line(figure(panel.arrayVolts, 2, 5) + " V at array");
    line(figure(panel.arrayAmps, 3, 7) + " A");
    line(figure(panel.arrayWatts, 2, 8) + " W at array");
    line(figure(panel.useableWatts, 2, 8) + " useable W");
    line(figure(panel.totalDrop, 2, 5) + " V total drop");
    line(writer.text(panel.currency) + money(panel.costPerUseableWatt, panel.moneyDecimals) + " per useable W");
    if (plot.tracker) {
        // From the array's watts the three losses go; the rest reaches
        // the tracker, which makes the useable watts of it.
        row += 6;
        line(figure(plot.wireLossWatts, 2, 8) + " W lost in wire");
        line(figure(plot.staticLossWatts, 2, 8) + " W lost in static drop");
        line(figure(plot.resistiveLossWatts, 2, 8) + " W lost in resistive drop");
        line(figure(plot.trackerWatts, 2, 8) + " W into the MPT");
    }
    row += 6;
    line("Optimum gauge " + writer.text(trimmed(panel.optimumGauge)), " fill=\"#d08000\" font-weight=\"bold\"");
    line("Minimum gauge " + writer.text(trimmed(panel.minimumGauge)));
    svg += "</g>\n";
    return svg;
}

// What each line and mark of the picture is, from row on.
std::string legend(const CurvePlot& plot, int row) {
    const int left = panelLeft;
    std::string svg = "<g class=\"legend\" font-size=\"11\">\n";
    row += 6;
    auto entry = [&](const std::string& mark, const std::string& text) {
        svg += "<g>" + mark + "<text x=\"" + std::to_string(left + 26) + "\" y=\"" + std::to_string(row + 4) +
               "\">" + text + "</text></g>\n";
        row += 18;
    };
    auto stroke = [&](const std::string& style) {
        return "<line x1=\"" + std::to_string(left) + "\" y1=\"" + std::to_string(row) + "\" x2=\"" +
               std::to_string(left + 20) + "\" y2=\"" + std::to_string(row) + "\" " + style + "/>";
    };
    const double mid = left + 10;
    entry(stroke(curveStroke), "array curve");
    if (!plot.fileCurve.empty()) entry(stroke(fileCurveStroke), "module file's own curve");
    if (plot.tracker) {
        entry(dotMark(mid, row, 5.5, displayedFill, false, ""), "displayed gauge");
    } else {
        entry(stroke(loadLineStroke), "battery side's line");
        entry(dotMark(mid, row, 5.5, displayedFill, false, ""), "displayed gauge");
        entry(dotMark(mid, row, 3.5, optimumFill, false, ""), "optimum gauge");
        entry(dotMark(mid, row, 3.5, gaugeFill, true, ""), "minimum gauge (ringed)");
        entry(dotMark(mid, row, 3.5, gaugeFill, false, ""), "other gauges");
    }
    entry(maximumPowerMark(mid, row), "max. power " + figure(plot.maximumPowerWatts, 2, 8) + " W");
    return svg + "</g>\n";
}

}  // namespace

std::string curvePlotSvg(const CurvePlot& plot, CodePointOf codePoint) {
    const Writer writer(codePoint);
    const PlotScale scale(plot);
    std::string svg = documentStart();
    svg += titleLines(plot, writer);
    svg += axes(plot, scale);
    svg += curves(plot, scale);
    svg += gaugeDots(plot, scale, writer);
    if (plot.hasPanel) {
        int row = plotTop + 10;
        svg += panelFigures(plot, writer, row);
        svg += legend(plot, row);
    }
    svg += "</svg>\n";
    return svg;
}

}  // namespace suntally
