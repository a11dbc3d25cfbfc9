#include "rules/text_ops.h"

#include <gtest/gtest.h>

namespace suntally {
namespace {

TEST(TextOps, CaseChangesAsciiLettersOnly) {
    EXPECT_EQ(upperCase("abc.usr \x84z"), "ABC.USR \x84Z");  // code page 437 letters stay
    EXPECT_EQ(lowerCase("ABC.USR \x8EZ"), "abc.usr \x8Ez");
}

TEST(TextOps, TrimmingRemovesBlanksOnly) {
    EXPECT_EQ(trimBlanks("  \tMY SYS \t  "), "\tMY SYS \t");
    EXPECT_EQ(trimLeadingBlanks("  a  "), "a  ");
    EXPECT_EQ(trimTrailingBlanks("  a  "), "  a");
    EXPECT_EQ(trimBlanks("        "), "");
}

TEST(TextOps, WholePartRoundsTowardMinusInfinity) {
    EXPECT_EQ(wholePart(2.9), 2);
    EXPECT_EQ(wholePart(-2.1), -3);
    EXPECT_EQ(wholePart(-3.0), -3);
    EXPECT_EQ(wholePart((24 - 11) / 2.0), 6);
}

TEST(TextOps, Padding) {
    EXPECT_EQ(padLeft("14", 4), "  14");
    EXPECT_EQ(padLeft("12345", 4), "12345");
    EXPECT_EQ(padRight("ab", 4), "ab  ");
    EXPECT_EQ(padRight("abcde", 4), "abcde");
}

}  // namespace
TEST(TextOps, WrapWordsBreaksBetweenWords) {
    using Lines = std::vector<std::string>;
    EXPECT_EQ(wrapWords("", 10), Lines{});
    EXPECT_EQ(wrapWords("one two three", 7), (Lines{"one two", "three"}));
    EXPECT_EQ(wrapWords("one two three", 8), (Lines{"one two", "three"}));
    EXPECT_EQ(wrapWords("one two", 6), (Lines{"one", "two"}));
    // A word longer than the line stands alone.
    EXPECT_EQ(wrapWords("a verylongword b", 5), (Lines{"a", "verylongword", "b"}));
}

}  // namespace suntally
