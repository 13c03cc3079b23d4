#include "files/image_file.h"
#include "support/temp_dir.h"

#include <condition_variable>
#include <fcntl.h>
#include <filesystem>
#include <gtest/gtest.h>
#include <mutex>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <thread>
#include <unistd.h>

using namespace de120;
using de120::test::ReadBytes;
using de120::test::TempDir;
using de120::test::WriteBytes;

namespace {

std::string Pattern(std::size_t n, int seed) {
    std::string s(n, '\0');
    for (std::size_t i = 0; i < n; ++i)
        s[i] = static_cast<char>((i * 31 + seed) & 0xFF);
    return s;
}

Image Filled(std::uint8_t v) {
    Image m;
    m.fill(v);
    return m;
}

// A folder of dir made like /tmp: sticky, everyone may write, owned by folderOwner.
std::string SharedFolder(const TempDir& dir, const std::string& name, uid_t folderOwner) {
    const std::string folder = dir.file(name);
    std::filesystem::create_directory(folder);
    ::chmod(folder.c_str(), 01777);
    EXPECT_EQ(::chown(folder.c_str(), folderOwner, static_cast<gid_t>(-1)), 0);
    return folder;
}

bool RunningAsRoot() {
    return ::geteuid() == 0;
}

// Should a reader block on the FIFO (the fault), opens and closes its writing end after a few
// seconds, so the reader sees the end of the file and the test fails instead of hanging.
class FifoUnblocker {
  public:
    explicit FifoUnblocker(std::string path)
        : path_(std::move(path)), thread_([this] {
              std::unique_lock lock(mutex_);
              if (!done_.wait_for(lock, std::chrono::seconds(5), [this] { return finished_; }))
                  ::close(::open(path_.c_str(), O_WRONLY));
          }) {}
    ~FifoUnblocker() {
        {
            std::lock_guard lock(mutex_);
            finished_ = true;
        }
        done_.notify_all();
        thread_.join();
    }

  private:
    std::string path_;
    std::mutex mutex_;
    std::condition_variable done_;
    bool finished_ = false;
    std::thread thread_;
};

int FilesIn(const std::filesystem::path& folder) {
    return static_cast<int>(std::distance(std::filesystem::directory_iterator(folder), {}));
}

} // namespace

TEST(ReadImageFile, LoadsExactAndLongerFiles) {
    TempDir dir;
    for (std::size_t size : {std::size_t{7392}, std::size_t{10000}}) {
        const std::string bytes = Pattern(size, 3);
        WriteBytes(dir.file("a.120"), bytes);
        const Result<Image> mem = ReadImageFile(dir.file("a.120"));
        ASSERT_TRUE(mem);
        EXPECT_EQ(std::string(mem->begin(), mem->end()), bytes.substr(0, 7392));
    }
}

TEST(ReadImageFile, RefusesWhatIsNotAnImage) {
    TempDir dir;
    WriteBytes(dir.file("short.120"), Pattern(7391, 1));
    WriteBytes(dir.file("empty.120"), "");
    std::filesystem::create_directory(dir.file("folder.120"));
    struct Case {
        std::string path;
        int number;
    } cases[] = {{dir.file("short.120"), 62},
                 {dir.file("empty.120"), 62},
                 {dir.file("missing.120"), 53},
                 {dir.file("folder.120"), 75},
                 {dir.file("nofolder/x.120"), 53}};
    for (const auto& c : cases) {
        auto r = ReadImageFile(c.path);
        EXPECT_FALSE(r) << c.path;
        EXPECT_EQ(r.error().number, c.number) << r.error().text();
        EXPECT_EQ(r.error().text().rfind("Error " + std::to_string(c.number) + ": ", 0), 0u);
        EXPECT_NE(r.error().text().find(c.path), std::string::npos);
    }
    EXPECT_FALSE(FileExists(dir.file("missing.120"))); // nothing was created
}

TEST(ReadImageFile, RefusesFifosAndDevicesWithoutWaiting) {
    TempDir dir;
    ASSERT_EQ(::mkfifo(dir.file("pipe.120").c_str(), 0600), 0);
    for (const std::string& path : {dir.file("pipe.120"), std::string("/dev/zero")}) {
        FifoUnblocker unblock(dir.file("pipe.120"));
        const auto r = ReadImageFile(path);
        ASSERT_FALSE(r) << path;
        EXPECT_EQ(r.error().text(),
                  "Error 75: Path/File access error: " + path + " is not a regular file");
        EXPECT_FALSE(ReadFileBytes(path, 100));
    }
}

TEST(WriteImageFile, NewFileIsExactlyTheImage) {
    TempDir dir;
    Image mem = Filled(0x33);
    mem[0] = 1;
    ASSERT_TRUE(WriteImageFile(mem, dir.file("new.120")));
    EXPECT_EQ(ReadBytes(dir.file("new.120")), std::string(mem.begin(), mem.end()));
    // No temporary file is left behind.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir.path()), {}), 1);
}

TEST(WriteImageFile, KeepsTheTailOfALongerFile) {
    TempDir dir;
    const std::string old = Pattern(10000, 9);
    WriteBytes(dir.file("long.bin"), old);
    Image mem = Filled(0x11);
    ASSERT_TRUE(WriteImageFile(mem, dir.file("long.bin")));
    const std::string now = ReadBytes(dir.file("long.bin"));
    ASSERT_EQ(now.size(), 10000u);
    EXPECT_EQ(now.substr(0, 7392), std::string(7392, '\x11'));
    EXPECT_EQ(now.substr(7392), old.substr(7392));
}

TEST(WriteImageFile, FailuresLeaveTheOldFile) {
    TempDir dir;
    const std::string old = Pattern(7392, 5);
    WriteBytes(dir.file("ro.120"), old);
    std::filesystem::permissions(dir.file("ro.120"), std::filesystem::perms::owner_read |
                                                         std::filesystem::perms::group_read);
    Image mem = Filled(0x22);
    auto r = WriteImageFile(mem, dir.file("ro.120"));
    EXPECT_FALSE(r);
    EXPECT_EQ(r.error().number, 70);
    EXPECT_EQ(ReadBytes(dir.file("ro.120")), old);

    r = WriteImageFile(mem, dir.file("gone/x.120"));
    EXPECT_FALSE(r);
    EXPECT_EQ(r.error().number, 76);
    EXPECT_EQ(r.error().text(), "Error 76: Path not found: " + dir.file("gone/x.120"));

    std::filesystem::create_directory(dir.file("adir"));
    r = WriteImageFile(mem, dir.file("adir"));
    EXPECT_FALSE(r);
    EXPECT_EQ(r.error().number, 75);
}

TEST(WriteImageFile, RefusesToReplaceWhatIsNotARegularFile) {
    TempDir dir;
    ASSERT_EQ(::mkfifo(dir.file("pipe.120").c_str(), 0600), 0);
    std::vector<std::string> paths = {dir.file("pipe.120")};
    // A device node of its own (the null device's numbers), so the system's stays out of reach.
    if (::mknod(dir.file("null.120").c_str(), S_IFCHR | 0666, makedev(1, 3)) == 0)
        paths.push_back(dir.file("null.120"));
    std::filesystem::create_symlink(dir.file("pipe.120"), dir.file("to-pipe.120"));
    paths.push_back(dir.file("to-pipe.120"));
    const int files = FilesIn(dir.path());
    for (const auto& path : paths) {
        const auto r = WriteImageFile(Filled(0x22), path);
        ASSERT_FALSE(r) << path;
        EXPECT_EQ(r.error().text(),
                  "Error 75: Path/File access error: " + path + " is not a regular file");
        EXPECT_FALSE(WriteFileAtomically(path, "x")) << path;
    }
    struct stat st {};
    ASSERT_EQ(::lstat(dir.file("pipe.120").c_str(), &st), 0);
    EXPECT_TRUE(S_ISFIFO(st.st_mode));
    if (paths.size() == 3) {
        ASSERT_EQ(::lstat(dir.file("null.120").c_str(), &st), 0);
        EXPECT_TRUE(S_ISCHR(st.st_mode));
    }
    EXPECT_TRUE(std::filesystem::is_symlink(dir.file("to-pipe.120")));
    EXPECT_EQ(FilesIn(dir.path()), files); // no temporary file left either
}

TEST(WriteImageFile, FollowsALinkInASharedFolderOnlyFromItsOwnerOrTheFolders) {
    if (!RunningAsRoot()) GTEST_SKIP() << "needs root to give links other owners";
    const uid_t me = ::geteuid(), folderOwner = 4242, stranger = 4343;
    struct Case {
        std::string name;
        bool shared;
        uid_t linkOwner;
        bool followed;
    } cases[] = {
        {"mine", true, me, true},
        {"folder owner's", true, folderOwner, true},
        {"a stranger's", true, stranger, false},
        {"a stranger's in an ordinary folder", false, stranger, true},
    };
    for (const auto& c : cases) {
        TempDir dir;
        const std::string folder =
            c.shared ? SharedFolder(dir, "tmp", folderOwner) : dir.file("plain");
        if (!c.shared) std::filesystem::create_directory(folder);
        const std::string old = Pattern(7392, 6);
        WriteBytes(dir.file("victim.120"), old);
        const std::string link = folder + "/radio.120";
        std::filesystem::create_symlink(dir.file("victim.120"), link);
        ASSERT_EQ(::lchown(link.c_str(), c.linkOwner, static_cast<gid_t>(-1)), 0);

        const auto r = WriteImageFile(Filled(0x66), link);
        EXPECT_EQ(static_cast<bool>(r), c.followed) << c.name << ": " << r.error().text();
        EXPECT_TRUE(std::filesystem::is_symlink(link)) << c.name;
        EXPECT_EQ(ReadBytes(dir.file("victim.120")), c.followed ? std::string(7392, '\x66') : old)
            << c.name;
        if (!c.followed) {
            EXPECT_EQ(r.error().text().rfind("Error 70: Permission denied: " + link, 0), 0u)
                << r.error().text();
            EXPECT_EQ(FilesIn(folder), 1) << c.name;
        }
    }
}

TEST(WriteImageFile, CopiesAHugeTailInChunksAndKeepsItsHoles) {
    TempDir dir;
    const std::string path = dir.file("huge.bin");
    constexpr off_t kSize = off_t{256} << 20;
    const std::string middle = Pattern(5000, 4), end = Pattern(3000, 8);
    WriteBytes(path, Pattern(7392 + 100, 1));
    {
        std::fstream f(path, std::ios::in | std::ios::out | std::ios::binary);
        f.seekp(kSize / 2);
        f.write(middle.data(), static_cast<std::streamsize>(middle.size()));
        f.seekp(kSize - static_cast<off_t>(end.size()));
        f.write(end.data(), static_cast<std::streamsize>(end.size()));
    }
    struct stat before {};
    ASSERT_EQ(::stat(path.c_str(), &before), 0);
    ASSERT_EQ(before.st_size, kSize);

    ASSERT_TRUE(WriteImageFile(Filled(0x77), path));
    struct stat after {};
    ASSERT_EQ(::stat(path.c_str(), &after), 0);
    EXPECT_EQ(after.st_size, kSize);
    std::ifstream in(path, std::ios::binary);
    const auto readAt = [&](off_t at, std::size_t n) {
        std::string s(n, '\0');
        in.seekg(at);
        in.read(s.data(), static_cast<std::streamsize>(n));
        return s;
    };
    EXPECT_EQ(readAt(0, 7392), std::string(7392, '\x77'));
    EXPECT_EQ(readAt(7392, 100), Pattern(7392 + 100, 1).substr(7392));
    EXPECT_EQ(readAt(1 << 20, 4096), std::string(4096, '\0'));
    EXPECT_EQ(readAt(kSize / 2, middle.size()), middle);
    EXPECT_EQ(readAt(kSize - static_cast<off_t>(end.size()), end.size()), end);
    // Where the file system keeps holes, the copy keeps them: no more than a few blocks more.
    if (before.st_blocks * 512 < kSize / 16) {
        EXPECT_LT(after.st_blocks, before.st_blocks + 64) << "the holes were filled";
    }
    EXPECT_EQ(FilesIn(dir.path()), 1);
}

TEST(WriteImageFile, WritesThroughASymlink) {
    TempDir dir;
    WriteBytes(dir.file("real.120"), Pattern(7392, 2));
    std::filesystem::create_symlink(dir.file("real.120"), dir.file("link.120"));
    Image mem = Filled(0x44);
    ASSERT_TRUE(WriteImageFile(mem, dir.file("link.120")));
    EXPECT_TRUE(std::filesystem::is_symlink(dir.file("link.120")));
    EXPECT_EQ(ReadBytes(dir.file("real.120")), std::string(7392, '\x44'));
}

TEST(ImageFiles, NamingAndExistence) {
    EXPECT_EQ(AddExtensionIfNoDot("radio", ".120"), "radio.120");
    EXPECT_EQ(AddExtensionIfNoDot("my.radio", ".120"), "my.radio");
    EXPECT_EQ(AddExtensionIfNoDot("/data.old/radio", ".120"), "/data.old/radio");
    TempDir dir;
    EXPECT_TRUE(FileExists(dir.path().string()));
    EXPECT_FALSE(FileExists(dir.file("nope")));
    EXPECT_FALSE(FileExists(""));
    EXPECT_FALSE(FileExists(std::string("bad\0name", 8)));
}
