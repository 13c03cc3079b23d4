// File > "Backups...": the backups newest first (date and time, kind, channels in use, file
// name) with Open, Show Folder and Close.
#pragma once

#include "files/backups.h"

#include <QAbstractTableModel>
#include <QDialog>
#include <QStringList>

#include <functional>
#include <vector>

class QLabel;
class QPushButton;
class QTableView;

namespace de120 {

// The backups as the list shows them, one row a file and its texts made only for the rows shown:
// date and time, kind ("read", "before save", "write"; empty for a file not named as a backup),
// channels in use ("not an image" for a file too short to be one) and file name.
class BackupsModel : public QAbstractTableModel {
    Q_OBJECT
  public:
    // headers: the four column titles.
    explicit BackupsModel(QStringList headers, QObject* parent = nullptr);

    // Replaces the list (a model reset).
    void setEntries(std::vector<BackupEntry> entries);
    const std::vector<BackupEntry>& entries() const { return entries_; }

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation,
                        int role = Qt::DisplayRole) const override;

  private:
    QStringList headers_;
    std::vector<BackupEntry> entries_;
};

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
    const std::vector<BackupEntry>& entries() const { return model_->entries(); }
    QTableView& table() { return *table_; }

  private:
    void updateButtons();
    void openSelected();
    void showFolder();

    BackupStore store_;
    std::function<void(const QString&)> open_;
    std::function<bool(const QString&)> openFolder_;
    QLabel* folderNote_ = nullptr;
    BackupsModel* model_ = nullptr;
    QTableView* table_ = nullptr;
    QLabel* folderLabel_ = nullptr;
    QPushButton *openButton_ = nullptr, *folderButton_ = nullptr, *closeButton_ = nullptr;
};

} // namespace de120
