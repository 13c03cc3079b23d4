// The automatic backups in the program: where they go (the "BackupFolder" setting, else the
// per-user application data folder + "/backups"), how many of each kind stay ("BackupKeep",
// 100; 0 keeps all), and File > "Backups...".
#pragma once

#include "files/backup_location.h"
#include "files/backups.h"
#include "image/image.h"

#include <QString>

namespace de120 {

class SettingsStore;
class Workspace;

void InstallBackupCommands(Workspace& workspace);

// Keeps bytes as a backup and tells the status window what happened. A backup that cannot be
// written is reported there and nothing else: the read, save or write it belongs to goes on.
void KeepBackup(Workspace& workspace, BackupKind kind, const std::string& source,
                const std::string& bytes);
// Saves image to path (WriteImageFile), keeping the bytes of the file it replaces as a backup
// first. Nothing is kept when there is no file there yet or the save is refused.
Status WriteImageFileKeepingBackup(Workspace& workspace, const Image& image,
                                   const std::string& path);

} // namespace de120
