// What the system knows of the USB serial adapter behind a port, the trouble known of such
// adapters in plain words, and the programs holding a port. On Linux from sysfs and /proc,
// whose roots are given so that tests can lay out a tree of their own.
#pragma once

#include "transfer/port_name.h"

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace de120 {

// Where the system's facts are read: "/sys", "/proc" and udev's rule folders.
struct SystemView {
    std::filesystem::path sysRoot = "/sys";
    std::filesystem::path procRoot = "/proc";
    std::vector<std::filesystem::path> udevRuleDirs = {
        "/etc/udev/rules.d", "/run/udev/rules.d", "/usr/lib/udev/rules.d", "/lib/udev/rules.d"};
};

// The USB adapter behind a tty device ("/dev/ttyUSB0"): its ids, revision, maker, product,
// serial number, USB path and driver, read from sysfs (class/tty/<name>/device, then up to the
// USB device). Nothing when the port is no USB device or sysfs has no such port.
std::optional<SystemSerialPort> ReadUsbAdapter(const SystemView& system, const std::string& device);

// Adds what sysfs knows of each port's adapter to what the port list already has.
void AddUsbDetails(const SystemView& system, std::vector<SystemSerialPort>& ports);

// The adapter in one line: "FTDI FT232R USB UART, USB id 0403:6001, serial number A12345";
// empty when nothing is known.
std::string AdapterText(const SystemSerialPort& port);

// Known trouble of the adapter with its fix, in plain words, one text each; none for a
// trouble-free adapter. brlttyInstalled: the braille service's udev rule is installed.
std::vector<std::string> AdapterTroubles(const SystemSerialPort& port, bool brlttyInstalled);

// Whether a udev rule of the braille display service brltty is installed.
bool BrlttyRuleInstalled(const SystemView& system);

// USB adapters of the kinds brltty takes (WCH CH340, Silicon Labs CP210x) that are plugged in
// but have no tty: the service took them. With their fix, one text each.
std::vector<std::string> AdaptersWithoutPort(const SystemView& system);

// A process that has the device open.
struct PortHolder {
    int pid = 0;
    std::string name; // its command name ("ModemManager")
};

// The processes whose open files (procRoot/<pid>/fd) include device, as far as they can be read.
std::vector<PortHolder> ProcessesHolding(const SystemView& system, const std::string& device);

// What to do about the holders of a busy port; empty without holders.
std::string HolderAdvice(const std::vector<PortHolder>& holders, const std::string& device);

// What the port setting remembers of the adapter, so the port is found again under another
// name after a replug: "serial 0403:6001 A12345", else "usb 0403:6001 at 1-1.2"; empty for
// a port that is no known USB adapter.
std::string AdapterKey(const SystemSerialPort& port);

// The port whose adapter has that key, preferring the one named storedDevice; nothing when none.
std::optional<std::string> FindAdapterPort(const std::string& key, const std::string& storedDevice,
                                           const std::vector<SystemSerialPort>& ports);

// The lines a cable test reports of the adapter behind device: what it is ("Adapter: ..."),
// then its known trouble. listed: the system's port list (on Windows the only source).
std::vector<std::string> AdapterReport(const SystemView& system, const std::string& device,
                                       const std::vector<SystemSerialPort>& listed);

// After a cable test that failed: the other processes (not ownPid) that have device open and
// may have taken or sent bytes on it (ModemManager probing it as a modem); empty when none.
std::string OtherHoldersAdvice(const SystemView& system, const std::string& device, int ownPid);

// What may help when device could not be opened with the error errorNumber (serial_line.h):
// the programs holding a busy port; the adapters brltty took when there is no such port.
std::vector<std::string> OpenFailureAdvice(const SystemView& system, const std::string& device,
                                           int errorNumber);

} // namespace de120
