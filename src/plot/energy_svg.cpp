/*
 * Builds the picture as one string, element by element, with the month panel above the day panel.
 * Both panels share the left and right edges, and in each the scale is rounded first, then the
 * axis and grid are written, then the bars, since SVG paints later elements over earlier ones. The
 * day's hours are gone through twice: once to find the ranges of irradiance and temperature, then
 * to place bars and line points. The picture's own strings go through svgText before they are put
 * in.
 */
#include "plot/energy_svg.h"

#include <algorithm>
#include <cmath>

namespace suntally {

namespace {

// SVG's y grows downwards, so a panel's top is the smaller number and heights are subtracted from
// its bottom. The 70 units left free on either side hold the axis figures.
constexpr int width = 800;
constexpr int height = 620;
constexpr int left = 70;
constexpr int right = 730;
constexpr int monthTop = 90;
constexpr int monthBottom = 280;
constexpr int dayTop = 360;
constexpr int dayBottom = 560;

std::string px(double value) { return svgNumber(value, 2); }

// The text goes in as markup unchanged, so free text must already have been through svgText. The
// fixed texts rely on this for their character references, such as the degree sign. y is the
// baseline, not the top of the letters.
std::string textAt(double x, double y, const std::string& anchor, const std::string& text, int size = 11) {
    return "<text x=\"" + px(x) + "\" y=\"" + px(y) + "\" font-size=\"" + std::to_string(size) +
           "\" text-anchor=\"" + anchor + "\">" + text + "</text>\n";
}

std::string line(double x1, double y1, double x2, double y2, const char* stroke) {
    return "<line x1=\"" + px(x1) + "\" y1=\"" + px(y1) + "\" x2=\"" + px(x2) + "\" y2=\"" + px(y2) + "\" " +
           stroke + "/>\n";
}

// A scale's top rounded up to 1, 2 or 5 times a power of ten.
double niceTop(double most) {
    // Zero, negative, NaN and infinite values give 1, so callers can divide by the result.
    if (!(most > 0) || !std::isfinite(most)) return 1;
    // For 340 the power is 100; 100 and 200 are too small, so the top becomes 500.
    const double power = std::pow(10.0, std::floor(std::log10(most)));
    for (double step : {1.0, 2.0, 5.0, 10.0})
        if (step * power >= most) return step * power;
    // Reached only if rounding leaves ten times the power just below most.
    return 10 * power;
}

int decimalsFor(double top) { return top >= 10 ? 0 : top >= 1 ? 1 : 2; }

constexpr const char* axisStroke = "stroke=\"black\" stroke-width=\"1\"";
constexpr const char* gridStroke = "stroke=\"#d0d0d0\" stroke-width=\"1\"";
constexpr const char* barFill = "#d09000";

// An axis on the left of a panel from 0 to top with four steps.
std::string leftAxis(double top, int panelTop, int panelBottom, const std::string& unit) {
    std::string out;
    for (int step = 0; step <= 4; ++step) {
        // Step 0 is the base line, drawn as an axis; the others are grid lines. In the month panel
        // step 2 lies at 280 - 190 * 2 / 4 = 185.
        const double y = panelBottom - (panelBottom - panelTop) * step / 4.0;
        out += line(left, y, right, y, step == 0 ? axisStroke : gridStroke);
        out += textAt(left - 6, y + 4, "end", svgNumber(top * step / 4, decimalsFor(top)));
    }
    out += line(left, panelTop, left, panelBottom, axisStroke);
    out += textAt(left - 6, panelTop - 10, "end", unit);
    return out;
}

}  // namespace

std::string energyPictureSvg(const EnergyPicture& picture, CodePointOf codePoint) {
    auto text = [codePoint](const std::string& bytes) { return svgText(bytes, codePoint); };
    static const char* const months[12] = {"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                           "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
    std::string svg = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n";
    svg += "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"" + std::to_string(width) + "\" height=\"" +
           std::to_string(height) + "\" viewBox=\"0 0 " + std::to_string(width) + " " + std::to_string(height) +
           "\" font-family=\"sans-serif\">\n";
    // The background has to be the first element, or it would cover what was written before it.
    svg += "<rect width=\"100%\" height=\"100%\" fill=\"white\"/>\n";
    svg += textAt(width / 2.0, 24, "middle", text(picture.title), 15);
    svg += textAt(width / 2.0, 44, "middle", text(picture.siteLine), 12);

    // The months.
    const double monthTopValue = niceTop(picture.monthScale);
    svg += textAt(left, monthTop - 22, "start", "Useable kWh a month", 13);
    svg += leftAxis(monthTopValue, monthTop, monthBottom, "kWh");
    const double slot = (right - left) / 12.0;
    for (std::size_t m = 0; m < 12; ++m) {
        // A negative month is shown as zero, since a rectangle cannot have a negative height.
        const double kwh = std::max(0.0, picture.monthKwh[m]);
        // The cap keeps a bar inside the panel when its month exceeds the scale, while the figure
        // above it still gives the full kWh. With a top of 500, 250 kWh is a bar 95 high.
        const double h = std::min(kwh / monthTopValue, 1.0) * (monthBottom - monthTop);
        const double x = left + slot * static_cast<double>(m);
        svg += "<rect x=\"" + px(x + slot * 0.15) + "\" y=\"" + px(monthBottom - h) + "\" width=\"" + px(slot * 0.7) +
               "\" height=\"" + px(h) + "\" fill=\"" + barFill + "\"/>\n";
        svg += textAt(x + slot / 2, monthBottom - h - 4, "middle", svgNumber(kwh, 2), 10);
        svg += textAt(x + slot / 2, monthBottom + 16, "middle", months[m]);
    }
    svg += textAt(left, monthBottom + 36, "start", text(picture.worstMonth), 12);

    // The day.
    svg += textAt(left, dayTop - 22, "start", text(picture.dayTitle), 13);
    const double wattTop = niceTop(picture.wattScale);
    svg += leftAxis(wattTop, dayTop, dayBottom, "W");
    float mostSun = 0, coolest = 0, hottest = 0;
    bool lit = false;
    for (std::size_t h = 0; h < 24; ++h) {
        // Hours without sun are left out of the ranges, so their cell temperature does not stretch
        // the scale.
        if (!(picture.irradiance[h] > 0)) continue;
        mostSun = std::max(mostSun, picture.irradiance[h]);
        // The first lit hour sets both limits; comparing with the initial 0 would give a day below
        // freezing a hottest value of 0.
        coolest = lit ? std::min(coolest, picture.cellTemperature[h]) : picture.cellTemperature[h];
        hottest = lit ? std::max(hottest, picture.cellTemperature[h]) : picture.cellTemperature[h];
        lit = true;
    }
    const double sunTop = niceTop(std::max(mostSun, 1.0f));
    const double hourSlot = (right - left) / 24.0;
    std::string sunLine, heatLine;
    // The range reaches outwards to whole tens and includes 0: -3 to 47 degrees becomes -10 to 50.
    // The ten degrees kept at least between the ends stop the division below from being by zero.
    const double heatLow = std::floor(std::min(coolest, 0.0f) / 10) * 10;
    const double heatHigh = std::max(heatLow + 10, std::ceil(static_cast<double>(hottest) / 10) * 10);
    for (std::size_t h = 0; h < 24; ++h) {
        const double x = left + hourSlot * static_cast<double>(h);
        const double watts = std::max(0.0, static_cast<double>(picture.watts[h]));
        const double bar = std::min(watts / wattTop, 1.0) * (dayBottom - dayTop);
        if (bar > 0)
            svg += "<rect x=\"" + px(x + hourSlot * 0.15) + "\" y=\"" + px(dayBottom - bar) + "\" width=\"" +
                   px(hourSlot * 0.7) + "\" height=\"" + px(bar) + "\" fill=\"" + barFill + "\"/>\n";
        // The hour figures stand at the left edge of their slots, where the hour begins, so the
        // closing 24 is added after the loop at the right edge.
        if (h % 3 == 0) svg += textAt(x, dayBottom + 16, "middle", std::to_string(h));
        // Comes after the bar, so watts are drawn for an hour without sun as well; just the two
        // lines skip it.
        if (!(picture.irradiance[h] > 0)) continue;
        const double cx = x + hourSlot / 2;
        sunLine += (sunLine.empty() ? "" : " ") + px(cx) + "," +
                   px(dayBottom - picture.irradiance[h] / sunTop * (dayBottom - dayTop));
        // Placed on its own scale: 20 degrees in a range of 0 to 50 lies at 560 - 0.4 * 200 = 480.
        heatLine += (heatLine.empty() ? "" : " ") + px(cx) + "," +
                    px(dayBottom - (picture.cellTemperature[h] - heatLow) / (heatHigh - heatLow) * (dayBottom - dayTop));
    }
    svg += textAt(right, dayBottom + 16, "middle", "24");
    // Both lines get their points in the same hours, so one test serves for both, and a day
    // without sun draws neither.
    if (!sunLine.empty()) {
        svg += "<polyline points=\"" + sunLine + "\" fill=\"none\" stroke=\"#1f5fbf\" stroke-width=\"2\"/>\n";
        svg += "<polyline points=\"" + heatLine +
               "\" fill=\"none\" stroke=\"#c02020\" stroke-width=\"1.5\" stroke-dasharray=\"5 3\"/>\n";
    }
    svg += textAt(right + 6, dayTop - 10, "start", "W/m&#178;", 10);
    svg += textAt(right + 6, dayTop + 4, "start", svgNumber(sunTop, 0), 10);
    svg += textAt(right + 6, dayBottom + 4, "start", "0", 10);
    // The right edge carries figures for the irradiance scale alone, so this caption is where the
    // temperature line's range can be read.
    svg += textAt(left, dayBottom + 36, "start",
                  "Bars: useable watts. Blue: irradiance on the array, 0 to " + svgNumber(sunTop, 0) +
                      " W/m&#178;. Red, dashed: cell temperature, " + svgNumber(heatLow, 0) + " to " +
                      svgNumber(heatHigh, 0) + " &#176;C.",
                  11);
    svg += "</svg>\n";
    return svg;
}

}  // namespace suntally
