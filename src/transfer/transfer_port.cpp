#include "transfer/transfer_port.h"

#include "qtcore/settings_keys.h"
#include "transfer/serial_line.h"
#include "transfer/usb_adapter.h"

#include <QCoreApplication>
#include <QFile>

namespace de120 {

QString TransferDevice(const SettingsStore& settings, const std::vector<SystemSerialPort>& ports,
                       QString* moved) {
    if (moved) moved->clear();
    const QString port = settings::kCommPort.read(settings);
    const QString device = QFile::decodeName(PortDeviceName(port.toStdString()).c_str());
    const std::string key = settings::kCommPortAdapter.read(settings).toStdString();
    if (key.empty()) return device;
    const auto found = FindAdapterPort(key, QFile::encodeName(device).toStdString(), ports);
    // Not plugged in at all: the stored port, whose failure to open tells the user.
    if (!found) return device;
    const QString there = QFile::decodeName(found->c_str());
    if (there != device && moved)
        *moved = QCoreApplication::translate("Transfer", "The cable chosen as %1 is now on %2.")
                     .arg(device, there);
    return there;
}

QString TransferDevice(const SettingsStore& settings, QString* moved) {
    // Without a remembered adapter the port list is not needed.
    if (settings::kCommPortAdapter.read(settings).isEmpty())
        return TransferDevice(settings, {}, moved);
    return TransferDevice(settings, ListSystemSerialPorts(), moved);
}

} // namespace de120
