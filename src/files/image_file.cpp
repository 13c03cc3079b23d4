#include "files/image_file.h"

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <memory>
#include <random>

#ifndef _WIN32
#include <climits>
#include <csignal>
#include <pthread.h>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <sys/statfs.h>
#include <sys/utsname.h>
#include <unistd.h>
#include <vector>
#endif

namespace fs = std::filesystem;

namespace de120 {

namespace {

std::error_code LastError() {
    return {errno, std::generic_category()};
}

Error NotARegularFile(const std::string& path) {
    return {kErrPathFileAccess, "Path/File access error: " + path + " is not a regular file"};
}

// The temporary files being written, so that a signal handler can remove them: each slot holds
// the name of one (owned by the write, which clears the slot before freeing it) or null.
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

#ifndef _WIN32
// Holds back the signals that end a program (Ctrl+C, kill, a closed terminal) while a temporary
// file is created and registered: a signal between the two would leave a file the handler cannot
// know of. A held signal arrives once the scope ends.
class EndingSignalsHeld {
  public:
    EndingSignalsHeld() {
        sigset_t held;
        sigemptyset(&held);
        for (int s : {SIGINT, SIGTERM, SIGHUP})
            sigaddset(&held, s);
        pthread_sigmask(SIG_BLOCK, &held, &previous_);
    }
    ~EndingSignalsHeld() { pthread_sigmask(SIG_SETMASK, &previous_, nullptr); }
    EndingSignalsHeld(const EndingSignalsHeld&) = delete;
    EndingSignalsHeld& operator=(const EndingSignalsHeld&) = delete;

  private:
    sigset_t previous_;
};

// Follows the symbolic links at requested one at a time under the rule the kernel applies with
// fs.protected_symlinks: a link in a sticky folder that everyone may write is followed only when
// the user running the program or the folder's owner owns it, so a link planted there by another
// user cannot redirect the save. A link anywhere else is followed.
Status ResolveLinks(const std::string& requested, fs::path& target) {
    target = requested;
    for (int hops = 0;; ++hops) {
        struct stat link {};
        if (::lstat(target.c_str(), &link) != 0 || !S_ISLNK(link.st_mode)) return Status();
        if (hops == 40)
            return FileErrorFrom(
                std::make_error_code(std::errc::too_many_symbolic_link_levels), requested);
        fs::path folder = target.parent_path();
        if (folder.empty()) folder = ".";
        struct stat dir {};
        if (::stat(folder.c_str(), &dir) == 0 && (dir.st_mode & S_ISVTX) &&
            (dir.st_mode & S_IWOTH) && link.st_uid != ::geteuid() && link.st_uid != dir.st_uid)
            return Error{kErrPermission, "Permission denied: " + requested +
                                             " is a link that another user made in a shared "
                                             "folder; it is not followed"};
        std::error_code ec;
        const fs::path next = fs::read_symlink(target, ec);
        if (ec) return FileErrorFrom(ec, requested);
        target = next.is_absolute() ? next : folder / next;
    }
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
#endif

} // namespace

void RemovePendingTemporaryFile() {
    for (auto& slot : pendingTemps) {
        const char* name = slot.load();
        if (!name) continue;
#ifndef _WIN32
        ::unlink(name);
#else
        std::remove(name);
#endif
    }
}

Result<std::string> ReadFileBytes(const std::string& path, std::size_t limit) {
    std::error_code ec;
    auto status = fs::status(path, ec);
    if (ec) return FileErrorFrom(ec, path);
    if (fs::is_directory(status))
        return FileErrorFrom(std::make_error_code(std::errc::is_a_directory), path);
#ifndef _WIN32
    // Opening a FIFO waits for a writer and a device such as /dev/zero never ends: open without
    // blocking, then refuse whatever is not a regular file.
    const int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) {
        auto err = LastError();
        if (!err) err = std::make_error_code(std::errc::permission_denied);
        return FileErrorFrom(err, path);
    }
    struct stat st {};
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
        const bool folder = S_ISDIR(st.st_mode);
        ::close(fd);
        return folder ? FileErrorFrom(std::make_error_code(std::errc::is_a_directory), path)
                   : NotARegularFile(path);
    }
    std::string data;
    // Room for the whole file at once: growing by doubling would hold two copies for a while.
    data.reserve(std::min<std::uintmax_t>(static_cast<std::uintmax_t>(st.st_size), limit));
    char buffer[1 << 16];
    bool failed = false;
    while (data.size() < limit) {
        const auto want = std::min<std::size_t>(sizeof buffer, limit - data.size());
        const ssize_t n = ::read(fd, buffer, want);
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) failed = true;
        if (n <= 0) break;
        data.append(buffer, static_cast<std::size_t>(n));
    }
    ::close(fd);
    if (failed) return Error{kErrDeviceIO, "Device I/O error: " + path};
#else
    if (!fs::is_regular_file(status)) return NotARegularFile(path);
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        auto err = LastError();
        if (!err) err = std::make_error_code(std::errc::permission_denied);
        return FileErrorFrom(err, path);
    }
    std::string data;
    // Room for the whole file at once: growing by doubling would hold two copies for a while.
    if (const auto size = fs::file_size(path, ec); !ec)
        data.reserve(std::min<std::uintmax_t>(size, limit));
    char buffer[1 << 16];
    while (data.size() < limit) {
        const auto want = std::min<std::size_t>(sizeof buffer, limit - data.size());
        in.read(buffer, static_cast<std::streamsize>(want));
        data.append(buffer, static_cast<std::size_t>(in.gcount()));
        if (!in) break;
    }
    if (in.bad()) return Error{kErrDeviceIO, "Device I/O error: " + path};
#endif
    return data;
}

Result<Image> ReadImageFile(const std::string& path) {
    auto bytes = ReadFileBytes(path, kImageSize);
    if (!bytes) return bytes.error();
    if (bytes->size() < kImageSize)
        return Error{kErrPastEndOfFile, "Input past end of file: " + path + " holds " +
                             std::to_string(bytes->size()) +
                             " bytes, but a VR-120 image has 7392 bytes"};
    Image image{};
    std::copy(bytes->begin(), bytes->end(), image.begin());
    return image;
}

bool FileExists(const std::string& path) {
    std::error_code ec;
    return !path.empty() && fs::exists(fs::status(path, ec)) && !ec;
}

std::string AddExtensionIfNoDot(const std::string& path, const std::string& ext) {
    return path.find('.') == std::string::npos ? path + ext : path;
}

#ifndef _WIN32

// One atomic write on its way: checked, its temporary file written but not yet flushed or renamed.
struct PreparedWrite {
    std::string requested;
    fs::path target;
    std::unique_ptr<char[]> temp; // its address is in a pending slot while the file exists
    int fd = -1;
    int slot = -1;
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

    // Closes and removes the temporary file; the error for err.
    Status discard(const std::error_code& err) {
        if (fd >= 0) ::close(fd);
        fd = -1;
        if (temp) ::unlink(temp.get());
        ClearPending(slot);
        slot = -1;
        temp.reset();
        return err ? Status(FileErrorFrom(err, requested)) : Status();
    }

    // Closes the temporary file, whose bytes are on the disk, and renames it into place.
    Status install() {
        const int closing = fd;
        fd = -1;
        if (::close(closing) != 0) return discard(LastError());
        std::error_code ec;
        fs::rename(temp.get(), target, ec);
        if (ec) return discard(ec);
        ClearPending(slot);
        slot = -1;
        temp.reset();
        return Status();
    }
};

namespace {

// The file that path names once every symbolic link at its end is followed.
fs::path FollowLinks(const std::string& path) {
    fs::path p = path;
    for (int hops = 0; hops < 40; ++hops) {
        struct stat st {};
        if (::lstat(p.c_str(), &st) != 0 || !S_ISLNK(st.st_mode)) break;
        std::error_code ec;
        const fs::path next = fs::read_symlink(p, ec);
        if (ec) break;
        fs::path folder = p.parent_path();
        if (folder.empty()) folder = ".";
        p = next.is_absolute() ? next : folder / next;
    }
    return p;
}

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

FilePlace PlaceOf(const fs::path& resolved) {
    FilePlace place;
    fs::path folder = resolved.parent_path();
    if (folder.empty()) folder = ".";
    place.name = resolved.filename().string();
    struct stat st {};
    if (::stat(folder.c_str(), &st) == 0) {
        place.folderFound = true;
        place.folderDevice = st.st_dev;
        place.folderInode = st.st_ino;
    }
    if (::stat(resolved.c_str(), &st) == 0) {
        place.exists = true;
        place.fileDevice = st.st_dev;
        place.fileInode = st.st_ino;
    }
    return place;
}

// Checks the write of bytes to requested and writes them to a new temporary file beside its
// target, not yet flushed; with keepTail the bytes of an existing longer file from offset
// bytes.size() on follow. On an error nothing is left behind.
Status PrepareWrite(const std::string& requested, const std::string& bytes, bool keepTail,
                    PreparedWrite& w) {
    w.requested = requested;
    std::error_code ec;
    // Write through a symbolic link to the file it names, so the link stays.
    fs::path target = requested;
    if (auto r = ResolveLinks(requested, target); !r) return r;
    const auto targetStatus = fs::status(target, ec);
    if (fs::is_directory(targetStatus))
        return FileErrorFrom(std::make_error_code(std::errc::is_a_directory), requested);
    // A device node or a FIFO would be replaced by a regular file.
    if (fs::exists(targetStatus) && !fs::is_regular_file(targetStatus))
        return NotARegularFile(requested);
    fs::path folder = target.parent_path();
    if (folder.empty()) folder = ".";
    if (!fs::is_directory(fs::status(folder, ec))) return Error{kErrPathNotFound, "Path not found: " + requested};
    w.target = target;

    // A read-only file stays read-only: renaming over it would bypass its protection.
    struct stat st {};
    const bool existing = ::stat(target.c_str(), &st) == 0;
    const mode_t existingMode = existing ? st.st_mode : 0;
    if (existing && ((existingMode & 0222) == 0 || ::access(target.c_str(), W_OK) != 0))
        return FileErrorFrom(std::make_error_code(std::errc::permission_denied), requested);
    // An existing longer file keeps its bytes past the new ones; one we cannot read cannot be
    // replaced safely either.
    int tail = -1;
    if (keepTail && existing) {
        tail = ::open(target.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
        if (tail < 0) {
            auto err = LastError();
            if (!err) err = std::make_error_code(std::errc::permission_denied);
            return FileErrorFrom(err, requested);
        }
    }
    struct TailCloser {
        int& fd;
        ~TailCloser() {
            if (fd >= 0) ::close(fd);
        }
    } tailCloser{tail};

    std::random_device rd;
    std::string temp;
    for (int attempt = 0; attempt < 16 && temp.empty(); ++attempt) {
        fs::path candidate =
            folder / ("." + target.filename().string() + ".tmp" + std::to_string(rd() % 1000000));
        if (!fs::exists(fs::symlink_status(candidate, ec))) temp = candidate.string();
    }
    if (temp.empty()) return Error{kErrPathFileAccess, "Path/File access error: " + requested};

    auto name = std::make_unique<char[]>(temp.size() + 1);
    std::copy(temp.begin(), temp.end(), name.get());
    name[temp.size()] = '\0';
    int fd = -1;
    {
        const EndingSignalsHeld held;
        fd = ::open(name.get(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        if (fd < 0) return FileErrorFrom(LastError(), requested);
        w.fd = fd;
        w.temp = std::move(name);
        w.slot = MarkPending(w.temp.get());
    }
    std::size_t written = 0;
    while (written < bytes.size()) {
        ssize_t n = ::write(fd, bytes.data() + written, bytes.size() - written);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0)
            return w.discard(n < 0 ? LastError()
                                   : std::make_error_code(std::errc::no_space_on_device));
        written += static_cast<std::size_t>(n);
    }
    if (tail >= 0) {
        if (auto err = CopyTail(tail, fd, static_cast<off_t>(bytes.size()))) return w.discard(err);
    }
    // Keep an existing file's permissions.
    if (existing) (void)::fchmod(fd, existingMode & 07777);

    struct stat tempStat {};
    if (::fstat(fd, &tempStat) == 0) w.device = tempStat.st_dev;
    const FilePlace place = PlaceOf(target);
    w.folderDevice = place.folderDevice;
    w.folderInode = place.folderInode;
    w.name = place.name;
    w.existed = place.exists;
    w.fileDevice = place.fileDevice;
    w.fileInode = place.fileInode;
    return Status();
}

Status WriteAtomically(const std::string& requested, const std::string& bytes, bool keepTail) {
    PreparedWrite w;
    if (auto r = PrepareWrite(requested, bytes, keepTail, w); !r) return r;
    if (::fsync(w.fd) != 0) return w.discard(LastError());
    return w.install();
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

#else // _WIN32

struct PreparedWrite {
    Status done;
};

namespace {

Status WriteAtomically(const std::string& requested, const std::string& bytes, bool keepTail) {
    std::error_code ec;
    fs::path target = requested;
    if (fs::is_symlink(fs::symlink_status(target, ec))) {
        auto resolved = fs::weakly_canonical(target, ec);
        if (!ec) target = resolved;
    }
    const auto targetStatus = fs::status(target, ec);
    if (fs::is_directory(targetStatus))
        return FileErrorFrom(std::make_error_code(std::errc::is_a_directory), requested);
    if (fs::exists(targetStatus) && !fs::is_regular_file(targetStatus))
        return NotARegularFile(requested);
    fs::path folder = target.parent_path();
    if (folder.empty()) folder = ".";
    if (!fs::is_directory(fs::status(folder, ec))) return Error{kErrPathNotFound, "Path not found: " + requested};
    if (fs::exists(target, ec) &&
        (fs::status(target, ec).permissions() & fs::perms::owner_write) == fs::perms::none)
        return FileErrorFrom(std::make_error_code(std::errc::permission_denied), requested);

    std::random_device rd;
    fs::path temp;
    for (int attempt = 0; attempt < 16 && temp.empty(); ++attempt) {
        fs::path candidate =
            folder / ("." + target.filename().string() + ".tmp" + std::to_string(rd() % 1000000));
        if (!fs::exists(fs::symlink_status(candidate, ec))) temp = candidate;
    }
    if (temp.empty()) return Error{kErrPathFileAccess, "Path/File access error: " + requested};
    const std::string tempName = temp.string();
    const int slot = MarkPending(tempName.c_str());
    {
        std::ofstream out(temp, std::ios::binary | std::ios::trunc);
        out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
        if (keepTail && fs::is_regular_file(targetStatus)) {
            std::ifstream in(target, std::ios::binary);
            in.seekg(static_cast<std::streamoff>(bytes.size()));
            char chunk[1 << 16];
            while (in && out) {
                in.read(chunk, sizeof chunk);
                out.write(chunk, in.gcount());
            }
        }
        out.flush();
        if (!out) {
            out.close();
            fs::remove(temp, ec);
            ClearPending(slot);
            return Error{kErrPathFileAccess, "Path/File access error: " + requested};
        }
    }
    fs::rename(temp, target, ec);
    if (ec) {
        std::error_code ignored;
        fs::remove(temp, ignored);
        ClearPending(slot);
        return FileErrorFrom(ec, requested);
    }
    ClearPending(slot);
    return Status();
}

} // namespace

#endif

Status WriteFileAtomically(const std::string& requested, const std::string& bytes) {
    return WriteAtomically(requested, bytes, false);
}

ImageFileBatch::ImageFileBatch() = default;

// Writes still pending remove their temporary files.
ImageFileBatch::~ImageFileBatch() = default;

bool ImageFileBatch::empty() const {
    return pending_.empty();
}

bool ImageFileBatch::full() const {
    return pending_.size() >= kMaxPending;
}

#ifndef _WIN32

Status ImageFileBatch::add(const Image& mem, const std::string& path) {
    auto w = std::make_unique<PreparedWrite>();
    // An existing longer file keeps its bytes from offset 7392 on.
    if (auto r = PrepareWrite(
            path, ImageBytes(mem), true, *w);
        !r)
        return r;
    pending_.push_back(std::move(w));
    return Status();
}

bool ImageFileBatch::replaces(const std::string& path) const {
    const FilePlace place = PlaceOf(FollowLinks(path));
    for (const auto& w : pending_) {
        if (place.folderFound && place.folderDevice == w->folderDevice &&
            place.folderInode == w->folderInode && place.name == w->name)
            return true;
        if (place.exists && w->existed && place.fileDevice == w->fileDevice &&
            place.fileInode == w->fileInode)
            return true;
    }
    return false;
}

bool ImageFileBatch::mayChange(const std::string& path) const {
    if (replaces(path)) return true;
    // A name not there yet may be one that a pending write brings under another spelling (a
    // file system that ignores case): only a folder without pending writes is sure.
    const FilePlace place = PlaceOf(FollowLinks(path));
    if (place.exists || !place.folderFound) return false;
    for (const auto& w : pending_)
        if (place.folderDevice == w->folderDevice && place.folderInode == w->folderInode)
            return true;
    return false;
}

std::vector<Status> ImageFileBatch::commit() {
    const std::size_t n = pending_.size();
    std::vector<Status> results(n);
    std::vector<bool> onDisk(n, false), tried(n, false);
    // One syncfs per file system that supports it; should it fail, each of its files is flushed
    // on its own below, so the failure is told for the files it hit.
    for (std::size_t i = 0; i < n; ++i) {
        if (tried[i]) continue;
        const bool flushes = SyncfsFlushes(pending_[i]->fd);
        const bool synced = flushes && ::syncfs(pending_[i]->fd) == 0;
        for (std::size_t j = i; j < n; ++j) {
            if (pending_[j]->device != pending_[i]->device) continue;
            tried[j] = true;
            onDisk[j] = synced;
        }
    }
    // Then every write in the order added: renamed only once its bytes are on the disk.
    for (std::size_t i = 0; i < n; ++i) {
        PreparedWrite& w = *pending_[i];
        if (!onDisk[i] && ::fsync(w.fd) != 0)
            results[i] = w.discard(LastError());
        else
            results[i] = w.install();
    }
    pending_.clear();
    return results;
}

#else

Status ImageFileBatch::add(const Image& mem, const std::string& path) {
    // No shared flush here: each write is done at once, its outcome told by commit().
    Status done = WriteImageFile(mem, path);
    if (!done) return done;
    pending_.push_back(std::make_unique<PreparedWrite>());
    return Status();
}

bool ImageFileBatch::replaces(const std::string&) const {
    return false;
}

bool ImageFileBatch::mayChange(const std::string&) const {
    return false;
}

std::vector<Status> ImageFileBatch::commit() {
    std::vector<Status> results(pending_.size());
    pending_.clear();
    return results;
}

#endif

Status WriteImageFile(const Image& mem, const std::string& path) {
    // An existing longer file keeps its bytes from offset 7392 on.
    return WriteAtomically(path, ImageBytes(mem),
                           true);
}

} // namespace de120
