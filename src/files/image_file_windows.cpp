// Image files on Windows: the wide-character calls on full paths ("\\?\" once a path is longer
// than the classic limit), pipes and devices refused by their file type, the temporary file
// recorded, flushed with FlushFileBuffers (its handle's flush, never a whole volume's) and put in
// place with ReplaceFileW (which keeps the replaced file's attributes and security) or
// MoveFileExW, each file of a batch flushed on its own.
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

PendingFiles<wchar_t> pendingFiles;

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
        if (!ReadAt(h, data.size(), buffer, want, got)) return PathError(kErrDeviceIO, path);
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

unsigned long long IndexOf(const FileId& id) {
    return (static_cast<unsigned long long>(id.high) << 32) | id.low;
}

// The folder of the records of temporary files, "%LOCALAPPDATA%\\DE120\\saving" (made when
// missing; the user's own by its security settings, as the application data folder is); empty
// when there is none: writes then go on unrecorded.
const std::wstring& RecordFolder() {
    static const std::wstring folder = []() -> std::wstring {
        const DWORD n = ::GetEnvironmentVariableW(L"LOCALAPPDATA", nullptr, 0);
        if (n == 0) return {};
        std::wstring base(n, L'\0');
        const DWORD got = ::GetEnvironmentVariableW(L"LOCALAPPDATA", base.data(), n);
        if (got == 0 || got >= n) return {};
        base.resize(got);
        std::wstring path = base + L"\\DE120";
        ::CreateDirectoryW(path.c_str(), nullptr);
        path += L"\\saving";
        ::CreateDirectoryW(path.c_str(), nullptr);
        const DWORD attributes = ::GetFileAttributesW(path.c_str());
        if (attributes == INVALID_FILE_ATTRIBUTES || !(attributes & FILE_ATTRIBUTE_DIRECTORY) ||
            (attributes & FILE_ATTRIBUTE_REPARSE_POINT))
            return {};
        return path;
    }();
    return folder;
}

bool WriteText(HANDLE h, const std::string& text) {
    DWORD done = 0;
    return ::WriteFile(h, text.data(), static_cast<DWORD>(text.size()), &done, nullptr) &&
           done == text.size();
}

// Marks an open file (opened with DELETE access) to be removed as its last handle closes.
bool RemoveOnClose(HANDLE h) {
    FILE_DISPOSITION_INFO disposition{};
    disposition.DeleteFile = TRUE;
    return ::SetFileInformationByHandle(h, FileDispositionInfo, &disposition, sizeof disposition) !=
           0;
}

// Removes the temporary file a record no write holds names, when it is still the file recorded:
// in the recorded folder, with the recorded index, open in no other program.
void RemoveRecordedFile(const TemporaryRecord& record, const std::wstring& name) {
    const std::wstring folder = Wide(record.folder);
    const FileId folderId = IdOfPath(folder);
    if (!folderId.known || folderId.volume != record.folderDevice ||
        IndexOf(folderId) != record.folderInode)
        return;
    Handle file(::CreateFileW((folder + L"\\" + name).c_str(), GENERIC_READ | DELETE, 0, nullptr,
                              OPEN_EXISTING, FILE_FLAG_OPEN_REPARSE_POINT, nullptr));
    if (!file.valid()) return;
    BY_HANDLE_FILE_INFORMATION info{};
    if (!::GetFileInformationByHandle(file.get(), &info) ||
        (info.dwFileAttributes & (FILE_ATTRIBUTE_DIRECTORY | FILE_ATTRIBUTE_REPARSE_POINT)))
        return;
    const FileId id = IdOf(file.get());
    if (id.volume != record.folderDevice || IndexOf(id) != record.fileInode) return;
    (void)RemoveOnClose(file.get());
}

} // namespace

void RemoveRecordedStaleFiles() {
    const std::wstring& records = RecordFolder();
    if (records.empty()) return;
    WIN32_FIND_DATAW found{};
    const std::wstring pattern =
        records + L"\\" + Wide(kTemporaryPrefix) + L"*" + Wide(kTemporarySuffix);
    HANDLE search = ::FindFirstFileW(pattern.c_str(), &found);
    if (search == INVALID_HANDLE_VALUE) return;
    const ULONGLONG aMinuteAgo = [] {
        FILETIME now{};
        ::GetSystemTimeAsFileTime(&now);
        return ((static_cast<ULONGLONG>(now.dwHighDateTime) << 32) | now.dwLowDateTime) -
               60ULL * 10000000ULL;
    }();
    do {
        if (found.dwFileAttributes & (FILE_ATTRIBUTE_DIRECTORY | FILE_ATTRIBUTE_REPARSE_POINT))
            continue;
        const std::wstring name = found.cFileName;
        if (!IsTemporaryName(Utf8(name))) continue;
        // A write keeps its record open without sharing reads: open, it is no longer held.
        Handle record(::CreateFileW((records + L"\\" + name).c_str(), GENERIC_READ | DELETE, 0,
                                    nullptr, OPEN_EXISTING, FILE_FLAG_OPEN_REPARSE_POINT, nullptr));
        if (!record.valid()) continue;
        const Result<std::string> text = ReadStart(record.get(), 1 << 14, Utf8(name));
        const TemporaryRecord recorded = ParseTemporaryRecord(text ? *text : std::string());
        const ULONGLONG written =
            (static_cast<ULONGLONG>(found.ftLastWriteTime.dwHighDateTime) << 32) |
            found.ftLastWriteTime.dwLowDateTime;
        // One still being written by a write that has not opened it for good yet is left alone.
        if (!recorded.complete && written > aMinuteAgo) continue;
        if (recorded.complete) RemoveRecordedFile(recorded, name);
        (void)RemoveOnClose(record.get());
    } while (::FindNextFileW(search, &found));
    ::FindClose(search);
}

// One atomic write on its way: checked, its temporary file written but not yet flushed or renamed.
struct PreparedWrite {
    std::string requested;
    std::wstring target;
    std::unique_ptr<wchar_t[]> temp; // its address is in a pending slot while the file exists
    Handle file;
    int slot = -1;
    Handle record;                         // open while the write lasts; invalid: unrecorded
    std::unique_ptr<wchar_t[]> recordPath; // in a pending slot too
    int recordSlot = -1;
    unsigned removalsBefore = pendingFiles.removals();
    bool existed = false;
    FileId replacedId;

    PreparedWrite() = default;
    PreparedWrite(const PreparedWrite&) = delete;
    PreparedWrite& operator=(const PreparedWrite&) = delete;
    ~PreparedWrite() { (void)discard({}); }

    // The record goes once its temporary file is gone or in place.
    void forgetRecord() {
        if (record.valid()) {
            (void)RemoveOnClose(record.get());
            record.reset();
        }
        pendingFiles.clear(recordSlot);
        recordPath.reset();
    }

    Status discard(const std::error_code& err) {
        if (file.valid()) {
            // Opened with delete sharing: removed now, or as the handle closes.
            ::DeleteFileW(temp.get());
            file.reset();
        }
        pendingFiles.clear(slot);
        temp.reset();
        forgetRecord();
        return err ? Status(FileErrorFrom(err, requested)) : Status();
    }

    // Puts the temporary file, whose bytes are on the disk, in place. It stays open until then,
    // so no other program takes it for one left behind.
    Status install() {
        if (pendingFiles.removals() != removalsBefore)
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
        pendingFiles.clear(slot);
        temp.reset();
        forgetRecord();
        return Status();
    }
};

namespace {

// True when a pending write replaces the file at target (a full path, links followed), whose
// identity is id when it exists: the same path, the same file, or the same name in the same
// folder by another spelling.
bool ReplacedByPending(const std::vector<std::unique_ptr<PreparedWrite>>& pending,
                       const std::wstring& target, const FileId& id) {
    for (const auto& w : pending) {
        if (SamePathText(target, w->target) || (w->existed && id == w->replacedId)) return true;
        if (SamePathText(NameOf(target), NameOf(w->target)) &&
            IdOfPath(FolderOf(target)) == IdOfPath(FolderOf(w->target)))
            return true;
    }
    return false;
}

// Creates the record of the temporary file name for the write, in folder (identity folderId);
// false when that name is recorded already. No record folder, or another trouble: unrecorded.
bool CreateRecord(PreparedWrite& w, const std::wstring& name, const std::wstring& folder,
                  const FileId& folderId) {
    const std::wstring& records = RecordFolder();
    if (records.empty() || !folderId.known) return true;
    const std::wstring path = records + L"\\" + name;
    // No sharing but deletion while the write lasts: a record that can be opened is one that
    // an ended program left.
    Handle record(::CreateFileW(path.c_str(), GENERIC_READ | GENERIC_WRITE | DELETE,
                                FILE_SHARE_DELETE, nullptr, CREATE_NEW, FILE_ATTRIBUTE_NORMAL,
                                nullptr));
    if (!record.valid()) {
        const DWORD code = ::GetLastError();
        return code != ERROR_FILE_EXISTS && code != ERROR_ALREADY_EXISTS;
    }
    if (!WriteText(record.get(),
                   TemporaryRecordText(folderId.volume, IndexOf(folderId), Utf8(folder)))) {
        (void)RemoveOnClose(record.get());
        return true;
    }
    w.record = std::move(record);
    w.recordPath = StableCopy(path);
    w.recordSlot = pendingFiles.mark(w.recordPath.get());
    return true;
}

} // namespace

Result<bool> AddWrite(std::vector<std::unique_ptr<PreparedWrite>>& pending,
                      const std::string& requested, const std::string& bytes, bool keepTail,
                      const ReplacedFile* replaced, bool waitForPending, bool ownFile) {
    auto prepared = std::make_unique<PreparedWrite>();
    PreparedWrite& w = *prepared;
    w.requested = requested;
    if (requested.empty() || requested.find('\0') != std::string::npos)
        return FileErrorFrom(std::make_error_code(std::errc::no_such_file_or_directory), requested);
    std::wstring target = ApiPath(requested);
    if (ownFile) {
        const DWORD attributes = ::GetFileAttributesW(target.c_str());
        if (attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_REPARSE_POINT))
            return LinkNotFollowed(requested);
    }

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
            return PathError(kErrPathNotFound, requested);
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
        return PathError(kErrPathNotFound, requested);
    // Before anything that depends on the file there: a pending write may change it.
    if (waitForPending && ReplacedByPending(pending, target, w.replacedId)) return false;
    w.target = target;
    w.existed = existing;

    if (existing && replaced && replaced->keep) {
        if (auto kept = replaced->keep(ReadStart(old.get(), replaced->limit, requested)); !kept)
            return kept.error();
    }

    const FileId folderId = IdOfPath(folder);
    for (int attempt = 0; !w.file.valid(); ++attempt) {
        if (attempt == 16) return PathError(kErrPathFileAccess, requested);
        const std::wstring tempName = Wide(TemporaryName());
        // The record first, so that no temporary file is ever there unrecorded.
        if (!CreateRecord(w, tempName, folder, folderId)) continue;
        auto name = StableCopy(folder + L"\\" + tempName);
        // Delete sharing only: the console event handler may remove it, and the rename may
        // move it, while it is open; nothing else opens it.
        HANDLE h =
            ::CreateFileW(name.get(), GENERIC_READ | GENERIC_WRITE | DELETE, FILE_SHARE_DELETE,
                          nullptr, CREATE_NEW, FILE_ATTRIBUTE_NORMAL, nullptr);
        if (h == INVALID_HANDLE_VALUE) {
            const DWORD code = ::GetLastError();
            w.forgetRecord();
            if (code == ERROR_FILE_EXISTS || code == ERROR_ALREADY_EXISTS) continue;
            return FileErrorFrom(ErrorFrom(code), requested);
        }
        w.file = Handle(h);
        w.temp = std::move(name);
        w.slot = pendingFiles.mark(w.temp.get());
        // The record names the file by its index.
        if (w.record.valid())
            (void)WriteText(w.record.get(), TemporaryRecordInodeLine(IndexOf(IdOf(h))));
    }

    if (auto err = WriteAll(w.file.get(), 0, bytes.data(), bytes.size()))
        return w.discard(err).error();
    if (existing && keepTail) {
        if (auto err = CopyTail(old.get(), w.file.get(), bytes.size()))
            return w.discard(err).error();
    }
    pending.push_back(std::move(prepared));
    return true;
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
    return ReplacedByPending(pending, full, IdOfPath(full));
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

void RemovePendingTemporaryFile() {
    pendingFiles.removeAll([](const wchar_t* name) { ::DeleteFileW(name); });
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
        if (!::ReadFile(h.get(), buffer, want, &got, nullptr)) return PathError(kErrDeviceIO, path);
        if (got == 0) break;
        data.append(buffer, got);
    }
    return data;
}

namespace {

// The file at path opened without following a link at its name; an error for a link, a folder
// or a device.
Result<Handle> OpenOwnFile(const std::string& path, DWORD access, DWORD disposition) {
    if (path.empty() || path.find('\0') != std::string::npos)
        return FileErrorFrom(std::make_error_code(std::errc::no_such_file_or_directory), path);
    Handle h(::CreateFileW(ApiPath(path).c_str(), access, FILE_SHARE_READ | FILE_SHARE_DELETE,
                           nullptr, disposition, FILE_FLAG_OPEN_REPARSE_POINT, nullptr));
    if (!h.valid()) return FileErrorFrom(LastError(), path);
    BY_HANDLE_FILE_INFORMATION info{};
    if (!::GetFileInformationByHandle(h.get(), &info)) return FileErrorFrom(LastError(), path);
    if (info.dwFileAttributes & FILE_ATTRIBUTE_REPARSE_POINT) return LinkNotFollowed(path);
    if (::GetFileType(h.get()) != FILE_TYPE_DISK ||
        (info.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY))
        return NotARegularFile(path);
    return h;
}

} // namespace

Result<std::string> ReadOwnFile(const std::string& path, std::size_t limit) {
    Result<Handle> h = OpenOwnFile(path, GENERIC_READ, OPEN_EXISTING);
    if (!h) return h.error();
    return ReadStart(h->get(), limit, path);
}

Status AppendToOwnFile(const std::string& path, const std::string& text) {
    Result<Handle> h = OpenOwnFile(path, FILE_APPEND_DATA, OPEN_ALWAYS);
    if (!h) return h.error();
    DWORD done = 0;
    if (!::WriteFile(h->get(), text.data(), static_cast<DWORD>(text.size()), &done, nullptr) ||
        done != text.size())
        return FileErrorFrom(LastError(), path);
    return Status();
}

Status PreparePrivateFolder(const std::string& folder, const std::string&) {
    // The user's own folders are private by their security settings, which a new folder
    // inherits.
    std::error_code ec;
    const fs::path native = NativePath(folder);
    fs::create_directories(native, ec);
    if (ec) return FileErrorFrom(ec, folder);
    if (!fs::is_directory(native, ec))
        return FileErrorFrom(std::make_error_code(std::errc::not_a_directory), folder);
    return Status();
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
