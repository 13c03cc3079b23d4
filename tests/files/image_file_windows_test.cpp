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
