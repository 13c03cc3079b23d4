// Image files: the raw 7392-byte image, no header.
#pragma once

#include "files/file_error.h"
#include "image/image.h"

#include <string>

namespace de120 {

// The first 7392 bytes of the file. A missing file, a folder, anything else that
// is not a regular file (a FIFO, a device), an unreadable file or one shorter than 7392 bytes is
// refused with an error; nothing is created.
Result<Image> ReadImageFile(const std::string& path);

// At most limit bytes of a file, from its start. A missing file, a folder, anything else that is
// not a regular file or an unreadable file is refused with an error.
Result<std::string> ReadFileBytes(const std::string& path, std::size_t limit);

// Writes the image as the file's first 7392 bytes. The file is replaced atomically (a temporary
// file in the same folder, then a rename), so a failure never leaves a half-written file; the
// bytes of a longer existing file from offset 7392 on are kept.
Status WriteImageFile(const Image& mem, const std::string& path);

// True when the path names an existing file or folder.
bool FileExists(const std::string& path);

// Save As naming: appends ext (".120") when the path holds no "." anywhere.
std::string AddExtensionIfNoDot(const std::string& path, const std::string& ext);

// Writes bytes to path atomically (temporary file in the same folder, flushed, then renamed).
// A path that exists and is not a regular file (a device node, a FIFO) is refused; a symbolic
// link is followed, except one that another user made in a sticky folder everyone may write.
Status WriteFileAtomically(const std::string& path, const std::string& bytes);

// Removes the temporary file of a write in progress, if any. Safe to call from a signal
// handler, so that an interrupted program leaves no temporary file behind.
void RemovePendingTemporaryFile();

} // namespace de120
