/*
 * Shows the files of the backup folder in a table and hands the path of a chosen image to a
 * callback. reload() moves what the store lists into the model, which makes each cell's text on
 * request. The button states and the open action take the table's current row as an index into the
 * model's entries, so the view has to show rows in the model's own order. Nothing here watches the
 * folder: the rows stay as the last reload() read them.
 */
#include "files/backups_dialog.h"

#include "qtcore/qt_text.h"
#include "workspace/list_table.h"

#include <QClipboard>
#include <QCoreApplication>
#include <QDesktopServices>
#include <QDir>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QTableView>
#include <QUrl>
#include <QVBoxLayout>

namespace de120 {

BackupsModel::BackupsModel(QStringList headers, QObject* parent)
    : QAbstractTableModel(parent), headers_(std::move(headers)) {}

// The reset makes the view drop its current row and selection, so reload() selects a row again
// afterwards.
void BackupsModel::setEntries(std::vector<BackupEntry> entries) {
    beginResetModel();
    entries_ = std::move(entries);
    endResetModel();
}

// A valid parent is a cell, and cells of a flat table have no children, hence 0.
int BackupsModel::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : static_cast<int>(entries_.size());
}

int BackupsModel::columnCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : static_cast<int>(headers_.size());
}

QVariant BackupsModel::data(const QModelIndex& index, int role) const {
    // checkIndex also rejects a row past the end, which keeps the subscript below within entries_.
    if (role != Qt::DisplayRole || !checkIndex(index, CheckIndexOption::IndexIsValid)) return {};
    const BackupEntry& e = entries_[static_cast<std::size_t>(index.row())];
    switch (index.column()) {
    case 0:
        return QString::fromLatin1(ShownStamp(e.stamp).c_str());
    case 1:
        return e.name ? QString::fromLatin1(BackupKindText(e.name->kind)) : QString();
    case 2:
        // An image with no channel in use shows "0", so it stays distinct from a file that is no
        // image.
        return e.isImage ? QString::number(e.channelsInUse) : tr("not an image");
    case 3:
        return PathFromCore(e.fileName);
    default:
        return {};
    }
}

QVariant BackupsModel::headerData(int section, Qt::Orientation orientation, int role) const {
    // Vertical headers fall to the base class, which numbers rows from 1: section 0 shows as 1.
    if (role != Qt::DisplayRole || orientation != Qt::Horizontal || section < 0 ||
        section >= headers_.size())
        return QAbstractTableModel::headerData(section, orientation, role);
    return headers_[section];
}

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
    // The default opener; setFolderOpener() can replace it.
    openFolder_ = [](const QString& folder) {
        return QDesktopServices::openUrl(QUrl::fromLocalFile(folder));
    };

    model_ = new BackupsModel({QCoreApplication::translate("Backups", "Date and time"),
                               QCoreApplication::translate("Backups", "Kind"),
                               QCoreApplication::translate("Backups", "Channels in use"),
                               QCoreApplication::translate("Backups", "File name")},
                              this);
    table_ = MakeListView(model_, this);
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
    // The selection model belongs to the model now set on the table; giving the table another
    // model later would leave this connection on the old one.
    connect(table_->selectionModel(), &QItemSelectionModel::selectionChanged, this,
            &BackupsDialog::updateButtons);
    // A double click bypasses the Open button and its disabled state, so openSelected() checks the
    // row itself.
    connect(table_, &QTableView::doubleClicked, this, [this] { openSelected(); });
    reload();
}

void BackupsDialog::reload() {
    folderLabel_->setText(QDir::toNativeSeparators(PathFromCore(store_.folder())));
    Result<std::vector<BackupEntry>> listed = store_.list();
    // On failure the error takes the folder's place in the label and the list is emptied, so no
    // rows of an earlier read remain.
    if (!listed) folderLabel_->setText(ErrorText(listed.error()));
    model_->setEntries(listed ? std::move(listed).value() : std::vector<BackupEntry>{});

    table_->resizeColumnToContents(0);
    // Its title is wider than its numbers (sized by the title alone: measuring every row would
    // cost more than the list).
    table_->setColumnWidth(2, table_->horizontalHeader()->sectionSizeHint(2));
    if (!entries().empty()) table_->selectRow(0);
    // Needed even without a selection: a model reset emits no selectionChanged, so after an empty
    // list Open would keep its former state.
    updateButtons();
}

void BackupsDialog::updateButtons() {
    const int row = table_->currentIndex().row();
    // The current row can outlive the selection, as when Ctrl+click deselects it, so both are
    // tested; without a current index the row is -1.
    const bool image = row >= 0 && row < static_cast<int>(entries().size()) &&
                       table_->selectionModel()->hasSelection() &&
                       entries()[static_cast<std::size_t>(row)].isImage;
    openButton_->setEnabled(image);
}

void BackupsDialog::openSelected() {
    const int row = table_->currentIndex().row();
    if (row < 0 || row >= static_cast<int>(entries().size())) return;
    const BackupEntry& e = entries()[static_cast<std::size_t>(row)];
    if (!e.isImage) return;
    // Copied before accept(), because e refers into the model's list, which a slot run by accept()
    // could replace through reload().
    const QString path = PathFromCore(e.path);
    accept();
    if (open_) open_(path);
}

void BackupsDialog::showFolder() {
    const QString folder = QDir::toNativeSeparators(PathFromCore(store_.folder()));
    QDir().mkpath(folder);
    // An unset opener counts as a failure and leads to the clipboard; a success hides the note of
    // an earlier failure.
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
