/*
 * Builds the window, ties its two buttons to Install and Uninstall, and serves as the status line
 * those commands write to. A click goes to Run, which gathers the services into Seams, calls the
 * command and closes the window when the command asks for it. Services the caller left empty are
 * created in the constructor and owned by the window. The busy_ flag links Run and closeEvent:
 * while a command waits and events are handled, no second command starts and the window does not
 * close.
 */
#include "installer/installer_window.h"

#include "installer/platform.h"

#include <QCloseEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QVBoxLayout>

namespace gantrel {

MsgResult QtMessageBoxes::MsgBox(const QString& text, const QString& title, MsgButtons buttons,
                                 MsgIcon icon) {
    QString shown = text;
    shown.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    QMessageBox box(
        icon == MsgIcon::Exclamation ? QMessageBox::Warning : QMessageBox::NoIcon, title, shown,
        buttons == MsgButtons::YesNo ? QMessageBox::Yes | QMessageBox::No : QMessageBox::Ok,
        parent_);
    // Paths and system error texts are shown as they are; without this QMessageBox may take a text
    // that looks like markup for rich text.
    box.setTextFormat(Qt::PlainText);
    const int chosen = box.exec();
    // A box with only an OK button gives Ok however it was closed, so callers need not tell the
    // cases apart.
    if (buttons == MsgButtons::Ok) return MsgResult::Ok;
    // Closing the question counts as No.
    return chosen == QMessageBox::Yes ? MsgResult::Yes : MsgResult::No;
}

InstallerWindow::InstallerWindow(InstallerServices services, QWidget* parent)
    : QWidget(parent), services_(std::move(services)) {
    setObjectName(QStringLiteral("Form1"));
    setWindowTitle(QStringLiteral("Tavrel - Windows XP Installer"));

    if (!services_.folders)
        services_.folders = [] { return Folders{ProgramFolder(), SystemDirectory()}; };
    // The own pointer keeps the object alive and services_ gets the plain pointer, so after the
    // constructor Run can dereference each service without a check. A service passed in by the
    // caller is not owned and has to outlive its use by the window.
    if (!services_.files) services_.files = (ownFiles_ = std::make_unique<DiskFiles>()).get();
    if (!services_.starter)
        services_.starter = (ownStarter_ = std::make_unique<WaitingProcessStarter>()).get();
    if (!services_.messages)
        services_.messages = (ownMessages_ = std::make_unique<QtMessageBoxes>(this)).get();
    if (!services_.pauser)
        services_.pauser = (ownPauser_ = std::make_unique<EventLoopPauser>()).get();

    intro = new QLabel(QStringLiteral("This installer will copy msflxgrd.ocx and mscomm32.ocx to "
                                      "the system folder, and will register them with the system "
                                      "by adding the appropriate registry keys."),
                       this);
    sharedNote =
        new QLabel(QStringLiteral("This can also be used even if you aren't running windows "
                                  "XP, however it is not necessary as long as you keep the "
                                  "two ocx files in your Tavrel folder. "),
                   this);
    statusLine = new QLabel(this);
    installButton = new QPushButton(QStringLiteral("Install"), this);
    uninstallButton = new QPushButton(QStringLiteral("Uninstall"), this);
    intro->setObjectName(QStringLiteral("Label1"));
    sharedNote->setObjectName(QStringLiteral("Label2"));
    statusLine->setObjectName(QStringLiteral("Label3"));
    installButton->setObjectName(QStringLiteral("Command1"));
    uninstallButton->setObjectName(QStringLiteral("Command2"));

    for (QLabel* label : {intro, sharedNote}) {
        label->setWordWrap(true);
        label->setTextFormat(Qt::PlainText);
    }
    statusLine->setTextFormat(Qt::PlainText);
    statusLine->setAlignment(Qt::AlignCenter);
    QFont statusFont(QStringLiteral("Arial"));
    statusFont.setPointSizeF(font().pointSizeF() * 1.2);
    statusLine->setFont(statusFont);
    // The status line keeps its height while it is empty, so the window does not jump.
    statusLine->setMinimumHeight(statusLine->fontMetrics().height() * 2);

    // Made without a parent; addLayout below hands it to the main layout, which then owns it.
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(installButton);
    buttons->addStretch();
    buttons->addWidget(uninstallButton);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(16, 16, 16, 16);
    layout->setSpacing(12);
    layout->addWidget(intro);
    layout->addWidget(sharedNote);
    layout->addWidget(statusLine);
    layout->addStretch();
    layout->addLayout(buttons);

    setMinimumWidth(360);
    // The two texts wrap, so the height depends on the width. It is asked for only after
    // everything has been added to the layout.
    resize(420, layout->totalHeightForWidth(420));

    connect(installButton, &QPushButton::clicked, this, &InstallerWindow::OnInstallClicked);
    connect(uninstallButton, &QPushButton::clicked, this, &InstallerWindow::OnUninstallClicked);
}

InstallerWindow::~InstallerWindow() = default;

void InstallerWindow::OnInstallClicked() {
    Run(&Install);
}
void InstallerWindow::OnUninstallClicked() {
    Run(&Uninstall);
}

void InstallerWindow::Run(AfterCommand (*command)(const Folders&, const Seams&)) {
    if (busy_) return;
    // The pauses let events through: the buttons stay off so a command cannot start inside
    // another, and a close waits until the command is over.
    busy_ = true;
    installButton->setEnabled(false);
    uninstallButton->setEnabled(false);
    // Seams holds references, so the services must live until the command returns. The window can
    // pass itself as the StatusLine only from inside the class, because that base is private.
    const Seams seams{*services_.files, *services_.starter, *services_.messages, *this,
                      *services_.pauser};
    const AfterCommand after = command(services_.folders(), seams);
    // Has to be cleared before close() below, since closeEvent ignores a close while it is set.
    busy_ = false;
    installButton->setEnabled(true);
    uninstallButton->setEnabled(true);
    if (after == AfterCommand::EndProgram) close();
}

void InstallerWindow::SetStatus(const QString& text) {
    statusLine->setText(text);
    // Paints at once. Setting the text alone only schedules a paint, and that would wait until
    // events are next handled.
    statusLine->repaint();
}

void InstallerWindow::closeEvent(QCloseEvent* event) {
    // A close asked for during a command is dropped, not kept for later. Afterwards the window
    // closes by itself if the command returned EndProgram; otherwise the user has to close it
    // again.
    if (busy_)
        event->ignore();
    else
        event->accept();
}

} // namespace gantrel
