// Where the automatic backups go: the "BackupFolder" setting, else the per-user application data
// folder + "/backups"; how many of each kind stay: "BackupKeep" (100; 0 keeps all).
#pragma once

#include "files/backups.h"

#include <QString>

namespace de120 {

class SettingsStore;

// The backup folder the settings name.
QString BackupFolder(const SettingsStore& settings);
// Without a setting: "backups" in the user's data folder of the organisation
// (~/.local/share/DE120/backups, %APPDATA%\DE120\backups), or the folder of the application's
// own data folder where earlier versions kept them (.../DE120/DE120/backups) while only that
// one exists.
QString DefaultBackupFolder();
// The backups as the settings say, on the local clock.
BackupStore MakeBackupStore(const SettingsStore& settings);

} // namespace de120
