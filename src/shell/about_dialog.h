// The About box "About...".
#pragma once

#include <QDialog>
#include <QString>

class QLabel;
class QPushButton;

namespace de120 {

// "1.0": the version the About box, the title and --version show.
inline QString ProgramVersion() {
    return QStringLiteral("%1.%2").arg(DE120_VERSION_MAJOR).arg(DE120_VERSION_MINOR);
}

class AboutDialog : public QDialog {
    Q_OBJECT
  public:
    explicit AboutDialog(QWidget* parent = nullptr);

    QLabel* title = nullptr;         // "VR-120 Norvane"
    QLabel* version = nullptr;       // "Version 1.0"
    QPushButton* okButton = nullptr; // "&OK"
};

} // namespace de120
