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

std::string trimmed(const std::string& text) { return svgTrimmed(text); }

}  // namespace

std::string curvePlotSvg(const CurvePlot& plot, CodePointOf codePoint) {
    const Writer writer(codePoint);
    const double vMax = plot.volts.maximum > 0 ? plot.volts.maximum : 1;
    const double aMax = plot.amps.maximum > 0 ? plot.amps.maximum : 1;
    auto x = [&](double volts) { return plotLeft + volts / vMax * (plotRight - plotLeft); };
    auto y = [&](double amps) { return plotBottom - amps / aMax * (plotBottom - plotTop); };
    auto at = [&](PlotPoint p) { return px(x(p.volts)) + "," + px(y(p.amps)); };

    std::string svg;
    svg += "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n";
    svg += "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"" + std::to_string(width) + "\" height=\"" +
           std::to_string(height) + "\" viewBox=\"0 0 " + std::to_string(width) + " " + std::to_string(height) +
           "\" font-family=\"sans-serif\" font-size=\"12\">\n";
    svg += "<rect width=\"100%\" height=\"100%\" fill=\"white\"/>\n";

    // Title: the module, its curve's conditions and the system.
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
    svg += "<text class=\"title\" x=\"" + std::to_string(width / 2) +
           "\" y=\"24\" text-anchor=\"middle\" font-size=\"16\" font-weight=\"bold\">" +
           writer.text(trimmed(plot.moduleTitle)) + " at " + number(plot.temperature, 1) + " &#176;C, " +
           number(plot.irradiance, 0) + " W/m&#178;</text>\n";
    svg += "<text class=\"system\" x=\"" + std::to_string(width / 2) + "\" y=\"42\" text-anchor=\"middle\">" +
           system + "</text>\n";

    // Axes, ticks with their values, units.
    svg += "<g class=\"axes\" stroke=\"black\" stroke-width=\"1\">\n";
    svg += "<line x1=\"" + px(plotLeft) + "\" y1=\"" + px(plotBottom) + "\" x2=\"" + px(plotRight) + "\" y2=\"" +
           px(plotBottom) + "\"/>\n";
    svg += "<line x1=\"" + px(plotLeft) + "\" y1=\"" + px(plotBottom) + "\" x2=\"" + px(plotLeft) + "\" y2=\"" +
           px(plotTop) + "\"/>\n";
    svg += "</g>\n";
    const int voltDecimals = stepDecimals(plot.volts.step);
    for (double tick : plot.volts.ticks) {
        svg += "<line class=\"volts-tick\" x1=\"" + px(x(tick)) + "\" y1=\"" + px(plotBottom) + "\" x2=\"" +
               px(x(tick)) + "\" y2=\"" + px(plotBottom + 5) + "\" stroke=\"black\"/>\n";
        svg += "<text class=\"volts-value\" x=\"" + px(x(tick)) + "\" y=\"" + px(plotBottom + 18) +
               "\" text-anchor=\"middle\">" + number(tick, voltDecimals) + "</text>\n";
    }
    const int ampDecimals = stepDecimals(plot.amps.step);
    for (double tick : plot.amps.ticks) {
        svg += "<line class=\"amps-tick\" x1=\"" + px(plotLeft - 5) + "\" y1=\"" + px(y(tick)) + "\" x2=\"" +
               px(plotLeft) + "\" y2=\"" + px(y(tick)) + "\" stroke=\"black\"/>\n";
        svg += "<text class=\"amps-value\" x=\"" + px(plotLeft - 8) + "\" y=\"" + px(y(tick) + 4) +
               "\" text-anchor=\"end\">" + number(tick, ampDecimals) + "</text>\n";
    }
    svg += "<text class=\"unit\" x=\"" + px((plotLeft + plotRight) / 2.0) + "\" y=\"" + px(plotBottom + 38) +
           "\" text-anchor=\"middle\">Array voltage (V)</text>\n";
    svg += "<text class=\"unit\" transform=\"translate(20," + px((plotTop + plotBottom) / 2.0) +
           ") rotate(-90)\" text-anchor=\"middle\">Array current (A)</text>\n";

    // The curve and the load line.
    if (!plot.fileCurve.empty()) {
        svg += "<polyline class=\"file-curve\" fill=\"none\" stroke=\"#a0a0a0\" stroke-width=\"1\" "
               "stroke-dasharray=\"4 3\" points=\"";
        for (std::size_t i = 0; i < plot.fileCurve.size(); ++i) svg += (i ? " " : "") + at(plot.fileCurve[i]);
        svg += "\"/>\n";
    }
    if (!plot.curve.empty()) {
        svg += "<polyline class=\"curve\" fill=\"none\" stroke=\"#1f5fbf\" stroke-width=\"2\" points=\"";
        for (std::size_t i = 0; i < plot.curve.size(); ++i) svg += (i ? " " : "") + at(plot.curve[i]);
        svg += "\"/>\n";
    }
    if (plot.hasLoadLine) {
        svg += "<line class=\"load-line\" x1=\"" + px(x(plot.lineFrom.volts)) + "\" y1=\"" +
               px(y(plot.lineFrom.amps)) + "\" x2=\"" + px(x(plot.lineTo.volts)) + "\" y2=\"" +
               px(y(plot.lineTo.amps)) + "\" stroke=\"#c02020\" stroke-width=\"1.5\"/>\n";
    }

    // The maximum power point.
    svg += "<g class=\"maximum-power\"><rect x=\"" + px(x(plot.maximumPower.volts) - 5) + "\" y=\"" +
           px(y(plot.maximumPower.amps) - 5) + "\" width=\"10\" height=\"10\" fill=\"none\" stroke=\"#208020\" "
           "stroke-width=\"2\"/><text x=\"" + px(x(plot.maximumPower.volts) + 8) + "\" y=\"" +
           px(y(plot.maximumPower.amps) - 8) + "\" fill=\"#208020\">max. power " +
           figure(plot.maximumPowerWatts, 2, 8) + " W</text></g>\n";

    // The gauges' dots. Thick gauges work close together, so the labels
    // stand in two rows above the curve, spread apart, each joined to its dot
    // by a thin line.
    std::vector<double> labelX;
    double highestDot = plotBottom;
    for (const GaugeDot& dot : plot.dots) {
        labelX.push_back(x(dot.at.volts));
        highestDot = std::min(highestDot, y(dot.at.amps));
    }
    constexpr double labelSpacing = 30;  // pixels between labels of one row
    for (std::size_t i = 2; i < labelX.size(); ++i) labelX[i] = std::max(labelX[i], labelX[i - 2] + labelSpacing);
    if (labelX.size() > 1) labelX[1] = std::max(labelX[1], labelX[0] + labelSpacing / 2);
    for (std::size_t i = 3; i < labelX.size(); ++i) labelX[i] = std::max(labelX[i], labelX[i - 1] + labelSpacing / 2);
    if (!labelX.empty() && labelX.back() > plotRight - 10) {
        const double excess = labelX.back() - (plotRight - 10);
        for (double& position : labelX) position -= excess;
    }
    const double rowY[2] = {std::max(highestDot - 34, plotTop + 12.0), std::max(highestDot - 20, plotTop + 26.0)};
    for (std::size_t i = 0; i < plot.dots.size(); ++i) {
        const GaugeDot& dot = plot.dots[i];
        const std::string label = writer.text(trimmed(dot.label));
        std::string kind = "gauge";
        std::string fill = "#606060";
        std::string labelStyle;
        double radius = 3.5;
        if (dot.displayed) {
            kind += " displayed";
            fill = "#c02020";
            radius = 5.5;
            labelStyle = " fill=\"#c02020\" font-weight=\"bold\"";
        }
        if (dot.optimum) {
            kind += " optimum";
            if (!dot.displayed) fill = "#d08000";
            if (!dot.displayed) labelStyle = " fill=\"#d08000\" font-weight=\"bold\"";
        }
        if (dot.minimum) kind += " minimum";
        const double cx = x(dot.at.volts), cy = y(dot.at.amps);
        const double ly = rowY[i % 2];
        svg += "<g class=\"" + kind + "\"><line x1=\"" + px(cx) + "\" y1=\"" + px(cy) + "\" x2=\"" + px(labelX[i]) +
               "\" y2=\"" + px(ly + 2) + "\" stroke=\"#b0b0b0\" stroke-width=\"0.75\"/>";
        svg += "<circle cx=\"" + px(cx) + "\" cy=\"" + px(cy) + "\" r=\"" + number(radius, 1) + "\" fill=\"" + fill +
               "\"" + (dot.minimum ? " stroke=\"black\" stroke-width=\"1.5\"" : "") + "><title>" + label +
               "</title></circle>";
        svg += "<text x=\"" + px(labelX[i]) + "\" y=\"" + px(ly) + "\" text-anchor=\"middle\" font-size=\"10\"" +
               labelStyle + ">" + label + "</text></g>\n";
    }

    // The displayed gauge's figures.
    if (plot.hasPanel) {
        const PlotPanel& panel = plot.panel;
        const std::string lines[] = {
            "Gauge " + writer.text(trimmed(panel.gauge)),
            figure(panel.arrayVolts, 2, 5) + " V at array",
            figure(panel.arrayAmps, 3, 7) + " A",
            figure(panel.arrayWatts, 2, 8) + " W at array",
            figure(panel.useableWatts, 2, 8) + " useable W",
            figure(panel.totalDrop, 2, 5) + " V total drop",
            "$" + figure(panel.costPerUseableWatt, 2, 6) + " per useable W",
        };
        std::string optimum, minimum;
        for (const GaugeDot& dot : plot.dots) {
            if (dot.optimum) optimum = writer.text(trimmed(dot.label));
            if (dot.minimum) minimum = writer.text(trimmed(dot.label));
        }
        svg += "<g class=\"panel\">\n";
        int row = plotTop + 10;
        for (const std::string& line : lines) {
            svg += "<text x=\"" + std::to_string(plotRight + 20) + "\" y=\"" + std::to_string(row) + "\">" + line +
                   "</text>\n";
            row += 20;
        }
        if (!plot.tracker) {
            svg += "<text x=\"" + std::to_string(plotRight + 20) + "\" y=\"" + std::to_string(row + 10) +
                   "\" fill=\"#d08000\" font-weight=\"bold\">Optimum gauge " + optimum + "</text>\n";
            svg += "<text x=\"" + std::to_string(plotRight + 20) + "\" y=\"" + std::to_string(row + 30) +
                   "\">Minimum gauge " + minimum + " (ringed)</text>\n";
        } else {
            svg += "<text x=\"" + std::to_string(plotRight + 20) + "\" y=\"" + std::to_string(row + 10) + "\">" +
                   figure(plot.wireLossWatts, 2, 8) + " W lost in wire</text>\n";
            svg += "<text x=\"" + std::to_string(plotRight + 20) + "\" y=\"" + std::to_string(row + 30) + "\">" +
                   figure(plot.staticLossWatts, 2, 8) + " W lost in static drop</text>\n";
        }
        svg += "</g>\n";
    }
    svg += "</svg>\n";
    return svg;
}

}  // namespace suntally
