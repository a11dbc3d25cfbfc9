#include "plot/plot_raster.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <limits>

namespace suntally {

namespace {

int cellIndex(double position) { return static_cast<int>(std::floor(position)); }

}  // namespace

unsigned char distinctGlyph(PlotRole role) {
    switch (role) {
        case PlotRole::fileCurve: return 176;     // light shade
        case PlotRole::loadLine: return 250;      // middle dot
        case PlotRole::maximumPower: return 15;   // sun
        case PlotRole::gaugeDot: return 7;        // bullet
        case PlotRole::minimumDot: return 31;     // down triangle
        case PlotRole::optimumDot: return 4;      // diamond
        case PlotRole::displayedDot: return 254;  // small square
        case PlotRole::empty:
        case PlotRole::axis:
        case PlotRole::curve: break;
    }
    return 0;
}

PlotRole cellRole(const PlotCell& cell) { return std::max(cell.upper, cell.lower); }

PlotRole dotRole(const GaugeDot& dot) {
    if (dot.displayed) return PlotRole::displayedDot;
    if (dot.optimum) return PlotRole::optimumDot;
    if (dot.minimum) return PlotRole::minimumDot;
    return PlotRole::gaugeDot;
}

PlotRaster::PlotRaster(int columns, int rows, const PlotAxis& volts, const PlotAxis& amps)
    : columns_(std::max(columns, 1)),
      rows_(std::max(rows, 1)),
      voltsMaximum_(volts.maximum > 0 ? volts.maximum : 1),
      ampsMaximum_(amps.maximum > 0 ? amps.maximum : 1),
      halves_(static_cast<std::size_t>(columns_) * static_cast<std::size_t>(2 * rows_), PlotRole::empty) {}

double PlotRaster::xOf(double volts) const { return volts / voltsMaximum_ * columns_; }
double PlotRaster::yOf(double amps) const { return amps / ampsMaximum_ * halfRows(); }

int PlotRaster::columnOf(double volts) const { return std::clamp(cellIndex(xOf(volts)), 0, columns_ - 1); }
int PlotRaster::halfRowOf(double amps) const { return std::clamp(cellIndex(yOf(amps)), 0, halfRows() - 1); }

void PlotRaster::put(int column, int halfRow, PlotRole role) {
    if (column < 0 || column >= columns_ || halfRow < 0 || halfRow >= halfRows()) return;
    PlotRole& here = halves_[static_cast<std::size_t>(halfRow) * static_cast<std::size_t>(columns_) +
                             static_cast<std::size_t>(column)];
    here = std::max(here, role);
}

void PlotRaster::drawLine(PlotPoint from, PlotPoint to, PlotRole role) {
    // A walk from cell to cell across the grid: each step crosses the
    // nearer of the next column and the next half-row border, so every
    // half-cell the line touches is covered and no two steps skip one.
    const double x0 = xOf(from.volts), y0 = yOf(from.amps);
    const double x1 = xOf(to.volts), y1 = yOf(to.amps);
    // Values on the far edge belong to the last cell, as in columnOf.
    auto index = [](double position, int count) { return std::min(cellIndex(position), count - 1); };
    int cx = index(x0, columns_), cy = index(y0, halfRows());
    const int ex = index(x1, columns_), ey = index(y1, halfRows());
    const int stepX = ex > cx ? 1 : -1, stepY = ey > cy ? 1 : -1;
    const double dx = x1 - x0, dy = y1 - y0;
    constexpr double never = std::numeric_limits<double>::infinity();
    double nextX = dx != 0 ? ((stepX > 0 ? cx + 1 : cx) - x0) / dx : never;
    double nextY = dy != 0 ? ((stepY > 0 ? cy + 1 : cy) - y0) / dy : never;
    const double deltaX = dx != 0 ? std::abs(1 / dx) : never;
    const double deltaY = dy != 0 ? std::abs(1 / dy) : never;
    put(cx, cy, role);
    while (cx != ex || cy != ey) {
        if (cy == ey || (cx != ex && nextX < nextY)) {
            cx += stepX;
            nextX += deltaX;
        } else {
            cy += stepY;
            nextY += deltaY;
        }
        put(cx, cy, role);
    }
}

void PlotRaster::drawDot(PlotPoint at, PlotRole role) { put(columnOf(at.volts), halfRowOf(at.amps), role); }

PlotRole PlotRaster::at(int column, int halfRow) const {
    if (column < 0 || column >= columns_ || halfRow < 0 || halfRow >= halfRows()) return PlotRole::empty;
    return halves_[static_cast<std::size_t>(halfRow) * static_cast<std::size_t>(columns_) +
                   static_cast<std::size_t>(column)];
}

PlotCell PlotRaster::cell(int column, int row) const {
    PlotCell cell;
    const int lowerHalf = 2 * (rows_ - 1 - row);
    cell.lower = at(column, lowerHalf);
    cell.upper = at(column, lowerHalf + 1);
    if (cell.upper == PlotRole::empty && cell.lower == PlotRole::empty) {
        cell.glyph = ' ';
    } else if (cell.upper == cell.lower) {
        cell.glyph = halfBlock::full;
    } else if (cell.lower == PlotRole::empty) {
        cell.glyph = halfBlock::upper;
    } else if (cell.upper == PlotRole::empty) {
        cell.glyph = halfBlock::lower;
    } else {
        cell.glyph = halfBlock::upper;
    }
    return cell;
}

PlotRaster rasterisePlot(const CurvePlot& plot, int columns, int rows) {
    PlotRaster raster(columns, rows, plot.volts, plot.amps);
    raster.drawLine({0, 0}, {plot.volts.maximum, 0}, PlotRole::axis);
    raster.drawLine({0, 0}, {0, plot.amps.maximum}, PlotRole::axis);
    const std::vector<PlotPoint>& file = plot.fileCurve;
    for (std::size_t i = 0; i < file.size(); ++i)
        raster.drawLine(file[i], file[i + 1 < file.size() ? i + 1 : i], PlotRole::fileCurve);
    for (std::size_t i = 0; i < plot.curve.size(); ++i) {
        raster.drawLine(plot.curve[i], plot.curve[i + 1 < plot.curve.size() ? i + 1 : i], PlotRole::curve);
    }
    if (plot.hasLoadLine) raster.drawLine(plot.lineFrom, plot.lineTo, PlotRole::loadLine);
    raster.drawDot(plot.maximumPower, PlotRole::maximumPower);
    for (const GaugeDot& dot : plot.dots) raster.drawDot(dot.at, dotRole(dot));
    return raster;
}

}  // namespace suntally
