#pragma once
// The dialogs of the TIPS window are drawn inside the frame the main screen
// gives that window. Over a full-screen view that frame is gone, so a view
// that opens one of them (or the file-name dialog) draws the frame again
// with a window of its own for as long as the dialog runs; closing it puts
// the view's cells back.
#include "state/program.h"

namespace suntally {

class TipsFrameOverView {
public:
    explicit TipsFrameOverView(Program& program);
    ~TipsFrameOverView();
    TipsFrameOverView(const TipsFrameOverView&) = delete;
    TipsFrameOverView& operator=(const TipsFrameOverView&) = delete;

    // The window the frame stands in, for a dialog that draws in a window
    // of its own.
    static constexpr int window = windowId::viewTipsFrame;

private:
    Kit& kit_;
};

}  // namespace suntally
