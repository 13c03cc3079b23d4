// A serial line for tests: it opens at once, keeps what is sent, hands over the bytes a test
// queues, and fails when told to.
#pragma once

#include "transfer/serial_line.h"

#include <utility>

namespace de120::test {

// What a test sees of a line, also after the transfer that owned it has deleted it.
struct ScriptedLineLog {
    QByteArray sent; // every byte sent, in order
    bool opened = false;
    QString device;
};

class ScriptedSerialLine : public SerialLine {
  public:
    explicit ScriptedSerialLine(ScriptedLineLog& log) : log_(log) {}
    QByteArray incoming; // bytes the next takeAll() hands over

    Result<QList<Error>> open(const QString& name) override {
        log_.device = name;
        log_.opened = true;
        return QList<Error>{};
    }
    // Closed, as a port: nothing goes out, what came is dropped.
    void close() override {
        log_.opened = false;
        incoming.clear();
    }
    bool isOpen() const override { return log_.opened; }
    QByteArray takeAll() override { return std::exchange(incoming, {}); }
    void send(const QByteArray& bytes) override {
        if (log_.opened) log_.sent += bytes;
    }
    qint64 bytesToWrite() const override { return 0; }
    void drain() override {}

    // Bytes arrive from the other side.
    void receive(const QByteArray& bytes) {
        if (!log_.opened) return;
        incoming += bytes;
        emit readyRead();
    }
    // The port fails, as when the cable is pulled.
    void fail() { emit lineFailed(MessageError(kErrLine, "The port failed.")); }

  private:
    ScriptedLineLog& log_;
};

} // namespace de120::test
