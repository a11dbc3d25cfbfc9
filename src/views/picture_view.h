#pragma once
// F12: the picture of the system on the whole screen for the displayed
// gauge: the array, the conductors, the drops, the battery or the tracker,
// and the meters. Left and Right step the gauge and redraw only the cells
// that change; a click on a conductor's label steps to the next gauge; F7
// saves the picture as an SVG. Modal: the screen and the form's item set
// come back as they were.
#include "plot/picture_cells.h"
#include "state/program.h"
#include "views/gauge_view_keys.h"
#include "views/view_colours.h"

namespace suntally {

namespace pictureLayout {
constexpr int window = windowId::pictureView;
constexpr int keyRow = 22;  // inside row of the key line
}  // namespace pictureLayout

// How a role of the picture is shown: its attribute on a colour screen and
// on a monochrome one.
Attr pictureRoleAttr(PictureRole role, bool monochrome);

class PictureView {
public:
    explicit PictureView(Program& program);

    void open();
    // Moves the displayed gauge by one evaluated gauge (+1 thinner, -1
    // thicker); wrap goes from the thinnest on to the thickest.
    void step(int by, bool wrap = false);
    // A press on the screen cell (from 1): on a conductor's label, the next
    // gauge. False when it lies elsewhere.
    bool press(int column, int row);
    void saveSvg();
    void close();
    // Keys and clicks until ENTER (true: keep the gauge shown) or ESC
    // (false: the gauge the view came with is displayed again).
    bool run();
    // The view's keys: the shared ones, F7 and a click on a conductor.
    GaugeViewKeys keys();

private:
    SystemPicture describe() const;
    // Draws every cell that differs from what the window shows (all of them
    // when whole).
    void draw(bool whole);

    Program& program_;
    Kit& kit_;
    ViewLook look_;
    PictureCells shown_;
};

// The F12 view, run from the main loop when results exist. True when it
// ended with ENTER (the results window is to show the gauge taken).
bool showPictureView(Program& program);

// The picture of the program's displayed gauge as an SVG document: what F7
// in the view and --picture write.
std::string programPictureSvg(const Program& program);

}  // namespace suntally
