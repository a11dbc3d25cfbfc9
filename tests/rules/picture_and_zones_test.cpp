#include <gtest/gtest.h>

#include <string>

#include "rules/picture_format.h"
#include "rules/print_zones.h"

namespace suntally {
namespace {

struct PictureCase {
    const char* picture;
    double value;
    const char* text;
};

TEST(PictureFormat, Table) {
    const PictureCase cases[] = {
        {"$$####.##", 12.5, "   $12.50"},
        {"$$####.##", -5.2, "   -$5.20"},
        {"$$####.##", 123456.7, "%$123456.70"},   // one position too wide
        {"$$####.##", 1234.5, " $1234.50"},
        {"$$####.##", 2.5, "    $2.50"},
        {"$$####.##", 0.5, "    $0.50"},
        {"$$####.##", 0.0, "    $0.00"},
        {"$$####.##", 99999.0, "$99999.00"},      // fills every position
        {"####.##", 0.25, "   0.25"},
        {"####.##", -0.25, "  -0.25"},
        {"####.##", 9999.0, "9999.00"},
        {"####.##", -999.0, "-999.00"},
        {"####.##", -9999.0, "%-9999.00"},        // the sign needs a position
        {"####.##", 0.004, "   0.00"},
        {"####.##", -0.004, "  -0.00"},           // rounds to zero, keeps its sign
        {"$$####.##", -0.001, "   -$0.00"},
        {"###", -0.4, " -0"},
        {"####.##", -0.0, "   0.00"},             // zero has no sign
        {"####.##", 0.005, "   0.01"},            // 0.005000000000000000104: up
        {"####.##", 2.125, "   2.13"},            // an exact half rounds up
        {"####.##", 2.675, "   2.67"},            // 2.67499999999999982236431605997495353221893310546875
        {"####.##", 9999.996, "%10000.00"},       // rounding carries into a fifth digit
        {"####.##", 12345678.0, "%12345678.00"},  // four positions too wide
        {"####.##", 123456789.0, "%1.234568E+08"}, // more than four
        {"####.##", -12345665.0, "%-1.234567E+07"}, // an exact half rounds up there too
        {"$$####.##", 99999995000.0, "%$1E+11"},  // and may carry into the exponent
        {"#.##", 0.5, "0.50"},
        {".##", 0.5, ".50"},                      // no position free for the 0
        {"###", 12.6, " 13"},
        {"### W", 12.0, " 12 W"},                 // text after the item is kept
    };
    for (const PictureCase& c : cases)
        EXPECT_EQ(formatPicture(c.picture, c.value), c.text) << c.picture << " " << c.value;
}

TEST(PictureFormat, TextItem) {
    EXPECT_EQ(formatPictureText("& AWG", "  10"), "  10 AWG");
    EXPECT_EQ(formatPictureText("& AWG", " 1/0"), " 1/0 AWG");
    EXPECT_EQ(formatPictureText("&", ""), "");
}

TEST(PrintLines, ZoneStepsToTheNextMultipleOf14) {
    PrintLines lines;
    lines.item("MODULE: X").zone("3.5A").endLine();
    lines.item(std::string(14, 'a')).zone("b").endLine();  // at a multiple: a whole zone
    lines.zone("c").endLine();                              // at column 0 as well
    lines.item("ab").item("cd").endLine();
    EXPECT_EQ(lines.bytes(), "MODULE: X" + std::string(5, ' ') + "3.5A\r\n" + std::string(14, 'a') +
                                 std::string(14, ' ') + "b\r\n" + std::string(14, ' ') + "c\r\nabcd\r\n");
}

TEST(PrintLines, ItemThatDoesNotFitStartsANewLineAfterItsZoneBlanks) {
    PrintLines lines;
    lines.item(std::string(60, 'a')).zone(std::string(10, 'b'));  // 70 + 10 = 80 fits
    lines.endLine();
    lines.item(std::string(60, 'a')).zone(std::string(11, 'b'));  // 81 does not
    lines.item("c").endLine();
    lines.item(std::string(79, 'x')).item("yz").endLine();
    lines.item(std::string(90, 'w')).endLine();  // longer than a line: written whole
    lines.item(std::string(75, 'v')).zone("u").endLine();  // the zone lies past column 80
    lines.item(std::string(70, 't')).zone("s").endLine();  // a whole zone would end at 84
    EXPECT_EQ(lines.bytes(), std::string(60, 'a') + std::string(10, ' ') + std::string(10, 'b') + "\r\n" +
                                 std::string(60, 'a') + std::string(10, ' ') + "\r\n" +
                                 std::string(11, 'b') + "c\r\n" + std::string(79, 'x') + "\r\nyz\r\n" +
                                 std::string(90, 'w') + "\r\n" + std::string(75, 'v') +
                                 std::string(5, ' ') + "\r\nu\r\n" + std::string(70, 't') +
                                 std::string(10, ' ') + "\r\ns\r\n");
}

}  // namespace
}  // namespace suntally
