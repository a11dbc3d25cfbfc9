// Number text, pictures, number fields and number reading do not depend on
// the locale the terminal sets: under a decimal-comma locale they give the
// same bytes as under "C".
#include <gtest/gtest.h>

#include "comma_locale.h"
#include "rules/data_items.h"
#include "rules/number_fields.h"
#include "rules/number_reading.h"
#include "rules/number_text.h"
#include "rules/picture_format.h"

namespace suntally {
namespace {

TEST(CommaLocale, NumbersAreWrittenWithAPoint) {
    SUNTALLY_UNDER_COMMA_LOCALE();
    EXPECT_EQ(numberText(8.502585f), " 8.502585");
    EXPECT_EQ(numberText(-0.75f), "-.75");
    EXPECT_EQ(numberText(12345678.0f), " 1.234568E+07");
    EXPECT_EQ(numberText(0.00000123f), " 1.23E-06");
    EXPECT_EQ(numberItem(1234.5f), "1234.5");
    EXPECT_EQ(formatPicture("$$####.##", 8.502585), "    $8.50");
    EXPECT_EQ(formatPicture("####.##", -0.25), "  -0.25");
    EXPECT_EQ(formatPicture("$$####.##", 123456.7), "%$123456.70");
    EXPECT_EQ(formatPicture("####.##", 123456789.0), "%1.234568E+08");
    EXPECT_EQ(formatFixed(numberText(3.14159f), 2, 7).text, "   3.14");
    EXPECT_EQ(formatWidth(numberText(1.5e-5f), 8).text, " .000015");
}

TEST(CommaLocale, NumbersAreReadWithAPoint) {
    SUNTALLY_UNDER_COMMA_LOCALE();
    EXPECT_FLOAT_EQ(readNumber("12.75"), 12.75f);
    EXPECT_FLOAT_EQ(readNumber(" -1.5e3"), -1500.0f);
    EXPECT_FLOAT_EQ(readNumber("3,5"), 3.0f);  // a comma ends the number
    DataItemReader reader("3.25,1.5E-02\r\n");
    float a = 0, b = 0;
    ASSERT_TRUE(reader.readNumber(a));
    ASSERT_TRUE(reader.readNumber(b));
    EXPECT_FLOAT_EQ(a, 3.25f);
    EXPECT_FLOAT_EQ(b, 0.015f);
}

}  // namespace
}  // namespace suntally
