#pragma once
// The colours both full-screen views are drawn in.
#include "kit/kit.h"

namespace suntally::viewColours {

constexpr Attr view = Attr::of(Colour::lightGrey, Colour::black);
constexpr Attr frame = Attr::of(Colour::lightCyan, Colour::black);
constexpr Attr heading = Attr::of(Colour::white, Colour::black);
constexpr Attr keyLine = Attr::of(Colour::black, Colour::cyan);

}  // namespace suntally::viewColours
