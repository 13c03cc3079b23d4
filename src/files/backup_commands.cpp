#include "files/backup_commands.h"

#include "files/backups_dialog.h"
#include "files/image_file.h"
#include "workspace/qt_text.h"
#include "workspace/settings_store.h"
#include "workspace/workspace.h"

#include <QDateTime>
#include <QStandardPaths>

namespace de120 {

namespace {

LocalTime Now() {
    const QDateTime now = QDateTime::currentDateTime();
    const QDate d = now.date();
    const QTime t = now.time();
    return {d.year(), d.month(), d.day(), t.hour(), t.minute(), t.second()};
}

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
                        QStringLiteral("Backups..."), Needs::Nothing,
                        [&workspace] { ShowBackups(workspace); });
}

QString BackupFolder(const SettingsStore& settings) {
    const QString chosen = settings.get(QStringLiteral("BackupFolder"), QString()).trimmed();
    if (!chosen.isEmpty()) return chosen;
    return QStandardPaths::writableLocation(QStandardPaths::AppDataLocation) +
           QStringLiteral("/backups");
}

BackupStore MakeBackupStore(const SettingsStore& settings) {
    bool ok = false;
    int keep = settings.get(QStringLiteral("BackupKeep"), QStringLiteral("100")).toInt(&ok);
    if (!ok || keep < 0) keep = 100;
    return BackupStore(PathToCore(BackupFolder(settings)), Now, keep);
}

void KeepBackup(Workspace& workspace, BackupKind kind, const std::string& source,
                const std::string& bytes) {
    BackupStore store = MakeBackupStore(workspace.settings());
    const Result<BackupWritten> kept = store.keep(kind, source, bytes);
    if (!kept) {
        workspace.appendLog(QStringLiteral("Backup not written: ") + ErrorText(kept.error()));
        return;
    }
    if (kept->duplicate)
        workspace.appendLog(QStringLiteral("Backup: the newest one holds the same image."));
    else
        workspace.appendLog(QStringLiteral("Backup: ") + PathFromCore(kept->path));
}

void KeepBackupBeforeSave(Workspace& workspace, const std::string& path) {
    if (!FileExists(path)) return;
    // The whole file as it is: a save replaces its first 7392 bytes and keeps the rest.
    constexpr std::size_t kLimit = 16u << 20;
    const Result<std::string> held = ReadFileBytes(path, kLimit);
    if (!held) {
        workspace.appendLog(QStringLiteral("Backup not written: ") + ErrorText(held.error()));
        return;
    }
    KeepBackup(workspace, BackupKind::BeforeSave, BackupSourceOf(path), *held);
}

} // namespace de120
