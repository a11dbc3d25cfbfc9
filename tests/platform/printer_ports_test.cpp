#include "platform/printer_ports.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/time.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <csignal>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <sstream>

namespace fs = std::filesystem;
using suntally::PrinterEnvironment;
using suntally::PrinterPorts;
using suntally::PrintJob;
using suntally::endPrintCommands;

namespace {

class PrinterPortsTest : public ::testing::Test {
protected:
    void SetUp() override {
        char name[] = "/tmp/printerXXXXXX";
        dir = mkdtemp(name);
    }
    void TearDown() override { fs::remove_all(dir); }
    std::string contents(const std::string& name) const {
        std::ifstream in(dir / name, std::ios::binary);
        std::stringstream s;
        s << in.rdbuf();
        return s.str();
    }
    void write(const fs::path& path, const std::string& bytes, bool executable = false) const {
        fs::create_directories(path.parent_path());
        std::ofstream(path, std::ios::binary) << bytes;
        if (executable) fs::permissions(path, fs::perms::owner_all);
    }
    // A machine whose device folder and PATH are the test's own.
    PrinterEnvironment machine() const {
        PrinterEnvironment environment;
        environment.deviceFolder = (dir / "dev").string();
        environment.path = (dir / "bin").string() + ":/usr/bin:/bin";
        fs::create_directories(dir / "dev");
        fs::create_directories(dir / "bin");
        return environment;
    }
    // A fake spooler: "lp" that keeps its arguments and its standard input.
    void fakeLp() const {
        write(dir / "bin" / "lp",
              "#!/bin/sh\necho \"$#\" > '" + (dir / "lp-args").string() + "'\ncat > '" +
                  (dir / "lp-got").string() + "'\necho request id is q-1\n",
              true);
    }
    fs::path dir;
};

// A FIFO with a reader that reads nothing, filled to the last byte: the
// next write waits, as on a printer that takes nothing.
struct StalledFifo {
    explicit StalledFifo(const std::string& path) {
        mkfifo(path.c_str(), 0600);
        reader = open(path.c_str(), O_RDONLY | O_NONBLOCK);
        int filler = open(path.c_str(), O_WRONLY | O_NONBLOCK);
        fcntl(filler, F_SETPIPE_SZ, 4096);
        std::string block(4096, 'x');
        ssize_t n;
        while ((n = ::write(filler, block.data(), block.size())) > 0) filled += static_cast<std::size_t>(n);
        close(filler);
    }
    ~StalledFifo() { close(reader); }
    int reader = -1;
    std::size_t filled = 0;
};

TEST_F(PrinterPortsTest, FileIsReadyAndCollectsWhatIsPrinted) {
    PrinterPorts ports;
    std::string path = (dir / "lpt2").string();
    ports.setDevice(2, path);
    std::string reason;
    ASSERT_TRUE(ports.print(2, "line 1\r\n", reason)) << reason;
    EXPECT_EQ(ports.printerStatus(2), 0);
    ASSERT_TRUE(ports.print(2, "line 2\r\n", reason)) << reason;
    std::ifstream in(path);
    std::stringstream s;
    s << in.rdbuf();
    EXPECT_EQ(s.str(), "line 1\r\nline 2\r\n");
}

TEST_F(PrinterPortsTest, MissingDeviceAndBadPortAreNotReady) {
    PrinterPorts ports;
    ports.setDevice(1, (dir / "nowhere" / "lp").string());
    EXPECT_NE(ports.printerStatus(1), 0);
    std::string reason;
    EXPECT_FALSE(ports.print(1, "x", reason));
    EXPECT_FALSE(reason.empty());
    EXPECT_NE(ports.printerStatus(0), 0);
    EXPECT_NE(ports.printerStatus(4), 0);
    EXPECT_FALSE(ports.print(4, "x", reason));
}

TEST_F(PrinterPortsTest, FifoIsReadyOnlyWithAReader) {
    std::string path = (dir / "fifo").string();
    ASSERT_EQ(mkfifo(path.c_str(), 0600), 0);
    PrinterPorts ports;
    ports.setDevice(3, path);
    EXPECT_NE(ports.printerStatus(3), 0);  // nobody reads: the text would go nowhere
    int reader = open(path.c_str(), O_RDONLY | O_NONBLOCK);
    ASSERT_GE(reader, 0);
    EXPECT_EQ(ports.printerStatus(3), 0);
    std::string reason;
    ASSERT_TRUE(ports.print(3, "report\r\n", reason)) << reason;
    char buffer[64] = {};
    ssize_t n = read(reader, buffer, sizeof buffer);
    close(reader);
    EXPECT_EQ(std::string(buffer, n > 0 ? static_cast<std::size_t>(n) : 0), "report\r\n");
}

TEST_F(PrinterPortsTest, DefaultIsAWritableDeviceThenTheSpoolerForLpt1) {
    struct Case {
        const char* what;
        const char* device;  // made in the device folder as a writable file
        bool lp;             // "lp" on PATH
        int port;
        const char* target;  // relative to the device folder, or "|lp"
    };
    const Case cases[] = {
        {"printer device", "lp0", true, 1, "lp0"},
        {"usb printer device", "usb/lp0", true, 1, "usb/lp0"},
        {"no device, spooler", nullptr, true, 1, "|lp"},
        {"no device, no spooler", nullptr, false, 1, "lp0"},
        {"the spooler is LPT1's only", nullptr, true, 2, "lp1"},
        {"the device of the port", "lp2", false, 3, "lp2"},
    };
    for (const Case& c : cases) {
        fs::remove_all(dir / "dev");
        fs::remove_all(dir / "bin");
        PrinterEnvironment environment = machine();
        if (c.device) write(dir / "dev" / c.device, "");
        if (c.lp) fakeLp();
        PrinterPorts ports(environment);
        std::string expected = c.target[0] == '|' ? c.target : environment.deviceFolder + "/" + c.target;
        EXPECT_EQ(ports.target(c.port).describe(), expected) << c.what;
        EXPECT_EQ(ports.check(c.port).target, expected) << c.what;
    }
}

TEST_F(PrinterPortsTest, EnvironmentNamesACommandOrAPathPerPort) {
    PrinterEnvironment environment = machine();
    write(dir / "dev" / "lp0", "");
    environment.lpt[0] = "|lp -d Office";
    environment.lpt[1] = (dir / "report.prn").string();
    environment.lpt[2] = "";  // not set: the default device
    PrinterPorts ports(environment);
    EXPECT_TRUE(ports.target(1).command);
    EXPECT_EQ(ports.target(1).where, "lp -d Office");
    EXPECT_FALSE(ports.target(2).command);
    EXPECT_EQ(ports.target(2).where, (dir / "report.prn").string());
    EXPECT_EQ(ports.target(3).where, environment.deviceFolder + "/lp2");
    // a test may put a port elsewhere, and an empty value puts it back
    ports.setTarget(2, "|cat");
    EXPECT_EQ(ports.target(2).describe(), "|cat");
    ports.setTarget(2, "");
    EXPECT_EQ(ports.target(2).where, (dir / "report.prn").string());
}

TEST_F(PrinterPortsTest, FileNamedByThePortIsCreatedAndAppendedTo) {
    PrinterEnvironment environment = machine();
    environment.lpt[0] = (dir / "out" / "lpt1.prn").string();
    fs::create_directories(dir / "out");
    PrinterPorts ports(environment);
    EXPECT_EQ(ports.printerStatus(1), 0);  // its folder takes it
    EXPECT_FALSE(fs::exists(dir / "out" / "lpt1.prn"));  // the test creates nothing
    std::string reason;
    ASSERT_TRUE(ports.print(1, "one\r\n", reason)) << reason;
    ASSERT_TRUE(ports.print(1, "two\r\n", reason)) << reason;
    EXPECT_EQ(contents("out/lpt1.prn"), "one\r\ntwo\r\n");
}

TEST_F(PrinterPortsTest, NotReadySaysWhatWasTriedAndWhy) {
    mkfifo((dir / "fifo").c_str(), 0600);
    fs::create_directories(dir / "folder");
    struct Case {
        std::string value;
        std::string reason;
    };
    const Case cases[] = {
        {(dir / "missing" / "lpt").string(), "no such file or directory"},
        {(dir / "folder").string(), "is a directory"},
        {(dir / "fifo").string(), "nothing reads from it"},
        {"|no-such-program-here -x", "no-such-program-here is not found"},
        {"|LANG=C " + (dir / "bin" / "absent").string(), (dir / "bin" / "absent").string() + " is not found"},
        {"|", "no command is named"},
    };
    for (const Case& c : cases) {
        PrinterPorts ports(machine());
        ports.setTarget(2, c.value);
        suntally::PrinterCheck check = ports.check(2);
        EXPECT_NE(check.status, 0) << c.value;
        EXPECT_EQ(check.target, c.value) << c.value;
        EXPECT_EQ(check.reason, c.reason) << c.value;
    }
    // The default device of a port names the device it tried.
    PrinterPorts ports(machine());
    EXPECT_EQ(ports.check(2).target, (dir / "dev" / "lp1").string());
    EXPECT_EQ(ports.check(2).reason, "no such file or directory");
}

TEST_F(PrinterPortsTest, SpoolerDefaultQueueGetsTheReportOnStandardInput) {
    PrinterEnvironment environment = machine();
    fakeLp();
    PrinterPorts ports(environment);
    ASSERT_EQ(ports.printerStatus(1), 0) << ports.check(1).reason;
    std::string reason;
    ASSERT_TRUE(ports.print(1, "MODULE: X\r\n", reason)) << reason;
    EXPECT_EQ(contents("lp-got"), "MODULE: X\r\n");
    EXPECT_EQ(contents("lp-args"), "0\n");  // no -d: the default queue
}

TEST_F(PrinterPortsTest, CommandThatFailsReportsWhatItSaid) {
    const std::string big(1 << 20, 'r');  // more than a pipe holds
    struct Case {
        std::string command;
        std::string bytes;
        bool printed;
        std::string reason;
    };
    const Case cases[] = {
        {"|cat > '" + (dir / "got").string() + "'", "report\r\n", true, ""},
        {"|echo 'lp: The printer or class does not exist.' >&2; exit 1", "x", false,
         "lp: The printer or class does not exist."},
        {"|echo one; echo two >&2; echo three; exit 4", "x", false, "two three"},
        {"|cat > /dev/null; exit 3", "x", false, "the command ended with status 3"},
        {"|cat > /dev/null; kill -9 $$", "x", false, "the command was ended by signal 9"},
        {"|exec no-such-program-here", "x", false, ""},  // the shell says why
        // stops reading early: no SIGPIPE for the program, its exit decides
        {"|true", big, true, ""},
        {"|head -c 10 > /dev/null; echo gave up >&2; exit 2", big, false, "gave up"},
    };
    for (const Case& c : cases) {
        PrinterPorts ports(machine());
        ports.setTarget(1, c.command);
        EXPECT_EQ(ports.printerStatus(1), 0) << c.command;
        std::string reason;
        EXPECT_EQ(ports.print(1, c.bytes, reason), c.printed) << c.command << ": " << reason;
        if (!c.printed) {
            if (c.reason.empty())
                EXPECT_NE(reason.find("no-such-program-here"), std::string::npos) << reason;
            else
                EXPECT_EQ(reason, c.reason) << c.command;
        }
    }
    EXPECT_EQ(contents("got"), "report\r\n");
}

TEST_F(PrinterPortsTest, PortThatTakesNothingFailsAfterTheStallLimit) {
    PrinterPorts ports(machine());
    ports.setStallLimit(300);
    StalledFifo fifo((dir / "fifo").string());
    ports.setDevice(1, (dir / "fifo").string());
    ports.setTarget(2, "|sleep 30");
    ASSERT_EQ(ports.printerStatus(1), 0);
    std::string reason;
    EXPECT_FALSE(ports.print(1, "report", reason));
    EXPECT_EQ(reason, "nothing was taken for 0.3 s");
    EXPECT_FALSE(ports.print(2, "report", reason));
    EXPECT_EQ(reason, "the command took nothing for 0.3 s and was stopped");
}

TEST_F(PrinterPortsTest, StalledJobGoesOnWhenThePortTakesTheTextAgain) {
    PrinterPorts ports(machine());
    StalledFifo fifo((dir / "fifo").string());
    ports.setDevice(1, (dir / "fifo").string());
    std::unique_ptr<PrintJob> job = ports.start(1, "report\r\n");
    EXPECT_EQ(job->proceed(50), PrintJob::State::sending);
    EXPECT_GE(job->idleMs(), 50);
    std::string got(fifo.filled + 8, '\0');
    std::size_t have = 0;
    while (have < got.size() && job->state() == PrintJob::State::sending) {
        ssize_t n = ::read(fifo.reader, got.data() + have, got.size() - have);
        if (n > 0) have += static_cast<std::size_t>(n);
        job->proceed(10);
    }
    while (have < got.size()) {
        ssize_t n = ::read(fifo.reader, got.data() + have, got.size() - have);
        if (n <= 0) break;
        have += static_cast<std::size_t>(n);
    }
    EXPECT_EQ(job->state(), PrintJob::State::done) << job->reason();
    EXPECT_EQ(got.substr(fifo.filled), "report\r\n");
}

// A command's progress is what it reads of the report: one that goes on
// talking, before or after it has read the report, is stopped at the limit.
TEST_F(PrinterPortsTest, CommandThatTalksWithoutTakingOrEndingIsStopped) {
    struct Case {
        const char* command;
        const char* reason;
    };
    const Case cases[] = {
        {"|cat > /dev/null; yes noise >&2", "the command took the report but did not end in 0.3 s"},
        {"|while :; do echo tick; sleep 0.05; done", "the command took nothing for 0.3 s and was stopped"},
    };
    for (const Case& c : cases) {
        PrinterPorts ports(machine());
        ports.setStallLimit(300);
        ports.setTarget(1, c.command);
        std::unique_ptr<PrintJob> job = ports.start(1, "report\r\n");
        const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(10);
        while (job->proceed(50) == PrintJob::State::sending && std::chrono::steady_clock::now() < until) {
        }
        EXPECT_EQ(job->state(), PrintJob::State::failed) << c.command;
        EXPECT_EQ(job->reason(), c.reason);
    }
}

// Whether a process still runs (a zombie that waits for its parent does not).
bool running(pid_t pid) {
    std::ifstream stat("/proc/" + std::to_string(pid) + "/stat");
    std::string line;
    if (!std::getline(stat, line)) return false;
    const std::size_t close = line.rfind(')');
    return close != std::string::npos && close + 2 < line.size() && line[close + 2] != 'Z';
}

// The program's end with a print command still running, in a child process
// of the test: a normal end (exit) lets the command finish; an end by a
// signal ends the command's whole process group.
TEST_F(PrinterPortsTest, ProgramEndWaitsForACommandOrEndsItsGroup) {
    for (const bool normal : {true, false}) {
        const std::string pidFile = (dir / "pid").string(), got = (dir / "got").string();
        fs::remove(pidFile);
        fs::remove(got);
        const std::string command =
            normal ? "|sleep 0.5; cat > '" + got + "'"
                   : "|sleep 60 & echo $! > '" + pidFile + ".new'; mv '" + pidFile + ".new' '" + pidFile +
                         "'; wait";
        const pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            PrinterPorts ports(machine());
            ports.setTarget(1, command);
            std::unique_ptr<PrintJob> job = ports.start(1, "report\r\n");
            job->proceed(50);
            if (normal) std::exit(0);
            for (int i = 0; i < 200 && !fs::exists(pidFile); ++i) job->proceed(20);
            endPrintCommands();  // as the way out on a signal does
            std::_Exit(0);
        }
        int status = 0;
        ASSERT_EQ(waitpid(child, &status, 0), child);
        if (normal) {
            EXPECT_EQ(contents("got"), "report\r\n") << "exit did not wait for the command";
            continue;
        }
        pid_t left = 0;
        std::ifstream(pidFile) >> left;
        ASSERT_GT(left, 0);
        for (int i = 0; i < 100 && running(left); ++i) usleep(20000);
        EXPECT_FALSE(running(left)) << "the command's background process was left running";
        if (running(left)) kill(left, SIGKILL);
    }
}

void onAlarm(int) {}

TEST_F(PrinterPortsTest, SignalEndsTheSliceOfAStalledJobAtOnce) {
    // A handler without SA_RESTART, as the terminal's termination handler.
    struct sigaction action;
    std::memset(&action, 0, sizeof action);
    action.sa_handler = onAlarm;
    struct sigaction old;
    sigaction(SIGALRM, &action, &old);
    for (const bool command : {false, true}) {
        PrinterPorts ports(machine());
        StalledFifo fifo((dir / "fifo").string());
        if (command)
            ports.setTarget(1, "|sleep 60");
        else
            ports.setDevice(1, (dir / "fifo").string());
        std::unique_ptr<PrintJob> job = ports.start(1, std::string(1 << 20, 'r'));
        job->proceed(20);
        const auto before = std::chrono::steady_clock::now();
        itimerval timer{};
        timer.it_value.tv_usec = 200000;
        setitimer(ITIMER_REAL, &timer, nullptr);
        EXPECT_EQ(job->proceed(60000), PrintJob::State::sending);
        const auto waited = std::chrono::steady_clock::now() - before;
        // The slice was a minute; the signal came after 0.2 s.
        EXPECT_LT(waited, std::chrono::seconds(20)) << (command ? "command" : "fifo");
        fs::remove(dir / "fifo");
    }
    sigaction(SIGALRM, &old, nullptr);
}

TEST_F(PrinterPortsTest, CharacterDeviceOfTheTestsOwnIsReady) {
    PrinterPorts ports;
    ports.setDevice(1, "/dev/null");
    EXPECT_EQ(ports.printerStatus(1), 0);
}

}  // namespace
