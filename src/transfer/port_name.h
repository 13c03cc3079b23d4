// The "CommPort" setting and the device it names.
#pragma once

#include <string>

namespace de120 {

// "1".."12" name the platform's port n: "COMn" on Windows, "/dev/ttyS" + (n - 1) elsewhere.
// Any other value is a device name and is used as it is ("/dev/ttyUSB0", "COM15").
std::string PortDeviceName(const std::string& CommPort);

} // namespace de120

#include <vector>

namespace de120 {

// A serial port the system reports, with what it knows of the adapter behind it.
struct SystemSerialPort {
    std::string location;     // the device to open: "/dev/ttyUSB0", "COM5"
    std::string description;  // "USB Serial Port", "FT232R USB UART"; may be empty
    std::string manufacturer; // "FTDI"; may be empty
    std::string serialNumber; // the adapter's serial number; may be empty
    int vendorId = -1;        // USB vendor and product id; -1 when not known
    int productId = -1;
    int revision = -1;   // the USB device's release (bcdDevice); -1 when not known
    std::string usbPath; // where it is plugged in: "1-1.2" (Linux); may be empty
    std::string driver;  // "ftdi_sio", "ch341", "pl2303", "cp210x"; may be empty
};

// How a port is listed: "COM5 (USB Serial Port, FTDI)", "/dev/ttyS4". The maker is left out
// when the description already names it.
std::string SystemSerialPortText(const SystemSerialPort& port);

// The USB ids and serial number in a Windows device instance or hardware id:
// "USB\VID_0403&PID_6001\A12345", "FTDIBUS\VID_0403+PID_6001+A12345A\0000",
// "USB\VID_067B&PID_2303&REV_0300". False when it names no vendor and product.
bool ParseWindowsDeviceId(const std::string& id, int* vendorId, int* productId,
                          std::string* serialNumber);

// The USB device's release in a Windows hardware id: 0x0300 for "USB\VID_067B&PID_2303&REV_0300";
// -1 when it names none.
int WindowsDeviceRevision(const std::string& id);

// A Windows friendly name without the port it ends with: "USB Serial Port (COM5)" with port
// "COM5" is "USB Serial Port".
std::string FriendlyNameWithoutPort(const std::string& friendlyName, const std::string& port);

// The Windows port list: every port of the device map (the registry's SERIALCOMM names, which
// include ports no device manager entry describes) with the details of the device entries
// that name it, then any described port the map lacks; in the order of their numbers ("COM2"
// before "COM10"), each port once.
std::vector<SystemSerialPort> MergeWindowsPorts(const std::vector<std::string>& deviceMapPorts,
                                                const std::vector<SystemSerialPort>& described);

} // namespace de120
