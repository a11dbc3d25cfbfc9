#include "state/tips_frame.h"

namespace suntally {

TipsFrameOverView::TipsFrameOverView(Program& program) : kit_(program.kit) {
    // The TIPS window's rectangle and frame on the main screen.
    kit_.openWindow(54, 2, 80, 24, frame::doubleTop, program.attrs.sideWindowAttr, "", window);
}

TipsFrameOverView::~TipsFrameOverView() { kit_.closeWindow(window); }

}  // namespace suntally
