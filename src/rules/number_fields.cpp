#include "rules/number_fields.h"

#include "rules/number_text.h"

namespace suntally {

std::string plainDecimal(const std::string& numberText) {
    const std::size_t e = numberText.find('E');
    if (e == std::string::npos) return numberText;
    std::string sign;
    std::string digits;
    for (std::size_t i = 0; i < e; ++i) {
        const char c = numberText[i];
        if (c == '-') sign = "-";
        if (c >= '0' && c <= '9') digits += c;
    }
    if (digits.empty()) return numberText;
    // The mantissa has one digit before its point: the value is
    // d.ddd * 10^exponent.
    const int exponent = decimalExponent(numberText.data() + e, numberText.data() + numberText.size());
    if (exponent < 0) {
        return sign + "." + std::string(static_cast<std::size_t>(-exponent - 1), '0') + digits;
    }
    const std::size_t before = static_cast<std::size_t>(exponent) + 1;
    if (digits.size() <= before) return sign + digits + std::string(before - digits.size(), '0');
    return sign + digits.substr(0, before) + "." + digits.substr(before);
}

namespace {

// Steps shared by both fields: the plain text without leading blanks, the
// 1-based position of its point (0: none), and whether it is too large for
// the width. A text without a point that is longer than the field would be
// cut to a wrong value, so it counts as too large as well.
struct Prepared {
    std::string text;
    std::size_t point;
    bool tooLarge;
};

Prepared prepare(const std::string& numberText, int width) {
    Prepared out;
    out.text = plainDecimal(numberText);
    const std::size_t first = out.text.find_first_not_of(' ');
    out.text.erase(0, first == std::string::npos ? out.text.size() : first);
    const std::size_t dot = out.text.find('.');
    out.point = dot == std::string::npos ? 0 : dot + 1;
    const std::size_t w = width < 0 ? 0 : static_cast<std::size_t>(width);
    out.tooLarge = out.point > w + 1 || (out.point == 0 && out.text.size() > w);
    return out;
}

std::string fit(const std::string& g, int width) {
    const std::size_t w = width < 0 ? 0 : static_cast<std::size_t>(width);
    if (g.size() < w) return std::string(w - g.size(), ' ') + g;
    return g.substr(0, w);
}

}  // namespace

NumberField formatFixed(const std::string& numberText, int decimals, int width) {
    Prepared t = prepare(numberText, width);
    if (t.tooLarge) return {t.text, true};
    const std::size_t d = decimals < 0 ? 0 : static_cast<std::size_t>(decimals);
    std::string g;
    if (t.point > 0) {
        const std::size_t behind = t.text.size() - t.point;
        g = behind < d ? t.text + std::string(d - behind, '0') : t.text.substr(0, t.point + d);
    } else {
        g = d > 0 ? t.text + "." + std::string(d, '0') : t.text;
    }
    return {fit(g, width), false};
}

NumberField formatWidth(const std::string& numberText, int width) {
    Prepared t = prepare(numberText, width);
    if (t.tooLarge) return {t.text, true};
    return {fit(t.text, width), false};
}

}  // namespace suntally
