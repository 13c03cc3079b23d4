/*
 * Reads and writes raw images, and names and records the temporary files that atomic writing uses.
 * The write functions all end in ImageFileBatch: a single write is a batch of one, prepared by
 * addBytes() and put in place by commit(). The batch's shared state is its pending list, which the
 * queries at the end consult, and a flag for the one-time sweep of stale files. Checking paths,
 * writing temporary files and renaming are left to the platform functions this code calls.
 */
#include "files/image_file.h"

#include "files/image_file_platform.h"

#include <algorithm>
#include <cstdint>
#include <random>
#include <utility>

namespace de120 {

Error NotARegularFile(const std::string& path) {
    return PathError(kErrPathFileAccess, path, "is not a regular file");
}

// Treats 64 random bits as a base-36 number and takes its digits lowest first: bits % 36 picks a
// letter, then the division drops that digit.
std::string TemporaryName() {
    static constexpr char kLetters[] = "0123456789abcdefghijklmnopqrstuvwxyz";
    // Less one for the terminating zero, which must never be picked: 36 letters.
    static constexpr std::uint64_t kCount = sizeof kLetters - 1;
    static_assert(kTemporaryRandomLength <= 12, "36^12 letters fit in 64 random bits");
    // One source of random numbers per thread, set up once (setting one up is slow), and the 64
    // bits a name needs in two draws (on some machines each draw is slow too).
    thread_local std::random_device rd;
    std::uint64_t bits = (std::uint64_t{rd()} << 32) | rd();
    std::string name = kTemporaryPrefix;
    for (std::size_t i = 0; i < kTemporaryRandomLength; ++i, bits /= kCount)
        name += kLetters[bits % kCount];
    return name + kTemporarySuffix;
}

bool IsTemporaryName(const std::string& name) {
    const std::string prefix = kTemporaryPrefix, suffix = kTemporarySuffix;
    // The length test comes first, so the offsets and iterators below stay inside the name.
    if (name.size() != prefix.size() + kTemporaryRandomLength + suffix.size()) return false;
    if (name.compare(0, prefix.size(), prefix) != 0) return false;
    if (name.compare(name.size() - suffix.size(), suffix.size(), suffix) != 0) return false;
    return std::all_of(name.begin() + static_cast<std::ptrdiff_t>(prefix.size()),
                       name.end() - static_cast<std::ptrdiff_t>(suffix.size()),
                       [](char c) { return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'z'); });
}

// The first two of a record's three lines; the inode line follows separately, so a record without
// it parses as incomplete.
std::string TemporaryRecordText(unsigned long long folderDevice, unsigned long long folderInode,
                                const std::string& folder) {
    return std::to_string(folderDevice) + " " + std::to_string(folderInode) + "\n" + folder + "\n";
}

std::string TemporaryRecordInodeLine(unsigned long long fileInode) {
    return std::to_string(fileInode) + "\n";
}

// Needs exactly three lines, each ended: "5 9\n/tmp\n12\n" gives device 5, folder inode 9, file
// inode 12 and folder "/tmp". The numbers may already be filled in when a later part fails, so
// callers must test complete before using any field.
TemporaryRecord ParseTemporaryRecord(const std::string& text) {
    TemporaryRecord record;
    const std::size_t first = text.find('\n');
    const std::size_t second = first == std::string::npos ? first : text.find('\n', first + 1);
    const std::size_t third = second == std::string::npos ? second : text.find('\n', second + 1);
    // The third line end must be the last character; a text cut short or with more after it is
    // refused.
    if (third == std::string::npos || third + 1 != text.size()) return record;
    const auto number = [](const std::string& digits, unsigned long long& out) {
        if (digits.empty() || digits.size() > 20 ||
            !std::all_of(digits.begin(), digits.end(), [](char c) { return c >= '0' && c <= '9'; }))
            return false;
        out = std::stoull(digits);
        return true;
    };
    const std::string head = text.substr(0, first);
    const std::size_t space = head.find(' ');
    if (space == std::string::npos || !number(head.substr(0, space), record.folderDevice) ||
        !number(head.substr(space + 1), record.folderInode) ||
        !number(text.substr(second + 1, third - second - 1), record.fileInode))
        return record;
    record.folder = text.substr(first + 1, second - first - 1);
    record.complete = !record.folder.empty();
    return record;
}

Result<Image> ReadImageFile(const std::string& path) {
    // The limit makes a longer file pass with its first 7392 bytes only; the size test below then
    // has to catch just the shorter ones.
    auto bytes = ReadFileBytes(path, kImageSize);
    if (!bytes) return bytes.error();
    if (bytes->size() < kImageSize)
        return PathError(kErrPastEndOfFile, path,
                         "holds " + std::to_string(bytes->size()) +
                             " bytes, but a VR-120 image has 7392 bytes");
    Image image{};
    std::copy(bytes->begin(), bytes->end(), image.begin());
    return image;
}

// Links are followed, so a link whose target is gone counts as missing. An empty path, one with a
// zero byte or a failed lookup gives false, not an error.
bool FileExists(const std::string& path) {
    std::error_code ec;
    return !path.empty() && path.find('\0') == std::string::npos &&
           std::filesystem::exists(std::filesystem::status(NativePath(path), ec)) && !ec;
}

// A dot in a folder name counts too: "lists/a" gains the extension, "my.lists/a" does not.
std::string AddExtensionIfNoDot(const std::string& path, const std::string& ext) {
    return path.find('.') == std::string::npos ? path + ext : path;
}

Status WriteAtomically(const std::string& requested, const std::string& bytes, bool keepTail,
                       const ReplacedFile* replaced, bool ownFile) {
    ImageFileBatch one;
    // A refused write returns before commit(), so front() below always has the one outcome to
    // take.
    if (auto r = one.addBytes(requested, bytes, keepTail, replaced, ownFile); !r) return r;
    return one.commit().front();
}

Status WriteOwnFileAtomically(const std::string& path, const std::string& bytes) {
    return WriteAtomically(path, bytes, false, nullptr, true);
}

Error LinkNotFollowed(const std::string& path) {
    return PathError(kErrPermission, path,
                     "is a link; the program's own files are not followed through links");
}

Status WriteFileAtomically(const std::string& requested, const std::string& bytes) {
    return WriteAtomically(requested, bytes, false, nullptr);
}

Status WriteImageFile(const Image& mem, const std::string& path) {
    // An existing longer file keeps its bytes from offset 7392 on.
    return WriteAtomically(path, ImageBytes(mem), true, nullptr);
}

Status WriteImageFile(const Image& mem, const std::string& path, const ReplacedFile& replaced) {
    return WriteAtomically(path, ImageBytes(mem), true, &replaced);
}

Status ImageFileBatch::add(const Image& mem, const std::string& path) {
    // An existing longer file keeps its bytes from offset 7392 on.
    return addBytes(path, ImageBytes(mem), true, nullptr);
}

Status ImageFileBatch::addBytes(const std::string& path, const std::string& bytes, bool keepTail,
                                const ReplacedFile* replaced, bool ownFile) {
    // The sweep runs once per batch, before its first write is prepared, and is not repeated even
    // if that write fails.
    if (!std::exchange(swept_, true)) RemoveRecordedStaleFiles();
    if (auto r = AddWrite(pending_, path, bytes, keepTail, replaced, false, ownFile); !r)
        return r.error();
    return Status();
}

Result<bool> ImageFileBatch::addUnlessReplacing(const Image& mem, const std::string& path) {
    // Unlike addBytes(), passes true for the replacing test and hands back the bool, so the caller
    // can tell "commit first" (false) from an error.
    if (!std::exchange(swept_, true)) RemoveRecordedStaleFiles();
    // An existing longer file keeps its bytes from offset 7392 on.
    return AddWrite(pending_, path, ImageBytes(mem), true, nullptr, true);
}

std::vector<Status> ImageFileBatch::commit() {
    return CommitWrites(pending_);
}

bool ImageFileBatch::empty() const {
    return pending_.empty();
}

// The add functions here do not ask this themselves; the caller must, and commit when it is true.
bool ImageFileBatch::full() const {
    return pending_.size() >= kMaxPending;
}

bool ImageFileBatch::replaces(const std::string& path) const {
    return PendingReplaces(pending_, path);
}

bool ImageFileBatch::mayChange(const std::string& path) const {
    return PendingMayChange(pending_, path);
}

} // namespace de120
