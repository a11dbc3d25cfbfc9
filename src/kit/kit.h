#pragma once
// The text-mode window kit: windows with frames and titles, text output,
// dialog items run by runItems, message boxes, and the system services the
// program asks of it. It draws into the platform's screen buffer and refreshes
// the terminal whenever it waits for input.
//
// Conventions (the same for every operation):
// - Window rectangles are 1-based screen columns and rows; every other
//   position (texts, items, cleared areas) is 0-based inside the window's
//   frame. Window 0 is the whole screen without a frame; it always exists.
// - Colours are attribute bytes (foreground + 16 x background). Colour 0 in a
//   text operation means the window's colour (setWindowColour).
// - Texts are code page 437 byte strings.
// - Operations that can fail return 0 or the negated error number (KitError);
//   this stands for the error number stored in the window-number or
//   item-number argument. runItems reports a failure in its ItemsReport.
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/platform.h"

namespace suntally {

enum KitError {
    kitNoSuchWindow = 1,
    kitBadRectangle = 2,
    kitNoSuchItem = 3,
    kitNoItemSet = 4,
    kitBadPosition = 5,
    kitBadArgument = 6,
};

// The error in words ("no such window").
const char* kitErrorText(KitError error);

// Told of every call that is about to return an error, before it returns:
// the error and the call's name. It may throw to leave the caller.
using KitFailureWatch = std::function<void(KitError error, const char* call)>;

// Frame style = type + flags.
namespace frame {
constexpr int single = 1;       // single line
constexpr int doubleLine = 2;   // double line
constexpr int solid = 6;        // solid block
constexpr int doubleTop = 8;    // double lines top and bottom, single sides
constexpr int halfBlocks = 9;   // half blocks top and bottom, full blocks at the sides
constexpr int shadow = 16;
constexpr int seeThroughShadow = 32;
constexpr int growing = 128;    // opens growing from its centre
}  // namespace frame

// Kit options (setOption).
namespace option {
constexpr int listFrame = 4;        // frame type of list boxes and column lists (default 2)
constexpr int checkMarkOff = 10;    // character shown for an unmarked check box (default ' ')
constexpr int checkMarkOn = 11;     // character shown for a marked check box (default 'X')
constexpr int growStep = 26;        // columns added per step of a growing window (default 2)
constexpr int shadowWidth = 30;     // 0: shadows one column wide, 1: two columns (default 0)
constexpr int scrollBarAttr = 31;   // attribute of scroll-bar characters (default 3)
}  // namespace option

// Navigation slots (setNavigationKey): 1 next item (TAB), 2 previous item
// (Shift-TAB), 3 a second next-item key, 4 a second previous-item key.
namespace navigation {
constexpr int next = 1, previous = 2, secondNext = 3, secondPrevious = 4;
}

// Why runItems returned.
enum class ItemsOutcome {
    key,        // a key for the caller (or nothing: a focus move, a click the items did not take)
    completed,  // a button pressed, a mark set or toggled, a list entry chosen
    failed,     // no item set or no window for it
};

// What runItems reports.
struct ItemsReport {
    ItemsOutcome outcome = ItemsOutcome::key;
    int item = 0;    // the current item when runItems returned
    int key = 0;     // the key that ended the run; 0 after a click or a focus move
    int chosen = 0;  // completed: a check box's or radio button's new state, or the entry (from 1)
    KitError error = KitError{};  // failed: why
};

// A kept item set (saveItemSet / restoreItemSet): the items, their values'
// places and the current item.
struct ItemStore {
    struct Data;
    std::shared_ptr<Data> data;
};

// Picture field options (definePictureField), combined by adding.
namespace pictureOption {
constexpr int keepText = 1;        // keep the field text when the field is defined (else cleared)
constexpr int beep = 4;            // beep on a rejected key
constexpr int numberSigns = 64;    // "#" also takes - + . E e
}  // namespace pictureOption

// Entry flags of text entries (defineTextEntry); any characters are allowed.
namespace entryFlag {
constexpr int digitsOnly = 2;      // takes digits, blank, "-", "+", "." only
}

// Texts written by printAt and the others, and message box texts, break
// their lines at "~". A text quoted with literalText shows its "~" as it
// is, so a name that holds one stays on its line. Quoted pieces may be
// joined with other text.
std::string literalText(const std::string& text);
// The number of cells a text takes on one line: its length without the
// quoting marks of literalText.
int shownLength(const std::string& text);

// The sixteen colours of the text screen. Blinking is off, so the bright
// ones (from darkGrey) also serve as backgrounds.
enum class Colour {
    black, blue, green, cyan, red, magenta, brown, lightGrey,
    darkGrey, lightBlue, lightGreen, lightCyan, lightRed, lightMagenta, yellow, white,
};

// A text attribute byte: foreground + 16 x background. It stands wherever the
// kit takes a colour.
struct Attr {
    int byte = 7;
    constexpr Attr() = default;
    constexpr explicit Attr(int value) : byte(value) {}
    static constexpr Attr of(Colour foreground, Colour background) {
        return Attr(static_cast<int>(foreground) + 16 * static_cast<int>(background));
    }
    // The byte itself, where a number is meant (a screen cell, arithmetic).
    constexpr int value() const { return byte; }
    friend constexpr bool operator==(Attr, Attr) = default;
};

// Colour 0 of a text operation: the window's colour.
constexpr Attr windowColour = Attr(0);

// Item definitions: the inside position of the item's top-left cell, its
// colours and texts. The value an item edits is passed beside it.
struct Button {
    int column = 0, row = 0;
    int frameStyle = 0;
    Attr frameColour{}, textColour{};
    int hotKey = 0;
    std::string text{};
};

struct CheckBox {
    int column = 0, row = 0;
    Attr markColour{};
    int hotKey = 0;
    std::string text{};
    Attr textColour{};
};

struct RadioButton {
    int column = 0, row = 0;
    Attr markColour{};
    int hotKey = 0;
    std::string text{};
    Attr textColour{};
    int group = 0;
    bool marked = false;  // the mark it starts with
};

struct ListBox {
    int column = 0, row = 0;
    int width = 1, visibleRows = 1;
    int firstSelected = 0;  // from 0
    Attr boxColour{}, scrollBarColour{}, textColour{};
    // Typing a character moves the bar to the next entry that begins with it
    // (letters without regard to case).
    bool jumpToLetter = false;
};

struct ColumnList {
    int column = 0, row = 0;
    int columns = 1, columnWidth = 1, visibleRows = 1;
    int firstSelected = 0;  // from 0
    Attr boxColour{}, scrollBarColour{}, textColour{};
    bool jumpToLetter = false;  // as in ListBox
};

struct TextEntry {
    int column = 0, row = 0;
    std::string label{};
    Attr labelColour{};
    int flags = 0;  // entryFlag
    int frameStyle = 0;
    Attr frameColour{};
    // The entry's colour while it has the focus: the window's colour with
    // its ink and ground swapped unless given.
    std::optional<Attr> highlightColour{};
};

struct PictureField {
    int column = 0, row = 0;
    int options = 0;  // pictureOption, combined by adding
    std::string picture{};
    Attr fieldColour{}, fixedColour{}, highlightColour{};
    char fill = ' ';
};

struct KitState;

class Kit {
public:
    explicit Kit(Platform& platform);
    ~Kit();
    Kit(const Kit&) = delete;
    Kit& operator=(const Kit&) = delete;

    Platform& platform() { return platform_; }

    // --- set-up ----------------------------------------------------------
    void initKit();
    void resetWindows();  // forget all windows and items; the screen stays
    void setBlink(int value);  // 1: blinking off, bright backgrounds
    VideoInfo getVideoInfo();
    void setMonoMapping(int value);
    void setVideoMode(int mode);
    bool setPaletteRegister(int reg, int value);
    void setOption(int number, int value);
    int getOption(int number) const;
    void setNavigationKey(int slot, int keyCode);
    // Whom to tell of a call that fails; none by default.
    void watchFailures(KitFailureWatch watch);
    // Fills the whole screen with blanks in the attribute.
    void clearScreen(Attr attr);

    // --- windows ---------------------------------------------------------
    // Opens a window and makes it current. openWindow keeps the covered
    // screen and puts it back on closeWindow; openWindowNoSave does not.
    // Opening a number that is open replaces that window.
    int openWindow(int left, int top, int right, int bottom, int frameStyle, Attr colour,
                   const std::string& title, int window);
    int openWindowNoSave(int left, int top, int right, int bottom, int frameStyle, Attr colour,
                         const std::string& title, int window);
    int closeWindow(int window);
    // position 0: centred; n > 0: from the n-th border column. The title is
    // written between the frame's bracket characters with a blank each side;
    // the border around it and the brackets keep the frame's colour (the one
    // the window was opened with), and colour 0 writes the title in it too.
    int setWindowTitle(int window, int position, Attr colour, const std::string& text);
    // The colour of clearing and of texts written with colour 0; the frame
    // keeps its own.
    int setWindowColour(int window, Attr colour);
    int clearWindow(int window);
    int clearArea(int window, int firstColumn, int firstRow, int lastColumn, int lastRow);
    // Inside size of a window (0, 0 for none).
    int insideWidth(int window) const;
    int insideHeight(int window) const;

    // --- text ------------------------------------------------------------
    // "~" starts a new line at column 0; a line that reaches the right edge
    // continues on the next row; writing below the last row scrolls.
    int printAt(int window, int column, int row, Attr colour, const std::string& text);
    // Starts at column (inside width - length) div 2.
    int printCentred(int window, int row, Attr colour, const std::string& text);
    // Writes at the window's cursor (where the last text ended); character 12
    // clears the window and puts the cursor home.
    int printAtCursor(int window, const std::string& text);
    // printAt in which "\s" + two hex digits switch to that colour and "\q"
    // switches back (either letter in either case).
    int printFormatted(int window, int column, int row, Attr colour, const std::string& text);

    // --- dialog items ------------------------------------------------------
    // An item set lives in one window; items are numbered 1 to count.
    // Values that an item edits are the caller's and must outlive the set.
    int beginItems(int window, int count, int firstCurrent);
    // A button in a box of frameStyle (0 none, 1 single, 2 double): the box's
    // top-left corner at column, row; the text on the row below, one column in.
    // ENTER, SPACE or a click presses it (completed). hotKey 0 for none.
    int defineButton(int item, const Button& button);
    // A check box: the mark (option 10 or 11) at column, the text from column+1.
    // SPACE or a click toggles state (completed, chosen = the new state).
    int defineCheckBox(int item, const CheckBox& box, int& state);
    // A radio button: the mark (code 9 unchosen, code 7 chosen) at column, a
    // blank, the text from column+2; the text is bright (textColour) while it
    // has the focus and in markColour otherwise. SPACE or a click marks it and
    // unmarks the others of its group (completed, chosen 1).
    int defineRadioButton(int item, const RadioButton& button);
    // A list box framed by option 4's frame: the frame's top-left corner at
    // column, row; width characters and visibleRows entries inside; a scroll
    // bar on the right frame when there are more entries than rows. Up, Down,
    // PgUp, PgDn, Home, End move the bar; ENTER or a click on an entry chooses
    // it (completed, chosen = entry number from 1).
    int defineListBox(int item, const ListBox& list, const std::vector<std::string>& entries);
    // A list shown in columns: entries fill row by row (left to right, then
    // the next row); framed like a list box; Left and Right move by one entry,
    // Up and Down by one row; otherwise as defineListBox.
    int defineColumnList(int item, const ColumnList& list,
                         const std::vector<std::string>& entries);
    // A text entry that edits text in place, as wide as the text: the label at
    // column, row; the frame's left edge right after it; the text one column
    // further; the frame runs one row above and below (frameStyle 0: no
    // frame). The text is shown in the window's colour at definition time.
    int defineTextEntry(int item, const TextEntry& entry, std::string& text);
    // A picture field that edits text (as long as the picture) in place.
    // "#" takes digits (and - + . E e with pictureOption::numberSigns), "}"
    // takes any character and upper-cases letters; other picture characters
    // are fixed and copied into the text when the field is defined. The
    // highlight shows the editable positions from the moment the field gets
    // the focus until the first key, taken or not; fill is shown for a blank
    // editable position. The first accepted character after the focus came
    // (by key, setCurrentItem or a click) clears the editable positions and
    // goes into the first one; cursor keys before it leave that so, Del and
    // Backspace edit the old value instead. The same holds for text entries.
    int definePictureField(int item, const PictureField& field, std::string& text);
    // Runs the current item set until something must be reported.
    ItemsReport runItems();
    int setCurrentItem(int item);
    int currentItem() const;
    // command 3: redraw the item as the current one.
    int sendItemCommand(int item, int command);
    void saveItemSet(ItemStore& store);
    void restoreItemSet(const ItemStore& store);

    // --- message boxes -----------------------------------------------------
    // A modal box of lines + 6 rows by width + 2 columns, centred on the
    // screen; the text from the inside's top-left cell ("~" starts a new
    // line); the buttons on inside row lines + 1, spread evenly. ENTER or
    // SPACE chooses the button with the focus, a click chooses a button; TAB,
    // Shift-TAB and the arrows move between them; ESC does nothing. The
    // covered screen comes back. Returns the chosen button's number (from 1).
    int messageBox1(const std::string& button1, int frameStyle, Attr colour,
                    const std::string& text, int lines, int width, Attr buttonColour);
    int messageBox2(const std::string& button1, const std::string& button2, int frameStyle,
                    Attr colour, const std::string& text, int lines, int width, Attr buttonColour);
    int messageBox3(const std::string& button1, const std::string& button2,
                    const std::string& button3, int frameStyle, Attr colour,
                    const std::string& text, int lines, int width, Attr buttonColour);

    // --- system services ------------------------------------------------------
    MousePress mouseButtonPress(int button);
    // Waits for a key and returns its code; mouse presses are dropped.
    int readKey();
    int fileExists(const std::string& name);
    // first true: start a search; false: the next entry. 0 when found.
    int findFile(const std::string& pattern, int attributes, bool first, int& attribute,
                 std::string& name);
    std::string getCurrentDirectory(int drive);
    int getCurrentDrive();
    int checkDrive(int drive);

private:
    Platform& platform_;
    std::unique_ptr<KitState> state_;
};

// Keeps the kit's item set while it lives and puts it back when it ends,
// also on an early return: a dialog that defines items of its own opens one
// before its first beginItems, so the caller finds its own items (their
// values, places and current item) as it left them.
class ItemSetScope {
public:
    explicit ItemSetScope(Kit& kit) : kit_(kit) { kit_.saveItemSet(kept_); }
    ~ItemSetScope() { kit_.restoreItemSet(kept_); }
    ItemSetScope(const ItemSetScope&) = delete;
    ItemSetScope& operator=(const ItemSetScope&) = delete;

private:
    Kit& kit_;
    ItemStore kept_;
};

}  // namespace suntally
