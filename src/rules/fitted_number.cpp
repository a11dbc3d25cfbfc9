#include "rules/fitted_number.h"

#include <cmath>

#include "rules/number_fields.h"
#include "rules/number_text.h"

namespace suntally {

namespace {

// Rounds the digit string in place at keep digits, half up; true when the
// carry ran out of the first digit (999.96 -> 1000.0 needs one more digit).
bool roundDigits(std::string& digits, std::size_t keep) {
    const bool up = keep < digits.size() && digits[keep] >= '5';
    digits.resize(keep);
    if (!up) return false;
    for (std::size_t i = keep; i-- > 0;) {
        if (digits[i] != '9') {
            ++digits[i];
            return false;
        }
        digits[i] = '0';
    }
    digits.insert(0, 1, '1');
    return true;
}

}  // namespace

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
    if (roundDigits(digits, whole + decimals)) ++before;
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
