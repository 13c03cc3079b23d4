#include "files/image_file.h"

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <random>

#ifndef _WIN32
#include <climits>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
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
    return {75, "Path/File access error: " + path + " is not a regular file"};
}

// The temporary file being written, so that a signal handler can remove it.
#ifndef _WIN32
char pendingTemp[PATH_MAX];
#else
char pendingTemp[4096];
#endif
std::atomic<bool> pendingSet{false};

void MarkPending(const fs::path& temp) {
    const std::string name = temp.string();
    if (name.size() >= sizeof pendingTemp) return;
    std::copy(name.begin(), name.end(), pendingTemp);
    pendingTemp[name.size()] = '\0';
    pendingSet = true;
}

void ClearPending() {
    pendingSet = false;
}

#ifndef _WIN32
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
            return Error{70, "Permission denied: " + requested +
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
    std::vector<char> buffer(static_cast<std::size_t>(std::min<off_t>(size - from, off_t(1) << 20)));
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

// Writes head as the file's first bytes, replacing the file atomically; with keepTail the bytes
// of an existing longer file from offset head.size() on are kept.
Status WriteAtomically(const std::string& requested, const std::string& bytes, bool keepTail);

} // namespace

void RemovePendingTemporaryFile() {
    if (!pendingSet) return;
#ifndef _WIN32
    ::unlink(pendingTemp);
#else
    std::remove(pendingTemp);
#endif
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
    if (failed) return Error{57, "Device I/O error: " + path};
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
    if (in.bad()) return Error{57, "Device I/O error: " + path};
#endif
    return data;
}

Result<Image> ReadImageFile(const std::string& path) {
    auto bytes = ReadFileBytes(path, kImageSize);
    if (!bytes) return bytes.error();
    if (bytes->size() < kImageSize)
        return Error{62, "Input past end of file: " + path + " holds " +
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

Status WriteFileAtomically(const std::string& requested, const std::string& bytes) {
    return WriteAtomically(requested, bytes, false);
}

namespace {

Status WriteAtomically(const std::string& requested, const std::string& bytes, bool keepTail) {
    std::error_code ec;
    // Write through a symbolic link to the file it names, so the link stays.
    fs::path target = requested;
#ifndef _WIN32
    if (auto r = ResolveLinks(requested, target); !r) return r;
#else
    if (fs::is_symlink(fs::symlink_status(target, ec))) {
        auto resolved = fs::weakly_canonical(target, ec);
        if (!ec) target = resolved;
    }
#endif
    const auto targetStatus = fs::status(target, ec);
    if (fs::is_directory(targetStatus))
        return FileErrorFrom(std::make_error_code(std::errc::is_a_directory), requested);
    // A device node or a FIFO would be replaced by a regular file.
    if (fs::exists(targetStatus) && !fs::is_regular_file(targetStatus))
        return NotARegularFile(requested);
    fs::path folder = target.parent_path();
    if (folder.empty()) folder = ".";
    if (!fs::is_directory(fs::status(folder, ec)))
        return Error{76, "Path not found: " + requested};

#ifndef _WIN32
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
#else
    if (fs::exists(target, ec) &&
        (fs::status(target, ec).permissions() & fs::perms::owner_write) == fs::perms::none)
        return FileErrorFrom(std::make_error_code(std::errc::permission_denied), requested);
#endif

    std::random_device rd;
    fs::path temp;
    for (int attempt = 0; attempt < 16 && temp.empty(); ++attempt) {
        fs::path candidate =
            folder / ("." + target.filename().string() + ".tmp" + std::to_string(rd() % 1000000));
        if (!fs::exists(fs::symlink_status(candidate, ec))) temp = candidate;
    }
    if (temp.empty()) return Error{75, "Path/File access error: " + requested};

#ifndef _WIN32
    int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
    if (fd < 0) return FileErrorFrom(LastError(), requested);
    MarkPending(temp);
    std::size_t written = 0;
    while (written < bytes.size()) {
        ssize_t n = ::write(fd, bytes.data() + written, bytes.size() - written);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) {
            auto err = n < 0 ? LastError() : std::make_error_code(std::errc::no_space_on_device);
            ::close(fd);
            ::unlink(temp.c_str());
            ClearPending();
            return FileErrorFrom(err, requested);
        }
        written += static_cast<std::size_t>(n);
    }
    if (tail >= 0) {
        if (auto err = CopyTail(tail, fd, static_cast<off_t>(bytes.size()))) {
            ::close(fd);
            ::unlink(temp.c_str());
            ClearPending();
            return FileErrorFrom(err, requested);
        }
    }
    // Keep an existing file's permissions.
    if (existing) (void)::fchmod(fd, existingMode & 07777);
    if (::fsync(fd) != 0 || ::close(fd) != 0) {
        auto err = LastError();
        ::unlink(temp.c_str());
        ClearPending();
        return FileErrorFrom(err, requested);
    }
#else
    {
        MarkPending(temp);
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
            ClearPending();
            return Error{75, "Path/File access error: " + requested};
        }
    }
#endif
    fs::rename(temp, target, ec);
    if (ec) {
        std::error_code ignored;
        fs::remove(temp, ignored);
        ClearPending();
        return FileErrorFrom(ec, requested);
    }
    ClearPending();
    return Status();
}

} // namespace

Status WriteImageFile(const Image& mem, const std::string& path) {
    // An existing longer file keeps its bytes from offset 7392 on.
    return WriteAtomically(path, std::string(reinterpret_cast<const char*>(mem.data()), kImageSize),
                           true);
}

} // namespace de120
