#pragma once
// Line printer ports LPT1 to LPT3.
//
// Each port goes to a path (a device, a FIFO or a file) or to a command that
// gets the report on its standard input. SUNTALLY_LPT1 to SUNTALLY_LPT3 name
// them: a value that begins with "|" is a command for /bin/sh -c, anything
// else a path (a file is appended to, and created when missing). A port
// without a value goes to /dev/lp(n-1), or /dev/usb/lp(n-1), when that
// device exists and may be written; otherwise LPT1 goes to the spooler's
// default queue ("lp" on PATH), and a port with nowhere else to go stays on
// its device, which is then reported as not ready.
//
// Printing is a job driven in slices (start, then proceed until it is no
// longer sending), so that the caller can show that it waits and can act on
// signals meanwhile; a port that takes nothing for the stall limit fails.
// A command's progress is what it reads of the report: what it writes does
// not count, and once it has read all, it has the stall limit to end.
#include <memory>
#include <string>

namespace suntally {

// What the ports are given by the machine.
struct PrinterEnvironment {
    std::string lpt[3];           // SUNTALLY_LPT1 to 3; empty: not set
    std::string path;             // PATH: for "lp", and for the commands run
    std::string deviceFolder = "/dev";
    // The process's own environment.
    static PrinterEnvironment ofProcess();
};

// Where a port goes.
struct PrinterTarget {
    bool command = false;     // where is a command line, else a path
    bool configured = false;  // named by the environment or a test, not a default device
    std::string where;
    // As the user names it: the path, or "|" and the command.
    std::string describe() const { return command ? "|" + where : where; }
};

// The outcome of a status test.
struct PrinterCheck {
    int status = 1;      // 0: ready
    // What was tested (as PrinterTarget::describe) and why it is not ready,
    // as the screen shows them.
    std::string target;
    std::string reason;
};

// One report on its way to a port.
class PrintJob {
public:
    enum class State { sending, done, failed };
    virtual ~PrintJob() = default;
    // Goes on sending for at most sliceMs; returns earlier when the job
    // ends or a signal arrives.
    virtual State proceed(int sliceMs) = 0;
    State state() const { return state_; }
    // Why the job failed, as the screen shows it.
    const std::string& reason() const { return reason_; }
    // How long the port has taken nothing of the report.
    int idleMs() const;
    // How long since the job started.
    int runningMs() const;
    int stallLimitMs() const { return stallLimitMs_; }

protected:
    PrintJob(int stallLimitMs);
    void progressed();
    // Writes what is left of bytes (from done on) to fd without blocking,
    // noting progress when progress is true. 0 when everything is written
    // or fd would block; otherwise the error that stopped it (EINTR for a
    // signal).
    int sendPending(int fd, const std::string& bytes, std::size_t& done, bool progress = true);
    bool stalled() const { return idleMs() >= stallLimitMs_; }
    State fail(std::string reason);
    State state_ = State::sending;
    std::string reason_;

private:
    long long startedMs_;
    long long lastProgressMs_;
    int stallLimitMs_;
};

// Ends the print commands still running, with everything in their process
// groups: SIGTERM, and SIGKILL for what is left half a second later. For
// the program's end by a signal or a lost terminal; safe in a signal
// handler. A normal end (exit) first waits up to 10 s for them to end by
// themselves, so that a spooler that has the report keeps it.
void endPrintCommands();

class PrinterPorts {
public:
    // The line printer devices only, nothing from the environment.
    PrinterPorts() = default;
    explicit PrinterPorts(PrinterEnvironment environment);
    // Puts port n (1 to 3) on a device or file path.
    void setDevice(int port, std::string path);
    // Puts port n on what a value of SUNTALLY_LPTn names; an empty value
    // puts it back where the environment says.
    void setTarget(int port, const std::string& value);
    // How long a port may take nothing before printing fails (30 s).
    void setStallLimit(int ms) { stallLimitMs_ = ms; }
    int stallLimit() const { return stallLimitMs_; }

    // Where port n goes now (defaults are looked for at each call).
    PrinterTarget target(int port) const;
    // The status test. A path is ready when it opens for writing without
    // blocking (a file: when it or its folder may be written; a FIFO: when
    // something reads it; a printer device: when it reports itself selected,
    // not busy, with paper and without error). A command is ready when its
    // program is found.
    PrinterCheck check(int port) const;
    int printerStatus(int port) const { return check(port).status; }

    // Starts sending the bytes to port n. Never null; a job that cannot
    // start comes back failed.
    std::unique_ptr<PrintJob> start(int port, std::string bytes) const;
    // Sends the bytes and waits for the job to end. false with a reason on
    // failure.
    bool print(int port, const std::string& bytes, std::string& reason) const;

private:
    PrinterEnvironment environment_;
    PrinterTarget chosen_[3];
    bool hasChosen_[3] = {false, false, false};
    int stallLimitMs_ = 30000;
};

}  // namespace suntally
