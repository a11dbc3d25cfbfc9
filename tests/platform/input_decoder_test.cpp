#include "platform/input_decoder.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/key_codes.h"

using suntally::InputDecoder;
using suntally::KeySequence;
using suntally::InputEvent;
namespace keys = suntally::keys;

namespace {

// Everything the bytes give once the escape delay has passed.
std::vector<int> keysOf(const std::string& bytes, bool utf8 = true) {
    InputDecoder decoder(25, utf8);
    decoder.feed(bytes);
    std::vector<int> out;
    InputEvent e;
    while (decoder.next(e, 1000)) out.push_back(e.kind == InputEvent::Kind::key ? e.key : -1 - e.button);
    return out;
}

struct KeyCase {
    const char* what;
    std::string bytes;
    std::vector<int> codes;
};

TEST(InputDecoder, TerminalSequencesGiveThePcKeyCodes) {
    const KeyCase cases[] = {
        // function keys: xterm/VTE/Konsole/tmux, rxvt and old xterm, Linux console
        {"F1 SS3", "\033OP", {keys::f1}},
        {"F2 SS3", "\033OQ", {keys::f2}},
        {"F3 SS3", "\033OR", {keys::f3}},
        {"F4 SS3", "\033OS", {keys::f4}},
        {"F1 CSI 11~", "\033[11~", {keys::f1}},
        {"F4 CSI 14~", "\033[14~", {keys::f4}},
        {"F1 console", "\033[[A", {keys::f1}},
        {"F5 console", "\033[[E", {keys::f5}},
        {"F5", "\033[15~", {keys::f5}},
        {"F6", "\033[17~", {keys::f6}},
        {"F7", "\033[18~", {keys::f7}},
        {"F8", "\033[19~", {keys::f8}},
        {"F9", "\033[20~", {keys::f9}},
        {"F10", "\033[21~", {keys::f10}},
        {"F11", "\033[23~", {keys::f11}},
        {"F12", "\033[24~", {keys::f12}},
        {"F1 with modifier, xterm", "\033[1;2P", {84 * 256}},
        {"Ctrl+F10", "\033[21;5~", {103 * 256}},
        // cursor keys, normal and application mode
        {"Up", "\033[A", {keys::up}},
        {"Down", "\033[B", {keys::down}},
        {"Right", "\033[C", {keys::right}},
        {"Left", "\033[D", {keys::left}},
        {"Up SS3", "\033OA", {keys::up}},
        {"Left SS3", "\033OD", {keys::left}},
        {"Shift+Up is Up", "\033[1;2A", {keys::up}},
        {"Ctrl+Left", "\033[1;5D", {keys::ctrlLeft}},
        {"Ctrl+Right", "\033[1;5C", {keys::ctrlRight}},
        {"Ctrl+Left rxvt", "\033Od", {keys::ctrlLeft}},
        {"Ctrl+Right rxvt", "\033Oc", {keys::ctrlRight}},
        // Home and End in their forms
        {"Home CSI H", "\033[H", {keys::home}},
        {"End CSI F", "\033[F", {keys::end}},
        {"Home SS3", "\033OH", {keys::home}},
        {"End SS3", "\033OF", {keys::end}},
        {"Home 1~", "\033[1~", {keys::home}},
        {"End 4~", "\033[4~", {keys::end}},
        {"Home 7~ rxvt", "\033[7~", {keys::home}},
        {"End 8~ rxvt", "\033[8~", {keys::end}},
        {"Ctrl+Home", "\033[1;5H", {keys::ctrlHome}},
        {"Ctrl+End", "\033[1;5F", {keys::ctrlEnd}},
        {"Ctrl+Home rxvt", "\033[7^", {keys::ctrlHome}},
        {"Ctrl+End rxvt", "\033[8^", {keys::ctrlEnd}},
        {"PgUp", "\033[5~", {keys::pageUp}},
        {"PgDn", "\033[6~", {keys::pageDown}},
        {"Ins", "\033[2~", {keys::insert}},
        {"Del", "\033[3~", {keys::del}},
        {"Shift-TAB", "\033[Z", {keys::shiftTab}},
        // plain bytes
        {"ENTER", "\r", {keys::enter}},
        {"TAB", "\t", {keys::tab}},
        {"DEL is Backspace", "\x7f", {keys::backspace}},
        {"BS is Backspace", "\b", {keys::backspace}},
        {"Ctrl+A", "\x01", {1}},
        {"Ctrl+C arrives as a key", "\x03", {3}},
        {"Ctrl+S arrives as a key", "\x13", {19}},
        {"Ctrl+X", "\x18", {24}},
        {"Ctrl+Z arrives as a key", "\x1a", {26}},
        {"letters", "aZ5 ", {'a', 'Z', '5', ' '}},
        {"Alt+N", "\033n", {12544}},
        {"Alt+F", "\033F", {8448}},
        {"Alt+D", "\033d", {8192}},
        {"keypad ENTER", "\033OM", {keys::enter}},
        {"keypad digit", "\033Oq", {'1'}},
        // one after the other in one read
        {"run of keys", "\033[A\033OPx\033[3~\r", {keys::up, keys::f1, 'x', keys::del, keys::enter}},
        {"ESC ESC", "\033\033", {keys::escape, keys::escape}},
        {"ESC before a digit", "\0331", {keys::escape, '1'}},
        // what is not a key is dropped, and what follows is not lost
        {"focus report", "\033[Ia", {'a'}},
        {"unknown tilde key", "\033[99~b", {'b'}},
        {"private reply", "\033[?1;2cq", {'q'}},
        {"broken sequence", "\033[1;\x01", {1}},
    };
    for (const KeyCase& c : cases) EXPECT_EQ(keysOf(c.bytes), c.codes) << c.what;
}

// Terminals that keep keys for themselves (gnome-terminal F10 and F11,
// xfce4-terminal F1, F10, F11, Alt+F and Alt+E, lxterminal F10, Alt+F and
// Alt+E; a default xterm under tmux, GNU screen or dvtm, which sends Alt+D as
// "a" with umlaut) get a Ctrl+letter for each key: the one byte that all of
// them and the multiplexers pass on as it is.
TEST(InputDecoder, CtrlLettersAreTheSecondWayOfKeysATerminalKeeps) {
    const KeyCase cases[] = {
        {"Ctrl+K is F1", "\x0b", {keys::f1}},
        {"Ctrl+R is F2", "\x12", {keys::f2}},
        {"Ctrl+W is F3", "\x17", {keys::f3}},
        {"Ctrl+O is F4", "\x0f", {keys::f4}},
        {"Ctrl+T is F5", "\x14", {keys::f5}},
        {"Ctrl+P is F6", "\x10", {keys::f6}},
        {"Ctrl+E is F7", "\x05", {keys::f7}},
        {"Ctrl+V is F8", "\x16", {keys::f8}},
        {"Ctrl+L is F9", "\x0c", {keys::f9}},
        {"Ctrl+Q is F10", "\x11", {keys::f10}},
        {"Ctrl+Y is F11", "\x19", {keys::f11}},
        {"Ctrl+U is F12", "\x15", {keys::f12}},
        {"Ctrl+N is Alt+N", "\x0e", {keys::altLetter('N')}},
        {"Ctrl+F is Alt+F", "\x06", {keys::altLetter('F')}},
        {"Ctrl+D is Alt+D", "\x04", {keys::altLetter('D')}},
        // the keys themselves, as VTE (gnome-terminal, xfce4-terminal,
        // lxterminal), tmux, GNU screen and dvtm send them
        {"F10 and F11 from VTE", "\033[21~\033[23~", {keys::f10, keys::f11}},
        {"F1 from tmux and screen", "\033OP", {keys::f1}},
        {"F1 and F11 from dvtm", "\033[11~\033[23~", {keys::f1, keys::f11}},
        // control codes with a meaning of their own keep it
        {"the multiplexers' prefixes", "\x01\x02\x07", {1, 2, 7}},
        {"Backspace, TAB, ENTER", "\x08\t\r", {keys::backspace, keys::tab, keys::enter}},
        {"line feed", "\n", {10}},
        {"Ctrl+X ends", "\x18", {keys::ctrlX}},
        // Alt+D from a default xterm in a multiplexer is a letter of a name
        {"a umlaut in UTF-8 stays a letter", "\xc3\xa4", {132}},
    };
    for (const KeyCase& c : cases) EXPECT_EQ(keysOf(c.bytes), c.codes) << c.what;
    EXPECT_EQ(keysOf("\xe4", false), std::vector<int>{132}) << "a umlaut in Latin-1";
    std::string letters;
    for (const suntally::keys::SecondWay& way : suntally::keys::secondWays) {
        EXPECT_EQ(keys::secondWayLetter(way.key), way.letter);
        EXPECT_EQ(letters.find(way.letter), std::string::npos) << way.letter << " twice";
        letters += way.letter;
    }
}

TEST(InputDecoder, TypedCharactersBecomeCodePage437) {
    EXPECT_EQ(keysOf("\xc3\xa9"), std::vector<int>{130});         // é
    EXPECT_EQ(keysOf("\xc2\xb0\xce\xa9"), (std::vector<int>{248, 234}));  // degree, ohm
    EXPECT_EQ(keysOf("\xe2\x82\xac" "a"), std::vector<int>{'a'});  // euro sign: not on the PC
    EXPECT_EQ(keysOf("\xe9", false), std::vector<int>{130});       // Latin-1 é
}

TEST(InputDecoder, LoneEscapeWaitsForTheDelayOnly) {
    InputDecoder decoder(25);
    InputEvent e;
    decoder.feed("\033");
    EXPECT_FALSE(decoder.next(e, 0));
    EXPECT_FALSE(decoder.next(e, 24));
    EXPECT_TRUE(decoder.pending());
    ASSERT_TRUE(decoder.next(e, 25));
    EXPECT_EQ(e.key, keys::escape);
    EXPECT_FALSE(decoder.pending());
}

TEST(InputDecoder, EscapeThenLetterWithinTheDelayIsAlt) {
    InputDecoder decoder(25);
    InputEvent e;
    decoder.feed("\033");
    EXPECT_FALSE(decoder.next(e, 10));
    decoder.feed("n");
    ASSERT_TRUE(decoder.next(e, 0));
    EXPECT_EQ(e.key, keys::altLetter('N'));
}

TEST(InputDecoder, EscapeAfterTheDelayStaysEscapeAndTheLetterStaysALetter) {
    InputDecoder decoder(25);
    InputEvent e;
    decoder.feed("\033");
    ASSERT_TRUE(decoder.next(e, 30));
    EXPECT_EQ(e.key, keys::escape);
    decoder.feed("n");
    ASSERT_TRUE(decoder.next(e, 0));
    EXPECT_EQ(e.key, 'n');
}

TEST(InputDecoder, SplitSequenceWaitsForItsRest) {
    InputDecoder decoder(25);
    InputEvent e;
    decoder.feed("\033[2");
    EXPECT_FALSE(decoder.next(e, 5));
    decoder.feed("1~");
    ASSERT_TRUE(decoder.next(e, 0));
    EXPECT_EQ(e.key, keys::f10);
    // A start that never completes: ESC, then the rest read as typed.
    decoder.feed("\033[");
    EXPECT_FALSE(decoder.next(e, 5));
    ASSERT_TRUE(decoder.next(e, 25));
    EXPECT_EQ(e.key, keys::escape);
    ASSERT_TRUE(decoder.next(e, 25));
    EXPECT_EQ(e.key, '[');
    // ESC O alone is Alt+O.
    decoder.feed("\033O");
    EXPECT_FALSE(decoder.next(e, 5));
    ASSERT_TRUE(decoder.next(e, 25));
    EXPECT_EQ(e.key, keys::altLetter('O'));
    EXPECT_FALSE(decoder.pending());
}

TEST(InputDecoder, EscapeDelayFromTheEnvironmentText) {
    EXPECT_EQ(InputDecoder::escapeDelayFrom(nullptr), 25);
    EXPECT_EQ(InputDecoder::escapeDelayFrom(""), 25);
    EXPECT_EQ(InputDecoder::escapeDelayFrom("100"), 100);
    EXPECT_EQ(InputDecoder::escapeDelayFrom("0"), 0);
    EXPECT_EQ(InputDecoder::escapeDelayFrom("fast"), 25);
    EXPECT_EQ(InputDecoder::escapeDelayFrom("-5"), 25);
}

struct MouseCase {
    const char* what;
    std::string bytes;
    bool press;
    int button, column, row;
};

TEST(InputDecoder, MouseReportsInBothForms) {
    const MouseCase cases[] = {
        {"SGR left press", "\033[<0;37;1M", true, 0, 36, 0},
        {"SGR right press", "\033[<2;80;25M", true, 1, 79, 24},
        {"SGR middle press", "\033[<1;5;6M", true, 2, 4, 5},
        {"SGR left press with Ctrl", "\033[<16;2;3M", true, 0, 1, 2},
        {"SGR release", "\033[<0;37;1m", false, 0, 0, 0},
        {"SGR wheel", "\033[<64;10;10M", false, 0, 0, 0},
        {"SGR drag", "\033[<32;10;10M", false, 0, 0, 0},
        {"SGR beyond column 223", "\033[<0;300;40M", true, 0, 299, 39},
        {"X10 left press", std::string("\033[M") + char(32) + char(33 + 36) + char(33), true, 0, 36, 0},
        {"X10 right press", std::string("\033[M") + char(34) + char(33 + 79) + char(33 + 24), true, 1, 79, 24},
        {"X10 middle press", std::string("\033[M") + char(33) + char(38) + char(39), true, 2, 5, 6},
        {"X10 release", std::string("\033[M") + char(35) + char(40) + char(40), false, 0, 0, 0},
        {"X10 wheel", std::string("\033[M") + char(96) + char(40) + char(40), false, 0, 0, 0},
    };
    for (const MouseCase& c : cases) {
        InputDecoder decoder(25);
        decoder.feed(c.bytes + "z");
        InputEvent e;
        ASSERT_TRUE(decoder.next(e, 0)) << c.what;
        if (c.press) {
            EXPECT_EQ(e.kind, InputEvent::Kind::mouse) << c.what;
            EXPECT_EQ(e.button, c.button) << c.what;
            EXPECT_EQ(e.column, c.column) << c.what;
            EXPECT_EQ(e.row, c.row) << c.what;
            ASSERT_TRUE(decoder.next(e, 0)) << c.what;
        }
        // What follows the report is read as typed.
        EXPECT_EQ(e.kind, InputEvent::Kind::key) << c.what;
        EXPECT_EQ(e.key, 'z') << c.what;
    }
}

TEST(InputDecoder, SplitMouseReportWaits) {
    InputDecoder decoder(25);
    InputEvent e;
    decoder.feed("\033[<0;1");
    EXPECT_FALSE(decoder.next(e, 5));
    decoder.feed("0;2M");
    ASSERT_TRUE(decoder.next(e, 0));
    EXPECT_EQ(e.kind, InputEvent::Kind::mouse);
    EXPECT_EQ(e.column, 9);
    EXPECT_EQ(e.row, 1);
}

// The terminal's own sequences, as its terminfo entry gives them.
std::vector<int> keysWith(const std::vector<KeySequence>& table, const std::string& bytes) {
    InputDecoder decoder(25, true, table);
    decoder.feed(bytes);
    std::vector<int> out;
    InputEvent e;
    while (decoder.next(e, 1000)) out.push_back(e.key);
    return out;
}

TEST(InputDecoder, TheTerminalsOwnSequencesWinOverSplittingThem) {
    const std::vector<KeySequence> table = {
        {"\033\t", keys::shiftTab},   // the Linux console's kcbt
        {"\033[224z", keys::f1},      // a sequence the built-in table does not know
        {"\033[2", keys::insert},     // a shorter entry loses to a longer match
        {"\033[2;5~", keys::f12},
        {"\177", keys::del},          // single bytes are not taken
        {"x", keys::f2},
    };
    const KeyCase cases[] = {
        {"ESC TAB is Shift-TAB", "\033\t", {keys::shiftTab}},
        {"unknown to the built-in table", "\033[224za", {keys::f1, 'a'}},
        {"longest match", "\033[2;5~", {keys::f12}},
        {"built-in keys still decoded", "\033[A\033OP\033[Z", {keys::up, keys::f1, keys::shiftTab}},
        {"DEL stays Backspace", "\177x", {keys::backspace, 'x'}},
        {"lone ESC", "\033", {keys::escape}},
    };
    for (const KeyCase& c : cases) EXPECT_EQ(keysWith(table, c.bytes), c.codes) << c.what;
    EXPECT_EQ(keysOf("\033\t"), (std::vector<int>{keys::escape, keys::tab})) << "without the entry";
}

TEST(InputDecoder, TheStartOfATerminalSequenceWaitsForItsRest) {
    InputDecoder decoder(25, true, {{"\033\t", keys::shiftTab}, {"\033[224z", keys::f1}});
    InputEvent e;
    decoder.feed("\033");
    EXPECT_FALSE(decoder.next(e, 5));
    decoder.feed("\t");
    ASSERT_TRUE(decoder.next(e, 0));
    EXPECT_EQ(e.key, keys::shiftTab);
    decoder.feed("\033[22");
    EXPECT_FALSE(decoder.next(e, 5));
    decoder.feed("4z");
    ASSERT_TRUE(decoder.next(e, 0));
    EXPECT_EQ(e.key, keys::f1);
}

}  // namespace
