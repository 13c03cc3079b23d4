// SerialLine on the Win32 comm API (Windows, where Qt has no serial port).
//
// The port is opened for overlapped I/O; one thread of its own waits for received bytes and
// writes what send() queued, and hands both over to the owner's event loop: readyRead,
// bytesWritten and lineFailed are emitted on the thread the line lives in, as QSerialPort's
// signals are.
#pragma once

#include "transfer/serial_line.h"

#include <condition_variable>
#include <mutex>
#include <thread>

namespace de120 {

class Win32SerialLine : public SerialLine {
    Q_OBJECT
  public:
    explicit Win32SerialLine(QObject* parent = nullptr);
    ~Win32SerialLine() override;

    // device: "COM5", "COM15" or a full device path ("\\.\COM5").
    Result<QList<Error>> open(const QString& device) override;
    void close() override;
    bool isOpen() const override { return handle_ != nullptr; }
    QByteArray takeAll() override;
    void send(const QByteArray& bytes) override;
    qint64 bytesToWrite() const override;
    void drain() override;

  private:
    void run(); // the I/O thread
    // From the I/O thread: the port failed; reported once, on the owner's thread.
    void failFromThread(unsigned long systemError);
    // Waits until what the I/O thread is writing has reached the device, at most timeoutMs.
    void waitForWrites(bool dropQueued, int timeoutMs);

    void* handle_ = nullptr;    // the port; nullptr while closed
    void* stopEvent_ = nullptr; // set: the I/O thread ends
    void* wakeEvent_ = nullptr; // set: send() queued bytes
    QString device_;
    std::thread thread_;

    mutable std::mutex mutex_;
    std::condition_variable written_;
    QByteArray received_; // received, not yet taken
    QByteArray queued_;   // sent, not yet handed to the device
    qint64 inFlight_ = 0; // handed to the device, write not yet complete
    bool readyReadPosted_ = false;
    bool bytesWrittenPosted_ = false;
    bool failed_ = false;
};

} // namespace de120
