// Image files on POSIX systems: every step relative to an open folder, links followed one at a
// time under the shared-folder rule, a temporary file recorded and locked while it is written,
// each file and its folder flushed on their own.
#include "files/file_error.h"
#include "files/image_file_platform.h"

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstring>
#include <ctime>
#include <deque>
#include <dirent.h>
#include <fcntl.h>
#include <pthread.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <thread>
#include <unistd.h>
#include <utility>

namespace fs = std::filesystem;

namespace de120 {

namespace {

std::error_code LastError() {
    return {errno, std::generic_category()};
}

std::error_code LastErrorOr(std::errc fallback) {
    return errno ? LastError() : std::make_error_code(fallback);
}

PendingFiles<char> pendingFiles;

// Holds back the signals that end a program (Ctrl+C, Ctrl+\, kill, a closed terminal) while a
// temporary file is created and registered: a signal between the two would leave a file the
// handler cannot know of. A held signal arrives once the scope ends.
class EndingSignalsHeld {
  public:
    EndingSignalsHeld() {
        sigset_t held;
        sigemptyset(&held);
        for (int s : {SIGHUP, SIGINT, SIGQUIT, SIGTERM})
            sigaddset(&held, s);
        pthread_sigmask(SIG_BLOCK, &held, &previous_);
    }
    ~EndingSignalsHeld() { pthread_sigmask(SIG_SETMASK, &previous_, nullptr); }
    EndingSignalsHeld(const EndingSignalsHeld&) = delete;
    EndingSignalsHeld& operator=(const EndingSignalsHeld&) = delete;

  private:
    sigset_t previous_;
};

// An open file descriptor, closed at the end of its scope.
class Descriptor {
  public:
    Descriptor() = default;
    explicit Descriptor(int fd) : fd_(fd) {}
    ~Descriptor() { reset(); }
    Descriptor(Descriptor&& other) noexcept : fd_(std::exchange(other.fd_, -1)) {}
    Descriptor& operator=(Descriptor&& other) noexcept {
        if (this != &other) {
            reset();
            fd_ = std::exchange(other.fd_, -1);
        }
        return *this;
    }
    int get() const { return fd_; }
    bool valid() const { return fd_ >= 0; }
    void reset() {
        if (fd_ >= 0) ::close(fd_);
        fd_ = -1;
    }

  private:
    int fd_ = -1;
};

bool SameFile(const struct stat& a, const struct stat& b) {
    return a.st_dev == b.st_dev && a.st_ino == b.st_ino;
}

Error ChangedMeanwhile(const std::string& requested) {
    return PathError(kErrPathFileAccess, requested, "changed while it was being saved");
}

// Where a path leads once every symbolic link on it is followed: a folder without links in its
// path and a name in it that is no link (or nothing yet).
struct ResolvedPath {
    std::string folder;
    std::string name;
    struct stat folderStat {};
    bool exists = false; // the name is there (and is no link)
    struct stat fileStat {};
};

std::string ParentOf(const std::string& path) {
    const std::size_t slash = path.rfind('/');
    return slash == std::string::npos || slash == 0 ? std::string() : path.substr(0, slash);
}

std::deque<std::string> PartsOf(const std::string& path) {
    std::deque<std::string> parts;
    std::size_t start = 0;
    while (start <= path.size()) {
        std::size_t end = path.find('/', start);
        if (end == std::string::npos) end = path.size();
        std::string part = path.substr(start, end - start);
        if (!part.empty() && part != ".") parts.push_back(std::move(part));
        start = end + 1;
    }
    return parts;
}

// Follows requested one part at a time, as the kernel does. With sharedFolderRule, a link in a
// sticky folder that everyone may write is followed only when the user running the program or
// the folder's owner owns it (the rule the kernel applies with fs.protected_symlinks, here for
// every link on the path whatever the machine's setting), so a link that another user planted
// there cannot redirect a save.
Status ResolvePath(const std::string& requested, bool sharedFolderRule, ResolvedPath& out,
                   bool followLastLink = true) {
    if (requested.empty() || requested.find('\0') != std::string::npos)
        return FileErrorFrom(std::make_error_code(std::errc::no_such_file_or_directory), requested);
    std::string current; // "" is the root folder
    if (requested[0] != '/') {
        char buffer[PATH_MAX];
        if (!::getcwd(buffer, sizeof buffer)) return PathError(kErrPathNotFound, requested);
        current = buffer;
        if (current == "/") current.clear();
    }
    struct stat currentStat {};
    if (::stat(current.empty() ? "/" : current.c_str(), &currentStat) != 0)
        return PathError(kErrPathNotFound, requested);
    std::deque<std::string> rest = PartsOf(requested);
    if (rest.empty())
        return FileErrorFrom(std::make_error_code(std::errc::is_a_directory), requested);
    int links = 0;
    while (!rest.empty()) {
        const std::string part = rest.front();
        rest.pop_front();
        if (part == "..") {
            current = ParentOf(current);
            if (::stat(current.empty() ? "/" : current.c_str(), &currentStat) != 0)
                return PathError(kErrPathNotFound, requested);
            continue;
        }
        const std::string next = current + "/" + part;
        struct stat st {};
        if (::lstat(next.c_str(), &st) != 0) {
            if (!rest.empty()) return PathError(kErrPathNotFound, requested);
            out.folder = current.empty() ? "/" : current;
            out.name = part;
            out.folderStat = currentStat;
            return Status();
        }
        if (S_ISLNK(st.st_mode)) {
            if (rest.empty() && !followLastLink) return LinkNotFollowed(requested);
            if (++links > 40)
                return FileErrorFrom(std::make_error_code(std::errc::too_many_symbolic_link_levels),
                                     requested);
            if (sharedFolderRule && (currentStat.st_mode & S_ISVTX) &&
                (currentStat.st_mode & S_IWOTH) && st.st_uid != ::geteuid() &&
                st.st_uid != currentStat.st_uid)
                return PathError(kErrPermission, requested,
                                 "is a link that another user made in a shared folder; it "
                                 "is not followed");
            std::string target(static_cast<std::size_t>(PATH_MAX), '\0');
            const ssize_t n = ::readlink(next.c_str(), target.data(), target.size());
            if (n < 0) return FileErrorFrom(LastError(), requested);
            target.resize(static_cast<std::size_t>(n));
            if (!target.empty() && target[0] == '/') {
                current.clear();
                ::stat("/", &currentStat);
            }
            std::deque<std::string> parts = PartsOf(target);
            rest.insert(rest.begin(), parts.begin(), parts.end());
            continue;
        }
        if (rest.empty()) {
            out.folder = current.empty() ? "/" : current;
            out.name = part;
            out.folderStat = currentStat;
            out.exists = true;
            out.fileStat = st;
            return Status();
        }
        if (!S_ISDIR(st.st_mode)) return PathError(kErrPathNotFound, requested);
        current = next;
        currentStat = st;
    }
    // The path ended in ".." or a link to a folder's parent: a folder.
    return FileErrorFrom(std::make_error_code(std::errc::is_a_directory), requested);
}

// Copies the bytes of source from offset from to its end into dest at the same offsets, a
// chunk at a time; holes in source stay holes in dest.
std::error_code CopyTail(int source, int dest, off_t from) {
    struct stat st {};
    if (::fstat(source, &st) != 0) return LastError();
    const off_t size = st.st_size;
    if (size <= from) return {}; // nothing past the image: the common case costs nothing
    // A chunk at a time, at most as large as the tail.
    std::vector<char> buffer(
        static_cast<std::size_t>(std::min<off_t>(size - from, off_t(1) << 20)));
    off_t pos = from;
    while (pos < size) {
        off_t data = ::lseek(source, pos, SEEK_DATA);
        if (data < 0) {
            if (errno == ENXIO) break; // only a hole is left
            data = pos;                // no hole support: everything is data
        }
        off_t hole = ::lseek(source, data, SEEK_HOLE);
        if (hole < 0 || hole > size) hole = size;
        while (data < hole) {
            const auto want =
                static_cast<std::size_t>(std::min<off_t>(hole - data, off_t(buffer.size())));
            const ssize_t n = ::pread(source, buffer.data(), want, data);
            if (n < 0 && errno == EINTR) continue;
            if (n < 0) return LastError();
            if (n == 0) {
                hole = data; // the file got shorter meanwhile
                break;
            }
            for (ssize_t done = 0; done < n;) {
                const ssize_t w = ::pwrite(dest, buffer.data() + done,
                                           static_cast<std::size_t>(n - done), data + done);
                if (w < 0 && errno == EINTR) continue;
                if (w <= 0)
                    return w < 0 ? LastError()
                                 : std::make_error_code(std::errc::no_space_on_device);
                done += w;
            }
            data += n;
        }
        pos = hole;
    }
    if (size > from && ::ftruncate(dest, size) != 0) return LastError();
    return {};
}

// At most limit bytes of an open file, from its start.
Result<std::string> ReadStart(int fd, std::size_t limit, const std::string& path) {
    std::string data;
    char buffer[1 << 16];
    while (data.size() < limit) {
        const auto want = std::min<std::size_t>(sizeof buffer, limit - data.size());
        const ssize_t n = ::pread(fd, buffer, want, static_cast<off_t>(data.size()));
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) return PathError(kErrDeviceIO, path);
        if (n == 0) break;
        data.append(buffer, static_cast<std::size_t>(n));
    }
    return data;
}

} // namespace

namespace {

// The folder of the records of temporary files, "$XDG_STATE_HOME/DE120/saving" (else
// "~/.local/state/DE120/saving"), and the folder opened once; -1 when there is none the program
// may use (no home; a folder that is not the user's own or that others may write): writes then
// go on unrecorded.
std::string RecordFolderPath() {
    static const std::string path = []() -> std::string {
        if (const char* state = std::getenv("XDG_STATE_HOME"); state && state[0] == '/')
            return std::string(state) + "/DE120/saving";
        if (const char* home = std::getenv("HOME"); home && home[0] == '/')
            return std::string(home) + "/.local/state/DE120/saving";
        return {};
    }();
    return path;
}

int RecordFolder() {
    static const int folder = [] {
        const std::string path = RecordFolderPath();
        if (path.empty()) return -1;
        const auto open = [&path] {
            return ::open(path.c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
        };
        int fd = open();
        if (fd < 0 && errno == ENOENT) {
            // Each missing folder made the user's alone.
            for (std::size_t slash = path.find('/', 1);; slash = path.find('/', slash + 1)) {
                const std::string part = path.substr(0, slash);
                if (::mkdir(part.c_str(), 0700) != 0 && errno != EEXIST) return -1;
                if (slash == std::string::npos) break;
            }
            fd = open();
        }
        struct stat st {};
        if (fd < 0) return -1;
        if (::fstat(fd, &st) != 0 || st.st_uid != ::geteuid() || (st.st_mode & 022) != 0) {
            ::close(fd);
            return -1;
        }
        return fd;
    }();
    return folder;
}

// Writes text at the file's offset.
bool WriteWhole(int fd, const std::string& text) {
    for (std::size_t done = 0; done < text.size();) {
        const ssize_t n = ::write(fd, text.data() + done, text.size() - done);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return false;
        done += static_cast<std::size_t>(n);
    }
    return true;
}

// Flushes a file's bytes (and what is needed to read them back) to the disk.
int FlushData(int fd) {
#ifdef __linux__
    return ::fdatasync(fd);
#else
    return ::fsync(fd);
#endif
}

// Flushes each file on its own (FlushData), several at once: a file system joins the flushes that
// wait together into one commit to the disk, so a batch costs far less than its files one after
// another, and nothing but these files is flushed. The error of each, 0 when it is on the disk.
std::vector<int> FlushEach(const std::vector<int>& fds) {
    std::vector<int> errors(fds.size(), 0);
    std::atomic<std::size_t> next{0};
    const auto work = [&] {
        for (std::size_t i; (i = next++) < fds.size();)
            errors[i] = FlushData(fds[i]) == 0 ? 0 : (errno ? errno : EIO);
    };
    constexpr std::size_t kAtOnce = 32;
    std::vector<std::thread> helpers;
    {
        // The helpers take no ending signal: those stay with the program's own thread.
        const EndingSignalsHeld held;
        for (std::size_t t = 1; t < std::min(fds.size(), kAtOnce); ++t)
            helpers.emplace_back(work);
    }
    work();
    for (std::thread& helper : helpers)
        helper.join();
    return errors;
}

} // namespace

// One atomic write on its way: checked, its temporary file written but not yet flushed or renamed.
struct PreparedWrite {
    std::string requested;
    Descriptor folder;
    std::string tempName;         // in folder, and its record's name in the record folder
    std::unique_ptr<char[]> temp; // its full name; its address is in a pending slot
    int fd = -1;
    int slot = -1;
    Descriptor record; // open and locked while the write lasts; invalid: unrecorded
    std::unique_ptr<char[]> recordPath; // its full name, in a pending slot too
    int recordSlot = -1;
    unsigned removalsBefore = pendingFiles.removals();
    // What the rename replaces: the folder's identity and the name in it, and the file there now.
    dev_t folderDevice = 0;
    ino_t folderInode = 0;
    std::string name;
    bool existed = false;
    dev_t fileDevice = 0;
    ino_t fileInode = 0;

    PreparedWrite() = default;
    PreparedWrite(const PreparedWrite&) = delete;
    PreparedWrite& operator=(const PreparedWrite&) = delete;
    // A write neither installed nor discarded leaves nothing behind.
    ~PreparedWrite() { (void)discard({}); }

    // The record goes once its temporary file is gone or in place.
    void forgetRecord() {
        if (record.valid()) ::unlinkat(RecordFolder(), tempName.c_str(), 0);
        record.reset();
        pendingFiles.clear(recordSlot);
        recordPath.reset();
    }

    // Removes and closes the temporary file; the error for err.
    Status discard(const std::error_code& err) {
        if (fd >= 0) {
            ::unlinkat(folder.get(), tempName.c_str(), 0);
            ::close(fd);
        }
        fd = -1;
        pendingFiles.clear(slot);
        temp.reset();
        forgetRecord();
        return err ? Status(FileErrorFrom(err, requested)) : Status();
    }

    // Renames the temporary file, whose bytes are on the disk, into place. It stays open (and
    // locked) until then.
    Status install() {
        if (pendingFiles.removals() != removalsBefore)
            return discard(std::make_error_code(std::errc::interrupted));
        if (::renameat(folder.get(), tempName.c_str(), folder.get(), name.c_str()) != 0)
            return discard(LastError());
        ::close(fd);
        fd = -1;
        pendingFiles.clear(slot);
        temp.reset();
        forgetRecord();
        return Status();
    }
};

namespace {

// Where path (links followed) sits: its folder's identity and its name, and the file itself.
struct FilePlace {
    bool folderFound = false;
    dev_t folderDevice = 0;
    ino_t folderInode = 0;
    std::string name;
    bool exists = false;
    dev_t fileDevice = 0;
    ino_t fileInode = 0;
};

FilePlace PlaceOf(const std::string& path) {
    FilePlace place;
    ResolvedPath resolved;
    if (!ResolvePath(path, false, resolved)) return place;
    place.folderFound = true;
    place.folderDevice = resolved.folderStat.st_dev;
    place.folderInode = resolved.folderStat.st_ino;
    place.name = resolved.name;
    // The resolution looked at the name itself already: no link, so the file there.
    place.exists = resolved.exists;
    place.fileDevice = resolved.fileStat.st_dev;
    place.fileInode = resolved.fileStat.st_ino;
    return place;
}

// True when a pending write replaces the file at place: the same name in the same folder, or the
// same file under another name (a hard link, another spelling).
bool PlaceReplaced(const std::vector<std::unique_ptr<PreparedWrite>>& pending,
                   const FilePlace& place) {
    for (const auto& w : pending) {
        if (place.folderFound && place.folderDevice == w->folderDevice &&
            place.folderInode == w->folderInode && place.name == w->name)
            return true;
        if (place.exists && w->existed && place.fileDevice == w->fileDevice &&
            place.fileInode == w->fileInode)
            return true;
    }
    return false;
}

// Creates the record of the temporary file name for the write (no record when there is no
// record folder); false when that name is recorded already.
bool CreateRecord(PreparedWrite& w, const std::string& name, const struct stat& folderStat,
                  const std::string& folderPath) {
    const int records = RecordFolder();
    if (records < 0) return true;
    Descriptor record(
        ::openat(records, name.c_str(), O_RDWR | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600));
    if (!record.valid()) return errno != EEXIST; // another trouble: the write goes on unrecorded
    // Held while the write lasts: a record that no one holds is one that an ended program left.
    while (::flock(record.get(), LOCK_EX) != 0 && errno == EINTR) {
    }
    if (!WriteWhole(record.get(),
                    TemporaryRecordText(static_cast<unsigned long long>(folderStat.st_dev),
                                        static_cast<unsigned long long>(folderStat.st_ino),
                                        folderPath))) {
        ::unlinkat(records, name.c_str(), 0);
        return true;
    }
    w.record = std::move(record);
    w.recordPath = StableCopy(RecordFolderPath() + "/" + name);
    w.recordSlot = pendingFiles.mark(w.recordPath.get());
    return true;
}

// Removes the temporary file a record no write holds names, when it is still the file recorded:
// in the recorded folder, a regular file of the user's with the recorded inode, held by no one.
void RemoveRecordedFile(const TemporaryRecord& record, const std::string& name) {
    const Descriptor folder(::open(record.folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    struct stat folderStat {};
    if (!folder.valid() || ::fstat(folder.get(), &folderStat) != 0 ||
        static_cast<unsigned long long>(folderStat.st_dev) != record.folderDevice ||
        static_cast<unsigned long long>(folderStat.st_ino) != record.folderInode)
        return;
    const Descriptor fd(
        ::openat(folder.get(), name.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC));
    struct stat st {
    }, now{};
    if (!fd.valid() || ::fstat(fd.get(), &st) != 0 || !S_ISREG(st.st_mode) ||
        st.st_uid != ::geteuid() || static_cast<unsigned long long>(st.st_ino) != record.fileInode)
        return;
    if (::flock(fd.get(), LOCK_EX | LOCK_NB) != 0) return;
    if (::fstatat(folder.get(), name.c_str(), &now, AT_SYMLINK_NOFOLLOW) == 0 && SameFile(st, now))
        ::unlinkat(folder.get(), name.c_str(), 0);
}

} // namespace

void RemoveRecordedStaleFiles() {
    const int records = RecordFolder();
    if (records < 0) return;
    const int listing = ::openat(records, ".", O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (listing < 0) return;
    DIR* dir = ::fdopendir(listing);
    if (!dir) {
        ::close(listing);
        return;
    }
    const std::time_t aMinuteAgo = std::time(nullptr) - 60;
    while (const dirent* entry = ::readdir(dir)) {
        const std::string name = entry->d_name;
        if (!IsTemporaryName(name)) continue;
        const Descriptor record(
            ::openat(records, name.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC));
        struct stat st {
        }, now{};
        if (!record.valid() || ::fstat(record.get(), &st) != 0 || !S_ISREG(st.st_mode) ||
            st.st_uid != ::geteuid())
            continue;
        if (::flock(record.get(), LOCK_EX | LOCK_NB) != 0) continue; // its write goes on
        const Result<std::string> text = ReadStart(record.get(), 1 << 14, name);
        const TemporaryRecord recorded = ParseTemporaryRecord(text ? *text : std::string());
        // One still being written by a write that has not locked it yet is left alone.
        if (!recorded.complete && st.st_mtime > aMinuteAgo) continue;
        if (recorded.complete) RemoveRecordedFile(recorded, name);
        if (::fstatat(records, name.c_str(), &now, AT_SYMLINK_NOFOLLOW) == 0 && SameFile(st, now))
            ::unlinkat(records, name.c_str(), 0);
    }
    ::closedir(dir);
}

Result<bool> AddWrite(std::vector<std::unique_ptr<PreparedWrite>>& pending,
                      const std::string& requested, const std::string& bytes, bool keepTail,
                      const ReplacedFile* replaced, bool waitForPending, bool ownFile) {
    auto prepared = std::make_unique<PreparedWrite>();
    PreparedWrite& w = *prepared;
    w.requested = requested;
    // Write through symbolic links to the file they name, so the links stay.
    ResolvedPath resolved;
    if (auto r = ResolvePath(requested, true, resolved, !ownFile); !r) return r.error();
    // From here on everything is relative to the folder, opened once and checked to be the one
    // the links led to: a link put in place meanwhile is not followed.
    w.folder = Descriptor(::open(resolved.folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    struct stat folderStat {};
    if (!w.folder.valid()) return PathError(kErrPathNotFound, requested);
    if (::fstat(w.folder.get(), &folderStat) != 0 || !SameFile(folderStat, resolved.folderStat))
        return ChangedMeanwhile(requested);
    const int folder = w.folder.get();
    const char* name = resolved.name.c_str();

    struct stat st {};
    const bool existing = ::fstatat(folder, name, &st, AT_SYMLINK_NOFOLLOW) == 0;
    if (existing && S_ISLNK(st.st_mode)) return ChangedMeanwhile(requested);
    // Before anything that depends on the file there: a pending write may change it.
    if (waitForPending) {
        FilePlace place;
        place.folderFound = true;
        place.folderDevice = folderStat.st_dev;
        place.folderInode = folderStat.st_ino;
        place.name = resolved.name;
        place.exists = existing;
        place.fileDevice = st.st_dev;
        place.fileInode = st.st_ino;
        if (PlaceReplaced(pending, place)) return false;
    }
    if (existing && S_ISDIR(st.st_mode))
        return FileErrorFrom(std::make_error_code(std::errc::is_a_directory), requested);
    // A device node or a FIFO would be replaced by a regular file.
    if (existing && !S_ISREG(st.st_mode)) return NotARegularFile(requested);
    // A read-only file stays read-only: renaming over it would bypass its protection.
    if (existing && ((st.st_mode & 0222) == 0 || ::faccessat(folder, name, W_OK, 0) != 0))
        return FileErrorFrom(std::make_error_code(std::errc::permission_denied), requested);

    // The existing file, opened once: its tail and the copy handed to replaced come from it. One
    // we cannot read cannot be replaced safely either.
    Descriptor old;
    if (existing && (keepTail || replaced)) {
        old = Descriptor(::openat(folder, name, O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC));
        if (!old.valid()) {
            if (errno == ELOOP) return ChangedMeanwhile(requested);
            return FileErrorFrom(LastErrorOr(std::errc::permission_denied), requested);
        }
        struct stat opened {};
        if (::fstat(old.get(), &opened) != 0 || !S_ISREG(opened.st_mode) || !SameFile(opened, st))
            return ChangedMeanwhile(requested);
    }
    if (old.valid() && replaced && replaced->keep) {
        if (auto kept = replaced->keep(ReadStart(old.get(), replaced->limit, requested)); !kept)
            return kept.error();
    }

    const std::string folderPrefix = resolved.folder == "/" ? "/" : resolved.folder + "/";
    for (int attempt = 0; w.fd < 0; ++attempt) {
        if (attempt == 16) return PathError(kErrPathFileAccess, requested);
        const std::string tempName = TemporaryName();
        const EndingSignalsHeld held;
        // The record first, so that no temporary file is ever there unrecorded.
        if (!CreateRecord(w, tempName, folderStat, resolved.folder)) continue;
        w.tempName = tempName;
        // Never wider than the file it replaces, not even for a moment.
        const int fd =
            ::openat(folder, tempName.c_str(), O_RDWR | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC,
                     existing || ownFile ? 0600 : 0666);
        if (fd < 0) {
            const std::error_code err = LastError();
            w.forgetRecord();
            if (err == std::errc::file_exists) continue;
            return FileErrorFrom(err, requested);
        }
        w.fd = fd;
        w.temp = StableCopy(folderPrefix + tempName);
        w.slot = pendingFiles.mark(w.temp.get());
        // Locked while it is written, as its record is; the record names it by its inode.
        (void)::flock(fd, LOCK_EX | LOCK_NB);
        struct stat mine {};
        if (w.record.valid() && ::fstat(fd, &mine) == 0)
            (void)WriteWhole(w.record.get(), TemporaryRecordInodeLine(
                                                 static_cast<unsigned long long>(mine.st_ino)));
    }

    std::size_t written = 0;
    while (written < bytes.size()) {
        ssize_t n = ::write(w.fd, bytes.data() + written, bytes.size() - written);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0)
            return w
                .discard(n < 0 ? LastError() : std::make_error_code(std::errc::no_space_on_device))
                .error();
        written += static_cast<std::size_t>(n);
    }
    if (old.valid() && keepTail) {
        if (auto err = CopyTail(old.get(), w.fd, static_cast<off_t>(bytes.size())))
            return w.discard(err).error();
    }
    if (existing) {
        // The replaced file's owner and group where the program may set them (root saving a
        // user's file; a user's file in a group of theirs), then its permissions (a change of
        // owner clears the set-id bits).
        if (st.st_uid != ::geteuid() || st.st_gid != ::getegid()) {
            if (::fchown(w.fd, st.st_uid, st.st_gid) != 0)
                (void)::fchown(w.fd, static_cast<uid_t>(-1), st.st_gid);
        }
        (void)::fchmod(w.fd, st.st_mode & 07777);
    }

    w.folderDevice = folderStat.st_dev;
    w.folderInode = folderStat.st_ino;
    w.name = resolved.name;
    w.existed = existing;
    w.fileDevice = existing ? st.st_dev : 0;
    w.fileInode = existing ? st.st_ino : 0;
    pending.push_back(std::move(prepared));
    return true;
}

std::vector<Status> CommitWrites(std::vector<std::unique_ptr<PreparedWrite>>& pending) {
    const std::size_t n = pending.size();
    std::vector<Status> results(n);
    std::vector<int> fds(n);
    for (std::size_t i = 0; i < n; ++i)
        fds[i] = pending[i]->fd;
    const std::vector<int> flushErrors = FlushEach(fds);
    // Every write in the order added: renamed only once its bytes are on the disk.
    std::vector<std::pair<dev_t, ino_t>> folders;
    std::vector<int> folderFds;
    for (std::size_t i = 0; i < n; ++i) {
        PreparedWrite& w = *pending[i];
        if (flushErrors[i] != 0) {
            results[i] = w.discard({flushErrors[i], std::generic_category()});
            continue;
        }
        const std::pair<dev_t, ino_t> id{w.folderDevice, w.folderInode};
        if (std::find(folders.begin(), folders.end(), id) == folders.end()) {
            folders.push_back(id);
            folderFds.push_back(::dup(w.folder.get()));
        }
        results[i] = w.install();
    }
    // Then each folder once, so that the new names are on the disk too; a folder that cannot
    // be flushed fails each write into it.
    for (std::size_t f = 0; f < folders.size(); ++f) {
        const bool flushed = folderFds[f] >= 0 && ::fsync(folderFds[f]) == 0;
        const std::error_code err = flushed ? std::error_code() : LastErrorOr(std::errc::io_error);
        if (folderFds[f] >= 0) ::close(folderFds[f]);
        if (flushed) continue;
        for (std::size_t i = 0; i < n; ++i)
            if (results[i] && pending[i]->folderDevice == folders[f].first &&
                pending[i]->folderInode == folders[f].second)
                results[i] = FileErrorFrom(err, pending[i]->requested);
    }
    pending.clear();
    return results;
}

bool PendingReplaces(const std::vector<std::unique_ptr<PreparedWrite>>& pending,
                     const std::string& path) {
    return !pending.empty() && PlaceReplaced(pending, PlaceOf(path));
}

bool PendingMayChange(const std::vector<std::unique_ptr<PreparedWrite>>& pending,
                      const std::string& path) {
    if (pending.empty()) return false;
    const FilePlace place = PlaceOf(path);
    if (PlaceReplaced(pending, place)) return true;
    // A name not there yet may be one that a pending write brings under another spelling (a
    // file system that ignores case): only a folder without pending writes is sure.
    if (place.exists || !place.folderFound) return false;
    for (const auto& w : pending)
        if (place.folderDevice == w->folderDevice && place.folderInode == w->folderInode)
            return true;
    return false;
}

ImageFileBatch::ImageFileBatch() = default;

// Writes still pending remove their temporary files.
ImageFileBatch::~ImageFileBatch() = default;

void RemovePendingTemporaryFile() {
    pendingFiles.removeAll([](const char* name) { ::unlink(name); });
}

Result<std::string> ReadFileBytes(const std::string& path, std::size_t limit) {
    // Opening a FIFO waits for a writer and a device such as /dev/zero never ends: open without
    // blocking, then refuse whatever is not a regular file.
    const Descriptor fd(::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC));
    if (!fd.valid()) return FileErrorFrom(LastErrorOr(std::errc::permission_denied), path);
    struct stat st {};
    if (::fstat(fd.get(), &st) != 0 || !S_ISREG(st.st_mode)) {
        return S_ISDIR(st.st_mode)
                   ? FileErrorFrom(std::make_error_code(std::errc::is_a_directory), path)
                   : NotARegularFile(path);
    }
    std::string data;
    // Room for the whole file at once: growing by doubling would hold two copies for a while.
    data.reserve(std::min<std::uintmax_t>(static_cast<std::uintmax_t>(st.st_size), limit));
    char buffer[1 << 16];
    while (data.size() < limit) {
        const auto want = std::min<std::size_t>(sizeof buffer, limit - data.size());
        const ssize_t n = ::read(fd.get(), buffer, want);
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) return PathError(kErrDeviceIO, path);
        if (n == 0) break;
        data.append(buffer, static_cast<std::size_t>(n));
    }
    return data;
}

Result<std::string> ReadOwnFile(const std::string& path, std::size_t limit) {
    const Descriptor fd(::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_NOFOLLOW | O_CLOEXEC));
    if (!fd.valid()) {
        if (errno == ELOOP) return LinkNotFollowed(path);
        return FileErrorFrom(LastErrorOr(std::errc::permission_denied), path);
    }
    struct stat st {};
    if (::fstat(fd.get(), &st) != 0 || !S_ISREG(st.st_mode)) return NotARegularFile(path);
    return ReadStart(fd.get(), limit, path);
}

Status AppendToOwnFile(const std::string& path, const std::string& text) {
    const Descriptor fd(::open(
        path.c_str(), O_WRONLY | O_APPEND | O_CREAT | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC, 0600));
    if (!fd.valid()) {
        if (errno == ELOOP) return LinkNotFollowed(path);
        return FileErrorFrom(LastErrorOr(std::errc::permission_denied), path);
    }
    struct stat st {};
    if (::fstat(fd.get(), &st) != 0 || !S_ISREG(st.st_mode)) return NotARegularFile(path);
    if (st.st_uid != ::geteuid())
        return FileErrorFrom(std::make_error_code(std::errc::permission_denied), path);
    if (!WriteWhole(fd.get(), text)) return FileErrorFrom(LastErrorOr(std::errc::io_error), path);
    return Status();
}

Status PreparePrivateFolder(const std::string& folder, const std::string& what) {
    if (folder.empty() || folder.find('\0') != std::string::npos)
        return FileErrorFrom(std::make_error_code(std::errc::no_such_file_or_directory), folder);
    // The missing folders, from the deepest up, each made the user's alone.
    std::vector<std::string> missing;
    struct stat st {};
    for (std::string p = folder; !p.empty() && ::lstat(p.c_str(), &st) != 0 && errno == ENOENT;
         p = ParentOf(p))
        missing.push_back(p);
    for (auto made = missing.rbegin(); made != missing.rend(); ++made)
        if (::mkdir(made->c_str(), 0700) != 0 && errno != EEXIST)
            return FileErrorFrom(LastError(), folder);
    if (::stat(folder.c_str(), &st) != 0) return FileErrorFrom(LastError(), folder);
    if (!S_ISDIR(st.st_mode))
        return FileErrorFrom(std::make_error_code(std::errc::not_a_directory), folder);
    if (st.st_uid != ::geteuid())
        return PathError(kErrPermission, folder,
                         "(" + what +
                             ") belongs to another user; name a folder of your own in the "
                             "BackupFolder setting");
    const bool sticky = (st.st_mode & S_ISVTX) != 0;
    if ((st.st_mode & 022) != 0 && !sticky)
        return PathError(kErrPermission, folder,
                         "(" + what +
                             ") can be written by other users; make it yours alone (chmod 700 " +
                             folder + ") or name another in the BackupFolder setting");
    // Its names are the user's business alone too.
    if ((st.st_mode & 077) != 0 && !sticky && ::chmod(folder.c_str(), 0700) != 0)
        return FileErrorFrom(LastError(), folder);
    return Status();
}

Result<bool> CreateNewPrivateFile(const std::string& path) {
    const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600);
    if (fd >= 0) {
        ::close(fd);
        return true;
    }
    if (errno == EEXIST) return false;
    return FileErrorFrom(LastError(), path);
}

std::filesystem::path NativePath(const std::string& path) {
    return path;
}

std::string PathText(const std::filesystem::path& path) {
    return path.string();
}

std::FILE* OpenFile(const std::string& path, const char* mode) {
    return std::fopen(path.c_str(), mode);
}

} // namespace de120
