// The port list's texts and the Windows port list made from what the registry and the device
// manager report.
#include "transfer/port_name.h"
#include "transfer/usb_adapter.h"

#include <gtest/gtest.h>

using namespace de120;

namespace {

// The text is the location, then in parentheses whatever is left of description and maker, joined
// by a comma. A part that is empty or only spaces counts as missing, so COM1 with "  " and " "
// gets no parentheses at all. The maker is looked for in the description without regard to case:
// "prolific" is dropped after "Prolific USB-to-Serial Comm Port".
TEST(SystemSerialPortText, LocationThenWhatTheSystemSaysOfIt) {
    struct Case {
        SystemSerialPort port;
        const char* text;
    };
    const Case cases[] = {
        {{"COM5", "USB Serial Port", "FTDI"}, "COM5 (USB Serial Port, FTDI)"},
        {{"/dev/ttyUSB0", "FT232R USB UART", "FTDI"}, "/dev/ttyUSB0 (FT232R USB UART, FTDI)"},
        // The maker once, when the description already names it.
        {{"COM3", "Prolific USB-to-Serial Comm Port", "prolific"},
         "COM3 (Prolific USB-to-Serial Comm Port)"},
        {{"COM7", "", "wch.cn"}, "COM7 (wch.cn)"},
        {{"COM1", "  ", " "}, "COM1"},
        {{"/dev/ttyS4", "", ""}, "/dev/ttyS4"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(SystemSerialPortText(c.port), c.text) << c.port.location;
}

TEST(ParseWindowsDeviceId, UsbIdsAndTheAdaptersSerialNumber) {
    struct Case {
        const char* id;
        bool found;
        int vendor, product;
        const char* serial;
    };
    // Ids are read as hexadecimal, in either letter case and after either separator, & or +.
    // VID_12 is refused because it has two digits where the accepted rows have four. A product id
    // of 0 is still a found id.
    const Case cases[] = {
        {"USB\\VID_0403&PID_6001\\A12345", true, 0x0403, 0x6001, "A12345"},
        // FTDI's bus driver adds the port's letter to the chip's serial number.
        {"FTDIBUS\\VID_0403+PID_6001+A700eDAXA\\0000", true, 0x0403, 0x6001, "A700eDAX"},
        {"FTDIBUS\\VID_0403+PID_0000+FT9Z1QWEA\\0000", true, 0x0403, 0x0000, "FT9Z1QWE"},
        // A serial number the system made up is none.
        {"USB\\VID_1A86&PID_7523\\5&2A5B1C3&0&1", true, 0x1a86, 0x7523, ""},
        {"usb\\vid_10c4&pid_ea60&rev_0100", true, 0x10c4, 0xea60, ""},
        {"USB\\VID_067B&PID_2303&REV_0300", true, 0x067b, 0x2303, ""},
        {"ACPI\\PNP0501\\1", false, -1, -1, ""},
        {"USB\\VID_12&PID_6001", false, -1, -1, ""},
        {"", false, -1, -1, ""},
    };
    for (const Case& c : cases) {
        int vendor = -1, product = -1;
        // Starts out filled, so the rows that expect "" show that a successful parse clears an old
        // serial number.
        std::string serial = "unchanged";
        EXPECT_EQ(ParseWindowsDeviceId(c.id, &vendor, &product, &serial), c.found) << c.id;
        // After a refusal the outputs are not looked at; the -1, -1 and "" in those rows only fill
        // the struct.
        if (!c.found) continue;
        EXPECT_EQ(vendor, c.vendor) << c.id;
        EXPECT_EQ(product, c.product) << c.id;
        EXPECT_EQ(serial, c.serial) << c.id;
    }
}

TEST(FriendlyNameWithoutPort, DropsOnlyTheTrailingPort) {
    EXPECT_EQ(FriendlyNameWithoutPort("USB Serial Port (COM5)", "COM5"), "USB Serial Port");
    EXPECT_EQ(FriendlyNameWithoutPort("Communications Port (com1)", "COM1"), "Communications Port");
    // The whole number must match: COM5 is not taken for the end of COM15.
    EXPECT_EQ(FriendlyNameWithoutPort("USB Serial Port (COM15)", "COM5"),
              "USB Serial Port (COM15)");
    EXPECT_EQ(FriendlyNameWithoutPort("USB Serial Port", "COM5"), "USB Serial Port");
    // With nothing in front of the port the name stays as it is, rather than becoming empty.
    EXPECT_EQ(FriendlyNameWithoutPort(" (COM5)", "COM5"), " (COM5)");
}

TEST(MergeWindowsPorts, EveryMappedPortOnceWithTheDeviceManagersDetailsInNumberOrder) {
    SystemSerialPort ftdi{"COM5", "USB Serial Port", "FTDI", "A700eDAX", 0x0403, 0x6001};
    SystemSerialPort builtIn{"COM1", "Communications Port", "(Standard port types)"};
    SystemSerialPort unmapped{"COM12", "Bluetooth link", "Microsoft"};
    // COM5 is listed twice, " " names no port, COM2 has no details, and COM12 is known only from
    // the second list yet still appears.
    const std::vector<SystemSerialPort> ports = MergeWindowsPorts(
        {"COM10", "COM5", "COM1", "COM5", " ", "COM2"}, {ftdi, builtIn, unmapped});
    std::vector<std::string> texts;
    for (const SystemSerialPort& p : ports)
        texts.push_back(SystemSerialPortText(p));
    // Sorted by number, COM2 comes before COM10; sorting as text would swap them.
    EXPECT_EQ(texts, (std::vector<std::string>{"COM1 (Communications Port, (Standard port types))",
                                               "COM2", "COM5 (USB Serial Port, FTDI)", "COM10",
                                               "COM12 (Bluetooth link, Microsoft)"}));
    // Index 2 is COM5 in the order checked above. Its serial number and ids are not part of the
    // text, so they are compared here.
    EXPECT_EQ(ports[2].serialNumber, "A700eDAX");
    EXPECT_EQ(ports[2].vendorId, 0x0403);
    EXPECT_EQ(ports[2].productId, 0x6001);
    EXPECT_TRUE(MergeWindowsPorts({}, {}).empty());
}

// The release in a Windows hardware id tells an old Prolific chip, which current Windows
// drivers refuse, from a newer one.
TEST(WindowsDeviceRevision, FromTheHardwareId) {
    EXPECT_EQ(WindowsDeviceRevision("USB\\VID_067B&PID_2303&REV_0300"), 0x0300);
    EXPECT_EQ(WindowsDeviceRevision("usb\\vid_067b&pid_2303&rev_0400"), 0x0400);
    EXPECT_EQ(WindowsDeviceRevision("FTDIBUS\\COMPORT&VID_0403&PID_6001"), -1);
    // A release of two digits is treated like a missing one, -1.
    EXPECT_EQ(WindowsDeviceRevision("USB\\VID_067B&PID_2303&REV_03"), -1);
    SystemSerialPort prolific{"COM3", "Prolific USB-to-Serial Comm Port", "Prolific", "", 0x067b,
                              0x2303};
    // Only the revision differs between the two checks, so the single trouble at 0x0300 and none
    // at 0x0400 come from it alone.
    prolific.revision = WindowsDeviceRevision("USB\\VID_067B&PID_2303&REV_0300");
    ASSERT_EQ(AdapterTroubles(prolific, false).size(), 1u);
    prolific.revision = WindowsDeviceRevision("USB\\VID_067B&PID_2303&REV_0400");
    EXPECT_TRUE(AdapterTroubles(prolific, false).empty());
}

} // namespace
