/*
 * Answers the program's requests for message boxes and file dialogs with Qt's own widgets,
 * translating in both directions. Button sets and icons become QMessageBox settings, and the
 * button pressed is folded back into the four results callers know. Open and save share one path,
 * which turns the filter pairs into Qt's filter strings, runs the dialog and reports the choice.
 * That path also moves the process's current directory, so one dialog's outcome decides where a
 * later one without a folder of its own starts.
 */
#include "workspace/qt_seams.h"

#include "qtcore/qt_text.h"

#include <QApplication>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QMessageBox>

namespace de120 {

// Blocks until the box is answered. Each button set also fixes the answer that Esc or closing the
// box gives, so the caller gets a result in every case.
MsgResult QtUi::MsgBox(const QString& text, const QString& title, MsgButtons buttons,
                       MsgIcon icon) {
    QMessageBox box(QApplication::activeWindow());
    QString shown = text;
    // Done before the text is used, so that the box and its accessible description get the same
    // line breaks.
    shown.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    box.setText(shown);
    // A box without a title of its own bears the program's name, as a title bar would show the
    // program's name for it anyway (else the settings' short name "DE120"); worded as the
    // unsaved-changes question's title.
    box.setWindowTitle(title.isEmpty()
                           ? QCoreApplication::translate("de120::MainWindow", "DE120 Norvane")
                           : title);
    // A screen reader reads the box by its title and this description: the whole text.
    box.setAccessibleDescription(shown);
    switch (icon) {
    case MsgIcon::None:
        box.setIcon(QMessageBox::NoIcon);
        break;
    case MsgIcon::Critical:
        box.setIcon(QMessageBox::Critical);
        break;
    case MsgIcon::Question:
        box.setIcon(QMessageBox::Question);
        break;
    case MsgIcon::Exclamation:
        box.setIcon(QMessageBox::Warning);
        break;
    case MsgIcon::Information:
        box.setIcon(QMessageBox::Information);
        break;
    }
    QMessageBox::StandardButton escape = QMessageBox::Ok;
    switch (buttons) {
    case MsgButtons::Ok:
        box.setStandardButtons(QMessageBox::Ok);
        escape = QMessageBox::Ok;
        break;
    case MsgButtons::OkCancel:
        box.setStandardButtons(QMessageBox::Ok | QMessageBox::Cancel);
        escape = QMessageBox::Cancel;
        break;
    case MsgButtons::YesNo:
        box.setStandardButtons(QMessageBox::Yes | QMessageBox::No);
        escape = QMessageBox::No;
        break;
    case MsgButtons::YesNoCancel:
        box.setStandardButtons(QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel);
        escape = QMessageBox::Cancel;
        break;
    case MsgButtons::SaveAllDiscardCancel:
        box.setStandardButtons(QMessageBox::SaveAll | QMessageBox::Discard | QMessageBox::Cancel);
        box.setDefaultButton(QMessageBox::SaveAll);
        escape = QMessageBox::Cancel;
        break;
    // Same two buttons as YesNo, but Enter on the freshly opened box answers No.
    case MsgButtons::YesNoDefaultNo:
        box.setStandardButtons(QMessageBox::Yes | QMessageBox::No);
        box.setDefaultButton(QMessageBox::No);
        escape = QMessageBox::No;
        break;
    }
    // Must follow the switch: Qt looks the button up among those already in the box.
    box.setEscapeButton(escape);
    box.exec();
    QAbstractButton* clicked = box.clickedButton();
    const QMessageBox::StandardButton chosen = clicked ? box.standardButton(clicked) : escape;
    // Save All and Discard fold into Yes and No, so callers handle that question like a
    // YesNoCancel one.
    switch (chosen) {
    case QMessageBox::Ok:
        return MsgResult::Ok;
    case QMessageBox::Yes:
    case QMessageBox::SaveAll:
        return MsgResult::Yes;
    case QMessageBox::No:
    case QMessageBox::Discard:
        return MsgResult::No;
    default:
        return buttons == MsgButtons::Ok ? MsgResult::Ok : MsgResult::Cancel;
    }
}

// Keeps the order and number of filters, which RunDialog relies on to turn positions into 1-based
// indexes. "*.120;*.tk1" gives "*.120 *.tk1" in the parentheses, and "All Files (*.*)" comes out
// as "All Files (*)".
QStringList QtNameFilters(const QList<FileFilter>& filters) {
    QStringList out;
    for (const FileFilter& f : filters) {
        QStringList patterns = f.pattern.split(QLatin1Char(';'), Qt::SkipEmptyParts);
        for (QString& p : patterns) {
            p = p.trimmed();
            if (p == QLatin1String("*.*")) p = QStringLiteral("*");
        }
        const QString joined = patterns.join(QLatin1Char(' '));
        // The description usually names its patterns already: "All Files (*.*)".
        QString desc = f.description.trimmed();
        const qsizetype open = desc.lastIndexOf(QLatin1Char('('));
        // Cuts the description's own pattern list so that it isn't shown twice. A description that
        // starts with its last "(" stays whole, as cutting there would leave no name.
        if (open > 0 && desc.endsWith(QLatin1Char(')'))) desc = desc.left(open).trimmed();
        out << desc + QStringLiteral(" (") + joined + QLatin1Char(')');
    }
    return out;
}

namespace {

std::optional<QString> RunDialog(const FileDialogRequest& request, bool save) {
    const QStringList filters = QtNameFilters(request.filters);
    QString selected;
    // An index outside the list leaves the preselection empty instead of reading past the end.
    if (request.filterIndex >= 1 && request.filterIndex <= filters.size())
        selected = filters[request.filterIndex - 1];
    QString dir = request.initialDir.isEmpty() ? QDir::currentPath() : request.initialDir;
    if (save && !request.suggestedName.isEmpty()) dir = QDir(dir).filePath(request.suggestedName);
    QFileDialog::Options options;
    QString path;
    if (save) {
        // The program asks its own overwrite question.
        options |= QFileDialog::DontConfirmOverwrite;
        path = QFileDialog::getSaveFileName(QApplication::activeWindow(), request.title, dir,
                                            filters.join(QStringLiteral(";;")), &selected, options);
    } else {
        path = QFileDialog::getOpenFileName(QApplication::activeWindow(), request.title, dir,
                                            filters.join(QStringLiteral(";;")), &selected, options);
    }
    if (path.isEmpty()) return std::nullopt;
    // Reached only when a path was chosen, so a cancel leaves the caller's variable untouched. The
    // second filter has position 1 and is reported as 2; a text not found in the list gives -1 and
    // is reported as 0.
    if (request.selectedFilter)
        *request.selectedFilter = static_cast<int>(filters.indexOf(selected)) + 1;
    QDir::setCurrent(QFileInfo(path).absolutePath());
    return path;
}

} // namespace

std::optional<QString> QtFileChooser::GetOpenFileName(const FileDialogRequest& request) {
    return RunDialog(request, false);
}

std::optional<QString> QtFileChooser::GetSaveFileName(const FileDialogRequest& request) {
    return RunDialog(request, true);
}

void ShowError(Ui& ui, const Error& error) {
    ShowErrorText(ui, ErrorText(error));
}

} // namespace de120
