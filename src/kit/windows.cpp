// Set-up, options, windows: frames, shadows, titles, saving the screen
// beneath, opening windows that grow from their centre.
#include <algorithm>

#include "kit/kit_state.h"
#include "platform/key_codes.h"

namespace suntally {

namespace {

// Characters of a frame type: corners, horizontal lines, sides, title brackets.
struct FrameChars {
    int topLeft, top, topRight, left, right, bottomLeft, bottom, bottomRight;
    int bracketLeft, bracketRight;
};

FrameChars frameChars(int type) {
    switch (type) {
        case frame::doubleLine: return {201, 205, 187, 186, 186, 200, 205, 188, 185, 204};
        case frame::solid: return {219, 219, 219, 219, 219, 219, 219, 219, 221, 222};
        case frame::doubleTop: return {213, 205, 184, 179, 179, 212, 205, 190, 181, 198};
        case frame::halfBlocks: return {220, 220, 220, 219, 219, 223, 223, 223, 221, 222};
        default: return {218, 196, 191, 179, 179, 192, 196, 217, 180, 195};
    }
}

bool hasShadow(int style) { return (style & (frame::shadow | frame::seeThroughShadow)) != 0; }

}  // namespace

void KitState::reset() {
    resetWindows();
    options = {{option::listFrame, frame::doubleLine}, {option::checkMarkOff, ' '},
               {option::checkMarkOn, 'X'},         {option::growStep, 2},
               {option::shadowWidth, 0},           {option::scrollBarAttr, 3}};
    navigationKeys[navigation::next] = keys::tab;
    navigationKeys[navigation::previous] = keys::shiftTab;
    navigationKeys[navigation::secondNext] = 0;
    navigationKeys[navigation::secondPrevious] = 0;
}

void KitState::resetWindows() {
    windows.clear();
    windows[0] = Window{};
    set = ItemSet{};
}

int KitState::option(int number) const {
    auto it = options.find(number);
    return it == options.end() ? 0 : it->second;
}

Window* KitState::window(int number) {
    auto it = windows.find(number);
    return it == windows.end() ? nullptr : &it->second;
}

void KitState::drawBox(int left, int top, int right, int bottom, int type, int colour) {
    if (type == 0) return;
    const FrameChars f = frameChars(type);
    auto put = [&](int c, int r, int ch) {
        screen().put(c, r, static_cast<std::uint8_t>(ch), static_cast<std::uint8_t>(colour));
    };
    for (int c = left + 1; c < right; ++c) {
        put(c, top, f.top);
        put(c, bottom, f.bottom);
    }
    for (int r = top + 1; r < bottom; ++r) {
        put(left, r, f.left);
        put(right, r, f.right);
    }
    put(left, top, f.topLeft);
    put(right, top, f.topRight);
    put(left, bottom, f.bottomLeft);
    put(right, bottom, f.bottomRight);
}

void KitState::drawFrame(const Window& w, int left, int top, int right, int bottom) {
    drawBox(left, top, right, bottom, w.type(), w.frameColour);
}

void KitState::fillCells(int left, int top, int right, int bottom, int colour) {
    for (int r = top; r <= bottom; ++r)
        for (int c = left; c <= right; ++c)
            screen().put(c, r, ' ', static_cast<std::uint8_t>(colour));
}

void KitState::drawTitle(const Window& w) {
    if (w.type() == 0) return;
    const FrameChars f = frameChars(w.type());
    // The top border without a title first, so that a shorter title leaves
    // nothing of a longer one behind.
    for (int c = w.left + 1; c < w.right; ++c)
        screen().put(c, w.top, static_cast<std::uint8_t>(f.top), static_cast<std::uint8_t>(w.frameColour));
    if (w.title.empty()) return;
    const int width = w.right - w.left + 1;
    std::string text = w.title;
    const int room = width - 6;  // two corners, two brackets, two blanks
    if (room <= 0) return;
    if (static_cast<int>(text.size()) > room) text.resize(static_cast<std::size_t>(room));
    const int length = static_cast<int>(text.size()) + 4;
    int start = w.titlePosition == 0 ? w.left + (width - length) / 2 : w.left + w.titlePosition;
    start = std::clamp(start, w.left + 1, w.right - length);
    screen().put(start, w.top, static_cast<std::uint8_t>(f.bracketLeft), static_cast<std::uint8_t>(w.frameColour));
    const std::string shown = " " + text + " ";
    for (std::size_t i = 0; i < shown.size(); ++i)
        screen().put(start + 1 + static_cast<int>(i), w.top, static_cast<std::uint8_t>(shown[i]),
                     static_cast<std::uint8_t>(w.titleColour));
    screen().put(start + length - 1, w.top, static_cast<std::uint8_t>(f.bracketRight),
                 static_cast<std::uint8_t>(w.frameColour));
}

void KitState::drawShadow(const Window& w) {
    if (!hasShadow(w.style)) return;
    const int width = option(option::shadowWidth) ? 2 : 1;
    const bool seeThrough = (w.style & frame::seeThroughShadow) != 0;
    auto shade = [&](int c, int r) {
        if (!screen().inside(c, r)) return;
        Cell& cell = screen().at(c, r);
        if (seeThrough) {
            cell.attr = 8;
        } else {
            cell = Cell{' ', 0};
        }
    };
    for (int r = w.top + 1; r <= w.bottom + 1; ++r)
        for (int c = w.right + 1; c <= w.right + width; ++c) shade(c, r);
    for (int c = w.left + width; c <= w.right; ++c) shade(c, w.bottom + 1);
}

void KitState::saveBeneath(Window& w) {
    const int extraColumns = hasShadow(w.style) ? (option(option::shadowWidth) ? 2 : 1) : 0;
    const int extraRows = hasShadow(w.style) ? 1 : 0;
    w.saveLeft = std::max(w.left, 0);
    w.saveTop = std::max(w.top, 0);
    w.saveRight = std::min(w.right + extraColumns, screenColumns - 1);
    w.saveBottom = std::min(w.bottom + extraRows, screenRows - 1);
    w.saved.clear();
    for (int r = w.saveTop; r <= w.saveBottom; ++r)
        for (int c = w.saveLeft; c <= w.saveRight; ++c) w.saved.push_back(screen().at(c, r));
}

void KitState::restoreBeneath(const Window& w) {
    if (!w.saving) return;
    std::size_t i = 0;
    for (int r = w.saveTop; r <= w.saveBottom; ++r)
        for (int c = w.saveLeft; c <= w.saveRight; ++c)
            if (i < w.saved.size()) screen().at(c, r) = w.saved[i++];
}

void KitState::show(Window& w) {
    if (w.style & frame::growing) {
        // Rectangles from the centre outwards, step columns wider each time,
        // each one shown before the next; the last step is the window itself.
        const int width = w.right - w.left + 1, height = w.bottom - w.top + 1;
        const int step = std::max(1, option(option::growStep));
        for (int shown = std::min(width, 2); shown < width; shown += step) {
            const int rows = std::max(std::min(height, 2), height * shown / width);
            const int left = w.left + (width - shown) / 2, top = w.top + (height - rows) / 2;
            const int right = left + shown - 1, bottom = top + rows - 1;
            drawFrame(w, left, top, right, bottom);
            fillCells(left + w.border(), top + w.border(), right - w.border(),
                       bottom - w.border(), w.colour);
            platform.refresh();
        }
    }
    drawShadow(w);
    drawFrame(w, w.left, w.top, w.right, w.bottom);
    drawTitle(w);
    fillCells(w.insideLeft(), w.insideTop(), w.insideLeft() + w.insideWidth() - 1,
               w.insideTop() + w.insideHeight() - 1, w.colour);
}

int KitState::open(int left, int top, int right, int bottom, int style, int colour,
                   const std::string& title, int number, bool saving) {
    if (number <= 0) return refused(kitNoSuchWindow, "openWindow");
    const int type = frameTypeOf(style);
    if (!knownFrameType(type)) return refused(kitBadArgument, "openWindow");
    const int border = type == 0 ? 0 : 1;
    if (left < 1 || top < 1 || right > screenColumns || bottom > screenRows ||
        right - left + 1 < 2 * border + 1 || bottom - top + 1 < 2 * border + 1)
        return refused(kitBadRectangle, "openWindow");
    if (Window* old = window(number)) {
        // A window opened again under its number gives back what it covered first.
        restoreBeneath(*old);
    }
    Window w;
    w.left = left - 1;
    w.top = top - 1;
    w.right = right - 1;
    w.bottom = bottom - 1;
    w.style = style;
    w.frameColour = colour;
    w.colour = colour;
    w.title = title;
    w.titleColour = colour;
    w.saving = saving;
    if (saving) saveBeneath(w);
    show(w);
    windows[number] = std::move(w);
    return 0;
}

// --- Kit: set-up -------------------------------------------------------------

Kit::Kit(Platform& platform) : platform_(platform), state_(std::make_unique<KitState>(platform)) {}
Kit::~Kit() = default;

void Kit::initKit() { state_->reset(); }
void Kit::resetWindows() { state_->resetWindows(); }
void Kit::setBlink(int value) { platform_.setBlink(value == 1); }
VideoInfo Kit::getVideoInfo() { return platform_.videoInfo(); }
void Kit::setMonoMapping(int value) { platform_.setMonoMapping(value != 0); }
void Kit::setVideoMode(int mode) { platform_.setVideoMode(mode); }
bool Kit::setPaletteRegister(int reg, int value) { return platform_.setPaletteRegister(reg, value); }
void Kit::setOption(int number, int value) { state_->options[number] = value; }
int Kit::getOption(int number) const { return state_->option(number); }

void Kit::setNavigationKey(int slot, int keyCode) {
    if (slot >= navigation::next && slot <= navigation::secondPrevious)
        state_->navigationKeys[slot] = keyCode;
}

void Kit::watchFailures(KitFailureWatch watch) { state_->failureWatch = std::move(watch); }

const char* kitErrorText(KitError error) {
    switch (error) {
    case kitNoSuchWindow: return "no such window";
    case kitBadRectangle: return "a window rectangle off the screen";
    case kitNoSuchItem: return "no such item";
    case kitNoItemSet: return "no item set";
    case kitBadPosition: return "a position outside the window";
    case kitBadArgument: return "a value it cannot take";
    }
    return "an unknown error";
}

void Kit::clearScreen(Attr attr) {
    platform_.screen().fill(Cell{' ', static_cast<std::uint8_t>(attr.value())});
    state_->windows[0].colour = attr.value();
    state_->windows[0].cursorColumn = 0;
    state_->windows[0].cursorRow = 0;
}

// --- Kit: windows --------------------------------------------------------------

int Kit::openWindow(int left, int top, int right, int bottom, int frameStyle, Attr colour,
                    const std::string& title, int window) {
    return state_->open(left, top, right, bottom, frameStyle, colour.value(), title, window, true);
}

int Kit::openWindowNoSave(int left, int top, int right, int bottom, int frameStyle, Attr colour,
                          const std::string& title, int window) {
    return state_->open(left, top, right, bottom, frameStyle, colour.value(), title, window, false);
}

int Kit::closeWindow(int window) {
    if (window == 0) return state_->refused(kitBadArgument, __func__);
    Window* w = state_->window(window);
    if (!w) return state_->refused(kitNoSuchWindow, __func__);
    state_->restoreBeneath(*w);
    state_->windows.erase(window);
    return 0;
}

int Kit::setWindowTitle(int window, int position, Attr colour, const std::string& text) {
    Window* w = state_->window(window);
    if (!w) return state_->refused(kitNoSuchWindow, __func__);
    if (position < 0) return state_->refused(kitBadArgument, __func__);
    w->title = text;
    w->titlePosition = position;
    w->titleColour = colour == windowColour ? w->frameColour : colour.value();
    state_->drawTitle(*w);
    return 0;
}

int Kit::setWindowColour(int window, Attr colour) {
    Window* w = state_->window(window);
    if (!w) return state_->refused(kitNoSuchWindow, __func__);
    w->colour = colour.value();
    return 0;
}

int Kit::clearWindow(int window) {
    Window* w = state_->window(window);
    if (!w) return state_->refused(kitNoSuchWindow, __func__);
    state_->fillCells(w->insideLeft(), w->insideTop(), w->insideLeft() + w->insideWidth() - 1,
                       w->insideTop() + w->insideHeight() - 1, w->colour);
    w->cursorColumn = 0;
    w->cursorRow = 0;
    return 0;
}

int Kit::clearArea(int window, int firstColumn, int firstRow, int lastColumn, int lastRow) {
    Window* w = state_->window(window);
    if (!w) return state_->refused(kitNoSuchWindow, __func__);
    if (firstColumn < 0 || firstRow < 0 || firstColumn > lastColumn || firstRow > lastRow ||
        firstColumn >= w->insideWidth() || firstRow >= w->insideHeight())
        return state_->refused(kitBadPosition, __func__);
    lastColumn = std::min(lastColumn, w->insideWidth() - 1);
    lastRow = std::min(lastRow, w->insideHeight() - 1);
    state_->fillCells(w->insideLeft() + firstColumn, w->insideTop() + firstRow,
                       w->insideLeft() + lastColumn, w->insideTop() + lastRow, w->colour);
    return 0;
}

int Kit::insideWidth(int window) const {
    auto it = state_->windows.find(window);
    return it == state_->windows.end() ? 0 : it->second.insideWidth();
}

int Kit::insideHeight(int window) const {
    auto it = state_->windows.find(window);
    return it == state_->windows.end() ? 0 : it->second.insideHeight();
}

}  // namespace suntally
