// The automatic backups in the program: where they go (the "BackupFolder" setting, else the
// per-user application data folder + "/backups"), how many of each kind stay ("BackupKeep",
// 100; 0 keeps all), and File > "Backups...".
#pragma once

#include "files/backup_location.h"
#include "files/backups.h"
#include "image/image.h"

#include <QString>

#include <optional>

namespace de120 {

class SettingsStore;
class Workspace;

void InstallBackupCommands(Workspace& workspace);

// Keeps bytes as a backup and tells the status window what happened. A backup that cannot be
// written is reported there and nothing else: the read, save or write it belongs to goes on.
void KeepBackup(Workspace& workspace, BackupKind kind, const std::string& source,
                const std::string& bytes);
// The backups folder is written by the backup store alone. A file in it opens as an untitled
// copy: the name it is shown under ("copy of read 2026-12-31 14-02-00.120"), or nothing when path
// is not in the folder.
std::optional<QString> BackupCopyName(SettingsStore& settings, const QString& path);
// True when a save to path would put a file into the backups folder.
bool InBackupFolder(SettingsStore& settings, const QString& path);

// Saves image to path (WriteImageFile), keeping the bytes of the file it replaces as a backup
// first. Nothing is kept when there is no file there yet or the save is refused. When no backup
// can be made, the user is asked whether to replace the file without one; nothing (no outcome
// to show) when they say no and the file stays as it was.
std::optional<Status> WriteImageFileKeepingBackup(Workspace& workspace, const Image& image,
                                                  const std::string& path);

} // namespace de120
