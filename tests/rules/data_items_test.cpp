#include "rules/data_items.h"

#include <gtest/gtest.h>

#include <string>

namespace suntally {
namespace {

using namespace std::string_literals;

std::vector<std::string> texts(std::string_view bytes, int count) {
    DataItemReader reader(bytes);
    std::vector<std::string> out;
    for (int i = 0; i < count; ++i) {
        std::string item;
        if (!reader.readText(item)) break;
        out.push_back(item);
    }
    return out;
}

std::vector<float> numbers(std::string_view bytes, int count) {
    DataItemReader reader(bytes);
    std::vector<float> out;
    for (int i = 0; i < count; ++i) {
        float item = -1;
        if (!reader.readNumber(item)) break;
        out.push_back(item);
    }
    return out;
}

using Texts = std::vector<std::string>;
using Numbers = std::vector<float>;

TEST(DataItemReader, QuotedTextKeepsCommasAndBlanks) {
    EXPECT_EQ(texts("\"  Solar, 50 W  \",next\r\n", 2), (Texts{"  Solar, 50 W  ", "next"}));
    // Whatever stands between the closing quote and the separator is dropped.
    EXPECT_EQ(texts("\"a\"b c,d", 2), (Texts{"a", "d"}));
    // A quote without its partner runs to the end.
    EXPECT_EQ(texts("\"open, to the end\r\nnext", 2), (Texts{"open, to the end\rnext"}));
}

TEST(DataItemReader, UnquotedTextLosesOuterBlanks) {
    EXPECT_EQ(texts("   Solar 50 W   ,  next  \r\n", 2), (Texts{"Solar 50 W", "next"}));
    // Unquoted, the comma splits the title: the rest becomes the next item.
    EXPECT_EQ(texts("Solar, 50 W,300", 3), (Texts{"Solar", "50 W", "300"}));
    EXPECT_EQ(texts("a\tb\t,c", 2), (Texts{"a\tb\t", "c"}));  // only code 32 is trimmed
}

TEST(DataItemReader, LineFeedsAndNulAreNeverPartOfAText) {
    EXPECT_EQ(texts("\"a\nb\0c\""s, 1), (Texts{"abc"}));
    EXPECT_EQ(texts("ab\0c\nd"s, 2), (Texts{"abc", "d"}));
}

TEST(DataItemReader, LineEndsOfEveryKindSeparateOnce) {
    // CR LF, a lone LF and a lone CR each end one line; the empty line in
    // the last case is an empty item.
    EXPECT_EQ(numbers("1\r\n2\n3\r4", 5), (Numbers{1, 2, 3, 4}));
    EXPECT_EQ(numbers("1\r\n\r\n2", 3), (Numbers{1, 0, 2}));
    EXPECT_EQ(texts("a\n\rb", 3), (Texts{"a", "", "b"}));
}

TEST(DataItemReader, ItemsMaySpreadOverLines) {
    EXPECT_EQ(numbers("1,2\r\n3\r\n4,5", 5), (Numbers{1, 2, 3, 4, 5}));
    EXPECT_EQ(numbers("1 , 2 ,3", 3), (Numbers{1, 2, 3}));
    // A number ends at a blank; the next one follows without a comma.
    EXPECT_EQ(numbers("1 2  3", 3), (Numbers{1, 2, 3}));
    EXPECT_EQ(numbers(",,5", 3), (Numbers{0, 0, 5}));
}

TEST(DataItemReader, NumberItems) {
    EXPECT_EQ(numbers("&H1F,&h10,&O17,&o7,&17,&HZZ,&", 7), (Numbers{31, 16, 15, 7, 15, 0, 0}));
    EXPECT_EQ(numbers("abc,12abc,-1.5E1,.5", 4), (Numbers{0, 12, -15, 0.5f}));
    EXPECT_EQ(numbers("\"12\"", 1), (Numbers{0}));  // a quote is no part of a number
}

TEST(DataItemReader, ReadingPastTheEndFails) {
    DataItemReader reader("7,");
    float value = 0;
    std::string text = "kept";
    EXPECT_TRUE(reader.readNumber(value));
    EXPECT_EQ(value, 7.0f);
    EXPECT_FALSE(reader.readNumber(value));
    EXPECT_FALSE(reader.readText(text));
    EXPECT_EQ(text, "kept");
    EXPECT_FALSE(DataItemReader("   ").readText(text));
    EXPECT_FALSE(DataItemReader("").readNumber(value));
}

TEST(DataItemReader, AtEndSeesOnlyFillerLeft) {
    struct Case {
        std::string bytes;
        bool atEnd;
    };
    const Case cases[] = {
        {"", true},
        {" \t\r\n\r\n", true},
        {"\r\n\x1a", true},
        {"\x1a" "5", false},
        {" 5", false},
        {"\r\n\0\0"s, true},
        {"\0" "5"s, false},
    };
    for (const Case& c : cases) EXPECT_EQ(DataItemReader(c.bytes).atEnd(), c.atEnd) << c.bytes;

    DataItemReader reader("1,2\r\n\x1a");
    float value = 0;
    reader.readNumber(value);
    EXPECT_FALSE(reader.atEnd());
    reader.readNumber(value);
    EXPECT_TRUE(reader.atEnd());
}

TEST(DataItemWriter, CommasQuotesAndCrLf) {
    DataItemWriter writer;
    writer.number(1).number(0.7f).number(-12.5f).text("C:\\DATA\\A, B.MOD").text("").endLine();
    writer.text(" ").endLine();
    EXPECT_EQ(writer.bytes(), "1,.7,-12.5,\"C:\\DATA\\A, B.MOD\",\"\"\r\n\" \"\r\n");
}

TEST(DataItems, WrittenLineReadsBack) {
    DataItemWriter writer;
    writer.number(12345678.0f).text("a, \"b").number(0.1f).endLine();
    DataItemReader reader(writer.bytes());
    float a = 0, b = 0;
    std::string text;
    ASSERT_TRUE(reader.readNumber(a));
    ASSERT_TRUE(reader.readText(text));
    ASSERT_TRUE(reader.readNumber(b));
    EXPECT_EQ(a, 12345680.0f);  // seven digits survive
    EXPECT_EQ(text, "a, ");  // an embedded quote ends the text, the rest up to the comma is lost
    EXPECT_EQ(b, 0.1f);
    EXPECT_TRUE(reader.atEnd());
}

}  // namespace
}  // namespace suntally
