// PrintRangeDialog: the range of channel rows to print ("Memory Range:" from/to, or "All").
#pragma once

#include "workspace/ui.h"

#include <QDialog>
#include <QString>

class QCheckBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;

namespace de120 {

// A range box's text after it loses the focus: below 1 (an empty box included) becomes "1",
// above 640 becomes "640"; any other text stays as it is.
QString ClampRangeText(const QString& text);

class PrintRangeDialog : public QDialog {
    Q_OBJECT
  public:
    // caption: "Print to Default Printer..." when printing; the PDF export names itself.
    // onlyInUse: the check of "Only channels in use" as the dialog opens.
    explicit PrintRangeDialog(
        Ui& ui, QWidget* parent = nullptr,
        const QString& caption = QStringLiteral("Print to Default Printer..."),
        bool onlyInUse = true);

    // The rows chosen, valid once the dialog was accepted with OK.
    int firstRow() const { return start_; }
    int lastRow() const { return end_; }
    bool onlyInUse() const;

    // Controls, each with its historic name as objectName.
    QRadioButton* rangeChoice = nullptr; // Option2: "Memory Range:"
    QLineEdit* firstEdit = nullptr;      // Text1: the first row
    QLabel* firstBank = nullptr;         // the start as the grid numbers it: "Bank 0 - 0"
    QLabel* toLabel = nullptr;           // Label1: "to"
    QLineEdit* lastEdit = nullptr;       // Text2: the last row
    QLabel* lastBank = nullptr;          // "Bank 0 - 34"
    QRadioButton* allChoice = nullptr;   // Option1: "All"
    QCheckBox* onlyInUseBox = nullptr;   // "Only channels in use"
    QPushButton* okButton = nullptr;     // Command1: "&OK"
    QPushButton* cancelButton = nullptr; // Command2: "&Cancel"

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    void acceptRange();

    Ui& ui_;
    int start_ = 0, end_ = 0;
};

} // namespace de120
