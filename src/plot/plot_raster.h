#pragma once
// The curve picture on a grid of text cells, each split into an upper and a
// lower half-cell, so the plot has twice as many rows as the text area. Every
// half-cell holds the role of what is drawn there; the view gives each role
// its colour, and on screens with too few colours its own character.
#include <cstdint>
#include <vector>

#include "plot/curve_plot.h"

namespace suntally {

// Higher roles cover lower ones where they meet.
enum class PlotRole : std::uint8_t {
    empty,
    axis,
    fileCurve,
    curve,
    loadLine,
    maximumPower,
    gaugeDot,
    minimumDot,
    optimumDot,
    displayedDot,
};

// Code page 437 half blocks.
namespace halfBlock {
constexpr unsigned char upper = 223;
constexpr unsigned char lower = 220;
constexpr unsigned char full = 219;
}  // namespace halfBlock

// One text cell: blank, a half block or the full block. When the halves
// hold different roles the glyph is the upper half block, drawn in the upper
// role's colour on the lower role's colour.
struct PlotCell {
    unsigned char glyph = ' ';
    PlotRole upper = PlotRole::empty;
    PlotRole lower = PlotRole::empty;
};

// A code page 437 character that tells a role apart where colour cannot
// (monochrome, eight colours); 0 for the roles drawn as half blocks.
unsigned char distinctGlyph(PlotRole role);
// The role a cell is known by: the higher of its halves.
PlotRole cellRole(const PlotCell& cell);

class PlotRaster {
public:
    // columns x rows text cells; volts map across, amps up, both from 0 to
    // the axis maximum at the far edge.
    PlotRaster(int columns, int rows, const PlotAxis& volts, const PlotAxis& amps);

    int columns() const { return columns_; }
    int rows() const { return rows_; }
    int halfRows() const { return 2 * rows_; }

    // A value's position in half-cell units: x from 0 to columns(), y from 0
    // to halfRows() counted from the bottom.
    double xOf(double volts) const;
    double yOf(double amps) const;
    // The column and the half row (from the bottom) holding a value; the far
    // edge belongs to the last one.
    int columnOf(double volts) const;
    int halfRowOf(double amps) const;
    // The text row (from the top) holding an amps value.
    int textRowOf(double amps) const { return rows_ - 1 - halfRowOf(amps) / 2; }

    // Every half-cell the straight line between the two values passes through.
    void drawLine(PlotPoint from, PlotPoint to, PlotRole role);
    void drawDot(PlotPoint at, PlotRole role);

    PlotRole at(int column, int halfRow) const;  // half rows from the bottom
    PlotCell cell(int column, int row) const;    // text rows from the top

private:
    void put(int column, int halfRow, PlotRole role);

    int columns_;
    int rows_;
    double voltsMaximum_;
    double ampsMaximum_;
    std::vector<PlotRole> halves_;  // by half row from the bottom, then column
};

// The whole description: axes along volts 0 and amps 0, the curve, the load
// line, the maximum power point and the gauges' dots.
PlotRaster rasterisePlot(const CurvePlot& plot, int columns, int rows);

// The role of a gauge's dot: the displayed, optimum and minimum gauges stand out.
PlotRole dotRole(const GaugeDot& dot);

}  // namespace suntally
