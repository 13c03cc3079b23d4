// What the image-file code needs of the platform, one source per platform
// (image_file_posix.cpp, image_file_windows.cpp); image_file.cpp holds what is the same on both.
#pragma once

#include "files/image_file.h"

#include <memory>
#include <set>
#include <string>
#include <vector>

namespace de120 {

// The temporary file of a write: ".de120-" + 8 letters and digits + ".tmp", beside the file it
// replaces. Short and independent of the target's name, so a name near the file system's limit
// can be saved; recognisable, so a temporary file that an ended program left behind is removed
// at the next save in that folder.
inline constexpr char kTemporaryPrefix[] = ".de120-";
inline constexpr char kTemporarySuffix[] = ".tmp";
inline constexpr std::size_t kTemporaryRandomLength = 8;

// A random name of that form.
std::string TemporaryName();
// True when name (no folder) has that form.
bool IsTemporaryName(const std::string& name);

Error NotARegularFile(const std::string& path);

// Checks the write of bytes to requested and writes them to a new temporary file beside its
// target, not yet flushed; with keepTail the bytes of an existing longer file from offset
// bytes.size() on follow. replaced, when given, is handed the existing file first. Temporary
// files left behind in the folder are removed unless cleaned (the folders a batch has looked
// through) holds it. On an error nothing is left behind.
Status PrepareWrite(const std::string& requested, const std::string& bytes, bool keepTail,
                    const ReplacedFile* replaced, std::set<std::string>& cleaned, PreparedWrite& w);

// Puts every prepared write on the disk, then renames each into place in order; one outcome each.
std::vector<Status> CommitWrites(std::vector<std::unique_ptr<PreparedWrite>>& pending);

// ImageFileBatch::replaces and mayChange, for the writes pending.
bool PendingReplaces(const std::vector<std::unique_ptr<PreparedWrite>>& pending,
                     const std::string& path);
bool PendingMayChange(const std::vector<std::unique_ptr<PreparedWrite>>& pending,
                      const std::string& path);

// ImageFileBatch's constructor, destructor and addBytes are in the platform source too, where
// PreparedWrite is complete.

// The single atomic write, as a batch of one.
Status WriteAtomically(const std::string& requested, const std::string& bytes, bool keepTail,
                       const ReplacedFile* replaced);

} // namespace de120
