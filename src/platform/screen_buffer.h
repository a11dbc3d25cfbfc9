#pragma once
// The 80 x 25 text screen held in memory. Every drawing goes here; the
// terminal backend shows it and sends only the cells that changed.
#include <array>
#include <cstdint>
#include <string>

namespace suntally {

constexpr int screenColumns = 80;
constexpr int screenRows = 25;

// One character cell: a code page 437 character and an attribute byte
// (foreground + 16 x background).
struct Cell {
    std::uint8_t ch = ' ';
    std::uint8_t attr = 7;
    bool operator==(const Cell&) const = default;
};

class ScreenBuffer {
public:
    ScreenBuffer() { fill(Cell{}); }

    // Columns and rows count from 0 here; at() takes a cell on the screen,
    // put() drops a write outside it.
    Cell& at(int column, int row) { return cells_[index(column, row)]; }
    const Cell& at(int column, int row) const { return cells_[index(column, row)]; }
    bool inside(int column, int row) const {
        return column >= 0 && column < screenColumns && row >= 0 && row < screenRows;
    }
    void put(int column, int row, std::uint8_t ch, std::uint8_t attr) {
        if (inside(column, row)) cells_[index(column, row)] = Cell{ch, attr};
    }
    void fill(Cell cell) { cells_.fill(cell); }

    // The 80 characters of a row (code page 437 bytes), for tests and dumps.
    std::string rowText(int row) const {
        std::string text;
        for (int c = 0; c < screenColumns; ++c) text += static_cast<char>(at(c, row).ch);
        return text;
    }
    // count characters of a row from column, 0-based.
    std::string text(int column, int row, int count) const {
        std::string out;
        for (int c = column; c < column + count && c < screenColumns; ++c)
            out += static_cast<char>(at(c, row).ch);
        return out;
    }

    const std::array<Cell, screenColumns * screenRows>& cells() const { return cells_; }
    bool operator==(const ScreenBuffer&) const = default;

private:
    static std::size_t index(int column, int row) { return static_cast<std::size_t>(row * screenColumns + column); }
    std::array<Cell, screenColumns * screenRows> cells_{};
};

}  // namespace suntally
