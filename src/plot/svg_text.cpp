#include "plot/svg_text.h"

#include <charconv>
#include <cmath>

namespace suntally {

std::string svgNumber(double value, int decimals) {
    if (!std::isfinite(value)) value = 0;
    char buffer[64];
    const auto written = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::fixed, decimals);
    std::string text(buffer, written.ptr);
    if (text.rfind("-0", 0) == 0 && text.find_first_not_of("-0.") == std::string::npos) text.erase(0, 1);
    return text;
}

std::string svgText(const std::string& bytes, CodePointOf codePoint) {
    std::string out;
    for (char ch : bytes) {
        const auto code = static_cast<std::uint8_t>(ch);
        if (ch == '&') {
            out += "&amp;";
        } else if (ch == '<') {
            out += "&lt;";
        } else if (ch == '>') {
            out += "&gt;";
        } else if (ch == '"') {
            out += "&quot;";
        } else if (code >= 32 && code < 127) {
            out += ch;
        } else {
            const char32_t unicode = codePoint ? codePoint(code) : U'?';
            const bool allowed = unicode == 0x9 || unicode == 0xA || unicode == 0xD ||
                                 (unicode >= 0x20 && unicode <= 0xD7FF) ||
                                 (unicode >= 0xE000 && unicode <= 0xFFFD) ||
                                 (unicode >= 0x10000 && unicode <= 0x10FFFF);
            out += allowed ? "&#" + std::to_string(static_cast<unsigned long>(unicode)) + ";" : " ";
        }
    }
    return out;
}

std::string svgTrimmed(const std::string& text) {
    const std::size_t first = text.find_first_not_of(' ');
    if (first == std::string::npos) return {};
    return text.substr(first, text.find_last_not_of(' ') - first + 1);
}

}  // namespace suntally
