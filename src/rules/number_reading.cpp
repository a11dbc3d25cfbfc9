#include "rules/number_reading.h"

#include <cerrno>
#include <charconv>
#include <cstdlib>
#include <cmath>
#include <string>

#include "rules/text_ops.h"

namespace suntally {

namespace {

bool skipped(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r'; }
bool digit(char c) { return c >= '0' && c <= '9'; }

}  // namespace

double readNumberDouble(std::string_view text) {
    // Collect the characters of the number, without the skipped ones, in the
    // form from_chars takes (no "+"); from_chars is independent of the locale
    // the terminal may have set.
    std::string number;
    std::string exponentDigits;
    bool negative = false;
    bool exponentNegative = false;
    enum class State { sign, mantissa, fraction, exponentSign, exponent } state = State::sign;
    int mantissaDigits = 0;
    for (char c : text) {
        if (skipped(c)) continue;
        c = upperAscii(c);
        if (state == State::sign) {
            state = State::mantissa;
            if (c == '-' || c == '+') {
                negative = c == '-';
                continue;
            }
        }
        if (state == State::mantissa || state == State::fraction) {
            if (digit(c)) {
                number += c;
                ++mantissaDigits;
                continue;
            }
            if (c == '.' && state == State::mantissa) {
                number += c;
                state = State::fraction;
                continue;
            }
            if (c == 'E' && mantissaDigits > 0) {
                state = State::exponentSign;
                continue;
            }
            break;
        }
        if (state == State::exponentSign) {
            state = State::exponent;
            if (c == '-' || c == '+') {
                exponentNegative = c == '-';
                continue;
            }
        }
        if (!digit(c)) break;
        exponentDigits += c;
    }
    if (mantissaDigits == 0) return 0;

    std::string whole = number;
    if (!exponentDigits.empty()) whole += (exponentNegative ? "e-" : "e") + exponentDigits;
    double value = 0;
    const auto [end, error] = std::from_chars(whole.data(), whole.data() + whole.size(), value);
    (void)end;
    if (error == std::errc::result_out_of_range) {
        // Too large or too small for a double: decide by where the first
        // significant digit stands, as strtod would (infinity or zero).
        long long magnitude = 0;
        std::size_t point = number.find('.');
        if (point == std::string::npos) point = number.size();
        std::size_t first = number.find_first_of("123456789");
        if (first == std::string::npos) return 0;
        magnitude = first < point ? static_cast<long long>(point - first)
                                  : -static_cast<long long>(first - point - 1);
        long long power = 1000000000000LL;
        if (exponentDigits.size() <= 12) {
            power = 0;
            std::from_chars(exponentDigits.data(), exponentDigits.data() + exponentDigits.size(), power);
        }
        if (exponentNegative) power = -power;
        value = magnitude + power > 0 ? HUGE_VAL : 0.0;
    }
    return negative ? -value : value;
}

float readNumber(std::string_view text) { return static_cast<float>(readNumberDouble(text)); }

std::string rangeWords(ValueRange range) {
    const auto words = [](double value) {
        char text[32];
        const auto [end, error] = std::to_chars(text, text + sizeof text, value);
        return error == std::errc() ? std::string(text, end) : std::string();
    };
    return words(range.first) + " to " + words(range.last);
}

std::optional<double> numberWithin(const std::string& whole, double first, double last) {
    const std::size_t from = whole.find_first_not_of(' ');
    const std::string text = from == std::string::npos ? std::string() : whole.substr(from, whole.find_last_not_of(' ') - from + 1);
    if (text.empty() || text.find_first_not_of("0123456789.+-eE") != std::string::npos) return std::nullopt;
    // from_chars reads the same whatever the locale; it takes no "+".
    const char* begin = text.data();
    const char* const end = text.data() + text.size();
    if (*begin == '+' && begin + 1 != end && begin[1] != '-') ++begin;
    double value = 0;
    const auto [stop, error] = std::from_chars(begin, end, value, std::chars_format::general);
    if (error != std::errc() || stop != end || !std::isfinite(value)) return std::nullopt;
    if (value < first || value > last) return std::nullopt;
    return value;
}

}  // namespace suntally
