// The tool's backups: the same folder and settings as the window's.
#pragma once

#include "files/backups.h"
#include "image/image.h"

namespace de120::cli {

BackupStore CliBackupStore();
// Keeps the image as a backup; says where on stdout, or why not on stderr (never a failure).
void KeepCliBackup(BackupKind kind, const Image& image);

} // namespace de120::cli
