/*
 * Draws the system as text on a fixed grid of cells, each holding one code page 437 byte and a
 * role. Everything is written through put and centre, which clip to the grid, and a later write
 * replaces an earlier one. The order of drawing therefore matters: the conductors go down as
 * unbroken lines, then meters and drop boxes are set over them. Without a gauge the picture ends
 * after the title and the array box.
 */
#include "plot/picture_cells.h"

#include <algorithm>

namespace suntally {

namespace {

// Code page 437 lines and blocks.
namespace glyph {
constexpr unsigned char horizontal = 196, vertical = 179;
constexpr unsigned char topLeft = 218, topRight = 191, bottomLeft = 192, bottomRight = 217;
// A tee is named after the side its branch points to: teeRight is a vertical line with a branch to
// the right. A box edge facing a conductor needs the tee whose branch points out of the box.
constexpr unsigned char teeRight = 195, teeLeft = 180, teeDown = 194, teeUp = 193;
constexpr unsigned char block = 219, shade = 176;
constexpr unsigned char degree = 248, squared = 253;
}  // namespace glyph

// Where things stand, in cells of the grid.
namespace at {
// Edges are inclusive and the numbers depend on one another. The conductors start one column right
// of the array box and end one column left of the store box, and the labels end at 49, just before
// the drop boxes at 50. Moving one box means moving its neighbours.
constexpr int arrayLeft = 0, arrayRight = 19, arrayTop = 3, arrayBottom = 11;
// The five rows between the conductors, 5 to 9, are the voltmeters' stems, with meterRow in the
// middle.
constexpr int positiveRow = 4, negativeRow = 10;
constexpr int lineFrom = 20, lineTo = 65;  // the conductors' columns between the boxes
constexpr int arrayMeter = 22;             // the array's voltmeter, across its terminals
constexpr int meterRow = 7;
constexpr int ammeter = 24;                // the ammeter's "(" on the positive line
constexpr int labelFrom = 24, labelTo = 49;
constexpr int dropLeft = 50, dropRight = 62;
constexpr int storeMeter = 64;  // the voltmeter across the battery or the tracker's input
constexpr int storeLeft = 66, storeRight = 77;
constexpr int summaryRow = 14;
constexpr int gaugesColumn = 54;
}  // namespace at

std::string text(unsigned char code) { return std::string(1, static_cast<char>(code)); }
// A negative count is taken as 0, since converting it to an unsigned size would ask for a huge
// string.
std::string repeated(unsigned char code, int count) {
    return std::string(static_cast<std::size_t>(std::max(count, 0)), static_cast<char>(code));
}

// A frame from column left to right and row top to bottom with its name in
// the top border.
void frameBox(PictureCells& cells, int left, int right, int top, int bottom, const std::string& name,
              PictureRole role) {
    const int inside = right - left - 1;
    cells.put(left, top, text(glyph::topLeft) + repeated(glyph::horizontal, inside) + text(glyph::topRight), role);
    cells.put(left, bottom, text(glyph::bottomLeft) + repeated(glyph::horizontal, inside) + text(glyph::bottomRight),
              role);
    for (int row = top + 1; row < bottom; ++row) {
        cells.put(left, row, text(glyph::vertical), role);
        cells.put(right, row, text(glyph::vertical), role);
    }
    // Written after the border, so the name and its two blanks replace part of the line. The
    // limits leave the corners standing when the name is long.
    if (!name.empty()) cells.centre(left + 1, right - 1, top, " " + name + " ", role);
}

// A drop in the line of row: its name on the top border, its volts where the
// line runs through and its watts on the bottom border.
void dropBox(PictureCells& cells, int row, const std::string& name, const std::string& volts,
             const std::string& watts) {
    // The frame must come first, because the tees and blanks below replace its plain sides and
    // interior on the conductor's row.
    frameBox(cells, at::dropLeft, at::dropRight, row - 1, row + 1, name, PictureRole::drop);
    // The blanks wipe out the conductor inside the box so that the volts stand clear; the tees at
    // both sides join the box to the line.
    cells.put(at::dropLeft, row, text(glyph::teeLeft) + std::string(at::dropRight - at::dropLeft - 1, ' '),
              PictureRole::drop);
    cells.put(at::dropRight, row, text(glyph::teeRight), PictureRole::drop);
    cells.centre(at::dropLeft + 1, at::dropRight - 1, row, volts, PictureRole::bright);
    cells.centre(at::dropLeft + 1, at::dropRight - 1, row + 1, " " + watts + " ", PictureRole::drop);
}

// A voltmeter between the two lines in column, its reading beside it.
void voltmeter(PictureCells& cells, int column, const std::string& reading, bool readingLeft) {
    // The tees replace cells of the two conductors, so those must already be drawn.
    cells.put(column, at::positiveRow, text(glyph::teeDown), PictureRole::positive);
    cells.put(column, at::negativeRow, text(glyph::teeUp), PictureRole::negative);
    for (int row = at::positiveRow + 1; row < at::negativeRow; ++row)
        cells.put(column, row, text(glyph::vertical), PictureRole::meter);
    // Centred on the stem, whose middle cell it covers.
    cells.put(column - 1, at::meterRow, "(V)", PictureRole::meter);
    const int length = static_cast<int>(reading.size());
    // To the right the reading starts after one blank. To the left it is placed by its length: 7
    // characters at column 64 start at 54 and end at 60, before the meter's bracket at 63. The
    // meter row lies between the two drop boxes, so the reading can pass there.
    cells.put(readingLeft ? column - 3 - length : column + 3, at::meterRow, reading, PictureRole::bright);
}

// The two lines of a conductor's label: what it is, and what it carries.
// Two blanks part the pieces while they fit, one when they do not.
void conductorLabel(PictureCells& cells, const SystemPicture& picture, int row, const std::string& sign,
                    const ConductorFigures& conductor, PictureRole role) {
    // Both ends count, so a label line has 26 cells.
    constexpr int width = at::labelTo - at::labelFrom + 1;
    // Pieces of 1, 7, 6 and 9 characters need 29 cells with double gaps, which is too wide, but
    // exactly 26 with single ones. If single gaps are still too wide, that line is returned as it
    // is and put cuts it at labelTo, so it cannot run into the drop box.
    auto joined = [](std::initializer_list<std::string> pieces) {
        std::string line;
        for (const char* gap : {"  ", " "}) {
            line.clear();
            for (const std::string& piece : pieces) line += (line.empty() ? "" : gap) + piece;
            if (static_cast<int>(line.size()) <= width) break;
        }
        return line;
    };
    cells.put(at::labelFrom, row, joined({sign, pictureText::length(picture, conductor.length), pictureText::size(picture, picture.gaugeLabel),
                                          pictureText::ohms(conductor.ohms)}),
              role, at::labelTo);
    cells.put(at::labelFrom, row + 1,
              joined({pictureText::amps(conductor.amps), pictureText::volts(conductor.volts),
                      pictureText::watts(conductor.watts)}),
              role, at::labelTo);
}

void arrayBox(PictureCells& cells, const SystemPicture& picture) {
    frameBox(cells, at::arrayLeft, at::arrayRight, at::arrayTop, at::arrayBottom,
             "ARRAY " + pictureText::arrayCounts(picture), PictureRole::frame);
    const int insideLeft = at::arrayLeft + 1, insideRight = at::arrayRight - 1;
    if (picture.eachModule) {
        // Each series string a column of modules, the strings side by side.
        const int series = static_cast<int>(picture.seriesModules);
        const int parallel = static_cast<int>(picture.parallelModules);
        // A string takes two cells and a blank follows each but the last, so 4 strings are 11
        // cells wide. In the 18 cells inside the box they start at column 1 + 7 / 2 = 4.
        const int left = insideLeft + (insideRight - insideLeft + 1 - (3 * parallel - 1)) / 2;
        // Centres the rows of modules in the mostSeries rows set aside for them; an odd spare row
        // goes below.
        const int top = at::arrayTop + 1 + (pictureArray::mostSeries - series) / 2;
        for (int s = 0; s < series; ++s)
            for (int p = 0; p < parallel; ++p)
                cells.put(left + 3 * p, top + s, repeated(glyph::block, 2), PictureRole::module);
    } else {
        // An array not drawn module by module becomes a shaded field over the same rows, with one
        // blank column at either side. The counts are then written over it, so the shade has to
        // come first.
        for (int row = at::arrayTop + 1; row < at::arrayTop + 1 + pictureArray::mostSeries; ++row)
            cells.put(insideLeft + 1, row, repeated(glyph::shade, insideRight - insideLeft - 1), PictureRole::module);
        cells.centre(insideLeft, insideRight, at::arrayTop + 3, " " + pictureText::arrayCounts(picture) + " ",
                     PictureRole::bright);
    }
    // Uses the last row inside the box, which is the negative conductor's row.
    cells.centre(insideLeft, insideRight, at::negativeRow, "series x parallel", PictureRole::text);
    // The terminals replace the frame's side, so this has to follow frameBox.
    cells.put(at::arrayRight, at::positiveRow, text(glyph::teeRight), PictureRole::positive);
    cells.put(at::arrayRight, at::negativeRow, text(glyph::teeRight), PictureRole::negative);
    // The signs stand outside the box, above the positive row and below the negative one, so the
    // conductors drawn later do not cover them.
    cells.put(at::arrayRight + 1, at::arrayTop, "+", PictureRole::positive);
    cells.put(at::arrayRight + 1, at::arrayBottom, "-", PictureRole::negative);
}

void storeBox(PictureCells& cells, const SystemPicture& picture) {
    // First and last column inside the frame, which leaves 10 cells for a line.
    const int left = at::storeLeft + 1, right = at::storeRight - 1;
    frameBox(cells, at::storeLeft, at::storeRight, at::arrayTop, at::arrayBottom, picture.tracker ? "MPT" : "BATTERY",
             PictureRole::store);
    cells.put(at::storeLeft, at::positiveRow, text(glyph::teeLeft), PictureRole::positive);
    cells.put(at::storeLeft, at::negativeRow, text(glyph::teeLeft), PictureRole::negative);
    cells.put(left, at::positiveRow, "+", PictureRole::positive);
    cells.put(left, at::negativeRow, "-", PictureRole::negative);
    if (picture.tracker) {
        // The rows used here and for the battery lie between the two terminal rows, so they do not
        // touch the plus and minus signs.
        cells.centre(left, right, 5, pictureText::count(picture.trackerEfficiency) + "% eff.", PictureRole::store);
        cells.centre(left, right, 6, "in", PictureRole::text);
        cells.centre(left, right, 7, pictureText::watts(picture.trackerInWatts), PictureRole::bright);
        cells.centre(left, right, 8, "out", PictureRole::text);
        cells.centre(left, right, 9, pictureText::watts(picture.useableWatts), PictureRole::bright);
        return;
    }
    cells.centre(left, right, 5, pictureText::count(picture.batteryVolts) + " V", PictureRole::store);
    // A battery has one power figure, where the tracker shows what goes in and what comes out.
    cells.centre(left, right, 7, "useable", PictureRole::text);
    cells.centre(left, right, 8, pictureText::watts(picture.useableWatts), PictureRole::bright);
}

void summary(PictureCells& cells, const SystemPicture& picture) {
    // Each line takes the next row, so a new line moves those after it down. The first three share
    // their rows with the gauge list on the right and must stay first.
    int row = at::summaryRow;
    // Cut two columns before gaugesColumn, so that a blank column remains before the gauge list.
    cells.put(0, row++,
              "Useable " + pictureText::watts(picture.useableWatts) +
                  (picture.tracker ? " out of the MPT" : " at the battery"),
              PictureRole::bright, at::gaugesColumn - 2);
    cells.put(0, row++, pictureText::money(picture, picture.costPerUseableWatt) + " per useable watt", PictureRole::bright,
              at::gaugesColumn - 2);
    cells.put(0, row++,
              "Path " + pictureText::ohms(picture.pathOhms) + ": wire " + pictureText::ohms(picture.wireOhms) +
                  " + other " + pictureText::ohms(picture.resistiveOhms),
              PictureRole::text, at::gaugesColumn - 2);
    std::string losses = "Losses: wire " + pictureText::watts(picture.wireWatts) + ", static " +
                         pictureText::watts(picture.staticWatts) + ", resistive " +
                         pictureText::watts(picture.resistiveWatts);
    if (picture.tracker) losses += ", MPT " + pictureText::watts(picture.trackerLossWatts);
    // From here on the rows are clear of the gauge list, so the lines are not cut at its column.
    cells.put(0, row++, losses, PictureRole::text);
    cells.put(0, row++, pictureText::voltsBalance(picture), PictureRole::text);
    cells.put(0, row++, pictureText::wattsBalance(picture), PictureRole::text);

    auto gaugeLine = [&](int line, const std::string& name, const std::string& label, PictureRole role) {
        std::string shown = pictureText::size(picture, label);
        cells.put(at::gaugesColumn, at::summaryRow + line, name, role);
        // The label is set flush with the grid's right edge, its start worked out from its length.
        // It is written after the name and wins if the two meet.
        cells.put(PictureCells::columns - static_cast<int>(shown.size()), at::summaryRow + line, shown, role);
    };
    gaugeLine(0, "Displayed gauge", picture.gaugeLabel, PictureRole::bright);
    gaugeLine(1, "Optimum gauge", picture.optimumLabel, PictureRole::text);
    gaugeLine(2, "Minimum gauge", picture.minimumLabel, PictureRole::text);
}

}  // namespace

PictureCells::PictureCells() : cells_(static_cast<std::size_t>(columns * rows)) {}

// Cells are stored row by row. Unlike put, this does not clip, so column and row have to lie
// inside the grid.
const PictureCell& PictureCells::at(int column, int row) const {
    return cells_[static_cast<std::size_t>(row * columns + column)];
}

// Writes one cell per byte and drops what falls outside the grid or beyond last, so callers may
// pass text of any length.
void PictureCells::put(int column, int row, const std::string& text, PictureRole role, int last) {
    if (row < 0 || row >= rows) return;
    // A limit beyond the grid is pulled back to the last column, which keeps a long text from
    // running on into the next row.
    last = std::min(last, columns - 1);
    for (std::size_t i = 0; i < text.size(); ++i) {
        const int c = column + static_cast<int>(i);
        // Characters left of the grid are skipped but still counted, so the rest keep their
        // places: ABCD at column -2 shows C in column 0 and D in column 1.
        if (c < 0) continue;
        if (c > last) break;
        cells_[static_cast<std::size_t>(row * columns + c)] = {static_cast<unsigned char>(text[i]), role};
    }
}

void PictureCells::centre(int first, int last, int row, const std::string& text, PictureRole role) {
    const int width = last - first + 1;
    const int length = static_cast<int>(text.size());
    // An odd spare cell goes to the right: 6 characters in columns 51 to 61 start at 53, with 2
    // blanks before and 3 after. Text wider than the space starts at first and loses its end.
    put(first + std::max(0, (width - length) / 2), row, text, role, last);
}

PictureCells layOutSystemPicture(const SystemPicture& picture) {
    PictureCells cells;
    cells.put(0, 0,
              picture.moduleTitle + " at " + pictureText::count(picture.temperature) + text(glyph::degree) + "C, " +
                  pictureText::count(picture.irradiance) + " W/m" + text(glyph::squared),
              PictureRole::bright);
    arrayBox(cells, picture);
    // The figures from here on belong to a gauge. Without one the two label areas also keep their
    // defaults.
    if (!picture.hasGauge) return cells;

    // Drawn unbroken from box to box; the meters and drop boxes then overwrite the cells they
    // need, so these two lines must come before them.
    cells.put(at::lineFrom, at::positiveRow, repeated(glyph::horizontal, at::lineTo - at::lineFrom + 1),
              PictureRole::positive);
    cells.put(at::lineFrom, at::negativeRow, repeated(glyph::horizontal, at::lineTo - at::lineFrom + 1),
              PictureRole::negative);
    voltmeter(cells, at::arrayMeter, pictureText::volts(picture.arrayVolts), false);
    voltmeter(cells, at::storeMeter, pictureText::volts(picture.deliveredVolts), true);
    cells.put(at::ammeter, at::positiveRow, "(A)", PictureRole::meter);
    // The reading goes on the row below, since the ammeter itself sits in the conductor.
    cells.put(at::ammeter, at::positiveRow + 1, pictureText::amps(picture.arrayAmps), PictureRole::bright);

    conductorLabel(cells, picture, at::positiveRow - 2, "+", picture.positive, PictureRole::positive);
    conductorLabel(cells, picture, at::negativeRow + 1, "-", picture.negative, PictureRole::negative);
    // Column, row, width and height of the label just written: 24, 2, 26 and 2 for the positive
    // one. The figures repeat what conductorLabel uses and must change with it.
    cells.positiveLabel = {at::labelFrom, at::positiveRow - 2, at::labelTo - at::labelFrom + 1, 2};
    cells.negativeLabel = {at::labelFrom, at::negativeRow + 1, at::labelTo - at::labelFrom + 1, 2};

    dropBox(cells, at::positiveRow, "STATIC", pictureText::volts(picture.staticVolts),
            pictureText::watts(picture.staticWatts));
    dropBox(cells, at::negativeRow, "RESISTIVE", pictureText::volts(picture.resistiveVolts),
            pictureText::watts(picture.resistiveWatts));
    // The drop box ends on the row after the negative conductor, so the ohms go directly beneath
    // its bottom border.
    cells.centre(at::dropLeft, at::dropRight, at::negativeRow + 2, pictureText::ohms(picture.resistiveOhms),
                 PictureRole::drop);
    storeBox(cells, picture);
    summary(cells, picture);
    return cells;
}

}  // namespace suntally
