#include "files/backup_commands.h"

#include "files/backup_location.h"
#include "files/backups_dialog.h"
#include "files/image_file.h"
#include "qtcore/qt_text.h"
#include "qtcore/settings_store.h"
#include "workspace/ui.h"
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

namespace {

// Keeps bytes as a backup and tells the status window; the outcome.
Result<BackupWritten> KeepAndTell(Workspace& workspace, BackupKind kind, const std::string& source,
                                  const std::string& bytes) {
    BackupStore store = MakeBackupStore(workspace.settings());
    const Result<BackupWritten> kept = store.keep(kind, source, bytes);
    QString told = PathFromCore(BackupOutcomeText(kept));
    if (kept && !kept->duplicate)
        told.replace(PathFromCore(kept->path), QDir::toNativeSeparators(PathFromCore(kept->path)));
    workspace.appendLog(told);
    return kept;
}

} // namespace

void KeepBackup(Workspace& workspace, BackupKind kind, const std::string& source,
                const std::string& bytes) {
    (void)KeepAndTell(workspace, kind, source, bytes);
}

std::optional<Status> WriteImageFileKeepingBackup(Workspace& workspace, const Image& image,
                                                  const std::string& path) {
    // The whole file as it is (a save replaces its first 7392 bytes and keeps the rest), read
    // by the save itself once it has checked the file: a link the save refuses to follow is not
    // copied either.
    constexpr std::size_t kLimit = 16u << 20;
    bool calledOff = false;
    const ReplacedFile replaced{
        kLimit, [&](const Result<std::string>& held) -> Status {
            std::optional<Error> failed;
            if (!held) {
                workspace.appendLog(QCoreApplication::translate("Backups", "Backup not written: ") +
                                    ErrorText(held.error()));
                failed = held.error();
            } else if (const auto kept = KeepAndTell(workspace, BackupKind::BeforeSave,
                                                     BackupSourceOf(path), *held);
                       !kept) {
                failed = kept.error();
            }
            if (!failed) return Status();
            // The file is the user's only copy of what it holds: replaced without a backup only
            // when the user says so.
            const QString question =
                QCoreApplication::translate(
                    "Backups", "No backup of %1 could be made:\r\n%2\r\n\r\nDo you want to "
                               "replace it without a backup?")
                    .arg(QDir::toNativeSeparators(PathFromCore(path)), ErrorText(*failed));
            if (workspace.ui().MsgBox(question, QCoreApplication::translate("Backups", "Save"),
                                      MsgButtons::YesNoDefaultNo,
                                      MsgIcon::Exclamation) == MsgResult::Yes)
                return Status();
            calledOff = true;
            return *failed;
        }};
    Status written = WriteImageFile(image, path, replaced);
    if (calledOff) return std::nullopt;
    return written;
}

} // namespace de120
