// Image files: the raw 7392-byte image, no header.
#pragma once

#include "files/file_error.h"
#include "image/image.h"

#include <cstddef>
#include <cstdio>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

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
// bytes of a longer existing file from offset 7392 on are kept, and so are its permissions and,
// where the program may set them, its owner and group. A symbolic link is followed, except one
// that another user made in a sticky folder everyone may write (anywhere on the path).
Status WriteImageFile(const Image& mem, const std::string& path);

// What a save is about to replace, handed over before it is replaced: the first bytes (at most
// limit) of the existing file, read through the same checks and the same open file as the save
// itself, or the error reading them. Not called when there is no file yet or the save is refused.
// An error from keep calls the save off: it is the save's error, and nothing is written.
struct ReplacedFile {
    std::size_t limit = 0;
    std::function<Status(const Result<std::string>& bytes)> keep;
};

// WriteImageFile, handing the file it replaces to replaced first.
Status WriteImageFile(const Image& mem, const std::string& path, const ReplacedFile& replaced);

struct PreparedWrite;

// Several image writes committed together. add() checks each write as WriteImageFile does and
// writes its bytes to a temporary file beside the path; commit() puts each added file on the
// disk (a flush of that file alone, never of the whole file system), renames each into place in
// the order added, then flushes each folder once, so the new names are on the disk too. Each
// write keeps WriteImageFile's promises and messages: nothing is renamed into place before its
// bytes are on the disk, and a failure leaves neither a half-written file nor a temporary file.
// A write touches no file but its own: the temporary files that an ended program left behind
// are found by their records, never by looking through the folder. Pending temporary files are
// removed by RemovePendingTemporaryFile() and by the destructor.
class ImageFileBatch {
  public:
    // Writes pending at once at most: each holds an open file.
    static constexpr std::size_t kMaxPending = 256;

    ImageFileBatch();
    ~ImageFileBatch();
    ImageFileBatch(const ImageFileBatch&) = delete;
    ImageFileBatch& operator=(const ImageFileBatch&) = delete;

    // Prepares the write of mem to path. An error is the one WriteImageFile would give, and no
    // write is pending for it.
    Status add(const Image& mem, const std::string& path);
    // add(), unless path names the file a pending write replaces (what replaces() tells): then
    // nothing is added and the result is false, for a commit() before adding it. Where the
    // platform allows, the path is looked up once for both.
    Result<bool> addUnlessReplacing(const Image& mem, const std::string& path);
    // One outcome per successful add() since the last commit, in the same order.
    std::vector<Status> commit();

    bool empty() const;
    // kMaxPending writes are pending: commit before adding more.
    bool full() const;
    // True when path (links followed) names the file a pending write replaces: writing it
    // again must wait for commit().
    bool replaces(const std::string& path) const;
    // True when reading path now might give another result than after commit(): reading it
    // must wait for commit().
    bool mayChange(const std::string& path) const;

  private:
    friend Status WriteAtomically(const std::string&, const std::string&, bool, const ReplacedFile*,
                                  bool);
    Status addBytes(const std::string& path, const std::string& bytes, bool keepTail,
                    const ReplacedFile* replaced, bool ownFile = false);

    std::vector<std::unique_ptr<PreparedWrite>> pending_;
    bool swept_ = false; // the records of temporary files left behind were looked through
};

// True when the path names an existing file or folder.
bool FileExists(const std::string& path);

// Save As naming: appends ext (".120") when the path holds no "." anywhere.
std::string AddExtensionIfNoDot(const std::string& path, const std::string& ext);

// Writes bytes to path atomically (temporary file in the same folder, flushed, then renamed).
// A path that exists and is not a regular file (a device node, a FIFO) is refused; a symbolic
// link is followed, except one that another user made in a sticky folder everyone may write.
Status WriteFileAtomically(const std::string& path, const std::string& bytes);

// Creates an empty file at path that only the user may read and write (where the system has
// such permissions). False when something is there already.
Result<bool> CreateNewPrivateFile(const std::string& path);

// The files of a folder the program keeps for the user (the backups, the recovery files): a link
// at such a file's name is refused, never followed, and a new file is the user's alone.
//
// The first limit bytes of the file at path, as ReadFileBytes, but a link there is refused.
Result<std::string> ReadOwnFile(const std::string& path, std::size_t limit);
// Appends text in one write to the file at path, made when missing; a link there, or a file of
// another user, is refused.
Status AppendToOwnFile(const std::string& path, const std::string& text);
// WriteFileAtomically, but a link at path is refused, and a new file is the user's alone.
Status WriteOwnFileAtomically(const std::string& path, const std::string& bytes);
// Makes folder ready to hold such files. A missing folder is made, and any missing folder above
// it, each the user's alone. An existing one must be the user's own and not writable by others
// (as ssh wants of its folder), unless it is sticky (others may add files, never touch the
// user's); otherwise it is refused with a message that names it as what ("the backups folder")
// and says how to mend it. One that others may only read or enter is made the user's alone.
Status PreparePrivateFolder(const std::string& folder, const std::string& what);

// Removes the temporary files of the writes in progress, if any (a single write's, a batch's
// pending ones). Safe to call from a signal handler (and a console event handler), so that an
// interrupted program leaves no temporary file behind.
void RemovePendingTemporaryFile();

// Paths in the core are UTF-8 text; these convert to and from the file system's own form.
std::filesystem::path NativePath(const std::string& path);
std::string PathText(const std::filesystem::path& path);

// std::fopen for a UTF-8 path (on Windows through the wide-character call and the long-path
// form: the narrow one reads the name in the system's code page).
std::FILE* OpenFile(const std::string& path, const char* mode);

} // namespace de120
