#include "platform/printer_ports.h"

namespace suntally {

PrinterPorts::PrinterPorts() {}
void PrinterPorts::setDevice(int port, std::string path) {
    if (port >= 1 && port <= 3) {
        devices_[port - 1] = std::move(path);
        explicit_[port - 1] = true;
    }
}
int PrinterPorts::printerStatus(int) const { return 1; }
bool PrinterPorts::print(int, const std::string&, std::string& reason) const {
    reason = "not yet";
    return false;
}

}  // namespace suntally
