#include "rules/picture_format.h"

#include <charconv>
#include <cmath>
#include <string_view>

#include "rules/number_text.h"

namespace suntally {

namespace {

constexpr int exactPlaces = 1080;  // every double's decimal expansion ends by then

// The magnitude rounded half up to the given number of decimals, from its
// exact decimal value: the whole digits (without leading zeros, empty below 1)
// and the decimals.
void roundedDigits(double magnitude, int decimals, std::string& whole, std::string& fraction) {
    // to_chars writes a point whatever the locale says a decimal point is.
    static thread_local char buffer[exactPlaces + 400];
    const char* end = std::to_chars(buffer, buffer + sizeof buffer, magnitude, std::chars_format::fixed, exactPlaces).ptr;
    std::string_view text(buffer, static_cast<std::size_t>(end - buffer));
    const std::size_t point = text.find('.');
    std::string digits(text.substr(0, point));
    digits += text.substr(point + 1, static_cast<std::size_t>(decimals) + 1);
    roundHalfUp(digits, digits.size() - 1);
    const std::size_t wholeCount = digits.size() - static_cast<std::size_t>(decimals);
    std::size_t first = 0;
    while (first < wholeCount && digits[first] == '0') ++first;
    whole = digits.substr(first, wholeCount - first);
    fraction = digits.substr(wholeCount);
}

}  // namespace

std::string formatPicture(const std::string& picture, double value) {
    // Locate the number field: an optional "$$", "#" positions, an optional
    // point and the decimal "#" positions.
    std::size_t start = 0;
    while (start < picture.size() && picture[start] != '#' && picture[start] != '.' &&
           picture.compare(start, 2, "$$") != 0)
        ++start;
    if (start == picture.size()) return picture;
    std::size_t i = start;
    const bool dollar = picture.compare(i, 2, "$$") == 0;
    if (dollar) i += 2;
    int wholePositions = dollar ? 2 : 0;
    while (i < picture.size() && picture[i] == '#') {
        ++wholePositions;
        ++i;
    }
    bool point = false;
    int decimals = 0;
    if (i < picture.size() && picture[i] == '.') {
        point = true;
        ++i;
        while (i < picture.size() && picture[i] == '#') {
            ++decimals;
            ++i;
        }
    }

    // A negative value keeps its "-" also where it rounds to zero; zero,
    // negative zero too, has none.
    const bool negative = std::signbit(value) && value != 0;
    const double magnitude = std::fabs(value);
    std::string out = picture.substr(0, start);
    if (!std::isfinite(value)) {
        out += '%';
        out += negative ? "-" : "";
        out += std::isnan(value) ? "NAN" : "INF";
        return out + picture.substr(i);
    }
    std::string whole;
    std::string fraction;
    roundedDigits(magnitude, decimals, whole, fraction);

    std::string lead = std::string(negative ? "-" : "") + (dollar ? "$" : "");
    int needed = static_cast<int>(lead.size() + whole.size());
    if (needed > wholePositions) {
        if (needed - wholePositions > 4) {
            out += '%';
            out += negative ? "-" : "";
            out += dollar ? "$" : "";
            // Far too wide: the number text's seven digits in exponent form.
            out += exponentText(sevenSignificantDigits(magnitude));
            return out + picture.substr(i);
        }
        out += '%';
    } else if (whole.empty() && needed < wholePositions) {
        whole = "0";
        ++needed;
    }
    if (needed < wholePositions) out.append(static_cast<std::size_t>(wholePositions - needed), ' ');
    out += lead + whole;
    if (point) out += '.' + fraction;
    return out + picture.substr(i);
}

std::string formatPictureText(const std::string& picture, const std::string& text) {
    const std::size_t mark = picture.find('&');
    if (mark == std::string::npos) return picture;
    return picture.substr(0, mark) + text + picture.substr(mark + 1);
}

}  // namespace suntally
