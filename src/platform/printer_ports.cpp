#include "platform/printer_ports.h"

#include <fcntl.h>
#include <linux/lp.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/ioctl.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <time.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <csignal>
#include <cstdlib>
#include <cstring>
#include <vector>

#include "platform/dos_files.h"

extern char** environ;

namespace suntally {

namespace {

bool validPort(int port) { return port >= 1 && port <= 3; }

// The print commands running now, by the process id of their shell, which
// is also their process group; 0 marks a free place. Read by the program's
// way out, which may be a signal handler.
constexpr int mostCommands = 8;
volatile std::sig_atomic_t runningCommands[mostCommands] = {};

// How long a normal end of the program waits for a print command.
constexpr int commandGraceMs = 10000;

void sleepMs(long ms) {
    timespec t{ms / 1000, (ms % 1000) * 1000000};
    while (nanosleep(&t, &t) != 0 && errno == EINTR) {
    }
}

class CommandJob;
// The command jobs alive now, for the program's normal end (never
// destroyed: the end looks at it after static objects have gone).
std::vector<CommandJob*>& liveCommandJobs() {
    static auto* jobs = new std::vector<CommandJob*>;
    return *jobs;
}
void waitForCommandsAtExit();

void noteRunning(pid_t pid) {
    for (auto& slot : runningCommands) {
        if (slot == 0) {
            slot = pid;
            return;
        }
    }
}

void noteEnded(pid_t pid) {
    for (auto& slot : runningCommands)
        if (slot == pid) slot = 0;
}

long long nowMs() {
    timespec t;
    clock_gettime(CLOCK_MONOTONIC, &t);
    return static_cast<long long>(t.tv_sec) * 1000 + t.tv_nsec / 1000000;
}

// Text of the machine (UTF-8) as the screen shows it, on one line: line
// ends and tabs as blanks, other control characters as "?", letters as file
// names show them.
std::string screenText(const std::string& text) {
    std::string line;
    for (char c : text) {
        const auto code = static_cast<unsigned char>(c);
        line += c == '\n' || c == '\r' || c == '\t' ? ' ' : code < 32 || code == 127 ? '?' : c;
    }
    return DosFiles::shownName(DosFiles::dosPartOf(line));
}

// The system's reason as the screen can show it.
std::string shownReason(int error) { return screenText(reasonOf(error)); }

// "30 s", "1.5 s": no locale comes into it.
std::string secondsText(int ms) {
    std::string text = std::to_string(ms / 1000);
    if (ms % 1000 >= 100) text += "." + std::to_string(ms % 1000 / 100);
    return text + " s";
}

bool isExecutableFile(const std::string& path) {
    struct stat st;
    return stat(path.c_str(), &st) == 0 && S_ISREG(st.st_mode) && access(path.c_str(), X_OK) == 0;
}

bool onPath(const std::string& program, const std::string& path) {
    if (program.find('/') != std::string::npos) return isExecutableFile(program);
    std::size_t start = 0;
    while (start <= path.size()) {
        std::size_t end = path.find(':', start);
        if (end == std::string::npos) end = path.size();
        std::string folder = path.substr(start, end - start);
        if (isExecutableFile((folder.empty() ? "." : folder) + "/" + program)) return true;
        start = end + 1;
    }
    return false;
}

// The program a command line runs first, when that can be told without the
// shell: a plain word after any NAME=value assignments. Empty when the shell
// itself decides (a builtin, a keyword, quotes, expansions).
std::string firstProgram(const std::string& command) {
    auto plain = [](char c) {
        return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') ||
               (c != 0 && std::strchr("._+-/@%,:=", c) != nullptr);
    };
    std::size_t at = 0;
    for (;;) {
        while (at < command.size() && (command[at] == ' ' || command[at] == '\t')) ++at;
        std::size_t end = at;
        while (end < command.size() && !std::strchr(" \t\n;&|<>()", command[end])) ++end;
        std::string word = command.substr(at, end - at);
        if (word.empty() || !std::all_of(word.begin(), word.end(), plain)) return "";
        std::size_t equals = word.find('=');
        if (equals != std::string::npos && equals > 0 && word.find('/') > equals) {
            at = end;  // an assignment for the command
            continue;
        }
        static const char* const shellOwn[] = {"exec", "command", "eval", "if", "for", "while",
                                               "until", "case", ":", ".", "cd", "export", "set",
                                               "trap", "umask", "ulimit", "wait", "read", "time",
                                               "exit", "unset", "shift"};
        for (const char* own : shellOwn)
            if (word == own) return "";
        return word;
    }
}

PrinterTarget parseTarget(const std::string& value) {
    PrinterTarget target;
    target.configured = true;
    if (!value.empty() && value[0] == '|') {
        target.command = true;
        target.where = value.substr(1);
    } else {
        target.where = value;
    }
    return target;
}

bool exists(const std::string& path) {
    struct stat st;
    return stat(path.c_str(), &st) == 0;
}

// write() with SIGPIPE held back: a reader that went away is an EPIPE
// error here, never the end of the program.
ssize_t writeQuietly(int fd, const char* data, std::size_t size) {
    sigset_t pipeOnly, old, pending;
    sigemptyset(&pipeOnly);
    sigaddset(&pipeOnly, SIGPIPE);
    pthread_sigmask(SIG_BLOCK, &pipeOnly, &old);
    sigpending(&pending);
    const bool wasPending = sigismember(&pending, SIGPIPE) == 1;
    ssize_t n = write(fd, data, size);
    const int error = errno;
    if (n < 0 && error == EPIPE && !wasPending) {
        timespec zero{0, 0};
        sigtimedwait(&pipeOnly, nullptr, &zero);
    }
    pthread_sigmask(SIG_SETMASK, &old, nullptr);
    errno = error;
    return n;
}

// Status lines as the parallel port shows them: busy and error are active
// low. Empty when the printer is ready.
std::string printerLines(int lines) {
    if (!(lines & LP_PERRORP)) return "the printer reports an error";
    if (lines & LP_POUTPA) return "the printer is out of paper";
    if (!(lines & LP_PSELECD)) return "the printer is off line";
    if (!(lines & LP_PBUSY)) return "the printer is busy";
    return "";
}

PrinterCheck checkPath(const PrinterTarget& target) {
    PrinterCheck check;
    check.target = screenText(target.describe());
    const std::string& path = target.where;
    if (path.empty()) {
        check.reason = "no path is named";
        return check;
    }
    int fd = open(path.c_str(), O_WRONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (fd < 0) {
        const int error = errno;
        struct stat st;
        if (error == ENOENT && target.configured) {
            // A file that printing creates: its folder must take it.
            std::size_t slash = path.rfind('/');
            std::string folder = slash == std::string::npos ? "." : slash == 0 ? "/" : path.substr(0, slash);
            if (stat(folder.c_str(), &st) != 0) {
                check.reason = shownReason(errno);
            } else if (!S_ISDIR(st.st_mode)) {
                check.reason = shownReason(ENOTDIR);
            } else if (access(folder.c_str(), W_OK | X_OK) != 0) {
                check.reason = shownReason(errno);
            } else {
                check.status = 0;
            }
        } else if (error == ENXIO && stat(path.c_str(), &st) == 0 && S_ISFIFO(st.st_mode)) {
            check.reason = "nothing reads from it";
        } else {
            check.reason = shownReason(error);
        }
        return check;
    }
    struct stat st;
    if (fstat(fd, &st) != 0) {
        check.reason = shownReason(errno);
    } else if (S_ISREG(st.st_mode) || S_ISFIFO(st.st_mode)) {
        check.status = 0;
    } else if (S_ISCHR(st.st_mode)) {
        int lines = 0;
        if (ioctl(fd, LPGETSTATUS, &lines) == 0) {
            check.reason = printerLines(lines);
            check.status = check.reason.empty() ? 0 : 1;
        } else if (errno == ENOTTY || errno == EINVAL) {
            // A device named on purpose (not a printer) takes what it is
            // given; a default one is no printer.
            if (target.configured)
                check.status = 0;
            else
                check.reason = "it does not answer as a printer";
        } else {
            check.reason = shownReason(errno);
        }
    } else {
        check.reason = "it is no device, FIFO or file";
    }
    close(fd);
    return check;
}

// A job that could not start.
class FailedJob : public PrintJob {
public:
    FailedJob(int limit, std::string why) : PrintJob(limit) { fail(std::move(why)); }
    State proceed(int) override { return state_; }
};

// The bytes written, without blocking, to an open device, FIFO or file.
class PathJob : public PrintJob {
public:
    PathJob(int limit, int fd, std::string bytes) : PrintJob(limit), fd_(fd), bytes_(std::move(bytes)) {}
    ~PathJob() override {
        if (fd_ >= 0) close(fd_);
    }

    State proceed(int sliceMs) override {
        const long long until = nowMs() + sliceMs;
        while (state_ == State::sending) {
            const int error = sendPending(fd_, bytes_, done_);
            if (error == EINTR) return state_;
            if (error == EPIPE) return finish("nothing reads from it any more");
            if (error != 0) return finish(shownReason(error));
            if (done_ == bytes_.size()) return finish("");
            if (stalled()) return finish("nothing was taken for " + secondsText(stallLimitMs()));
            long long wait = std::min<long long>(until - nowMs(), stallLimitMs() - idleMs());
            if (wait <= 0) return state_;
            pollfd p{fd_, POLLOUT, 0};
            if (poll(&p, 1, static_cast<int>(wait)) < 0) {
                if (errno == EINTR) return state_;
                return finish(shownReason(errno));
            }
        }
        return state_;
    }

private:
    State finish(std::string why) {
        int closed = close(fd_);
        int error = errno;
        fd_ = -1;
        if (why.empty() && closed != 0 && error != EINTR) why = shownReason(error);
        if (!why.empty()) return fail(std::move(why));
        state_ = State::done;
        return state_;
    }

    int fd_;
    std::string bytes_;
    std::size_t done_ = 0;
};

// A command run by /bin/sh -c, in a process group of its own, with the
// bytes on its standard input; what it says on its standard output and
// error is kept for the message when it fails.
class CommandJob : public PrintJob {
public:
    // path: the PATH the command is run with.
    CommandJob(int limit, const std::string& command, const std::string& path, std::string bytes)
        : PrintJob(limit), bytes_(std::move(bytes)) {
        int in[2], out[2];
        if (pipe2(in, O_CLOEXEC) != 0) {
            fail(shownReason(errno));
            return;
        }
        if (pipe2(out, O_CLOEXEC) != 0) {
            fail(shownReason(errno));
            close(in[0]);
            close(in[1]);
            return;
        }
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_adddup2(&actions, in[0], 0);
        posix_spawn_file_actions_adddup2(&actions, out[1], 1);
        posix_spawn_file_actions_adddup2(&actions, out[1], 2);
        posix_spawnattr_t attributes;
        posix_spawnattr_init(&attributes);
        sigset_t none, defaults;
        sigemptyset(&none);
        sigemptyset(&defaults);
        for (int sig : {SIGPIPE, SIGINT, SIGQUIT, SIGTERM, SIGHUP, SIGUSR1, SIGUSR2, SIGALRM,
                        SIGTSTP, SIGTTIN, SIGTTOU, SIGCHLD})
            sigaddset(&defaults, sig);
        posix_spawnattr_setsigmask(&attributes, &none);
        posix_spawnattr_setsigdefault(&attributes, &defaults);
        posix_spawnattr_setpgroup(&attributes, 0);
        posix_spawnattr_setflags(&attributes, POSIX_SPAWN_SETSIGMASK | POSIX_SPAWN_SETSIGDEF |
                                                  POSIX_SPAWN_SETPGROUP);
        std::string shell = "sh", dashC = "-c", line = command;
        char* argv[] = {shell.data(), dashC.data(), line.data(), nullptr};
        std::string pathVariable = "PATH=" + path;
        std::vector<char*> variables;
        for (char** v = environ; *v; ++v)
            if (std::strncmp(*v, "PATH=", 5) != 0) variables.push_back(*v);
        variables.push_back(pathVariable.data());
        variables.push_back(nullptr);
        int spawned = posix_spawn(&pid_, "/bin/sh", &actions, &attributes, argv, variables.data());
        posix_spawn_file_actions_destroy(&actions);
        posix_spawnattr_destroy(&attributes);
        close(in[0]);
        close(out[1]);
        if (spawned != 0) {
            pid_ = -1;
            close(in[1]);
            close(out[0]);
            fail(shownReason(spawned));
            return;
        }
        noteRunning(pid_);
        static const bool exitHook = std::atexit(waitForCommandsAtExit) == 0;
        (void)exitHook;
        liveCommandJobs().push_back(this);
        in_ = in[1];
        out_ = out[0];
        fcntl(in_, F_SETFL, fcntl(in_, F_GETFL) | O_NONBLOCK);
        fcntl(out_, F_SETFL, fcntl(out_, F_GETFL) | O_NONBLOCK);
    }

    ~CommandJob() override {
        std::vector<CommandJob*>& live = liveCommandJobs();
        live.erase(std::remove(live.begin(), live.end(), this), live.end());
        closeInput();
        if (out_ >= 0) close(out_);
        if (pid_ > 0) stop();
    }

    State proceed(int sliceMs) override {
        const long long until = nowMs() + sliceMs;
        while (state_ == State::sending) {
            if (in_ >= 0) {
                const int error = sendPending(in_, bytes_, done_, false);
                if (error == EINTR) return state_;
                if (error != 0) done_ = bytes_.size();  // it stopped reading; its exit tells the rest
                // Its input is closed once it has read all: then it knows
                // the report is whole.
                if (noteTaken() && done_ == bytes_.size()) closeInput();
            }
            if (!drainOutput()) return state_;
            // Its exit ends the job, whether or not it read the report (a
            // program it left running in the background may keep the
            // output open).
            int status = 0;
            if (waitpid(pid_, &status, WNOHANG) == pid_) {
                ended();
                drainOutput(1024 * 1024);
                return exited(status);
            }
            // Progress is what it takes of the report; what it says is not.
            if (stalled()) {
                const bool tookAll = in_ < 0 && done_ == bytes_.size();
                stop();
                return fail(tookAll ? "the command took the report but did not end in " +
                                          secondsText(stallLimitMs())
                                    : "the command took nothing for " + secondsText(stallLimitMs()) +
                                          " and was stopped");
            }
            long long wait = std::min<long long>(until - nowMs(), stallLimitMs() - idleMs());
            if (wait <= 0) return state_;
            pollfd p[2];
            nfds_t count = 0;
            if (in_ >= 0 && done_ < bytes_.size()) p[count++] = pollfd{in_, POLLOUT, 0};
            if (out_ >= 0) p[count++] = pollfd{out_, POLLIN, 0};
            // Its exit and its reading of what stands in the pipe cannot be
            // polled for: look again soon.
            if (count == 0 || p[0].fd != in_) wait = std::min<long long>(wait, 10);
            if (poll(p, count, static_cast<int>(wait)) < 0) {
                if (errno == EINTR) return state_;
                stop();
                return fail(shownReason(errno));
            }
        }
        return state_;
    }

private:
    // Keeps what the command said so far, up to most bytes at a time, so
    // that a command that never stops talking still leaves the slice to
    // end; false when a signal came first.
    bool drainOutput(std::size_t most = 64 * 1024) {
        for (std::size_t taken = 0; out_ >= 0 && taken < most;) {
            char buffer[4096];
            ssize_t n = read(out_, buffer, sizeof buffer);
            if (n > 0) {
                said_.append(buffer, static_cast<std::size_t>(n));
                if (said_.size() > 4096) said_.erase(0, said_.size() - 4096);
                taken += static_cast<std::size_t>(n);
                continue;
            }
            if (n < 0 && errno == EAGAIN) return true;
            if (n < 0 && errno == EINTR) return false;
            close(out_);
            out_ = -1;
        }
        return true;
    }

    void closeInput() {
        if (in_ >= 0) close(in_);
        in_ = -1;
    }

    // Notes what the command has read of the bytes written to its pipe;
    // true when it has read them all.
    bool noteTaken() {
        int unread = 0;
        if (ioctl(in_, FIONREAD, &unread) != 0) unread = 0;
        const std::size_t taken = done_ - std::min<std::size_t>(done_, static_cast<std::size_t>(unread));
        if (taken > taken_) {
            taken_ = taken;
            progressed();
        }
        return unread == 0;
    }

    void ended() {
        noteEnded(pid_);
        pid_ = -1;
    }

    // Ends the command and everything it started.
    void stop() {
        kill(-pid_, SIGKILL);
        int status;
        while (waitpid(pid_, &status, 0) < 0 && errno == EINTR) {
        }
        ended();
    }

    State exited(int status) {
        if (WIFEXITED(status) && WEXITSTATUS(status) == 0) {
            state_ = State::done;
            return state_;
        }
        std::string message = lastWords();
        if (message.empty()) {
            message = WIFEXITED(status) ? "the command ended with status " + std::to_string(WEXITSTATUS(status))
                                        : "the command was ended by signal " + std::to_string(WTERMSIG(status));
        }
        return fail(message);
    }

    // The last two lines the command said, in at most 120 characters.
    std::string lastWords() const {
        std::vector<std::string> lines;
        std::size_t start = 0;
        while (start < said_.size()) {
            std::size_t end = said_.find('\n', start);
            if (end == std::string::npos) end = said_.size();
            std::string line = screenText(said_.substr(start, end - start));
            while (!line.empty() && line.back() == ' ') line.pop_back();
            std::size_t first = line.find_first_not_of(' ');
            if (first != std::string::npos) lines.push_back(line.substr(first));
            start = end + 1;
        }
        std::string words;
        for (std::size_t i = lines.size() > 2 ? lines.size() - 2 : 0; i < lines.size(); ++i)
            words += (words.empty() ? "" : " ") + lines[i];
        if (words.size() > 120) words = words.substr(0, 117) + "...";
        return words;
    }

    std::string bytes_;
    std::size_t done_ = 0;
    std::size_t taken_ = 0;  // of done_, what the command has read
    pid_t pid_ = -1;
    int in_ = -1, out_ = -1;
    std::string said_;
};

// A normal end (exit) lets the print commands still running go on for a
// while, so that a spooler gets the whole report and queues it; what is
// left after that is ended.
void waitForCommandsAtExit() {
    const int saved = errno;
    const long long until = nowMs() + commandGraceMs;
    for (CommandJob* job : std::vector<CommandJob*>(liveCommandJobs())) {
        while (job->state() == PrintJob::State::sending && nowMs() < until) job->proceed(100);
    }
    endPrintCommands();
    errno = saved;
}

}  // namespace

// ---------------------------------------------------------------- PrintJob

PrintJob::PrintJob(int stallLimitMs)
    : startedMs_(nowMs()), lastProgressMs_(startedMs_), stallLimitMs_(stallLimitMs) {}

int PrintJob::idleMs() const {
    return static_cast<int>(std::min<long long>(nowMs() - lastProgressMs_, 1 << 30));
}

int PrintJob::runningMs() const {
    return static_cast<int>(std::min<long long>(nowMs() - startedMs_, 1 << 30));
}

void PrintJob::progressed() { lastProgressMs_ = nowMs(); }

int PrintJob::sendPending(int fd, const std::string& bytes, std::size_t& done, bool progress) {
    while (done < bytes.size()) {
        const ssize_t n = writeQuietly(fd, bytes.data() + done, bytes.size() - done);
        if (n > 0) {
            done += static_cast<std::size_t>(n);
            if (progress) progressed();
            continue;
        }
        if (n < 0 && errno == EAGAIN) return 0;
        return n < 0 ? errno : EIO;
    }
    return 0;
}

PrintJob::State PrintJob::fail(std::string reason) {
    reason_ = std::move(reason);
    state_ = State::failed;
    return state_;
}

// ------------------------------------------------------- the program's end

void endPrintCommands() {
    const int saved = errno;
    bool any = false;
    for (auto& slot : runningCommands) {
        const pid_t pid = slot;
        if (pid == 0) continue;
        kill(-pid, SIGTERM);
        kill(-pid, SIGCONT);  // a stopped one takes the signal too
        any = true;
    }
    // Half a second to end as asked; then the group goes, whatever it held.
    for (int waited = 0; any && waited < 500; waited += 10) {
        any = false;
        for (auto& slot : runningCommands) {
            const pid_t pid = slot;
            if (pid == 0) continue;
            int status;
            const pid_t got = waitpid(pid, &status, WNOHANG);
            if (got == pid || (got < 0 && errno == ECHILD)) {
                kill(-pid, SIGKILL);
                slot = 0;
            } else {
                any = true;
            }
        }
        if (any) sleepMs(10);
    }
    for (auto& slot : runningCommands) {
        const pid_t pid = slot;
        if (pid == 0) continue;
        kill(-pid, SIGKILL);
        int status;
        waitpid(pid, &status, 0);
        slot = 0;
    }
    errno = saved;
}

// ------------------------------------------------------------ PrinterPorts

PrinterEnvironment PrinterEnvironment::ofProcess() {
    PrinterEnvironment environment;
    for (int i = 0; i < 3; ++i) {
        const char* value = std::getenv(("SUNTALLY_LPT" + std::to_string(i + 1)).c_str());
        if (value) environment.lpt[i] = value;
    }
    const char* path = std::getenv("PATH");
    environment.path = path ? path : "/usr/bin:/bin";
    return environment;
}

PrinterPorts::PrinterPorts(PrinterEnvironment environment) : environment_(std::move(environment)) {}

void PrinterPorts::setDevice(int port, std::string path) {
    if (!validPort(port)) return;
    chosen_[port - 1] = PrinterTarget{false, true, std::move(path)};
    hasChosen_[port - 1] = true;
}

void PrinterPorts::setTarget(int port, const std::string& value) {
    if (!validPort(port)) return;
    hasChosen_[port - 1] = !value.empty();
    if (!value.empty()) chosen_[port - 1] = parseTarget(value);
}

PrinterTarget PrinterPorts::target(int port) const {
    if (!validPort(port)) return {};
    const int i = port - 1;
    if (hasChosen_[i]) return chosen_[i];
    if (!environment_.lpt[i].empty()) return parseTarget(environment_.lpt[i]);
    const std::string device = environment_.deviceFolder + "/lp" + std::to_string(i);
    const std::string usb = environment_.deviceFolder + "/usb/lp" + std::to_string(i);
    for (const std::string& path : {device, usb})
        if (exists(path) && access(path.c_str(), W_OK) == 0) return PrinterTarget{false, false, path};
    // The spooler's default queue.
    if (port == 1 && onPath("lp", environment_.path)) return PrinterTarget{true, false, "lp"};
    return PrinterTarget{false, false, !exists(device) && exists(usb) ? usb : device};
}

PrinterCheck PrinterPorts::check(int port) const {
    if (!validPort(port)) return PrinterCheck{1, "", "no such printer port"};
    const PrinterTarget where = target(port);
    if (!where.command) return checkPath(where);
    PrinterCheck check;
    check.target = screenText(where.describe());
    if (where.where.find_first_not_of(" \t") == std::string::npos) {
        check.reason = "no command is named";
        return check;
    }
    const std::string program = firstProgram(where.where);
    if (!program.empty() && !onPath(program, environment_.path)) {
        check.reason = program + " is not found";
        return check;
    }
    check.status = 0;
    return check;
}

std::unique_ptr<PrintJob> PrinterPorts::start(int port, std::string bytes) const {
    if (!validPort(port)) return std::make_unique<FailedJob>(stallLimitMs_, "no such printer port");
    const PrinterTarget where = target(port);
    if (where.command) return std::make_unique<CommandJob>(stallLimitMs_, where.where, environment_.path,
                                            std::move(bytes));
    int flags = O_WRONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC | O_APPEND;
    if (where.configured) flags |= O_CREAT;
    int fd = open(where.where.c_str(), flags, 0666);
    if (fd < 0) {
        const int error = errno;
        struct stat st;
        if (error == ENXIO && stat(where.where.c_str(), &st) == 0 && S_ISFIFO(st.st_mode))
            return std::make_unique<FailedJob>(stallLimitMs_, "nothing reads from it");
        return std::make_unique<FailedJob>(stallLimitMs_, shownReason(error));
    }
    return std::make_unique<PathJob>(stallLimitMs_, fd, std::move(bytes));
}

bool PrinterPorts::print(int port, const std::string& bytes, std::string& reason) const {
    std::unique_ptr<PrintJob> job = start(port, bytes);
    while (job->proceed(1000) == PrintJob::State::sending) {
    }
    if (job->state() == PrintJob::State::done) return true;
    reason = job->reason();
    return false;
}

}  // namespace suntally
