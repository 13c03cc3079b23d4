#include "transfer/transfer_commands.h"

#include "base/sentences.h"
#include "compare/image_compare.h"
#include "files/backup_commands.h"
#include "transfer/clone_session.h"
#include "transfer/port_name.h"
#include "transfer/serial_line.h"
#include "transfer/transfer_port.h"
#include "workspace/drawn_icons.h"
#include "workspace/qt_text.h"
#include "workspace/workspace.h"

#include <QAction>
#include <QEvent>
#include <QFile>
#include <QHBoxLayout>
#include <QLabel>
#include <QMenu>
#include <QProgressBar>
#include <QPushButton>
#include <QTableView>
#include <QTime>

namespace de120 {

namespace {

const QString kReadTitle = QStringLiteral("Read From VR-120");
const QString kWriteTitle = QStringLiteral("Write To VR-120");
const QString kVerifyTitle = QStringLiteral("Verify VR-120");
const QString kReadInstructions =
    QStringLiteral("1. Hold down [Func] + [Band] on the VR-120 and power it on. It should say "
                   "RX TX.\r\n2. Click OK to close this box.\r\n3. Press [Mode] on the VR-120 "
                   "to start the read.");
// Lines of differences a box lists before "... and N more".
constexpr int kDifferencesShown = 20;

const QString kFastReadKey = QStringLiteral("FastRead");
const QString kPartialImage =
    QStringLiteral("The VR-120 holds a partial image. Run the write again.");

// How an image just read is named in the title: "read from COM 5 at 14:02" ("COM n" for the
// port numbers, else the device as set, "/dev/ttyUSB0").
QString ReceivedImageName(Workspace& workspace, const QDateTime& ended) {
    const QString port =
        workspace.settings().get(QStringLiteral("CommPort"), QStringLiteral("1")).trimmed();
    bool number = false;
    const int n = port.toInt(&number);
    return QStringLiteral("read from %1 at %2")
        .arg(number && n >= 1 && n <= 12 ? QStringLiteral("COM %1").arg(n) : port,
             ended.toString(QStringLiteral("HH:mm")));
}

// The progress bar and Cancel button shown at the right end of the status line while a
// transfer runs; Escape cancels too.
class TransferBar : public QWidget {
  public:
    explicit TransferBar(QWidget& statusLine)
        : QWidget(statusLine.parentWidget()), statusLine_(statusLine) {
        setObjectName(QStringLiteral("TransferBar"));
        auto* layout = new QHBoxLayout(this);
        layout->setContentsMargins(0, 0, 0, 0);
        progress = new QProgressBar(this);
        progress->setObjectName(QStringLiteral("TransferProgress"));
        progress->setRange(0, 100);
        progress->setValue(0);
        progress->setTextVisible(false);
        cancel = new QPushButton(QStringLiteral("Cancel"), this);
        cancel->setObjectName(QStringLiteral("TransferCancel"));
        cancel->setShortcut(QKeySequence(Qt::Key_Escape));
        cancel->setToolTip(QStringLiteral("Stop the transfer (Esc)"));
        layout->addWidget(progress, 1);
        layout->addWidget(cancel);
        statusLine_.installEventFilter(this);
        place();
        show();
        raise();
    }
    QProgressBar* progress = nullptr;
    QPushButton* cancel = nullptr;

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (watched == &statusLine_ &&
            (event->type() == QEvent::Move || event->type() == QEvent::Resize))
            place();
        return false;
    }

  private:
    // On the status line's row, at the right edge of the window's client area.
    void place() {
        const QWidget* area = parentWidget();
        const int h = std::max(statusLine_.height(), cancel->sizeHint().height());
        const int w = std::min(area->width() / 2, 120 + cancel->sizeHint().width() + 6);
        const int y = std::min(statusLine_.y(), std::max(0, area->height() - h));
        setGeometry(std::max(0, area->width() - w - 6), y, w, h);
    }
    QWidget& statusLine_;
};

// One transfer of the window, from the opened port to the restored menus.
class GuiTransfer : public QObject {
  public:
    enum class Kind { Read, Write, Verify };
    // Run once a completed transfer has ended and is gone (so that it may start another), with
    // the image a read received.
    using AfterDone = std::function<void(const Image& image)>;

    GuiTransfer(Workspace& workspace, Kind kind, std::unique_ptr<CloneMachine> machine,
                std::unique_ptr<SerialLine> line, QObject* parent, AfterDone afterDone = {})
        : QObject(parent), form_(workspace), kind_(kind), afterDone_(std::move(afterDone)) {
        setObjectName(QStringLiteral("GuiTransfer"));
        session_ = new CloneSession(std::move(machine), std::move(line), this);
    }

    CloneSession& session() { return *session_; }

    // Opens the port and starts. False (reported, GUI restored) when the port cannot be opened.
    bool Begin() {
        // The adapter remembered with the port is found again under a new name after a replug.
        QString moved;
        const QString device = TransferDevice(form_.settings(), &moved);
        form_.appendLog(QStringLiteral("%1 on %2").arg(title(), device));
        if (!moved.isEmpty()) form_.appendLog(moved);
        const Result<QList<Error>> opened = session_->open(device);
        if (!opened) {
            form_.appendLog(QStringLiteral("Failed: ") + ErrorText(opened.error()));
            ShowError(form_.ui(), opened.error());
            form_.setStatus(QString());
            form_.endTransfer();
            return false;
        }
        // Each line setting the port refused costs one message; the transfer goes on.
        for (const Error& w : *opened) {
            form_.appendLog(ErrorText(w));
            ShowError(form_.ui(), w);
        }
        bar_ = new TransferBar(form_.statusLine());
        connect(bar_->cancel, &QPushButton::clicked, session_, &CloneSession::cancel);
        connect(session_, &CloneSession::progress, bar_->progress, &QProgressBar::setValue);
        connect(session_, &CloneSession::statusText, this,
                [this](const QString& text) { form_.setStatus(text); });
        connect(session_, &CloneSession::note, this,
                [this](const QString& text) { form_.appendLog(text); });
        connect(session_, &CloneSession::finished, this, &GuiTransfer::Finished);
        connect(session_, &CloneSession::question, this, &GuiTransfer::Ask);
        connect(&form_, &Workspace::closing, this, [this] {
            closing_ = true;
            session_->cancel();
        });
        session_->start();
        form_.appendLog(QStringLiteral("Started %1")
                            .arg(session_->startedAt().toString(QStringLiteral("HH:mm:ss"))));
        return true;
    }

  private:
    QString title() const {
        return kind_ == Kind::Read ? kReadTitle : kind_ == Kind::Write ? kWriteTitle : kVerifyTitle;
    }
    // As the status line names the transfer ("Read from VR-120 complete.").
    QString statusName() const {
        return kind_ == Kind::Read    ? QStringLiteral("Read from VR-120")
               : kind_ == Kind::Write ? QStringLiteral("Write To VR-120")
                                      : QStringLiteral("Verify VR-120");
    }
    bool reads() const { return kind_ != Kind::Write; }

    // The quiet time G of a fast read and its time.
    void LogFastRead(const CloneReader& reader) {
        if (reader.pacing() != ReadPacing::Fast) return;
        QString line = QStringLiteral("Fast read: quiet time G %1 ms, %2 s")
                           .arg(reader.quietMs())
                           .arg(session_->elapsedMs() / 1000.0, 0, 'f', 1);
        if (reader.standardFromExchange() > 0)
            line +=
                QStringLiteral(", standard pace from block %1").arg(reader.standardFromExchange());
        form_.appendLog(line + QStringLiteral("."));
    }

    // The machine's question, in a box. The transfer may end while the box is open (the line
    // fails, the window closes); its end is then told once the box is closed.
    void Ask(const QString& question) {
        asking_ = true;
        const bool yes = form_.ui().MsgBox(question, kWriteTitle, MsgButtons::YesNo,
                                           MsgIcon::Question) == MsgResult::Yes;
        asking_ = false;
        session_->answer(yes);
        if (endPending_) Finished();
    }

    void Finished() {
        if (asking_) {
            endPending_ = true;
            return;
        }
        endPending_ = false;
        CloneMachine& m = session_->machine();
        // Only once a block frame went out does the receiver hold part of this write.
        const bool framesSent = kind_ == Kind::Write && m.bytesSent() > kWriteOpening.size();
        form_.appendLog(QStringLiteral("Ended %1 (%2 s): %3 bytes sent, %4 received")
                            .arg(session_->endedAt().toString(QStringLiteral("HH:mm:ss")))
                            .arg(session_->elapsedMs() / 1000.0, 0, 'f', 1)
                            .arg(m.bytesSent())
                            .arg(m.bytesReceived()));
        if (kind_ == Kind::Read) LogFastRead(static_cast<CloneReader&>(m));
        if (bar_) bar_->deleteLater();
        bar_ = nullptr;
        switch (m.phase()) {
        case TransferPhase::Done:
            form_.appendLog(QStringLiteral("Complete."));
            if (kind_ == Kind::Read) {
                const Image received = static_cast<CloneReader&>(m).staging();
                // Kept exactly as received before it is shown; only a whole read replaces the
                // image.
                KeepBackup(form_, BackupKind::Read, "VR-120", ImageBytes(received));
                form_.endTransfer();
                // The received image belongs to no file: Save asks for a name.
                form_.replaceImage(received, ReceivedImageName(form_, session_->endedAt()));
            } else {
                form_.endTransfer();
            }
            if (afterDone_) {
                const Image image = reads() ? static_cast<CloneReader&>(m).staging() : Image{};
                QObject* commands = parent();
                connect(this, &QObject::destroyed, commands, [commands, image, after = afterDone_] {
                    QTimer::singleShot(0, commands, [image, after] { after(image); });
                });
            }
            break;
        case TransferPhase::Cancelled: {
            form_.appendLog(closing_ ? QStringLiteral("Cancelled: the window was closed.")
                                     : QStringLiteral("Cancelled."));
            form_.setStatus(statusName() + QStringLiteral(" cancelled."));
            form_.endTransfer();
            if (framesSent)
                form_.ui().MsgBox(QStringLiteral("The write was cancelled. ") + kPartialImage,
                                  kWriteTitle, MsgButtons::Ok, MsgIcon::Exclamation);
            break;
        }
        default: {
            const bool portFailed = m.portError().has_value();
            QString message;
            if (portFailed) {
                // What happened in plain words first, then the system's own text; the port's
                // failure says nothing of the image, so the read's outcome is added.
                const Error& e = *m.portError();
                const std::string partial = framesSent ? FromQt(kPartialImage) : std::string();
                const std::string stopped =
                    reads() ? "The read was stopped and the image was left as it was"
                                        : std::string();
                message = ErrorText(
                    Error{e.number, JoinSentences({"The connection to the VR-120 was lost",
                                                   e.description, partial, stopped})});
            } else {
                message = ToQt(
                    JoinSentences({m.message(), FromQt(framesSent ? kPartialImage : QString())}));
            }
            form_.appendLog(QStringLiteral("Failed: ") + message);
            form_.setStatus(statusName() + QStringLiteral(" failed."));
            form_.endTransfer();
            if (portFailed)
                ShowErrorText(form_.ui(), message);
            else if (!closing_)
                form_.ui().MsgBox(message, title(), MsgButtons::Ok, MsgIcon::Exclamation);
            break;
        }
        }
        deleteLater();
    }

    Workspace& form_;
    Kind kind_;
    AfterDone afterDone_;
    CloneSession* session_ = nullptr;
    TransferBar* bar_ = nullptr;
    bool closing_ = false;
    bool asking_ = false, endPending_ = false;
};

} // namespace

void InstallTransferCommands(Workspace& workspace) {
    new TransferCommands(workspace);
}

TransferCommands* TransferCommands::Of(Workspace& workspace) {
    return workspace.findChild<TransferCommands*>(QString(), Qt::FindDirectChildrenOnly);
}

TransferCommands::TransferCommands(Workspace& workspace)
    : QObject(&workspace), workspace_(workspace), lineFactory_(MakeSerialLine) {
    setObjectName(QStringLiteral("TransferCommands"));
    workspace
        .addAction(MenuSlot::Transfer, QStringLiteral("mnuRead"),
                   QStringLiteral("&Read from VR-120"), Needs::Nothing, [this] { read(); })
        ->setIcon(DrawnIcon(DrawnIconKind::Read));
    workspace
        .addAction(MenuSlot::Transfer, QStringLiteral("mnuWrite"),
                   QStringLiteral("&Write To VR-120"), Needs::Image, [this] { write(); })
        ->setIcon(DrawnIcon(DrawnIconKind::Write));
    workspace.addAction(MenuSlot::Transfer, QStringLiteral("mnuVerify"),
                        QStringLiteral("&Verify VR-120..."), Needs::Image, [this] { verify(); });
    // The fast read: an option kept in the settings, off unless chosen.
    QAction* fast = workspace.addAction(MenuSlot::Transfer, QStringLiteral("mnuFastRead"),
                                        QStringLiteral("&Fast Read"), Needs::Nothing, nullptr);
    fast->setCheckable(true);
    fast->setChecked(fastRead());
    connect(fast, &QAction::toggled, this, [this](bool on) {
        workspace_.settings().set(kFastReadKey,
                                  on ? QStringLiteral("True") : QStringLiteral("False"));
    });
}

bool TransferCommands::fastRead() const {
    return workspace_.settings()
               .get(kFastReadKey, QStringLiteral("False"))
               .trimmed()
               .compare(QLatin1String("True"), Qt::CaseInsensitive) == 0;
}

bool TransferCommands::running() const {
    return findChild<QObject*>(QStringLiteral("GuiTransfer"), Qt::FindDirectChildrenOnly);
}

// A clone read after the read's instructions: into the document (Read), or into the machine's
// staging image only, compared with what was sent (Verify). Both follow the Fast Read option.
void TransferCommands::startRead(const std::optional<Image>& expected) {
    Workspace& form = workspace_;
    form.setStatus(QString());
    const MsgResult answer =
        form.ui().MsgBox(kReadInstructions, kReadTitle, MsgButtons::OkCancel, MsgIcon::None);
    // Cancelled in the instructions: the log of the last transfer stays.
    if (answer != MsgResult::Ok) return;
    form.clearLog();
    form.beginTransfer();
    const ReadPacing pacing = fastRead() ? ReadPacing::Fast : ReadPacing::Standard;
    auto machine = std::make_unique<CloneReader>(CommandTiming(), pacing);
    GuiTransfer* transfer = nullptr;
    if (expected)
        transfer = new GuiTransfer(form, GuiTransfer::Kind::Verify, std::move(machine),
                                   lineFactory_(), this, [this, sent = *expected](const Image& got) {
                                       showVerifyResult(sent, got);
                                   });
    else
        transfer = new GuiTransfer(form, GuiTransfer::Kind::Read, std::move(machine),
                                   lineFactory_(), this);
    if (!transfer->Begin()) delete transfer;
}

void TransferCommands::startWrite(const Image& image) {
    Workspace& form = workspace_;
    form.setStatus(QString());
    form.beginTransfer();
    const MsgResult answer = form.ui().MsgBox(
        QStringLiteral("1. Hold down [Func] + [Band] on the VR-120 and power it on. It should say "
                       "RX TX.\r\n2. Press [Scan] on the VR-120. It should say R.\r\n3. Click OK "
                       "on this box to begin."),
        kWriteTitle, MsgButtons::OkCancel, MsgIcon::None);
    if (answer != MsgResult::Ok) {
        form.setStatus(QString());
        form.endTransfer();
        return; // the log of the last transfer stays
    }
    form.clearLog();
    KeepBackup(form, BackupKind::Write, "VR-120", ImageBytes(image));
    auto* transfer = new GuiTransfer(
        form, GuiTransfer::Kind::Write, std::make_unique<CloneWriter>(image, CommandTiming()),
        lineFactory_(), this, [this, image](const Image&) { askVerify(image); });
    if (!transfer->Begin()) delete transfer;
}

void TransferCommands::askVerify(const Image& sent) {
    if (running()) return;
    const MsgResult answer = workspace_.ui().MsgBox(
        QStringLiteral("Verify the write now? Put the VR-120 in clone send mode as for a read, "
                       "then click Yes."),
        kVerifyTitle, MsgButtons::YesNo, MsgIcon::Question);
    if (answer == MsgResult::Yes) startRead(sent);
}

void TransferCommands::showVerifyResult(const Image& expected, const Image& received) {
    Ui& ui = workspace_.ui();
    const ImageDifferences differences = CompareImages(expected, received);
    if (differences.identical()) {
        workspace_.appendLog(QStringLiteral("Verified."));
        workspace_.setStatus(QStringLiteral("Verify VR-120: identical."));
        ui.MsgBox(QStringLiteral("Verified: the VR-120 holds exactly the image that was sent."),
                  kVerifyTitle, MsgButtons::Ok, MsgIcon::Information);
        return;
    }
    const std::vector<std::string> lines = DifferenceLines(differences);
    QString text = QStringLiteral("The VR-120 does not hold the image that was sent:\r\n");
    for (int i = 0; i < static_cast<int>(lines.size()); ++i) {
        if (i == kDifferencesShown) {
            text += QStringLiteral("... and %1 more\r\n").arg(lines.size() - kDifferencesShown);
            break;
        }
        text += ToQt(lines[static_cast<std::size_t>(i)]) + QStringLiteral("\r\n");
        workspace_.appendLog(ToQt(lines[static_cast<std::size_t>(i)]));
    }
    text += QStringLiteral("\r\nWrite the image again?");
    workspace_.setStatus(QStringLiteral("Verify VR-120: differences found."));
    if (ui.MsgBox(text, kVerifyTitle, MsgButtons::YesNo, MsgIcon::Exclamation) == MsgResult::Yes)
        startWrite(expected);
}

void TransferCommands::read() {
    if (running()) return;
    if (!workspace_.saveOrDiscardChanges()) return;
    startRead(std::nullopt);
}

void TransferCommands::write() {
    if (running()) return;
    // The image as the grid shows it.
    workspace_.document().storeGrid();
    startWrite(workspace_.document().image());
}

void TransferCommands::verify() {
    if (running()) return;
    workspace_.document().storeGrid();
    startRead(workspace_.document().image());
}

} // namespace de120
