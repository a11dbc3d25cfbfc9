#pragma once
// The colours the full-screen views are drawn in, and what each of them
// becomes on a monochrome screen.
#include "kit/kit.h"
#include "state/program.h"

namespace suntally {

namespace viewColours {

constexpr Attr view = Attr::of(Colour::lightGrey, Colour::black);
constexpr Attr frame = Attr::of(Colour::lightCyan, Colour::black);
constexpr Attr heading = Attr::of(Colour::white, Colour::black);
constexpr Attr keyLine = Attr::of(Colour::black, Colour::cyan);

}  // namespace viewColours

// The three looks a monochrome screen knows.
namespace monochromeRole {
constexpr Attr normal = Attr(7);
constexpr Attr bright = Attr(15);
constexpr Attr reverse = Attr(0x70);
}  // namespace monochromeRole

// A view's colours on the screen in use: on a colour screen the colour, on a
// monochrome one the role that stands for it.
class ViewLook {
public:
    explicit ViewLook(const Program& program) : monochrome_(monochromeScreen(program)) {}

    bool monochrome() const { return monochrome_; }
    Attr pick(Attr colour, Attr role) const { return monochrome_ ? role : colour; }

    Attr view() const { return pick(viewColours::view, monochromeRole::normal); }
    Attr frame() const { return pick(viewColours::frame, monochromeRole::normal); }
    Attr heading() const { return pick(viewColours::heading, monochromeRole::bright); }
    Attr keyLine() const { return pick(viewColours::keyLine, monochromeRole::reverse); }

private:
    bool monochrome_;
};

}  // namespace suntally
