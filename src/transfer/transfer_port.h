// The device a transfer or the cable test opens: the "CommPort" setting, or the port its
// remembered adapter ("CommPortAdapter") has come back as after a replug.
#pragma once

#include "qtcore/settings_store.h"
#include "transfer/port_name.h"

#include <QString>

#include <vector>

namespace de120 {

// The device named by "CommPort", unless the adapter remembered with it is now on another of
// ports; *moved then tells where it went ("The cable ... is now on /dev/ttyUSB1."), else it
// is cleared.
QString TransferDevice(const SettingsStore& settings, const std::vector<SystemSerialPort>& ports,
                       QString* moved);

// TransferDevice on the system's port list.
QString TransferDevice(const SettingsStore& settings, QString* moved);

} // namespace de120
