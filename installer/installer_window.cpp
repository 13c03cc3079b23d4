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
    box.setTextFormat(Qt::PlainText);
    const int chosen = box.exec();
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
    if (!services_.files) services_.files = (ownFiles_ = std::make_unique<DiskFiles>()).get();
    if (!services_.starter)
        services_.starter = (ownStarter_ = std::make_unique<WaitingProcessStarter>()).get();
    if (!services_.messages)
        services_.messages = (ownMessages_ = std::make_unique<QtMessageBoxes>(this)).get();
    if (!services_.pauser)
        services_.pauser = (ownPauser_ = std::make_unique<EventLoopPauser>()).get();

    Label1 = new QLabel(QStringLiteral("This installer will copy msflxgrd.ocx and mscomm32.ocx to "
                                       "the system folder, and will register them with the system "
                                       "by adding the appropriate registry keys."),
                        this);
    Label2 = new QLabel(QStringLiteral("This can also be used even if you aren't running windows "
                                       "XP, however it is not necessary as long as you keep the "
                                       "two ocx files in your Tavrel folder. "),
                        this);
    Label3 = new QLabel(this);
    Command1 = new QPushButton(QStringLiteral("Install"), this);
    Command2 = new QPushButton(QStringLiteral("Uninstall"), this);
    Label1->setObjectName(QStringLiteral("Label1"));
    Label2->setObjectName(QStringLiteral("Label2"));
    Label3->setObjectName(QStringLiteral("Label3"));
    Command1->setObjectName(QStringLiteral("Command1"));
    Command2->setObjectName(QStringLiteral("Command2"));

    for (QLabel* label : {Label1, Label2}) {
        label->setWordWrap(true);
        label->setTextFormat(Qt::PlainText);
    }
    Label3->setTextFormat(Qt::PlainText);
    Label3->setAlignment(Qt::AlignCenter);
    QFont statusFont(QStringLiteral("Arial"));
    statusFont.setPointSizeF(font().pointSizeF() * 1.2);
    Label3->setFont(statusFont);
    // The status line keeps its height while it is empty, so the window does not jump.
    Label3->setMinimumHeight(Label3->fontMetrics().height() * 2);

    auto* buttons = new QHBoxLayout;
    buttons->addWidget(Command1);
    buttons->addStretch();
    buttons->addWidget(Command2);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(16, 16, 16, 16);
    layout->setSpacing(12);
    layout->addWidget(Label1);
    layout->addWidget(Label2);
    layout->addWidget(Label3);
    layout->addStretch();
    layout->addLayout(buttons);

    setMinimumWidth(360);
    resize(420, layout->totalHeightForWidth(420));

    connect(Command1, &QPushButton::clicked, this, &InstallerWindow::Command1_Click);
    connect(Command2, &QPushButton::clicked, this, &InstallerWindow::Command2_Click);
}

InstallerWindow::~InstallerWindow() = default;

void InstallerWindow::Command1_Click() {
    Run(&Install);
}
void InstallerWindow::Command2_Click() {
    Run(&Uninstall);
}

void InstallerWindow::Run(AfterCommand (*command)(const Folders&, const Seams&)) {
    if (busy_) return;
    // The pauses let events through: the buttons stay off so a command cannot start inside
    // another, and a close waits until the command is over.
    busy_ = true;
    Command1->setEnabled(false);
    Command2->setEnabled(false);
    const Seams seams{*services_.files, *services_.starter, *services_.messages, *this,
                      *services_.pauser};
    const AfterCommand after = command(services_.folders(), seams);
    busy_ = false;
    Command1->setEnabled(true);
    Command2->setEnabled(true);
    if (after == AfterCommand::EndProgram) close();
}

void InstallerWindow::SetStatus(const QString& text) {
    Label3->setText(text);
    Label3->repaint();
}

void InstallerWindow::closeEvent(QCloseEvent* event) {
    if (busy_)
        event->ignore();
    else
        event->accept();
}

} // namespace gantrel
