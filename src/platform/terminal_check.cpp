#include "platform/terminal_check.h"

#include <clocale>
#include <cstdlib>
#include <cstring>
#include <langinfo.h>
#include <unistd.h>

namespace suntally {

std::string terminalRefusal(const char* term, bool inputIsTerminal, bool outputIsTerminal) {
    const char* const needed =
        ": run suntally in a terminal of at least 80 x 25 (--export, --report, --curve, --picture and --energy need none)";
    if (!inputIsTerminal) return std::string("suntally: standard input is not a terminal") + needed;
    if (!outputIsTerminal) return std::string("suntally: standard output is not a terminal") + needed;
    const char* const type = " to the terminal's type (for example TERM=xterm-256color)";
    if (term == nullptr || *term == '\0') return std::string("suntally: TERM is not set: set it") + type;
    if (std::strcmp(term, "dumb") == 0) {
        return std::string("suntally: TERM=dumb cannot show the screen: set TERM") + type;
    }
    return std::string();
}

std::string terminalRefusal() {
    return terminalRefusal(std::getenv("TERM"), isatty(0) == 1, isatty(1) == 1);
}

bool localeUsesUtf8() {
    std::setlocale(LC_ALL, "");
    const char* codeset = nl_langinfo(CODESET);
    return codeset && std::strcmp(codeset, "UTF-8") == 0;
}

}  // namespace suntally
