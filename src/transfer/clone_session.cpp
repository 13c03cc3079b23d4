#include "transfer/clone_session.h"

#include "qtcore/qt_text.h"

#include <QFile>

#include <cstdint>
#include <cstdio>

#ifdef __linux__
#include <sys/timerfd.h>
#include <unistd.h>
#endif

namespace de120 {

namespace {
TransferTiming& Timing() {
    static TransferTiming timing;
    return timing;
}
} // namespace

TransferTiming CommandTiming() {
    return Timing();
}

void SetCommandTiming(const TransferTiming& timing) {
    Timing() = timing;
}

CloneSession::CloneSession(std::unique_ptr<CloneMachine> machine, std::unique_ptr<SerialLine> line,
                           QObject* parent)
    : QObject(parent), machine_(std::move(machine)), line_(std::move(line)) {
    timer_.setSingleShot(true);
    timer_.setTimerType(Qt::PreciseTimer);
    tracePath_ = qEnvironmentVariable("DE120_TRANSFER_TRACE");
    if (!tracePath_.isEmpty()) trace_.reserve(100'000);
    connect(&timer_, &QTimer::timeout, this, [this] {
        trace('t', now(), 0);
        pump();
    });
    connect(line_.get(), &SerialLine::readyRead, this, &CloneSession::pump);
    connect(line_.get(), &SerialLine::lineFailed, this, [this](const Error& e) {
        if (finished_) return;
        machine_->Fail(e);
        end();
    });
}

CloneSession::~CloneSession() {
    line_->close();
#ifdef __linux__
    if (timerFd_ >= 0) {
        delete timerNotifier_;
        ::close(timerFd_);
    }
#endif
}

Result<QList<Error>> CloneSession::open(const QString& device) {
    device_ = device;
    return line_->open(device);
}

void CloneSession::start() {
    if (started_) return;
    started_ = true;
    for (const QString& text : line_->takeNotes())
        emit note(text);
#ifdef __linux__
    // A QTimer counts whole milliseconds and the event loop may round its wait up to the next
    // one; a timerfd wakes the loop to the microsecond.
    // (Made here: the event loop the notifier needs may not have existed with the session.)
    timerFd_ = ::timerfd_create(CLOCK_MONOTONIC, TFD_NONBLOCK | TFD_CLOEXEC);
    if (timerFd_ >= 0) {
        timerNotifier_ = new QSocketNotifier(timerFd_, QSocketNotifier::Read, this);
        connect(timerNotifier_, &QSocketNotifier::activated, this, [this] {
            std::uint64_t expirations = 0;
            if (::read(timerFd_, &expirations, sizeof expirations) <= 0) return;
            trace('t', now(), 0);
            pump();
        });
    }
#endif
    startedAt_ = QDateTime::currentDateTime();
    clock_.start();
    // Anything that came before the exchange began (line noise at open) is the machine's too.
    machine_->Start(now());
    pump();
}

void CloneSession::cancel() {
    if (finished_) return;
    machine_->Cancel();
    end();
}

void CloneSession::pump() {
    if (finished_ || !started_) return;
    trace('w', now(), 0);
    const QByteArray in = line_->takeAll();
    if (!in.isEmpty()) trace('r', now(), in.size());
    if (!in.isEmpty())
        machine_->Feed(std::string_view(in.constData(), static_cast<std::size_t>(in.size())),
                       now());
    // While a question is open, bytes are kept for the machine and nothing else happens.
    if (questionOpen_) return;
    machine_->Advance(now());
    const std::string out = machine_->TakeToSend();
    if (!out.empty()) {
        line_->send(QByteArray(out.data(), static_cast<qsizetype>(out.size())));
        trace('s', now(), static_cast<qint64>(out.size()));
    }
    for (const auto& text : machine_->TakeStatusTexts())
        emit statusText(ToQt(text));
    for (const auto& text : machine_->TakeNotes())
        emit note(ToQt(text));
    if (machine_->percent() != lastPercent_) {
        lastPercent_ = machine_->percent();
        emit progress(lastPercent_);
    }
    if (machine_->finished()) {
        end();
        return;
    }
    if (machine_->phase() == TransferPhase::AwaitingConfirm) {
        stopTimer();
        questionOpen_ = true;
        // Announced from the event loop, once this call has returned.
        QMetaObject::invokeMethod(
            this,
            [this, text = ToQt(machine_->confirmQuestion())] {
                if (!finished_) emit question(text);
            },
            Qt::QueuedConnection);
        return;
    }
    schedule();
}

void CloneSession::answer(bool yes) {
    if (finished_ || !questionOpen_) return;
    questionOpen_ = false;
    machine_->Confirm(yes, now());
    pump();
}

void CloneSession::schedule() {
    const auto at = machine_->WakeAt();
    if (!at) {
        stopTimer();
        return;
    }
    armTimer(*at - now());
}

void CloneSession::armTimer(double waitMs) {
#ifdef __linux__
    if (timerFd_ >= 0) {
        // (An all-zero time would disarm it: a wait that is due wakes at once.)
        const auto ns = static_cast<long long>(waitMs * 1e6);
        itimerspec spec{};
        spec.it_value.tv_sec = ns > 0 ? ns / 1'000'000'000 : 0;
        spec.it_value.tv_nsec = ns > 0 ? ns % 1'000'000'000 : 1;
        ::timerfd_settime(timerFd_, 0, &spec, nullptr);
        return;
    }
#endif
    // The QTimer counts whole milliseconds: it waits the whole ones, then the machine is asked
    // again at once until its time has come, so that a wait ends neither early nor up to a
    // millisecond late.
    timer_.start(waitMs < 1 ? 0 : static_cast<int>(waitMs));
}

void CloneSession::stopTimer() {
#ifdef __linux__
    if (timerFd_ >= 0) {
        const itimerspec disarmed{};
        ::timerfd_settime(timerFd_, 0, &disarmed, nullptr);
        return;
    }
#endif
    timer_.stop();
}

void CloneSession::end() {
    if (finished_) return;
    finished_ = true;
    stopTimer();
    elapsedMs_ = started_ ? clock_.elapsed() : 0;
    // A finished exchange's last bytes must leave before the port closes; after a cancel,
    // nothing more goes out.
    if (machine_->phase() != TransferPhase::Cancelled) line_->drain();
    line_->close();
    endedAt_ = QDateTime::currentDateTime();
    writeTrace();
    emit finished();
}

void CloneSession::trace(char kind, double atMs, qint64 n) {
    if (!tracePath_.isEmpty()) trace_.push_back({atMs, kind, n});
}

void CloneSession::writeTrace() {
    if (tracePath_.isEmpty()) return;
    QFile file(tracePath_);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate)) return;
    for (const TraceEvent& e : trace_) {
        char line[64];
        const int n = std::snprintf(line, sizeof line, "%.3f %c %lld\n", e.atMs, e.kind,
                                    static_cast<long long>(e.bytes));
        file.write(line, n);
    }
    trace_.clear();
}

} // namespace de120
