#include "rules/print_zones.h"

#include <algorithm>

namespace suntally {

void PrintLines::place(const std::string& text, int blanks) {
    const int length = static_cast<int>(text.size());
    if (column_ + blanks > 0 && column_ + blanks + length > lineWidth) {
        // The item does not fit the rest of the line: the zone blanks in
        // front of it still go on this line (never past its last column),
        // then the item starts the next one.
        out_.append(static_cast<std::size_t>(std::min(blanks, std::max(0, lineWidth - column_))), ' ');
        endLine();
        blanks = 0;
    }
    out_.append(static_cast<std::size_t>(blanks), ' ');
    out_ += text;
    column_ += blanks + length;
}

PrintLines& PrintLines::item(const std::string& text) {
    place(text, 0);
    return *this;
}

PrintLines& PrintLines::zone(const std::string& text) {
    place(text, zoneWidth - column_ % zoneWidth);
    return *this;
}

PrintLines& PrintLines::endLine() {
    out_ += "\r\n";
    column_ = 0;
    return *this;
}

}  // namespace suntally
