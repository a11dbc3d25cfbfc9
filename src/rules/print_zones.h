#pragma once
// Lines of the printed report: an item joined with a zone step starts at the
// next column that is a multiple of 14 (14 - (c mod 14) blanks when c
// characters stand on the line); a line is 80 characters wide and an item
// that does not fit the rest of the line starts a new line, after the zone
// blanks in front of it (up to the line's width) are added; lines end CR LF.
#include <string>

namespace suntally {

class PrintLines {
public:
    static constexpr int lineWidth = 80;
    static constexpr int zoneWidth = 14;
    // Appends an item directly after what stands on the line.
    PrintLines& item(const std::string& text);
    // Appends an item after a zone step.
    PrintLines& zone(const std::string& text);
    // Ends the current line (CR LF).
    PrintLines& endLine();
    const std::string& bytes() const { return out_; }

private:
    void place(const std::string& text, int blanks);
    std::string out_;
    int column_ = 0;
};

}  // namespace suntally
