#include "platform/key_codes.h"

#include "rules/text_ops.h"

namespace suntally::keys {

namespace {
// Scan codes of the letters A to Z on the PC keyboard.
constexpr int letterScan[26] = {30, 48, 46, 32, 18, 33, 34, 35, 23, 36, 37, 38, 50,
                                49, 24, 25, 16, 19, 31, 20, 22, 47, 17, 45, 21, 44};
}

int altLetter(char letter) {
    letter = upperAscii(letter);
    if (letter < 'A' || letter > 'Z') return 0;
    return 256 * letterScan[letter - 'A'];
}

// Letters that say what the key does where one fits: Keys (the key help),
// Results' gauge, Write, Open, Tracker, Parameters (the details), Export,
// the I-V curve, Light (the conditions), Quit, Year; F12 takes the one
// left. The file chooser's are its own hot letters.
const SecondWay secondWays[15] = {
    {f1, 'K'},  {f2, 'R'},  {f3, 'W'},  {f4, 'O'},  {f5, 'T'},  {f6, 'P'},
    {f7, 'E'},  {f8, 'V'},  {f9, 'L'},  {f10, 'Q'}, {f11, 'Y'}, {f12, 'U'},
    {altLetter('N'), 'N'}, {altLetter('F'), 'F'}, {altLetter('D'), 'D'},
};

int secondWayKey(int controlCode) {
    for (const SecondWay& way : secondWays)
        if (way.letter - 'A' + 1 == controlCode) return way.key;
    return controlCode;
}

char secondWayLetter(int key) {
    for (const SecondWay& way : secondWays)
        if (way.key == key) return way.letter;
    return 0;
}

}  // namespace suntally::keys
