#include "rules/number_reading.h"

#include <gtest/gtest.h>

#include <cmath>

namespace suntally {
namespace {

struct ReadCase {
    const char* text;
    float value;
};

TEST(NumberReading, Table) {
    const ReadCase cases[] = {
        {"1.5E2", 150.0f},
        {"1.5e2", 150.0f},      // lower case counts as upper
        {"1 5", 15.0f},         // blanks skipped between digits
        {"\t1\r\n2", 12.0f},    // so are tabs and line ends
        {"  120FT", 120.0f},    // the unit ends the number
        {"   12V", 12.0f},
        {"", 0.0f},
        {"FT", 0.0f},
        {"-3", -3.0f},
        {"- 4 2", -42.0f},
        {"+7", 7.0f},
        {".5", 0.5f},
        {"-.75E1", -7.5f},
        {"e5", 0.0f},           // an exponent without digits before it is no number
        {".E5", 0.0f},
        {"1E", 1.0f},           // an exponent without digits adds nothing
        {"1E+", 1.0f},
        {"2E-1", 0.2f},
        {"1.2.3", 1.2f},        // the second point cannot continue
        {"1-2", 1.0f},
        {"1E2E3", 100.0f},
        {"0.1", 0.1f},          // nearest double, then float: same as the literal
    };
    for (const ReadCase& c : cases) EXPECT_EQ(readNumber(c.text), c.value) << '"' << c.text << '"';
}

TEST(NumberReading, DoubleKeepsTheFullValue) {
    EXPECT_EQ(readNumberDouble("0.1"), 0.1);
    EXPECT_EQ(readNumberDouble("123456789.25"), 123456789.25);
}

TEST(NumberReading, OutOfRange) {
    EXPECT_TRUE(std::isinf(readNumber("1E400")));
    EXPECT_LT(readNumber("-1E400"), 0.0f);
    EXPECT_EQ(readNumber("1E-400"), 0.0f);
    EXPECT_TRUE(std::isinf(readNumber("1E39")));  // a double, but beyond float
    EXPECT_EQ(readNumber("1E-46"), 0.0f);
}

}  // namespace
// A setting's value: the limits themselves are in range, a hair beyond is
// not, and the range reads in words as it is written.
TEST(NumberReading, WithinARangeTheLimitsCount) {
    const struct {
        const char* text;
        ValueRange range;
        std::optional<double> value;
    } cases[] = {
        {"90", {0, 90}, 90},          {"0", {0, 90}, 0},         {"360", {0, 360}, 360},
        {"1", {0, 1}, 1},             {"90.001", {0, 90}, {}},   {"-0.001", {0, 90}, {}},
        {" 1 ", {0, 1}, 1},           {"1.0000001", {0, 1}, {}},
    };
    for (const auto& c : cases) EXPECT_EQ(numberWithin(c.text, c.range), c.value) << '"' << c.text << '"';
    EXPECT_EQ(rangeWords({0, 90}), "0 to 90");
    EXPECT_EQ(rangeWords({-40, 0.5}), "-40 to 0.5");
}

}  // namespace suntally
