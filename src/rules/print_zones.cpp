#include "rules/print_zones.h"

namespace suntally {

void PrintLines::place(const std::string& text, int blanks) {
    const int length = static_cast<int>(text.size());
    if (column_ > 0 && column_ + blanks + length > lineWidth) {
        // The item does not fit the rest of the line: it starts the next one.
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
