/*
 * Edits module files and wire files as text on one screen, a few header fields above a table of
 * rows. An EditorKind holds what differs between the two, and the Editor class runs either from
 * it. What is typed stays text until the kind's build turns it into file bytes, reads those back
 * with the program's own reader and gives the bytes or a reason; the status line and F2 both rest
 * on that result. The run functions load a file into texts, or start a new one, and return the
 * name last saved, empty when nothing was.
 */
#include "files/data_file_editors.h"

#include <algorithm>
#include <cstdio>
#include <functional>
#include <limits>
#include <optional>

#include "files/data_file_select.h"
#include "files/data_screen_look.h"
#include "files/file_loading.h"
#include "files/file_name_dialog.h"
#include "model/data_files.h"
#include "platform/key_codes.h"
#include "plot/plot_raster.h"
#include "rules/number_reading.h"
#include "rules/number_text.h"
#include "rules/text_ops.h"
#include "state/help.h"

namespace suntally {
namespace {

using dataLook::fieldAttr;
using dataLook::focusAttr;
using dataLook::hotAttr;
using dataLook::KeyWord;
using dataLook::textAttr;
constexpr Attr pictureAttr = Attr::of(Colour::yellow, Colour::blue);

constexpr int window = windowId::dataEditor;
// Both kinds' tables end at row 16, the count of rows stands at 17, and a status may take 18 and
// 19. A taller table would run into them.
constexpr int statusRow = 18, keyRow = 20;

// A field of the file's header: label, entry and unit on one row.
struct HeaderField {
    std::string label;
    int column, row, entryColumn, width;
    std::string unit{};
};

struct TableColumn {
    std::string heading;
    int width;
    int most = 0;  // characters a cell takes, when fewer than its width
};

// What is on show, as typed.
struct EditorTexts {
    // In the order of the kind's header fields, which is also the order of the ModuleHeader or
    // WireHeader enum that indexes it.
    std::vector<std::string> header;
    // A row has one cell for each column of the kind, blank ones included; the drawing and the
    // builds index cells without checking.
    std::vector<std::vector<std::string>> rows;
};

// What tells the two editors apart.
struct EditorKind {
    std::string title;
    HelpPlace help;
    std::vector<HeaderField> header;
    std::vector<TableColumn> columns;
    int tableTop, tableRows;  // the heading's row, and the rows below it
    std::string rowName;      // "Point"
    int mostRows;
    std::string full;         // why no row is added at mostRows
    DataFileSave save;
    std::string newName;
    // The bytes of the file the texts make, or the reason none is written.
    std::function<Result<std::string>(const EditorTexts&)> build;
    // The small picture of what is typed, when the kind has one.
    std::function<void(Kit&, const EditorTexts&)> picture = {};
};

// The limit keeps the narrowing to float in cellNumber in range: a typed 1e39 is refused as no
// number instead of overflowing.
constexpr double most = std::numeric_limits<float>::max();

// A typed number, or the refusal that names it.
Result<float> cellNumber(const std::string& text, const std::string& what) {
    const std::string value = trimBlanks(text);
    if (const std::optional<double> read = numberWithin(value, -most, most)) return static_cast<float>(*read);
    return failed(what + ": '" + value + "' is not a number");
}

// Trimmed so that a loaded number starts at the left edge of its cell, as a typed one does.
std::string cellText(float value) { return trimBlanks(numberItem(value)); }

// Column, text and key of the words on the key row, used both to draw them and to find the one
// under a press. They end before column 54, where draw() prints the navigation hint, which is no
// key word.
constexpr KeyWord keyWords[] = {
    {1, "F2 save", keys::f2},       {10, "Ins insert", keys::insert}, {22, "Del delete", keys::del},
    {34, "ESC leave", keys::escape}, {45, "F1 help", keys::f1},
};

// The screen's state and its keys. The focus is one number over everything that can be edited:
// header fields first, then the cells row by row. With the module's 5 header fields and 2 columns,
// focus 10 is row (10 - 5) / 2 = 2 and column (10 - 5) % 2 = 1, both counted from 0.
class Editor {
public:
    // saved_ is copied from texts_, not from the parameter, which has been moved from by then.
    // That relies on texts_ being declared before saved_.
    Editor(Program& program, const EditorKind& kind, EditorTexts texts, std::string offered)
        : program_(program), kit_(program.kit), kind_(kind), texts_(std::move(texts)), saved_(texts_),
          offered_(std::move(offered)) {}

    // Returns the name of the last successful save even when later changes are given up, so the
    // caller learns that a file was written.
    std::string run() {
        Platform& platform = program_.platform;
        for (;;) {
            draw();
            const std::optional<int> next =
                dataLook::nextScreenKey(platform, [this](int column, int row) { return pressed(column, row); });
            // Going round again without a key still draws, which is how a focus moved by a mouse
            // press comes to be shown.
            if (!next) continue;
            const int key = *next;
            if (key == keys::escape) {
                // When the user stays, the next draw() writes the usual status over the question.
                if (!changed() || askLeave()) return written_;
                continue;
            }
            handle(key);
        }
    }

private:
    int headerCount() const { return static_cast<int>(kind_.header.size()); }
    int columnCount() const { return static_cast<int>(kind_.columns.size()); }
    int rowCount() const { return static_cast<int>(texts_.rows.size()); }
    int cellCount() const { return headerCount() + rowCount() * columnCount(); }
    bool inTable() const { return focus_ >= headerCount(); }
    // Meaningful only with the focus in the table; for a header field the difference is negative.
    // The same holds for focusColumn.
    int focusRow() const { return (focus_ - headerCount()) / columnCount(); }
    int focusColumn() const { return (focus_ - headerCount()) % columnCount(); }
    // Compares texts, not numbers: 1.0 typed over 1 counts as a change, while typing the old text
    // back does not.
    bool changed() const { return texts_.header != saved_.header || texts_.rows != saved_.rows; }

    std::string& focusText() {
        if (!inTable()) return texts_.header[static_cast<std::size_t>(focus_)];
        return texts_.rows[static_cast<std::size_t>(focusRow())][static_cast<std::size_t>(focusColumn())];
    }
    int focusWidth() const {
        return inTable() ? kind_.columns[static_cast<std::size_t>(focusColumn())].width
                         : kind_.header[static_cast<std::size_t>(focus_)].width;
    }

    // The characters the field or cell with the focus takes.
    int focusRoom() const {
        // A header field takes as many characters as it is wide. A column may take fewer: the wire
        // file's label is drawn 5 wide but takes 4.
        if (!inTable()) return focusWidth();
        const TableColumn& column = kind_.columns[static_cast<std::size_t>(focusColumn())];
        return column.most > 0 ? column.most : column.width;
    }

    // Takes targets beyond either end and holds them to the first or last cell, so the arrow keys
    // need no checks of their own. It also ends a standing message, which lets the next draw()
    // show the check of the texts again; a message must therefore be set after the move, not
    // before.
    void moveTo(int cell) {
        focus_ = std::clamp(cell, 0, cellCount() - 1);
        fresh_ = true;
        status_.clear();
    }

    void handle(int key) {
        switch (key) {
            case keys::f1: showHelp(program_, kind_.help); redrawAll(); return;
            case keys::f2: save(); return;
            case keys::tab:
            case keys::enter:
                // On the last cell (or the header's last field of an empty
                // table) a new row is added at the end.
                if (focus_ == cellCount() - 1) {
                    appendRow();
                    return;
                }
                moveTo(focus_ + 1);
                return;
            case keys::right: moveTo(focus_ + 1); return;
            case keys::shiftTab:
            case keys::left: moveTo(focus_ - 1); return;
            // From the table's first row this goes to the last header field, whatever the column:
            // on the module's first Amps cell, focus 6, it gives min(6, 5) - 1 = 4, Isc. In the
            // header it steps back one field.
            case keys::up: moveTo(inTable() && focusRow() > 0 ? focus_ - columnCount() : std::min(focus_, headerCount()) - 1); return;
            // On the last row the target is held to the last cell, so the focus moves right along
            // the row instead of staying in its column.
            case keys::down: moveTo(inTable() ? std::min(focus_ + columnCount(), cellCount() - 1) : focus_ + 1); return;
            // A page is the number of rows on show. Near the top the column is kept: with 13 rows
            // to a page, row 20 leads to row 7 and row 5 to row 0.
            case keys::pageUp: if (inTable()) moveTo(std::max(headerCount() + focusColumn(), focus_ - columnCount() * kind_.tableRows)); return;
            case keys::pageDown:
                // The counterpart at the lower end: it stops on the last row, in the same column.
                if (inTable()) moveTo(std::min(focus_ + columnCount() * kind_.tableRows, headerCount() + (rowCount() - 1) * columnCount() + focusColumn()));
                return;
            case keys::insert: insertRow(); return;
            case keys::del: deleteRow(); return;
            case keys::backspace:
            case 127:
                // pop_back on an empty string is undefined, hence the test.
                if (!focusText().empty()) focusText().pop_back();
                // After a backspace, typing goes on behind what is left instead of replacing it.
                fresh_ = false;
                return;
            default:
                if (key >= 32 && key < 127) {
                    std::string& text = focusText();
                    // The first character typed after a move replaces the whole text; the ones
                    // after it are appended. A loaded text longer than its room is not cut, it
                    // just takes no more characters.
                    if (fresh_) text.clear();
                    fresh_ = false;
                    if (static_cast<int>(text.size()) < focusRoom()) text += static_cast<char>(key);
                }
                return;
        }
    }

    // Besides answering, this leaves the reason in the status. Its callers return at once, since a
    // moveTo would clear it.
    bool full() {
        if (rowCount() < kind_.mostRows) return false;
        status_ = kind_.full;
        return true;
    }

    // In the table the new row goes above the focused one, and since it takes over that index, the
    // focus lands on it in the same column. From the header it goes to the end, with the focus in
    // the first column.
    void insertRow() {
        if (full()) return;
        const int row = inTable() ? focusRow() : rowCount();
        const int column = inTable() ? focusColumn() : 0;
        texts_.rows.insert(texts_.rows.begin() + row, std::vector<std::string>(static_cast<std::size_t>(columnCount())));
        moveTo(headerCount() + row * columnCount() + column);
    }

    void appendRow() {
        if (full()) return;
        texts_.rows.emplace_back(static_cast<std::size_t>(columnCount()));
        moveTo(headerCount() + (rowCount() - 1) * columnCount());
    }

    void deleteRow() {
        if (!inTable()) return;
        const int row = focusRow(), column = focusColumn();
        texts_.rows.erase(texts_.rows.begin() + row);
        // With no rows left the last header field is the last cell there is.
        if (rowCount() == 0) moveTo(headerCount() - 1);
        else moveTo(headerCount() + std::min(row, rowCount() - 1) * columnCount() + column);
    }

    std::string lowerRowName() const {
        std::string name = kind_.rowName;
        // Expects a name that starts with a capital A to Z: "Point" gives "point".
        name[0] = static_cast<char>(name[0] - 'A' + 'a');
        return name;
    }

    void save() {
        // Texts that make no sound file stop here, before a name is asked for, so no file is
        // written from them.
        const Result<std::string> bytes = kind_.build(texts_);
        if (!bytes.ok()) {
            showMessage(program_, "~" + boxLines("Not saved: " + bytes.failure().reason + "."));
            redrawAll();
            return;
        }
        const std::string name = saveDataFileAs(program_, kind_.save, offered_, bytes.value());
        redrawAll();
        // An empty name means nothing was saved: the texts still count as changed, and the name
        // offered stays.
        if (name.empty()) return;
        written_ = offered_ = name;
        // From here on changed() measures against what was just written, so ESC leaves without
        // asking.
        saved_ = texts_;
        status_ = "Saved as " + name + ".";
    }

    // Y leaves, any other key or a click elsewhere stays.
    bool askLeave() {
        Platform& platform = program_.platform;
        const std::string question = "The changes are not saved. Leave without saving them?  Y yes  N no";
        // The question is 66 characters long, below the 76 at which showStatus wraps, so it stays
        // on the one row the press is tested against.
        showStatus(question, hotAttr);
        // showStatus puts a blank before the text, hence the 1: "Y yes" is found at 55 and so
        // covers columns 56 to 60.
        const int yes = 1 + static_cast<int>(question.find("Y yes"));
        platform.refresh();
        for (;;) {
            const InputEvent event = platform.nextEvent();
            if (event.kind == InputEvent::Kind::mouse) {
                platform.consumePress(event.button);
                if (event.button != 0) continue;
                // Events count screen cells while the window's inside starts one column and two
                // rows further in; draw() adds the same 1 and 2 to place the cursor.
                return event.row - 2 == statusRow && event.column - 1 >= yes && event.column - 1 < yes + 5;
            }
            return event.key == 'y' || event.key == 'Y';
        }
    }

    // A press at an inside cell: focus moves to a field or cell there, or
    // the key of a key word.
    int pressed(int column, int row) {
        if (row == keyRow) return dataLook::keyWordAt(keyWords, column);
        for (int k = 0; k < headerCount(); ++k) {
            const HeaderField& field = kind_.header[static_cast<std::size_t>(k)];
            if (row == field.row && column >= field.entryColumn && column < field.entryColumn + field.width) moveTo(k);
        }
        const int line = row - kind_.tableTop - 1;
        if (line >= 0 && line < kind_.tableRows && top_ + line < rowCount()) {
            // The row number takes 6 columns and two blanks follow a cell, as in draw(). The
            // module's Volts thus cover columns 6 to 15 and its Amps 18 to 27; a press in the gap
            // moves nothing.
            int left = 6;
            for (int c = 0; c < columnCount(); ++c) {
                const int width = kind_.columns[static_cast<std::size_t>(c)].width;
                if (column >= left && column < left + width)
                    moveTo(headerCount() + (top_ + line) * columnCount() + c);
                left += width + 2;
            }
        }
        // No key to handle: a press on a cell has done its work through moveTo.
        return 0;
    }

    // Draws nothing itself: the next draw() clears the window first. Needed after another window
    // or dialog has been shown over the screen.
    void redrawAll() { drawn_ = false; }

    // The status on its row and, when it takes two, the blank row below.
    void showStatus(const std::string& text, Attr colour) {
        // Both rows are padded to 78 columns so that a shorter status wipes a longer one. Words
        // beyond the second line are dropped.
        const std::vector<std::string> lines = wrapWords(text, 76);
        for (std::size_t k = 0; k < 2; ++k)
            kit_.printAt(window, 0, statusRow + static_cast<int>(k), colour,
                         literalText(padRight(" " + (k < lines.size() ? lines[k] : std::string()), 78)));
    }

    Attr cellColour(int cell) const { return cell == focus_ ? focusAttr : fieldAttr; }

    // Runs before each wait for input. The window is cleared only after redrawAll(); otherwise
    // everything is printed over itself, which is why the texts are padded to their full width.
    void draw() {
        if (!drawn_) {
            kit_.clearWindow(window);
            dataLook::drawKeyWords(kit_, window, keyRow, keyWords);
            kit_.printAt(window, 54, keyRow, textAttr, "Tab Up Down PgUp PgDn");
            drawn_ = true;
        }
        for (int k = 0; k < headerCount(); ++k) {
            const HeaderField& field = kind_.header[static_cast<std::size_t>(k)];
            kit_.printAt(window, field.column, field.row, textAttr, field.label);
            kit_.printAt(window, field.entryColumn, field.row, cellColour(k),
                         literalText(padRight(texts_.header[static_cast<std::size_t>(k)], static_cast<std::size_t>(field.width))));
            if (!field.unit.empty())
                kit_.printAt(window, field.entryColumn + field.width + 1, field.row, textAttr, field.unit);
        }
        if (inTable()) {
            // Scrolls just far enough to show the focused row: with 13 rows on show from 0, a
            // focus on row 13 makes the top 13 - 13 + 1 = 1. While the focus is in the header the
            // table keeps its place.
            if (focusRow() < top_) top_ = focusRow();
            if (focusRow() >= top_ + kind_.tableRows) top_ = focusRow() - kind_.tableRows + 1;
        }
        std::string heading = padRight(kind_.rowName, 6);
        for (const TableColumn& column : kind_.columns)
            heading += padRight(column.heading, static_cast<std::size_t>(column.width + 2));
        kit_.printAt(window, 0, kind_.tableTop, hotAttr, heading);
        for (int r = 0; r < kind_.tableRows; ++r) {
            const int row = top_ + r, line = kind_.tableTop + 1 + r;
            int left = 6;
            // Lines past the last row are still printed, as blanks, or a deleted row would stay on
            // the screen.
            const bool shown = row < rowCount();
            char number[16];
            std::snprintf(number, sizeof number, "%4d  ", row + 1);
            kit_.printAt(window, 0, line, textAttr, shown ? std::string(number) : std::string(6, ' '));
            for (int c = 0; c < columnCount(); ++c) {
                const int width = kind_.columns[static_cast<std::size_t>(c)].width;
                if (shown)
                    kit_.printAt(window, left, line, cellColour(headerCount() + row * columnCount() + c),
                                 literalText(padRight(texts_.rows[static_cast<std::size_t>(row)][static_cast<std::size_t>(c)],
                                                      static_cast<std::size_t>(width))));
                else kit_.printAt(window, left, line, textAttr, std::string(static_cast<std::size_t>(width), ' '));
                kit_.printAt(window, left + width, line, textAttr, "  ");
                left += width + 2;
            }
        }
        if (kind_.picture) kind_.picture(kit_, texts_);
        std::string status = status_;
        if (status.empty()) {
            // With no message standing, the texts go through the full build at each draw, so a
            // build must have no effect beyond its result and be quick enough to run on every key.
            const Result<std::string> bytes = kind_.build(texts_);
            status = bytes.ok() ? "Sound: the file reads back as it stands." : "Not yet: " + bytes.failure().reason + ".";
        }
        const std::string counted = std::to_string(rowCount()) + " of " + std::to_string(kind_.mostRows);
        showStatus(status, textAttr);
        kit_.printAt(window, 0, statusRow - 1, textAttr, padRight(" " + counted + " " + lowerRowName() + "s", 30));
        // The cursor stands behind the focused text.
        int column = 0, row = 0;
        if (inTable()) {
            column = 6;
            for (int c = 0; c < focusColumn(); ++c) column += kind_.columns[static_cast<std::size_t>(c)].width + 2;
            row = kind_.tableTop + 1 + focusRow() - top_;
        } else {
            column = kind_.header[static_cast<std::size_t>(focus_)].entryColumn;
            row = kind_.header[static_cast<std::size_t>(focus_)].row;
        }
        // Held to the last column of the entry, so the cursor does not leave a full field.
        const int typed = std::min(static_cast<int>(focusText().size()), focusWidth() - 1);
        // On a fresh text the cursor stands on the first character, a sign that typing will
        // replace it.
        program_.platform.setCursor(1 + column + (fresh_ ? 0 : typed), 2 + row, true);
    }

    Program& program_;
    Kit& kit_;
    // Only a reference: the kind has to outlive the editor, as the locals of the run functions do.
    const EditorKind& kind_;
    EditorTexts texts_, saved_;
    std::string offered_, written_, status_;
    // top_ is the index of the table row on the first line under the heading.
    int focus_ = 0, top_ = 0;
    bool fresh_ = true, drawn_ = false;
};

std::string runEditor(Program& program, const EditorKind& kind, EditorTexts texts, const std::string& offered) {
    Kit& kit = program.kit;
    ItemSetScope keep(kit);
    dataLook::openDataScreen(kit, window, kind.title);
    Editor editor(program, kind, std::move(texts), offered);
    const std::string written = editor.run();
    // draw() left the cursor showing in a cell; it is turned off before the window goes.
    program.platform.setCursor(0, 0, false);
    kit.closeWindow(window);
    return written;
}

// ---------------------------------------------------------------------
// The module file.

enum ModuleHeader : std::size_t { moduleTitle, modulePrice, moduleTemperature, moduleIrradiance, moduleIsc };

// The curve the texts make, on the coefficients of base; the number of
// points in count.
Result<ModuleCurve> typedCurve(const EditorTexts& texts, const ModuleCurve& base, float& price) {
    // Starting from base keeps what the screen does not show, the coefficients and the carried
    // model among them.
    ModuleCurve curve = base;
    curve.title = trimBlanks(texts.header[moduleTitle]);
    // Names and targets run in the order of ModuleHeader. The title's places are blank because the
    // loop starts at the price, which goes to its own variable as the curve has no member for it
    // here.
    const char* names[] = {"", "Price", "Temperature", "Irradiance", "Isc"};
    float* values[] = {nullptr, &price, &curve.temperature, &curve.irradiance, &curve.shortCircuitCurrent};
    for (std::size_t k = modulePrice; k <= moduleIsc; ++k) {
        const Result<float> read = cellNumber(texts.header[k], names[k]);
        if (!read.ok()) return read.failure();
        *values[k] = read.value();
    }
    // Clears base's points first, or those behind the last typed row would remain in the curve.
    curve.volts.fill(0);
    curve.amps.fill(0);
    for (std::size_t k = 0; k < texts.rows.size() && k < curve.volts.size(); ++k) {
        const std::string point = "Point " + std::to_string(k + 1);
        const Result<float> volts = cellNumber(texts.rows[k][0], point + " volts");
        if (!volts.ok()) return volts.failure();
        const Result<float> amps = cellNumber(texts.rows[k][1], point + " amps");
        if (!amps.ok()) return amps.failure();
        curve.volts[k] = volts.value();
        curve.amps[k] = amps.value();
    }
    return curve;
}

// Equality is exact, and over the whole arrays. Title and price are left out on purpose of the
// test: a file with just those changed still keeps its carried model.
bool samePoints(const ModuleCurve& a, const ModuleCurve& b) {
    return a.volts == b.volts && a.amps == b.amps && a.temperature == b.temperature &&
           a.irradiance == b.irradiance && a.shortCircuitCurrent == b.shortCircuitCurrent;
}

void drawCurvePicture(Kit& kit, const EditorTexts& texts) {
    constexpr int left = 34, top = 4, columns = 42, rows = 12;
    std::vector<PlotPoint> points;
    double topVolts = 0, topAmps = 0;
    for (const auto& row : texts.rows) {
        const std::optional<double> v = numberWithin(trimBlanks(row[0]), -most, most);
        const std::optional<double> a = numberWithin(trimBlanks(row[1]), -most, most);
        // Rows that are blank or half typed are skipped, so the picture can follow the typing; the
        // line then joins the points on either side.
        if (!v || !a) continue;
        // The picture starts at zero volts and amps, so negative values are drawn on its edge.
        points.push_back({std::max(0.0, *v), std::max(0.0, *a)});
        topVolts = std::max(topVolts, *v);
        topAmps = std::max(topAmps, *a);
    }
    // Isc may lie above the highest point, so it also counts for the height of the amps axis.
    if (const std::optional<double> isc = numberWithin(trimBlanks(texts.header[moduleIsc]), 0, most))
        topAmps = std::max(topAmps, *isc);
    // Without a positive value the axis runs from a top of 1, which keeps its range from being
    // empty.
    const PlotAxis volts = roundAxis(topVolts > 0 ? topVolts : 1), amps = roundAxis(topAmps > 0 ? topAmps : 1);
    PlotRaster raster(columns, rows, volts, amps);
    for (std::size_t k = 0; k < points.size(); ++k) {
        // The dot makes a single point visible; from the second on, lines join the points in the
        // order of the rows.
        if (k == 0) raster.drawDot(points[k], PlotRole::curve);
        else raster.drawLine(points[k - 1], points[k], PlotRole::curve);
    }
    for (int r = 0; r < rows; ++r) {
        std::string line;
        for (int c = 0; c < columns; ++c) line += static_cast<char>(raster.cell(c, r).glyph);
        kit.printAt(window, left, top + r, pictureAttr, literalText(line));
    }
    kit.printAt(window, left, top - 1, textAttr, padRight(cellText(static_cast<float>(amps.maximum)) + " A", 20));
    // 34 columns on the left and 8 on the right make up the picture's 42, so the highest voltage
    // ends at its right edge.
    kit.printAt(window, left, top + rows, textAttr,
                padRight("0 V", static_cast<std::size_t>(columns - 8)) +
                    padLeft(cellText(static_cast<float>(volts.maximum)) + " V", 8));
}

EditorKind moduleKind(const Program& program, const ModuleCurve& base) {
    EditorKind kind;
    kind.title = "MODULE FILE";
    kind.help = HelpPlace::moduleEditor;
    // Must stay in the order of ModuleHeader: typedCurve and moduleTexts use the enum's values as
    // places in this list.
    kind.header = {{"Title", 1, 0, 14, 40},
                   {"Price", 1, 1, 14, 10, "dollars"},
                   {"Temperature", 34, 1, 47, 8, "C"},
                   {"Irradiance", 1, 2, 14, 10, "W/m2"},
                   {"Isc", 34, 2, 47, 8, "A"}};
    kind.columns = {{"Volts", 10}, {"Amps", 10}};
    kind.tableTop = 3;
    kind.tableRows = 13;
    kind.rowName = "Point";
    kind.mostRows = curvePoints - coefficientItemSlots;
    kind.full = "At most " + std::to_string(kind.mostRows) + " points: " + std::to_string(coefficientItemSlots) +
                " of the file's " + std::to_string(curvePoints) + " slots carry the coefficients.";
    kind.save = {"SAVE MODULE FILE", "SAVE THE MODULE AS:", ".MOD"};
    kind.newName = "NEW.MOD";
    // Runs long after this function has returned, so base is held as a copy; program is held by
    // reference and has to outlive the kind.
    kind.build = [&program, base](const EditorTexts& texts) -> Result<std::string> {
        float price = 0;
        const Result<ModuleCurve> typed = typedCurve(texts, base, price);
        if (!typed.ok()) return typed.failure();
        const ModuleCurve& curve = typed.value();
        if (const Outcome order = checkCurveOrder(curve, static_cast<int>(texts.rows.size())); !order.ok())
            return order.failure();
        // The model carried by the file belongs to its points: kept while
        // they are as they were and leave it room behind the coefficients,
        // fitted afresh on load otherwise.
        const bool room = pointsWithEnd(curve) + carriedItemSlots <= static_cast<std::size_t>(curvePoints);
        const std::string bytes =
            moduleFileBytes(curve, price, base.model.carried && samePoints(curve, base) && room);
        // Reads the bytes back as a load would, into a curve that is then dropped, so a file the
        // program could not open again is refused while it can still be corrected.
        ModuleCurve read;
        float readPrice = 0;
        if (const Outcome loaded = readModuleBytes(program, bytes, read, readPrice); !loaded.ok())
            return failed("the program would refuse the file: it " + loaded.reason());
        // Catches a title that loads without an error but comes back different from the one typed.
        if (read.title != curve.title) return failed("the title cannot be written as typed (a double quote?)");
        return bytes;
    };
    kind.picture = drawCurvePicture;
    return kind;
}

EditorTexts moduleTexts(const ModuleCurve& curve, float price) {
    EditorTexts texts;
    texts.header = {curve.title, cellText(price), cellText(curve.temperature), cellText(curve.irradiance),
                    cellText(curve.shortCircuitCurrent)};
    for (std::size_t k = 0; k < pointsWithEnd(curve); ++k)
        texts.rows.push_back({cellText(curve.volts[k]), cellText(curve.amps[k])});
    return texts;
}

// ---------------------------------------------------------------------
// The wire file.

enum WireHeader : std::size_t { wireTitle, wireConstruction, wireWeight, wireResistivity, wireCoefficient, wireTemperature };

Result<std::string> wireBytes(const EditorTexts& texts) {
    WireTable table;
    table.title = trimBlanks(texts.header[wireTitle]);
    table.construction = trimBlanks(texts.header[wireConstruction]);
    // In the order of WireHeader; the title and construction are texts, so their places stay blank
    // and the loop starts at the weight.
    const char* names[] = {"", "", "Weight", "Resistivity", "Temp. coefficient", "Conductor temp."};
    float* values[] = {nullptr, nullptr, &table.lbsPerCmf, &table.ohmsPerCmfAt0, &table.tempCoefficient,
                       &table.temperature};
    for (std::size_t k = wireWeight; k <= wireTemperature; ++k) {
        const Result<float> read = cellNumber(texts.header[k], names[k]);
        if (!read.ok()) return read.failure();
        *values[k] = read.value();
    }
    // Bounds the loop below to the table's own rows, however many the texts hold.
    table.rowCount = static_cast<int>(std::min(texts.rows.size(), table.rows.size()));
    for (int k = 0; k < table.rowCount; ++k) {
        const auto& row = texts.rows[static_cast<std::size_t>(k)];
        WireRow& out = table.rows[static_cast<std::size_t>(k)];
        const std::string gauge = "Gauge " + std::to_string(k + 1);
        out.gauge = trimBlanks(row[0]);
        float* numbers[] = {&out.circularMils, &out.ampacity, &out.pricePerFoot};
        const char* what[] = {" circular mils", " ampacity", " price"};
        for (std::size_t c = 0; c < 3; ++c) {
            // Cell 0 is the label, so number c stands in cell c + 1: the price, c = 2, is read
            // from cell 3.
            const Result<float> read = cellNumber(row[c + 1], gauge + what[c]);
            if (!read.ok()) return read.failure();
            *numbers[c] = read.value();
        }
    }
    if (const Outcome order = checkGaugeOrder(table); !order.ok()) return order.failure();
    const std::string bytes = wireFileBytes(table);
    WireTable read;
    if (const Outcome loaded = parseWireFile(bytes, read); !loaded.ok())
        return failed("the program would refuse the file: it " + loaded.reason());
    if (read.title != table.title || read.construction != table.construction)
        return failed("the title or construction cannot be written as typed (a double quote?)");
    // Labels are trimmed before they are compared, so blanks around one that was read back are no
    // reason to refuse it.
    for (int k = 0; k < table.rowCount; ++k)
        if (trimBlanks(read.rows[static_cast<std::size_t>(k)].gauge) != table.rows[static_cast<std::size_t>(k)].gauge)
            return failed("gauge " + std::to_string(k + 1) + "'s label cannot be written as typed");
    return bytes;
}

EditorKind wireKind() {
    EditorKind kind;
    kind.title = "WIRE FILE";
    kind.help = HelpPlace::wireEditor;
    kind.header = {{"Title", 1, 0, 19, 40},
                   {"Construction", 1, 1, 19, 40},
                   {"Weight", 1, 2, 19, 12, "lbs/cmf"},
                   {"Resistivity 0 C", 40, 2, 56, 12, "ohm-cmf"},
                   {"Temp. coefficient", 1, 3, 19, 12, "/C"},
                   {"Conductor temp.", 40, 3, 56, 12, "C"}};
    // A wire file's label has at most 4 characters.
    kind.columns = {{"Label", 5, 4}, {"Circ. mils", 12}, {"Ampacity A", 12}, {"Price $/ft", 12}};
    kind.tableTop = 4;
    kind.tableRows = 12;
    kind.rowName = "Gauge";
    // One fewer than the table's slots; insertRow and appendRow stop here through full().
    kind.mostRows = gaugeSlots - 1;
    kind.full = "A wire file holds at most " + std::to_string(kind.mostRows) + " gauges.";
    kind.save = {"SAVE WIRE FILE", "SAVE THE WIRE TABLE AS:", ".WIR"};
    kind.newName = "NEW.WIR";
    kind.build = wireBytes;
    return kind;
}

EditorTexts wireTexts(const WireTable& table) {
    EditorTexts texts;
    texts.header = {table.title, table.construction, cellText(table.lbsPerCmf), cellText(table.ohmsPerCmfAt0),
                    cellText(table.tempCoefficient), cellText(table.temperature)};
    for (int k = 0; k < table.rowCount; ++k) {
        const WireRow& row = table.rows[static_cast<std::size_t>(k)];
        // The cells follow the order of wireKind's columns, the order in which wireBytes reads
        // them back.
        texts.rows.push_back({trimBlanks(row.gauge), cellText(row.circularMils), cellText(row.ampacity),
                              cellText(row.pricePerFoot)});
    }
    return texts;
}

// The file in use named in full: a name without its drive or its folder
// (as a user file may hold it) is on the current drive and in its current
// folder, whatever folder the chooser shows.
std::string fullName(Kit& kit, const std::string& name) {
    const bool drive = name.size() >= 2 && name[1] == ':';
    // Drives count from 1 for A, so current drive 3 gives 'A' + 3 - 1, the letter C.
    const std::string letter = drive ? name.substr(0, 2) : std::string(1, static_cast<char>('A' + kit.getCurrentDrive() - 1)) + ":";
    const std::string rest = drive ? name.substr(2) : name;
    // A path from the root needs no folder put before it.
    if (!rest.empty() && rest[0] == '\\') return letter + rest;
    // The letter may be in either case: both c and C ask for the folder of drive 3.
    std::string folder = trimTrailingBlanks(kit.getCurrentDirectory(letter[0] - (letter[0] >= 'a' ? 'a' : 'A') + 1));
    if (!folder.empty() && folder[0] == '\\') folder.erase(0, 1);
    // A backslash follows the folder only when there is one: on C, PV.MOD becomes C:\DATA\PV.MOD
    // in the folder DATA and C:\PV.MOD in the root.
    return letter + "\\" + folder + (folder.empty() ? "" : "\\") + rest;
}

bool sameFile(Kit& kit, const std::string& written, const std::string& inUse) {
    // Case is ignored, and only the name in use is completed, so written must already be in full.
    // With no file in use the answer is no; an empty written matches nothing either.
    return !inUse.empty() && upperCase(written) == upperCase(fullName(kit, inUse));
}

}  // namespace

std::string runModuleEditor(Program& program, const std::string& folder, const std::string& file) {
    ModuleCurve curve;
    // The conditions a new module starts with; loading a file puts its own in their place.
    curve.temperature = 25;
    curve.irradiance = 1000;
    float price = 0;
    if (!file.empty() && !readAndTake(program, file, [&](const std::string& bytes) {
            return readModuleBytes(program, bytes, curve, price);
        }))
        return {};
    EditorTexts texts = moduleTexts(curve, price);
    if (file.empty()) {
        // A new file's Isc is left blank rather than shown as the curve's initial value, so the
        // user has to type one before the build succeeds.
        texts.header[moduleIsc].clear();
        texts.rows.clear();
    }
    // The curve as loaded becomes the build's base, the one typed points are compared with to
    // decide whether the carried model is kept.
    const EditorKind kind = moduleKind(program, curve);
    return runEditor(program, kind, std::move(texts), file.empty() ? folder + kind.newName : file);
}

std::string runWireEditor(Program& program, const std::string& folder, const std::string& file) {
    WireTable table;
    if (!file.empty() &&
        !readAndTake(program, file, [&](const std::string& bytes) { return parseWireFile(bytes, table); }))
        return {};
    const EditorKind kind = wireKind();
    return runEditor(program, kind, wireTexts(table), file.empty() ? folder + kind.newName : file);
}

ChooserAction moduleEditorAction(Program& program) {
    return {keys::altLetter('E'), 24, 20, "Alt+E", "edit", [&program](const std::string& folder, const std::string& chosen) {
                const std::string written = runModuleEditor(program, folder, chosen);
                // The chooser gets a name back only when the file just written is the one the
                // system uses; a save under another name, or none, gives an empty text.
                return sameFile(program.kit, written, program.system.moduleFileName) ? written : std::string();
            }};
}

ChooserAction wireEditorAction(Program& program) {
    // Works as the module's action does, but compares with the system's wire file. The program is
    // held by reference and has to outlive the action.
    return {keys::altLetter('E'), 3, 20, "Alt+E", "edit", [&program](const std::string& folder, const std::string& chosen) {
                const std::string written = runWireEditor(program, folder, chosen);
                return sameFile(program.kit, written, program.system.wireFileName) ? written : std::string();
            }};
}

}  // namespace suntally
