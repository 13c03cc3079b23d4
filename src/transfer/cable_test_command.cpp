/*
 * Puts the cable test into the Transfer menu and runs it on the port that the transfers use.
 * testCable opens a CloneSession around a CableCheck, and the handler of the session's finished
 * signal gathers the adapter's report, the verdict and any advice into one box. running_ and the
 * window's beginTransfer and endTransfer bracket the test from a successful open to its result.
 * The command's own finished signal is emitted after a failed open as well as after a test, but
 * not when a test is refused at the start.
 */
#include "transfer/cable_test_command.h"

#include "qtcore/qt_text.h"
#include "transfer/cable_check.h"
#include "transfer/clone_session.h"
#include "transfer/transfer_commands.h"
#include "transfer/transfer_port.h"
#include "transfer/usb_adapter.h"
#include "workspace/workspace.h"

#include <QAction>
#include <QCoreApplication>
#include <QFile>

namespace de120 {

namespace {
QString CableTestTitle() {
    return QCoreApplication::translate("CableTest", "Test Cable");
}
} // namespace

void InstallCableTest(Workspace& workspace) {
    // Not leaked: the constructor passes the workspace to QObject as parent, which deletes the
    // command with it.
    new CableTestCommand(workspace);
}

// Gives null when no command has been installed on this workspace.
CableTestCommand* CableTestCommand::Of(Workspace& workspace) {
    return workspace.findChild<CableTestCommand*>(QString(), Qt::FindDirectChildrenOnly);
}

CableTestCommand::CableTestCommand(Workspace& workspace)
    : QObject(&workspace), workspace_(workspace), lineFactory_(MakeSerialLine) {
    setObjectName(QStringLiteral("CableTestCommand"));
    workspace.addAction(MenuSlot::Transfer, QStringLiteral("mnuTestCable"),
                        QCoreApplication::translate("CableTest", "Test &Cable..."), Needs::Nothing,
                        [this] { testCable(); });
}

void CableTestCommand::testCable() {
    if (running_ || RefuseSecondTransfer(workspace_)) return;
    Workspace& form = workspace_;
    QString moved;
    const QString device = TransferDevice(form.settings(), &moved);
    const std::string path = QFile::encodeName(device).toStdString();
    const SystemView system;
    form.appendLog(QCoreApplication::translate("CableTest", "Test Cable on %1").arg(device));
    if (!moved.isEmpty()) form.appendLog(moved);

    auto check = std::make_unique<CableCheck>();
    // Taken before the move below empties check; the finished handler reads the phase and the
    // message through it.
    CableCheck* machine = check.get();
    auto* session = new CloneSession(std::move(check), lineFactory_(), this);
    const Result<QList<Error>> opened = session->open(device);
    if (!opened) {
        QStringList text{ErrorText(opened.error())};
        for (const std::string& advice : OpenFailureAdvice(system, path, opened.error().number))
            text << ToQt(advice);
        form.appendLog(QCoreApplication::translate("CableTest", "Failed: ") +
                       text.join(QLatin1Char(' ')));
        form.ui().MsgBox(text.join(QStringLiteral("\n\n")),
                         QCoreApplication::translate("Errors", "Error"), MsgButtons::Ok,
                         MsgIcon::Exclamation);
        // beginTransfer has not been called yet on this path, so there is nothing to undo but the
        // session.
        session->deleteLater();
        emit finished();
        return;
    }
    running_ = true;
    form.beginTransfer();
    // A successful open can still carry errors; they are logged and the test goes on.
    for (const Error& w : *opened)
        form.appendLog(ErrorText(w));
    connect(session, &CloneSession::statusText, this,
            [&form](const QString& t) { form.setStatus(t); });
    // The texts are captured by copy because testCable's locals may be gone when the session
    // finishes.
    connect(session, &CloneSession::finished, this, [this, session, machine, device, path, moved] {
        Workspace& window = workspace_;
        QStringList lines;
        if (!moved.isEmpty()) lines << moved;
        lines << QCoreApplication::translate("CableTest", "Port: %1").arg(device);
        for (const std::string& line : AdapterReport(SystemView{}, path, ListSystemSerialPorts()))
            lines << ToQt(line);
        const bool works = machine->phase() == TransferPhase::Done;
        // A failure of the port itself is worded as an error; otherwise the message is the
        // verdict's text set by CableCheck::Decide.
        const QString verdict =
            machine->portError() ? ErrorText(*machine->portError()) : ToQt(machine->message());
        lines << QString() << verdict;
        if (!works) {
            const std::string others = OtherHoldersAdvice(
                SystemView{}, path, static_cast<int>(QCoreApplication::applicationPid()));
            if (!others.empty()) lines << ToQt(others);
        }
        window.appendLog(verdict);
        window.setStatus(works ? QCoreApplication::translate("CableTest", "The cable works.")
                               : QString());
        // The transfer is ended before the box is shown, so the window does not stay marked as
        // busy until the user closes it. The session goes by deleteLater because this handler runs
        // inside its own signal.
        running_ = false;
        window.endTransfer();
        session->deleteLater();
        window.ui().MsgBox(lines.join(QLatin1Char('\n')), CableTestTitle(), MsgButtons::Ok,
                           works ? MsgIcon::Information : MsgIcon::Exclamation);
        emit finished();
    });
    // A window closed during the test ends it; the port is closed with the session.
    connect(&form, &Workspace::closing, session, &CloneSession::cancel);
    // Started after the connections are made, so that an early status or result is not lost.
    session->start();
}

} // namespace de120
