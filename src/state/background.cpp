/*
 * Turns the bytes of a document into screen lines and a list of its headings, then lets the user
 * browse them in a full-screen window. showBackgroundFile reads the whole file before the window
 * opens, backgroundText builds the lines and topics, and Pages alternates between topic list and
 * text page until ESC leaves the list. Both views share top_, the first line shown, which the list
 * sets and the text page scrolls. findWord keeps no state: the page hands it the last match and
 * gets the next one.
 */
#include "state/background.h"

#include <algorithm>
#include <fstream>
#include <sstream>

#include "platform/cp437.h"
#include "platform/key_codes.h"
#include "platform/program_data.h"
#include "rules/text_ops.h"

namespace suntally {

namespace {

constexpr int window = windowId::background;
constexpr Attr colour = Attr::of(Colour::white, Colour::blue);
constexpr Attr marked = Attr::of(Colour::black, Colour::lightGrey);
constexpr int width = 78;      // the inside of the window
constexpr int pageRows = 22;   // rows 0 to 21 hold text, row 22 the keys
constexpr int keyRow = 22;
constexpr int firstTopicRow = 2, topicRows = 19;
constexpr std::size_t longestWord = 30;
const char* const documentName = "ADVANCED.DOC";

// The UTF-8 character starting at bytes[at]: its length and code, or length
// 0 when the bytes there are no such character.
int utf8Length(const std::string& bytes, std::size_t at, char32_t& code) {
    const auto byte = [&](std::size_t k) { return static_cast<unsigned char>(bytes[k]); };
    const unsigned char lead = byte(at);
    const int length = lead >= 0xC2 && lead < 0xE0 ? 2 : lead >= 0xE0 && lead < 0xF0 ? 3 : lead >= 0xF0 && lead < 0xF5 ? 4 : 0;
    // Checked before the loop, which would otherwise read past the end for a character cut off
    // there.
    if (length == 0 || at + static_cast<std::size_t>(length) > bytes.size()) return 0;
    // The mask keeps the lead byte's share of the code: 0x1F, 0x0F or 0x07 for 2, 3 or 4 bytes. C2
    // B0 gives 2, then 2 * 64 + 0x30 = 0xB0, the degree sign.
    code = lead & (0x7F >> length);
    for (int k = 1; k < length; ++k) {
        const unsigned char next = byte(at + static_cast<std::size_t>(k));
        if ((next & 0xC0) != 0x80) return 0;
        code = (code << 6) | (next & 0x3F);
    }
    return length;
}

// The underline may have any length but must hold nothing except "="; backgroundText has already
// trimmed its trailing blanks, so those do not spoil it.
bool isHeading(const std::string& line, const std::string& below) {
    std::size_t digits = 0;
    while (digits < line.size() && line[digits] >= '0' && line[digits] <= '9') ++digits;
    if (digits == 0 || line.compare(digits, 2, ". ") != 0) return false;
    return !below.empty() && below.find_first_not_of('=') == std::string::npos;
}

// Holds the kit and the text by reference, so both must outlive the object.
class Pages {
public:
    Pages(Kit& kit, const BackgroundText& text) : kit_(kit), text_(text) {}

    void run() {
        kit_.openWindow(1, 1, 80, 25, frame::single, colour, "", window);
        while (chooseTopic()) readPage();
        kit_.closeWindow(window);
    }

private:
    // The topic list until ENTER (true, top set to the topic) or ESC.
    bool chooseTopic() {
        const int count = static_cast<int>(text_.topics.size());
        if (count == 0) {
            // A document without numbered sections is one page.
            if (leftTopics_) return false;
            // The first call opens the page and the second ends run, so ESC in the page closes the
            // window when there is no list to go back to.
            leftTopics_ = true;
            top_ = 0;
            return true;
        }
        for (;;) {
            kit_.clearWindow(window);
            kit_.setWindowTitle(window, 0, colour, std::string("BACKGROUND: ") + documentName);
            kit_.printAt(window, 1, 0, colour, "Topics:");
            // The list scrolls once the choice passes the bottom row: with 25 topics and topic_
            // 20, first is 2 and the choice stands on the last of the 19 rows.
            const int first = std::clamp(topic_ - topicRows + 1, 0, std::max(0, count - topicRows));
            for (int row = 0; row < topicRows && first + row < count; ++row) {
                const int k = first + row;
                const std::string title = literalText(padRight(text_.topics[static_cast<std::size_t>(k)].title, 74));
                kit_.printAt(window, 2, firstTopicRow + row, k == topic_ ? marked : colour, title);
            }
            kit_.printCentred(window, keyRow, colour, " Up Dn PgUp PgDn Home End choose   ENTER read   ESC back ");
            const int key = kit_.readKey();
            if (key == keys::escape) return false;
            if (key == keys::enter) {
                top_ = std::clamp(text_.topics[static_cast<std::size_t>(topic_)].line, 0, lastTop());
                return true;
            }
            topic_ = std::clamp(moved(key, topic_, topicRows, count - 1), 0, count - 1);
        }
    }

    // Where a scrolling key moves position (rows of a page, last the end).
    static int moved(int key, int position, int page, int last) {
        // The result may lie outside the list or text, so both callers clamp it. A key not listed
        // leaves the position as it was.
        switch (key) {
            case keys::up: return position - 1;
            case keys::down: return position + 1;
            case keys::pageUp: return position - page;
            case keys::pageDown: return position + page;
            case keys::home: return 0;
            case keys::end: return last;
            default: return position;
        }
    }

    int lastTop() const { return std::max(0, static_cast<int>(text_.lines.size()) - pageRows); }

    // The section the line lies in, for the title.
    std::string sectionOf(int line) const {
        // Topics stand in line order, so the last one at or above the line wins; above the first
        // heading the document's name stays.
        std::string title = documentName;
        for (const BackgroundTopic& topic : text_.topics)
            if (topic.line <= line) title = topic.title;
        return title;
    }

    void drawPage() {
        kit_.clearWindow(window);
        kit_.setWindowTitle(window, 0, colour, literalText(sectionOf(top_)));
        for (int row = 0; row < pageRows && top_ + row < static_cast<int>(text_.lines.size()); ++row) {
            const std::string& line = text_.lines[static_cast<std::size_t>(top_ + row)];
            kit_.printAt(window, 0, row, colour, literalText(line.substr(0, width)));
        }
        // A match may be scrolled out of view or start beyond the 78 columns printed; it is then
        // not marked.
        if (found_ && found_->line >= top_ && found_->line < top_ + pageRows && found_->column < width) {
            const std::string& line = text_.lines[static_cast<std::size_t>(found_->line)];
            // Taken from the document's line rather than from word_, so the mark keeps the
            // document's letter case.
            kit_.printAt(window, found_->column, found_->line - top_, marked,
                         literalText(line.substr(static_cast<std::size_t>(found_->column), word_.size())));
        }
        std::string keysText;
        if (word_.empty())
            keysText = " Up Dn PgUp PgDn Home End scroll   type a word, ENTER finds it   ESC topics ";
        else
            keysText = " Find: " + literalText(word_) + "_   ENTER next match   Backspace   ESC clears " +
                       (notFound_ ? "  NOT FOUND " : "");
        kit_.printCentred(window, keyRow, colour, keysText);
    }

    void readPage() {
        word_.clear();
        found_.reset();
        notFound_ = false;
        for (;;) {
            drawPage();
            const int key = kit_.readKey();
            if (key == keys::escape) {
                // ESC works in two steps: it first clears a typed word, and goes back only when
                // there is none.
                if (word_.empty()) return;
                word_.clear();
                found_.reset();
                notFound_ = false;
            } else if (key == keys::enter) {
                if (!word_.empty()) find();
            } else if (key == keys::backspace) {
                if (!word_.empty()) word_.pop_back();
                // A changed word makes the old match stale: drawPage would mark the wrong number
                // of characters, and find would go on from there instead of from the top of the
                // page.
                found_.reset();
                notFound_ = false;
            } else if ((key > 32 && key < 127) || (key == keys::space && !word_.empty())) {
                if (word_.size() < longestWord) word_ += static_cast<char>(key);
                found_.reset();
                notFound_ = false;
            } else {
                // A page step is 21 rows, one fewer than are shown, so one line stays in sight.
                top_ = std::clamp(moved(key, top_, pageRows - 1, lastTop()), 0, lastTop());
            }
        }
    }

    void find() {
        // findWord starts one past the given column, so -1 makes a first search begin at column 0
        // of the top line.
        const FoundWord after = found_ ? *found_ : FoundWord{top_, -1};
        found_ = findWord(text_, word_, after);
        notFound_ = !found_;
        if (found_ && (found_->line < top_ || found_->line >= top_ + pageRows))
            top_ = std::clamp(found_->line - 2, 0, lastTop());
    }

    Kit& kit_;
    const BackgroundText& text_;
    int topic_ = 0;
    int top_ = 0;
    bool leftTopics_ = false;
    std::string word_;
    std::optional<FoundWord> found_;
    bool notFound_ = false;
};

}  // namespace

BackgroundText backgroundText(const std::string& bytes) {
    BackgroundText text;
    std::string line;
    const auto endLine = [&] {
        text.lines.push_back(trimTrailingBlanks(line));
        line.clear();
    };
    for (std::size_t at = 0; at < bytes.size();) {
        const unsigned char byte = static_cast<unsigned char>(bytes[at]);
        char32_t code = 0;
        if (byte == '\n') {
            endLine();
            ++at;
        } else if (byte == '\r') {
            // Dropped wherever it stands, so CR LF ends a line just once.
            ++at;
        } else if (byte == '\t') {
            // line holds one byte per screen column, so its size is the column: at 3 a tab adds 5
            // blanks, at 8 it adds 8.
            line.append(8 - line.size() % 8, ' ');
            ++at;
        } else if (byte < 32 || byte == 127) {
            line += ' ';
            ++at;
        } else if (const int length = byte >= 0x80 ? utf8Length(bytes, at, code) : 0; length > 0) {
            const int screen = unicodeToScreen(code);
            line += screen > 0 ? static_cast<char>(screen) : '?';
            at += static_cast<std::size_t>(length);
        } else {
            // Plain ASCII, or a high byte that starts no UTF-8 character and so stands as a screen
            // code.
            line += static_cast<char>(byte);
            ++at;
        }
    }
    // Keeps a last line that has no line end; after a final LF line is empty and nothing is added.
    if (!line.empty()) endLine();
    // Written with k + 1 because size() - 1 would wrap around for an empty document.
    for (std::size_t k = 0; k + 1 < text.lines.size(); ++k)
        if (isHeading(text.lines[k], text.lines[k + 1])) text.topics.push_back({text.lines[k], static_cast<int>(k)});
    return text;
}

std::optional<FoundWord> findWord(const BackgroundText& text, const std::string& word, FoundWord after) {
    const int count = static_cast<int>(text.lines.size());
    if (word.empty() || count == 0) return std::nullopt;
    const std::string wanted = upperCase(word);
    const int start = std::clamp(after.line, 0, count - 1);
    for (int step = 0; step <= count; ++step) {
        const int line = (start + step) % count;
        const std::string upper = upperCase(text.lines[static_cast<std::size_t>(line)]);
        const std::size_t from = step == 0 ? static_cast<std::size_t>(after.column + 1) : 0;
        const std::size_t at = from <= upper.size() ? upper.find(wanted, from) : std::string::npos;
        if (at == std::string::npos) continue;
        // Back on the line it started from: only what lies before the start.
        if (step == count && static_cast<int>(at) > after.column) break;
        return FoundWord{line, static_cast<int>(at)};
    }
    return std::nullopt;
}

void showBackgroundFile(Program& program, const std::string& path) {
    std::ifstream file(path, std::ios::binary);
    std::ostringstream bytes;
    if (file) bytes << file.rdbuf();
    // An empty file is not refused: it gives no lines and opens as one blank page.
    if (path.empty() || !file) {
        showMessage(program, "~" + boxLines(std::string(documentName) +
                                            ", which holds the background pages, is not installed with "
                                            "the program (share/suntally) or cannot be read."));
        return;
    }
    const BackgroundText text = backgroundText(bytes.str());
    Pages(program.kit, text).run();
}

void showBackground(Program& program) { showBackgroundFile(program, programDataFile(documentName)); }

}  // namespace suntally
