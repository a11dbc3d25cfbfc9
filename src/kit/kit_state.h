#pragma once
// The kit's own records: windows, the item set and its items, options. Only
// the kit's sources include this header.
#include <map>
#include <string>
#include <variant>
#include <vector>

#include "kit/kit.h"

namespace suntally {

// Attribute with foreground and background exchanged: the kit's way of
// showing a selection bar or a focused button.
inline int swappedColour(int attr) { return ((attr & 0x0F) << 4) | ((attr >> 4) & 0x0F); }

// The frame type held in the low four bits of a frame style, and whether the
// kit can draw it (0 is no frame).
inline int frameTypeOf(int style) { return style & 15; }
inline bool knownFrameType(int type) {
    return type == 0 || type == frame::single || type == frame::doubleLine || type == frame::solid ||
           type == frame::doubleTop || type == frame::halfBlocks;
}

struct Window {
    // Outer rectangle, 0-based screen cells, frame included.
    int left = 0, top = 0, right = screenColumns - 1, bottom = screenRows - 1;
    int style = 0;  // frame type + flags
    // The frame keeps the colour it was opened with; setWindowColour changes
    // only what clearing and texts use.
    int frameColour = 7;
    int colour = 7;
    std::string title;
    int titlePosition = 0;
    int titleColour = 7;
    // Screen cells beneath the window (with its shadow) for a saving window.
    bool saving = false;
    int saveLeft = 0, saveTop = 0, saveRight = -1, saveBottom = -1;
    std::vector<Cell> saved;
    // Where printAtCursor goes on, inside position.
    int cursorColumn = 0, cursorRow = 0;

    int type() const { return frameTypeOf(style); }
    int border() const { return type() == 0 ? 0 : 1; }
    int insideLeft() const { return left + border(); }
    int insideTop() const { return top + border(); }
    int insideWidth() const { return right - left + 1 - 2 * border(); }
    int insideHeight() const { return bottom - top + 1 - 2 * border(); }
};

// Position classes of an edited text.
enum class Slot { fixed, digit, any, entryAny, entryDigit };

// What each kind of item keeps beside the fields all items share.
struct ButtonItem {
    int frameStyle = 0;
    int frameColour = 7, textColour = 7;
};

struct CheckBoxItem {
    int markColour = 7, textColour = 7;
    int* state = nullptr;  // the caller's value, 0 or 1
};

struct RadioItem {
    int markColour = 7, textColour = 7;
    int group = 0;
    bool marked = false;
};

// A list box, or a column list when columnList (Left and Right move the bar).
struct ListItem {
    std::vector<std::string> entries;
    bool columnList = false;
    int columns = 1, columnWidth = 1, visibleRows = 1;
    int selected = 0, topRow = 0;
    int flags = 0;
    int boxColour = 7, scrollBarColour = 3, textColour = 7;
};

// A picture field, or a text entry when entry (its label is the item's text).
struct EditItem {
    bool entry = false;
    std::string* edited = nullptr;
    std::vector<Slot> slots;    // one per character of the edited text
    std::vector<int> editable;  // indices of the editable characters
    int options = 0;
    int frameStyle = 0, frameColour = 7;
    int fieldColour = 7, fixedColour = 7, highlightColour = 7, labelColour = 7;
    char fill = ' ';
    int cursor = 0;  // index into editable; editable.size() is past the end
    bool insertMode = false;
    // The focus came to the field: its editable positions show the highlight
    // until the first key, and the first accepted character clears them.
    bool highlighted = false;
    bool replacing = false;
};

using ItemKind = std::variant<ButtonItem, CheckBoxItem, RadioItem, ListItem, EditItem>;

struct Item {
    int column = 0, row = 0;  // inside position of the item's top-left cell
    int hotKey = 0;
    std::string text{};       // caption, or the label of a text entry
    // Tells this definition from any earlier one under the same number.
    long long stamp = 0;
    // what the screen shows of it
    bool drawn = false;
    bool drawnFocused = false;
    ItemKind kind{};
};

// The inside column where an edit field's text begins: behind a text
// entry's label and the blank after it.
inline int editOrigin(const Item& item, const EditItem& field) {
    return item.column + (field.entry ? static_cast<int>(item.text.size()) + 1 : 0);
}

// Calls the overload of its lambdas that takes the kind at hand.
template <class... Handlers>
struct overloaded : Handlers... {
    using Handlers::operator()...;
};
template <class... Handlers>
overloaded(Handlers...) -> overloaded<Handlers...>;

struct ItemSet {
    bool active = false;
    int window = 0;
    int current = 0;
    std::map<int, Item> items;
};

struct ItemStore::Data {
    ItemSet set;
};

// Two left presses at one cell this close together are a double click.
constexpr long long doubleClickMs = 400;

// The last press that acted: on which cell, when, and on what (an item by
// number and stamp; a message box button as item 0 with the box's stamp).
struct ActedPress {
    bool valid = false;
    long long timeMs = 0;
    int button = 0;
    int column = 0, row = 0;  // screen cell
    int item = 0;
    long long stamp = 0;
};

struct KitState {
    explicit KitState(Platform& p) : platform(p) { reset(); }

    Platform& platform;
    std::map<int, Window> windows;
    std::map<int, int> options;
    int navigationKeys[5] = {};
    ItemSet set;
    long long stamps = 0;  // the last stamp handed out; stamps start at 1
    ActedPress lastPress;
    KitFailureWatch failureWatch;

    // The negated error a call returns, told to the failure watch first.
    int refused(KitError error, const char* call) const {
        if (failureWatch) failureWatch(error, call);
        return -error;
    }

    ScreenBuffer& screen() { return platform.screen(); }
    void reset();
    void resetWindows();
    int option(int number) const;
    Window* window(int number);

    // --- drawing (windows.cpp) ---
    void drawFrame(const Window& w, int left, int top, int right, int bottom);
    void drawBox(int left, int top, int right, int bottom, int type, int colour);
    void drawTitle(const Window& w);
    void drawShadow(const Window& w);
    // Blanks a rectangle of screen cells (0-based, inclusive) in the colour.
    void fillCells(int left, int top, int right, int bottom, int colour);
    void saveBeneath(Window& w);
    void restoreBeneath(const Window& w);
    int open(int left, int top, int right, int bottom, int style, int colour,
             const std::string& title, int number, bool saving);
    // Shows a window record (frame, shadow, title, blank inside), growing
    // from its centre when its style asks for it.
    void show(Window& w);

    // --- text (text_output.cpp) ---
    // Writes text as printAt does, switching colours at "\s" and "\q" when
    // formatted; leaves the window's cursor where the text ended.
    void write(Window& w, int column, int row, int colour, const std::string& text,
               bool formatted);
    void scrollUp(Window& w);

    // --- items (items.cpp and the item kinds' files) ---
    // Common checks of every define operation; 0 when the item may be defined.
    int checkDefinition(int item, int column, int row);
    // Puts an item into the set and shows it.
    void place(int number, Item item);
    // A cell of the item set's window, inside position; cells off the screen
    // are dropped.
    void putItemCell(int column, int row, int ch, int attr);
    void drawItem(Item& item, bool focused);
    // Each kind's drawing, from drawItem.
    void draw(Item& item, ButtonItem& button, bool focused);
    void draw(Item& item, CheckBoxItem& box, bool focused);
    void draw(Item& item, RadioItem& radio, bool focused);
    void draw(Item& item, ListItem& list, bool focused);
    void draw(Item& item, EditItem& field, bool focused);
    void drawCheckBox(const Item& item, const CheckBoxItem& box);
    void drawList(const Item& item, const ListItem& list, bool focused);
    bool itemHit(const Item& item, int column, int row) const;  // inside position
    void showCursor();
    void setFocus(int number);
    // Marks an edit field as one the focus has just come to.
    static void focusCame(EditItem& field) { field.highlighted = field.replacing = true; }
    int nextItem(int from, int direction) const;

    long long nextStamp() { return ++stamps; }
    // A press that is the second of a double click whose first press acted
    // on something other than what is under it now (item 0, stamp 0: nothing).
    // Such a press would act on a screen the user has not seen yet.
    bool staleSecondPress(const InputEvent& press, int item, long long stamp) const;
    void rememberPress(const InputEvent& press, int item, long long stamp);

    // Key and click handling of the item kinds: notMine when the key or
    // click is not the item's, completed when it chooses (ENTER, or a
    // click on a list entry).
    enum class Outcome { notMine, handled, completed };
    Outcome listKey(ListItem& list, int key);
    Outcome listClick(Item& item, ListItem& list, int column, int row);
    Outcome editKey(EditItem& field, int key);
    void editClick(const Item& item, EditItem& field, int column);
    void prepareEditField(EditItem& field, const std::string& picture, bool keepText);

    // --- message boxes (message_box.cpp) ---
    int messageBox(const std::vector<std::string>& buttons, int frameStyle, int colour,
                   const std::string& text, int lines, int width, int buttonColour);
};

}  // namespace suntally
