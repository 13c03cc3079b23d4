// Image files on Windows: pipes and devices refused by their file type, without waiting; the
// read-only attribute respected.
#include "files/image_file.h"
#include "support/temp_dir.h"

#include <filesystem>
#include <gtest/gtest.h>
#include <random>

#ifndef NOMINMAX
#define NOMINMAX
#endif
#include <windows.h>

using namespace de120;
using de120::test::ReadBytes;
using de120::test::TempDir;
using de120::test::WriteBytes;

namespace {

Image Filled(std::uint8_t v) {
    Image m;
    m.fill(v);
    return m;
}

// A named pipe that waits for a client, as another program might offer one.
class PipeServer {
  public:
    PipeServer() {
        std::random_device rd;
        name_ = "\\\\.\\pipe\\de120-test-" + std::to_string(rd());
        const std::wstring wide(name_.begin(), name_.end());
        pipe_ = ::CreateNamedPipeW(wide.c_str(), PIPE_ACCESS_DUPLEX, PIPE_TYPE_BYTE | PIPE_WAIT, 4,
                                   4096, 4096, 0, nullptr);
    }
    ~PipeServer() {
        if (pipe_ != INVALID_HANDLE_VALUE) ::CloseHandle(pipe_);
    }
    bool made() const { return pipe_ != INVALID_HANDLE_VALUE; }
    const std::string& name() const { return name_; }

  private:
    std::string name_;
    HANDLE pipe_ = INVALID_HANDLE_VALUE;
};

} // namespace

TEST(WindowsImageFiles, RefusePipesAndDevicesWithoutWaiting) {
    // One pipe for each attempt: a client that connects takes the pipe's one instance.
    PipeServer forWrite, forRead;
    ASSERT_TRUE(forWrite.made() && forRead.made());
    const std::string devices[] = {"NUL", "\\\\.\\NUL"};
    std::vector<std::pair<std::string, std::string>> paths = {{forWrite.name(), forRead.name()}};
    for (const std::string& device : devices)
        paths.emplace_back(device, device);
    for (const auto& [writePath, readPath] : paths) {
        const auto written = WriteImageFile(Filled(0x22), writePath);
        ASSERT_FALSE(written) << writePath;
        EXPECT_EQ(written.error().text(),
                  "Error 75: Path/File access error: " + writePath + " is not a regular file");
        const auto read = ReadImageFile(readPath);
        ASSERT_FALSE(read) << readPath;
        EXPECT_EQ(read.error().text(),
                  "Error 75: Path/File access error: " + readPath + " is not a regular file");
    }
}

TEST(WindowsImageFiles, AReadOnlyFileStaysAsItWas) {
    TempDir dir;
    const std::string path = dir.file("ro.120");
    WriteBytes(path, std::string(7392, 'o'));
    const std::wstring wide = std::filesystem::path(path).wstring();
    ASSERT_TRUE(::SetFileAttributesW(wide.c_str(), FILE_ATTRIBUTE_READONLY));
    const auto r = WriteImageFile(Filled(0x44), path);
    ASSERT_FALSE(r);
    EXPECT_EQ(r.error().text(), "Error 70: Permission denied: " + path);
    EXPECT_EQ(ReadBytes(path), std::string(7392, 'o'));
    ::SetFileAttributesW(wide.c_str(), FILE_ATTRIBUTE_NORMAL);
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir.path()), {}), 1);
}

namespace {

std::wstring Wide(const std::string& text) {
    return std::filesystem::path(text).wstring();
}

// The record folder, where the test makes the records an ended program would have left.
std::wstring RecordFolder() {
    wchar_t base[MAX_PATH] = {};
    const DWORD n = ::GetEnvironmentVariableW(L"LOCALAPPDATA", base, MAX_PATH);
    return n > 0 && n < MAX_PATH ? std::wstring(base) + L"\\DE120\\saving" : std::wstring();
}

// The volume and index of a file or folder.
std::pair<unsigned long long, unsigned long long> IdOf(const std::wstring& path) {
    const HANDLE h = ::CreateFileW(path.c_str(), 0, FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr,
                                   OPEN_EXISTING, FILE_FLAG_BACKUP_SEMANTICS, nullptr);
    BY_HANDLE_FILE_INFORMATION info{};
    const bool known = h != INVALID_HANDLE_VALUE && ::GetFileInformationByHandle(h, &info);
    if (h != INVALID_HANDLE_VALUE) ::CloseHandle(h);
    if (!known) return {0, 0};
    return {info.dwVolumeSerialNumber,
            (static_cast<unsigned long long>(info.nFileIndexHigh) << 32) | info.nFileIndexLow};
}

} // namespace

// A temporary file that an ended program's record names goes at the next save, with its record;
// one whose record another file has replaced, or that a record no longer names, stays.
TEST(WindowsImageFiles, RemovesWhatTheRecordsOfAnEndedProgramName) {
    TempDir dir;
    const std::wstring records = RecordFolder();
    ASSERT_FALSE(records.empty());
    // A save makes the record folder.
    ASSERT_TRUE(WriteImageFile(Filled(1), dir.file("first.120")));
    ASSERT_TRUE(std::filesystem::is_directory(records));
    const std::wstring folder = Wide(dir.path().string());
    const auto folderId = IdOf(folder);
    struct Left {
        const char* name;
        bool recordedAsIs; // the record names this very file
        bool removed;
    } left[] = {{".de120-left0001.tmp", true, true},
                {".de120-left0002.tmp", false, false},
                {".de120-left0003.tmp", true, true}};
    for (const Left& l : left) {
        WriteBytes(dir.file(l.name), "left behind");
        const auto id = IdOf(Wide(dir.file(l.name)));
        const std::string text = std::to_string(folderId.first) + " " +
                                 std::to_string(folderId.second) + "\n" + dir.path().string() +
                                 "\n" + std::to_string(l.recordedAsIs ? id.second : id.second + 1) +
                                 "\n";
        WriteBytes(std::filesystem::path(records + L"\\" + Wide(l.name)).string(), text);
    }
    ASSERT_TRUE(WriteImageFile(Filled(2), dir.file("second.120")));
    for (const Left& l : left) {
        EXPECT_EQ(std::filesystem::exists(dir.file(l.name)), !l.removed) << l.name;
        EXPECT_FALSE(std::filesystem::exists(records + L"\\" + Wide(l.name))) << l.name;
    }
}
