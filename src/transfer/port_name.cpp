/*
 * Turns the port setting into a device name and builds the readable, ordered list of serial ports.
 * The functions work on strings and structs passed in and touch no device, so they keep no state
 * between calls. Case-blind comparison runs through one upper-casing helper, which the id parsing,
 * the name trimming and the merge share. The merge joins bare port names with described ports, and
 * the text function then renders one such entry for display.
 */
#include "transfer/port_name.h"

namespace de120 {

std::string PortDeviceName(const std::string& CommPort) {
    for (int n = 1; n <= 12; ++n) {
        // The match is on the exact text, so "01", " 1" and "13" all fall through and are returned
        // unchanged as device names.
        if (CommPort != std::to_string(n)) continue;
#ifdef _WIN32
        return "COM" + std::to_string(n);
#else
        return "/dev/ttyS" + std::to_string(n - 1);
#endif
    }
    return CommPort;
}

} // namespace de120

#include <algorithm>
#include <cctype>
#include <cstdlib>

namespace de120 {

namespace {

std::string Upper(std::string s) {
    // toupper is undefined for negative values, which a plain char above 127 can be, hence the
    // detour through unsigned char.
    for (char& c : s)
        c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return s;
}

bool ContainsNoCase(const std::string& text, const std::string& part) {
    return Upper(text).find(Upper(part)) != std::string::npos;
}

std::string Trimmed(const std::string& s) {
    const auto first = s.find_first_not_of(" \t");
    if (first == std::string::npos) return {};
    return s.substr(first, s.find_last_not_of(" \t") - first + 1);
}

// The four hex digits after key ("VID_"), or -1.
int HexAfter(const std::string& upper, const std::string& key) {
    const auto at = upper.find(key);
    // The bounds test comes before substr, so an id cut off after fewer than four characters gives
    // -1 instead of a shorter number.
    if (at == std::string::npos || at + key.size() + 4 > upper.size()) return -1;
    const std::string digits = upper.substr(at + key.size(), 4);
    if (!std::all_of(digits.begin(), digits.end(),
                     [](char c) { return std::isxdigit(static_cast<unsigned char>(c)); }))
        return -1;
    return static_cast<int>(std::strtol(digits.c_str(), nullptr, 16));
}

// The number of "COMn", or a large one for any other name, so that those sort last.
long PortNumber(const std::string& name) {
    const std::string upper = Upper(name);
    if (upper.rfind("COM", 0) != 0 || upper.size() == 3) return 1L << 30;
    char* end = nullptr;
    const long n = std::strtol(upper.c_str() + 3, &end, 10);
    return *end == '\0' ? n : 1L << 30;
}

} // namespace

std::string SystemSerialPortText(const SystemSerialPort& port) {
    std::string about;
    const std::string description = Trimmed(port.description);
    const std::string maker = Trimmed(port.manufacturer);
    about = description;
    // With no description the maker stands alone without a comma; "USB Serial Port" and "FTDI"
    // give "USB Serial Port, FTDI".
    if (!maker.empty() && !ContainsNoCase(description, maker))
        about += (about.empty() ? "" : ", ") + maker;
    return about.empty() ? port.location : port.location + " (" + about + ")";
}

bool ParseWindowsDeviceId(const std::string& id, int* vendorId, int* productId,
                          std::string* serialNumber) {
    const std::string upper = Upper(id);
    const int vendor = HexAfter(upper, "VID_");
    const int product = HexAfter(upper, "PID_");
    // The outputs are written only after this test, so a false return leaves the caller's values
    // untouched.
    if (vendor < 0 || product < 0) return false;
    *vendorId = vendor;
    *productId = product;
    serialNumber->clear();
    // FTDI's bus driver: VID_0403+PID_6001+SERIAL + the port's letter, then \0000.
    const auto pid = upper.find("PID_");
    // pid + 8 is the character just after "PID_" and its four digits. Upper keeps the length, so a
    // position found in upper also fits id, from which the serial is cut in its own case:
    // "+A12345A\0000" yields "A12345A", then "A12345".
    if (id.size() > pid + 8 && id[pid + 8] == '+') {
        std::string serial = id.substr(pid + 9, id.find('\\', pid) - (pid + 9));
        // The bus driver adds the port's letter (A for the first) to the chip's serial number.
        if (serial.size() > 1) serial.pop_back();
        *serialNumber = serial;
        return true;
    }
    // USB\VID_xxxx&PID_xxxx\SERIAL: the last part is the serial number unless the system made
    // it up (it then holds '&': "6&2A5B1C3&0&1").
    const auto slash = id.find('\\', pid);
    if (slash != std::string::npos) {
        const std::string last = id.substr(slash + 1);
        if (!last.empty() && last.find('&') == std::string::npos &&
            last.find('\\') == std::string::npos)
            *serialNumber = last;
    }
    return true;
}

int WindowsDeviceRevision(const std::string& id) {
    return HexAfter(Upper(id), "REV_");
}

std::string FriendlyNameWithoutPort(const std::string& friendlyName, const std::string& port) {
    const std::string tail = " (" + port + ")";
    // The strict comparison keeps a name that consists of nothing but the tail, so the result is
    // never emptied.
    if (friendlyName.size() > tail.size() &&
        Upper(friendlyName.substr(friendlyName.size() - tail.size())) == Upper(tail))
        return friendlyName.substr(0, friendlyName.size() - tail.size());
    return friendlyName;
}

std::vector<SystemSerialPort> MergeWindowsPorts(const std::vector<std::string>& deviceMapPorts,
                                                const std::vector<SystemSerialPort>& described) {
    std::vector<SystemSerialPort> out;
    // Searches afresh on each call, because push_back may invalidate an iterator obtained earlier.
    auto find = [&out](const std::string& name) {
        return std::find_if(out.begin(), out.end(), [&](const SystemSerialPort& p) {
            return Upper(p.location) == Upper(name);
        });
    };
    for (const std::string& name : deviceMapPorts) {
        const std::string trimmed = Trimmed(name);
        if (trimmed.empty() || find(trimmed) != out.end()) continue;
        SystemSerialPort port;
        port.location = trimmed;
        out.push_back(port);
    }
    for (const SystemSerialPort& d : described) {
        if (Trimmed(d.location).empty()) continue;
        const auto at = find(Trimmed(d.location));
        if (at == out.end()) {
            out.push_back(d);
            out.back().location = Trimmed(d.location);
        } else if (at->description.empty() && at->manufacturer.empty()) {
            // Only an entry still without description and maker is filled, so the first
            // description with either one wins over later duplicates. The whole struct is
            // replaced, but the location keeps the device map's spelling.
            const std::string location = at->location;
            *at = d;
            at->location = location;
        }
    }
    // Names that are not "COMn" share one sort key; stability keeps them in the order they were
    // added, at the end.
    std::stable_sort(out.begin(), out.end(),
                     [](const SystemSerialPort& a, const SystemSerialPort& b) {
                         return PortNumber(a.location) < PortNumber(b.location);
                     });
    return out;
}

} // namespace de120
