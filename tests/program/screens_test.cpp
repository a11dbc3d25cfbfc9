// The introduction, help and closing screens on their own.
#include <gtest/gtest.h>

#include "platform/key_codes.h"
#include "program/program_fixture.h"
#include "screens/closing_screen.h"
#include "screens/introduction.h"

namespace suntally::testing {
namespace {

struct ScreensRun : ScriptedRun {
    ScreensRun() { kit.initKit(); }
};

TEST(Screens, IntroductionPage) {
    ScreensRun run;
    EXPECT_FALSE(run.until([&] { showIntroduction(run.program, HelpPages::introductionAndKeys); }));
    const struct {
        int column, row;
        const char* text;
    } lines[] = {
        {3, 3, "SUNTALLY simulates the interaction of a photovoltaic (PV) array and the"},
        {3, 4, " wiring connecting the array to a battery OR Maximum Power Tracker (MPT)."},
        {3, 15, "For detailed technical information on using the program, read ADVANCED.DOC."},
        {14, 17, "The RESULTS window is blank when the program starts."},
        {3, 18, "Press ESC to see the RESULTS based on the system description you've entered."},
        // Centred in the 78 columns of the inside.
        {10, 20, "Use UP and DOWN arrow keys or TAB and Shift-TAB to get around."},
        {30, 23, "Press ENTER to continue"},
    };
    for (const auto& line : lines) {
        const std::string text = line.text;
        EXPECT_EQ(run.text(line.column, line.row, static_cast<int>(text.size())), text)
            << run.platform.dump();
        EXPECT_EQ(run.attr(line.column, line.row), 31);
    }
    EXPECT_NE(run.row(1).find(" INTRODUCTION TO SUNTALLY "), std::string::npos);
    // A single-line frame round the whole screen, the button's box below its text.
    EXPECT_EQ(run.platform.charAt(1, 1), 218);
    EXPECT_EQ(run.platform.charAt(80, 25), 217);
    EXPECT_EQ(run.platform.charAt(29, 22), 218);
    EXPECT_EQ(run.platform.charAt(53, 24), 217);
    EXPECT_EQ(run.attr(40, 10), 31);
}

// The introduction only when asked for (start-up); F1 shows the key help.
TEST(Screens, IntroductionOnlyWhenAskedFor) {
    ScreensRun run;
    run.platform.keys({keys::escape, keys::f1, keys::tab, keys::down, 'q'});
    EXPECT_FALSE(run.until([&] { showIntroduction(run.program, HelpPages::introductionAndKeys); }));
    EXPECT_EQ(run.text(3, 3, 8), "SUNTALLY");  // still the introduction page

    ScreensRun second;
    const ScreenBuffer before = second.platform.screen();
    second.platform.keys({keys::enter, keys::enter});
    EXPECT_TRUE(second.until([&] { showIntroduction(second.program, HelpPages::introductionAndKeys); }));
    EXPECT_TRUE(second.platform.screen() == before);
    second.platform.keys({keys::f10});
    EXPECT_FALSE(second.until([&] { showIntroduction(second.program, HelpPages::keysOnly); }));
    EXPECT_EQ(second.text(7, 3, 26), "F1  calls this help screen");
    EXPECT_EQ(second.text(7, 16, 16), "F10 quit the pro");
    EXPECT_EQ(second.text(7, 18, 26), "F12 shows a picture of the");
    EXPECT_EQ(second.text(7, 22, 20), "Use your PrtScrn (Pr");
}

TEST(Screens, ClosingScreenMenuAndPage) {
    ScreensRun run;
    run.platform.clockSeconds = 45000;
    run.kit.clearScreen(Attr(7));
    int looks = 0;
    run.platform.keys({keys::escape, keys::f10}).checkpoint([&] {
        ++looks;
        EXPECT_NE(run.row(1).find(" THANK YOU FOR TRYING SUNTALLY "), std::string::npos);
        EXPECT_EQ(run.text(7, 5, 70),
                  "Please choose one of the following topics before you exit the program:");
        EXPECT_EQ(run.platform.charAt(24, 9), 9);  // the unchosen radio mark
        EXPECT_EQ(run.attr(24, 9), 23);
        EXPECT_EQ(run.text(26, 9, 35), "A More Powerful Version of SUNTALLY");
        EXPECT_EQ(run.attr(26, 9), 31);  // it has the focus
        // The frame runs from column 2; column 1 stays as the shell left it.
        for (int r = 1; r <= 25; ++r) {
            EXPECT_EQ(run.platform.charAt(1, r), ' ');
            EXPECT_EQ(run.attr(1, r), 7);
        }
        EXPECT_EQ(run.platform.charAt(10, 1), 205);
        EXPECT_EQ(run.platform.charAt(2, 12), 179);
        EXPECT_EQ(run.platform.charAt(80, 12), 179);
    });
    // ENTER opens the page; there only ESC ends it.
    run.platform.keys({keys::enter, keys::enter, keys::space, keys::f1, 'x'}).checkpoint([&] {
        ++looks;
        EXPECT_EQ(run.text(4, 2, 75),
                  "Please let me know what features you would like to see in the next version:");
        EXPECT_EQ(run.text(5, 5, 73),
                  "voltmeters and ammeters in the picture, I-V curve graph with a moving dot");
        EXPECT_EQ(run.text(28, 19, 28), "YOUR SUGGESTIONS ARE WELCOME");
        EXPECT_EQ(run.text(11, 21, 61),
                  "Do YOU have I-V curve data to share?  Your help is important.");
        EXPECT_EQ(run.text(29, 25, 24), " ESC to end the program ") << run.platform.dump();
        EXPECT_EQ(run.attr(30, 25), 23);
        EXPECT_EQ(run.attr(4, 2), 31);
    });
    run.platform.keys({keys::space, keys::escape});
    EXPECT_TRUE(run.until([&] { showClosingScreen(run.program); }));
    EXPECT_EQ(looks, 2);
    // The kit's window table is empty again: window 1 is gone.
    EXPECT_EQ(run.kit.insideWidth(1), 0);
}

}  // namespace
}  // namespace suntally::testing
