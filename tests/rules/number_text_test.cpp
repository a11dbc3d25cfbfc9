#include "rules/number_text.h"

#include <gtest/gtest.h>

#include <limits>

namespace suntally {
namespace {

struct TextCase {
    float value;
    const char* text;
};

TEST(NumberText, PlainAndExponentForms) {
    const TextCase cases[] = {
        {12345678.0f, " 1.234568E+07"},  // eight digits before the point
        {10000000.0f, " 1E+07"},
        {1234567.0f, " 1234567"},        // a whole number of seven digits is exact
        {0.00000123f, " 1.23E-06"},       // last digit eight places behind the point
        {0.000123f, " .000123"},
        {0.0000001f, " .0000001"},        // seven places behind: still plain
        {0.00000001f, " 1E-08"},
        {0.5f, " .5"},
        {-0.75f, "-.75"},
        {0.7f, " .7"},                    // 0.69999998... rounds back to seven digits
        {0.1f, " .1"},
        {100.0f, " 100"},
        {123.456f, " 123.456"},
        {1234.567f, " 1234.567"},
        {-2.5f, "-2.5"},
        {0.0f, " 0"},
        {-0.0f, " 0"},
        {1.0f, " 1"},
        {3.4e38f, " 3.4E+38"},
        {-1.5e-8f, "-1.5E-08"},
    };
    for (const TextCase& c : cases) EXPECT_EQ(numberText(c.value), c.text) << c.value;
}

TEST(NumberText, RoundsHalfUpOnTheExactValue) {
    // 9999999.5 is not a float; it becomes 10000000, eight digits.
    EXPECT_EQ(numberText(9999999.5f), " 1E+07");
    // The float below 1 is 0.99999994039...: the eighth digit 4 is dropped.
    EXPECT_EQ(numberText(0.99999994f), " .9999999");
    // 1.0000006 is 1.00000059604... as a float: the eighth digit 5 rounds up.
    EXPECT_EQ(numberText(1.0000006f), " 1.000001");
    // An exact half rounds up, also where rounding to even would go down.
    EXPECT_EQ(numberText(12345665.0f), " 1.234567E+07");
    EXPECT_EQ(numberText(0.5f), " .5");
    // 0.3 is 0.30000001192...; 99999.995 is 99999.9921875 as a float.
    EXPECT_EQ(numberText(0.3f), " .3");
    EXPECT_EQ(numberText(99999.995f), " 99999.99");
    EXPECT_EQ(numberText(999999.95f), " 999999.9");  // 999999.9375
}

TEST(NumberText, ExponentHasTwoDigitsAtLeast) {
    EXPECT_EQ(numberText(std::numeric_limits<float>::denorm_min()), " 1.401298E-45");
    EXPECT_EQ(numberText(1e-10f), " 1E-10");
    EXPECT_EQ(numberText(123456789.0f), " 1.234568E+08");
}

TEST(NumberText, ItemDropsOnlyTheLeadingBlank) {
    EXPECT_EQ(numberItem(0.7f), ".7");
    EXPECT_EQ(numberItem(12.0f), "12");
    EXPECT_EQ(numberItem(-0.75f), "-.75");
    EXPECT_EQ(numberItem(0.0f), "0");
}

TEST(NumberText, PaddedToTheFieldLayout) {
    EXPECT_EQ(paddedNumberText(300.0f, 22), std::string(19, ' ') + "300");
    EXPECT_EQ(paddedNumberText(12.0f, 21, " "), std::string(19, ' ') + "12 ");
    EXPECT_EQ(paddedNumberText(12345678.0f, 5, "FT"), " 1.234568E+07FT");  // never cut
}

TEST(NumberText, RoundHalfUpCarriesIntoANewFirstDigit) {
    struct Case {
        const char* digits;
        std::size_t keep;
        const char* rounded;
        bool carry;
    };
    for (const Case& c : {Case{"12345", 3, "123", false}, Case{"12355", 3, "124", false},
                          Case{"99950", 3, "1000", true}, Case{"123", 5, "123", false}}) {
        std::string digits = c.digits;
        EXPECT_EQ(roundHalfUp(digits, c.keep), c.carry) << c.digits;
        EXPECT_EQ(digits, c.rounded) << c.digits;
    }
}

// Floats and doubles share the seven-digit rule; a double's expansion may run
// far past a float's (the smallest subnormal double has 751 digits).
TEST(NumberText, SevenSignificantDigitsOfFloatsAndDoubles) {
    EXPECT_EQ(exponentText(sevenSignificantDigits(12345665.0f)), "1.234567E+07");
    EXPECT_EQ(exponentText(sevenSignificantDigits(99999995000.0)), "1E+11");
    EXPECT_EQ(exponentText(sevenSignificantDigits(std::numeric_limits<double>::denorm_min())), "4.940656E-324");
    EXPECT_EQ(exponentText(sevenSignificantDigits(std::numeric_limits<double>::max())), "1.797693E+308");
}

}  // namespace
}  // namespace suntally
