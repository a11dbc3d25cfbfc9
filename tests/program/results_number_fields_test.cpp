// Number fields as the windows show them: the cut, padded text, and the
// "unusually large numbers" message for each field whose digits do not fit.
#include <gtest/gtest.h>

#include "program/calculation_fixture.h"
#include "results/number_field_text.h"

namespace suntally::testing {
namespace {

const char* const largeLine = " One or more results are";

struct FieldCase {
    float value;
    int decimals;  // -1: widthField
    int width;
    const char* shown;
    bool message;
};

std::string field(Program& program, const FieldCase& c) {
    return c.decimals < 0 ? widthField(program, c.value, c.width)
                          : fixedField(program, c.value, c.decimals, c.width);
}

TEST(NumberFieldText, FieldsAndTheLargeNumberMessage) {
    const FieldCase cases[] = {
        {612.75f, 2, 8, "  612.75", false},
        {7.0005f, 3, 7, "  7.000", false},  // cut, not rounded
        {12.3456f, 2, 6, " 12.34", false},
        {12345678.0f, 2, 11, "12345680.00", false},
        {12.0f, 0, 6, "    12", false},
        {-5.2f, 2, 6, " -5.20", false},
        {3.03e-6f, -1, 8, ".0000030", false},
        {10.37f, -1, 4, "10.3", false},
        // Without a point the cut would show 12345680: the whole text instead.
        {123456789.0f, 2, 8, "123456800", true},
        {123456.7f, 2, 5, "123456.7", true},
        {123456.7f, -1, 5, "123456.7", true},
    };
    for (const FieldCase& c : cases) {
        SCOPED_TRACE(c.shown);
        ScriptedRun waiting;
        waiting.kit.initKit();
        std::string text;
        const bool returned = waiting.until([&] { text = field(waiting.program, c); });
        EXPECT_EQ(returned, !c.message);
        EXPECT_EQ(waiting.platform.dump().find(largeLine) != std::string::npos, c.message);
        if (!c.message) {
            EXPECT_EQ(text, c.shown);
            continue;
        }
        ScriptedRun closed;
        closed.kit.initKit();
        closed.platform.key(keys::enter);
        ASSERT_TRUE(closed.until([&] { text = field(closed.program, c); }));
        EXPECT_EQ(text, c.shown);
        EXPECT_EQ(closed.platform.dump().find(largeLine), std::string::npos);
    }
}

TEST(NumberFieldText, MessageOncePerField) {
    ScriptedRun run;
    run.kit.initKit();
    run.platform.keys({keys::enter, keys::enter});
    std::string first, second, third;
    EXPECT_TRUE(run.until([&] {
        first = fixedField(run.program, 123456.7f, 2, 5);
        second = fixedField(run.program, 1.5f, 2, 5);
        third = fixedField(run.program, 9999999.0f, 2, 5);
    }));
    EXPECT_EQ(run.platform.pendingInput(), 0u);
    EXPECT_EQ(second, " 1.50");
    EXPECT_EQ(third, "9999999");
}

}  // namespace
}  // namespace suntally::testing
