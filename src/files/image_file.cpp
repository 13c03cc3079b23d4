#include "files/image_file.h"

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <random>

#ifndef _WIN32
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

namespace fs = std::filesystem;

namespace de120 {

namespace {

std::error_code LastError() {
    return {errno, std::generic_category()};
}

} // namespace

FileResult ReadFileBytes(const std::string& path, std::string& out, std::size_t limit) {
    std::error_code ec;
    auto status = fs::status(path, ec);
    if (ec) return FileResult::Fail(FileErrorFrom(ec, path));
    if (fs::is_directory(status))
        return FileResult::Fail(
            FileErrorFrom(std::make_error_code(std::errc::is_a_directory), path));
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        auto err = LastError();
        if (!err) err = std::make_error_code(std::errc::permission_denied);
        return FileResult::Fail(FileErrorFrom(err, path));
    }
    std::string data;
    // Room for the whole file at once: growing by doubling would hold two copies for a while.
    if (fs::is_regular_file(status)) {
        const auto size = fs::file_size(path, ec);
        if (!ec) data.reserve(std::min<std::uintmax_t>(size, limit));
    }
    char buffer[1 << 16];
    while (data.size() < limit) {
        const auto want = std::min<std::size_t>(sizeof buffer, limit - data.size());
        in.read(buffer, static_cast<std::streamsize>(want));
        data.append(buffer, static_cast<std::size_t>(in.gcount()));
        if (!in) break;
    }
    if (in.bad()) return FileResult::Fail({57, "Device I/O error: " + path});
    out = std::move(data);
    return FileResult::Ok();
}

FileResult OpenDE120(Image& mem, const std::string& FilePath) {
    std::string bytes;
    if (auto r = ReadFileBytes(FilePath, bytes, kImageSize); !r) return r;
    if (bytes.size() < kImageSize)
        return FileResult::Fail({62, "Input past end of file: " + FilePath + " holds " +
                                         std::to_string(bytes.size()) +
                                         " bytes, but a VR-120 image has 7392 bytes"});
    std::copy(bytes.begin(), bytes.end(), mem.begin());
    return FileResult::Ok();
}

bool FileExists(const std::string& path) {
    std::error_code ec;
    return !path.empty() && fs::exists(fs::status(path, ec)) && !ec;
}

std::string AddExtensionIfNoDot(const std::string& path, const std::string& ext) {
    return path.find('.') == std::string::npos ? path + ext : path;
}

FileResult WriteFileAtomically(const std::string& requested, const std::string& bytes) {
    std::error_code ec;
    // Write through a symbolic link to the file it names, so the link stays.
    fs::path target = requested;
    if (fs::is_symlink(fs::symlink_status(target, ec))) {
        auto resolved = fs::weakly_canonical(target, ec);
        if (!ec) target = resolved;
    }
    if (fs::is_directory(fs::status(target, ec)))
        return FileResult::Fail(
            FileErrorFrom(std::make_error_code(std::errc::is_a_directory), requested));
    fs::path folder = target.parent_path();
    if (folder.empty()) folder = ".";
    if (!fs::is_directory(fs::status(folder, ec)))
        return FileResult::Fail({76, "Path not found: " + requested});

#ifndef _WIN32
    // A read-only file stays read-only: renaming over it would bypass its protection.
    struct stat st {};
    const bool existing = ::stat(target.c_str(), &st) == 0;
    const mode_t existingMode = existing ? st.st_mode : 0;
    if (existing && ((existingMode & 0222) == 0 || ::access(target.c_str(), W_OK) != 0))
        return FileResult::Fail(
            FileErrorFrom(std::make_error_code(std::errc::permission_denied), requested));
#else
    if (fs::exists(target, ec) &&
        (fs::status(target, ec).permissions() & fs::perms::owner_write) == fs::perms::none)
        return FileResult::Fail(
            FileErrorFrom(std::make_error_code(std::errc::permission_denied), requested));
#endif

    std::random_device rd;
    fs::path temp;
    for (int attempt = 0; attempt < 16 && temp.empty(); ++attempt) {
        fs::path candidate =
            folder / ("." + target.filename().string() + ".tmp" + std::to_string(rd() % 1000000));
        if (!fs::exists(fs::symlink_status(candidate, ec))) temp = candidate;
    }
    if (temp.empty()) return FileResult::Fail({75, "Path/File access error: " + requested});

#ifndef _WIN32
    int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
    if (fd < 0) return FileResult::Fail(FileErrorFrom(LastError(), requested));
    std::size_t written = 0;
    while (written < bytes.size()) {
        ssize_t n = ::write(fd, bytes.data() + written, bytes.size() - written);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) {
            auto err = n < 0 ? LastError() : std::make_error_code(std::errc::no_space_on_device);
            ::close(fd);
            ::unlink(temp.c_str());
            return FileResult::Fail(FileErrorFrom(err, requested));
        }
        written += static_cast<std::size_t>(n);
    }
    // Keep an existing file's permissions.
    if (existing) (void)::fchmod(fd, existingMode & 07777);
    if (::fsync(fd) != 0 || ::close(fd) != 0) {
        auto err = LastError();
        ::unlink(temp.c_str());
        return FileResult::Fail(FileErrorFrom(err, requested));
    }
#else
    {
        std::ofstream out(temp, std::ios::binary | std::ios::trunc);
        out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
        out.flush();
        if (!out) {
            out.close();
            fs::remove(temp, ec);
            return FileResult::Fail({75, "Path/File access error: " + requested});
        }
    }
#endif
    fs::rename(temp, target, ec);
    if (ec) {
        std::error_code ignored;
        fs::remove(temp, ignored);
        return FileResult::Fail(FileErrorFrom(ec, requested));
    }
    return FileResult::Ok();
}

FileResult WriteImageFile(const Image& mem, const std::string& path) {
    std::string bytes(reinterpret_cast<const char*>(mem.data()), kImageSize);
    // An existing longer file keeps its bytes from offset 7392 on.
    std::error_code ec;
    if (fs::is_regular_file(fs::status(path, ec))) {
        std::ifstream in(path, std::ios::binary);
        if (in) {
            in.seekg(static_cast<std::streamoff>(kImageSize));
            if (in)
                bytes.append(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
        } else {
            // An existing file we cannot read cannot be replaced safely either.
            auto err = LastError();
            if (!err) err = std::make_error_code(std::errc::permission_denied);
            return FileResult::Fail(FileErrorFrom(err, path));
        }
    }
    return WriteFileAtomically(path, bytes);
}

} // namespace de120
