// The About box "About...".
#pragma once

#include <QDialog>

class QLabel;
class QPushButton;

namespace de120 {

class AboutDialog : public QDialog {
    Q_OBJECT
  public:
    explicit AboutDialog(QWidget* parent = nullptr);

    QLabel* Label1 = nullptr;        // "VR-120 Norvane"
    QLabel* Label2 = nullptr;        // "Version 1.0"
    QPushButton* Command1 = nullptr; // "&OK"
};

} // namespace de120
