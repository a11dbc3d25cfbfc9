// Golden windows of the dialogs: the save and export dialogs, the file
// choosers, the message boxes and the closing screen, each compared whole,
// text and attributes, at a checkpoint of a run of the program.
#include <gtest/gtest.h>

#include "program/shell_scenario.h"
#include "screen_expect.h"

namespace suntally::testing {
namespace {

// The program on its main screen after the first calculation.
struct GoldenRun : ShellRun {
    GoldenRun() {
        passIntroduction(platform);
        platform.key(keys::escape);
    }
    int looks = 0;
};

TEST(GoldenDialogs, SaveDialogFreshAndWithTheRenameOrOverwriteQuestion) {
    GoldenRun run;
    run.folder.write("MYSYS.USR", "old");
    run.platform.key(keys::f3).checkpoint([&] {
        ++run.looks;
        // eight blanks offered after start-up
        expectWindow(run.platform,
                     {.column = 54,
                      .row = 2,
                      .text = {
                          "╒═══╡ SAVE USER FILE ╞════╕",
                          "│                         │",
                          "│   SAVE USER INPUT AS:   │",
                          "│        ┌────────┐       │",
                          "│        │        │       │",
                          "│        └────────┘       │",
                          "│                         │",
                          "│╔════╗      ╔════════╗   │",
                          "│║ ok ║      ║ cancel ║   │",
                          "│╚════╝      ╚════════╝   │",
                          "│                         │",
                          "│Saved in the folder:     │",
                          "│C:\\                      │",
                          "│                         │",
                          "│                         │",
                          "│                         │",
                          "│                         │",
                          "│                         │",
                          "│                         │",
                          "│                         │",
                          "│                         │",
                          "│                         │",
                          "╘═════════════════════════╛",
                      },
                      .attrs = {
                          "aaaaabbbbbbbbbbbbbbbbaaaaaa",
                          "aaaaaaaaaaaaaaaaaaaaaaaaaaa",
                          "aaaacccccccccccccccccccaaaa",
                          "aaaaaaaaaccccccccccaaaaaaaa",
                          "aaaaaaaaacddddddddcaaaaaaaa",
                          "aaaaaaaaaccccccccccaaaaaaaa",
                          "aaaaaaaaaaaaaaaaaaaaaaaaaaa",
                          "aeeeeeeaaaaaaeeeeeeeeeeaaaa",
                          "aecccceaaaaaaecccccccceaaaa",
                          "aeeeeeeaaaaaaeeeeeeeeeeaaaa",
                          "aaaaaaaaaaaaaaaaaaaaaaaaaaa",
                          "accccccccccccccccccccaaaaaa",
                          "aaaaaaaaaaaaaaaaaaaaaaaaaaa",
                          "aaaaaaaaaaaaaaaaaaaaaaaaaaa",
                          "aaaaaaaaaaaaaaaaaaaaaaaaaaa",
                          "aaaaaaaaaaaaaaaaaaaaaaaaaaa",
                          "aaaaaaaaaaaaaaaaaaaaaaaaaaa",
                          "aaaaaaaaaaaaaaaaaaaaaaaaaaa",
                          "aaaaaaaaaaaaaaaaaaaaaaaaaaa",
                          "aaaaaaaaaaaaaaaaaaaaaaaaaaa",
                          "aaaaaaaaaaaaaaaaaaaaaaaaaaa",
                          "aaaaaaaaaaaaaaaaaaaaaaaaaaa",
                          "aaaaaaaaaaaaaaaaaaaaaaaaaaa",
                      },
                      .legend = {{'a', 0x0C}, {'b', 0xCF}, {'c', 0x1F}, {'d', 0x07}, {'e', 0x17}}});
    });
    run.platform.type("MYSYS").keys({keys::enter, keys::enter}).checkpoint([&] {
        ++run.looks;
        // the name is taken: rename or overwrite
        expectWindow(run.platform,
                     {.column = 54,
                      .row = 2,
                      .text = {
                          "╒═══╡ SAVE USER FILE ╞════╕",
                          "│                         │",
                          "│   SAVE USER INPUT AS:   │",
                          "│       ┌─────────┐       │",
                          "│       │MYSYS.USR│       │",
                          "│       └─────────┘       │",
                          "│                         │",
                          "│╔════════╗  ╔═══════════╗│",
                          "│║ rename ║  ║ overwrite ║│",
                          "│╚════════╝  ╚═══════════╝│",
                          "│                         │",
                          "│Saved in the folder:     │",
                          "│C:\\                      │",
                          "│                         │",
                          "│                         │",
                          "│                         │",
                          "│                         │",
                          "│                         │",
                          "│                         │",
                          "│                         │",
                          "│                         │",
                          "│                         │",
                          "╘═════════════════════════╛",
                      },
                      .attrs = {
                          "aaaaabbbbbbbbbbbbbbbbaaaaaa",
                          "aaaaaaaaaaaaaaaaaaaaaaaaaaa",
                          "aaaacccccccccccccccccccaaaa",
                          "aaaaaaaacccccccccccaaaaaaaa",
                          "aaaaaaaacdddddddddcaaaaaaaa",
                          "aaaaaaaacccccccccccaaaaaaaa",
                          "aaaaaaaaaaaaaaaaaaaaaaaaaaa",
                          "aeeeeeeeeeeaaeeeeeeeeeeeeea",
                          "aeffffffffeaaecccccccccccea",
                          "aeeeeeeeeeeaaeeeeeeeeeeeeea",
                          "aaaaaaaaaaaaaaaaaaaaaaaaaaa",
                          "accccccccccccccccccccaaaaaa",
                          "aaaaaaaaaaaaaaaaaaaaaaaaaaa",
                          "aaaaaaaaaaaaaaaaaaaaaaaaaaa",
                          "aaaaaaaaaaaaaaaaaaaaaaaaaaa",
                          "aaaaaaaaaaaaaaaaaaaaaaaaaaa",
                          "aaaaaaaaaaaaaaaaaaaaaaaaaaa",
                          "aaaaaaaaaaaaaaaaaaaaaaaaaaa",
                          "aaaaaaaaaaaaaaaaaaaaaaaaaaa",
                          "aaaaaaaaaaaaaaaaaaaaaaaaaaa",
                          "aaaaaaaaaaaaaaaaaaaaaaaaaaa",
                          "aaaaaaaaaaaaaaaaaaaaaaaaaaa",
                          "aaaaaaaaaaaaaaaaaaaaaaaaaaa",
                      },
                      .legend = {{'a', 0x0C}, {'b', 0xCF}, {'c', 0x1F}, {'d', 0x70}, {'e', 0x17}, {'f', 0xF1}}});
    });
    EXPECT_EQ(run.runWholeProgram(), -1);
    EXPECT_EQ(run.looks, 2);
}

TEST(GoldenDialogs, ExportChoiceAndFileNameDialog) {
    GoldenRun run;
    run.platform.key(keys::f7).checkpoint([&] {
        ++run.looks;
        // paper, disk or cancel, with its shadow
        expectWindow(run.platform,
                     {.column = 22,
                      .row = 10,
                      .text = {
                          "╒═══════════════════════════════════╕ ",
                          "│Print to...                        │ ",
                          "│                                   │ ",
                          "│     paper     disk     cancel     │r",
                          "│                                   │r",
                          "│                                   │'",
                          "╘═══════════════════════════════════╛i",
                          " Watt││ Static:            .7V ││ curr",
                      },
                      .attrs = {
                          "aaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaab",
                          "aaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaac",
                          "aaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaac",
                          "aaaaaadddddaaaaaeeeeaaaaaeeeeeeaaaaaac",
                          "aaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaac",
                          "aaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaac",
                          "aaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaac",
                          "fccccccccccccccccccccccccccccccccccccc",
                      },
                      .legend = {{'a', 0x1F}, {'b', 0x0C}, {'c', 0x08}, {'d', 0x71}, {'e', 0x17}, {'f', 0x0F}}});
    });
    run.platform.keys({keys::tab, keys::enter}).checkpoint([&] {
        ++run.looks;
        // disk: the file-name dialog
        expectWindow(run.platform,
                     {.column = 54,
                      .row = 2,
                      .text = {
                          "╒════╡ SAVE ALL DATA ╞════╕",
                          "│                         │",
                          "│   CHOOSE A FILE NAME:   │",
                          "│        ┌────────┐       │",
                          "│        │        │       │",
                          "│        └────────┘       │",
                          "│                         │",
                          "│╔════╗      ╔════════╗   │",
                          "│║ ok ║      ║ cancel ║   │",
                          "│╚════╝      ╚════════╝   │",
                          "│                         │",
                          "│Saved in the folder:     │",
                          "│C:\\                      │",
                          "│                         │",
                          "│                         │",
                          "│                         │",
                          "│                         │",
                          "│                         │",
                          "│                         │",
                          "│                         │",
                          "│                         │",
                          "│                         │",
                          "╘═════════════════════════╛",
                      },
                      .attrs = {
                          "aaaaaabbbbbbbbbbbbbbbaaaaaa",
                          "aaaaaaaaaaaaaaaaaaaaaaaaaaa",
                          "aaaacccccccccccccccccccaaaa",
                          "aaaaaaaaaddddddddddaaaaaaaa",
                          "aaaaaaaaadeeeeeeeedaaaaaaaa",
                          "aaaaaaaaaddddddddddaaaaaaaa",
                          "aaaaaaaaaaaaaaaaaaaaaaaaaaa",
                          "accccccaaaaaaccccccccccaaaa",
                          "acddddcaaaaaacddddddddcaaaa",
                          "accccccaaaaaaccccccccccaaaa",
                          "aaaaaaaaaaaaaaaaaaaaaaaaaaa",
                          "accccccccccccccccccccaaaaaa",
                          "aaaaaaaaaaaaaaaaaaaaaaaaaaa",
                          "aaaaaaaaaaaaaaaaaaaaaaaaaaa",
                          "aaaaaaaaaaaaaaaaaaaaaaaaaaa",
                          "aaaaaaaaaaaaaaaaaaaaaaaaaaa",
                          "aaaaaaaaaaaaaaaaaaaaaaaaaaa",
                          "aaaaaaaaaaaaaaaaaaaaaaaaaaa",
                          "aaaaaaaaaaaaaaaaaaaaaaaaaaa",
                          "aaaaaaaaaaaaaaaaaaaaaaaaaaa",
                          "aaaaaaaaaaaaaaaaaaaaaaaaaaa",
                          "aaaaaaaaaaaaaaaaaaaaaaaaaaa",
                          "aaaaaaaaaaaaaaaaaaaaaaaaaaa",
                      },
                      .legend = {{'a', 0x0C}, {'b', 0xCF}, {'c', 0x1F}, {'d', 0x17}, {'e', 0xC0}}});
    });
    EXPECT_EQ(run.runWholeProgram(), -1);
    EXPECT_EQ(run.looks, 2);
}

TEST(GoldenDialogs, PrinterNotReadyBox) {
    GoldenRun run;
    run.platform.printers().setDevice(1, "/nonexistent-suntally/lpt1");
    run.platform.keys({keys::f7, keys::enter}).checkpoint([&] {
        ++run.looks;
        // paper on a port that cannot be opened, with its shadow
        expectWindow(run.platform,
                     {.column = 12,
                      .row = 9,
                      .text = {
                          "╒════════════════════════════════════════════════════════╕C",
                          "│PRINTER on port LPT 1 is NOT READY                      │ ",
                          "│/nonexistent-suntally/lpt1                              │ ",
                          "│no such file or directory                               │a",
                          "│                                                        │ ",
                          "│        retry          cancel        change port        │y",
                          "│                                                        │u",
                          "│                                                        │n",
                          "╘════════════════════════════════════════════════════════╛l",
                          "               ││ Resistive:        .01Ω ││                ",
                      },
                      .attrs = {
                          "aaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaab",
                          "aaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaac",
                          "aaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaac",
                          "aaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaac",
                          "aaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaac",
                          "aaaaaadddddddddddaaaaaeeeeeeeeeeaaaaaeeeeeeeeeeeeeaaaaaaaac",
                          "aaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaac",
                          "aaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaac",
                          "aaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaac",
                          "fcccccccccccccccccccccccccccccccccccccccccccccccccccccccccc",
                      },
                      .legend = {{'a', 0x1F}, {'b', 0x07}, {'c', 0x08}, {'d', 0x71}, {'e', 0x17}, {'f', 0x0C}}});
    });
    EXPECT_EQ(run.runWholeProgram(), -1);
    EXPECT_EQ(run.looks, 1);
}

TEST(GoldenDialogs, UserModuleAndWireFileChoosers) {
    GoldenRun run;
    run.folder.write("MYSYS.USR", "old");
    auto cancel = [&] { run.platform.click(47, 20); };
    run.platform.key(keys::f4).checkpoint([&] {
        ++run.looks;
        // F4: the user files, with the see-through shadow
        expectWindow(run.platform,
                     {.column = 10,
                      .row = 1,
                      .text = {
                          "█████████████████████▌ SELECT USER FILE ▐██████████████████████e",
                          "█                                                             █═",
                          "█                DEFAULT.USR currently in use                 █ ",
                          "█                                                             █ ",
                          "█             ┌────────────────────────────────────────────┐  █t",
                          "█  File Name: │*.USR                                       │  █ ",
                          "█             └────────────────────────────────────────────┘  █E",
                          "█  C:\\                                                        █n",
                          "█                  Files                        Dirs/Drives   █R",
                          "█  ╔═══════════════════════════════════════╗  ╔════════════╗  █ ",
                          "█  ║default.usr  mysys.usr                 ║  ║[-A-]       ║  █ ",
                          "█  ║                                       ║  ║[-B-]       ║  █o",
                          "█  ║                                       ║  ║[-C-]       ║  █l",
                          "█  ║                                       ║  ║            ║  █u",
                          "█  ║                                       ║  ║            ║  █e",
                          "█  ║                                       ║  ║            ║  █ ",
                          "█  ╚═══════════════════════════════════════╝  ╚════════════╝  █h",
                          "█                                                             █ ",
                          "█                   ╔══════╗    ┌──────────┐                  █ ",
                          "█                   ║  ok  ║    │  cancel  │                  █ ",
                          "█                   ╚══════╝    └──────────┘                  █ ",
                          "█                                                             █ ",
                          "███████████████████████████████████████████████████████████████ ",
                          "═════════════════╛╘════════════════════════╛╘═══════════════════",
                      },
                      .attrs = {
                          "aaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaab",
                          "aaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaac",
                          "aaaaaaaaaaaaaaaaaddddddddddddddddddddddddddddaaaaaaaaaaaaaaaaaac",
                          "aaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaac",
                          "aaaaaaaaaaaaaaeeeeeeeeeeeeeeeeeeeeeeeeeeeeeeeeeeeeeeeeeeeeeeaaac",
                          "aaadddddfddddaeggggggggggggggggggggggggggggggggggggggggggggeaaac",
                          "aaaaaaaaaaaaaaeeeeeeeeeeeeeeeeeeeeeeeeeeeeeeeeeeeeeeeeeeeeeeaaac",
                          "aaaddddddddddddddddddddddddddddddddddddddddddddddddddddddddddaac",
                          "aaaaaaaaaaaaaaaaaadfddddddddddddddddddddddddddddfddddddddddaaaac",
                          "aaahhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhaahhhhhhhhhhhhhhaaac",
                          "aaahdddddddddddddddddddddddddddddddddddddddhaahddddddddddddhaaac",
                          "aaahdddddddddddddddddddddddddddddddddddddddhaahddddddddddddhaaac",
                          "aaahdddddddddddddddddddddddddddddddddddddddhaahddddddddddddhaaac",
                          "aaahdddddddddddddddddddddddddddddddddddddddhaahddddddddddddhaaac",
                          "aaahdddddddddddddddddddddddddddddddddddddddhaahddddddddddddhaaac",
                          "aaahdddddddddddddddddddddddddddddddddddddddhaahddddddddddddhaaac",
                          "aaahhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhaahhhhhhhhhhhhhhaaac",
                          "aaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaac",
                          "aaaaaaaaaaaaaaaaaaaaeeeeeeeeaaaaeeeeeeeeeeeeaaaaaaaaaaaaaaaaaaac",
                          "aaaaaaaaaaaaaaaaaaaaeaaaaaaeaaaaeaaaaaaaaaaeaaaaaaaaaaaaaaaaaaac",
                          "aaaaaaaaaaaaaaaaaaaaeeeeeeeeaaaaeeeeeeeeeeeeaaaaaaaaaaaaaaaaaaac",
                          "aaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaac",
                          "aaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaac",
                          "jccccccccccccccccccccccccccccccccccccccccccccccccccccccccccccccc",
                      },
                      .legend = {{'a', 0x74}, {'b', 0x50}, {'c', 0x08}, {'d', 0x76}, {'e', 0x71}, {'f', 0x7E}, {'g', 0x17}, {'h', 0x75}, {'j', 0x0C}}});
    });
    cancel();
    // Up from the first field reaches the wire file field, once more the
    // module file field.
    run.platform.keys({keys::up, keys::enter}).checkpoint([&] {
        ++run.looks;
        // the wire data files
        expectWindow(run.platform,
                     {.column = 10,
                      .row = 1,
                      .text = {
                          "██████████████████▌ SELECT A WIRE DATA FILE ▐██████████████████e",
                          "█                                                             █═",
                          "█                  TEST.WIR currently in use                  █ ",
                          "█                                                             █ ",
                          "█             ┌────────────────────────────────────────────┐  █o",
                          "█  File Name: │*.WIR                                       │  █a",
                          "█             └────────────────────────────────────────────┘  █i",
                          "█  C:\\                                                        █a",
                          "█                  Files                        Dirs/Drives   █a",
                          "█  ╔═══════════════════════════════════════╗  ╔════════════╗  █r",
                          "█  ║test.wir                               ║  ║[-A-]       ║  █i",
                          "█  ║                                       ║  ║[-B-]       ║  █c",
                          "█  ║                                       ║  ║[-C-]       ║  █ ",
                          "█  ║                                       ║  ║            ║  █ ",
                          "█  ║                                       ║  ║            ║  █ ",
                          "█  ║                                       ║  ║            ║  █e",
                          "█  ╚═══════════════════════════════════════╝  ╚════════════╝  █o",
                          "█                                                             █ ",
                          "█                   ╔══════╗    ┌──────────┐                  █ ",
                          "█                   ║  ok  ║    │  cancel  │                  █ ",
                          "█                   ╚══════╝    └──────────┘                  █ ",
                          "█   Alt+E edit                                                █ ",
                          "███████████████████████████████████████████████████████████████ ",
                          "═════════════════╛╘════════════════════════╛╘═══════════════════",
                      },
                      .attrs = {
                          "aaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaab",
                          "aaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaac",
                          "aaaaaaaaaaaaaaaaaaadddddddddddddddddddddddddaaaaaaaaaaaaaaaaaaac",
                          "aaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaac",
                          "aaaaaaaaaaaaaaeeeeeeeeeeeeeeeeeeeeeeeeeeeeeeeeeeeeeeeeeeeeeeaaac",
                          "aaadddddfddddaeggggggggggggggggggggggggggggggggggggggggggggeaaac",
                          "aaaaaaaaaaaaaaeeeeeeeeeeeeeeeeeeeeeeeeeeeeeeeeeeeeeeeeeeeeeeaaac",
                          "aaaddddddddddddddddddddddddddddddddddddddddddddddddddddddddddaac",
                          "aaaaaaaaaaaaaaaaaadfddddddddddddddddddddddddddddfddddddddddaaaac",
                          "aaahhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhaahhhhhhhhhhhhhhaaac",
                          "aaahdddddddddddddddddddddddddddddddddddddddhaahddddddddddddhaaac",
                          "aaahdddddddddddddddddddddddddddddddddddddddhaahddddddddddddhaaac",
                          "aaahdddddddddddddddddddddddddddddddddddddddhaahddddddddddddhaaac",
                          "aaahdddddddddddddddddddddddddddddddddddddddhaahddddddddddddhaaac",
                          "aaahdddddddddddddddddddddddddddddddddddddddhaahddddddddddddhaaac",
                          "aaahdddddddddddddddddddddddddddddddddddddddhaahddddddddddddhaaac",
                          "aaahhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhaahhhhhhhhhhhhhhaaac",
                          "aaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaac",
                          "aaaaaaaaaaaaaaaaaaaaeeeeeeeeaaaaeeeeeeeeeeeeaaaaaaaaaaaaaaaaaaac",
                          "aaaaaaaaaaaaaaaaaaaaeaaaaaaeaaaaeaaaaaaaaaaeaaaaaaaaaaaaaaaaaaac",
                          "aaaaaaaaaaaaaaaaaaaaeeeeeeeeaaaaeeeeeeeeeeeeaaaaaaaaaaaaaaaaaaac",
                          "aaaafffffdddddaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaac",
                          "aaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaac",
                          "jccccccccccccccccccccccccccccccccccccccccccccccccccccccccccccccc",
                      },
                      .legend = {{'a', 0x74}, {'b', 0x50}, {'c', 0x08}, {'d', 0x76}, {'e', 0x71}, {'f', 0x7E}, {'g', 0x17}, {'h', 0x75}, {'j', 0x0C}}});
    });
    cancel();
    run.platform.keys({keys::up, keys::enter}).checkpoint([&] {
        ++run.looks;
        // the module data files, with the keys of the library and the
        // datasheet dialogs beside the buttons
        expectWindow(run.platform,
                     {.column = 10,
                      .row = 1,
                      .text = {
                          "█████████████████▌ SELECT A MODULE DATA FILE ▐█████████████████e",
                          "█                                                             █═",
                          "█                  TEST.MOD currently in use                  █ ",
                          "█                                                             █ ",
                          "█             ┌────────────────────────────────────────────┐  █ ",
                          "█  File Name: │*.MOD                                       │  █ ",
                          "█             └────────────────────────────────────────────┘  █ ",
                          "█  C:\\                                                        █l",
                          "█                  Files                        Dirs/Drives   █i",
                          "█  ╔═══════════════════════════════════════╗  ╔════════════╗  █ ",
                          "█  ║test.mod                               ║  ║[-A-]       ║  █ ",
                          "█  ║                                       ║  ║[-B-]       ║  █ ",
                          "█  ║                                       ║  ║[-C-]       ║  █ ",
                          "█  ║                                       ║  ║            ║  █ ",
                          "█  ║                                       ║  ║            ║  █e",
                          "█  ║                                       ║  ║            ║  █ ",
                          "█  ╚═══════════════════════════════════════╝  ╚════════════╝  █ ",
                          "█                                                             █ ",
                          "█                   ╔══════╗    ┌──────────┐                  █ ",
                          "█                   ║  ok  ║    │  cancel  │                  █ ",
                          "█                   ╚══════╝    └──────────┘                  █ ",
                          "█   Alt+L library        Alt+E edit           Alt+S datasheet █ ",
                          "███████████████████████████████████████████████████████████████ ",
                          "═════════════════╛╘════════════════════════╛╘═══════════════════",
                      },
                      .attrs = {
                          "aaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaab",
                          "aaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaac",
                          "aaaaaaaaaaaaaaaaaaadddddddddddddddddddddddddaaaaaaaaaaaaaaaaaaac",
                          "aaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaac",
                          "aaaaaaaaaaaaaaeeeeeeeeeeeeeeeeeeeeeeeeeeeeeeeeeeeeeeeeeeeeeeaaac",
                          "aaadddddfddddaeggggggggggggggggggggggggggggggggggggggggggggeaaac",
                          "aaaaaaaaaaaaaaeeeeeeeeeeeeeeeeeeeeeeeeeeeeeeeeeeeeeeeeeeeeeeaaac",
                          "aaaddddddddddddddddddddddddddddddddddddddddddddddddddddddddddaac",
                          "aaaaaaaaaaaaaaaaaadfddddddddddddddddddddddddddddfddddddddddaaaac",
                          "aaahhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhaahhhhhhhhhhhhhhaaac",
                          "aaahdddddddddddddddddddddddddddddddddddddddhaahddddddddddddhaaac",
                          "aaahdddddddddddddddddddddddddddddddddddddddhaahddddddddddddhaaac",
                          "aaahdddddddddddddddddddddddddddddddddddddddhaahddddddddddddhaaac",
                          "aaahdddddddddddddddddddddddddddddddddddddddhaahddddddddddddhaaac",
                          "aaahdddddddddddddddddddddddddddddddddddddddhaahddddddddddddhaaac",
                          "aaahdddddddddddddddddddddddddddddddddddddddhaahddddddddddddhaaac",
                          "aaahhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhaahhhhhhhhhhhhhhaaac",
                          "aaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaac",
                          "aaaaaaaaaaaaaaaaaaaaeeeeeeeeaaaaeeeeeeeeeeeeaaaaaaaaaaaaaaaaaaac",
                          "aaaaaaaaaaaaaaaaaaaaeaaaaaaeaaaaeaaaaaaaaaaeaaaaaaaaaaaaaaaaaaac",
                          "aaaaaaaaaaaaaaaaaaaaeeeeeeeeaaaaeeeeeeeeeeeeaaaaaaaaaaaaaaaaaaac",
                          "aaaafffffddddddddaaaaaaaafffffdddddaaaaaaaaaaafffffddddddddddaac",
                          "aaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaac",
                          "jccccccccccccccccccccccccccccccccccccccccccccccccccccccccccccccc",
                      },
                      .legend = {{'a', 0x74}, {'b', 0x50}, {'c', 0x08}, {'d', 0x76}, {'e', 0x71}, {'f', 0x7E}, {'g', 0x17}, {'h', 0x75}, {'j', 0x0C}}});
    });
    EXPECT_EQ(run.runWholeProgram(), -1);
    EXPECT_EQ(run.looks, 3);
}

TEST(GoldenDialogs, MessageBox) {
    GoldenRun run;
    run.platform.keys({'0', keys::escape}).checkpoint([&] {
        ++run.looks;
        // a battery voltage of 0 refused; no shadow
        expectWindow(run.platform,
                     {.column = 22,
                      .row = 6,
                      .text = {
                          "▄▄▄▄▄▄▄▄▄▄▄▄▄▄▄▄▄▄▄▄▄▄▄▄▄▄▄▄▄▄▄▄▄▄▄▄▄▄ ",
                          "█                                    █I",
                          "█                                    █ ",
                          "█          Battery Voltage           █ ",
                          "█                                    █ ",
                          "█     Must Be Greater Than ZERO      █ ",
                          "█                                    █d",
                          "█                                    █e",
                          "█                                    █g",
                          "█                                    █r",
                          "█                                    █m",
                          "█      press ENTER to continue       █e",
                          "█                                    █ ",
                          "█                                    █ ",
                          "▀▀▀▀▀▀▀▀▀▀▀▀▀▀▀▀▀▀▀▀▀▀▀▀▀▀▀▀▀▀▀▀▀▀▀▀▀▀ ",
                          ".00  ││ Select Wire Data File  ││      ",
                      },
                      .attrs = {
                          "aaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaab",
                          "aaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaac",
                          "aaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaac",
                          "aaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaac",
                          "aaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaab",
                          "aaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaab",
                          "aaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaac",
                          "aaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaac",
                          "aaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaac",
                          "aaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaac",
                          "aaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaac",
                          "aaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaac",
                          "aaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaab",
                          "aaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaab",
                          "aaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaab",
                          "cccbbbdeddddddddddddddddddddddddbbbbbbb",
                      },
                      .legend = {{'a', 0xCF}, {'b', 0x0C}, {'c', 0x07}, {'d', 0x57}, {'e', 0x50}}});
    });
    EXPECT_EQ(run.runWholeProgram(), -1);
    EXPECT_EQ(run.looks, 1);
}

TEST(GoldenDialogs, ClosingScreenMenuAndPage) {
    GoldenRun run;
    run.platform.key(keys::f10).checkpoint([&] {
        ++run.looks;
        // the menu of one topic
        expectWindow(run.platform,
                     {.column = 1,
                      .row = 1,
                      .text = {
                          " ╒══════════════════════╡ THANK YOU FOR TRYING SUNTALLY ╞══════════════════════╕",
                          " │                                                                             │",
                          " │                                                                             │",
                          " │                                                                             │",
                          " │    Please choose one of the following topics before you exit the program:   │",
                          " │                                                                             │",
                          " │                                                                             │",
                          " │                                                                             │",
                          " │                     ○ A More Powerful Version of SUNTALLY                   │",
                          " │                                                                             │",
                          " │                                                                             │",
                          " │                                                                             │",
                          " │                                                                             │",
                          " │                                                                             │",
                          " │                                                                             │",
                          " │                                                                             │",
                          " │                                                                             │",
                          " │                                                                             │",
                          " │                                                                             │",
                          " │                                                                             │",
                          " │                                                                             │",
                          " │                                                                             │",
                          " │                                                                             │",
                          " │                                                                             │",
                          " ╘═════════════════════════════════════════════════════════════════════════════╛",
                      },
                      .attrs = {
                          "abbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbb",
                          "abbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbb",
                          "abbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbb",
                          "abbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbb",
                          "abbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbb",
                          "abbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbb",
                          "abbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbb",
                          "abbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbb",
                          "abbbbbbbbbbbbbbbbbbbbbbccbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbb",
                          "abbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbb",
                          "abbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbb",
                          "abbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbb",
                          "abbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbb",
                          "abbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbb",
                          "abbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbb",
                          "abbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbb",
                          "abbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbb",
                          "abbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbb",
                          "abbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbb",
                          "abbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbb",
                          "abbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbb",
                          "abbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbb",
                          "abbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbb",
                          "abbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbb",
                          "abbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbb",
                      },
                      .legend = {{'a', 0x07}, {'b', 0x1F}, {'c', 0x17}}});
    });
    run.platform.key(keys::enter).checkpoint([&] {
        ++run.looks;
        // its page
        expectWindow(run.platform,
                     {.column = 1,
                      .row = 1,
                      .text = {
                          " ╒══════════════════════╡ THANK YOU FOR TRYING SUNTALLY ╞══════════════════════╕",
                          " │ Please let me know what features you would like to see in the next version: │",
                          " │                                                                             │",
                          " │ Picture view of each system component and wiring, with results shown on     │",
                          " │  voltmeters and ammeters in the picture, I-V curve graph with a moving dot  │",
                          " │                                                                             │",
                          " │ Metric measure support, foreign (non-US) wire gauge and currency support    │",
                          " │ More detailed help and background information screens                       │",
                          " │ Calculate watt-hours produced over a time period (day, week, year)          │",
                          " │ Built-in text editor for easier editing of I-V curve and wire data files    │",
                          " │ Let the user change temperature & irradiance without changing module files  │",
                          " │                                                                             │",
                          " │ More I-V curves, over a range of temperatures and irradiance levels:        │",
                          " │  Amorphous - Single Crystal - Concentrator - Satellite Grade - Experimental │",
                          " │                                                                             │",
                          " │ I-V curves for each module made by every commercial manufacturer:           │",
                          " │  Siemens - Kyocera - Hoxan - Sanyo - Solarex - Chronar - Mobil - ECD - ???  │",
                          " │                                                                             │",
                          " │                         YOUR SUGGESTIONS ARE WELCOME                        │",
                          " │                           Thank you for your time.                          │",
                          " │        Do YOU have I-V curve data to share?  Your help is important.        │",
                          " │                                                                             │",
                          " │                Suggestions and curve data: see ADVANCED.DOC                 │",
                          " │                                                                             │",
                          " ╘══════════════════════════ ESC to end the program ═══════════════════════════╛",
                      },
                      .attrs = {
                          "abbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbb",
                          "abbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbb",
                          "abbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbb",
                          "abbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbb",
                          "abbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbb",
                          "abbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbb",
                          "abbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbb",
                          "abbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbb",
                          "abbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbb",
                          "abbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbb",
                          "abbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbb",
                          "abbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbb",
                          "abbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbb",
                          "abbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbb",
                          "abbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbb",
                          "abbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbb",
                          "abbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbb",
                          "abbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbb",
                          "abbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbb",
                          "abbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbb",
                          "abbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbb",
                          "abbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbb",
                          "abbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbb",
                          "abbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbb",
                          "abbbbbbbbbbbbbbbbbbbbbbbbbbbccccccccccccccccccccccccbbbbbbbbbbbbbbbbbbbbbbbbbbbb",
                      },
                      .legend = {{'a', 0x07}, {'b', 0x1F}, {'c', 0x17}}});
    });
    EXPECT_EQ(run.runWholeProgram(), -1);
    EXPECT_EQ(run.looks, 2);
}

}  // namespace
}  // namespace suntally::testing
