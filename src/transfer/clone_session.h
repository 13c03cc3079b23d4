// Runs a clone read or write (clone_protocol.h) on a serial line, in the ordinary event loop:
// bytes are fed as they arrive, a single-shot timer wakes the machine when its pause or time
// limit ends (to a fraction of a millisecond: the fast read waits only a few; on Linux a
// timerfd watched by the event loop, elsewhere a QTimer). No nested event
// loops; the window stays responsive and a close can end the
// session at any time. A question of the machine is a state of the session: it is announced by
// question() from the event loop and waits for answer(), so that however the owner asks it (a
// modal box included) the session is never entered again from inside itself.
#pragma once

#include "transfer/clone_protocol.h"
#include "transfer/serial_line.h"

#include <QDateTime>
#include <QElapsedTimer>
#include <QObject>
#include <QSocketNotifier>
#include <QTimer>

#include <memory>
#include <vector>

namespace de120 {

class CloneSession : public QObject {
    Q_OBJECT
  public:
    CloneSession(std::unique_ptr<CloneMachine> machine, std::unique_ptr<SerialLine> line,
                 QObject* parent = nullptr);
    ~CloneSession() override;

    // Opens the port: the error when it cannot be opened, else the line settings it refused.
    Result<QList<Error>> open(const QString& device);
    // Starts the exchange; the session runs from the event loop until finished() is emitted.
    void start();
    // Ends the session as the user asked (a no-op once it has finished).
    void cancel();

    // The answer to the question last announced; ignored once the session has finished.
    void answer(bool yes);

    CloneMachine& machine() { return *machine_; }
    bool isFinished() const { return finished_; }
    const QString& device() const { return device_; }
    const QDateTime& startedAt() const { return startedAt_; }
    const QDateTime& endedAt() const { return endedAt_; }
    // Milliseconds from start() to the end of the exchange.
    qint64 elapsedMs() const { return elapsedMs_; }

  signals:
    void statusText(const QString& text);
    void progress(int percent);
    // A note of the machine for the transfer log.
    void note(const QString& text);
    // The machine asks a yes/no question; the exchange waits until answer() is called.
    void question(const QString& text);
    // Emitted once, when the port has been closed. machine().phase() holds the outcome.
    void finished();

  private:
    void pump();
    void schedule();
    // The wake-up timer: armed to wake the machine waitMs from now, or stopped.
    void armTimer(double waitMs);
    void stopTimer();
    void end();
    // Milliseconds since start(), with their fraction.
    double now() const { return static_cast<double>(clock_.nsecsElapsed()) / 1e6; }
    void trace(char kind, double atMs, qint64 n);
    void writeTrace();

    std::unique_ptr<CloneMachine> machine_;
    std::unique_ptr<SerialLine> line_;
    QTimer timer_;
    int timerFd_ = -1; // the timerfd on Linux, when one could be made; else timer_ is used
    QSocketNotifier* timerNotifier_ = nullptr;
    QElapsedTimer clock_;
    QString device_;
    QDateTime startedAt_, endedAt_;
    qint64 elapsedMs_ = 0;
    bool started_ = false, questionOpen_ = false, finished_ = false;
    int lastPercent_ = -1;
    // With DE120_TRANSFER_TRACE=FILE set, every wake-up, arrival and send of the exchange (when,
    // what, how many bytes), written to FILE when the session ends: for timing the line.
    struct TraceEvent {
        double atMs;
        char kind; // w: woken (t: by the timer), r: bytes received, s: bytes sent
        qint64 bytes;
    };
    QString tracePath_;
    std::vector<TraceEvent> trace_;
};

// The pacing and time limits the Transfer commands and the de120 tool use: the defaults,
// unless a test shortened them.
TransferTiming CommandTiming();
void SetCommandTiming(const TransferTiming& timing);

} // namespace de120
