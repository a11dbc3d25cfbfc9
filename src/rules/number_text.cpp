#include "rules/number_text.h"

#include <charconv>
#include <cmath>

namespace suntally {

namespace {

constexpr int keptDigits = 7;

// The exact decimal digits of a float: every float is a double, and 120
// digits behind the first one hold the full expansion of any float (the
// smallest subnormal has 105 significant digits).
struct ExactDigits {
    char digits[128];
    int count;
    int exponent;  // value = 0.d1 d2 ... * 10^(exponent + 1)
};

// to_chars writes "d.ddd...e-05" whatever the locale says a decimal point is.
ExactDigits exactDigits(float magnitude) {
    char buffer[160];
    const char* end =
        std::to_chars(buffer, buffer + sizeof buffer, static_cast<double>(magnitude), std::chars_format::scientific, 120)
            .ptr;
    ExactDigits out{};
    const char* c = buffer;
    for (; c != end && *c != 'e'; ++c) {
        if (*c >= '0' && *c <= '9') out.digits[out.count++] = *c;
    }
    out.exponent = decimalExponent(c, end);
    return out;
}

}  // namespace

std::string numberText(float value) {
    if (std::isnan(value)) return " NAN";
    if (std::isinf(value)) return value < 0 ? "-INF" : " INF";
    std::string out(1, value < 0 ? '-' : ' ');
    if (value == 0) return out + "0";

    ExactDigits exact = exactDigits(std::fabs(value));
    // Round half up to seven significant digits; a carry out of the first
    // digit (9999999.5 -> 10000000) moves the exponent.
    char kept[keptDigits + 1];
    for (int i = 0; i < keptDigits; ++i) kept[i] = exact.digits[i];
    int exponent = exact.exponent;
    if (exact.digits[keptDigits] >= '5') {
        int i = keptDigits - 1;
        while (i >= 0 && kept[i] == '9') kept[i--] = '0';
        if (i >= 0) {
            ++kept[i];
        } else {
            kept[0] = '1';
            for (int j = 1; j < keptDigits; ++j) kept[j] = '0';
            ++exponent;
        }
    }
    int count = keptDigits;
    while (count > 1 && kept[count - 1] == '0') --count;

    const int before = exponent + 1;  // digits in front of the point
    const int behind = count - before;  // places of the last digit behind the point
    if (before > keptDigits || behind > keptDigits) {
        out += kept[0];
        if (count > 1) {
            out += '.';
            out.append(kept + 1, static_cast<std::size_t>(count - 1));
        }
        return out + exponentSuffix(exponent);
    }
    if (before <= 0) {
        out += '.';
        out.append(static_cast<std::size_t>(-before), '0');
        out.append(kept, static_cast<std::size_t>(count));
        return out;
    }
    for (int i = 0; i < before; ++i) out += i < count ? kept[i] : '0';
    if (count > before) {
        out += '.';
        out.append(kept + before, static_cast<std::size_t>(count - before));
    }
    return out;
}

int decimalExponent(const char* begin, const char* end) {
    const char* c = begin;
    if (c != end && (*c == 'e' || *c == 'E')) ++c;
    bool negative = false;
    if (c != end && (*c == '+' || *c == '-')) negative = *c++ == '-';
    int exponent = 0;
    std::from_chars(c, end, exponent);
    return negative ? -exponent : exponent;
}

std::string exponentSuffix(int exponent) {
    const int magnitude = exponent < 0 ? -exponent : exponent;
    std::string out = exponent < 0 ? "E-" : "E+";
    if (magnitude < 10) out += '0';
    char digits[12];
    return out.append(digits, std::to_chars(digits, digits + sizeof digits, magnitude).ptr);
}

std::string numberItem(float value) {
    std::string text = numberText(value);
    return text[0] == ' ' ? text.substr(1) : text;
}

std::string paddedNumberText(float value, int width, const std::string& suffix) {
    std::string text = numberText(value);
    if (static_cast<int>(text.size()) < width)
        text.insert(0, static_cast<std::size_t>(width) - text.size(), ' ');
    return text + suffix;
}

}  // namespace suntally
