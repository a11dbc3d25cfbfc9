#include "platform/terminal_platform.h"
#include "platform/terminal_check.h"
#include "platform/key_codes.h"  // before term.h, whose capability macros clash

#include <curses.h>
#include <term.h>
#include <fcntl.h>
#include <poll.h>
#include <sys/ioctl.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <csignal>
#include <clocale>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <stdexcept>
#include <vector>

#include "platform/cp437.h"
#include "platform/termination.h"

// term.h defines these as macros for terminfo capabilities.
#undef columns
#undef lines

namespace suntally {

namespace {

constexpr const char* mouseOn = "\033[?1000h\033[?1006h";
constexpr const char* mouseOff = "\033[?1006l\033[?1000l";
// xterm's meta-sends-escape mode: Alt+letter arrives as ESC and the letter,
// not as an 8-bit character. The mode the user had is saved first and put
// back at the end (XTSAVE, XTRESTORE), rather than switched off.
constexpr const char* metaOn = "\033[?1036s\033[?1036h";
constexpr const char* metaBack = "\033[?1036r";

// What the signal handlers can reach: flags for the input loop, and for a
// crash the bytes and modes that put the terminal back.
volatile std::sig_atomic_t pendingEnd = 0;  // the signal that asks to end
volatile std::sig_atomic_t pendingStop = 0;
volatile std::sig_atomic_t pendingResize = 0;
volatile std::sig_atomic_t pendingContinue = 0;
volatile std::sig_atomic_t crashRestoreArmed = 0;
char crashReset[256];
std::size_t crashResetLength = 0;
int crashOutputFd = -1, crashInputFd = -1;
termios crashOutputModes{}, crashInputModes{};
bool crashHaveOutputModes = false, crashHaveInputModes = false;
TerminalPlatform* exitRestore = nullptr;

void onEndSignal(int sig) { pendingEnd = sig; }
void onStop(int) { pendingStop = 1; }
void onResize(int) { pendingResize = 1; }
void onContinue(int) { pendingContinue = 1; }

void onCrash(int sig) {
    if (crashRestoreArmed) {
        crashRestoreArmed = 0;
        if (crashOutputFd >= 0 && crashResetLength > 0) {
            ssize_t ignored = write(crashOutputFd, crashReset, crashResetLength);
            (void)ignored;
        }
        if (crashHaveOutputModes) tcsetattr(crashOutputFd, TCSANOW, &crashOutputModes);
        if (crashHaveInputModes) tcsetattr(crashInputFd, TCSANOW, &crashInputModes);
    }
    endPrintCommands();
    std::signal(sig, SIG_DFL);
    raise(sig);
}

void install(int sig, void (*handler)(int)) {
    struct sigaction action;
    std::memset(&action, 0, sizeof action);
    action.sa_handler = handler;
    sigemptyset(&action.sa_mask);
    action.sa_flags = 0;  // no SA_RESTART: a waiting poll returns and sees the flag
    sigaction(sig, &action, nullptr);
}

// Signals that ask the program to end; SIGUSR1, SIGUSR2 and SIGALRM would
// otherwise end it with the terminal left raw.
constexpr int endSignals[] = {SIGTERM, SIGHUP, SIGINT, SIGQUIT, SIGUSR1, SIGUSR2, SIGALRM};
constexpr int crashSignals[] = {SIGSEGV, SIGABRT, SIGFPE, SIGBUS, SIGILL};

// A capability as bytes to write: without its "$<...>" padding marks.
std::string withoutPadding(const char* capability) {
    std::string out;
    for (const char* p = capability; *p; ++p) {
        if (p[0] == '$' && p[1] == '<') {
            const char* close = std::strchr(p, '>');
            if (close) {
                p = close;
                continue;
            }
        }
        out += *p;
    }
    return out;
}

void appendCapability(const char* name) {
    char* capability = tigetstr(const_cast<char*>(name));
    if (!capability || capability == reinterpret_cast<char*>(-1)) return;
    const std::string value = withoutPadding(capability);
    std::size_t length = value.size();
    if (crashResetLength + length >= sizeof crashReset) return;
    std::memcpy(crashReset + crashResetLength, value.data(), length);
    crashResetLength += length;
}

void restoreAtExit() {
    if (exitRestore) exitRestore->restoreTerminal();
}

// The keys the program uses as the terminal's entry names them.
std::vector<KeySequence> terminalKeySequences() {
    static const struct {
        const char* capability;
        int key;
    } known[] = {
        {"kcbt", keys::shiftTab}, {"kf1", keys::f1},       {"kf2", keys::f2},         {"kf3", keys::f3},
        {"kf4", keys::f4},        {"kf5", keys::f5},       {"kf6", keys::f6},         {"kf7", keys::f7},
        {"kf8", keys::f8},        {"kf9", keys::f9},       {"kf10", keys::f10},       {"kf11", keys::f11},
        {"kf12", keys::f12},      {"khome", keys::home},   {"kend", keys::end},       {"kich1", keys::insert},
        {"kdch1", keys::del},     {"kpp", keys::pageUp},   {"knp", keys::pageDown},   {"kcuu1", keys::up},
        {"kcud1", keys::down},    {"kcub1", keys::left},   {"kcuf1", keys::right},    {"kUP5", keys::ctrlUp},
        {"kDN5", keys::ctrlDown}, {"kLFT5", keys::ctrlLeft}, {"kRIT5", keys::ctrlRight}, {"kHOM5", keys::ctrlHome},
        {"kEND5", keys::ctrlEnd},
    };
    std::vector<KeySequence> sequences;
    for (const auto& k : known) {
        char* value = tigetstr(const_cast<char*>(k.capability));
        if (value && value != reinterpret_cast<char*>(-1) && *value) sequences.push_back({value, k.key});
    }
    return sequences;
}

long long nowMs() {
    timespec t;
    clock_gettime(CLOCK_MONOTONIC, &t);
    return static_cast<long long>(t.tv_sec) * 1000 + t.tv_nsec / 1000000;
}

// Raw input: every key arrives as typed, Ctrl+C, Ctrl+Z and Ctrl+S included.
void makeRaw(termios& modes) {
    modes.c_iflag &= ~static_cast<tcflag_t>(IGNBRK | BRKINT | PARMRK | ISTRIP | INLCR | IGNCR | ICRNL | IXON | IXOFF);
    modes.c_lflag &= ~static_cast<tcflag_t>(ECHO | ECHONL | ICANON | ISIG | IEXTEN);
    modes.c_cflag |= CS8;
    modes.c_cc[VMIN] = 1;
    modes.c_cc[VTIME] = 0;
}

}  // namespace

const char* const tooSmallNotice =
    "SUNTALLY needs a terminal of at least 80 columns and 25 rows. Make the terminal window "
    "larger, or its font smaller, until this notice goes. Ctrl+X ends the program.";

std::vector<std::string> wrapAtBlanks(std::string_view text, int width) {
    std::vector<std::string> lines;
    if (width < 1) return lines;
    const std::size_t w = static_cast<std::size_t>(width);
    std::string line;
    std::size_t i = 0;
    while (i < text.size()) {
        if (text[i] == ' ') {
            ++i;
            continue;
        }
        std::size_t end = text.find(' ', i);
        if (end == std::string_view::npos) end = text.size();
        std::string_view word = text.substr(i, end - i);
        i = end;
        if (!line.empty() && line.size() + 1 + word.size() <= w) {
            line += ' ';
            line += word;
            continue;
        }
        if (!line.empty()) lines.push_back(line);
        line.clear();
        // Only a word longer than the whole width is broken.
        while (word.size() > w) {
            lines.emplace_back(word.substr(0, w));
            word.remove_prefix(w);
        }
        line = std::string(word);
    }
    if (!line.empty()) lines.push_back(line);
    return lines;
}

int pendingTermination() { return pendingEnd; }

void endOnPendingTermination() {
    const int sig = pendingEnd;
    if (!sig) return;
    if (exitRestore) exitRestore->restoreTerminal();
    endPrintCommands();
    std::signal(sig, SIG_DFL);
    raise(sig);
    std::_Exit(128 + sig);
}

TerminalPlatform::TerminalPlatform(const TerminalOptions& options)
    : options_(options),
      decoder_(InputDecoder::escapeDelayFrom(std::getenv("ESCDELAY"))),
      files_("/", [] {
          char buffer[4096];
          const char* cwd = getcwd(buffer, sizeof buffer);
          return std::string(cwd ? cwd : "/");
      }()) {
    utf8_ = localeUsesUtf8();
    decoder_ = InputDecoder(decoder_.escapeDelay(), utf8_);
    for (int i = 0; i < 16; ++i) palette_[i] = standardPalette[i];

    output_ = options.output ? options.output : stdout;
    outputFd_ = fileno(output_);
    if (options.inputFd == 0) {
        inputFile_ = stdin;
    } else {
        inputFile_ = std::fopen("/dev/null", "r");
        ownsInputFile_ = true;
    }
    if (options.inputFd >= 0 && isatty(options.inputFd) && tcgetattr(options.inputFd, &inputModes_) == 0)
        haveInputModes_ = true;

    if (options.handleSignals) {
        crashOutputFd = outputFd_;
        crashInputFd = options.inputFd;
        crashHaveOutputModes = isatty(outputFd_) && tcgetattr(outputFd_, &crashOutputModes) == 0;
        crashHaveInputModes = haveInputModes_;
        crashInputModes = inputModes_;
        // Ours before ncurses starts, so that it leaves them alone.
        for (int sig : endSignals) install(sig, onEndSignal);
        for (int sig : crashSignals) install(sig, onCrash);
        install(SIGTSTP, onStop);
        install(SIGWINCH, onResize);
        install(SIGCONT, onContinue);
        // A long folder listing does not hold off a request to end.
        files_.setListingCheck([this] {
            if (pendingEnd) handleSignals();
        });
        // A write to a pipe whose reader is gone fails with EPIPE and is
        // reported as any failed write, instead of ending the program.
        std::signal(SIGPIPE, SIG_IGN);
    }

    const char* term = options.term ? options.term : std::getenv("TERM");
    if (!term || !*term) term = "dumb";
    SCREEN* screen = newterm(term, output_, inputFile_);
    if (!screen) throw std::runtime_error(std::string("cannot use the terminal type ") + term);
    screenHandle_ = screen;
    set_term(screen);
    active_ = true;
    raw();
    noecho();
    nonl();
    keypad(stdscr, FALSE);
    decoder_ = InputDecoder(decoder_.escapeDelay(), utf8_, terminalKeySequences());
    leaveok(stdscr, FALSE);
    scrollok(stdscr, FALSE);

    const char* noColor = std::getenv("NO_COLOR");
    bool colourWanted = !(noColor && *noColor);
    if (colourWanted && has_colors() && start_color() == OK && COLORS >= 8) {
        colours_ = COLORS;
        // Blanks outside the screen keep the terminal's own colours, and
        // ending an update costs no colour changes.
        use_default_colors();
    }
    mode_ = colours_ >= 8 ? 3 : 7;

    // GNU screen holds a lone ESC while mouse reports are on, and ESC is the
    // program's main key: no mouse there.
    mouse_ = options.inputFd >= 0 && isatty(options.inputFd) &&
             !insideGnuScreen(term, std::getenv("STY"), std::getenv("TMUX")) &&
             (termSuggestsMouse(term) || [] {
                 char* kmous = tigetstr(const_cast<char*>("kmous"));
                 return kmous && kmous != reinterpret_cast<char*>(-1) && *kmous;
             }());

    if (options.handleSignals) {
        crashResetLength = 0;
        for (const char* reset : {mouseOff, metaBack}) {
            std::memcpy(crashReset + crashResetLength, reset, std::strlen(reset));
            crashResetLength += std::strlen(reset);
        }
        appendCapability("sgr0");
        appendCapability("cnorm");
        appendCapability("rmcup");
        crashRestoreArmed = 1;
        exitRestore = this;
        static bool atExitRegistered = false;
        if (!atExitRegistered) {
            std::atexit(restoreAtExit);
            atExitRegistered = true;
        }
    }

    if (options.columns > 0 && options.rows > 0)
        layout(options.columns, options.rows);
    else
        takeTerminalSize();
    // Until the program first leaves curses mode, ncurses sends its buffer
    // at every cursor move, which makes a refresh dozens of writes; coming
    // back from curses mode, it sends it once at the end of each update.
    // Leaving and coming back before anything is drawn makes every refresh
    // one write.
    endwin();
    reset_prog_mode();
    ::refresh();
    enterProgramMode();
    if (tooSmall_) {
        // Ask once to become large enough (xterm's window-size request;
        // terminals that do not take it ignore it), keeping a size that is
        // already large enough.
        const std::string request = "\033[8;" + std::to_string(std::max(terminalRows_, int{screenRows})) + ";" +
                                    std::to_string(std::max(terminalColumns_, int{screenColumns})) + "t";
        writeDirect(request.c_str());
    }
}

TerminalPlatform::~TerminalPlatform() {
    // Ending without setVideoMode (Ctrl+X) leaves no more of the program's
    // screen behind than the end through the closing screen does.
    if (active_) giveBack();
    restoreTerminal();
    if (exitRestore == this) exitRestore = nullptr;
    if (screenHandle_) delscreen(static_cast<SCREEN*>(screenHandle_));
    if (ownsInputFile_ && inputFile_) std::fclose(inputFile_);
    if (options_.handleSignals) {
        for (int sig : endSignals) std::signal(sig, SIG_DFL);
        for (int sig : crashSignals) std::signal(sig, SIG_DFL);
        std::signal(SIGTSTP, SIG_DFL);
        std::signal(SIGWINCH, SIG_DFL);
        std::signal(SIGCONT, SIG_DFL);
        std::signal(SIGPIPE, SIG_DFL);
    }
}

void TerminalPlatform::writeDirect(const char* bytes) {
    std::fflush(output_);
    std::size_t length = std::strlen(bytes), done = 0;
    while (done < length) {
        ssize_t n = write(outputFd_, bytes + done, length - done);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) break;
        done += static_cast<std::size_t>(n);
    }
}

// Raw input, mouse reports on, and the whole screen drawn again.
void TerminalPlatform::enterProgramMode() {
    if (haveInputModes_) {
        termios modes = inputModes_;
        makeRaw(modes);
        tcsetattr(options_.inputFd, TCSANOW, &modes);
    }
    if (mouse_) writeDirect(mouseOn);
    writeDirect(metaOn);
    cursorShown_ = -1;
    cursorDirty_ = true;
    redrawAll();
}

void TerminalPlatform::restoreTerminal() {
    if (!active_) return;
    active_ = false;
    set_term(static_cast<SCREEN*>(screenHandle_));
    curs_set(1);
    cursorShown_ = -1;
    attrset(A_NORMAL);
    endwin();
    std::fflush(output_);
    if (mouse_) writeDirect(mouseOff);
    writeDirect(metaBack);
    if (haveInputModes_) tcsetattr(options_.inputFd, TCSANOW, &inputModes_);
    if (options_.handleSignals) crashRestoreArmed = 0;
}

void TerminalPlatform::resumeAfterRestore() {
    if (active_) return;
    active_ = true;
    restoredByProgram_ = false;
    set_term(static_cast<SCREEN*>(screenHandle_));
    reset_prog_mode();
    if (options_.handleSignals) crashRestoreArmed = 1;
    // refresh brings back the alternate screen that endwin left.
    clearok(curscr, TRUE);
    ::refresh();
    if (options_.columns == 0) takeTerminalSize();
    enterProgramMode();
}

void TerminalPlatform::hangUp() {
    restoreTerminal();
    endPrintCommands();
    std::_Exit(1);
}

void TerminalPlatform::handleSignals() {
    if (pendingEnd) {
        restoreTerminal();
        endOnPendingTermination();
    }
    if (pendingStop) {
        pendingStop = 0;
        restoreTerminal();
        std::signal(SIGTSTP, SIG_DFL);
        raise(SIGTSTP);  // stops here until SIGCONT
        install(SIGTSTP, onStop);
        pendingContinue = 0;
        resumeAfterRestore();
    }
    if (pendingContinue) {
        // Continued after a stop that was not ours: the shell may have
        // changed the modes and the screen.
        pendingContinue = 0;
        if (active_) {
            reset_prog_mode();
            clearok(curscr, TRUE);
            if (options_.columns == 0) takeTerminalSize();
            enterProgramMode();
        }
    }
    if (pendingResize) {
        pendingResize = 0;
        if (active_ && options_.columns == 0) {
            takeTerminalSize();
            redrawAll();
        }
    }
}

void TerminalPlatform::takeTerminalSize() {
    winsize size;
    if (ioctl(outputFd_, TIOCGWINSZ, &size) == 0 && size.ws_col > 0 && size.ws_row > 0)
        layout(size.ws_col, size.ws_row);
    else
        layout(COLS, LINES);
}

void TerminalPlatform::resize(int columns, int rows) {
    layout(columns, rows);
    redrawAll();
}

void TerminalPlatform::layout(int columns, int rows) {
    if (columns != COLS || rows != LINES) resizeterm(rows, columns);
    terminalColumns_ = columns;
    terminalRows_ = rows;
    tooSmall_ = columns < screenColumns || rows < screenRows;
    offsetColumn_ = tooSmall_ ? 0 : (columns - screenColumns) / 2;
    offsetRow_ = tooSmall_ ? 0 : (rows - screenRows) / 2;
    sentValid_ = false;
}

void TerminalPlatform::redrawAll() {
    if (!active_) return;
    erase();
    clearok(curscr, TRUE);
    sentValid_ = false;
    cursorDirty_ = true;
    if (tooSmall_) {
        attrset(A_NORMAL);
        const std::vector<std::string> lines = wrapAtBlanks(tooSmallNotice, terminalColumns_);
        for (std::size_t i = 0; i < lines.size() && static_cast<int>(i) < terminalRows_; ++i)
            mvaddstr(static_cast<int>(i), 0, lines[i].c_str());
        if (cursorShown_ != 0) curs_set(0);
        cursorShown_ = 0;
        ::refresh();
        return;
    }
    refresh();
}

void TerminalPlatform::stylesChanged() {
    styleKnown_.fill(false);
    sentValid_ = false;
}

const TerminalStyle& TerminalPlatform::styleOf(std::uint8_t attr) {
    if (!styleKnown_[attr]) {
        styles_[attr] = (mode_ == 7 || monoMapping_) ? monoStyle(attr, blinkingOff_)
                                                     : colourStyle(attr, palette_, colours_, blinkingOff_);
        styleKnown_[attr] = true;
    }
    return styles_[attr];
}

int TerminalPlatform::pairOf(int foreground, int background) {
    auto key = std::make_pair(foreground, background);
    auto it = pairs_.find(key);
    if (it != pairs_.end()) return it->second;
    int pair = alloc_pair(foreground, background);
    if (pair < 0) pair = 0;
    pairs_.emplace(key, pair);
    return pair;
}

void TerminalPlatform::drawCell(int column, int row, Cell cell) {
    const TerminalStyle& style = styleOf(cell.attr);
    attr_t attrs = A_NORMAL;
    if (style.bold) attrs |= A_BOLD;
    if (style.reverse) attrs |= A_REVERSE;
    if (style.underline) attrs |= A_UNDERLINE;
    if (style.blink) attrs |= A_BLINK;
    int pair = 0;
    if (mode_ != 7 && !monoMapping_) pair = pairOf(style.foreground, style.background);
    std::uint8_t code = style.invisible ? ' ' : cell.ch;
    wchar_t text[2] = {L' ', 0};
    if (utf8_) {
        text[0] = static_cast<wchar_t>(screenToUnicode(code));
    } else if (code >= 32 && code < 127) {
        text[0] = code;
    } else if (char letter = cp437AcsLetter(code)) {
        text[0] = static_cast<wchar_t>(letter);
        attrs |= A_ALTCHARSET;
    } else {
        text[0] = static_cast<wchar_t>(screenAscii(code));
    }
    cchar_t cc;
    setcchar(&cc, text, attrs, static_cast<short>(pair > 32767 ? 0 : pair), &pair);
    mvadd_wch(offsetRow_ + row, offsetColumn_ + column, &cc);
}

void TerminalPlatform::refresh() {
    if (!active_) {
        // Drawing after the program gave the terminal back waits until it
        // asks for input again.
        if (restoredByProgram_) return;
        resumeAfterRestore();
    }
    if (pendingEnd || pendingStop || pendingResize || pendingContinue) handleSignals();
    if (tooSmall_) return;
    set_term(static_cast<SCREEN*>(screenHandle_));
    bool changed = false;
    const auto& cells = screen().cells();
    for (int r = 0; r < screenRows; ++r)
        for (int c = 0; c < screenColumns; ++c) {
            std::size_t i = static_cast<std::size_t>(r * screenColumns + c);
            if (sentValid_ && cells[i] == sent_[i]) continue;
            drawCell(c, r, cells[i]);
            sent_[i] = cells[i];
            changed = true;
        }
    sentValid_ = true;
    if (!changed && !cursorDirty_) return;
    cursorDirty_ = false;
    int shown = cursorVisible_ ? 1 : 0;
    if (shown != cursorShown_) {
        // A write of its own: only when the cursor comes or goes.
        curs_set(shown);
        cursorShown_ = shown;
    }
    // A hidden cursor is parked where the program put it too, for
    // terminals that cannot hide it.
    if (cursorColumn_ >= 0 && cursorColumn_ < screenColumns && cursorRow_ >= 0 &&
        cursorRow_ < screenRows)
        move(offsetRow_ + cursorRow_, offsetColumn_ + cursorColumn_);
    wnoutrefresh(stdscr);
    doupdate();
}

void TerminalPlatform::setCursor(int column, int row, bool visible) {
    if (column < 0 || column >= screenColumns || row < 0 || row >= screenRows) visible = false;
    if (column == cursorColumn_ && row == cursorRow_ && visible == cursorVisible_) return;
    cursorColumn_ = column;
    cursorRow_ = row;
    cursorVisible_ = visible;
    cursorDirty_ = true;
}

void TerminalPlatform::beep() {
    if (active_) ::beep();
}

VideoInfo TerminalPlatform::videoInfo() {
    VideoInfo info;
    info.adapter = 3;  // a colour adapter of the VGA kind
    info.display = mode_ == 7 ? 1 : 2;
    info.columns = screenColumns;
    info.rows = screenRows;
    info.mode = mode_;
    return info;
}

void TerminalPlatform::setBlink(bool blinkingOff) {
    if (blinkingOff == blinkingOff_) return;
    blinkingOff_ = blinkingOff;
    stylesChanged();
}

bool TerminalPlatform::setPaletteRegister(int reg, int value) {
    if (mode_ == 7 || reg < 0 || reg > 15 || value < 0 || value > 63) return false;
    if (palette_[reg] != value) {
        palette_[reg] = value;
        stylesChanged();
    }
    return true;
}

void TerminalPlatform::setMonoMapping(bool on) {
    if (on == monoMapping_) return;
    monoMapping_ = on;
    stylesChanged();
}

void TerminalPlatform::setVideoMode(int) {
    // The mode found at start is the terminal as it was: the standard
    // palette back, and the terminal's own modes and screen, cleared first.
    for (int i = 0; i < 16; ++i) palette_[i] = standardPalette[i];
    monoMapping_ = false;
    stylesChanged();
    giveBack();
}

// The end of the program, whichever way it comes (F10, Ctrl+X): the
// program's screen cleared, then the terminal's own modes and screen back.
void TerminalPlatform::giveBack() {
    const bool wasActive = active_;
    if (active_) {
        set_term(static_cast<SCREEN*>(screenHandle_));
        attrset(A_NORMAL);
        erase();
        clearok(curscr, TRUE);
        wnoutrefresh(stdscr);
        doupdate();
    }
    restoreTerminal();
    restoredByProgram_ = true;
    // A terminal without an alternate screen shows what the program left:
    // cleared, with the cursor at the top for the shell's prompt.
    const char* leave = tigetstr(const_cast<char*>("rmcup"));
    const bool alternateScreen = leave && leave != reinterpret_cast<char*>(-1) && *leave;
    const char* clear = tigetstr(const_cast<char*>("clear"));
    if (wasActive && !alternateScreen && clear && clear != reinterpret_cast<char*>(-1))
        writeDirect(withoutPadding(clear).c_str());
}

int TerminalPlatform::secondsSinceMidnight() {
    std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    return local.tm_hour * 3600 + local.tm_min * 60 + local.tm_sec;
}

bool TerminalPlatform::acceptEvent(const InputEvent& raw, InputEvent& event) const {
    // Nothing can be seen on a terminal that is too small; Ctrl+X is taken
    // in readInput, every other key and click is dropped.
    if (tooSmall_) return false;
    event = raw;
    if (raw.kind == InputEvent::Kind::mouse) {
        event.column = raw.column - offsetColumn_;
        event.row = raw.row - offsetRow_;
        if (event.column < 0 || event.column >= screenColumns || event.row < 0 || event.row >= screenRows)
            return false;
    }
    return true;
}

bool TerminalPlatform::readInput(bool wait, InputEvent& event) {
    if (!active_) resumeAfterRestore();
    if (wait) refresh();
    for (;;) {
        handleSignals();
        InputEvent raw;
        while (decoder_.next(raw, static_cast<int>(nowMs() - lastByteMs_))) {
            if (tooSmall_ && raw.kind == InputEvent::Kind::key && raw.key == keys::ctrlX) {
                // Whatever dialog is waiting, Ctrl+X ends the program at once.
                giveBack();
                std::exit(0);
            }
            raw.timeMs = nowMs();
            if (acceptEvent(raw, event)) return true;
        }
        if (options_.inputFd < 0) {
            if (!wait) return false;
            throw std::runtime_error("no terminal input");
        }
        int timeout = -1;
        if (!wait) {
            timeout = 0;
        } else if (decoder_.pending()) {
            long long left = decoder_.escapeDelay() - (nowMs() - lastByteMs_);
            timeout = left > 0 ? static_cast<int>(left) + 1 : 0;
        }
        pollfd p{options_.inputFd, POLLIN, 0};
        int ready = poll(&p, 1, timeout);
        if (ready < 0) {
            if (errno == EINTR) continue;
            hangUp();
        }
        if (ready == 0) {
            if (!wait) return false;
            continue;
        }
        char bytes[512];
        ssize_t n = read(options_.inputFd, bytes, sizeof bytes);
        if (n > 0) {
            decoder_.feed(std::string_view(bytes, static_cast<std::size_t>(n)));
            lastByteMs_ = nowMs();
            continue;
        }
        if (n < 0 && (errno == EINTR || errno == EAGAIN)) continue;
        hangUp();  // the terminal is gone
    }
}

}  // namespace suntally
