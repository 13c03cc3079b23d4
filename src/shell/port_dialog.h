// The port dialog "Comm Port": the serial port the clone transfers use, kept as "CommPort".
#pragma once

#include "qtcore/settings_store.h"

#include <QDialog>
#include <QList>
#include <QTimer>

#include <functional>
#include <optional>

class QComboBox;
class QLabel;
class QPushButton;

namespace de120 {

// A port the system reports: its device path and what it is.
struct SystemPort {
    QString location;          // "/dev/ttyUSB0", "COM15"
    QString description;       // "USB-Serial Controller"
    QString manufacturer = {}; // "FTDI", where the system knows it
    QString adapter = {};      // "FTDI FT232R USB UART, USB id 0403:6001, serial number A5"
    QString adapterKey = {};   // what "CommPortAdapter" keeps of it (AdapterKey); may be empty
};

// How a system port is listed: "/dev/ttyUSB0 (FT232R USB UART, FTDI)", "/dev/ttyS4".
QString SystemPortText(const SystemPort& port);

// A text with each device path in it ("/dev/ttyACMn") kept on one line when the text wraps.
QString DevicePathsUnbroken(const QString& text);

// The ports QSerialPortInfo reports, in its order.
QList<SystemPort> AvailableSystemPorts();

// Why a device path typed into the port dialog cannot be a serial port ("/home/me/radio.120 is a
// file, not a serial port."), or nothing. A path that does not exist yet (a cable not plugged in)
// and a name that is not a path ("COM15") are taken.
std::optional<QString> NotAPortReason(const QString& device);

class PortDialog : public QDialog {
    Q_OBJECT
  public:
    // ports: the system's ports to list after "COM 1".."COM 12"; nothing asks the system.
    explicit PortDialog(SettingsStore& settings, QWidget* parent = nullptr,
                        std::optional<QList<SystemPort>> ports = std::nullopt);

    QComboBox* portBox = nullptr;
    QPushButton* okButton = nullptr; // "&OK"
    QPushButton* cancel = nullptr;   // "&Cancel", also Escape: stores nothing
    QLabel* hint = nullptr;          // on Linux: how COM n and USB cables are named
    QLabel* problem = nullptr;       // why OK did not take the typed device; hidden otherwise

    // The "CommPort" value for the text shown now: "1".."12" for "COM 1".."COM 12", the device
    // path of a listed system port, or the device path the user typed.
    QString chosenValue() const;

    // Where the list comes from while the dialog is open: asked again every second, so that
    // a cable plugged in or out shows up (the system's ports unless ports were given).
    void setPortSource(std::function<QList<SystemPort>()> source);
    // Lists the source's ports now, keeping what is chosen or typed.
    void refreshPorts();

  private:
    void fillList(const QList<SystemPort>& system);
    void acceptPort();
    void showProblem(const QString& text);
    // Says at once, under the list, when the device typed or stored is not there (it is kept
    // all the same: the cable may be plugged in later); the note goes when it is.
    void checkPresent();
    SettingsStore& settings_;
    bool problemIsAbsence_ = false; // the note shown says the device is not there
    QList<SystemPort> listed_;
    std::function<QList<SystemPort>()> source_;
    QTimer poll_;
};

} // namespace de120
