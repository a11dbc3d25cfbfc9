#pragma once
// Start-up files and screen helpers for the shell's scenarios.
#include <gtest/gtest.h>

#include <string>

#include "platform/key_codes.h"
#include "program/program_fixture.h"
#include "rules/text_ops.h"
#include "state/form.h"
#include "shell/start_up.h"

namespace suntally::testing {

// A 12 V system of one module in series and four in parallel, 50 feet away,
// with a small module curve and a wire table of the given number of gauges.
inline std::string testWireFile(int gauges) {
    static const char* const labels[] = {"4/0", "2/0", "1/0", "2",  "4",  "6",
                                         "8",   "10",  "12",  "14", "16", "18"};
    std::string text = "\"Copper test\",\"stranded\",3.03E-06,9.7,.00427,25\r\n";
    float mils = 211600;
    float amps = 260;
    for (int k = 0; k < gauges && k < 12; ++k) {
        text += std::string("\"") + labels[k] + "\"," + std::to_string(static_cast<int>(mils)) +
                "," + std::to_string(static_cast<int>(amps)) + ",.5\r\n";
        mils /= 1.6f;
        amps /= 1.3f;
    }
    return text;
}

inline void writeStartFiles(const TempFolder& folder, int gauges = 5) {
    folder.write("DEFAULT.USR", "0,0,12,1,4,50,300,100,.7,.01,\"TEST.MOD\",\"TEST.WIR\"\r\n");
    folder.write("TEST.MOD",
                 "\"Test module\",300,25,1000,3.2\r\n0,3.2\r\n10,3.1\r\n15,2.9\r\n17,2.5\r\n"
                 "19,1.5\r\n21,0\r\n");
    folder.write("TEST.WIR", testWireFile(gauges));
}

// ENTER on the introduction page, ENTER on the help page.
inline void passIntroduction(ScriptedPlatform& platform) {
    platform.keys({keys::enter, keys::enter});
}

// A run of the whole program in a folder with the start files.
struct ShellRun : ScriptedRun {
    explicit ShellRun(int gauges = 5) { writeStartFiles(folder, gauges); }
};

// The example system of examples/ on its main screen after the first
// calculation, with the weather file F11 asks for.
struct ExampleRun : ScriptedRun {
    ExampleRun() {
        for (const char* name : {"DEFAULT.USR", "PV36.MOD", "COPPER.WIR", "703165TY.CSV"})
            folder.write(name, exampleFile(name));
        passIntroduction(platform);
        platform.key(keys::escape);
    }
};

// The cursor hidden, and where a terminal that cannot hide it shows it,
// a blank cell.
inline void expectHiddenCursorOnABlank(const ScriptedPlatform& platform) {
    EXPECT_FALSE(platform.cursorVisible());
    EXPECT_EQ(platform.charAt(platform.cursorColumn() + 1, platform.cursorRow() + 1), ' ')
        << platform.cursorColumn() << "," << platform.cursorRow() << "\n" << platform.dump();
}

// A key pressed before the first results leaves the screen as a key of no
// effect does.
inline void expectNothingBeforeResults(int key) {
    ShellRun idle;
    passIntroduction(idle.platform);
    idle.platform.key(quietKey);
    EXPECT_EQ(idle.runWholeProgram(), -1);
    ShellRun early;
    passIntroduction(early.platform);
    early.platform.key(key);
    EXPECT_EQ(early.runWholeProgram(), -1);
    EXPECT_TRUE(early.platform.screen() == idle.platform.screen()) << early.platform.dump();
}

inline int colourPair(int foreground, int background) { return foreground + 16 * background; }

}  // namespace suntally::testing
