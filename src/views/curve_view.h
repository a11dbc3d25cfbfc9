#pragma once
// F8: the array's I-V curve on the whole screen, with the load line and the
// dot of every evaluated gauge, the displayed gauge's figures beside it and a
// moving dot that steps through the gauges. Modal: the screen and the form's
// item set come back as they were.
#include <string>

#include "plot/curve_plot.h"
#include "plot/plot_raster.h"
#include "state/program.h"
#include "views/gauge_view_keys.h"
#include "views/view_colours.h"

namespace suntally {

// Where the view puts things, in screen cells counted from 1.
namespace curveLayout {
constexpr int window = windowId::curveView;
constexpr int plotLeft = 9;      // screen column of the plot's first column
constexpr int plotTop = 4;       // screen row of the plot's first row
constexpr int plotColumns = 46;
constexpr int plotRows = 17;     // 34 half rows
constexpr int panelColumn = 56;  // screen column of the figures
}  // namespace curveLayout

// How one plot cell is shown: its character and attribute.
struct CellLook {
    unsigned char glyph = ' ';
    Attr attr{};
};

// The dots and the maximum power point are their own characters on every
// screen, so that eight colours or none still tell them apart; the axes, the
// curve and the load line are half blocks in their colours, and the load
// line its own character on a monochrome screen.
CellLook plotCellLook(const PlotCell& cell, bool monochrome);

class CurveView {
public:
    explicit CurveView(Program& program);

    // Opens the view's window over the whole screen and draws it.
    void open();
    // Moves the displayed gauge by one evaluated gauge (+1 thinner, -1
    // thicker) and redraws what follows it.
    void step(int by);
    // Picks the gauge whose dot lies in the screen cell (from 1), the next
    // one there when the cell holds the displayed gauge's and others; false
    // when no dot lies there.
    bool pick(int column, int row);
    // Asks for a file name and writes the plot as an SVG picture.
    void saveSvg();
    // Closes the window: the screen behind it comes back.
    void close();
    // Keys and clicks until ENTER (true: keep the gauge shown) or ESC
    // (false: the gauge the view came with is displayed again).
    bool run();
    // The view's keys: the shared ones, F7 and a click on a dot.
    GaugeViewKeys keys();

    int displayedGauge() const { return program_.results.displayedGauge; }

private:
    void draw();
    void drawPlot(const CurvePlot& plot);
    void drawPanel(const CurvePlot& plot);
    CurvePlot describe() const;

    Program& program_;
    Kit& kit_;
    ViewLook look_;
};

// The F8 view, run from the main loop when results exist. True when it ended
// with ENTER (the results window is to show the gauge taken).
bool showCurveView(Program& program);

}  // namespace suntally
