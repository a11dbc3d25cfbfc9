#include "views/picture_view.h"

#include <algorithm>

#include "files/export.h"
#include "platform/cp437.h"
#include "platform/key_codes.h"
#include "plot/picture_svg.h"
#include "views/gauge_view_keys.h"
#include "views/view_colours.h"

namespace suntally {

namespace {

using namespace pictureLayout;

// Inside positions of the view's window from screen cells.
int insideColumn(int screenColumn) { return screenColumn - 2; }
int insideRow(int screenRow) { return screenRow - 2; }

const char* const keyLine = " \x1B \x1A step the gauge (or click a wire)  ENTER take it  ESC back  F7 save as SVG";

}  // namespace

Attr pictureRoleAttr(PictureRole role, bool monochrome) {
    if (monochrome) {
        // Normal and bright; the characters and the signs tell the rest.
        switch (role) {
            case PictureRole::bright:
            case PictureRole::positive:
            case PictureRole::meter:
            case PictureRole::store: return monochromeRole::bright;
            default: return monochromeRole::normal;
        }
    }
    // Each part of the circuit has a hue of its own, so that eight colours,
    // which show the bright ones as their dark ones, still tell them apart.
    switch (role) {
        case PictureRole::empty:
        case PictureRole::text: return viewColours::view;
        case PictureRole::bright: return viewColours::heading;
        case PictureRole::frame: return Attr::of(Colour::lightGrey, Colour::black);
        case PictureRole::module: return Attr::of(Colour::yellow, Colour::black);
        case PictureRole::positive: return Attr::of(Colour::lightRed, Colour::black);
        case PictureRole::negative: return Attr::of(Colour::lightCyan, Colour::black);
        case PictureRole::drop: return Attr::of(Colour::lightMagenta, Colour::black);
        case PictureRole::meter: return Attr::of(Colour::lightGreen, Colour::black);
        case PictureRole::store: return Attr::of(Colour::lightBlue, Colour::black);
    }
    return viewColours::view;
}

PictureView::PictureView(Program& program)
    : program_(program), kit_(program.kit), look_(program) {}

SystemPicture PictureView::describe() const {
    return describeSystemPicture(program_.module, program_.wire, program_.system, program_.results,
                                 program_.results.displayedGauge);
}

void PictureView::open() {
    kit_.openWindow(1, 1, 80, 25, frame::single, look_.frame(), "SYSTEM PICTURE", window);
    kit_.setWindowColour(window, look_.view());
    draw(true);
}

void PictureView::close() { kit_.closeWindow(window); }

void PictureView::draw(bool whole) {
    const PictureCells cells = layOutSystemPicture(describe());
    for (int row = 0; row < PictureCells::rows; ++row) {
        for (int column = 0; column < PictureCells::columns; ++column) {
            const PictureCell& cell = cells.at(column, row);
            if (!whole && cell == shown_.at(column, row)) continue;
            const std::string glyph(1, static_cast<char>(cell.glyph));
            kit_.printAt(window, column, row, pictureRoleAttr(cell.role, look_.monochrome()),
                         cell.glyph == '~' ? literalText(glyph) : glyph);
        }
    }
    shown_ = cells;
    if (!whole) return;
    kit_.clearArea(window, 0, keyRow, PictureCells::columns - 1, keyRow);
    kit_.printCentred(window, keyRow, look_.keyLine(), keyLine);
}

void PictureView::step(int by, bool wrap) {
    ResultTable& results = program_.results;
    const int last = std::min(results.minimumGauge, gaugeSlots - 1);
    int next = results.displayedGauge + by;
    if (wrap && next > last) next = 0;
    next = std::clamp(next, 0, last);
    if (next == results.displayedGauge) return;
    results.displayedGauge = next;
    draw(false);
}

bool PictureView::press(int column, int row) {
    const int c = insideColumn(column), r = insideRow(row);
    if (!shown_.positiveLabel.contains(c, r) && !shown_.negativeLabel.contains(c, r)) return false;
    step(1, true);
    return true;
}

void PictureView::saveSvg() {
    const std::string svg = programPictureSvg(program_);
    saveExportedFileOverView(program_, "SAVE PICTURE", ".SVG", [&svg] { return svg; });
    // The dialog drew in the TIPS area, over the view.
    draw(true);
}

GaugeViewKeys PictureView::keys() {
    return {.help = HelpPlace::pictureView,
            .step = [this](int by) { step(by); },
            .press = [this](const InputEvent& event) {
                if (event.button == 0) press(event.column + 1, event.row + 1);
            },
            .own = {{keys::f7, [this] { saveSvg(); }}}};
}

bool PictureView::run() {
    open();
    const bool taken = runGaugeViewKeys(program_, keys());
    close();
    return taken;
}

bool showPictureView(Program& program) {
    ItemSetScope keep(program.kit);
    PictureView view(program);
    return view.run();
}

std::string programPictureSvg(const Program& program) {
    return systemPictureSvg(describeSystemPicture(program.module, program.wire, program.system, program.results,
                                                  program.results.displayedGauge),
                            screenToUnicode);
}

}  // namespace suntally
