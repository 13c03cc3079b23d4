// The seam for message boxes: the window shows QMessageBox, tests answer from a script.
#pragma once

#include "base/error.h"

#include <QCoreApplication>
#include <QString>

namespace de120 {

enum class MsgButtons {
    Ok,
    OkCancel,
    YesNo,
    YesNoCancel,
    YesNoDefaultNo,       // Yes and No, No the default (a question whose safe answer is No)
    SaveAllDiscardCancel, // Save All (answered Yes), Discard (No) and Cancel
};
enum class MsgIcon { None, Critical, Question, Exclamation, Information };
enum class MsgResult { Ok, Cancel, Yes, No };

class Ui {
  public:
    virtual ~Ui() = default;
    // Shows a modal message box and returns the button chosen (closing it counts as Cancel
    // where there is one, else as the only button).
    virtual MsgResult MsgBox(const QString& text, const QString& title, MsgButtons buttons,
                             MsgIcon icon) = 0;
};

// The program's error form: "Error <number>: <description>", titled "Error", OK, exclamation.
inline void ShowError(Ui& ui, int number, const QString& description) {
    ui.MsgBox(QCoreApplication::translate("Errors", "Error %1: %2").arg(number).arg(description),
              QCoreApplication::translate("Errors", "Error"), MsgButtons::Ok, MsgIcon::Exclamation);
}
// The same for an error value.
void ShowError(Ui& ui, const Error& error);
// The same for a text already in that form ("Error 53: File not found: ...").
inline void ShowErrorText(Ui& ui, const QString& errorText) {
    ui.MsgBox(errorText, QCoreApplication::translate("Errors", "Error"), MsgButtons::Ok,
              MsgIcon::Exclamation);
}

} // namespace de120
