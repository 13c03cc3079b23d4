// Image files on Windows: the wide-character calls on full paths ("\\?\" once a path is longer
// than the classic limit), pipes and devices refused by their file type, the temporary file
// flushed with FlushFileBuffers and put in place with ReplaceFileW (which keeps the replaced
// file's attributes and security) or MoveFileExW, each file of a batch flushed on its own.
#include "files/file_error.h"
#include "files/image_file_platform.h"

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <utility>

#ifndef NOMINMAX
#define NOMINMAX
#endif
#include <windows.h>

namespace fs = std::filesystem;

namespace de120 {

namespace {

std::wstring Wide(const std::string& text) {
    if (text.empty()) return {};
    const int n =
        ::MultiByteToWideChar(CP_UTF8, 0, text.data(), static_cast<int>(text.size()), nullptr, 0);
    std::wstring wide(static_cast<std::size_t>(n), L'\0');
    ::MultiByteToWideChar(CP_UTF8, 0, text.data(), static_cast<int>(text.size()), wide.data(), n);
    return wide;
}

std::string Utf8(const std::wstring& wide) {
    if (wide.empty()) return {};
    const int n = ::WideCharToMultiByte(CP_UTF8, 0, wide.data(), static_cast<int>(wide.size()),
                                        nullptr, 0, nullptr, nullptr);
    std::string text(static_cast<std::size_t>(n), '\0');
    ::WideCharToMultiByte(CP_UTF8, 0, wide.data(), static_cast<int>(wide.size()), text.data(), n,
                          nullptr, nullptr);
    return text;
}

// The full path the wide-character calls take; past the classic length limit in the "\\?\"
// form, which the system takes as it is (so it is made full first).
std::wstring ApiPath(const std::string& path) {
    std::wstring wide = Wide(path);
    std::replace(wide.begin(), wide.end(), L'/', L'\\');
    if (wide.rfind(L"\\\\?\\", 0) == 0 || wide.rfind(L"\\\\.\\", 0) == 0) return wide;
    const DWORD n = ::GetFullPathNameW(wide.c_str(), 0, nullptr, nullptr);
    if (n == 0) return wide;
    std::wstring full(n, L'\0');
    const DWORD got = ::GetFullPathNameW(wide.c_str(), n, full.data(), nullptr);
    if (got == 0 || got >= n) return wide;
    full.resize(got);
    if (full.size() < MAX_PATH - 12 || full.rfind(L"\\\\.\\", 0) == 0) return full;
    if (full.rfind(L"\\\\", 0) == 0) return L"\\\\?\\UNC\\" + full.substr(2);
    return L"\\\\?\\" + full;
}

std::wstring FolderOf(const std::wstring& path) {
    const std::size_t slash = path.find_last_of(L'\\');
    return slash == std::wstring::npos ? std::wstring(L".") : path.substr(0, slash);
}

std::wstring NameOf(const std::wstring& path) {
    const std::size_t slash = path.find_last_of(L'\\');
    return slash == std::wstring::npos ? path : path.substr(slash + 1);
}

// The system's error as the program's errors know it.
std::error_code ErrorFrom(DWORD code) {
    switch (code) {
    case ERROR_FILE_NOT_FOUND:
    case ERROR_PATH_NOT_FOUND:
    case ERROR_INVALID_DRIVE:
    case ERROR_BAD_NETPATH:
        return std::make_error_code(std::errc::no_such_file_or_directory);
    case ERROR_ACCESS_DENIED:
    case ERROR_SHARING_VIOLATION:
    case ERROR_LOCK_VIOLATION:
    case ERROR_WRITE_PROTECT:
        return std::make_error_code(std::errc::permission_denied);
    case ERROR_DISK_FULL:
    case ERROR_HANDLE_DISK_FULL:
        return std::make_error_code(std::errc::no_space_on_device);
    case ERROR_DIRECTORY:
        return std::make_error_code(std::errc::not_a_directory);
    case ERROR_FILE_EXISTS:
    case ERROR_ALREADY_EXISTS:
        return std::make_error_code(std::errc::file_exists);
    default:
        return {static_cast<int>(code), std::system_category()};
    }
}

std::error_code LastError() {
    return ErrorFrom(::GetLastError());
}

// A handle, closed at the end of its scope.
class Handle {
  public:
    Handle() = default;
    explicit Handle(HANDLE h) : h_(h) {}
    ~Handle() { reset(); }
    Handle(Handle&& other) noexcept : h_(std::exchange(other.h_, INVALID_HANDLE_VALUE)) {}
    Handle& operator=(Handle&& other) noexcept {
        if (this != &other) {
            reset();
            h_ = std::exchange(other.h_, INVALID_HANDLE_VALUE);
        }
        return *this;
    }
    HANDLE get() const { return h_; }
    bool valid() const { return h_ != INVALID_HANDLE_VALUE && h_ != nullptr; }
    void reset() {
        if (valid()) ::CloseHandle(h_);
        h_ = INVALID_HANDLE_VALUE;
    }

  private:
    HANDLE h_ = INVALID_HANDLE_VALUE;
};

// The temporary files being written, so that a console event handler can remove them: each
// slot holds the full name of one (owned by the write, which clears the slot first) or null.
constexpr std::size_t kPendingSlots = 2 * ImageFileBatch::kMaxPending;
std::atomic<const wchar_t*> pendingTemps[kPendingSlots];

int MarkPending(const wchar_t* name) {
    for (std::size_t i = 0; i < kPendingSlots; ++i) {
        const wchar_t* expected = nullptr;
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

bool ReadAt(HANDLE h, std::uint64_t at, char* buffer, DWORD want, DWORD& got) {
    OVERLAPPED where{};
    where.Offset = static_cast<DWORD>(at & 0xFFFFFFFFu);
    where.OffsetHigh = static_cast<DWORD>(at >> 32);
    got = 0;
    if (::ReadFile(h, buffer, want, &got, &where)) return true;
    return ::GetLastError() == ERROR_HANDLE_EOF;
}

std::error_code WriteAll(HANDLE h, std::uint64_t at, const char* data, std::size_t size) {
    while (size > 0) {
        OVERLAPPED where{};
        where.Offset = static_cast<DWORD>(at & 0xFFFFFFFFu);
        where.OffsetHigh = static_cast<DWORD>(at >> 32);
        const DWORD want = static_cast<DWORD>(std::min<std::size_t>(size, 1u << 20));
        DWORD done = 0;
        if (!::WriteFile(h, data, want, &done, &where)) return LastError();
        if (done == 0) return std::make_error_code(std::errc::no_space_on_device);
        data += done;
        at += done;
        size -= done;
    }
    return {};
}

// At most limit bytes of an open file, from its start.
Result<std::string> ReadStart(HANDLE h, std::size_t limit, const std::string& path) {
    std::string data;
    char buffer[1 << 16];
    while (data.size() < limit) {
        const auto want =
            static_cast<DWORD>(std::min<std::size_t>(sizeof buffer, limit - data.size()));
        DWORD got = 0;
        if (!ReadAt(h, data.size(), buffer, want, got))
            return Error{kErrDeviceIO, "Device I/O error: " + path};
        if (got == 0) break;
        data.append(buffer, got);
    }
    return data;
}

// Copies the bytes of source from offset from to its end into dest at the same offsets.
std::error_code CopyTail(HANDLE source, HANDLE dest, std::uint64_t from) {
    LARGE_INTEGER size{};
    if (!::GetFileSizeEx(source, &size)) return LastError();
    const auto end = static_cast<std::uint64_t>(size.QuadPart);
    if (end <= from) return {};
    std::string buffer(static_cast<std::size_t>(std::min<std::uint64_t>(end - from, 1u << 20)),
                       '\0');
    for (std::uint64_t at = from; at < end;) {
        const auto want = static_cast<DWORD>(std::min<std::uint64_t>(end - at, buffer.size()));
        DWORD got = 0;
        if (!ReadAt(source, at, buffer.data(), want, got)) return LastError();
        if (got == 0) break; // the file got shorter meanwhile
        if (auto err = WriteAll(dest, at, buffer.data(), got)) return err;
        at += got;
    }
    return {};
}

// Removes the temporary files of ours in folder that no write holds open any more (a program
// ended by the task manager or a power cut left them): a write keeps its file open, so opening
// one without sharing fails while it is written.
void RemoveStaleTemporaryFiles(const std::wstring& folder) {
    WIN32_FIND_DATAW found{};
    const std::wstring pattern =
        folder + L"\\" + Wide(kTemporaryPrefix) + L"*" + Wide(kTemporarySuffix);
    HANDLE search = ::FindFirstFileW(pattern.c_str(), &found);
    if (search == INVALID_HANDLE_VALUE) return;
    do {
        if (found.dwFileAttributes & (FILE_ATTRIBUTE_DIRECTORY | FILE_ATTRIBUTE_REPARSE_POINT))
            continue;
        if (!IsTemporaryName(Utf8(found.cFileName))) continue;
        const std::wstring path = folder + L"\\" + found.cFileName;
        // Deleted as this handle closes, if no one else has it open.
        const HANDLE h =
            ::CreateFileW(path.c_str(), DELETE, 0, nullptr, OPEN_EXISTING,
                          FILE_FLAG_DELETE_ON_CLOSE | FILE_FLAG_OPEN_REPARSE_POINT, nullptr);
        if (h != INVALID_HANDLE_VALUE) ::CloseHandle(h);
    } while (::FindNextFileW(search, &found));
    ::FindClose(search);
}

// A file's identity: its volume and its index there.
struct FileId {
    bool known = false;
    DWORD volume = 0;
    DWORD high = 0, low = 0;
    bool operator==(const FileId& o) const {
        return known && o.known && volume == o.volume && high == o.high && low == o.low;
    }
};

FileId IdOf(HANDLE h) {
    BY_HANDLE_FILE_INFORMATION info{};
    FileId id;
    if (!::GetFileInformationByHandle(h, &info)) return id;
    id.known = true;
    id.volume = info.dwVolumeSerialNumber;
    id.high = info.nFileIndexHigh;
    id.low = info.nFileIndexLow;
    return id;
}

FileId IdOfPath(const std::wstring& path) {
    Handle h(::CreateFileW(path.c_str(), 0, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE,
                           nullptr, OPEN_EXISTING, FILE_FLAG_BACKUP_SEMANTICS, nullptr));
    return h.valid() ? IdOf(h.get()) : FileId{};
}

bool SamePathText(const std::wstring& a, const std::wstring& b) {
    return ::CompareStringOrdinal(a.c_str(), static_cast<int>(a.size()), b.c_str(),
                                  static_cast<int>(b.size()), TRUE) == CSTR_EQUAL;
}

// The file that an open handle is, by its final name (links followed).
std::wstring FinalPathOf(HANDLE h, const std::wstring& fallback) {
    const DWORD n = ::GetFinalPathNameByHandleW(h, nullptr, 0, FILE_NAME_NORMALIZED);
    if (n == 0) return fallback;
    std::wstring path(n, L'\0');
    const DWORD got = ::GetFinalPathNameByHandleW(h, path.data(), n, FILE_NAME_NORMALIZED);
    if (got == 0 || got >= n) return fallback;
    path.resize(got);
    return path;
}

} // namespace

// One atomic write on its way: checked, its temporary file written but not yet flushed or renamed.
struct PreparedWrite {
    std::string requested;
    std::wstring target;
    std::unique_ptr<wchar_t[]> temp; // its address is in a pending slot while the file exists
    Handle file;
    int slot = -1;
    unsigned removalsBefore = removals.load();
    bool existed = false;
    FileId replacedId;

    PreparedWrite() = default;
    PreparedWrite(const PreparedWrite&) = delete;
    PreparedWrite& operator=(const PreparedWrite&) = delete;
    ~PreparedWrite() { (void)discard({}); }

    Status discard(const std::error_code& err) {
        if (file.valid()) {
            // Opened with delete sharing: removed now, or as the handle closes.
            ::DeleteFileW(temp.get());
            file.reset();
        }
        ClearPending(slot);
        slot = -1;
        temp.reset();
        return err ? Status(FileErrorFrom(err, requested)) : Status();
    }

    // Puts the temporary file, whose bytes are on the disk, in place. It stays open until then,
    // so no other program takes it for one left behind.
    Status install() {
        if (removals.load() != removalsBefore)
            return discard(std::make_error_code(std::errc::interrupted));
        bool done = false;
        if (existed)
            done = ::ReplaceFileW(target.c_str(), temp.get(), nullptr,
                                  REPLACEFILE_IGNORE_MERGE_ERRORS, nullptr, nullptr) != 0;
        if (!done && !::MoveFileExW(temp.get(), target.c_str(),
                                    MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH)) {
            const std::error_code err = LastError();
            const DWORD attributes = ::GetFileAttributesW(target.c_str());
            if (attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_DIRECTORY))
                return discard(std::make_error_code(std::errc::is_a_directory));
            return discard(err);
        }
        file.reset();
        ClearPending(slot);
        slot = -1;
        temp.reset();
        return Status();
    }
};

Status PrepareWrite(const std::string& requested, const std::string& bytes, bool keepTail,
                    const ReplacedFile* replaced, std::set<std::string>& cleaned,
                    PreparedWrite& w) {
    w.requested = requested;
    if (requested.empty() || requested.find('\0') != std::string::npos)
        return FileErrorFrom(std::make_error_code(std::errc::no_such_file_or_directory), requested);
    std::wstring target = ApiPath(requested);

    // The file there now, opened once: its type, its attributes, its tail and the copy handed
    // to replaced all come from this handle. A link leads to the file it names.
    Handle old(::CreateFileW(target.c_str(), GENERIC_READ,
                             FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr,
                             OPEN_EXISTING, FILE_FLAG_BACKUP_SEMANTICS, nullptr));
    bool existing = old.valid();
    if (!existing) {
        const DWORD code = ::GetLastError();
        if (code == ERROR_PATH_NOT_FOUND || code == ERROR_INVALID_NAME ||
            code == ERROR_INVALID_DRIVE || code == ERROR_BAD_NETPATH)
            return Error{kErrPathNotFound, "Path not found: " + requested};
        if (code != ERROR_FILE_NOT_FOUND) {
            // There, but not to be read: it cannot be replaced safely either.
            const DWORD attributes = ::GetFileAttributesW(target.c_str());
            if (attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_DIRECTORY))
                return FileErrorFrom(std::make_error_code(std::errc::is_a_directory), requested);
            return FileErrorFrom(ErrorFrom(code), requested);
        }
    } else {
        // Pipes, consoles, the null device and other devices would be replaced by a file.
        if (::GetFileType(old.get()) != FILE_TYPE_DISK) return NotARegularFile(requested);
        BY_HANDLE_FILE_INFORMATION info{};
        if (!::GetFileInformationByHandle(old.get(), &info))
            return FileErrorFrom(LastError(), requested);
        if (info.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY)
            return FileErrorFrom(std::make_error_code(std::errc::is_a_directory), requested);
        // A read-only file stays read-only: replacing it would bypass its protection.
        if (info.dwFileAttributes & FILE_ATTRIBUTE_READONLY)
            return FileErrorFrom(std::make_error_code(std::errc::permission_denied), requested);
        w.replacedId = IdOf(old.get());
        target = FinalPathOf(old.get(), target);
    }
    const std::wstring folder = FolderOf(target);
    const DWORD folderAttributes = ::GetFileAttributesW(folder.c_str());
    if (folderAttributes == INVALID_FILE_ATTRIBUTES ||
        !(folderAttributes & FILE_ATTRIBUTE_DIRECTORY))
        return Error{kErrPathNotFound, "Path not found: " + requested};
    w.target = target;
    w.existed = existing;

    if (existing && replaced && replaced->keep) {
        if (auto kept = replaced->keep(ReadStart(old.get(), replaced->limit, requested)); !kept)
            return kept;
    }

    // Once per folder in a batch: a batch of many files in one folder reads it once.
    std::wstring folderKey = folder;
    if (!folderKey.empty())
        ::CharLowerBuffW(folderKey.data(), static_cast<DWORD>(folderKey.size()));
    if (cleaned.insert(Utf8(folderKey)).second) RemoveStaleTemporaryFiles(folder);

    for (int attempt = 0; !w.file.valid(); ++attempt) {
        if (attempt == 16) return Error{kErrPathFileAccess, "Path/File access error: " + requested};
        const std::wstring temp = folder + L"\\" + Wide(TemporaryName());
        auto name = std::make_unique<wchar_t[]>(temp.size() + 1);
        std::copy(temp.begin(), temp.end(), name.get());
        name[temp.size()] = L'\0';
        // Delete sharing only: the console event handler may remove it, and the rename may
        // move it, while it is open; nothing else opens it.
        HANDLE h =
            ::CreateFileW(name.get(), GENERIC_READ | GENERIC_WRITE | DELETE, FILE_SHARE_DELETE,
                          nullptr, CREATE_NEW, FILE_ATTRIBUTE_NORMAL, nullptr);
        if (h == INVALID_HANDLE_VALUE) {
            const DWORD code = ::GetLastError();
            if (code == ERROR_FILE_EXISTS || code == ERROR_ALREADY_EXISTS) continue;
            return FileErrorFrom(ErrorFrom(code), requested);
        }
        w.file = Handle(h);
        w.temp = std::move(name);
        w.slot = MarkPending(w.temp.get());
    }

    if (auto err = WriteAll(w.file.get(), 0, bytes.data(), bytes.size())) return w.discard(err);
    if (existing && keepTail) {
        if (auto err = CopyTail(old.get(), w.file.get(), bytes.size())) return w.discard(err);
    }
    return Status();
}

std::vector<Status> CommitWrites(std::vector<std::unique_ptr<PreparedWrite>>& pending) {
    // No flush of a whole volume here: each file is flushed on its own, then put in place.
    std::vector<Status> results(pending.size());
    for (std::size_t i = 0; i < pending.size(); ++i) {
        PreparedWrite& w = *pending[i];
        if (!::FlushFileBuffers(w.file.get()))
            results[i] = w.discard(LastError());
        else
            results[i] = w.install();
    }
    pending.clear();
    return results;
}

bool PendingReplaces(const std::vector<std::unique_ptr<PreparedWrite>>& pending,
                     const std::string& path) {
    const std::wstring full = ApiPath(path);
    const FileId id = IdOfPath(full);
    for (const auto& w : pending) {
        if (SamePathText(full, w->target) || (w->existed && id == w->replacedId)) return true;
        // The same name by another spelling ("\\?\" or not).
        if (SamePathText(NameOf(full), NameOf(w->target)) &&
            IdOfPath(FolderOf(full)) == IdOfPath(FolderOf(w->target)))
            return true;
    }
    return false;
}

bool PendingMayChange(const std::vector<std::unique_ptr<PreparedWrite>>& pending,
                      const std::string& path) {
    if (PendingReplaces(pending, path)) return true;
    // A name not there yet may be one that a pending write brings under another spelling.
    const std::wstring full = ApiPath(path);
    if (IdOfPath(full).known) return false;
    const FileId folder = IdOfPath(FolderOf(full));
    if (!folder.known) return false;
    for (const auto& w : pending)
        if (IdOfPath(FolderOf(w->target)) == folder) return true;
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
    if (replaces(path)) return false;
    if (auto r = add(mem, path); !r) return r.error();
    return true;
}

void RemovePendingTemporaryFile() {
    ++removals;
    for (auto& slot : pendingTemps) {
        const wchar_t* name = slot.load();
        if (name) ::DeleteFileW(name);
    }
}

Result<std::string> ReadFileBytes(const std::string& path, std::size_t limit) {
    if (path.empty() || path.find('\0') != std::string::npos)
        return FileErrorFrom(std::make_error_code(std::errc::no_such_file_or_directory), path);
    Handle h(::CreateFileW(ApiPath(path).c_str(), GENERIC_READ,
                           FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr,
                           OPEN_EXISTING, FILE_FLAG_BACKUP_SEMANTICS, nullptr));
    if (!h.valid()) return FileErrorFrom(LastError(), path);
    // A pipe waits for a writer and a device such as the console never ends.
    if (::GetFileType(h.get()) != FILE_TYPE_DISK) return NotARegularFile(path);
    BY_HANDLE_FILE_INFORMATION info{};
    if (!::GetFileInformationByHandle(h.get(), &info)) return FileErrorFrom(LastError(), path);
    if (info.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY)
        return FileErrorFrom(std::make_error_code(std::errc::is_a_directory), path);
    const std::uint64_t size =
        (static_cast<std::uint64_t>(info.nFileSizeHigh) << 32) | info.nFileSizeLow;
    std::string data;
    // Room for the whole file at once: growing by doubling would hold two copies for a while.
    data.reserve(static_cast<std::size_t>(std::min<std::uint64_t>(size, limit)));
    char buffer[1 << 16];
    while (data.size() < limit) {
        const auto want =
            static_cast<DWORD>(std::min<std::size_t>(sizeof buffer, limit - data.size()));
        DWORD got = 0;
        if (!::ReadFile(h.get(), buffer, want, &got, nullptr))
            return Error{kErrDeviceIO, "Device I/O error: " + path};
        if (got == 0) break;
        data.append(buffer, got);
    }
    return data;
}

Result<bool> CreateNewPrivateFile(const std::string& path) {
    // The user's own folders are private by their security settings, which a new file inherits.
    const HANDLE h = ::CreateFileW(ApiPath(path).c_str(), GENERIC_WRITE, 0, nullptr, CREATE_NEW,
                                   FILE_ATTRIBUTE_NORMAL, nullptr);
    if (h != INVALID_HANDLE_VALUE) {
        ::CloseHandle(h);
        return true;
    }
    const DWORD code = ::GetLastError();
    if (code == ERROR_FILE_EXISTS || code == ERROR_ALREADY_EXISTS) return false;
    return FileErrorFrom(ErrorFrom(code), path);
}

std::filesystem::path NativePath(const std::string& path) {
    return fs::path(Wide(path));
}

std::string PathText(const std::filesystem::path& path) {
    return Utf8(path.wstring());
}

std::FILE* OpenFile(const std::string& path, const char* mode) {
    return ::_wfopen(ApiPath(path).c_str(), Wide(mode).c_str());
}

} // namespace de120
