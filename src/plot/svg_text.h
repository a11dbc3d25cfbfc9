#pragma once
// What the SVG pictures share: numbers written the same in every locale
// and record texts escaped for XML.
#include <cstdint>
#include <string>

namespace suntally {

// Texts of the records are code page 437 bytes: codes below 32 and from 127
// on are written as the character codePoint gives for them.
using CodePointOf = char32_t (*)(std::uint8_t code);

// A number with the given decimals, "." as the point whatever the locale,
// never "-0".
std::string svgNumber(double value, int decimals);

class SvgText {
public:
    explicit SvgText(CodePointOf codePoint) : codePoint_(codePoint) {}
    // A record's text, escaped for XML.
    std::string text(const std::string& bytes) const;

private:
    CodePointOf codePoint_;
};

}  // namespace suntally
