// The port dialog "Comm Port": the serial port the clone transfers use, kept as "CommPort".
#pragma once

#include "workspace/settings_store.h"

#include <QDialog>
#include <QList>
#include <optional>

class QComboBox;
class QPushButton;

namespace de120 {

// A port the system reports: its device path and what it is.
struct SystemPort {
    QString location;    // "/dev/ttyUSB0", "COM15"
    QString description; // "USB-Serial Controller"
};

// The ports QSerialPortInfo reports, in its order.
QList<SystemPort> AvailableSystemPorts();

class PortDialog : public QDialog {
    Q_OBJECT
  public:
    // ports: the system's ports to list after "COM 1".."COM 12"; nothing asks the system.
    explicit PortDialog(SettingsStore& settings, QWidget* parent = nullptr,
                   std::optional<QList<SystemPort>> ports = std::nullopt);

    QComboBox* Combo1 = nullptr;
    QPushButton* Command1 = nullptr; // "&OK"

    // The "CommPort" value for the entry shown now: "1".."12" for "COM 1".."COM 12", else the
    // device path of a system port.
    QString chosenValue() const;

  private:
    void acceptPort();
    SettingsStore& settings_;
};

} // namespace de120
