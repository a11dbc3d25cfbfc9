#include "rules/number_text.h"

#include <charconv>
#include <cmath>

namespace suntally {

namespace {

constexpr std::size_t keptDigits = 7;

// The exact decimal expansion of a magnitude in scientific form, "d.ddd...e-05".
// Every float is a double, and 120 digits behind the first one hold the full
// expansion of any float (the smallest subnormal has 105 significant digits);
// a double needs at most 767. to_chars writes a point whatever the locale
// says a decimal point is.
template <int ExactDigits>
SignificantDigits sevenDigitsOf(double magnitude) {
    static thread_local char buffer[static_cast<std::size_t>(ExactDigits) + 40];
    const char* end =
        std::to_chars(buffer, buffer + sizeof buffer, magnitude, std::chars_format::scientific, ExactDigits).ptr;
    std::string digits;
    const char* c = buffer;
    for (; c != end && *c != 'e'; ++c) {
        if (*c >= '0' && *c <= '9') digits += *c;
    }
    SignificantDigits out{digits, decimalExponent(c, end)};
    // A carry out of the first digit (9999999.5 -> 10000000) moves the exponent.
    if (roundHalfUp(out.digits, keptDigits)) {
        out.digits.resize(keptDigits);
        ++out.exponent;
    }
    while (out.digits.size() > 1 && out.digits.back() == '0') out.digits.pop_back();
    return out;
}

}  // namespace

bool roundHalfUp(std::string& digits, std::size_t keep) {
    if (keep >= digits.size()) return false;
    const bool up = digits[keep] >= '5';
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

SignificantDigits sevenSignificantDigits(float magnitude) {
    return sevenDigitsOf<120>(static_cast<double>(magnitude));
}

SignificantDigits sevenSignificantDigits(double magnitude) { return sevenDigitsOf<767>(magnitude); }

std::string exponentText(const SignificantDigits& significant) {
    std::string out(1, significant.digits[0]);
    if (significant.digits.size() > 1) out += '.' + significant.digits.substr(1);
    return out + exponentSuffix(significant.exponent);
}

std::string numberText(float value) {
    if (std::isnan(value)) return " NAN";
    if (std::isinf(value)) return value < 0 ? "-INF" : " INF";
    std::string out(1, value < 0 ? '-' : ' ');
    if (value == 0) return out + "0";

    const SignificantDigits significant = sevenSignificantDigits(std::fabs(value));
    const std::string& kept = significant.digits;
    const int count = static_cast<int>(kept.size());
    const int before = significant.exponent + 1;  // digits in front of the point
    const int behind = count - before;  // places of the last digit behind the point
    if (before > static_cast<int>(keptDigits) || behind > static_cast<int>(keptDigits))
        return out + exponentText(significant);
    if (before <= 0) {
        out += '.';
        out.append(static_cast<std::size_t>(-before), '0');
        return out + kept;
    }
    for (int i = 0; i < before; ++i) out += i < count ? kept[static_cast<std::size_t>(i)] : '0';
    if (count > before) out += '.' + kept.substr(static_cast<std::size_t>(before));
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
