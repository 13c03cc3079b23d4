#include "files/backups.h"

#include "files/file_error.h"
#include "files/image_file.h"
#include "image/channel_codec.h"
#include "image/image.h"
#include "image/normal_form.h"
#include "image/number_value.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <ctime>
#include <filesystem>
#include <fstream>

namespace fs = std::filesystem;

namespace de120 {

namespace {

constexpr std::string_view kExtension = ".120";
constexpr std::size_t kStampLength = 19; // "YYYY-MM-DD HH-MM-SS"
constexpr std::size_t kRecordsLength = 4 * kChannels;

struct KindSuffix {
    BackupKind kind;
    std::string_view suffix;
};
constexpr KindSuffix kKinds[] = {{BackupKind::BeforeSave, " before save"},
                                 {BackupKind::Read, " read"},
                                 {BackupKind::Write, " write"}};

bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}

bool IsStamp(std::string_view s) {
    if (s.size() != kStampLength) return false;
    for (std::size_t i = 0; i < s.size(); ++i) {
        const bool separator = i == 4 || i == 7 || i == 13 || i == 16;
        if (i == 10) {
            if (s[i] != ' ') return false;
        } else if (separator ? s[i] != '-' : !IsDigit(s[i])) {
            return false;
        }
    }
    return true;
}

bool EndsWith(std::string_view s, std::string_view end) {
    return s.size() >= end.size() && s.substr(s.size() - end.size()) == end;
}

// Newest first: the later stamp, then the higher copy number.
bool Newer(const BackupName& a, const BackupName& b) {
    if (a.stamp != b.stamp) return a.stamp > b.stamp;
    return a.copy > b.copy;
}

// The local time of t; false when it has none.
bool LocalTimeOf(std::time_t t, std::tm& local) {
#ifdef _WIN32
    return ::localtime_s(&local, &t) == 0;
#else
    return ::localtime_r(&t, &local) != nullptr;
#endif
}

std::string ModificationStamp(const std::string& path) {
    std::error_code ec;
    const auto written = fs::last_write_time(NativePath(path), ec);
    if (ec) return {};
    std::tm tm{};
    const std::time_t t =
        std::chrono::system_clock::to_time_t(std::chrono::file_clock::to_sys(written));
    if (!LocalTimeOf(t, tm)) return {};
    return StampText(
        {tm.tm_year + 1900, tm.tm_mon + 1, tm.tm_mday, tm.tm_hour, tm.tm_min, tm.tm_sec});
}

// The backups of one kind in the folder, newest first.
std::vector<std::pair<BackupName, fs::path>> BackupsOfKind(const fs::path& folder,
                                                           BackupKind kind) {
    std::vector<std::pair<BackupName, fs::path>> found;
    std::error_code ec;
    for (fs::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) {
        std::error_code typeEc;
        if (!fs::is_regular_file(it->symlink_status(typeEc))) continue; // links are not ours
        auto name = ParseBackupName(PathText(it->path().filename()));
        if (name && name->kind == kind) found.emplace_back(std::move(*name), it->path());
    }
    std::sort(found.begin(), found.end(),
              [](const auto& a, const auto& b) { return Newer(a.first, b.first); });
    return found;
}

// The store's own record of the backups it wrote, in the order written: one line each,
// "<kind> <size> <content hash> <file name in hex>". Pruning removes only files named there that
// are still regular files with the recorded size and content, so it never touches a file the
// store did not write, a link planted under a backup's name, or a file changed since.
constexpr const char* kWrittenRecord = ".backups-written";

struct WrittenBackup {
    std::string kind;
    std::uintmax_t size = 0;
    std::string hash;
    std::string fileName;
    std::string line; // as in the record
};

const char* KindCode(BackupKind kind) {
    switch (kind) {
    case BackupKind::Read:
        return "read";
    case BackupKind::BeforeSave:
        return "save";
    case BackupKind::Write:
        break;
    }
    return "write";
}

// FNV-1a, 64 bits, as 16 hex digits: tells the bytes written from any others.
std::string ContentHash(std::string_view bytes) {
    std::uint64_t h = 14695981039346656037ull;
    for (const char c : bytes) {
        h ^= static_cast<unsigned char>(c);
        h *= 1099511628211ull;
    }
    char text[17];
    std::snprintf(text, sizeof text, "%016llx", static_cast<unsigned long long>(h));
    return text;
}

std::string HexText(std::string_view bytes) {
    static constexpr char kHex[] = "0123456789abcdef";
    std::string out;
    for (const char c : bytes) {
        out.push_back(kHex[static_cast<unsigned char>(c) >> 4]);
        out.push_back(kHex[static_cast<unsigned char>(c) & 0x0F]);
    }
    return out;
}

std::optional<std::string> FromHexText(std::string_view hex) {
    const auto digit = [](char c) -> int {
        if (c >= '0' && c <= '9') return c - '0';
        if (c >= 'a' && c <= 'f') return c - 'a' + 10;
        return -1;
    };
    if (hex.empty() || hex.size() % 2 != 0) return std::nullopt;
    std::string out;
    for (std::size_t i = 0; i < hex.size(); i += 2) {
        const int hi = digit(hex[i]), lo = digit(hex[i + 1]);
        if (hi < 0 || lo < 0) return std::nullopt;
        out.push_back(static_cast<char>(hi << 4 | lo));
    }
    // A name, never a path: nothing outside the folder can be named.
    if (out.find_first_of(std::string_view("/\\\0", 3)) != std::string::npos || out == "." ||
        out == "..")
        return std::nullopt;
    return out;
}

std::vector<WrittenBackup> ReadWrittenRecord(const fs::path& folder) {
    std::vector<WrittenBackup> written;
    const Result<std::string> text = ReadOwnFile(PathText(folder / kWrittenRecord), 16u << 20);
    if (!text) return written;
    std::size_t pos = 0;
    while (pos < text->size()) {
        std::size_t end = text->find('\n', pos);
        if (end == std::string::npos) end = text->size();
        const std::string line = text->substr(pos, end - pos);
        pos = end + 1;
        char kind[8] = {}, hash[17] = {};
        unsigned long long size = 0;
        int nameAt = 0;
        if (std::sscanf(line.c_str(), "%7s %llu %16s %n", kind, &size, hash, &nameAt) != 3 ||
            nameAt <= 0)
            continue;
        auto name = FromHexText(std::string_view(line).substr(static_cast<std::size_t>(nameAt)));
        if (!name) continue;
        written.push_back({kind, size, hash, std::move(*name), line});
    }
    return written;
}

// Appends the backup just written to the record, as one write, so that two programs keeping
// backups at once each add their whole line.
void RecordWritten(const fs::path& folder, BackupKind kind, const std::string& fileName,
                   const std::string& bytes) {
    const std::string line = std::string(KindCode(kind)) + " " + std::to_string(bytes.size()) +
                             " " + ContentHash(bytes) + " " + HexText(fileName) + "\n";
    // The record names the user's backups: private to the user, as they are; never through a
    // link planted under its name.
    (void)AppendToOwnFile(PathText(folder / kWrittenRecord), line);
}

// Whether the file is the one the record names: a regular file (not a link) of the recorded
// size, and, when bytes are read, of the recorded content.
bool StillAsWritten(const fs::path& path, const WrittenBackup& w, bool checkContent) {
    std::error_code ec;
    const fs::file_status status = fs::symlink_status(path, ec);
    if (ec || !fs::is_regular_file(status)) return false;
    if (fs::file_size(path, ec) != w.size || ec) return false;
    if (!checkContent) return true;
    const Result<std::string> held = ReadOwnFile(PathText(path), w.size + 1);
    return held && held->size() == w.size && ContentHash(*held) == w.hash;
}

// Removes the oldest backups of the kind, by the order written, beyond keep; never the one just
// written. The record then forgets the removed ones and those no longer as written.
std::vector<std::string> PruneWritten(const fs::path& folder, BackupKind kind, int keep,
                                      const std::string& justWritten) {
    std::vector<std::string> removed;
    const std::vector<WrittenBackup> written = ReadWrittenRecord(folder);
    std::vector<bool> forget(written.size(), false);
    std::vector<std::size_t> present; // of this kind, oldest first
    for (std::size_t i = 0; i < written.size(); ++i) {
        if (written[i].kind != KindCode(kind)) continue;
        if (StillAsWritten(folder / NativePath(written[i].fileName), written[i], false))
            present.push_back(i);
        else
            forget[i] = true;
    }
    std::size_t excess = present.size() > static_cast<std::size_t>(keep)
                             ? present.size() - static_cast<std::size_t>(keep)
                             : 0;
    for (std::size_t k = 0; k < present.size() && excess > 0; ++k) {
        const WrittenBackup& w = written[present[k]];
        if (w.fileName == justWritten) continue;
        const fs::path path = folder / NativePath(w.fileName);
        // Changed since it was written, or replaced: no longer ours, so neither kept in the
        // record nor removed (and it no longer counts).
        forget[present[k]] = true;
        --excess;
        if (!StillAsWritten(path, w, true)) continue;
        std::error_code ec;
        if (fs::remove(path, ec)) removed.push_back(PathText(path));
    }
    if (std::find(forget.begin(), forget.end(), true) == forget.end()) return removed;
    std::string text;
    for (std::size_t i = 0; i < written.size(); ++i)
        if (!forget[i]) text += written[i].line + "\n";
    (void)WriteOwnFileAtomically(PathText(folder / kWrittenRecord), text);
    return removed;
}

} // namespace

const char* BackupKindText(BackupKind kind) {
    switch (kind) {
    case BackupKind::Read:
        return "read";
    case BackupKind::BeforeSave:
        return "before save";
    case BackupKind::Write:
        break;
    }
    return "write";
}

std::string StampText(const LocalTime& t) {
    char text[64];
    std::snprintf(text, sizeof text, "%04d-%02d-%02d %02d-%02d-%02d", t.year, t.month, t.day,
                  t.hour, t.minute, t.second);
    return text;
}

std::string ShownStamp(const std::string& stamp) {
    std::string text = stamp;
    if (text.size() == kStampLength) text[13] = text[16] = ':';
    return text;
}

std::optional<BackupName> ParseBackupName(const std::string& fileName) {
    std::string_view s = fileName;
    if (!EndsWith(s, kExtension)) return std::nullopt;
    s.remove_suffix(kExtension.size());
    BackupName name;
    // An optional " (N)" with N >= 2.
    if (EndsWith(s, ")")) {
        const std::size_t open = s.rfind(" (");
        if (open != std::string_view::npos) {
            const std::string_view digits = s.substr(open + 2, s.size() - open - 3);
            if (!digits.empty() && digits.size() < 6 &&
                std::all_of(digits.begin(), digits.end(), IsDigit)) {
                name.copy = std::stoi(std::string(digits));
                if (name.copy < 2) return std::nullopt;
                s = s.substr(0, open);
            }
        }
    }
    if (s.size() < kStampLength + 1 || s[s.size() - kStampLength - 1] != ' ') return std::nullopt;
    const std::string_view stamp = s.substr(s.size() - kStampLength);
    if (!IsStamp(stamp)) return std::nullopt;
    name.stamp = std::string(stamp);
    s.remove_suffix(kStampLength + 1);
    for (const KindSuffix& k : kKinds) {
        if (!EndsWith(s, k.suffix)) continue;
        s.remove_suffix(k.suffix.size());
        if (s.empty()) return std::nullopt;
        name.kind = k.kind;
        name.source = std::string(s);
        return name;
    }
    return std::nullopt;
}

std::string MakeBackupName(const BackupName& name) {
    std::string text = name.source + " " + BackupKindText(name.kind) + " " + name.stamp;
    if (name.copy > 1) text += " (" + std::to_string(name.copy) + ")";
    return text + std::string(kExtension);
}

std::string BackupSourceOf(const std::string& path) {
    const fs::path native = NativePath(path);
    std::string stem = PathText(native.stem());
    return stem.empty() ? PathText(native.filename()) : stem;
}

std::string BackupSourceInName(const std::string& source) {
    if (source.size() <= kMaxBackupSourceLength) return source;
    constexpr std::size_t kHashLength = 8;
    std::size_t cut = kMaxBackupSourceLength - 1 - kHashLength;
    // Back to the start of a character: continuation bytes are 10xxxxxx.
    while (cut > 0 && (static_cast<unsigned char>(source[cut]) & 0xC0) == 0x80)
        --cut;
    return source.substr(0, cut) + "~" + ContentHash(source).substr(0, kHashLength);
}

int CountChannelsInUse(const std::string& bytes) {
    // From each record's bytes, without the frequency texts.
    std::uint8_t records[kRecordsLength] = {};
    std::copy_n(bytes.begin(), std::min(bytes.size(), kRecordsLength), records);
    return CountRecordsInUse(records);
}

BackupStore::BackupStore(std::string folder, BackupClock clock, int keep)
    : folder_(std::move(folder)), clock_(std::move(clock)), keep_(std::max(0, keep)) {}

Result<BackupWritten> BackupStore::keep(BackupKind kind, const std::string& wholeSource,
                                        const std::string& bytes) {
    // A long file name is shortened, so that its backup's name can always be made.
    const std::string source = BackupSourceInName(wholeSource);
    const fs::path folder = NativePath(folder_);
    if (Status ready = prepareFolder(); !ready) return ready.error();
    std::error_code ec;

    BackupWritten done;
    auto existing = BackupsOfKind(folder, kind);
    for (const auto& [name, path] : existing) {
        if (name.source != source) continue;
        // The newest of this source: the same bytes need no second copy.
        const Result<std::string> held = ReadOwnFile(PathText(path), bytes.size() + 1);
        if (held && *held == bytes) {
            done.duplicate = true;
            return done;
        }
        break;
    }

    // The name is claimed by creating it exclusively, so that two programs keeping a backup in
    // the same second never write over each other's; the atomic write then replaces the claim
    // and keeps its permissions: the user's alone, as the backup may hold a private file.
    BackupName name{kind, source, StampText(clock_()), 1};
    std::string target;
    for (;; ++name.copy) {
        target = PathText(folder / NativePath(MakeBackupName(name)));
        const Result<bool> claimed = CreateNewPrivateFile(target);
        if (!claimed) return claimed.error();
        if (*claimed) break;
        if (name.copy > 10000)
            return FileErrorFrom(std::make_error_code(std::errc::file_exists), target);
    }
    if (Status written = WriteOwnFileAtomically(target, bytes); !written) {
        fs::remove(NativePath(target), ec);
        return written.error();
    }
    done.path = target;

    const std::string written = MakeBackupName(name);
    RecordWritten(folder, kind, written, bytes);
    if (keep_ > 0) done.removed = PruneWritten(folder, kind, keep_, written);
    return done;
}

Status BackupStore::prepareFolder() const {
    return PreparePrivateFolder(folder_, "the backups folder");
}

Result<std::vector<BackupEntry>> BackupStore::list() const {
    std::vector<BackupEntry> entries;
    std::error_code ec;
    const fs::path folder = NativePath(folder_);
    if (!fs::exists(folder, ec)) return entries;
    fs::directory_iterator it(folder, ec);
    if (ec) return FileErrorFrom(ec, folder_);
    Image image{};
    for (fs::directory_iterator end; !ec && it != end; it.increment(ec)) {
        std::error_code typeEc;
        if (!fs::is_regular_file(it->symlink_status(typeEc))) continue; // links are not ours
        BackupEntry e;
        e.path = PathText(it->path());
        e.fileName = PathText(it->path().filename());
        // A write in progress (".name.tmpNNN") is no backup yet.
        if (e.fileName.starts_with('.')) continue;
        e.name = ParseBackupName(e.fileName);
        e.stamp = e.name ? e.name->stamp : ModificationStamp(e.path);
        // One read of the image's length tells an image (a regular file of at least 7392
        // bytes) and brings its channel records; no other look at the file.
        if (const Result<std::string> held = ReadOwnFile(e.path, image.size());
            held && held->size() == image.size()) {
            std::copy(held->begin(), held->end(), image.begin());
            e.isImage = true;
            e.channelsInUse = CountRecordsInUse(image.data());
        }
        entries.push_back(std::move(e));
    }
    if (ec) return FileErrorFrom(ec, folder_);
    std::sort(entries.begin(), entries.end(), [](const BackupEntry& a, const BackupEntry& b) {
        if (a.stamp != b.stamp) return a.stamp > b.stamp;
        const int ca = a.name ? a.name->copy : 0, cb = b.name ? b.name->copy : 0;
        if (ca != cb) return ca > cb;
        return a.fileName < b.fileName;
    });
    return entries;
}

std::string BackupOutcomeText(const Result<BackupWritten>& kept) {
    if (!kept) return "Backup not written: " + kept.error().text();
    if (kept->duplicate) return "Backup: the newest one holds the same image.";
    return "Backup: " + kept->path;
}

} // namespace de120
