#pragma once
// Line printer ports LPT1 to LPT3. By default LPTn is /dev/lp(n-1), or
// /dev/usb/lp(n-1) when that one is missing; tests put a port on a file or
// FIFO of their own.
#include <string>

namespace suntally {

class PrinterPorts {
public:
    PrinterPorts();
    // Puts port n (1 to 3) on the given device or file path.
    void setDevice(int port, std::string path);
    // 0 when the port's device opens for writing without blocking and reports
    // itself ready (selected, not busy, paper, no error); else not 0.
    int printerStatus(int port) const;
    // Writes the bytes to the port's device. false with a reason on failure.
    bool print(int port, const std::string& bytes, std::string& reason) const;

private:
    std::string devices_[3];
    bool explicit_[3] = {false, false, false};
};

}  // namespace suntally
