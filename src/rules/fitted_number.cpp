#include "rules/fitted_number.h"

#include <cmath>

#include "rules/number_fields.h"
#include "rules/number_text.h"

namespace suntally {

std::optional<std::string> fittedNumberText(float value, int positions) {
    // Infinity and NaN have no digits that a field could read back.
    if (!std::isfinite(value)) return std::nullopt;
    const std::string text = numberText(value);
    const bool negative = text[0] == '-';
    const std::size_t room = positions < 0 ? 0 : static_cast<std::size_t>(positions);
    if (text.size() - (negative ? 0 : 1) <= room) return text;
    std::string plain = plainDecimal(text);
    if (plain[0] == ' ' || plain[0] == '-') plain.erase(0, 1);
    const std::size_t point = plain.find('.');
    const std::size_t whole = point == std::string::npos ? plain.size() : point;
    const std::size_t sign = negative ? 1 : 0;
    if (sign + whole > room) return std::nullopt;

    // Decimals that fit behind the whole digits and the point; none when the
    // whole digits fill the field.
    const std::size_t decimals = sign + whole + 1 < room ? room - sign - whole - 1 : 0;
    std::string digits = plain.substr(0, whole);
    if (point != std::string::npos) digits += plain.substr(point + 1);
    std::size_t before = whole;
    if (roundHalfUp(digits, whole + decimals)) ++before;
    if (sign + before > room) return std::nullopt;  // 99999.7 rounds to 100000

    std::string behind = digits.substr(before);
    while (!behind.empty() && behind.back() == '0') behind.pop_back();
    std::string front = digits.substr(0, before);
    const std::size_t nonZero = front.find_first_not_of('0');
    front.erase(0, nonZero == std::string::npos ? front.size() : nonZero);
    if (front.empty() && behind.empty()) return std::string(" 0");
    std::string out(1, negative ? '-' : ' ');
    out += front;
    if (!behind.empty()) out += "." + behind;
    return out;
}

}  // namespace suntally
