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

}  // namespace suntally::keys
