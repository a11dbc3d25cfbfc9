#pragma once
// The background pages: ADVANCED.DOC as installed, read inside the program.
// A topic list of its numbered sections, the text scrolled by Up, Down,
// PgUp, PgDn, Home and End, and a word typed and found (ENTER: the next
// match).
#include <optional>
#include <string>
#include <vector>

#include "state/program.h"

namespace suntally {

struct BackgroundTopic {
    std::string title;  // the heading as the file has it: "3. THE SYSTEM DESCRIPTION"
    int line = 0;       // its line, from 0
};

// The document in screen characters (code page 437), one text a line.
struct BackgroundText {
    std::vector<std::string> lines;
    std::vector<BackgroundTopic> topics;
};

// The document of the file's bytes: line ends CR LF or LF, tabs to the next
// multiple of 8, UTF-8 characters as their screen codes ("?" for one the
// screen lacks), other bytes as code page 437. A topic is a line "N. TEXT"
// underlined by a line of "=".
BackgroundText backgroundText(const std::string& bytes);

struct FoundWord {
    int line = 0;
    int column = 0;
};
// The first match of word (letters in either case) after the position
// given, going on from the top after the last line; nothing when the
// document does not hold it.
std::optional<FoundWord> findWord(const BackgroundText& text, const std::string& word, FoundWord after);

// The pages of ADVANCED.DOC where programDataFile finds it; a message box
// when it finds none or cannot read it. The screen and the item set come
// back as they were.
void showBackground(Program& program);
// The same for the document at path (a path of the machine).
void showBackgroundFile(Program& program, const std::string& path);

}  // namespace suntally
