// Automatic backups of images: every image a clone read received, every image a clone write
// sent, and the bytes of an image file just before a save replaces them. A backup is a file in
// one folder, named "<source> <kind> YYYY-MM-DD HH-MM-SS.120" (" (2)", " (3)" ... before ".120"
// when the name exists): "VR-120 read ...", "VR-120 write ...", "<old name> before save ...".
// The folder and the clock are given; nothing here knows where they come from.
#pragma once

#include "base/result.h"

#include <cstddef>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace de120 {

enum class BackupKind { Read, BeforeSave, Write };

// "read", "before save", "write".
const char* BackupKindText(BackupKind kind);

// A local date and time to the second.
struct LocalTime {
    int year = 2000, month = 1, day = 1, hour = 0, minute = 0, second = 0;
};
using BackupClock = std::function<LocalTime()>;

// "YYYY-MM-DD HH-MM-SS", as in the file names.
std::string StampText(const LocalTime& time);
// A stamp as lists show it: "2024-05-01 10-00-00" as "2024-05-01 10:00:00".
std::string ShownStamp(const std::string& stamp);

// What a backup's file name says.
struct BackupName {
    BackupKind kind = BackupKind::Read;
    std::string source; // "VR-120", or the saved file's name without its extension
    std::string stamp;  // "YYYY-MM-DD HH-MM-SS"
    int copy = 1;       // 2 for " (2)", ...
};
// The parts of a backup's file name (no folder); nothing when it is not one.
std::optional<BackupName> ParseBackupName(const std::string& fileName);
std::string MakeBackupName(const BackupName& name);

// One file of the backup folder, as the Backups list shows it.
struct BackupEntry {
    std::string path;
    std::string fileName;
    std::optional<BackupName> name; // nothing for a file not named as a backup
    std::string stamp;              // from the name, else the file's modification time
    bool isImage = false;           // a regular file of at least 7392 bytes
    int channelsInUse = 0;          // when isImage
};

// What keep() did: the backup written, or why none was needed.
struct BackupWritten {
    std::string path;       // the file written; empty when it was not written
    bool duplicate = false; // the newest backup of that kind and source holds the same bytes
    std::vector<std::string> removed; // older backups of that kind pruned
};

class BackupStore {
  public:
    // keep: how many backups of each kind stay (0 keeps all).
    BackupStore(std::string folder, BackupClock clock, int keep = 100);

    const std::string& folder() const { return folder_; }
    int keepCount() const { return keep_; }

    // Writes bytes as a new backup (the folder created when missing), atomically, unless the
    // newest backup of the same kind and source holds the same bytes; then removes the oldest
    // backups of that kind beyond the keep count. The source is named as BackupSourceInName
    // gives it, so a long one still has a backup. The error when the backup could not be
    // written (a pruning failure is not an error: the backup is there).
    Result<BackupWritten> keep(BackupKind kind, const std::string& source,
                               const std::string& bytes);

    // Makes the folder ready for backups (PreparePrivateFolder): made when missing; refused,
    // with a message that says how to mend it, when another user owns it or others may write it.
    Status prepareFolder() const;

    // Every regular file of the folder, newest first (by the stamp, then the copy number). A
    // missing folder lists nothing.
    Result<std::vector<BackupEntry>> list() const;

  private:
    std::string folder_;
    BackupClock clock_;
    int keep_;
};

// What keep() did, as the transfer log and de120 tell it: "Backup: <path>", "Backup: the newest
// one holds the same image." or "Backup not written: Error N: ...".
std::string BackupOutcomeText(const Result<BackupWritten>& kept);

// The source of a "before save" backup of the file at path: its file name without the extension.
std::string BackupSourceOf(const std::string& path);

// The longest source a backup's name holds whole, in bytes: with the kind, the stamp, a copy
// number and ".120" the name stays within the 255 that file systems allow.
inline constexpr std::size_t kMaxBackupSourceLength = 200;
// The source as a backup's name holds it: a longer one is cut (never inside a UTF-8 character)
// and ends in "~" and 8 hex digits of a hash of the whole source, so that two long names that
// begin alike still have backups of their own.
std::string BackupSourceInName(const std::string& source);

// Channels in use in an image, counted as the grid shows them, from its first 2560 bytes (the
// channel records): bytes is at least that long.
int CountChannelsInUse(const std::string& bytes);

} // namespace de120
