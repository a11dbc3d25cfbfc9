#pragma once
#include <optional>
#include <string>
// Reading a text as a number: blanks, tabs, line feeds and carriage returns
// are skipped wherever they stand ("1 5" reads 15); lower case counts as
// upper; an optional sign, digits, a point and an exponent make the number;
// reading ends at the first character that cannot continue it; a text
// without a number reads 0. Parsed to the nearest double, then rounded to float.
#include <string_view>

namespace suntally {

float readNumber(std::string_view text);
// The same, to double, for callers that round themselves.
double readNumberDouble(std::string_view text);

// The values a setting may be given, first to last.
struct ValueRange {
    double first, last;
    constexpr bool holds(double value) const { return value >= first && value <= last; }
};
// The range in words: "0 to 90".
std::string rangeWords(ValueRange range);

// A value typed on the command line or in a dialog: the whole text (blanks
// around it aside) read as a decimal number, with or without an exponent
// ("1e3"), within first to last, or nothing (also for a text that is not a
// finite number).
std::optional<double> numberWithin(const std::string& text, double first, double last);
inline std::optional<double> numberWithin(const std::string& text, ValueRange range) {
    return numberWithin(text, range.first, range.last);
}

}  // namespace suntally
