/*
 * Finds out what stands behind a serial port by reading small files and links below the roots in
 * SystemView, and turns the findings into advice. ReadUsbAdapter goes from a tty name to its USB
 * device, and the port list, the report and the adapter key build on the ids, serial number and
 * USB path it collects. Further scans look for udev rules, for adapters without a tty and for
 * processes with the device open. The file lookups pass error codes instead of letting exceptions
 * out, so a missing or unreadable entry mostly means "not known". Only the texts tell the user to
 * change something; the code itself just reads.
 */
#include "transfer/usb_adapter.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <system_error>

namespace de120 {

namespace fs = std::filesystem;

namespace {

// The first line of a small sysfs or proc file, without its line end; empty when unreadable.
std::string FirstLine(const fs::path& file) {
    // getline has already dropped the "\n"; the loop then takes off carriage returns and spaces at
    // the end. An empty file makes getline fail and gives the same result as a missing one.
    std::ifstream in(file);
    std::string line;
    if (!in || !std::getline(in, line)) return {};
    while (!line.empty() && (line.back() == '\r' || line.back() == ' '))
        line.pop_back();
    return line;
}

// Reads a hexadecimal id of at most 16 bits: "0403" gives 0x0403. A missing file, stray characters
// or a larger number give -1, which the callers treat as unknown.
int HexFile(const fs::path& file) {
    const std::string text = FirstLine(file);
    // strtol turns an empty text into 0 and leaves end at the terminator, which would pass the
    // test below. Without this line a missing file would read as the id 0000, which
    // AdapterTroubles treats as a real id.
    if (text.empty()) return -1;
    char* end = nullptr;
    const long value = std::strtol(text.c_str(), &end, 16);
    // end has to stand at the terminator, so "04zz" is refused instead of being read as 4. The
    // range test also catches the limit value strtol returns on overflow.
    return (*end == '\0' && value >= 0 && value <= 0xFFFF) ? static_cast<int>(value) : -1;
}

// Four lower-case digits with leading zeros: 0x403 gives "0403". The mask keeps the text to four
// digits, so -1 would come out as "ffff"; check for unknown ids before calling.
std::string Hex4(int id) {
    char text[16];
    std::snprintf(text, sizeof text, "%04x", id & 0xFFFF);
    return text;
}

// This form is part of AdapterKey, whose result is compared with the key kept in the settings.
// Changing the digits' case or the separator would make remembered adapters unrecognised.
std::string Ids(const SystemSerialPort& port) {
    return Hex4(port.vendorId) + ":" + Hex4(port.productId);
}

bool Is(const SystemSerialPort& port, int vendor, int product) {
    return port.vendorId == vendor && port.productId == product;
}

// The adapters brltty claims: it lists them as braille displays' USB bridges.
bool BrlttyTakes(int vendor, int product) {
    // Unknown ids (-1) match neither pair, so callers need no check of their own.
    return (vendor == 0x1a86 && product == 0x7523) || (vendor == 0x10c4 && product == 0xea60);
}

// Has to know each pair that BrlttyTakes accepts, because the texts about those adapters put this
// name into their sentence.
std::string ChipName(int vendor, int product) {
    if (vendor == 0x1a86 && product == 0x7523) return "WCH CH340";
    if (vendor == 0x10c4 && product == 0xea60) return "Silicon Labs CP210x";
    return {};
}

// Starts in lower case because it continues a sentence, after a comma in one text and after a
// colon in the other.
const char* const kBrlttyFix =
    "the braille display service brltty takes such adapters. If you use no braille display, "
    "remove it (sudo apt remove brltty) or disable its udev rule (sudo ln -s /dev/null "
    "/etc/udev/rules.d/85-brltty.rules), then unplug the cable and plug it in again.";

// Gives the tty's name as sysfs uses it: "/dev/ttyUSB0" becomes "ttyUSB0".
std::string BaseName(const std::string& device) {
    std::error_code ec;
    fs::path path(device);
    // A link such as /dev/serial/by-id/... names the tty it points to.
    if (fs::is_symlink(path, ec)) {
        const fs::path target = fs::canonical(path, ec);
        // A link that cannot be resolved keeps its own last name, under which sysfs will then
        // normally find nothing.
        if (!ec) path = target;
    }
    return path.filename().string();
}

} // namespace

// Resolves class/tty/<name>/device to its real folder and climbs from there. For a port at
// .../1-1.2/1-1.2:1.0/ttyUSB0 the first two folders have no ids, and 1-1.2 is the one that is
// read.
std::optional<SystemSerialPort> ReadUsbAdapter(const SystemView& system,
                                               const std::string& device) {
    const std::string name = BaseName(device);
    if (name.empty()) return std::nullopt;
    std::error_code ec;
    // The entry is a link into the device tree. It must be resolved before climbing, since
    // parent_path works on the text alone and would otherwise lead up through class/tty.
    const fs::path portDevice =
        fs::canonical(system.sysRoot / "class" / "tty" / name / "device", ec);
    if (ec) return std::nullopt;
    SystemSerialPort port;
    // The name as the caller gave it, even if it is a link, so it still compares equal to the
    // caller's own.
    port.location = device;
    const fs::path driver = fs::canonical(portDevice / "driver", ec);
    // The driver is optional: if its link cannot be resolved, the field stays empty and the search
    // goes on.
    if (!ec) port.driver = driver.filename().string();
    // Up from the port (a usb-serial port or a USB interface) to the USB device, the first
    // folder with the ids; never above the sysfs root.
    const fs::path root = fs::canonical(system.sysRoot, ec);
    if (ec) return std::nullopt;
    for (fs::path at = portDevice; at != root && at.has_relative_path() && at != at.parent_path();
         at = at.parent_path()) {
        // The nearest folder with both ids has to win, because a hub further up has ids of its
        // own.
        if (!fs::exists(at / "idVendor", ec) || !fs::exists(at / "idProduct", ec)) continue;
        port.vendorId = HexFile(at / "idVendor");
        port.productId = HexFile(at / "idProduct");
        // Not required for a match. Without the file the revision is -1, which AdapterTroubles
        // tells apart from an old release.
        port.revision = HexFile(at / "bcdDevice");
        port.manufacturer = FirstLine(at / "manufacturer");
        port.description = FirstLine(at / "product");
        port.serialNumber = FirstLine(at / "serial");
        // The folder's name, such as "1-1.2", stands for the socket the adapter is plugged into.
        // AdapterKey falls back on it when there is no serial number.
        port.usbPath = at.filename().string();
        return port;
    }
    return std::nullopt;
}

// Completes the list in place. A port that sysfs does not know as USB keeps what it had.
void AddUsbDetails(const SystemView& system, std::vector<SystemSerialPort>& ports) {
    for (SystemSerialPort& port : ports) {
        const auto usb = ReadUsbAdapter(system, port.location);
        if (!usb) continue;
        // Texts the port list already has take precedence; only empty ones are filled.
        auto fill = [](std::string& have, const std::string& found) {
            if (have.empty()) have = found;
        };
        fill(port.description, usb->description);
        fill(port.manufacturer, usb->manufacturer);
        fill(port.serialNumber, usb->serialNumber);
        // Both ids are replaced together, even if just one was unknown, so that a pair never mixes
        // two sources.
        if (port.vendorId < 0 || port.productId < 0) {
            port.vendorId = usb->vendorId;
            port.productId = usb->productId;
        }
        // These three are taken over unconditionally, also when sysfs had no value for them.
        port.revision = usb->revision;
        port.usbPath = usb->usbPath;
        port.driver = usb->driver;
    }
}

std::string AdapterText(const SystemSerialPort& port) {
    std::string text = port.manufacturer;
    // Some adapters may give the same text for maker and product; it is then shown once.
    if (!port.description.empty() && port.description != port.manufacturer)
        text += (text.empty() ? "" : " ") + port.description;
    // The comma is added only after earlier text, so an adapter with nothing but ids reads "USB id
    // 1a86:7523".
    auto add = [&text](const std::string& part) { text += (text.empty() ? "" : ", ") + part; };
    if (port.vendorId >= 0 && port.productId >= 0) add("USB id " + Ids(port));
    if (!port.serialNumber.empty()) add("serial number " + port.serialNumber);
    return text;
}

// The three tests match different ids, so one adapter gets at most one text.
std::vector<std::string> AdapterTroubles(const SystemSerialPort& port, bool brlttyInstalled) {
    std::vector<std::string> out;
    if (Is(port, 0x0403, 0x0000))
        out.push_back("The adapter reports the id 0403:0000: an FTDI chip that is most likely "
                      "counterfeit, whose product id a driver erased. Drivers do not know it "
                      "by that id. Replace the cable with one whose chip is genuine, or write "
                      "the id 6001 back into the chip (Linux: ftdi_eeprom).");
    // revision >= 0 leaves out an unknown release, as -1 would otherwise count as older than
    // 0x0400. Release 0x0300 is reported, 0x0400 is not.
    if (Is(port, 0x067b, 0x2303) && port.revision >= 0 && port.revision < 0x0400)
        out.push_back("The adapter is an old Prolific PL2303 chip (release " + Hex4(port.revision) +
                      "): it works on Linux, but current Windows drivers refuse it (\"PHASED "
                      "OUT\", code 10). On Windows use a cable with a newer chip (FTDI, CH340, "
                      "CP210x or PL2303 of release 0400 and later).");
    // The port is still there when this is said, so the text is a conditional warning;
    // AdaptersWithoutPort covers the case where it has already gone.
    if (brlttyInstalled && BrlttyTakes(port.vendorId, port.productId))
        out.push_back("If this port vanishes seconds after plugging in the " +
                      ChipName(port.vendorId, port.productId) + " cable, " + kBrlttyFix);
    return out;
}

// True as soon as one rule is found that is in force. The order of udevRuleDirs matters: a file in
// an earlier folder overrides one of the same name in a later folder.
bool BrlttyRuleInstalled(const SystemView& system) {
    for (const fs::path& dir : system.udevRuleDirs) {
        std::error_code ec;
        // A folder that is missing or cannot be read sets ec and is passed over; the next one
        // starts with a fresh ec.
        for (fs::directory_iterator it(dir, ec), end; !ec && it != end; it.increment(ec)) {
            const std::string name = it->path().filename().string();
            if (name.find("brltty") == std::string::npos || it->path().extension() != ".rules")
                continue;
            // A rule masked by a link to /dev/null (or an empty file) is switched off.
            std::error_code sizeEc;
            if (fs::canonical(it->path(), sizeEc) == "/dev/null") continue;
            if (fs::file_size(it->path(), sizeEc) == 0 || sizeEc) continue;
            // A masked copy in an earlier folder wins over the packaged one.
            bool masked = false;
            for (const fs::path& other : system.udevRuleDirs) {
                // Only folders before this one count. With 85-brltty.rules linked to /dev/null in
                // /etc/udev/rules.d, the packaged copy in /usr/lib/udev/rules.d is found to be
                // masked and the result is false.
                if (other == dir) break;
                std::error_code e;
                // Has to be the same file name. /dev/null is tested by path because it is no
                // regular file, so its size cannot be relied on to read as 0.
                const fs::path same = other / name;
                if (fs::exists(fs::symlink_status(same, e)) &&
                    (fs::canonical(same, e) == "/dev/null" || fs::file_size(same, e) == 0))
                    masked = true;
            }
            if (!masked) return true;
        }
    }
    return false;
}

// Looks at the USB devices themselves, since an adapter without a tty cannot appear in a list of
// ports.
std::vector<std::string> AdaptersWithoutPort(const SystemView& system) {
    std::vector<std::string> out;
    std::error_code ec;
    const fs::path devices = system.sysRoot / "bus" / "usb" / "devices";
    for (fs::directory_iterator it(devices, ec), end; !ec && it != end; it.increment(ec)) {
        std::error_code e;
        const fs::path dev = fs::canonical(it->path(), e);
        if (e) continue;
        // Interface entries such as 1-1.2:1.0 have no id files; they give -1 and drop out at the
        // next test.
        const int vendor = HexFile(dev / "idVendor"), product = HexFile(dev / "idProduct");
        if (!BrlttyTakes(vendor, product)) continue;
        bool hasTty = false;
        // Searches the device's whole subtree, as the tty lies below an interface folder. The
        // iterator does not follow folder links by default, which keeps it from wandering off to
        // other devices.
        for (fs::recursive_directory_iterator r(dev, e), rend; !e && r != rend; r.increment(e)) {
            // rfind with position 0 tests for the prefix "tty", which fits "ttyUSB0" as well as a
            // plain "tty" folder.
            if (r->is_directory(e) && r->path().filename().string().rfind("tty", 0) == 0) {
                hasTty = true;
                break;
            }
        }
        if (hasTty) continue;
        out.push_back("A " + ChipName(vendor, product) + " cable (USB id " + Hex4(vendor) + ":" +
                      Hex4(product) + ") is plugged in at " + dev.filename().string() +
                      " but has no port: " + kBrlttyFix);
    }
    return out;
}

// Compares the targets of each process's fd links with the device, both as given and with links
// resolved. For a name below /dev/serial/by-id the open file shows up as /dev/ttyUSB0, so only the
// resolved form matches.
std::vector<PortHolder> ProcessesHolding(const SystemView& system, const std::string& device) {
    std::vector<PortHolder> out;
    std::error_code ec;
    const fs::path wanted(device);
    const fs::path wantedReal = fs::weakly_canonical(wanted, ec);
    for (fs::directory_iterator it(system.procRoot, ec), end; !ec && it != end; it.increment(ec)) {
        const std::string pidText = it->path().filename().string();
        // Only folders named by digits alone are processes. This also skips "self", which would
        // list this process a second time.
        if (pidText.empty() || !std::all_of(pidText.begin(), pidText.end(),
                                            [](char c) { return c >= '0' && c <= '9'; }))
            continue;
        std::error_code e;
        bool holds = false;
        // Another user's files are not readable: that process is not named.
        for (fs::directory_iterator fd(it->path() / "fd", e), fdEnd; !e && fd != fdEnd;
             fd.increment(e)) {
            std::error_code l;
            const fs::path target = fs::read_symlink(fd->path(), l);
            if (!l && (target == wanted || target == wantedReal)) {
                holds = true;
                // One match is enough; a process with the device open twice is still listed once.
                break;
            }
        }
        if (!holds) continue;
        out.push_back({std::atoi(pidText.c_str()), FirstLine(it->path() / "comm")});
    }
    // Directory order is not specified, so sorting by process number keeps the advice the same
    // from call to call.
    std::sort(out.begin(), out.end(),
              [](const PortHolder& a, const PortHolder& b) { return a.pid < b.pid; });
    return out;
}

// Holders named "cat" (120) and "" (340) give "<device> is held by cat (process 120), a program
// (process 340). Close those programs and try again." ModemManager gets a text of its own, placed
// after that sentence.
std::string HolderAdvice(const std::vector<PortHolder>& holders, const std::string& device) {
    const auto who = [](const PortHolder& h) {
        return (h.name.empty() ? "a program" : h.name) + " (process " + std::to_string(h.pid) + ")";
    };
    // The programs to close, named in one sentence; ModemManager with its own remedy.
    std::string others;
    int count = 0;
    std::string text;
    for (const PortHolder& h : holders) {
        if (h.name == "ModemManager") {
            if (!text.empty()) text += ' ';
            text += device + " is held by " + who(h) +
                    ", which tries every new serial port as a modem. Wait a minute and try "
                    "again, or make it leave the cable alone: install this program's package "
                    "(its udev rule does that), or stop it (sudo systemctl stop ModemManager).";
            continue;
        }
        // count++ yields the old count, so there is no comma before the first name.
        others += (count++ ? ", " : "") + who(h);
    }
    // Without programs to close, what is left is the ModemManager text, or nothing if there were
    // no holders.
    if (count == 0) return text;
    const std::string close = device + " is held by " + others +
                              (count == 1 ? ". Close that program and try again."
                                          : ". Close those programs and try again.");
    return text.empty() ? close : close + ' ' + text;
}

// A serial number identifies the adapter in whichever socket it is; the USB path finds it again
// only in the same one. The port's name is left out, since that is what may change on a replug.
std::string AdapterKey(const SystemSerialPort& port) {
    if (port.vendorId < 0 || port.productId < 0) return {};
    if (!port.serialNumber.empty()) return "serial " + Ids(port) + " " + port.serialNumber;
    if (!port.usbPath.empty()) return "usb " + Ids(port) + " at " + port.usbPath;
    return {};
}

std::optional<std::string> FindAdapterPort(const std::string& key, const std::string& storedDevice,
                                           const std::vector<SystemSerialPort>& ports) {
    // Ports without known ids have an empty key too, so an empty key would match the first of
    // them.
    if (key.empty()) return std::nullopt;
    std::optional<std::string> found;
    for (const SystemSerialPort& port : ports) {
        if (AdapterKey(port) != key) continue;
        // Adapters with several ports share one key, because serial number and USB path belong to
        // the USB device. The stored port therefore wins wherever it stands in the list; otherwise
        // the first match is taken.
        if (port.location == storedDevice) return port.location;
        if (!found) found = port.location;
    }
    return found;
}

std::vector<std::string> AdapterReport(const SystemView& system, const std::string& device,
                                       const std::vector<SystemSerialPort>& listed) {
    // sysfs is asked first; the list is a fallback, used only for an entry with this exact name
    // and a known vendor id.
    std::optional<SystemSerialPort> port = ReadUsbAdapter(system, device);
    for (const SystemSerialPort& p : listed)
        if (!port && p.location == device && p.vendorId >= 0) port = p;
    std::vector<std::string> out;
    const std::string about = port ? AdapterText(*port) : std::string();
    out.push_back(about.empty() ? "Adapter: nothing is known of it (no USB adapter, or the "
                                  "system does not say)."
                                : "Adapter: " + about + ".");
    if (port)
        for (std::string& trouble : AdapterTroubles(*port, BrlttyRuleInstalled(system)))
            out.push_back(std::move(trouble));
    return out;
}

// A cable test may have the device open itself, so its own process is taken out before the advice
// is worded.
std::string OtherHoldersAdvice(const SystemView& system, const std::string& device, int ownPid) {
    std::vector<PortHolder> holders = ProcessesHolding(system, device);
    holders.erase(std::remove_if(holders.begin(), holders.end(),
                                 [ownPid](const PortHolder& h) { return h.pid == ownPid; }),
                  holders.end());
    return HolderAdvice(holders, device);
}

std::vector<std::string> OpenFailureAdvice(const SystemView& system, const std::string& device,
                                           int errorNumber) {
    std::vector<std::string> out;
    // The numbers of serial_line.h: 8005 the port is held, 8002 there is no such port.
    if (errorNumber == 8005) {
        const std::string advice = HolderAdvice(ProcessesHolding(system, device), device);
        // No holder found, perhaps because its files are not readable, means no line at all
        // instead of an empty one.
        if (!advice.empty()) out.push_back(advice);
    } else if (errorNumber == 8002) {
        // This covers every such adapter that is plugged in, since a port that does not exist
        // cannot be tied to one of them.
        out = AdaptersWithoutPort(system);
    }
    return out;
}

} // namespace de120
