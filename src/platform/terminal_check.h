#pragma once
// Whether the program can run on the terminal it was started from, decided
// before anything is sent to it.
#include <string>

namespace suntally {

// Empty when standard input and output are terminals and TERM names a
// terminal that can show the screen; otherwise the one line (without its
// line end) that says what is needed.
std::string terminalRefusal(const char* term, bool inputIsTerminal, bool outputIsTerminal);
// The same for this process: TERM from the environment, file descriptors 0 and 1.
std::string terminalRefusal();

// Takes the user's locale from the environment (LC_ALL, LC_CTYPE, LANG) and
// tells whether its characters are UTF-8.
bool localeUsesUtf8();

}  // namespace suntally
