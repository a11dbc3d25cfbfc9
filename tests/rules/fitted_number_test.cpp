#include "rules/fitted_number.h"

#include <gtest/gtest.h>

#include <limits>

namespace suntally {
namespace {

struct FitCase {
    float value;
    int positions;
    const char* text;  // nullptr: not even the whole number fits
};

TEST(FittedNumber, KeepsRoundsOrRefuses) {
    const FitCase cases[] = {
        // The number text fits without its blank: kept as it is.
        {12.5f, 5, " 12.5"},
        {12345.0f, 5, " 12345"},
        {-1234.0f, 5, "-1234"},
        {0.0f, 5, " 0"},
        {1e-8f, 5, " 1E-08"},   // an exponent form that fits reads back as it is
        {1e7f, 6, " 1E+07"},
        // Rounded half up to the decimals that fit.
        {12.3456f, 5, " 12.35"},
        {1234.567f, 6, " 1234.6"},
        {1299.99f, 6, " 1300"},  // 1300.0: zero and point dropped
        {0.123456f, 5, " .1235"},
        {-3.14159f, 5, "-3.14"},
        {1.5e-5f, 6, " .00002"},  // ".000015" first
        {1e-7f, 5, " 0"},         // ".0000001" rounds to zero
        {1e-8f, 4, " 0"},         // "1E-08" written out is ".00000001"
        {-1e-8f, 4, " 0"},        // no "-0"
        {12.2996f, 5, " 12.3"},
        {12345.6f, 5, " 12346"},  // no room for the point
        {9999.97f, 5, " 10000"},  // the carry adds a whole digit that still fits
        {999.996f, 5, " 1000"},
        {0.99996f, 5, " 1"},
        {-0.99996f, 5, "-1"},
        {-12.345f, 4, "-12"},
        // From the digits of the number text, not of the float: 2.675 is the
        // float 2.67499995..., whose number text 2.675 rounds up.
        {2.675f, 4, " 2.68"},
        // Not even the whole number fits.
        {99999.7f, 5, nullptr},
        {123456.0f, 5, nullptr},
        {-12345.6f, 5, nullptr},
        {12345678.0f, 6, nullptr},  // 1.234568E+07 is 12345680
        {std::numeric_limits<float>::infinity(), 6, nullptr},  // " INF" would read 0
        {std::numeric_limits<float>::quiet_NaN(), 6, nullptr},
    };
    for (const FitCase& c : cases) {
        const std::optional<std::string> fitted = fittedNumberText(c.value, c.positions);
        if (c.text == nullptr) {
            EXPECT_FALSE(fitted.has_value()) << c.value << " in " << c.positions << ": " << *fitted;
        } else {
            ASSERT_TRUE(fitted.has_value()) << c.value << " in " << c.positions;
            EXPECT_EQ(*fitted, c.text) << c.value << " in " << c.positions;
        }
    }
}

}  // namespace
}  // namespace suntally
