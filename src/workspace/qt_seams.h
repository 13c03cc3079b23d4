// The seams as the program uses them: QMessageBox and QFileDialog (QSettings: qt_settings_store.h).
#pragma once

#include "workspace/file_chooser.h"
#include "workspace/ui.h"

#include <QStringList>

namespace de120 {

// Message boxes on top of the active window.
class QtUi : public Ui {
  public:
    MsgResult MsgBox(const QString& text, const QString& title, MsgButtons buttons,
                     MsgIcon icon) override;
};

// The platform's file dialogs. As the system dialogs did, a chosen file's folder becomes the
// process's current directory, which is where Save As starts and what is stored at close.
class QtFileChooser : public FileChooser {
  public:
    std::optional<QString> GetOpenFileName(const FileDialogRequest& request) override;
    std::optional<QString> GetSaveFileName(const FileDialogRequest& request) override;
};

// Qt name filters ("VR-120 Files (*.120 *.tk1)") for the (description, pattern) pairs. "*.*"
// stands for every file, also on systems where names need no dot.
QStringList QtNameFilters(const QList<FileFilter>& filters);

} // namespace de120
