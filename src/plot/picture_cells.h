#pragma once
// The picture of the system on a grid of text cells: the array's box with
// its modules, the positive conductor along the top and the negative one
// along the bottom, the static and the resistive drop as boxes in them, the
// voltmeters across the array and across the battery (or the tracker's
// input), the ammeter in the line, the battery or the tracker, and the
// figures below. Every cell holds a code page 437 character and the role of
// what it shows; the view gives each role its colour.
#include <cstdint>
#include <vector>

#include "plot/system_picture.h"

namespace suntally {

enum class PictureRole : std::uint8_t {
    empty,
    text,
    bright,    // titles, meter readings, the useable watts and the cost
    frame,     // the array's box
    module,
    positive,  // the positive conductor and its label
    negative,  // the negative conductor and its label
    drop,      // the static and the resistive drop
    meter,
    store,     // the battery or the tracker
};

struct PictureCell {
    unsigned char glyph = ' ';
    PictureRole role = PictureRole::empty;
    bool operator==(const PictureCell&) const = default;
};

// A rectangle of cells, counted from 0 at the grid's top-left cell.
struct CellArea {
    int column = 0, row = 0, columns = 0, rows = 0;
    bool contains(int atColumn, int atRow) const {
        return atColumn >= column && atColumn < column + columns && atRow >= row && atRow < row + rows;
    }
};

class PictureCells {
public:
    static constexpr int columns = 78;
    static constexpr int rows = 22;

    PictureCells();
    const PictureCell& at(int column, int row) const;
    // Writes the text from the cell on, cut at the grid's edge (or at
    // last, the last column it may take).
    void put(int column, int row, const std::string& text, PictureRole role, int last = columns - 1);
    // Writes the text centred in the columns first to last.
    void centre(int first, int last, int row, const std::string& text, PictureRole role);

    // Where the conductors' labels stand: a click there steps the gauge.
    CellArea positiveLabel;
    CellArea negativeLabel;

private:
    std::vector<PictureCell> cells_;
};

PictureCells layOutSystemPicture(const SystemPicture& picture);

}  // namespace suntally
