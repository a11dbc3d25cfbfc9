/*
 * Finds a place's entry in the help table, lays it out as rows and shows them in a window until
 * ENTER or ESC. showHelp looks the entry up with helpText, and helpRows joins each line's key
 * names to its wrapped text and adds the paragraphs. helpNamesKey searches the same entries by key
 * code, so the key list serves both for display and for checking.
 */
#include "state/help.h"

#include <algorithm>

#include "platform/key_codes.h"
#include "rules/text_ops.h"
#include "state/background.h"

namespace suntally {

namespace {

constexpr int window = windowId::placeHelp;
constexpr Attr colour = Attr::of(Colour::white, Colour::blue);

// A line's own names win; otherwise its codes are named in order with one blank between them, so
// {space, enter} gives "SPACE ENTER".
std::string keyNames(const HelpKey& line) {
    if (!line.names.empty()) return line.names;
    std::string names;
    for (int key : line.keys) names += (names.empty() ? "" : " ") + keyName(key);
    return names;
}

}  // namespace

const HelpText& helpText(HelpPlace place) {
    const std::vector<HelpText>& texts = helpTexts();
    return *std::find_if(texts.begin(), texts.end(), [place](const HelpText& text) { return text.place == place; });
}

bool helpNamesKey(HelpPlace place, int key) {
    for (const HelpKey& line : helpText(place).keys)
        if (std::find(line.keys.begin(), line.keys.end(), key) != line.keys.end()) return true;
    return false;
}

std::string keyName(int key) {
    struct Named {
        int key;
        const char* name;
    };
    static const Named names[] = {
        {keys::enter, "ENTER"},   {keys::escape, "ESC"},      {keys::tab, "TAB"},     {keys::shiftTab, "Shift-TAB"},
        {keys::space, "SPACE"},   {keys::backspace, "Backspace"}, {keys::up, "Up"},   {keys::down, "Dn"},
        {keys::left, "Left"},     {keys::right, "Right"},     {keys::home, "Home"},   {keys::end, "End"},
        {keys::pageUp, "PgUp"},   {keys::pageDown, "PgDn"},   {keys::f11, "F11"},     {keys::f12, "F12"},
    };
    for (const Named& named : names)
        if (named.key == key) return named.name;
    // F1 to F10 lie 256 apart: f1 + 6 * 256 gives 6 + 1, "F7". F11 and F12 are outside that run
    // and stand in the table above.
    if (key >= keys::f1 && key <= keys::f10) return "F" + std::to_string((key - keys::f1) / 256 + 1);
    for (char letter = 'A'; letter <= 'Z'; ++letter)
        if (key == keys::altLetter(letter)) return std::string("Alt+") + letter;
    if (key > 32 && key < 127) return std::string(1, static_cast<char>(key));
    return "key " + std::to_string(key);
}

std::vector<std::string> helpRows(const HelpText& help) {
    std::vector<std::string> rows;
    for (const HelpKey& line : help.keys) {
        const std::vector<std::string> text = wrapWords(line.text, helpTextWidth - helpNamesWidth);
        // Only the first row of a wrapped text carries the names; the later ones start with 20
        // blanks to stay in the text column.
        for (std::size_t k = 0; k < text.size(); ++k)
            rows.push_back(padRight(k == 0 ? keyNames(line) : "", helpNamesWidth) + text[k]);
    }
    for (const std::string& paragraph : help.paragraphs) {
        rows.emplace_back();
        for (const std::string& line : wrapWords(paragraph, helpTextWidth)) rows.push_back(line);
    }
    return rows;
}

void showHelp(Program& program, HelpPlace place) {
    Kit& kit = program.kit;
    const HelpText& help = helpText(place);
    // Inside: 68 columns by 21 rows; the text from column 1, the way out on
    // the last row.
    kit.openWindow(6, 2, 75, 24, frame::doubleLine, colour, "HELP: " + help.title, window);
    std::vector<std::string> rows = helpRows(help);
    // Shrinks only, keeping rows 0 to 19 so that row 20 stays free for the way out.
    rows.resize(std::min<std::size_t>(rows.size(), helpTextRows));
    for (std::size_t r = 0; r < rows.size(); ++r)
        kit.printAt(window, 1, static_cast<int>(r), colour, literalText(rows[r]));
    kit.printAt(window, 1, 20, colour, "more: F1 again for the background pages      ENTER or ESC: back");
    for (;;) {
        const int key = kit.readKey();
        if (key == keys::enter || key == keys::escape) break;
        // The loop goes on afterwards, so leaving the background pages leads back to this window.
        if (key == keys::f1) showBackground(program);
    }
    kit.closeWindow(window);
}

}  // namespace suntally
