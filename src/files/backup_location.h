// Where the automatic backups go: the "BackupFolder" setting, else the per-user application data
// folder + "/backups"; how many of each kind stay: "BackupKeep" (100; 0 keeps all).
#pragma once

#include "files/backups.h"

#include <QString>

namespace de120 {

class SettingsStore;

// The backup folder the settings name.
QString BackupFolder(const SettingsStore& settings);
// The backups as the settings say, on the local clock.
BackupStore MakeBackupStore(const SettingsStore& settings);

} // namespace de120
