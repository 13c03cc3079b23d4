#include "transfer/transfer_commands.h"

#include "base/sentences.h"
#include "check/write_preview_commands.h"
#include "compare/image_compare.h"
#include "files/backup_commands.h"
#include "qtcore/qt_text.h"
#include "qtcore/setting_values.h"
#include "qtcore/settings_keys.h"
#include "transfer/clone_session.h"
#include "transfer/port_name.h"
#include "transfer/serial_line.h"
#include "transfer/transfer_port.h"
#include "transfer/transfer_texts.h"
#include "workspace/drawn_icons.h"
#include "workspace/workspace.h"

#include <QAction>
#include <QCoreApplication>
#include <QDateTime>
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

// The clone machine's status line in the user's language: its progress and its plain states.
QString TranslatedStatus(const QString& text) {
    static const char* const kStates[] = {
        QT_TRANSLATE_NOOP("TransferTexts", "Listening..."),
        QT_TRANSLATE_NOOP("TransferTexts", "Read from VR-120 complete."),
        QT_TRANSLATE_NOOP("TransferTexts", "Write To VR-120 complete.")};
    for (const char* state : kStates)
        if (text == QLatin1String(state))
            return QCoreApplication::translate("TransferTexts", state);
    static const std::pair<QLatin1String, const char*> kProgress[] = {
        {QLatin1String("Reading from VR-120: "),
         QT_TRANSLATE_NOOP("TransferTexts", "Reading from VR-120: %1% complete...")},
        {QLatin1String("Writing To VR-120: "),
         QT_TRANSLATE_NOOP("TransferTexts", "Writing To VR-120: %1% complete...")}};
    const QLatin1String end("% complete...");
    for (const auto& [start, translated] : kProgress)
        if (text.startsWith(start) && text.endsWith(end)) {
            bool number = false;
            const int percent =
                text.mid(start.size(), text.size() - start.size() - end.size()).toInt(&number);
            if (number)
                return QCoreApplication::translate("TransferTexts", translated).arg(percent);
        }
    return text;
}

QString TitleOf(TransferKind kind) {
    return FromTranslated(TransferTitle(kind, QtTranslator()));
}
// Lines of differences a box lists before "... and N more".
constexpr int kDifferencesShown = 20;

// How an image just read is named in the title: "read from COM 5 at 14:02" ("COM n" for the
// port numbers, else the device as set, "/dev/ttyUSB0").
QString ReceivedImageName(Workspace& workspace, const QDateTime& ended) {
    const QString port = settings::kCommPort.read(workspace.settings()).trimmed();
    bool number = false;
    const int n = port.toInt(&number);
    return QCoreApplication::translate("Transfer", "read from %1 at %2")
        .arg(number && n >= 1 && n <= 12 ? QCoreApplication::translate("Transfer", "COM %1").arg(n)
                                         : port,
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
        // Its value changes reach a screen reader as the accessible value of this bar.
        progress->setAccessibleName(
            QCoreApplication::translate("TransferBar", "Transfer progress"));
        cancel = new QPushButton(QCoreApplication::translate("Transfer", "Cancel"), this);
        cancel->setObjectName(QStringLiteral("TransferCancel"));
        cancel->setShortcut(QKeySequence(Qt::Key_Escape));
        cancel->setToolTip(QCoreApplication::translate("Transfer", "Stop the transfer (Esc)"));
        cancel->setAccessibleDescription(
            QCoreApplication::translate("TransferBar", "Stops the transfer (Esc)"));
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

// What a completed transfer hands on, with the image a read received (empty after a write).
struct Completion {
    // At once, as the window is given back.
    std::function<void(const Image& received)> now;
    // Once the transfer has ended and is gone, so that it may start another.
    std::function<void(const Image& received)> afterwards;
};

// One transfer of the window, from the opened port to the restored menus.
class GuiTransfer : public QObject {
  public:
    GuiTransfer(Workspace& workspace, TransferKind kind, std::unique_ptr<CloneReader> reader,
                std::unique_ptr<SerialLine> line, QObject* parent, Completion completion)
        : GuiTransfer(workspace, kind, std::move(completion), parent) {
        reader_ = reader.get();
        session_ = new CloneSession(std::move(reader), std::move(line), this);
    }
    GuiTransfer(Workspace& workspace, std::unique_ptr<CloneWriter> writer,
                std::unique_ptr<SerialLine> line, QObject* parent, Completion completion)
        : GuiTransfer(workspace, TransferKind::Write, std::move(completion), parent) {
        session_ = new CloneSession(std::move(writer), std::move(line), this);
    }

    CloneSession& session() { return *session_; }

    // Opens the port and starts. False (reported, GUI restored) when the port cannot be opened.
    bool Begin() {
        // The adapter remembered with the port is found again under a new name after a replug.
        QString moved;
        const QString device = TransferDevice(workspace_.settings(), &moved);
        workspace_.appendLog(
            QCoreApplication::translate("Transfer", "%1 on %2").arg(TitleOf(kind_), device));
        if (!moved.isEmpty()) workspace_.appendLog(moved);
        const Result<QList<Error>> opened = session_->open(device);
        if (!opened) {
            workspace_.appendLog(QCoreApplication::translate("Transfer", "Failed: ") +
                                 ErrorText(opened.error()));
            ShowError(workspace_.ui(), opened.error());
            workspace_.setStatus(QString());
            workspace_.endTransfer();
            return false;
        }
        // Each line setting the port refused costs one message; the transfer goes on.
        for (const Error& w : *opened) {
            workspace_.appendLog(ErrorText(w));
            ShowError(workspace_.ui(), w);
        }
        bar_ = new TransferBar(workspace_.statusLine());
        connect(bar_->cancel, &QPushButton::clicked, session_, &CloneSession::cancel);
        connect(session_, &CloneSession::progress, bar_->progress, &QProgressBar::setValue);
        connect(session_, &CloneSession::statusText, this,
                [this](const QString& text) { workspace_.setStatus(TranslatedStatus(text)); });
        connect(session_, &CloneSession::note, this,
                [this](const QString& text) { workspace_.appendLog(text); });
        connect(session_, &CloneSession::finished, this, &GuiTransfer::Finished);
        connect(session_, &CloneSession::question, this, &GuiTransfer::Ask);
        connect(&workspace_, &Workspace::closing, this, [this] {
            closing_ = true;
            session_->cancel();
        });
        session_->start();
        workspace_.appendLog(QCoreApplication::translate("Transfer", "Started %1")
                                 .arg(session_->startedAt().toString(QStringLiteral("HH:mm:ss"))));
        return true;
    }

  private:
    GuiTransfer(Workspace& workspace, TransferKind kind, Completion completion, QObject* parent)
        : QObject(parent), workspace_(workspace), kind_(kind), completion_(std::move(completion)) {
        setObjectName(QStringLiteral("GuiTransfer"));
    }

    // The machine's question, in a box. The transfer may end while the box is open (the line
    // fails, the window closes); its end is then told once the box is closed.
    void Ask(const QString& question) {
        asking_ = true;
        const bool yes = workspace_.ui().MsgBox(question, TitleOf(kind_), MsgButtons::YesNo,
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
        const CloneMachine& m = session_->machine();
        workspace_.appendLog(
            QCoreApplication::translate("Transfer", "Ended %1 (%2 s): %3 bytes sent, %4 received")
                .arg(session_->endedAt().toString(QStringLiteral("HH:mm:ss")))
                .arg(session_->elapsedMs() / 1000.0, 0, 'f', 1)
                .arg(m.bytesSent())
                .arg(m.bytesReceived()));
        if (reader_)
            if (const std::string fast = FastReadSummary(*reader_, session_->elapsedMs());
                !fast.empty())
                workspace_.appendLog(ToQt(fast));
        if (bar_) bar_->deleteLater();
        bar_ = nullptr;

        const TransferOutcome outcome = DescribeOutcome(kind_, m, closing_, QtTranslator());
        workspace_.appendLog(FromTranslated(outcome.log));
        if (outcome.phase != TransferPhase::Done)
            workspace_.setStatus(FromTranslated(outcome.status));
        // The end, told once; the progress on the way is the progress bar's to tell.
        workspace_.announce(FromTranslated(outcome.status));
        workspace_.endTransfer();
        if (outcome.phase == TransferPhase::Done) {
            const Image received = reader_ ? reader_->staging() : Image{};
            if (completion_.now) completion_.now(received);
            if (completion_.afterwards) {
                QObject* commands = parent();
                connect(this, &QObject::destroyed, commands,
                        [commands, received, after = completion_.afterwards] {
                            QTimer::singleShot(0, commands, [received, after] { after(received); });
                        });
            }
        } else if (outcome.tell) {
            const QString message = FromTranslated(outcome.message);
            if (outcome.errorForm)
                ShowErrorText(workspace_.ui(), message);
            else
                workspace_.ui().MsgBox(message, TitleOf(kind_), MsgButtons::Ok,
                                       MsgIcon::Exclamation);
        }
        deleteLater();
    }

    Workspace& workspace_;
    TransferKind kind_;
    const CloneReader* reader_ = nullptr; // the machine when it reads
    Completion completion_;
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
                   QCoreApplication::translate("Transfer", "&Read from VR-120"), Needs::Nothing,
                   [this] { read(); })
        ->setIcon(DrawnIcon(DrawnIconKind::Read));
    workspace
        .addAction(MenuSlot::Transfer, QStringLiteral("mnuWrite"),
                   QCoreApplication::translate("Transfer", "&Write To VR-120"), Needs::ImageLoaded,
                   [this] { write(); })
        ->setIcon(DrawnIcon(DrawnIconKind::Write));
    workspace.addAction(MenuSlot::Transfer, QStringLiteral("mnuVerify"),
                        QCoreApplication::translate("Transfer", "&Verify VR-120..."),
                        Needs::ImageLoaded, [this] { verify(); });
    // The fast read: an option kept in the settings, off unless chosen.
    QAction* fast = workspace.addAction(MenuSlot::Transfer, QStringLiteral("mnuFastRead"),
                                        QCoreApplication::translate("Transfer", "&Fast Read"),
                                        Needs::Nothing, nullptr);
    fast->setCheckable(true);
    fast->setChecked(fastRead());
    connect(fast, &QAction::toggled, this,
            [this](bool on) { settings::kFastRead.write(workspace_.settings(), on); });
}

bool TransferCommands::fastRead() const {
    return settings::kFastRead.read(workspace_.settings());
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
        form.ui().MsgBox(FromTranslated(ReadInstructions(FrontEnd::Window, QtTranslator())),
                         TitleOf(TransferKind::Read), MsgButtons::OkCancel, MsgIcon::None);
    // Cancelled in the instructions: the log of the last transfer stays.
    if (answer != MsgResult::Ok) return;
    form.clearLog();
    form.beginTransfer();
    const ReadPacing pacing = fastRead() ? ReadPacing::Fast : ReadPacing::Standard;
    auto machine = std::make_unique<CloneReader>(CommandTiming(), pacing);
    Completion completion;
    if (expected)
        completion.afterwards = [this, sent = *expected](const Image& got) {
            showVerifyResult(sent, got);
        };
    else
        completion.now = [this](const Image& received) {
            Workspace& window = workspace_;
            // Kept exactly as received before it is shown; only a whole read replaces the
            // image.
            KeepBackup(window, BackupKind::Read, "VR-120", ImageBytes(received));
            NoteReadForWritePreview(window); // a later write is previewed against it
            // The received image belongs to no file: Save asks for a name.
            window.replaceImage(received, ReceivedImageName(window, QDateTime::currentDateTime()));
        };
    auto* transfer =
        new GuiTransfer(form, expected ? TransferKind::Verify : TransferKind::Read,
                        std::move(machine), lineFactory_(), this, std::move(completion));
    if (!transfer->Begin()) delete transfer;
}

void TransferCommands::startWrite(const Image& image) {
    Workspace& form = workspace_;
    form.setStatus(QString());
    form.beginTransfer();
    const MsgResult answer =
        form.ui().MsgBox(FromTranslated(WriteInstructions(FrontEnd::Window, QtTranslator())),
                         TitleOf(TransferKind::Write), MsgButtons::OkCancel, MsgIcon::None);
    if (answer != MsgResult::Ok) {
        form.setStatus(QString());
        form.endTransfer();
        return; // the log of the last transfer stays
    }
    form.clearLog();
    KeepBackup(form, BackupKind::Write, "VR-120", ImageBytes(image));
    Completion completion;
    completion.afterwards = [this, image](const Image&) { askVerify(image); };
    auto* transfer = new GuiTransfer(form, std::make_unique<CloneWriter>(image, CommandTiming()),
                                     lineFactory_(), this, std::move(completion));
    if (!transfer->Begin()) delete transfer;
}

void TransferCommands::askVerify(const Image& sent) {
    if (running()) return;
    const MsgResult answer = workspace_.ui().MsgBox(
        QCoreApplication::translate(
            "Transfer", "Verify the write now? Put the VR-120 in clone send mode as for a read, "
                        "then click Yes."),
        TitleOf(TransferKind::Verify), MsgButtons::YesNo, MsgIcon::Question);
    if (answer == MsgResult::Yes) startRead(sent);
}

void TransferCommands::showVerifyResult(const Image& expected, const Image& received) {
    Ui& ui = workspace_.ui();
    const ImageDifferences differences = CompareImages(expected, received, QtTranslator());
    if (differences.identical()) {
        workspace_.appendLog(QCoreApplication::translate("Transfer", "Verified."));
        workspace_.setStatus(QCoreApplication::translate("Transfer", "Verify VR-120: identical."));
        ui.MsgBox(QCoreApplication::translate(
                      "Transfer", "Verified: the VR-120 holds exactly the image that was sent."),
                  TitleOf(TransferKind::Verify), MsgButtons::Ok, MsgIcon::Information);
        return;
    }
    const std::vector<std::string> lines = DifferenceLines(differences, QtTranslator());
    QString text = QCoreApplication::translate(
        "Transfer", "The VR-120 does not hold the image that was sent:\r\n");
    for (int i = 0; i < static_cast<int>(lines.size()); ++i) {
        if (i == kDifferencesShown) {
            const int more = static_cast<int>(lines.size()) - kDifferencesShown;
            text += QCoreApplication::translate("Transfer", "... and %n more\r\n", nullptr, more);
            break;
        }
        text += FromTranslated(lines[static_cast<std::size_t>(i)]) + QStringLiteral("\r\n");
        workspace_.appendLog(FromTranslated(lines[static_cast<std::size_t>(i)]));
    }
    text += QCoreApplication::translate("Transfer", "\r\nWrite the image again?");
    workspace_.setStatus(
        QCoreApplication::translate("Transfer", "Verify VR-120: differences found."));
    if (ui.MsgBox(text, TitleOf(TransferKind::Verify), MsgButtons::YesNo, MsgIcon::Exclamation) ==
        MsgResult::Yes)
        startWrite(expected);
}

bool RefuseSecondTransfer(Workspace& workspace) {
    if (!workspace.transferRunning()) return false;
    workspace.ui().MsgBox(
        QCoreApplication::translate("Transfer",
                                    "A transfer with the VR-120 is running in another tab. There "
                                    "is one cable: wait until that transfer has ended."),
        QCoreApplication::translate("Transfer", "Transfer"), MsgButtons::Ok, MsgIcon::Information);
    return true;
}

void TransferCommands::read() {
    if (running() || RefuseSecondTransfer(workspace_)) return;
    // The image received goes into a tab of its own.
    startRead(std::nullopt);
}

void TransferCommands::write() {
    if (running() || RefuseSecondTransfer(workspace_)) return;
    // The image as the grid shows it.
    if (!ConfirmWritePreview(workspace_, workspace_.document().image())) return;
    startWrite(workspace_.document().image());
}

void TransferCommands::verify() {
    if (running() || RefuseSecondTransfer(workspace_)) return;
    startRead(workspace_.document().image());
}

} // namespace de120
