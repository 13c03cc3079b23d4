// Image files on POSIX systems: every step relative to an open folder, links followed one at a
// time under the shared-folder rule, a temporary file locked while it is written, one syncfs for
// a batch where that flushes.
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
#include <sys/statfs.h>
#include <sys/utsname.h>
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

// The temporary files being written, so that a signal handler can remove them: each slot holds
// the full name of one (owned by the write, which clears the slot before freeing it) or null.
constexpr std::size_t kPendingSlots = 2 * ImageFileBatch::kMaxPending;
std::atomic<const char*> pendingTemps[kPendingSlots];

// Takes a free slot for name; -1 when none is free.
int MarkPending(const char* name) {
    for (std::size_t i = 0; i < kPendingSlots; ++i) {
        const char* expected = nullptr;
        if (pendingTemps[i].compare_exchange_strong(expected, name)) return static_cast<int>(i);
    }
    return -1;
}

void ClearPending(int slot) {
    if (slot >= 0) pendingTemps[slot] = nullptr;
}

// Counts the calls of RemovePendingTemporaryFile: a write prepared before one is not put in
// place after it, even should its file still be there.
std::atomic<unsigned> removals{0};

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
    return {kErrPathFileAccess,
            "Path/File access error: " + requested + " changed while it was being saved"};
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
Status ResolvePath(const std::string& requested, bool sharedFolderRule, ResolvedPath& out) {
    if (requested.empty() || requested.find('\0') != std::string::npos)
        return FileErrorFrom(std::make_error_code(std::errc::no_such_file_or_directory), requested);
    std::string current; // "" is the root folder
    if (requested[0] != '/') {
        char buffer[PATH_MAX];
        if (!::getcwd(buffer, sizeof buffer))
            return Error{kErrPathNotFound, "Path not found: " + requested};
        current = buffer;
        if (current == "/") current.clear();
    }
    struct stat currentStat {};
    if (::stat(current.empty() ? "/" : current.c_str(), &currentStat) != 0)
        return Error{kErrPathNotFound, "Path not found: " + requested};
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
                return Error{kErrPathNotFound, "Path not found: " + requested};
            continue;
        }
        const std::string next = current + "/" + part;
        struct stat st {};
        if (::lstat(next.c_str(), &st) != 0) {
            if (!rest.empty()) return Error{kErrPathNotFound, "Path not found: " + requested};
            out.folder = current.empty() ? "/" : current;
            out.name = part;
            out.folderStat = currentStat;
            return Status();
        }
        if (S_ISLNK(st.st_mode)) {
            if (++links > 40)
                return FileErrorFrom(std::make_error_code(std::errc::too_many_symbolic_link_levels),
                                     requested);
            if (sharedFolderRule && (currentStat.st_mode & S_ISVTX) &&
                (currentStat.st_mode & S_IWOTH) && st.st_uid != ::geteuid() &&
                st.st_uid != currentStat.st_uid)
                return Error{kErrPermission,
                             "Permission denied: " + requested +
                                 " is a link that another user made in a shared folder; it "
                                 "is not followed"};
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
        if (!S_ISDIR(st.st_mode)) return Error{kErrPathNotFound, "Path not found: " + requested};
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
        if (n < 0) return Error{kErrDeviceIO, "Device I/O error: " + path};
        if (n == 0) break;
        data.append(buffer, static_cast<std::size_t>(n));
    }
    return data;
}

// True when name is what earlier versions of the program named a temporary file: "." + the name
// of a file in folder + ".tmp" + up to six digits.
bool IsEarlierTemporaryName(int folder, const std::string& name) {
    const std::size_t tmp = name.rfind(".tmp");
    if (name.size() < 2 || name[0] != '.' || tmp == std::string::npos || tmp < 2) return false;
    const std::string digits = name.substr(tmp + 4);
    if (digits.empty() || digits.size() > 6 ||
        !std::all_of(digits.begin(), digits.end(), [](char c) { return c >= '0' && c <= '9'; }))
        return false;
    struct stat target {};
    return ::fstatat(folder, name.substr(1, tmp - 1).c_str(), &target, AT_SYMLINK_NOFOLLOW) == 0;
}

// Removes the temporary files of ours in folder that no write holds any more (a program ended
// by a kill or a power cut left them): a write holds a lock on its file while it exists. Those
// of earlier versions, which took no lock, go once they are a minute old.
void RemoveStaleTemporaryFiles(int folder) {
    const int listing = ::openat(folder, ".", O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (listing < 0) return;
    DIR* dir = ::fdopendir(listing);
    if (!dir) {
        ::close(listing);
        return;
    }
    const std::time_t aMinuteAgo = std::time(nullptr) - 60;
    while (const dirent* entry = ::readdir(dir)) {
        const std::string name = entry->d_name;
        const bool ours = IsTemporaryName(name);
        if (!ours && !IsEarlierTemporaryName(folder, name)) continue;
        Descriptor fd(
            ::openat(folder, name.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC));
        struct stat st {};
        if (!fd.valid() || ::fstat(fd.get(), &st) != 0 || !S_ISREG(st.st_mode) ||
            st.st_uid != ::geteuid())
            continue;
        if (!ours && st.st_mtime > aMinuteAgo) continue;
        if (::flock(fd.get(), LOCK_EX | LOCK_NB) != 0) continue; // a write in progress
        struct stat now {};
        if (::fstatat(folder, name.c_str(), &now, AT_SYMLINK_NOFOLLOW) == 0 && SameFile(st, now))
            ::unlinkat(folder, name.c_str(), 0);
    }
    ::closedir(dir);
}

} // namespace

// One atomic write on its way: checked, its temporary file written but not yet flushed or renamed.
struct PreparedWrite {
    std::string requested;
    Descriptor folder;
    std::string tempName;         // in folder
    std::unique_ptr<char[]> temp; // its full name; its address is in a pending slot
    int fd = -1;
    int slot = -1;
    unsigned removalsBefore = removals.load();
    dev_t device = 0; // of the temporary file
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

    // Removes and closes the temporary file; the error for err.
    Status discard(const std::error_code& err) {
        if (fd >= 0) {
            ::unlinkat(folder.get(), tempName.c_str(), 0);
            ::close(fd);
        }
        fd = -1;
        ClearPending(slot);
        slot = -1;
        temp.reset();
        return err ? Status(FileErrorFrom(err, requested)) : Status();
    }

    // Renames the temporary file, whose bytes are on the disk, into place. It stays open (and
    // locked) until then, so no other program takes it for one left behind.
    Status install() {
        if (removals.load() != removalsBefore)
            return discard(std::make_error_code(std::errc::interrupted));
        if (::renameat(folder.get(), tempName.c_str(), folder.get(), name.c_str()) != 0)
            return discard(LastError());
        ::close(fd);
        fd = -1;
        ClearPending(slot);
        slot = -1;
        temp.reset();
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

// True when syncfs on a file of fd's file system puts every file of it on the disk and reports
// a failure to write any of them back: local disk file systems, on a kernel that reports
// write-back failures through syncfs (5.8 on). Elsewhere each file is flushed on its own.
bool SyncfsFlushes(int fd) {
    static const bool reports = [] {
        struct utsname u {};
        if (::uname(&u) != 0) return false;
        int major = 0, minor = 0;
        if (std::sscanf(u.release, "%d.%d", &major, &minor) != 2) return false;
        return major > 5 || (major == 5 && minor >= 8);
    }();
    if (!reports) return false;
    struct statfs fs {};
    if (::fstatfs(fd, &fs) != 0) return false;
    switch (static_cast<unsigned long>(fs.f_type)) {
    case 0xEF53UL:     // ext2, ext3, ext4
    case 0x58465342UL: // xfs
    case 0x9123683EUL: // btrfs
    case 0xF2F52010UL: // f2fs
    case 0x01021994UL: // tmpfs
        return true;
    default:
        return false;
    }
}

} // namespace

namespace {

// PrepareWrite; with waitFor, a write that replaces the file one of those replaces sets waits and
// does nothing, so that it can wait until they are in place. The check uses the same look-up of
// the path as the write.
Status PrepareWriteUnlessReplacing(const std::string& requested, const std::string& bytes,
                                   bool keepTail, const ReplacedFile* replaced,
                                   std::set<std::string>& cleaned,
                                   const std::vector<std::unique_ptr<PreparedWrite>>* waitFor,
                                   bool& waits, PreparedWrite& w) {
    waits = false;
    w.requested = requested;
    // Write through symbolic links to the file they name, so the links stay.
    ResolvedPath resolved;
    if (auto r = ResolvePath(requested, true, resolved); !r) return r;
    // From here on everything is relative to the folder, opened once and checked to be the one
    // the links led to: a link put in place meanwhile is not followed.
    w.folder = Descriptor(::open(resolved.folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    struct stat folderStat {};
    if (!w.folder.valid()) return Error{kErrPathNotFound, "Path not found: " + requested};
    if (::fstat(w.folder.get(), &folderStat) != 0 || !SameFile(folderStat, resolved.folderStat))
        return ChangedMeanwhile(requested);
    const int folder = w.folder.get();
    const char* name = resolved.name.c_str();

    struct stat st {};
    const bool existing = ::fstatat(folder, name, &st, AT_SYMLINK_NOFOLLOW) == 0;
    if (existing && S_ISLNK(st.st_mode)) return ChangedMeanwhile(requested);
    // Before anything that depends on the file there: a pending write may change it.
    if (waitFor) {
        FilePlace place;
        place.folderFound = true;
        place.folderDevice = folderStat.st_dev;
        place.folderInode = folderStat.st_ino;
        place.name = resolved.name;
        place.exists = existing;
        place.fileDevice = st.st_dev;
        place.fileInode = st.st_ino;
        if (PlaceReplaced(*waitFor, place)) {
            waits = true;
            return Status();
        }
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
            return kept;
    }

    // Once per folder in a batch: a batch of many files in one folder reads it once.
    const std::string folderKey =
        std::to_string(folderStat.st_dev) + ":" + std::to_string(folderStat.st_ino);
    if (cleaned.insert(folderKey).second) RemoveStaleTemporaryFiles(folder);

    const std::string folderPrefix = resolved.folder == "/" ? "/" : resolved.folder + "/";
    for (int attempt = 0; w.fd < 0; ++attempt) {
        if (attempt == 16) return Error{kErrPathFileAccess, "Path/File access error: " + requested};
        const std::string tempName = TemporaryName();
        const std::string full = folderPrefix + tempName;
        auto fullName = std::make_unique<char[]>(full.size() + 1);
        std::copy(full.begin(), full.end(), fullName.get());
        fullName[full.size()] = '\0';
        int fd = -1;
        {
            const EndingSignalsHeld held;
            // Never wider than the file it replaces, not even for a moment.
            fd = ::openat(folder, tempName.c_str(),
                          O_RDWR | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC,
                          existing ? 0600 : 0666);
            if (fd < 0 && errno == EEXIST) continue;
            if (fd < 0) return FileErrorFrom(LastError(), requested);
            w.fd = fd;
            w.tempName = tempName;
            w.temp = std::move(fullName);
            w.slot = MarkPending(w.temp.get());
        }
        // Locked while it exists; a save elsewhere that took it for one left behind and removed
        // it before the lock was taken makes this one start again under a new name.
        struct stat mine {
        }, there{};
        if (::flock(fd, LOCK_EX | LOCK_NB) != 0 || ::fstat(fd, &mine) != 0 ||
            ::fstatat(folder, tempName.c_str(), &there, AT_SYMLINK_NOFOLLOW) != 0 ||
            !SameFile(mine, there)) {
            ::close(w.fd);
            w.fd = -1;
            ClearPending(w.slot);
            w.slot = -1;
            w.temp.reset();
            continue;
        }
        w.device = mine.st_dev;
    }

    std::size_t written = 0;
    while (written < bytes.size()) {
        ssize_t n = ::write(w.fd, bytes.data() + written, bytes.size() - written);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0)
            return w.discard(n < 0 ? LastError()
                                   : std::make_error_code(std::errc::no_space_on_device));
        written += static_cast<std::size_t>(n);
    }
    if (old.valid() && keepTail) {
        if (auto err = CopyTail(old.get(), w.fd, static_cast<off_t>(bytes.size())))
            return w.discard(err);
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
    return Status();
}

} // namespace

Status PrepareWrite(const std::string& requested, const std::string& bytes, bool keepTail,
                    const ReplacedFile* replaced, std::set<std::string>& cleaned,
                    PreparedWrite& w) {
    bool waits = false;
    return PrepareWriteUnlessReplacing(requested, bytes, keepTail, replaced, cleaned, nullptr,
                                       waits, w);
}

std::vector<Status> CommitWrites(std::vector<std::unique_ptr<PreparedWrite>>& pending) {
    const std::size_t n = pending.size();
    std::vector<Status> results(n);
    std::vector<bool> onDisk(n, false), tried(n, false);
    // One syncfs per file system that supports it and holds more than one of the files; should
    // it fail, each of its files is flushed on its own below, so the failure is told for the
    // files it hit. A lone file is flushed on its own: syncfs would flush everything else too.
    for (std::size_t i = 0; i < n; ++i) {
        if (tried[i]) continue;
        const auto sameDevice = [&](std::size_t j) {
            return pending[j]->device == pending[i]->device;
        };
        std::size_t count = 0;
        for (std::size_t j = i; j < n; ++j)
            count += sameDevice(j) ? 1 : 0;
        const bool synced =
            count > 1 && SyncfsFlushes(pending[i]->fd) && ::syncfs(pending[i]->fd) == 0;
        for (std::size_t j = i; j < n; ++j) {
            if (!sameDevice(j)) continue;
            tried[j] = true;
            onDisk[j] = synced;
        }
    }
    // Then every write in the order added: renamed only once its bytes are on the disk.
    for (std::size_t i = 0; i < n; ++i) {
        PreparedWrite& w = *pending[i];
        if (!onDisk[i] && ::fsync(w.fd) != 0)
            results[i] = w.discard(LastError());
        else
            results[i] = w.install();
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

Status ImageFileBatch::addBytes(const std::string& path, const std::string& bytes, bool keepTail,
                                const ReplacedFile* replaced) {
    auto w = std::make_unique<PreparedWrite>();
    if (auto r = PrepareWrite(path, bytes, keepTail, replaced, cleaned_, *w); !r) return r;
    pending_.push_back(std::move(w));
    return Status();
}

Result<bool> ImageFileBatch::addUnlessReplacing(const Image& mem, const std::string& path) {
    auto w = std::make_unique<PreparedWrite>();
    bool waits = false;
    // An existing longer file keeps its bytes from offset 7392 on.
    if (auto r = PrepareWriteUnlessReplacing(path, ImageBytes(mem), true, nullptr, cleaned_,
                                             &pending_, waits, *w);
        !r)
        return r.error();
    if (waits) return false;
    pending_.push_back(std::move(w));
    return true;
}

void RemovePendingTemporaryFile() {
    ++removals;
    for (auto& slot : pendingTemps) {
        const char* name = slot.load();
        if (name) ::unlink(name);
    }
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
        if (n < 0) return Error{kErrDeviceIO, "Device I/O error: " + path};
        if (n == 0) break;
        data.append(buffer, static_cast<std::size_t>(n));
    }
    return data;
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
