#include "platform/terminal_platform.h"

#include <gtest/gtest.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <time.h>
#include <unistd.h>

#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "platform/key_codes.h"
#include "platform/termination.h"

using namespace suntally;

namespace {

// The terminal backend writing into a file, reading from a pipe.
class TerminalPlatformTest : public ::testing::Test {
protected:
    void SetUp() override {
        setenv("LC_ALL", "C.UTF-8", 1);
        unsetenv("NO_COLOR");
        output = std::tmpfile();
        ASSERT_NE(output, nullptr);
        ASSERT_EQ(pipe(input), 0);
    }
    void TearDown() override {
        std::fclose(output);
        close(input[0]);
        close(input[1]);
    }
    TerminalOptions options(int columns = 80, int rows = 25, const char* term = "xterm-256color") {
        TerminalOptions o;
        o.inputFd = input[0];
        o.output = output;
        o.term = term;
        o.columns = columns;
        o.rows = rows;
        o.handleSignals = false;
        return o;
    }
    long written() {
        std::fflush(output);
        struct stat st;
        fstat(fileno(output), &st);
        return static_cast<long>(st.st_size);
    }
    std::string outputText() {
        std::fflush(output);
        std::string text;
        std::rewind(output);
        char buffer[4096];
        std::size_t n;
        while ((n = std::fread(buffer, 1, sizeof buffer, output)) > 0) text.append(buffer, n);
        std::fseek(output, 0, SEEK_END);
        return text;
    }
    // A fresh, empty output file.
    void restoreOutput() {
        std::fclose(output);
        output = std::tmpfile();
        ASSERT_NE(output, nullptr);
    }
    void type(const std::string& bytes) { ASSERT_EQ(write(input[1], bytes.data(), bytes.size()), static_cast<ssize_t>(bytes.size())); }

    std::FILE* output = nullptr;
    int input[2] = {-1, -1};
};

TEST_F(TerminalPlatformTest, RefreshSendsOnlyWhatChanged) {
    TerminalPlatform platform(options());
    platform.screen().put(0, 0, 'A', 7);
    platform.refresh();
    long before = written();
    platform.refresh();
    EXPECT_EQ(written(), before) << "a refresh without changes writes nothing";
    platform.screen().put(40, 12, 'B', 7);
    platform.refresh();
    long oneCell = written() - before;
    EXPECT_GT(oneCell, 0);
    // A cursor move, the cell's colours, the character and the attribute
    // reset ncurses ends every update with.
    EXPECT_LT(oneCell, 64);
    // Writing the same cell again with the same contents is no change.
    platform.screen().put(40, 12, 'B', 7);
    long after = written();
    platform.refresh();
    EXPECT_EQ(written(), after);
}

// A packet socket keeps every write apart: one packet is one write.
TEST_F(TerminalPlatformTest, ARefreshIsOneWrite) {
    int sockets[2];
    ASSERT_EQ(socketpair(AF_UNIX, SOCK_SEQPACKET, 0, sockets), 0);
    std::FILE* packets = fdopen(sockets[0], "w");
    ASSERT_NE(packets, nullptr);
    TerminalOptions o = options();
    o.output = packets;
    {
        TerminalPlatform platform(o);
        auto writesOf = [&] {
            int count = 0;
            char buffer[65536];
            while (recv(sockets[1], buffer, sizeof buffer, MSG_DONTWAIT) > 0) ++count;
            return count;
        };
        // The cursor's coming or going is a write of its own.
        platform.setCursor(1, 1, true);
        platform.refresh();
        writesOf();
        // Cells in many rows and columns, in several attributes, with the
        // cursor moving between them.
        for (int r = 2; r < 24; r += 3)
            for (int c = 5; c < 75; c += 9) platform.screen().put(c, r, static_cast<std::uint8_t>('A' + r), r % 2 ? 0x1f : 0x4e);
        platform.setCursor(10, 10, true);
        platform.refresh();
        EXPECT_EQ(writesOf(), 1);
        platform.screen().put(40, 12, 'z', 7);
        platform.refresh();
        EXPECT_EQ(writesOf(), 1);
    }
    std::fclose(packets);
    close(sockets[1]);
}

TEST_F(TerminalPlatformTest, CodePage437IsSentAsUtf8) {
    TerminalPlatform platform(options());
    const std::string text = "\xc9\xcd\xbb \xea \xf8 \xfd \x1e\x1f";
    for (std::size_t i = 0; i < text.size(); ++i)
        platform.screen().put(static_cast<int>(i), 3, static_cast<std::uint8_t>(text[i]), 7);
    platform.refresh();
    std::string out = outputText();
    for (const char* utf8 : {"\u2554\u2550\u2557", "\u03a9", "\u00b0", "\u00b2", "\u25b2\u25bc"})
        EXPECT_NE(out.find(utf8), std::string::npos) << utf8;
}

TEST_F(TerminalPlatformTest, ColourTerminalIsModeThreeAndTakesPaletteRegisters) {
    TerminalPlatform platform(options());
    VideoInfo info = platform.videoInfo();
    EXPECT_EQ(info.mode, 3);
    EXPECT_NE(info.adapter, 2);
    EXPECT_EQ(info.columns, 80);
    EXPECT_EQ(info.rows, 25);
    EXPECT_TRUE(platform.setPaletteRegister(4, 32));
    EXPECT_FALSE(platform.setPaletteRegister(16, 1));
    EXPECT_FALSE(platform.setPaletteRegister(0, 64));
}

TEST_F(TerminalPlatformTest, NoColourMeansMonochromeMode) {
    {
        setenv("NO_COLOR", "1", 1);
        TerminalPlatform platform(options());
        EXPECT_EQ(platform.videoInfo().mode, 7);
        EXPECT_FALSE(platform.setPaletteRegister(0, 0));
        unsetenv("NO_COLOR");
    }
    TerminalPlatform vt100(options(80, 25, "vt100"));
    EXPECT_EQ(vt100.videoInfo().mode, 7);
}

TEST_F(TerminalPlatformTest, PaletteChangeRedrawsInTheNewColour) {
    TerminalPlatform platform(options());
    platform.screen().put(0, 0, 'X', 0x04);
    platform.refresh();
    long before = written();
    ASSERT_TRUE(platform.setPaletteRegister(4, 63));
    platform.refresh();
    EXPECT_GT(written(), before);
}

TEST_F(TerminalPlatformTest, LargerTerminalCentresTheScreenAndTranslatesClicks) {
    TerminalPlatform platform(options(100, 30));
    EXPECT_EQ(platform.offsetColumn(), 10);
    EXPECT_EQ(platform.offsetRow(), 2);
    // Terminal cell (11, 3) from 1 is screen cell (0, 0); a click beside
    // the screen is dropped.
    type("\033[<0;11;3M\033[<0;5;5M\033[<2;90;27Mq");
    InputEvent e = platform.nextEvent();
    EXPECT_EQ(e.kind, InputEvent::Kind::mouse);
    EXPECT_EQ(e.column, 0);
    EXPECT_EQ(e.row, 0);
    e = platform.nextEvent();
    EXPECT_EQ(e.kind, InputEvent::Kind::mouse);
    EXPECT_EQ(e.button, 1);
    EXPECT_EQ(e.column, 79);
    EXPECT_EQ(e.row, 24);
    e = platform.nextEvent();
    EXPECT_EQ(e.kind, InputEvent::Kind::key);
    EXPECT_EQ(e.key, 'q');
}

TEST_F(TerminalPlatformTest, MousePressesAreCountedPerButton) {
    TerminalPlatform platform(options());
    type("\033[<0;37;1M\033[<0;37;1m\033[<2;10;5M");
    MousePress left = platform.mouseButtonPress(0);
    EXPECT_EQ(left.count, 1);
    EXPECT_EQ(left.x, 8 * 36);
    EXPECT_EQ(left.y, 0);
    MousePress right = platform.mouseButtonPress(3);  // answered with the right button
    EXPECT_EQ(right.count, 1);
    EXPECT_EQ(right.x, 8 * 9);
    EXPECT_EQ(right.y, 8 * 4);
    EXPECT_EQ(platform.mouseButtonPress(0).count, 0);
}

long long monotonicMs() {
    timespec t;
    clock_gettime(CLOCK_MONOTONIC, &t);
    return static_cast<long long>(t.tv_sec) * 1000 + t.tv_nsec / 1000000;
}

TEST_F(TerminalPlatformTest, EventsCarryTheirArrivalTime) {
    TerminalPlatform platform(options());
    const long long before = monotonicMs();
    type("\033[<0;37;1M");
    const InputEvent press = platform.nextEvent();
    const long long after = monotonicMs();
    EXPECT_GE(press.timeMs, before);
    EXPECT_LE(press.timeMs, after);
    usleep(60 * 1000);
    type("q");
    EXPECT_GE(platform.nextEvent().timeMs, press.timeMs + 60);
}

TEST_F(TerminalPlatformTest, TooSmallTerminalShowsTheNoticeAndTakesOnlyCtrlX) {
    TerminalPlatform platform(options());
    platform.resize(79, 20);
    EXPECT_TRUE(platform.tooSmall());
    EXPECT_NE(outputText().find("at least 80 columns and 25 rows"), std::string::npos);
    // Keys and clicks are dropped while the screen cannot be seen.
    type("a\033[<0;1;1M");
    EXPECT_EQ(platform.mouseButtonPress(0).count, 0);
    // Grown again: the whole screen is drawn from memory.
    platform.screen().put(5, 5, 'Z', 7);
    long before = written();
    platform.resize(80, 25);
    EXPECT_FALSE(platform.tooSmall());
    EXPECT_GT(written() - before, 80);
    type("b");
    EXPECT_EQ(platform.nextEvent().key, 'b');
}

TEST(TooSmallNotice, BreaksBetweenWordsAtEveryWidth) {
    const std::string notice = tooSmallNotice;
    EXPECT_NE(notice.find("at least 80 columns and 25 rows"), std::string::npos);
    EXPECT_NE(notice.find("larger"), std::string::npos);
    EXPECT_NE(notice.find("Ctrl+X"), std::string::npos);
    for (int width = 8; width <= 90; ++width) {  // 8: the longest word
        std::string joined;
        for (const std::string& line : wrapAtBlanks(notice, width)) {
            EXPECT_LE(static_cast<int>(line.size()), width) << line;
            EXPECT_FALSE(line.empty() || line.front() == ' ' || line.back() == ' ') << width;
            joined += (joined.empty() ? "" : " ") + line;
        }
        EXPECT_EQ(joined, notice) << "words lost or broken at width " << width;
    }
    EXPECT_EQ(wrapAtBlanks("ab  cdefgh i", 3), (std::vector<std::string>{"ab", "cde", "fgh", "i"}));
    EXPECT_TRUE(wrapAtBlanks("abc", 0).empty());
}

TEST_F(TerminalPlatformTest, TooSmallAtStartAsksOnceForTheSize) {
    struct Case {
        int columns, rows;
        const char* request;
    } cases[] = {
        {80, 24, "\033[8;25;80t"},
        {100, 20, "\033[8;25;100t"},  // a width that is enough is kept
        {60, 30, "\033[8;30;80t"},
        {80, 25, nullptr},
    };
    for (const Case& c : cases) {
        TerminalPlatform platform(options(c.columns, c.rows));
        platform.resize(c.columns, c.rows);  // later sizes ask nothing more
        const std::string out = outputText();
        const std::size_t first = out.find("\033[8;");
        if (!c.request) {
            EXPECT_EQ(first, std::string::npos) << c.columns << "x" << c.rows;
        } else {
            EXPECT_EQ(out.substr(first, std::strlen(c.request)), c.request);
            EXPECT_EQ(out.find("\033[8;", first + 1), std::string::npos) << "asked more than once";
        }
        restoreOutput();
    }
}

TEST_F(TerminalPlatformTest, AltSendsEscapeWhileTheProgramRunsAndTheUsersModeComesBack) {
    TerminalPlatform platform(options());
    std::string out = outputText();
    const std::size_t on = out.find("\033[?1036s\033[?1036h");  // saved, then set
    ASSERT_NE(on, std::string::npos);
    EXPECT_EQ(out.find("\033[?1036r"), std::string::npos);
    platform.restoreTerminal();
    out = outputText();
    EXPECT_NE(out.find("\033[?1036r", on), std::string::npos);  // put back as it was
    EXPECT_EQ(out.find("\033[?1036l"), std::string::npos) << "never simply switched off";
}

TEST_F(TerminalPlatformTest, TheEndClearsTheScreenAlsoWithoutAnAlternateScreen) {
    {
        // vt100 has no alternate screen: the screen is cleared and the
        // cursor put home after the terminal's modes are back.
        TerminalPlatform vt100(options(80, 25, "vt100"));
        vt100.screen().put(3, 3, 'Q', 7);
        vt100.refresh();
        const long before = written();
        vt100.setVideoMode(3);
        const std::string end = outputText().substr(static_cast<std::size_t>(before));
        EXPECT_GE(end.size(), 6u);
        EXPECT_EQ(end.substr(end.size() - 6), "\033[H\033[J") << "cleared last, without padding marks";
    }
    restoreOutput();
    {
        // Ctrl+X ends without setVideoMode: the same clean screen.
        TerminalPlatform vt100(options(80, 25, "vt100"));
        vt100.screen().put(3, 3, 'Q', 7);
        vt100.refresh();
    }
    const std::string atOnce = outputText();
    ASSERT_GE(atOnce.size(), 6u);
    EXPECT_EQ(atOnce.substr(atOnce.size() - 6), "\033[H\033[J") << "Ctrl+X leaves the form behind";
    restoreOutput();
    // With an alternate screen the program's screen is cleared before it
    // is left, and the user's screen is not touched after.
    TerminalPlatform xterm(options());
    xterm.screen().put(3, 3, 'Q', 7);
    xterm.refresh();
    const long before = written();
    xterm.setVideoMode(3);
    const std::string end = outputText().substr(static_cast<std::size_t>(before));
    const std::size_t leave = end.find("\033[?1049l");
    ASSERT_NE(leave, std::string::npos);
    EXPECT_NE(end.substr(0, leave).find("\033[2J"), std::string::npos);
    EXPECT_EQ(end.find("\033[2J", leave), std::string::npos);
    EXPECT_EQ(end.find("\033[J", leave), std::string::npos);
}

TEST_F(TerminalPlatformTest, CtrlXEndsTheProgramWhileTheTerminalIsTooSmall) {
    EXPECT_EXIT(
        {
            TerminalPlatform platform(options(70, 20));
            type("q\x18");
            platform.nextEvent();
            std::_Exit(3);
        },
        ::testing::ExitedWithCode(0), "");
}

TEST_F(TerminalPlatformTest, LoneEscapeArrivesWithoutMoreInput) {
    TerminalPlatform platform(options());
    type("\033");
    EXPECT_EQ(platform.nextEvent().key, keys::escape);
    type("\033OP");
    EXPECT_EQ(platform.nextEvent().key, keys::f1);
}

TEST_F(TerminalPlatformTest, KeysComeFromTheTerminfoEntryOfTheTerminal) {
    // The Linux console sends ESC TAB for Shift-TAB (kcbt) and ESC [ [ A
    // for F1; xterm's entry knows no ESC TAB.
    {
        TerminalPlatform console(options(80, 25, "linux"));
        type("\033\t\033[[A");
        EXPECT_EQ(console.nextEvent().key, keys::shiftTab);
        EXPECT_EQ(console.nextEvent().key, keys::f1);
    }
    TerminalPlatform xterm(options());
    type("\033\t");
    EXPECT_EQ(xterm.nextEvent().key, keys::escape);
    EXPECT_EQ(xterm.nextEvent().key, keys::tab);
}

TEST_F(TerminalPlatformTest, NoMouseWithoutATerminalToAsk) {
    TerminalPlatform platform(options());
    EXPECT_FALSE(platform.hasMouse());  // the input is a pipe
    int seconds = platform.secondsSinceMidnight();
    EXPECT_GE(seconds, 0);
    EXPECT_LT(seconds, 86400);
}

TEST_F(TerminalPlatformTest, UserAndAlarmSignalsEndTheProgramAsSigtermDoes) {
    for (int sig : {SIGTERM, SIGUSR1, SIGUSR2, SIGALRM}) {
        EXPECT_EXIT(
            {
                TerminalOptions o = options();
                o.handleSignals = true;
                TerminalPlatform platform(o);
                raise(sig);
                if (pendingTermination() != sig) std::_Exit(4);
                platform.refresh();
                std::_Exit(3);
            },
            ::testing::KilledBySignal(sig), "")
            << sig;
        // The terminal was given back: the alternate screen left.
        EXPECT_NE(outputText().rfind("\033[?1049l"), std::string::npos) << sig;
    }
}

TEST_F(TerminalPlatformTest, ACrashGivesTheTerminalBackWithoutPaddingMarks) {
    // vt100's sgr0 ends in the padding mark "$<2>", which is no output.
    EXPECT_EXIT(
        {
            TerminalOptions o = options(80, 25, "vt100");
            o.handleSignals = true;
            TerminalPlatform platform(o);
            raise(SIGSEGV);
        },
        ::testing::KilledBySignal(SIGSEGV), "");
    const std::string out = outputText();
    const std::size_t back = out.rfind("\033[?1036r");
    ASSERT_NE(back, std::string::npos);
    EXPECT_NE(out.find("\033[m\017", back), std::string::npos);
    EXPECT_EQ(out.find("$<"), std::string::npos);
}

TEST_F(TerminalPlatformTest, WaitingElsewhereEndsOnANotedTermination) {
    EXPECT_EXIT(
        {
            TerminalOptions o = options();
            o.handleSignals = true;
            TerminalPlatform platform(o);
            endOnPendingTermination();  // nothing noted: returns
            raise(SIGHUP);
            endOnPendingTermination();
            std::_Exit(3);
        },
        ::testing::KilledBySignal(SIGHUP), "");
}

TEST_F(TerminalPlatformTest, BrokenPipeIsAFailedWriteNotTheEnd) {
    EXPECT_EXIT(
        {
            TerminalOptions o = options();
            o.handleSignals = true;
            TerminalPlatform platform(o);
            int p[2];
            if (pipe(p) != 0) std::_Exit(5);
            close(p[0]);
            const bool failed = write(p[1], "x", 1) < 0 && errno == EPIPE;
            std::_Exit(failed && pendingTermination() == 0 ? 3 : 4);
        },
        ::testing::ExitedWithCode(3), "");
}

}  // namespace

namespace {

// A termination signal that arrives while a folder is listed ends the
// program from inside the listing, with the terminal given back.
TEST_F(TerminalPlatformTest, EndSignalDuringAFolderListingEndsTheProgram) {
    char folder[] = "/tmp/listingXXXXXX";
    ASSERT_NE(mkdtemp(folder), nullptr);
    const std::string file = std::string(folder) + "/A.MOD";
    std::fclose(std::fopen(file.c_str(), "w"));
    EXPECT_EXIT(
        {
            TerminalOptions o = options();
            o.handleSignals = true;
            TerminalPlatform platform(o);
            raise(SIGTERM);  // the handler only notes it
            DosFiles::Entry entry;
            platform.files().findFirst(std::string(folder) + "/*.*", 16, entry);
            std::_Exit(3);
        },
        ::testing::KilledBySignal(SIGTERM), "");
    // The child left the alternate screen before it died.
    EXPECT_NE(outputText().rfind("\033[?1049l"), std::string::npos);
    std::remove(file.c_str());
    rmdir(folder);
}

}  // namespace
