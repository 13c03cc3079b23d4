#include "files/backups_dialog.h"

#include "workspace/list_table.h"
#include "workspace/qt_text.h"

#include <QClipboard>
#include <QCoreApplication>
#include <QDesktopServices>
#include <QDir>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QTableWidget>
#include <QUrl>
#include <QVBoxLayout>

namespace de120 {

BackupsDialog::BackupsDialog(BackupStore store, std::function<void(const QString&)> open,
                             QWidget* parent)
    : QDialog(parent), store_(std::move(store)), open_(std::move(open)) {
    setObjectName(QStringLiteral("BackupsDialog"));
    setWindowTitle(QCoreApplication::translate("Backups", "Backups"));

    folderLabel_ = new QLabel(this);
    folderLabel_->setObjectName(QStringLiteral("BackupFolderLabel"));
    folderLabel_->setTextInteractionFlags(Qt::TextSelectableByMouse);
    folderNote_ = new QLabel(this);
    folderNote_->setObjectName(QStringLiteral("BackupFolderNote"));
    folderNote_->setWordWrap(true);
    folderNote_->setTextInteractionFlags(Qt::TextSelectableByMouse);
    folderNote_->hide();
    openFolder_ = [](const QString& folder) {
        return QDesktopServices::openUrl(QUrl::fromLocalFile(folder));
    };

    table_ = MakeListTable({QCoreApplication::translate("Backups", "Date and time"),
                            QCoreApplication::translate("Backups", "Kind"),
                            QCoreApplication::translate("Backups", "Channels in use"),
                            QCoreApplication::translate("Backups", "File name")},
                           this);
    table_->setObjectName(QStringLiteral("BackupsTable"));

    openButton_ = new QPushButton(QCoreApplication::translate("Backups", "&Open"), this);
    openButton_->setObjectName(QStringLiteral("BackupsOpen"));
    openButton_->setDefault(true);
    folderButton_ = new QPushButton(QCoreApplication::translate("Backups", "Show &Folder"), this);
    folderButton_->setObjectName(QStringLiteral("BackupsShowFolder"));
    closeButton_ = new QPushButton(QCoreApplication::translate("Backups", "&Close"), this);
    closeButton_->setObjectName(QStringLiteral("BackupsClose"));

    auto* buttons = new QHBoxLayout;
    buttons->addWidget(openButton_);
    buttons->addWidget(folderButton_);
    buttons->addStretch(1);
    buttons->addWidget(closeButton_);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(folderLabel_);
    layout->addWidget(table_, 1);
    layout->addWidget(folderNote_);
    layout->addLayout(buttons);
    resize(720, 420);

    connect(openButton_, &QPushButton::clicked, this, &BackupsDialog::openSelected);
    connect(folderButton_, &QPushButton::clicked, this, &BackupsDialog::showFolder);
    connect(closeButton_, &QPushButton::clicked, this, &QDialog::reject);
    connect(table_, &QTableWidget::itemSelectionChanged, this, &BackupsDialog::updateButtons);
    connect(table_, &QTableWidget::cellDoubleClicked, this, [this] { openSelected(); });
    reload();
}

void BackupsDialog::reload() {
    folderLabel_->setText(PathFromCore(store_.folder()));
    const Result<std::vector<BackupEntry>> listed = store_.list();
    entries_ = listed ? *listed : std::vector<BackupEntry>{};
    if (!listed) folderLabel_->setText(ErrorText(listed.error()));

    table_->setUpdatesEnabled(false);
    table_->clearContents();
    table_->setRowCount(static_cast<int>(entries_.size()));
    auto item = [](const QString& text) { return new QTableWidgetItem(text); };
    for (int r = 0; r < static_cast<int>(entries_.size()); ++r) {
        const BackupEntry& e = entries_[static_cast<std::size_t>(r)];
        table_->setItem(r, 0, item(QString::fromLatin1(ShownStamp(e.stamp).c_str())));
        table_->setItem(
            r, 1, item(e.name ? QString::fromLatin1(BackupKindText(e.name->kind)) : QString()));
        table_->setItem(r, 2,
                        item(e.isImage ? QString::number(e.channelsInUse)
                                       : QCoreApplication::translate("Backups", "not an image")));
        table_->setItem(r, 3, item(PathFromCore(e.fileName)));
    }
    table_->setUpdatesEnabled(true);
    table_->resizeColumnToContents(0);
    // Its title is wider than its numbers (sized by the title alone: measuring every row would
    // cost more than the list).
    table_->setColumnWidth(2, table_->horizontalHeader()->sectionSizeHint(2));
    if (!entries_.empty()) table_->selectRow(0);
    updateButtons();
}

void BackupsDialog::updateButtons() {
    const int row = table_->currentRow();
    const bool image = row >= 0 && row < static_cast<int>(entries_.size()) &&
                       !table_->selectedItems().isEmpty() &&
                       entries_[static_cast<std::size_t>(row)].isImage;
    openButton_->setEnabled(image);
}

void BackupsDialog::openSelected() {
    const int row = table_->currentRow();
    if (row < 0 || row >= static_cast<int>(entries_.size())) return;
    const BackupEntry& e = entries_[static_cast<std::size_t>(row)];
    if (!e.isImage) return;
    const QString path = PathFromCore(e.path);
    accept();
    if (open_) open_(path);
}

void BackupsDialog::showFolder() {
    const QString folder = QDir::toNativeSeparators(PathFromCore(store_.folder()));
    QDir().mkpath(folder);
    if (openFolder_ && openFolder_(folder)) {
        folderNote_->hide();
        return;
    }
    // No file manager: where it is, and its path ready to paste.
    QGuiApplication::clipboard()->setText(folder);
    folderNote_->setText(
        QCoreApplication::translate(
            "Backups", "No file manager could show the folder. The backups are in %1; the path "
                       "was copied to the clipboard.")
            .arg(folder));
    folderNote_->show();
}

} // namespace de120
