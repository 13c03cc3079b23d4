// SerialLine on QSerialPort.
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
    bool controlLines_ = false;
};

// The factory of lines on QSerialPort.
std::unique_ptr<SerialLine> MakeQtSerialLine();

// The error for a port that could not be opened (exposed for tests).
Error OpenFailure(const QString& device, QSerialPort::SerialPortError error,
                  const QString& systemText);

} // namespace de120
