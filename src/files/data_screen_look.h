#pragma once
// The look the module and wire file editors, the MODULE LIBRARY list and the
// module values forms share with the file chooser they are opened from: a
// light grey ground, red frame and hot keys, white on blue entries; and the
// full-screen window with its row of key words, each a key's name in the
// hot colour and what it does, a press on it standing for the key.
#include <functional>
#include <optional>
#include <span>
#include <string>

#include "kit/kit.h"

namespace suntally::dataLook {

inline constexpr Attr frameAttr = Attr::of(Colour::red, Colour::lightGrey);
inline constexpr Attr textAttr = Attr::of(Colour::black, Colour::lightGrey);
inline constexpr Attr hotAttr = Attr::of(Colour::red, Colour::lightGrey);
inline constexpr Attr fieldAttr = Attr::of(Colour::white, Colour::blue);
// The entry or cell with the focus: a ground that stays apart from the
// window's light grey on terminals of 8 colours too.
inline constexpr Attr focusAttr = Attr::of(Colour::black, Colour::cyan);

struct KeyWord {
    int column;        // inside the window
    const char* text;  // the key's name, a blank, what it does
    int key;
};

// The window over the whole screen below its top row, titled.
void openDataScreen(Kit& kit, int window, const std::string& title);

// The words on the window's row.
void drawKeyWords(Kit& kit, int window, int row, std::span<const KeyWord> words);

// The key of the word at an inside column of the words' row, or 0.
int keyWordAt(std::span<const KeyWord> words, int column);

// The screen's next key after a refresh: a key as typed, or for a press of
// the left button what pressed makes of its inside column and row (the
// window over the whole screen below its top row); nothing for a press of
// another button.
std::optional<int> nextScreenKey(Platform& platform, const std::function<int(int column, int row)>& pressed);

}  // namespace suntally::dataLook
