#pragma once
// Whole-window comparisons: a rectangle of the scripted screen against
// literal rows of text (code page 437 written as its UTF-8 characters) and an
// attribute map (one letter a cell, each letter an attribute byte of the
// legend). A mismatch prints the expected and the actual rows side by side
// with the differing cells marked, and the actual window as literal rows
// ready to paste.
#include <gtest/gtest.h>

#include <cstdio>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "platform/cp437.h"
#include "platform/scripted_platform.h"

namespace suntally::testing {

struct Window {
    int column = 1;  // top left cell, counted from 1
    int row = 1;
    std::vector<std::string> text;   // UTF-8, one code page 437 character a cell
    std::vector<std::string> attrs;  // one legend letter a cell; empty: not compared
    std::map<char, int> legend;      // letter -> attribute byte
};

namespace detail {

// The code page 437 codes of a UTF-8 row; -1 for a character outside it.
inline std::vector<int> cp437Codes(const std::string& utf8) {
    std::vector<int> codes;
    for (std::size_t i = 0; i < utf8.size();) {
        unsigned char lead = static_cast<unsigned char>(utf8[i]);
        int length = lead < 0x80 ? 1 : lead < 0xE0 ? 2 : lead < 0xF0 ? 3 : 4;
        char32_t ch = static_cast<char32_t>(length == 1 ? lead : lead & (0x7F >> length));
        for (int k = 1; k < length && i + static_cast<std::size_t>(k) < utf8.size(); ++k)
            ch = (ch << 6) | (static_cast<unsigned char>(utf8[i + static_cast<std::size_t>(k)]) & 0x3F);
        i += static_cast<std::size_t>(length);
        // A blank stands for code 0 as well as for 32.
        codes.push_back(unicodeToScreen(ch));
    }
    return codes;
}

inline std::string utf8Of(int code) {
    std::string out;
    if (code < 0) return "\xEF\xBF\xBD";
    appendUtf8(out, screenToUnicode(static_cast<std::uint8_t>(code)));
    return out;
}

inline std::string cppLiteral(const std::string& text) {
    std::string out = "\"";
    for (char ch : text) {
        if (ch == '"' || ch == '\\') out += '\\';
        out += ch;
    }
    return out + "\"";
}

}  // namespace detail

// The window of width x height cells at column, row (from 1) as the literal
// rows of a Window, letters given to attributes in the order they appear.
inline std::string windowLiteral(const ScriptedPlatform& platform, int column, int row, int width,
                                 int height) {
    std::map<int, char> letters;
    std::vector<std::string> text, attrs;
    for (int r = row; r < row + height; ++r) {
        std::string line, map;
        for (int c = column; c < column + width; ++c) {
            line += detail::utf8Of(platform.charAt(c, r));
            int attr = platform.attrAt(c, r);
            if (!letters.count(attr)) letters[attr] = static_cast<char>('a' + letters.size());
            map += letters[attr];
        }
        text.push_back(line);
        attrs.push_back(map);
    }
    std::ostringstream out;
    out << "{.column = " << column << ", .row = " << row << ",\n .text = {\n";
    for (const std::string& line : text) out << "     " << detail::cppLiteral(line) << ",\n";
    out << " },\n .attrs = {\n";
    for (const std::string& map : attrs) out << "     \"" << map << "\",\n";
    out << " },\n .legend = {";
    for (auto [attr, letter] : letters) {
        char hex[8];
        std::snprintf(hex, sizeof hex, "0x%02X", attr);
        out << "{'" << letter << "', " << hex << "}, ";
    }
    out << "}}\n";
    return out.str();
}

// Where a check stands, taken at the call (std::source_location is not in
// every standard library the project builds with).
struct CallSite {
    const char* file;
    int line;
};

inline void expectWindow(const ScriptedPlatform& platform, const Window& window,
                         CallSite where = {__builtin_FILE(), __builtin_LINE()}) {
    std::map<int, char> letterOf;
    for (auto [letter, attr] : window.legend)
        if (!letterOf.count(attr)) letterOf[attr] = letter;
    int width = 0;
    std::vector<std::vector<int>> codes;
    for (const std::string& line : window.text) {
        codes.push_back(detail::cp437Codes(line));
        width = std::max(width, static_cast<int>(codes.back().size()));
    }
    int height = static_cast<int>(window.text.size());
    std::ostringstream report;
    bool same = true;
    if (!window.attrs.empty() && window.attrs.size() != window.text.size()) {
        same = false;
        report << "the attribute map has " << window.attrs.size() << " rows, the text "
               << window.text.size() << "\n";
    }
    std::vector<int> unknown;
    report << "expected | actual (^ text differs, * attribute differs)\n";
    for (int r = 0; r < height; ++r) {
        int screenRow = window.row + r;
        std::string expectedText, actualText, expectedMap, actualMap, marks;
        const std::string* map = r < static_cast<int>(window.attrs.size()) ? &window.attrs[static_cast<std::size_t>(r)] : nullptr;
        bool rowSame = true;
        for (int c = 0; c < width; ++c) {
            int column = window.column + c;
            int expected = c < static_cast<int>(codes[static_cast<std::size_t>(r)].size()) ? codes[static_cast<std::size_t>(r)][static_cast<std::size_t>(c)] : -2;
            int actual = platform.charAt(column, screenRow);
            bool textSame = expected == actual || (expected == ' ' && actual == 0);
            expectedText += expected == -2 ? "·" : detail::utf8Of(expected);
            actualText += detail::utf8Of(actual);
            char mark = textSame ? ' ' : '^';
            if (map) {
                char letter = c < static_cast<int>(map->size()) ? (*map)[static_cast<std::size_t>(c)] : '?';
                int attr = platform.attrAt(column, screenRow);
                auto known = letterOf.find(attr);
                char actualLetter = known == letterOf.end() ? '?' : known->second;
                if (known == letterOf.end()) unknown.push_back(attr);
                expectedMap += letter;
                actualMap += actualLetter;
                auto wanted = window.legend.find(letter);
                if (wanted == window.legend.end() || wanted->second != attr) mark = mark == '^' ? '#' : '*';
            }
            if (mark != ' ') rowSame = false;
            marks += mark;
        }
        if (!rowSame) same = false;
        char number[8];
        std::snprintf(number, sizeof number, "%2d ", screenRow);
        report << number << expectedText << " | " << actualText << "\n";
        if (map) report << "   " << expectedMap << " | " << actualMap << "\n";
        if (!rowSame) report << "   " << marks << "\n";
    }
    if (same) return;
    if (!unknown.empty()) {
        report << "attributes not in the legend (shown as ?):";
        std::map<int, bool> seen;
        for (int attr : unknown)
            if (!seen[attr]) {
                seen[attr] = true;
                char hex[8];
                std::snprintf(hex, sizeof hex, " 0x%02X", attr);
                report << hex;
            }
        report << "\n";
    }
    report << "the actual window:\n"
           << windowLiteral(platform, window.column, window.row, width, height);
    ADD_FAILURE_AT(where.file, where.line) << report.str();
}

}  // namespace suntally::testing
