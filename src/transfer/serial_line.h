// The serial line a clone transfer runs on: a byte pipe to one port at the clone settings.
#pragma once

#include "base/result.h"
#include "transfer/port_name.h"

#include <QByteArray>
#include <QList>
#include <QObject>
#include <QString>
#include <QStringList>

#include <functional>
#include <memory>
#include <utility>
#include <vector>

namespace de120 {

// The serial line's error numbers (kErrPortNotFound, ..., kErrLine) are in base/error_codes.h.

class SerialLine : public QObject {
    Q_OBJECT
  public:
    using QObject::QObject;
    ~SerialLine() override = default;

    // Opens the device at 9600 baud, even parity, 8 data bits, 1 stop bit, no flow control,
    // DTR and RTS raised. The error when the port cannot be opened; else the warnings, one for each
    // line setting the port refused (the others are still set). Raising DTR and RTS
    // is not possible on every device (a pseudo-terminal refuses it); that is no failure.
    virtual Result<QList<Error>> open(const QString& device) = 0;
    // Closes the port; bytes not yet handed to the device are dropped, those it holds leave
    // first, at the clone settings.
    virtual void close() = 0;
    virtual bool isOpen() const = 0;
    // Removes and returns every byte received so far, in arrival order.
    virtual QByteArray takeAll() = 0;
    // Queues bytes for sending and returns at once.
    virtual void send(const QByteArray& bytes) = 0;
    // Bytes queued by send() that have not reached the device yet.
    virtual qint64 bytesToWrite() const = 0;
    // Waits (briefly) until the device has put every byte on the line.
    virtual void drain() = 0;

    // Remarks of the last open() for the transfer log, each once: requests the device declined
    // that cost nothing (low latency on a pseudo-terminal).
    QStringList takeNotes() { return std::exchange(notes_, {}); }

  signals:
    void readyRead();
    void bytesWritten();
    // The port failed while open (unplugged, I/O error).
    void lineFailed(const de120::Error& error);

  protected:
    void addNote(const QString& text) { notes_.append(text); }

  private:
    QStringList notes_;
};

// Makes the line a transfer runs on: the QSerialPort one in the program, a scripted one in tests.
using SerialLineFactory = std::function<std::unique_ptr<SerialLine>()>;

// The line of this platform: on QSerialPort, or on the Win32 comm API on Windows.
std::unique_ptr<SerialLine> MakeSerialLine();

// The serial ports the system reports (to list after "COM 1".."COM 12"): on Windows the
// device map's ports with the device manager's names ("COM5 (USB Serial Port, FTDI)").
std::vector<SystemSerialPort> ListSystemSerialPorts();

} // namespace de120
