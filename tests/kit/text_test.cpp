// Text output: line breaks, wrapping, scrolling, centring, the window
// cursor and colour switches.
#include "kit_fixture.h"

namespace suntally::testing {
namespace {

// A 10 by 3 inside at screen columns 2-11, rows 2-4.
struct TextRun : KitRun {
    TextRun() { kit.openWindowNoSave(1, 1, 12, 5, frame::single, Attr(0x17), "", 4); }
    std::string inside(int row) const { return text(2, 2 + row, 10); }
};

TEST(KitAttr, ForegroundPlusSixteenTimesBackground) {
    struct Case {
        Colour foreground, background;
        int byte;
    };
    for (const Case& c : {Case{Colour::lightGrey, Colour::black, 7},
                          Case{Colour::white, Colour::blue, 31},
                          Case{Colour::blue, Colour::lightGrey, 113},
                          Case{Colour::brown, Colour::lightGrey, 118},
                          Case{Colour::white, Colour::lightRed, 207},
                          Case{Colour::black, Colour::white, 240}})
        EXPECT_EQ(Attr::of(c.foreground, c.background).byte, c.byte) << c.byte;
    // Where the kit takes a colour, it writes the byte.
    TextRun run;
    run.kit.printAt(4, 0, 0, Attr::of(Colour::yellow, Colour::magenta), "x");
    EXPECT_EQ(run.attr(2, 2), 0x5E);
}

TEST(KitText, LineBreaksWrapAndScroll) {
    TextRun run;
    run.kit.printAt(4, 2, 0, windowColour, "ab~cd");
    EXPECT_EQ(run.inside(0), "  ab      ");
    EXPECT_EQ(run.inside(1), "cd        ");
    EXPECT_EQ(run.attr(4, 2), 0x17);  // colour 0: the window colour

    TextRun wrap;
    wrap.kit.printAt(4, 6, 1, Attr(0x1E), "123456789");
    EXPECT_EQ(wrap.inside(1), "      1234");
    EXPECT_EQ(wrap.inside(2), "56789     ");
    EXPECT_EQ(wrap.attr(2, 4), 0x1E);

    // Exactly filling a row does not start the next one; the third line
    // below the last row scrolls the inside up.
    TextRun scroll;
    scroll.kit.printAt(4, 0, 1, windowColour, "0123456789~x~y");
    EXPECT_EQ(scroll.inside(0), "0123456789");
    EXPECT_EQ(scroll.inside(1), "x         ");
    EXPECT_EQ(scroll.inside(2), "y         ");
    EXPECT_EQ(scroll.platform.charAt(1, 2), 179);  // the frame stays
    EXPECT_EQ(scroll.attr(2, 4), 0x17);
}

TEST(KitText, CentredCursorAndFormatted) {
    TextRun run;
    run.kit.printCentred(4, 0, windowColour, "abc");  // (10 - 3) div 2 = 3
    EXPECT_EQ(run.inside(0), "   abc    ");
    run.kit.printCentred(4, 1, windowColour, "abcd");
    EXPECT_EQ(run.inside(1), "   abcd   ");

    // printAtCursor goes on where the last text of the window ended;
    // character 12 clears the window and starts home.
    run.kit.printAtCursor(4, "XY");
    EXPECT_EQ(run.inside(1), "   abcdXY ");
    run.kit.printAtCursor(4, "\fhi");
    EXPECT_EQ(run.inside(0), "hi        ");
    EXPECT_EQ(run.inside(1), std::string(10, ' '));

    TextRun formatted;
    formatted.kit.printFormatted(4, 0, 0, Attr(0x76), "a\\s7EN\\qb\\S1fC\\Qd");
    EXPECT_EQ(formatted.inside(0), "aNbCd     ");
    const int expected[] = {0x76, 0x7E, 0x76, 0x1F, 0x76};
    for (int i = 0; i < 5; ++i) EXPECT_EQ(formatted.attr(2 + i, 2), expected[i]) << i;
}

// A quoted name keeps its "~" on the line, also in formatted and centred
// text and among unquoted line breaks.
TEST(KitText, LiteralTextShowsEveryCharacter) {
    TextRun run;
    run.kit.printAt(4, 0, 0, windowColour, "a" + literalText("~b~") + "~c");
    EXPECT_EQ(run.inside(0), "a~b~      ");
    EXPECT_EQ(run.inside(1), "c         ");
    run.kit.printFormatted(4, 0, 2, Attr(0x17), literalText("x~") + "\\s1Fy");
    EXPECT_EQ(run.inside(2), "x~y       ");
    EXPECT_EQ(run.attr(4, 4), 0x1F);

    TextRun centred;
    centred.kit.printCentred(4, 0, windowColour, literalText("a~b"));  // (10 - 3) div 2 = 3
    EXPECT_EQ(centred.inside(0), "   a~b    ");
    EXPECT_EQ(shownLength(literalText("a~~")), 3);
}

TEST(KitText, ClearingAndPositions) {
    TextRun run;
    run.kit.printAt(4, 0, 0, windowColour, "0123456789~0123456789~0123456789");
    run.kit.setWindowColour(4, Attr(0x4F));
    EXPECT_EQ(run.kit.clearArea(4, 2, 1, 4, 5), 0);  // cut at the inside
    EXPECT_EQ(run.inside(1), "01   56789");
    EXPECT_EQ(run.inside(2), "01   56789");
    EXPECT_EQ(run.attr(4, 3), 0x4F);
    EXPECT_EQ(run.kit.clearArea(4, 10, 0, 12, 1), -kitBadPosition);
    EXPECT_EQ(run.kit.printAt(4, 10, 0, windowColour, "x"), -kitBadPosition);
    // A text may start on the bottom border row, as closing prompts do.
    EXPECT_EQ(run.kit.printCentred(4, 3, Attr(0x17), "end"), 0);
    EXPECT_EQ(run.text(1, 5, 12), "\xC0\xC4\xC4\xC4" "end" "\xC4\xC4\xC4\xC4\xD9");
    run.kit.clearWindow(4);
    EXPECT_EQ(run.inside(0), std::string(10, ' '));
    EXPECT_EQ(run.attr(11, 2), 0x4F);
}

}  // namespace
}  // namespace suntally::testing
