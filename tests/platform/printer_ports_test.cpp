#include "platform/printer_ports.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

namespace fs = std::filesystem;
using suntally::PrinterPorts;

namespace {

class PrinterPortsTest : public ::testing::Test {
protected:
    void SetUp() override {
        char name[] = "/tmp/printerXXXXXX";
        dir = mkdtemp(name);
    }
    void TearDown() override { fs::remove_all(dir); }
    fs::path dir;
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

TEST_F(PrinterPortsTest, CharacterDeviceOfTheTestsOwnIsReady) {
    PrinterPorts ports;
    ports.setDevice(1, "/dev/null");
    EXPECT_EQ(ports.printerStatus(1), 0);
}

}  // namespace
