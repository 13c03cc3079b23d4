// Gantrel's window: two texts, a status line and the Install and Uninstall buttons. It only
// binds the buttons to Install and Uninstall and shows their status texts.
#pragma once

#include "installer/installer_core.h"

#include <QWidget>
#include <functional>
#include <memory>

class QLabel;
class QPushButton;

namespace gantrel {

// Message boxes on QMessageBox, modal to the given window.
class QtMessageBoxes : public MessageBoxes {
  public:
    explicit QtMessageBoxes(QWidget* parent) : parent_(parent) {}
    MsgResult MsgBox(const QString& text, const QString& title, MsgButtons buttons,
                     MsgIcon icon) override;

  private:
    QWidget* parent_;
};

// What the window works with; anything left empty is the real thing (the program and
// system folders, the disk, processes run to their end, QMessageBox, the event-loop pause).
struct InstallerServices {
    std::function<Folders()> folders; // asked afresh at each command
    Files* files = nullptr;
    ProcessStarter* starter = nullptr;
    MessageBoxes* messages = nullptr;
    Pauser* pauser = nullptr;
};

class InstallerWindow : public QWidget, private StatusLine {
    Q_OBJECT
  public:
    explicit InstallerWindow(InstallerServices services = {}, QWidget* parent = nullptr);
    ~InstallerWindow() override;

    QLabel* intro;                // Label1
    QLabel* sharedNote;           // Label2
    QLabel* statusLine;           // Label3
    QPushButton* installButton;   // Command1
    QPushButton* uninstallButton; // Command2

  protected:
    void closeEvent(QCloseEvent* event) override;

  private:
    void OnInstallClicked();
    void OnUninstallClicked();
    void Run(AfterCommand (*command)(const Folders&, const Seams&));
    void SetStatus(const QString& text) override;

    InstallerServices services_;
    std::unique_ptr<Files> ownFiles_;
    std::unique_ptr<ProcessStarter> ownStarter_;
    std::unique_ptr<MessageBoxes> ownMessages_;
    std::unique_ptr<Pauser> ownPauser_;
    bool busy_ = false;
};

} // namespace gantrel
