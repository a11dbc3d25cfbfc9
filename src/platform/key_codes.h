#pragma once
// The program's key codes: the character code of a key, or 256 x the PC
// scan code for keys without a character.
namespace suntally::keys {

constexpr int enter = 13, escape = 27, tab = 9, backspace = 8, space = 32;
constexpr int ctrlX = 24;
constexpr int f1 = 15104, f2 = 15360, f3 = 15616, f4 = 15872, f5 = 16128,
              f6 = 16384, f7 = 16640, f8 = 16896, f9 = 17152, f10 = 17408,
              f11 = 34048, f12 = 34304;
constexpr int up = 18432, down = 20480, left = 19200, right = 19712;
constexpr int home = 18176, end = 20224, pageUp = 18688, pageDown = 20736;
constexpr int insert = 20992, del = 21248, shiftTab = 3840;
constexpr int ctrlLeft = 29440, ctrlRight = 29696, ctrlHome = 30464, ctrlEnd = 29952;
constexpr int ctrlUp = 36096, ctrlDown = 37120;

// Alt+letter is 256 x the letter's scan code (Alt+N 12544, Alt+F 8448, Alt+D 8192).
int altLetter(char letter);  // 0 for a character that is not a letter

// A Ctrl+letter that stands for a key some terminals keep for themselves:
// gnome-terminal takes F10 and F11, xfce4-terminal F1, F10, F11, Alt+F and
// Alt+E, lxterminal F10, Alt+F and Alt+E, and inside a multiplexer a
// default xterm sends Alt+letter as an accented letter. A Ctrl+letter
// passes all of them (tabs open or not) and tmux, GNU screen and dvtm, and
// no field takes it as text. Not used: Ctrl+A, B and G (the prefixes of
// screen, tmux and dvtm), H, I, J and M (Backspace, TAB, line feed, ENTER),
// X (the end at once), C, Z and S (interrupt, suspend and stop output,
// which users press out of habit).
struct SecondWay {
    int key;      // the key it stands for
    char letter;  // Ctrl with this letter
};
extern const SecondWay secondWays[15];
// The key a control code (1-26, Ctrl+A to Ctrl+Z) stands for; the code
// itself when it stands for no other key.
int secondWayKey(int controlCode);
// The Ctrl letter of a key, 0 when it has none.
char secondWayLetter(int key);

}  // namespace suntally::keys
