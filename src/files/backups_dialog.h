// File > "Backups...": the backups newest first (date and time, kind, channels in use, file
// name) with Open, Show Folder and Close.
#pragma once

#include "files/backups.h"

#include <QDialog>

#include <functional>
#include <vector>

class QLabel;
class QPushButton;
class QTableWidget;

namespace de120 {

class BackupsDialog : public QDialog {
    Q_OBJECT
  public:
    // open is called with the path of the backup to open (the dialog closes first).
    BackupsDialog(BackupStore store, std::function<void(const QString& path)> open,
                  QWidget* parent = nullptr);

    // Reads the folder again and rebuilds the list.
    void reload();
    // How Show Folder opens the folder (the desktop's file manager); false when nothing could.
    void setFolderOpener(std::function<bool(const QString& folder)> opener) {
        openFolder_ = std::move(opener);
    }
    // What Show Folder said when no file manager opened the folder; hidden otherwise.
    QLabel& folderNote() { return *folderNote_; }
    const std::vector<BackupEntry>& entries() const { return entries_; }
    QTableWidget& table() { return *table_; }

  private:
    void updateButtons();
    void openSelected();
    void showFolder();

    BackupStore store_;
    std::function<void(const QString&)> open_;
    std::function<bool(const QString&)> openFolder_;
    QLabel* folderNote_ = nullptr;
    std::vector<BackupEntry> entries_;
    QTableWidget* table_ = nullptr;
    QLabel* folderLabel_ = nullptr;
    QPushButton *openButton_ = nullptr, *folderButton_ = nullptr, *closeButton_ = nullptr;
};

} // namespace de120
