#include "platform/dos_wildcards.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using suntally::dosWildcardMatch;

struct MaskCase {
    const char* mask;
    const char* name;
    bool matches;
};

TEST(DosWildcards, Table) {
    const MaskCase cases[] = {
        {"*.MOD", "solar.mod", true},
        {"*.MOD", "solar.mo", false},
        {"*.MOD", ".mod", true},            // "*" takes an empty run
        {"?IXED.*", "Mixed.Wir", true},
        {"?IXED.*", "IXED.Wir", false},     // "?" takes exactly one character
        {"README.*", "readme", true},       // NAME.* takes NAME without extension
        {"README.*", "readme.txt", true},
        {"README.*", "readme2", false},
        {"*.*", "readme", true},
        {"*.*", "a.b.c", true},
        {"A*B*C", "aXXbYYc", true},
        {"A*B*C", "aXXbYYcZ", false},       // the last star part must end the name
        {"A*BC", "abcbc", true},            // a failed try gives the star one more
        {"*A?", "bab", true},
        {"*A?", "ba", false},
        {"**", "", true},
        {"?", "", false},
        {"", "", true},
        {"", "a", false},
        {"S*", "SOLAR.MOD", true},
        {"*.TXT", "Mixed.Wir", false},
        {"*.CSV;*.EPW", "year.epw", true},   // any of the masks joined by ";"
        {"*.CSV;*.EPW", "703165ty.csv", true},
        {"*.CSV;*.EPW", "year.txt", false},
        {"*.CSV;", "year.txt", false},       // an empty mask matches only an empty name
    };
    for (const MaskCase& c : cases)
        EXPECT_EQ(dosWildcardMatch(c.mask, c.name), c.matches) << c.mask << " against " << c.name;
}

TEST(DosWildcards, ManyStarsAgainstALongNameEnd) {
    // The backtracking matcher never finished these: each star retried every
    // split of the name.
    const std::string name = std::string(120, 'a') + ".mod";
    EXPECT_FALSE(dosWildcardMatch("*A*A*A*A*A*B", name));
    EXPECT_FALSE(dosWildcardMatch("*A*A*A*A*A*A*A*A*A*A*A*A*A*A*A*A*A*A*A*A*B", name));
    EXPECT_TRUE(dosWildcardMatch("*A*A*A*A*A*A*A*A*A*A*A*A*A*A*A*A*A*A*A*A*.MOD", name));
    EXPECT_TRUE(dosWildcardMatch("*A*A*A*A*A*A*A*A*A*A*A*A*A*A*A*A*A*A*A*A*.*", name));
}

}  // namespace
