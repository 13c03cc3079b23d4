#include "transfer/clone_session.h"

#include "shell/qt_text.h"

#include <QPointer>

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
    connect(&timer_, &QTimer::timeout, this, &CloneSession::pump);
    connect(line_.get(), &SerialLine::readyRead, this, &CloneSession::pump);
    connect(line_.get(), &SerialLine::lineFailed, this, [this](const SerialError& e) {
        if (finished_) return;
        machine_->Fail(FromQt(e.Text()));
        end();
    });
}

CloneSession::~CloneSession() {
    line_->close();
}

bool CloneSession::open(const QString& device, SerialError* error, QList<SerialError>* warnings) {
    device_ = device;
    return line_->open(device, error, warnings);
}

void CloneSession::start() {
    if (started_) return;
    started_ = true;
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
    const QByteArray in = line_->takeAll();
    if (!in.isEmpty())
        machine_->Feed(std::string_view(in.constData(), static_cast<std::size_t>(in.size())),
                       now());
    // A question is open (its box runs its own loop): bytes are kept, nothing else happens.
    if (asking_ || pumping_) return;
    pumping_ = true;
    for (;;) {
        machine_->Advance(now());
        const std::string out = machine_->TakeToSend();
        if (!out.empty()) line_->send(QByteArray(out.data(), static_cast<qsizetype>(out.size())));
        for (const auto& text : machine_->TakeStatusTexts())
            emit statusText(ToQt(text));
        if (machine_->percent() != lastPercent_) {
            lastPercent_ = machine_->percent();
            emit progress(lastPercent_);
        }
        if (machine_->phase() != TransferPhase::AwaitingConfirm || finished_) break;
        timer_.stop();
        asking_ = true;
        // The box runs the event loop: the line may fail or the user cancel meanwhile. The end
        // waits until the box is closed, so that the owner is not told (and does not delete
        // the session) while this call is still on the stack.
        const auto confirm = confirm_;
        const QPointer<CloneSession> alive(this);
        const bool yes = confirm && confirm(ToQt(machine_->confirmQuestion()));
        if (!alive) return;
        asking_ = false;
        if (machine_->finished()) break; // cancelled or failed while the question was open
        machine_->Confirm(yes, now());
    }
    pumping_ = false;
    if (finished_) return;
    if (machine_->finished()) {
        end();
        return;
    }
    schedule();
}

void CloneSession::schedule() {
    if (auto at = machine_->WakeAt())
        timer_.start(static_cast<int>(std::max<qint64>(0, *at - now())));
    else
        timer_.stop();
}

void CloneSession::end() {
    if (finished_ || asking_) return; // a question box open: pump() ends it once closed
    finished_ = true;
    timer_.stop();
    elapsedMs_ = started_ ? now() : 0;
    // A finished exchange's last bytes must leave before the port closes; after a cancel,
    // nothing more goes out.
    if (machine_->phase() != TransferPhase::Cancelled) line_->drain();
    line_->close();
    endedAt_ = QDateTime::currentDateTime();
    emit finished();
}

} // namespace de120
