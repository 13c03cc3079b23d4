// The "CommPort" setting and the device it names.
#pragma once

#include <string>

namespace de120 {

// "1".."12" name the platform's port n: "COMn" on Windows, "/dev/ttyS" + (n - 1) elsewhere.
// Any other value is a device name and is used as it is ("/dev/ttyUSB0", "COM15").
std::string PortDeviceName(const std::string& CommPort);

} // namespace de120
