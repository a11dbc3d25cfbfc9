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

}  // namespace suntally::keys
