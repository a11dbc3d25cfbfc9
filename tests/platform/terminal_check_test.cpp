// The program refuses to start where it cannot show its screen, and says
// what it needs.
#include <gtest/gtest.h>

#include <string>

#include "platform/terminal_check.h"

namespace suntally {
namespace {

TEST(TerminalCheck, RefusesWithoutTerminalsOrWithoutATerminalType) {
    struct Case {
        const char* term;
        bool input, output;
        const char* says;  // nullptr: accepted
    };
    const Case cases[] = {
        {"xterm-256color", true, true, nullptr},
        {"linux", true, true, nullptr},
        {"xterm", false, true, "suntally: standard input is not a terminal"},
        {"xterm", true, false, "suntally: standard output is not a terminal"},
        {nullptr, true, true, "suntally: TERM is not set"},
        {"", true, true, "suntally: TERM is not set"},
        {"dumb", true, true, "suntally: TERM=dumb"},
        // A pipe on standard input is named before a missing TERM.
        {nullptr, false, true, "suntally: standard input is not a terminal"},
    };
    for (const Case& c : cases) {
        const std::string refusal = terminalRefusal(c.term, c.input, c.output);
        if (!c.says) {
            EXPECT_EQ(refusal, "") << c.term;
            continue;
        }
        EXPECT_EQ(refusal.rfind(c.says, 0), 0u) << refusal;
        EXPECT_EQ(refusal.find('\n'), std::string::npos);
        EXPECT_NE(refusal.find("terminal"), std::string::npos) << refusal;
    }
    // Without a terminal, every option that needs none is named.
    EXPECT_NE(terminalRefusal("xterm", false, true).find("(--export, --report, --curve, --picture and --energy need none)"),
              std::string::npos);
}

}  // namespace
}  // namespace suntally
