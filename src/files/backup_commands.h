// The automatic backups in the program: where they go (the "BackupFolder" setting, else the
// per-user application data folder + "/backups"), how many of each kind stay ("BackupKeep",
// 100; 0 keeps all), and File > "Backups...".
#pragma once

#include "files/backup_location.h"
#include "files/backups.h"

#include <QString>

namespace de120 {

class SettingsStore;
class Workspace;

void InstallBackupCommands(Workspace& workspace);

// Keeps bytes as a backup and tells the status window what happened. A backup that cannot be
// written is reported there and nothing else: the read, save or write it belongs to goes on.
void KeepBackup(Workspace& workspace, BackupKind kind, const std::string& source,
                const std::string& bytes);
// Before a save replaces the image file at path (file system encoding): keeps its bytes.
// Nothing is kept when there is no file there yet.
void KeepBackupBeforeSave(Workspace& workspace, const std::string& path);

} // namespace de120
