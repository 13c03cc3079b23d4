// The adapter behind a port, read from a sysfs tree laid out in a temporary folder the way the
// kernel lays it out, the trouble known of adapters, the holders of a busy port (a fake /proc)
// and the port found again by its adapter after a replug.
#include "support/temp_dir.h"
#include "transfer/usb_adapter.h"

#include <gtest/gtest.h>

#include <filesystem>

using namespace de120;
using namespace de120::test;
namespace fs = std::filesystem;

namespace {

// The constants below fill this by position, so the order of the members matters. An empty text or
// a negative revision stands for something the device does not report: plug() then leaves out that
// file instead of writing an empty one.
struct FakeAdapter {
    std::string tty; // "ttyUSB0"
    std::string usb; // the USB device's sysfs name: "1-1.2"
    int vendor, product, revision;
    std::string manufacturer, product_name, serial;
    std::string driver; // of the port: "ftdi_sio"
    bool acm = false;   // the tty hangs off the interface (cdc_acm), not a usb-serial port
};

// A sysfs tree: devices/pci0000:00/0000:00:14.0/usb1/<usb>/<usb>:1.0/[<tty>/]tty/<tty>, with
// class/tty/<tty> and bus/usb/devices/<usb> linking into it.
class FakeSystem {
  public:
    // The folders made here have to exist before plug() or boardPort() runs, because those put
    // links into class/tty and bus/usb/devices without making the parent folders first.
    FakeSystem() {
        view.sysRoot = dir.path() / "sys";
        view.procRoot = dir.path() / "proc";
        // The order counts: the Brltty test puts the rule in the second folder and masks it from
        // the first.
        view.udevRuleDirs = {dir.path() / "etc-rules", dir.path() / "lib-rules"};
        for (const auto& d : view.udevRuleDirs)
            fs::create_directories(d);
        fs::create_directories(view.sysRoot / "class" / "tty");
        fs::create_directories(view.sysRoot / "bus" / "usb" / "devices");
        fs::create_directories(view.procRoot);
    }
    // The newline is added because sysfs and /proc files end with one. The expected values in the
    // tests have none, so the reader has to strip it.
    void write(const fs::path& file, const std::string& text) {
        fs::create_directories(file.parent_path());
        WriteBytes(file.string(), text + "\n");
    }
    // Four lower-case digits without a prefix, as sysfs writes ids: 0x0403 gives "0403" and 0
    // gives "0000". The mask keeps the result at four digits even for a negative id.
    std::string hex(int id) {
        char t[16];
        std::snprintf(t, sizeof t, "%04x", id & 0xFFFF);
        return t;
    }
    // A plugged-in USB device; with tty empty it has no port (a service took it).
    void plug(const FakeAdapter& a) {
        const fs::path usbDev = view.sysRoot / "devices/pci0000:00/0000:00:14.0/usb1" / a.usb;
        write(usbDev / "idVendor", hex(a.vendor));
        write(usbDev / "idProduct", hex(a.product));
        if (a.revision >= 0) write(usbDev / "bcdDevice", hex(a.revision));
        if (!a.manufacturer.empty()) write(usbDev / "manufacturer", a.manufacturer);
        if (!a.product_name.empty()) write(usbDev / "product", a.product_name);
        if (!a.serial.empty()) write(usbDev / "serial", a.serial);
        // Creating a link that already exists throws, so two adapters plugged into one FakeSystem
        // need different usb names, and different tty names for the link in class/tty.
        fs::create_directory_symlink(usbDev, view.sysRoot / "bus/usb/devices" / a.usb);
        const fs::path iface = usbDev / (a.usb + ":1.0");
        fs::create_directories(iface);
        write(iface / "bInterfaceNumber", "00"); // an interface has no ids of its own
        // The device and its interface are in place by now, but nothing in class/tty leads to
        // them. That is the state AdaptersWithoutPort has to notice.
        if (a.tty.empty()) return;
        // This decides how far the walk up has to go. For ttyUSB0 the device link ends at
        // 1-1.2/1-1.2:1.0/ttyUSB0, two levels below the USB device; for ttyACM0 it ends at
        // 1-3/1-3:1.0, one level below it.
        const fs::path port = a.acm ? iface : iface / a.tty;
        const fs::path ttyDir = port / "tty" / a.tty;
        fs::create_directories(ttyDir);
        // This link is the way from the tty entry back to the hardware; class/tty/<tty>/device
        // resolves through it to the port folder.
        fs::create_directory_symlink(port, ttyDir / "device");
        fs::create_directory_symlink(ttyDir, view.sysRoot / "class/tty" / a.tty);
        if (!a.driver.empty()) {
            // The driver's name appears just as the last part of the link's target; no file holds
            // it as text.
            const fs::path drv = view.sysRoot / "bus/usb-serial/drivers" / a.driver;
            fs::create_directories(drv);
            fs::create_directory_symlink(drv, port / "driver");
        }
    }
    // A serial port on the main board: its device is a platform device without USB ids.
    void boardPort(const std::string& tty) {
        // It has the same class/tty entry and device link as a USB port, but no idVendor in any
        // folder above it, so a walk up must end without a result.
        const fs::path dev = view.sysRoot / "devices/platform/serial8250" / tty;
        fs::create_directories(dev / "tty" / tty);
        fs::create_directory_symlink(dev, dev / "tty" / tty / "device");
        fs::create_directory_symlink(dev / "tty" / tty, view.sysRoot / "class/tty" / tty);
    }
    // Each open file becomes a numbered link under fd, as in /proc, counting from 3 because 0 to 2
    // are the standard streams. The links hold the path as plain text, so the device named need
    // not exist on the machine running the test.
    void process(int pid, const std::string& comm, const std::vector<std::string>& files) {
        const fs::path p = view.procRoot / std::to_string(pid);
        write(p / "comm", comm);
        fs::create_directories(p / "fd");
        int fd = 3;
        for (const auto& f : files)
            fs::create_symlink(f, p / "fd" / std::to_string(fd++));
    }

    TempDir dir;
    SystemView view;
};

const FakeAdapter kFtdi{"ttyUSB0", "1-1.2",           0x0403,     0x6001,    0x0600,
                        "FTDI",    "FT232R USB UART", "A50285BI", "ftdi_sio"};
// The vendor and the texts match kFtdi; the product id of 0 is what sets it apart for
// AdapterTroubles.
const FakeAdapter kCounterfeit{"ttyUSB0",         "1-1",      0x0403,    0x0000, 0x0600, "FTDI",
                               "FT232R USB UART", "A9YYH5R5", "ftdi_sio"};
const FakeAdapter kOldProlific{
    "ttyUSB0", "2-1",   0x067b, 0x2303, 0x0300, "Prolific Technology Inc.", "USB-Serial Controller",
    "",        "pl2303"};
// It has the same ids as kOldProlific, 067b:2303. The revision, 0x0400 against 0x0300, is the
// number that differs, so the trouble cannot be told from the ids alone.
const FakeAdapter kNewProlific{"ttyUSB0",
                               "2-1",
                               0x067b,
                               0x2303,
                               0x0400,
                               "Prolific Technology Inc.",
                               "USB-Serial Controller D",
                               "",
                               "pl2303"};
// Manufacturer and serial number are empty, so plug() writes neither file and the reader has to
// cope without them.
const FakeAdapter kCh340{"ttyUSB0", "3-2", 0x1a86, 0x7523, 0x0264, "", "USB Serial", "", "ch341"};
const FakeAdapter kCp210x{"ttyUSB0",
                          "3-4",
                          0x10c4,
                          0xea60,
                          0x0100,
                          "Silicon Labs",
                          "CP2102 USB to UART Bridge Controller",
                          "0001",
                          "cp210x"};

TEST(ReadUsbAdapter, WalksUpFromThePortToTheUsbDevice) {
    FakeSystem sys;
    sys.plug(kFtdi);
    const auto port = ReadUsbAdapter(sys.view, "/dev/ttyUSB0");
    ASSERT_TRUE(port.has_value());
    EXPECT_EQ(port->location, "/dev/ttyUSB0");
    EXPECT_EQ(port->vendorId, 0x0403);
    EXPECT_EQ(port->productId, 0x6001);
    // The file holds "0600", which must be read as hexadecimal: 0x0600 is 1536, not 600.
    EXPECT_EQ(port->revision, 0x0600);
    EXPECT_EQ(port->manufacturer, "FTDI");
    EXPECT_EQ(port->description, "FT232R USB UART");
    EXPECT_EQ(port->serialNumber, "A50285BI");
    EXPECT_EQ(port->usbPath, "1-1.2");
    EXPECT_EQ(port->driver, "ftdi_sio");
    EXPECT_EQ(AdapterText(*port), "FTDI FT232R USB UART, USB id 0403:6001, serial number A50285BI");
}

TEST(ReadUsbAdapter, AnAcmPortHangsOffItsInterface) {
    FakeSystem sys;
    FakeAdapter acm{"ttyACM0", "1-3", 0x2341, 0x0043,    0x0001,
                    "Arduino", "Uno", "7563", "cdc_acm", true};
    sys.plug(acm);
    const auto port = ReadUsbAdapter(sys.view, "/dev/ttyACM0");
    ASSERT_TRUE(port.has_value());
    EXPECT_EQ(port->vendorId, 0x2341);
    // The path is that of the device, not of the interface 1-3:1.0 where the walk starts.
    EXPECT_EQ(port->usbPath, "1-3");
}

TEST(ReadUsbAdapter, NothingForBoardPortsAndUnknownNames) {
    FakeSystem sys;
    sys.boardPort("ttyS0");
    EXPECT_FALSE(ReadUsbAdapter(sys.view, "/dev/ttyS0").has_value());
    EXPECT_FALSE(ReadUsbAdapter(sys.view, "/dev/ttyUSB7").has_value());
    EXPECT_FALSE(ReadUsbAdapter(sys.view, "").has_value());
    // A system without any sysfs tree must give an empty result too, not an exception.
    SystemView missing;
    missing.sysRoot = sys.dir.path() / "no-such-sys";
    EXPECT_FALSE(ReadUsbAdapter(missing, "/dev/ttyS0").has_value());
}

TEST(ReadUsbAdapter, AddUsbDetailsKeepsWhatTheListKnew) {
    FakeSystem sys;
    sys.plug(kFtdi);
    sys.boardPort("ttyS0");
    std::vector<SystemSerialPort> ports(2);
    ports[0].location = "/dev/ttyS0";
    ports[1].location = "/dev/ttyUSB0";
    ports[1].description = "FT232R USB UART (listed)";
    AddUsbDetails(sys.view, ports);
    // -1 marks a port without USB ids; a board port keeps it because there is nothing to fill in.
    EXPECT_EQ(ports[0].vendorId, -1);
    // A description already in the list wins over the one in sysfs, while the fields still empty
    // are filled from there.
    EXPECT_EQ(ports[1].description, "FT232R USB UART (listed)");
    EXPECT_EQ(ports[1].serialNumber, "A50285BI");
    EXPECT_EQ(ports[1].usbPath, "1-1.2");
    EXPECT_EQ(ports[1].revision, 0x0600);
}

struct TroubleCase {
    const char* name;
    FakeAdapter adapter;
    // Handed straight to AdapterTroubles, so these cases need no udev rule in the fake tree.
    bool brltty;
    std::vector<std::string> parts; // one part of each trouble text, in order; none: no trouble
};
// GoogleTest finds this by its name and argument type and prints the case's name; without it a
// failure would show the raw bytes of the struct.
void PrintTo(const TroubleCase& c, std::ostream* os) {
    *os << c.name;
}

class AdapterTroublesTest : public ::testing::TestWithParam<TroubleCase> {};

TEST_P(AdapterTroublesTest, TellsTheKnownTroubleWithItsFix) {
    const TroubleCase& c = GetParam();
    FakeSystem sys;
    sys.plug(c.adapter);
    const auto port = ReadUsbAdapter(sys.view, "/dev/" + c.adapter.tty);
    ASSERT_TRUE(port.has_value());
    const auto troubles = AdapterTroubles(*port, c.brltty);
    // It has to stop the test here, since the loop indexes parts by the number of troubles. With
    // no parts it also demands that no trouble is told.
    ASSERT_EQ(troubles.size(), c.parts.size());
    for (std::size_t i = 0; i < troubles.size(); ++i)
        EXPECT_NE(troubles[i].find(c.parts[i]), std::string::npos) << troubles[i];
}

// Cases with brltty true and no parts show that the service alone is no trouble; the adapter must
// also be one it takes. The names become part of the test names, so they must be unique and made
// of letters and digits.
INSTANTIATE_TEST_SUITE_P(
    Adapters, AdapterTroublesTest,
    ::testing::Values(
        TroubleCase{"GenuineFtdi", kFtdi, true, {}},
        TroubleCase{"CounterfeitFtdi", kCounterfeit, false, {"0403:0000"}},
        TroubleCase{"OldProlific", kOldProlific, false, {"current Windows drivers refuse it"}},
        TroubleCase{"NewProlific", kNewProlific, true, {}},
        TroubleCase{"Ch340WithBrltty", kCh340, true, {"sudo apt remove brltty"}},
        TroubleCase{"Ch340WithoutBrltty", kCh340, false, {}},
        TroubleCase{"Cp210xWithBrltty", kCp210x, true, {"Silicon Labs CP210x cable, the braille"}}),
    [](const auto& test) { return std::string(test.param.name); });

TEST(Brltty, ItsRuleCountsUnlessMasked) {
    FakeSystem sys;
    EXPECT_FALSE(BrlttyRuleInstalled(sys.view));
    // The rule goes into the second folder, leaving the first free for the link that masks it.
    sys.write(sys.view.udevRuleDirs[1] / "85-brltty.rules", "ENV{PRODUCT}==\"1a86/7523/*\"");
    EXPECT_TRUE(BrlttyRuleInstalled(sys.view));
    // The fix named in the text: a link to /dev/null of the same name in /etc.
    fs::create_symlink("/dev/null", sys.view.udevRuleDirs[0] / "85-brltty.rules");
    EXPECT_FALSE(BrlttyRuleInstalled(sys.view));
}

TEST(Brltty, AnAdapterItTookHasNoPort) {
    FakeSystem sys;
    FakeAdapter taken = kCh340;
    // Without a tty, plug() stops after the interface, as if the service had taken the device.
    taken.tty.clear();
    sys.plug(taken);
    sys.plug(FakeAdapter{"ttyUSB1", "3-3", 0x10c4, 0xea60, 0x0100, "Silicon Labs", "CP2102", "",
                         "cp210x"}); // still has its port
    FakeAdapter ftdiWithoutPort = kFtdi;
    ftdiWithoutPort.tty.clear();
    ftdiWithoutPort.usb = "1-4";
    sys.plug(ftdiWithoutPort); // not one brltty takes
    const auto found = AdaptersWithoutPort(sys.view);
    // Three devices are plugged in and one is reported: 3-3 still has its port, and 1-4 lacks one
    // but is not of a kind brltty takes.
    ASSERT_EQ(found.size(), 1u);
    EXPECT_NE(found[0].find("A WCH CH340 cable (USB id 1a86:7523) is plugged in at 3-2 but has no "
                            "port: the braille display service brltty"),
              std::string::npos)
        << found[0];
}

TEST(PortHolders, NamedFromTheirOpenFiles) {
    FakeSystem sys;
    // The port is the second of its open files, so every descriptor has to be looked at. This
    // process is also made before number 77, yet the holders are expected in order of process
    // number.
    sys.process(812, "ModemManager", {"/dev/null", "/dev/ttyUSB0"});
    sys.process(77, "minicom", {"/dev/ttyUSB0"});
    sys.process(900, "bash", {"/dev/pts/1"});
    sys.write(sys.view.procRoot / "self" / "comm", "x"); // not a process number
    const auto holders = ProcessesHolding(sys.view, "/dev/ttyUSB0");
    ASSERT_EQ(holders.size(), 2u);
    EXPECT_EQ(holders[0].pid, 77);
    EXPECT_EQ(holders[0].name, "minicom");
    EXPECT_EQ(holders[1].pid, 812);
    // The two holders get different advice: minicom is to be closed by the user, while
    // ModemManager is a service and gets a command that stops it.
    const std::string advice = HolderAdvice(holders, "/dev/ttyUSB0");
    EXPECT_NE(advice.find("/dev/ttyUSB0 is held by minicom (process 77). Close that program"),
              std::string::npos)
        << advice;
    EXPECT_NE(advice.find("ModemManager (process 812), which tries every new serial port"),
              std::string::npos);
    EXPECT_NE(advice.find("sudo systemctl stop ModemManager"), std::string::npos);
    // After a failed test: the others, not the program itself.
    sys.process(4242, "de120", {"/dev/ttyUSB0"});
    // Process 4242 now holds the port as well, but it is passed as the program's own number and
    // left out, so the text equals the advice from before it was added.
    const std::string others = OtherHoldersAdvice(sys.view, "/dev/ttyUSB0", 4242);
    EXPECT_EQ(others, advice);
    // No holder gives an empty text, so a caller can add the result to a message without checking
    // first.
    EXPECT_EQ(OtherHoldersAdvice(sys.view, "/dev/ttyUSB1", 4242), "");
    EXPECT_TRUE(ProcessesHolding(sys.view, "/dev/ttyUSB1").empty());
    EXPECT_EQ(HolderAdvice({}, "/dev/ttyUSB1"), "");
    // Two programs to close are named in one sentence, not the same advice twice.
    EXPECT_EQ(HolderAdvice({{77, "minicom"}, {78, ""}}, "/dev/ttyUSB0"),
              "/dev/ttyUSB0 is held by minicom (process 77), a program (process 78). Close "
              "those programs and try again.");
}

TEST(RememberedPort, FoundAgainUnderAnotherName) {
    SystemSerialPort before;
    before.location = "/dev/ttyUSB0";
    before.vendorId = 0x0403;
    before.productId = 0x6001;
    before.serialNumber = "A50285BI";
    before.usbPath = "1-1.2";
    const std::string key = AdapterKey(before);
    // With a serial number the key leaves out the USB socket, which is why a move to another
    // socket does not break it.
    EXPECT_EQ(key, "serial 0403:6001 A50285BI");

    SystemSerialPort other = before;
    other.location = "/dev/ttyUSB0";
    other.serialNumber = "B111";
    SystemSerialPort after = before;
    after.location = "/dev/ttyUSB1";
    after.usbPath = "1-1.3"; // another socket: the serial number still finds it
    // The old name now belongs to a different cable of the same model. The key decides, not the
    // name, so the result is ttyUSB1.
    EXPECT_EQ(FindAdapterPort(key, "/dev/ttyUSB0", {other, after}), "/dev/ttyUSB1");
    EXPECT_EQ(FindAdapterPort(key, "/dev/ttyUSB1", {after}), "/dev/ttyUSB1");
    // Same ids and the same name, but another serial number: no port is better than the wrong one.
    EXPECT_FALSE(FindAdapterPort(key, "/dev/ttyUSB0", {other}).has_value());
    // An empty key matches nothing, even when a port with the remembered name is in the list.
    EXPECT_FALSE(FindAdapterPort("", "/dev/ttyUSB0", {before}).has_value());

    // Without a serial number: the same ids in the same USB socket.
    SystemSerialPort ch340;
    ch340.location = "/dev/ttyUSB0";
    ch340.vendorId = 0x1a86;
    ch340.productId = 0x7523;
    ch340.usbPath = "3-2";
    // Two such cables cannot be told apart by their ids, so the socket becomes part of the key.
    EXPECT_EQ(AdapterKey(ch340), "usb 1a86:7523 at 3-2");
    SystemSerialPort elsewhere = ch340;
    elsewhere.usbPath = "3-1";
    SystemSerialPort back = ch340;
    back.location = "/dev/ttyUSB2";
    // The cable at 3-1 has the same ids and even the remembered name, but the wrong socket; the
    // one at 3-2 is chosen although it is now ttyUSB2.
    EXPECT_EQ(FindAdapterPort(AdapterKey(ch340), "/dev/ttyUSB0", {elsewhere, back}),
              "/dev/ttyUSB2");

    SystemSerialPort board;
    board.location = "/dev/ttyS0";
    // Without USB ids there is nothing to recognise the port by. The key stays empty, and an empty
    // key finds no port.
    EXPECT_EQ(AdapterKey(board), "");
}

} // namespace
