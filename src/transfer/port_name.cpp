#include "transfer/port_name.h"

namespace de120 {

std::string PortDeviceName(const std::string& CommPort) {
    for (int n = 1; n <= 12; ++n) {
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
