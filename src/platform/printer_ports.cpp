#include "platform/printer_ports.h"

#include <fcntl.h>
#include <linux/lp.h>
#include <poll.h>
#include <sys/ioctl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace suntally {

namespace {

// A printer that takes nothing for this long is reported as not accepting.
constexpr int writeTimeoutMs = 30000;

bool validPort(int port) { return port >= 1 && port <= 3; }

std::string reasonOf(int error) {
    std::string text = std::strerror(error);
    if (text.size() > 1 && text[0] >= 'A' && text[0] <= 'Z' && !(text[1] >= 'A' && text[1] <= 'Z'))
        text[0] = static_cast<char>(text[0] - 'A' + 'a');
    return text;
}

}  // namespace

PrinterPorts::PrinterPorts() {
    for (int i = 0; i < 3; ++i) devices_[i] = "/dev/lp" + std::to_string(i);
}

void PrinterPorts::setDevice(int port, std::string path) {
    if (!validPort(port)) return;
    devices_[port - 1] = std::move(path);
    explicit_[port - 1] = true;
}

namespace {

std::string deviceOf(const std::string& configured, bool isExplicit, int port) {
    if (isExplicit) return configured;
    struct stat st;
    if (stat(configured.c_str(), &st) == 0) return configured;
    std::string usb = "/dev/usb/lp" + std::to_string(port - 1);
    return stat(usb.c_str(), &st) == 0 ? usb : configured;
}

}  // namespace

int PrinterPorts::printerStatus(int port) const {
    if (!validPort(port)) return 1;
    std::string device = deviceOf(devices_[port - 1], explicit_[port - 1], port);
    // A FIFO without a reader fails here with ENXIO: nobody would take the text.
    int fd = open(device.c_str(), O_WRONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (fd < 0) return 1;
    struct stat st;
    int status = 1;
    if (fstat(fd, &st) == 0) {
        if (S_ISREG(st.st_mode) || S_ISFIFO(st.st_mode)) {
            status = 0;
        } else if (S_ISCHR(st.st_mode)) {
            int lines = 0;
            if (ioctl(fd, LPGETSTATUS, &lines) == 0) {
                // Status lines as the parallel port shows them: busy and error
                // are active low.
                bool ready = (lines & LP_PSELECD) && (lines & LP_PBUSY) && !(lines & LP_POUTPA) &&
                             (lines & LP_PERRORP);
                status = ready ? 0 : 1;
            } else if ((errno == ENOTTY || errno == EINVAL) && explicit_[port - 1]) {
                // A character device of a test's own (not a printer) takes
                // whatever it is given.
                status = 0;
            }
        }
    }
    close(fd);
    return status;
}

bool PrinterPorts::print(int port, const std::string& bytes, std::string& reason) const {
    if (!validPort(port)) {
        reason = "no such printer port";
        return false;
    }
    std::string device = deviceOf(devices_[port - 1], explicit_[port - 1], port);
    int flags = O_WRONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC | O_APPEND;
    if (explicit_[port - 1]) flags |= O_CREAT;
    int fd = open(device.c_str(), flags, 0666);
    if (fd < 0) {
        reason = reasonOf(errno);
        return false;
    }
    std::size_t done = 0;
    while (done < bytes.size()) {
        ssize_t n = write(fd, bytes.data() + done, bytes.size() - done);
        if (n >= 0) {
            done += static_cast<std::size_t>(n);
            continue;
        }
        if (errno == EINTR) continue;
        if (errno != EAGAIN) {
            reason = reasonOf(errno);
            close(fd);
            return false;
        }
        pollfd p{fd, POLLOUT, 0};
        int r = poll(&p, 1, writeTimeoutMs);
        if (r == 0) {
            reason = "printer does not accept the text";
            close(fd);
            return false;
        }
        if (r < 0 && errno != EINTR) {
            reason = reasonOf(errno);
            close(fd);
            return false;
        }
    }
    close(fd);
    return true;
}

}  // namespace suntally
