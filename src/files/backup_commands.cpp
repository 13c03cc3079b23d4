#include "files/backup_commands.h"

#include "files/backup_location.h"
#include "files/backups_dialog.h"
#include "files/image_file.h"
#include "workspace/qt_text.h"
#include "workspace/settings_store.h"
#include "workspace/workspace.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

namespace de120 {

namespace {

void ShowBackups(Workspace& workspace) {
    auto* dialog = new BackupsDialog(
        MakeBackupStore(workspace.settings()),
        [&workspace](const QString& path) { workspace.openImageFile(path); }, workspace.window());
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    dialog->open();
}

} // namespace

void InstallBackupCommands(Workspace& workspace) {
    workspace.addAction(MenuSlot::FileExchange, QStringLiteral("mnuBackups"),
                        QCoreApplication::translate("Backups", "&Backups..."), Needs::Nothing,
                        [&workspace] { ShowBackups(workspace); });
}

bool InBackupFolder(SettingsStore& settings, const QString& path) {
    const QFileInfo folder(PathFromCore(MakeBackupStore(settings).folder()));
    if (!folder.exists()) return false;
    // The folder the file is or would be in, links resolved.
    const QFileInfo file(path);
    const QString parent = QFileInfo(file.absolutePath()).canonicalFilePath();
    return !parent.isEmpty() && parent == folder.canonicalFilePath();
}

std::optional<QString> BackupCopyName(SettingsStore& settings, const QString& path) {
    if (!InBackupFolder(settings, path)) return std::nullopt;
    return QCoreApplication::translate("Backups", "copy of ") + QFileInfo(path).fileName();
}

void KeepBackup(Workspace& workspace, BackupKind kind, const std::string& source,
                const std::string& bytes) {
    BackupStore store = MakeBackupStore(workspace.settings());
    const Result<BackupWritten> kept = store.keep(kind, source, bytes);
    QString told = PathFromCore(BackupOutcomeText(kept));
    if (kept && !kept->duplicate)
        told.replace(PathFromCore(kept->path), QDir::toNativeSeparators(PathFromCore(kept->path)));
    workspace.appendLog(told);
}

Status WriteImageFileKeepingBackup(Workspace& workspace, const Image& image,
                                   const std::string& path) {
    // The whole file as it is (a save replaces its first 7392 bytes and keeps the rest), read
    // by the save itself once it has checked the file: a link the save refuses to follow is not
    // copied either.
    constexpr std::size_t kLimit = 16u << 20;
    const ReplacedFile replaced{
        kLimit, [&](const Result<std::string>& held) {
            if (!held) {
                workspace.appendLog(QCoreApplication::translate("Backups", "Backup not written: ") +
                                    ErrorText(held.error()));
                return;
            }
            KeepBackup(workspace, BackupKind::BeforeSave, BackupSourceOf(path), *held);
        }};
    return WriteImageFile(image, path, replaced);
}

} // namespace de120
