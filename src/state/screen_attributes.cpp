#include "state/program.h"

namespace suntally {

ScreenAttributes ScreenAttributes::colour() { return ScreenAttributes{}; }

// A monochrome screen shows only normal, bright, reverse and underline, so
// the coloured titles and lines become reverse or bright text.
ScreenAttributes ScreenAttributes::monochrome() {
    ScreenAttributes a;
    a.titleAttr = Attr(112);
    a.headingAttr = Attr(112);
    a.formTextAttr = Attr(15);
    a.formTitleAttr = Attr(112);
    a.formHeadingAttr = Attr(15);
    a.lineFg = 7;
    a.lineBg = 0;
    a.helpLabelFg = 15;
    a.helpLabelBg = 0;
    a.keyNameFg = 15;
    a.keyNameBg = 0;
    return a;
}

}  // namespace suntally
