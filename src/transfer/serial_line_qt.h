// SerialLine on QSerialPort (every platform but Windows, where Qt has no serial port).
#pragma once

#include "transfer/serial_line.h"

#include <QSerialPort>

namespace de120 {

class QtSerialLine : public SerialLine {
    Q_OBJECT
  public:
    explicit QtSerialLine(QObject* parent = nullptr);
    ~QtSerialLine() override;

    Result<QList<Error>> open(const QString& device) override;
    void close() override;
    bool isOpen() const override { return port_.isOpen(); }
    QByteArray takeAll() override;
    void send(const QByteArray& bytes) override;
    qint64 bytesToWrite() const override { return port_.bytesToWrite(); }
    void drain() override;

    // False when the device refused to raise DTR and RTS (a pseudo-terminal does).
    bool controlLinesRaised() const { return controlLines_; }

  private:
    // Waits until the device has put on the line every byte handed to it.
    void WaitUntilSent();

    QSerialPort port_;
    bool opening_ = false;
    bool failed_ = false; // lineFailed was emitted for this opening
    bool controlLines_ = false;
    bool pulling_ = false; // takeAll() is fetching what the device holds
};

// The factory of lines on QSerialPort.
std::unique_ptr<SerialLine> MakeQtSerialLine();

// What is known of a device the user may not open.
struct DeviceAccess {
    QString device;                    // "/dev/ttyUSB0"
    QString owner, group;              // of the device file
    bool groupCanReadWrite = false;    // its group may read and write it
    int vendorId = -1, productId = -1; // the cable's USB ids; -1 when not known
};

// The advice for a device the user may not open: the group to join when that group may read
// and write the device; else a udev rule that lets the group "dialout" use the cable (with
// its USB ids when known). Joining a group without access (root's) would not help.
QString PermissionAdvice(const DeviceAccess& access);

// The error for a port that could not be opened (exposed for tests).
Error OpenFailure(const QString& device, QSerialPort::SerialPortError error,
                  const QString& systemText);

} // namespace de120
