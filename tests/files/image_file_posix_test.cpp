// Image files on POSIX systems: FIFOs and devices, links and the shared-folder rule, holes in a
// kept tail, the replaced file's owner, group and permissions.
#include "files/image_file.h"
#include "support/temp_dir.h"

#include <condition_variable>
#include <fcntl.h>
#include <filesystem>
#include <gtest/gtest.h>
#include <mutex>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <sys/wait.h>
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

TEST(WriteImageFile, FollowsAFolderLinkInASharedFolderOnlyFromItsOwnerOrTheFolders) {
    if (!RunningAsRoot()) GTEST_SKIP() << "needs root to give links other owners";
    // The program's own check, whatever fs.protected_symlinks says on this machine: the folder
    // link sits anywhere on the path, not only at its end.
    const uid_t me = ::geteuid(), folderOwner = 4242, stranger = 4343;
    struct Case {
        std::string name;
        uid_t linkOwner;
        std::string through; // the path from the shared folder on
        bool followed;
    } cases[] = {
        {"a stranger's folder link", stranger, "dirlink/precious.120", false},
        {"a stranger's folder link, deeper", stranger, "dirlink/inner/deep.120", false},
        {"a stranger's folder link, then ..", stranger, "dirlink/inner/../precious.120", false},
        {"my folder link", me, "dirlink/precious.120", true},
        {"the folder owner's folder link", folderOwner, "dirlink/precious.120", true},
    };
    for (const auto& c : cases) {
        TempDir dir;
        const std::string shared = SharedFolder(dir, "tmp", folderOwner);
        const std::string home = dir.file("home");
        std::filesystem::create_directories(home + "/inner");
        const std::string old = Pattern(7392, 3);
        WriteBytes(home + "/precious.120", old);
        WriteBytes(home + "/inner/deep.120", old);
        const std::string link = shared + "/dirlink";
        std::filesystem::create_directory_symlink(home, link);
        ASSERT_EQ(::lchown(link.c_str(), c.linkOwner, static_cast<gid_t>(-1)), 0);

        // Also when the path reaches the shared folder through a link of its own.
        std::filesystem::create_directory_symlink(shared, dir.file("via"));
        for (const std::string& start : {shared, dir.file("via")}) {
            WriteBytes(home + "/precious.120", old);
            WriteBytes(home + "/inner/deep.120", old);
            const std::string path = start + "/" + c.through;
            const auto r = WriteImageFile(Filled(0x5A), path);
            EXPECT_EQ(static_cast<bool>(r), c.followed) << c.name << " " << path;
            const std::string written =
                c.through.ends_with("deep.120") ? home + "/inner/deep.120" : home + "/precious.120";
            EXPECT_EQ(ReadBytes(written), c.followed ? std::string(7392, '\x5A') : old) << c.name;
            if (!c.followed) {
                EXPECT_EQ(r.error().text(),
                          "Error 70: Permission denied: " + path +
                              " is a link that another user made in a shared folder; it is not "
                              "followed")
                    << c.name;
                EXPECT_EQ(FilesIn(home), 2) << c.name; // no temporary file there either
            }
        }
    }
}

TEST(WriteImageFile, KeepsTheReplacedFilesOwnerGroupAndPermissions) {
    // Root saving over a user's file leaves it the user's.
    struct Case {
        const char* what;
        uid_t owner;
        gid_t group;
        mode_t mode;
    } cases[] = {
        {"my own file", ::geteuid(), ::getegid(), 0640},
        {"a file of mine with another group", ::geteuid(), 4343, 0604},
        {"another user's file", 4242, 4343, 0660},
        {"another user's file with the set-group bit", 4242, 4343, 02660},
    };
    if (!RunningAsRoot()) GTEST_SKIP() << "needs root to give files other owners";
    for (const Case& c : cases) {
        TempDir dir;
        const std::string path = dir.file("radio.120");
        WriteBytes(path, Pattern(7392, 2));
        ASSERT_EQ(::chown(path.c_str(), c.owner, c.group), 0) << c.what;
        ASSERT_EQ(::chmod(path.c_str(), c.mode), 0) << c.what;
        ASSERT_TRUE(WriteImageFile(Filled(0x31), path)) << c.what;
        struct stat st {};
        ASSERT_EQ(::stat(path.c_str(), &st), 0);
        EXPECT_EQ(st.st_uid, c.owner) << c.what;
        EXPECT_EQ(st.st_gid, c.group) << c.what;
        EXPECT_EQ(st.st_mode & 07777, c.mode) << c.what;
        EXPECT_EQ(ReadBytes(path), std::string(7392, '\x31')) << c.what;
    }
}

// The records of temporary files go into a folder of this test process.
const TempDir& StateHome() {
    static TempDir home;
    static const bool set = ::setenv("XDG_STATE_HOME", home.path().c_str(), 1) == 0;
    (void)set;
    return home;
}
const bool kStateHomeSet = (StateHome(), true);

std::vector<std::string> TemporaryFilesIn(const std::string& folder) {
    std::vector<std::string> names;
    std::error_code ec;
    for (const auto& e : std::filesystem::directory_iterator(folder, ec))
        if (e.path().filename().string().starts_with(".de120-"))
            names.push_back(e.path().filename().string());
    std::sort(names.begin(), names.end());
    return names;
}

// A program ended in the middle of its writes (killed, or the power cut) leaves temporary files
// and their records. The next save, in any folder, removes what those records name, when it is
// still the file recorded, and the records; nothing of a write under way, nothing else.
TEST(WriteImageFile, RemovesWhatTheRecordsOfAnEndedProgramName) {
    TempDir dir;
    std::filesystem::create_directories(dir.file("a"));
    std::filesystem::create_directories(dir.file("b"));
    const std::string records = StateHome().file("DE120/saving");
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        ImageFileBatch batch;
        const bool added = batch.add(Filled(1), dir.file("a/one.120")) &&
                           batch.add(Filled(2), dir.file("a/two.120")) &&
                           batch.add(Filled(3), dir.file("b/three.120"));
        ::_exit(added ? 0 : 1); // ended before its commit: nothing removed
    }
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
    const std::vector<std::string> leftInA = TemporaryFilesIn(dir.file("a"));
    const std::vector<std::string> leftInB = TemporaryFilesIn(dir.file("b"));
    ASSERT_EQ(leftInA.size(), 2u);
    ASSERT_EQ(leftInB.size(), 1u);
    for (const auto& name : {leftInA[0], leftInA[1], leftInB[0]})
        EXPECT_TRUE(std::filesystem::exists(records + "/" + name)) << name;
    // Since then the user has put a file of their own under one of those names.
    WriteBytes(dir.file("b/mine"), "the user's own file");
    std::filesystem::rename(dir.file("b/mine"), dir.file("b/" + leftInB[0]));
    // A write of this program under way in a.
    ImageFileBatch underWay;
    ASSERT_TRUE(underWay.add(Filled(4), dir.file("a/four.120")));
    std::vector<std::string> ofUnderWay;
    for (const std::string& name : TemporaryFilesIn(dir.file("a")))
        if (name != leftInA[0] && name != leftInA[1]) ofUnderWay.push_back(name);
    ASSERT_EQ(ofUnderWay.size(), 1u);

    ASSERT_TRUE(WriteImageFile(Filled(5), dir.file("elsewhere.120")));
    EXPECT_EQ(TemporaryFilesIn(dir.file("a")), ofUnderWay);
    EXPECT_EQ(ReadBytes(dir.file("b/" + leftInB[0])), "the user's own file");
    EXPECT_EQ(TemporaryFilesIn(records), ofUnderWay);
    ASSERT_TRUE(underWay.commit().front());
    EXPECT_TRUE(TemporaryFilesIn(dir.file("a")).empty());
    EXPECT_TRUE(TemporaryFilesIn(records).empty());
    EXPECT_EQ(ReadBytes(dir.file("a/four.120")), std::string(7392, '\x04'));
}

// A batch looks each path up again: a folder replaced by a link between two of its writes takes
// the second write where the link now leads, and only under the shared-folder rule.
TEST(ImageFileBatch, AFolderReplacedByALinkMeanwhileIsLookedUpAgain) {
    {
        TempDir dir;
        std::filesystem::create_directories(dir.file("work"));
        std::filesystem::create_directories(dir.file("elsewhere"));
        ImageFileBatch batch;
        ASSERT_TRUE(batch.add(Filled(0x11), dir.file("work/a.120")));
        std::filesystem::rename(dir.file("work"), dir.file("moved"));
        std::filesystem::create_directory_symlink(dir.file("elsewhere"), dir.file("work"));
        ASSERT_TRUE(batch.add(Filled(0x22), dir.file("work/b.120")));
        for (const Status& r : batch.commit())
            EXPECT_TRUE(r);
        // Each file in the folder it was prepared in; nothing in the folder moved away.
        EXPECT_EQ(ReadBytes(dir.file("moved/a.120")), std::string(7392, '\x11'));
        EXPECT_EQ(ReadBytes(dir.file("elsewhere/b.120")), std::string(7392, '\x22'));
        EXPECT_EQ(FilesIn(dir.file("moved")), 1);
    }
    if (!RunningAsRoot()) GTEST_SKIP() << "needs root to give links other owners";
    const uid_t folderOwner = 4242, stranger = 4343;
    TempDir dir;
    const std::string shared = SharedFolder(dir, "tmp", folderOwner);
    std::filesystem::create_directories(shared + "/work");
    const std::string home = dir.file("home");
    std::filesystem::create_directories(home);
    ImageFileBatch batch;
    ASSERT_TRUE(batch.add(Filled(0x11), shared + "/work/a.120"));
    // The user's folder moved away and a stranger's link put in its place.
    std::filesystem::rename(shared + "/work", shared + "/moved");
    std::filesystem::create_directory_symlink(home, shared + "/work");
    ASSERT_EQ(::lchown((shared + "/work").c_str(), stranger, static_cast<gid_t>(-1)), 0);
    const Status refused = batch.add(Filled(0x22), shared + "/work/b.120");
    ASSERT_FALSE(refused);
    EXPECT_EQ(refused.error().text(),
              "Error 70: Permission denied: " + shared +
                  "/work/b.120 is a link that another user made in a shared folder; it is not "
                  "followed");
    const std::vector<Status> written = batch.commit();
    ASSERT_EQ(written.size(), 1u);
    EXPECT_TRUE(written[0]);
    EXPECT_EQ(ReadBytes(shared + "/moved/a.120"), std::string(7392, '\x11'));
    EXPECT_EQ(FilesIn(home), 0); // nothing written through the stranger's link
}
