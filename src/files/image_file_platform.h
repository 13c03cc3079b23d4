// What the image-file code needs of the platform, one source per platform
// (image_file_posix.cpp, image_file_windows.cpp); image_file.cpp holds what is the same on both.
#pragma once

#include "files/image_file.h"

#include <algorithm>
#include <atomic>
#include <memory>
#include <set>
#include <string>
#include <vector>

namespace de120 {

// The temporary file of a write: ".de120-" + 8 letters and digits + ".tmp", beside the file it
// replaces. Short and independent of the target's name, so a name near the file system's limit
// can be saved; a name no user would choose. A write records its temporary file in a folder of
// the user's own for as long as it lasts (on POSIX systems $XDG_STATE_HOME/DE120/saving, else
// ~/.local/state/DE120/saving; on Windows %LOCALAPPDATA%\DE120\saving), and a temporary file is
// removed only by its own write or, should the program have ended before, by a later write that
// finds its record no longer held: never by its name alone, so no file of the user's is ever
// removed.
inline constexpr char kTemporaryPrefix[] = ".de120-";
inline constexpr char kTemporarySuffix[] = ".tmp";
inline constexpr std::size_t kTemporaryRandomLength = 8;

// A random name of that form.
std::string TemporaryName();
// True when name (no folder) has that form.
bool IsTemporaryName(const std::string& name);

// The record of a write in progress, a file of the same name as its temporary file in the
// record folder, holds "<folder device> <folder inode>\n<folder>\n<file inode>\n".
struct TemporaryRecord {
    unsigned long long folderDevice = 0, folderInode = 0, fileInode = 0;
    std::string folder;
    bool complete = false; // all three lines there
};
std::string TemporaryRecordText(unsigned long long folderDevice, unsigned long long folderInode,
                                const std::string& folder);
std::string TemporaryRecordInodeLine(unsigned long long fileInode);
TemporaryRecord ParseTemporaryRecord(const std::string& text);

// The files of the writes in progress (the temporary files and their records), so that a signal
// handler (on Windows a console event handler) can remove them: each slot holds the full name of
// one, owned by the write, which clears the slot before freeing it, or null. Lock-free, so safe
// in a signal handler.
template <typename Char> class PendingFiles {
  public:
    // A temporary file and its record for each write a batch may hold.
    static constexpr std::size_t kSlots = 2 * ImageFileBatch::kMaxPending;

    // Takes a free slot for name; -1 when none is free (the file is then not removed on a
    // signal, but the write goes on).
    int mark(const Char* name) {
        for (std::size_t i = 0; i < kSlots; ++i) {
            const Char* expected = nullptr;
            if (slots_[i].compare_exchange_strong(expected, name)) return static_cast<int>(i);
        }
        return -1;
    }
    void clear(int& slot) {
        if (slot >= 0) slots_[static_cast<std::size_t>(slot)] = nullptr;
        slot = -1;
    }
    // Removes every file named (remove must be safe in a signal handler) and counts the call: a
    // write prepared before it is not put in place after it, even should its file still be there.
    template <typename Remove> void removeAll(Remove remove) {
        ++removals_;
        for (auto& slot : slots_)
            if (const Char* name = slot.load()) remove(name);
    }
    unsigned removals() const { return removals_.load(); }

  private:
    std::atomic<const Char*> slots_[kSlots]{};
    std::atomic<unsigned> removals_{0};
};

// A name as a null-terminated copy that stays at one address (for a pending slot).
template <typename Char> std::unique_ptr<Char[]> StableCopy(const std::basic_string<Char>& name) {
    auto copy = std::make_unique<Char[]>(name.size() + 1);
    std::copy(name.begin(), name.end(), copy.get());
    copy[name.size()] = Char{};
    return copy;
}

Error NotARegularFile(const std::string& path);

// Checks the write of bytes to requested, writes them to a new temporary file beside its target
// (recorded, not yet flushed) and adds the write to pending; with keepTail the bytes of an
// existing longer file from offset bytes.size() on follow. replaced, when given, is handed the
// existing file first. With waitForPending, a write that replaces the file a pending write
// replaces is not prepared (false): it must wait for the commit. On an error nothing is left
// behind. The path is looked up once for all of it. With ownFile, a link at the name is refused
// and a new file is the user's alone (the files of PreparePrivateFolder's folders).
Result<bool> AddWrite(std::vector<std::unique_ptr<PreparedWrite>>& pending,
                      const std::string& requested, const std::string& bytes, bool keepTail,
                      const ReplacedFile* replaced, bool waitForPending, bool ownFile = false);

// Removes the temporary files whose records no write holds any more (a program ended by a kill
// or a power cut left them), and those records.
void RemoveRecordedStaleFiles();

// Puts every prepared write on the disk (each file flushed on its own), renames each into place in
// order and flushes each folder once; one outcome each.
std::vector<Status> CommitWrites(std::vector<std::unique_ptr<PreparedWrite>>& pending);

// ImageFileBatch::replaces and mayChange, for the writes pending.
bool PendingReplaces(const std::vector<std::unique_ptr<PreparedWrite>>& pending,
                     const std::string& path);
bool PendingMayChange(const std::vector<std::unique_ptr<PreparedWrite>>& pending,
                      const std::string& path);

// ImageFileBatch's constructor and destructor are in the platform source too, where
// PreparedWrite is complete.

// The single atomic write, as a batch of one.
Status WriteAtomically(const std::string& requested, const std::string& bytes, bool keepTail,
                       const ReplacedFile* replaced, bool ownFile = false);

// The error for a link at a name where the program keeps its own files.
Error LinkNotFollowed(const std::string& path);

} // namespace de120
