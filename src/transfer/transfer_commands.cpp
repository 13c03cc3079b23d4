// The Transfer menu: "&Read from VR-120" and "&Write To VR-120" on the main window.
#include "shell/feature_commands.h"
#include "shell/main_window.h"
#include "shell/qt_text.h"
#include "transfer/clone_session.h"
#include "transfer/port_name.h"
#include "transfer/qt_serial_line.h"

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
const QString kPartialImage =
    QStringLiteral("The VR-120 holds a partial image. Run the write again.");

// The enabled state of the menus and the grid before a transfer, so that a transfer that
// fails before anything was loaded goes back to the nothing-loaded state instead of enabling
// the commands of a loaded image (Save, Write) on an empty one.
class GuiState {
  public:
    explicit GuiState(MainWindow& form) : form_(form), loaded_(form.dataLoaded()) {
        grid_ = form.MSFlexGrid1->isEnabled();
        for (QMenu* m : menus())
            menus_.push_back(m->menuAction()->isEnabled());
    }
    void Restore() const {
        if (loaded_) {
            form_.EnableGui();
            return;
        }
        form_.MSFlexGrid1->setEnabled(grid_);
        const auto list = menus();
        for (std::size_t i = 0; i < list.size(); ++i) {
            list[i]->menuAction()->setEnabled(menus_[i]);
            list[i]->setEnabled(menus_[i]);
        }
    }

  private:
    std::vector<QMenu*> menus() const {
        return {form_.mnuFile,          form_.mnuEdit,     form_.mnuOptions,
                form_.mnuDE120Settings, form_.mnuTransfer, form_.mnuHelp};
    }
    MainWindow& form_;
    bool loaded_;
    bool grid_ = false;
    std::vector<bool> menus_;
};

// The progress bar and Cancel button shown at the right end of the status line while a
// transfer runs; Escape cancels too.
class TransferBar : public QWidget {
  public:
    TransferBar(MainWindow& form, QWidget* parent) : QWidget(parent), form_(form) {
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
        form_.Label1->installEventFilter(this);
        place();
        show();
        raise();
    }
    QProgressBar* progress = nullptr;
    QPushButton* cancel = nullptr;

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (watched == form_.Label1 &&
            (event->type() == QEvent::Move || event->type() == QEvent::Resize))
            place();
        return false;
    }

  private:
    // On the status line's row, at the right edge of the window's client area.
    void place() {
        const QWidget* area = parentWidget();
        const int h = std::max(form_.Label1->height(), cancel->sizeHint().height());
        const int w = std::min(area->width() / 2, 120 + cancel->sizeHint().width() + 6);
        const int y = std::min(form_.Label1->y(), std::max(0, area->height() - h));
        setGeometry(std::max(0, area->width() - w - 6), y, w, h);
    }
    MainWindow& form_;
};

// One transfer of the window, from the opened port to the restored menus.
class GuiTransfer : public QObject {
  public:
    enum class Kind { Read, Write };

    GuiTransfer(MainWindow& form, Kind kind, std::unique_ptr<CloneMachine> machine, GuiState state)
        : QObject(&form), form_(form), kind_(kind), state_(std::move(state)) {
        setObjectName(QStringLiteral("GuiTransfer"));
        session_ = new CloneSession(std::move(machine), std::make_unique<QtSerialLine>(), this);
    }

    CloneSession& session() { return *session_; }

    // Opens the port and starts. False (reported, GUI restored) when the port cannot be opened.
    bool Begin() {
        const QString port = form_.settings().get(QStringLiteral("CommPort"), QStringLiteral("1"));
        const QString device = QFile::decodeName(PortDeviceName(FromQt(port)).c_str());
        form_.appendLog(QStringLiteral("%1 on %2").arg(title(), device));
        SerialError error;
        QList<SerialError> warnings;
        if (!session_->open(device, &error, &warnings)) {
            form_.appendLog(QStringLiteral("Failed: ") + error.Text());
            ShowErrorText(form_.ui(), error.Text());
            form_.setStatus(QString());
            state_.Restore();
            return false;
        }
        // Each line setting the port refused costs one message; the transfer goes on.
        for (const auto& w : warnings) {
            form_.appendLog(w.Text());
            ShowErrorText(form_.ui(), w.Text());
        }
        bar_ = new TransferBar(form_, form_.Label1->parentWidget());
        connect(bar_->cancel, &QPushButton::clicked, session_, &CloneSession::cancel);
        connect(session_, &CloneSession::progress, bar_->progress, &QProgressBar::setValue);
        connect(session_, &CloneSession::statusText, &form_, &MainWindow::setStatus);
        connect(session_, &CloneSession::finished, this, &GuiTransfer::Finished);
        connect(&form_, &MainWindow::closing, this, [this] {
            closing_ = true;
            session_->cancel();
        });
        if (kind_ == Kind::Write)
            session_->setConfirm([this](const QString& question) {
                return form_.ui().MsgBox(question, kWriteTitle, MsgButtons::YesNo,
                                         MsgIcon::Question) == MsgResult::Yes;
            });
        session_->start();
        form_.appendLog(QStringLiteral("Started %1")
                            .arg(session_->startedAt().toString(QStringLiteral("HH:mm:ss"))));
        return true;
    }

  private:
    QString title() const { return kind_ == Kind::Read ? kReadTitle : kWriteTitle; }
    // As the status line names the transfer ("Read from VR-120 complete.").
    QString statusName() const {
        return kind_ == Kind::Read ? QStringLiteral("Read from VR-120")
                                   : QStringLiteral("Write To VR-120");
    }

    void Finished() {
        CloneMachine& m = session_->machine();
        // Only once a block frame went out does the receiver hold part of this write.
        const bool framesSent = kind_ == Kind::Write && m.bytesSent() > kWriteOpening.size();
        form_.appendLog(QStringLiteral("Ended %1 (%2 s): %3 bytes sent, %4 received")
                            .arg(session_->endedAt().toString(QStringLiteral("HH:mm:ss")))
                            .arg(session_->elapsedMs() / 1000.0, 0, 'f', 1)
                            .arg(m.bytesSent())
                            .arg(m.bytesReceived()));
        if (bar_) bar_->deleteLater();
        bar_ = nullptr;
        switch (m.phase()) {
        case TransferPhase::Done:
            form_.appendLog(QStringLiteral("Complete."));
            if (kind_ == Kind::Read) {
                // Only a whole read replaces the image.
                form_.mem() = static_cast<CloneReader&>(m).staging();
                form_.ParseDE120Data();
                form_.SetChangeCheck();
                form_.EnableGui();
            } else {
                state_.Restore();
            }
            break;
        case TransferPhase::Cancelled: {
            form_.appendLog(closing_ ? QStringLiteral("Cancelled: the window was closed.")
                                     : QStringLiteral("Cancelled."));
            form_.setStatus(statusName() + QStringLiteral(" cancelled."));
            state_.Restore();
            if (framesSent)
                form_.ui().MsgBox(QStringLiteral("The write was cancelled. ") + kPartialImage,
                                  kWriteTitle, MsgButtons::Ok, MsgIcon::Exclamation);
            break;
        }
        default: {
            QString message = ToQt(m.message());
            if (framesSent) message += QStringLiteral(" ") + kPartialImage;
            // The port's own failure says nothing of the image; the read's do.
            if (kind_ == Kind::Read && message.startsWith(QStringLiteral("Error ")))
                message +=
                    QStringLiteral(" The read was stopped and the image was left as it was.");
            form_.appendLog(QStringLiteral("Failed: ") + message);
            form_.setStatus(statusName() + QStringLiteral(" failed."));
            state_.Restore();
            if (message.startsWith(QStringLiteral("Error ")))
                ShowErrorText(form_.ui(), message);
            else if (!closing_)
                form_.ui().MsgBox(message, title(), MsgButtons::Ok, MsgIcon::Exclamation);
            break;
        }
        }
        deleteLater();
    }

    MainWindow& form_;
    Kind kind_;
    GuiState state_;
    CloneSession* session_ = nullptr;
    TransferBar* bar_ = nullptr;
    bool closing_ = false;
};

bool TransferRunning(MainWindow& form) {
    return form.findChild<QObject*>(QStringLiteral("GuiTransfer"), Qt::FindDirectChildrenOnly);
}

void ReadFromDE120(MainWindow& form) {
    form.clearLog();
    form.setStatus(QString());
    const MsgResult answer = form.ui().MsgBox(
        QStringLiteral("1. Hold down [Func] + [Band] on the VR-120 and power it on. It should say "
                       "RX TX.\r\n2. Click OK to close this box.\r\n3. Press [Mode] on the VR-120 "
                       "to start the read."),
        kReadTitle, MsgButtons::OkCancel, MsgIcon::None);
    if (answer != MsgResult::Ok) {
        form.setStatus(QString());
        return;
    }
    GuiState state(form);
    form.DisableGui();
    auto* transfer = new GuiTransfer(form, GuiTransfer::Kind::Read,
                                     std::make_unique<CloneReader>(CommandTiming()), state);
    if (!transfer->Begin()) delete transfer;
}

void WriteToDE120(MainWindow& form) {
    form.clearLog();
    form.setStatus(QString());
    GuiState state(form);
    form.DisableGui();
    const MsgResult answer = form.ui().MsgBox(
        QStringLiteral("1. Hold down [Func] + [Band] on the VR-120 and power it on. It should say "
                       "RX TX.\r\n2. Press [Scan] on the VR-120. It should say R.\r\n3. Click OK "
                       "on this box to begin."),
        kWriteTitle, MsgButtons::OkCancel, MsgIcon::None);
    if (answer != MsgResult::Ok) {
        form.setStatus(QString());
        state.Restore();
        return;
    }
    auto* transfer =
        new GuiTransfer(form, GuiTransfer::Kind::Write,
                        std::make_unique<CloneWriter>(form.mem(), CommandTiming()), state);
    if (!transfer->Begin()) delete transfer;
}

} // namespace

void ReadCommand(MainWindow& form) {
    if (TransferRunning(form)) return;
    switch (form.AskToSaveChanges()) {
    case MsgResult::Yes:
        form.SaveCancelled = false;
        form.saveImage();
        // Not saved after all (Save As cancelled, a write error): the read would lose the
        // edits, so it does not start.
        if (form.IsDataChanged()) return;
        break;
    case MsgResult::Cancel:
        return;
    default:
        break;
    }
    ReadFromDE120(form);
}

void WriteCommand(MainWindow& form) {
    if (TransferRunning(form)) return;
    // The image as the grid shows it.
    form.SaveDE120Data();
    WriteToDE120(form);
}

} // namespace de120
