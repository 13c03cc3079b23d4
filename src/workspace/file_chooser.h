// The seam for the open and save dialogs: the window shows QFileDialog, tests answer a script.
#pragma once

#include <QCoreApplication>
#include <QList>
#include <QString>
#include <optional>

namespace de120 {

struct FileFilter {
    QString description; // "VR-120 Files (*.120 *.tk1)"
    QString pattern;     // "*.120;*.tk1"
};

struct FileDialogRequest {
    QString title;
    QList<FileFilter> filters;
    int filterIndex = 1;   // 1-based, the filter shown first
    QString initialDir;    // empty: the process's current directory
    QString suggestedName; // a save dialog's file name to begin with, in initialDir
    bool hideReadOnly = false;
    int* selectedFilter = nullptr; // when set, receives the 1-based filter the user chose
};

// The filters of a dialog that opens an image: VR-120 files (.120, .tk1), then all files.
inline QList<FileFilter> ImageOpenFilters() {
    return {{QCoreApplication::translate("FileFilters", "VR-120 Files (*.120 *.tk1)"),
             QStringLiteral("*.120;*.tk1")},
            {QCoreApplication::translate("FileFilters", "All Files (*.*)"), QStringLiteral("*.*")}};
}

class FileChooser {
  public:
    virtual ~FileChooser() = default;
    // The chosen path, or nothing when the user cancels.
    virtual std::optional<QString> GetOpenFileName(const FileDialogRequest& request) = 0;
    virtual std::optional<QString> GetSaveFileName(const FileDialogRequest& request) = 0;
};

} // namespace de120
