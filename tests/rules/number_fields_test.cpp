#include "rules/number_fields.h"

#include <gtest/gtest.h>

#include "rules/number_text.h"

namespace suntally {
namespace {

struct FixedCase {
    float value;
    int decimals;
    int width;
    const char* text;
    bool tooLarge;
};

TEST(NumberFields, FormatFixedTable) {
    const FixedCase cases[] = {
        {612.75f, 2, 8, "  612.75", false},
        {7.0005f, 3, 7, "  7.000", false},          // cut, not rounded
        {12.3456f, 2, 6, " 12.34", false},
        {12345678.0f, 2, 11, "12345680.00", false},  // exponent form rewritten
        {123456.7f, 2, 5, "123456.7", true},         // point at 7 > width + 1
        {12345.5f, 2, 5, "12345", false},            // point at 6 = width + 1 still fits
        {12.0f, 2, 6, " 12.00", false},
        {12.0f, 0, 6, "    12", false},
        {12.9f, 0, 6, "   12.", false},              // with 0 decimals the point stays
        {-0.75f, 2, 6, "  -.75", false},
        {0.5f, 3, 6, "  .500", false},
        {123.0f, 2, 5, "123.0", false},              // fits before the point, cut at the width
        {12345.0f, 2, 5, "12345", false},            // as many digits as the width
        {0.0000123f, 4, 7, "  .0000", false},        // 1.23E-05 rewritten first
        // Changed from the cut to a wrong value: a text without a point
        // longer than the field is too large.
        {123456789.0f, 2, 8, "123456800", true},
        {123456.0f, 2, 5, "123456", true},
    };
    for (const FixedCase& c : cases) {
        const NumberField field = formatFixed(numberText(c.value), c.decimals, c.width);
        EXPECT_EQ(field.text, c.text) << c.value << " " << c.decimals << " " << c.width;
        EXPECT_EQ(field.tooLarge, c.tooLarge) << c.value;
    }
}

TEST(NumberFields, FormatWidthTable) {
    const struct {
        float value;
        int width;
        const char* text;
        bool tooLarge;
    } cases[] = {
        {0.00000303f, 8, ".0000030", false},  // .00000303 cut to eight characters
        {12.5f, 6, "  12.5", false},
        {1234.5678f, 6, "1234.5", false},
        {12345.5f, 5, "12345", false},  // point at width + 1: cut before it
        {123456.5f, 5, "123456.5", true},
        {1234567.0f, 6, "1234567", true},
        {12345678.0f, 8, "12345680", false},
        {1.0e8f, 8, "100000000", true},
    };
    for (const auto& c : cases) {
        const NumberField field = formatWidth(numberText(c.value), c.width);
        EXPECT_EQ(field.text, c.text) << c.value;
        EXPECT_EQ(field.tooLarge, c.tooLarge) << c.value;
    }
}

TEST(NumberFields, PlainDecimal) {
    EXPECT_EQ(plainDecimal(" 1.234568E+07"), "12345680");
    EXPECT_EQ(plainDecimal(" 1E+07"), "10000000");
    EXPECT_EQ(plainDecimal(" 3.03E-06"), ".00000303");
    EXPECT_EQ(plainDecimal("-1.5E-03"), "-.0015");
    EXPECT_EQ(plainDecimal(" 1.234568E+03"), "1234.568");
    EXPECT_EQ(plainDecimal(" 12.5"), " 12.5");  // no exponent: unchanged
}

}  // namespace
}  // namespace suntally
