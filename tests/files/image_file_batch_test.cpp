/*
 * Checks the writing of several image files as one batch, with WriteImageFile as the measure for
 * contents, permissions and error texts. add() puts each image into a temporary file beside its
 * target, and commit() renames them into place and returns one status per added write, in the
 * order added. Until then the targets keep their old contents, and a batch that ends without a
 * commit removes its temporary files. The tests therefore compare whole folder listings, where a
 * leftover temporary file shows up by name.
 */
#include "files/file_error.h"
#include "files/image_file.h"
#include "support/temp_dir.h"

#include <algorithm>
#include <filesystem>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

using namespace de120;
using de120::test::ReadBytes;
using de120::test::TempDir;
using de120::test::WriteBytes;

namespace fs = std::filesystem;

namespace {

// Byte i is (i * 7 + seed) mod 256, so seed 1 starts 1, 8, 15. Two seeds that are not equal mod
// 256 differ in each byte, so a mixed-up or partly written image is noticed.
Image Numbered(int seed) {
    Image m;
    for (std::size_t i = 0; i < m.size(); ++i)
        m[i] = static_cast<std::uint8_t>((i * 7 + static_cast<std::size_t>(seed)) & 0xFF);
    return m;
}

std::vector<std::string> Names(const fs::path& folder) {
    std::vector<std::string> names;
    for (const auto& e : fs::directory_iterator(folder))
        names.push_back(e.path().filename().string());
    // The directory iterator gives no fixed order, so the names are sorted to make two listings
    // comparable.
    std::sort(names.begin(), names.end());
    return names;
}

bool AnyTemporaryFile(const fs::path& folder) {
    for (const auto& name : Names(folder))
        if (name.find(".tmp") != std::string::npos) return true;
    return false;
}

// stat follows a link, so for link.120 this is the mode of the file behind it. The mask drops the
// file type and keeps the permission bits. If stat fails, the zeroed struct gives 0.
mode_t ModeOf(const std::string& path) {
    struct stat st {};
    ::stat(path.c_str(), &st);
    return st.st_mode & 07777;
}

// The same starting files in a folder: a new name, a longer file whose tail stays, a file with
// its own permissions, and a link to a file.
void StartingFiles(const TempDir& dir) {
    // Contents with a period of 251 bytes, so a tail moved by a block of 256 would not match.
    std::string longer(10000, '\0');
    for (std::size_t i = 0; i < longer.size(); ++i)
        longer[i] = static_cast<char>(i % 251);
    WriteBytes(dir.file("long.bin"), longer);
    WriteBytes(dir.file("own.120"), std::string(7392, 'o'));
    ::chmod(dir.file("own.120").c_str(), 0640);
    WriteBytes(dir.file("real.120"), std::string(7392, 'r'));
#ifndef _WIN32
    // (Links need a privilege on Windows that programs rarely have; link.120 is a new name there.)
    fs::create_symlink("real.120", dir.file("link.120"));
#endif
}

const char* const kTargets[] = {"new.120", "long.bin", "own.120", "link.120"};

} // namespace

// Both folders start equal and each name gets the same image, once written alone and once through
// the batch, so the single write defines the right result, including the kept tail and
// permissions.
TEST(ImageFileBatch, WritesEachFileAsASingleWriteDoes) {
    TempDir single, batched;
    StartingFiles(single);
    StartingFiles(batched);
    ImageFileBatch batch;
    int seed = 0;
    for (const char* name : kTargets) {
        ASSERT_TRUE(WriteImageFile(Numbered(seed), single.file(name)));
        ASSERT_TRUE(batch.add(Numbered(seed), batched.file(name))) << name;
        ++seed;
    }
    // Nothing is in place before the commit: the new name is not there, the others unchanged.
    EXPECT_FALSE(fs::exists(batched.file("new.120")));
    EXPECT_EQ(ReadBytes(batched.file("own.120")), std::string(7392, 'o'));
    const auto written = batch.commit();
    ASSERT_EQ(written.size(), 4u);
    for (const auto& r : written)
        EXPECT_TRUE(r);
    EXPECT_TRUE(batch.empty());
    for (const char* name : kTargets) {
        EXPECT_EQ(ReadBytes(batched.file(name)), ReadBytes(single.file(name))) << name;
        EXPECT_EQ(ModeOf(batched.file(name)), ModeOf(single.file(name))) << name;
    }
#ifndef _WIN32
    // The contents were read through the link above; this adds that the link itself was not
    // replaced by a plain file.
    EXPECT_TRUE(fs::is_symlink(batched.file("link.120")));
#endif
    EXPECT_EQ(Names(batched.path()), Names(single.path())); // no temporary file either
}

// A refused add() leaves the batch usable and takes no place in it, so commit() returns two
// statuses for three calls.
TEST(ImageFileBatch, AFailingWriteIsToldAsASingleWriteTellsItAndTheOthersGoOn) {
    struct Case {
        const char* what;
        const char* target;
        void (*make)(const TempDir&);
    };
    // The FIFO has no reader, and a plain open for writing would wait for one, so this case also
    // requires that the target is refused without blocking.
    const Case cases[] = {
        {"folder missing", "gone/x.120", [](const TempDir&) {}},
        {"target a folder", "adir", [](const TempDir& d) { fs::create_directory(d.file("adir")); }},
#ifndef _WIN32
        {"target a FIFO", "pipe.120",
         [](const TempDir& d) { ASSERT_EQ(::mkfifo(d.file("pipe.120").c_str(), 0600), 0); }},
#endif
        {"target read-only", "ro.120",
         [](const TempDir& d) {
             WriteBytes(d.file("ro.120"), "old");
             ::chmod(d.file("ro.120").c_str(), 0444);
         }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        TempDir dir;
        c.make(dir);
        // The single write fails first on the same path, which gives the error text to compare
        // with. The listing is taken after it, so it also serves as the starting state for the
        // batch.
        const auto alone = WriteImageFile(Numbered(1), dir.file(c.target));
        ASSERT_FALSE(alone);
        const auto before = Names(dir.path());

        ImageFileBatch batch;
        ASSERT_TRUE(batch.add(Numbered(2), dir.file("first.120")));
        const auto failed = batch.add(Numbered(1), dir.file(c.target));
        ASSERT_FALSE(failed);
        EXPECT_EQ(failed.error().text(), alone.error().text());
        ASSERT_TRUE(batch.add(Numbered(3), dir.file("last.120")));
        const auto written = batch.commit();
        ASSERT_EQ(written.size(), 2u);
        EXPECT_TRUE(written[0] && written[1]);
        const Image first = Numbered(2);
        EXPECT_EQ(ReadBytes(dir.file("first.120")), std::string(first.begin(), first.end()));
        const Image last = Numbered(3);
        EXPECT_EQ(ReadBytes(dir.file("last.120")), std::string(last.begin(), last.end()));
        EXPECT_FALSE(AnyTemporaryFile(dir.path()));
        auto after = before;
        after.push_back("first.120");
        after.push_back("last.120");
        std::sort(after.begin(), after.end());
        EXPECT_EQ(Names(dir.path()), after);
    }
}

// Here add() has succeeded for all three, so the failure can only be told by commit(), at the
// place of the write it belongs to. The write after it must still be carried out.
TEST(ImageFileBatch, AWriteFailingAtItsRenameIsToldForItAlone) {
    TempDir dir;
    ImageFileBatch batch;
    ASSERT_TRUE(batch.add(Numbered(1), dir.file("a.120")));
    ASSERT_TRUE(batch.add(Numbered(2), dir.file("b.120")));
    ASSERT_TRUE(batch.add(Numbered(3), dir.file("c.120")));
    // A folder takes the middle name meanwhile: its rename fails.
    fs::create_directory(dir.file("b.120"));
    const auto written = batch.commit();
    ASSERT_EQ(written.size(), 3u);
    EXPECT_TRUE(written[0]);
    ASSERT_FALSE(written[1]);
    EXPECT_EQ(
        written[1].error().text(),
        FileErrorFrom(std::make_error_code(std::errc::is_a_directory), dir.file("b.120")).text());
    EXPECT_TRUE(written[2]);
    EXPECT_TRUE(fs::is_directory(dir.file("b.120")));
    const Image c = Numbered(3);
    EXPECT_EQ(ReadBytes(dir.file("c.120")), std::string(c.begin(), c.end()));
    // The temporary file of the failed rename has to be gone too; b.120 in this list is the
    // folder.
    EXPECT_EQ(Names(dir.path()), (std::vector<std::string>{"a.120", "b.120", "c.120"}));
}

TEST(ImageFileBatch, PendingTemporaryFilesGoOnInterruptOrWhenNotCommitted) {
    TempDir dir;
    WriteBytes(dir.file("old.120"), "old");
    {
        ImageFileBatch batch;
        for (const char* name : {"a.120", "b.120", "old.120"})
            ASSERT_TRUE(batch.add(Numbered(1), dir.file(name)));
        EXPECT_EQ(Names(dir.path()).size(), 4u); // three temporary files beside old.120
        // What the signal handler of an interrupted program calls.
        RemovePendingTemporaryFile();
#ifdef _WIN32
        // Removed as their handles close (at the latest as the program ends); none can be put
        // in place any more.
        for (const auto& r : batch.commit())
            EXPECT_FALSE(r);
#endif
        EXPECT_EQ(Names(dir.path()), std::vector<std::string>{"old.120"});
        EXPECT_EQ(ReadBytes(dir.file("old.120")), "old");
    }
    {
        ImageFileBatch batch;
        ASSERT_TRUE(batch.add(Numbered(1), dir.file("a.120")));
        ASSERT_TRUE(batch.add(Numbered(1), dir.file("old.120")));
    } // dropped without a commit
    EXPECT_EQ(Names(dir.path()), std::vector<std::string>{"old.120"});
    EXPECT_EQ(ReadBytes(dir.file("old.120")), "old");
}

// replaces() is the definite answer, that a pending write goes to this very file; mayChange() is
// the cautious one and also covers names that cannot be settled yet. addUnlessReplacing() has
// three outcomes: true for added, false for left alone, and an error when the target cannot be
// written.
TEST(ImageFileBatch, TellsWhichPathsAPendingWriteConcerns) {
    TempDir dir;
    WriteBytes(dir.file("there.120"), "x");
    WriteBytes(dir.file("other.120"), "y");
#ifndef _WIN32
    fs::create_symlink("there.120", dir.file("to-there.120"));
#else
    fs::copy_file(dir.file("there.120"), dir.file("to-there.120")); // a file of its own there
#endif
    // A second name for the same file, which comparing the path texts would miss.
    fs::create_hard_link(dir.file("there.120"), dir.file("hard.120"));
    fs::create_directory(dir.file("sub"));
    // Declared after dir and so destroyed before it: temporary files still pending are removed
    // while the folder exists.
    ImageFileBatch batch;
    ASSERT_TRUE(batch.add(Numbered(1), dir.file("there.120")));
    ASSERT_TRUE(batch.add(Numbered(1), dir.file("new.120")));
    // new.120 does not exist yet, so there is no file to compare it by; the folder and the name
    // have to decide, and ./new.120 must come out the same.
    for (const char* same : {
#ifndef _WIN32
             "to-there.120",
#endif
             "there.120", "hard.120", "sub/../there.120", "new.120", "./new.120"}) {
        EXPECT_TRUE(batch.replaces(dir.file(same))) << same;
        EXPECT_TRUE(batch.mayChange(dir.file(same))) << same;
        // Left for after the commit: nothing added, nothing written.
        const Result<bool> added = batch.addUnlessReplacing(Numbered(2), dir.file(same));
        ASSERT_TRUE(added) << same;
        EXPECT_FALSE(*added) << same;
    }
    EXPECT_FALSE(batch.replaces(dir.file("other.120")));
    EXPECT_FALSE(batch.mayChange(dir.file("other.120")));
    EXPECT_FALSE(batch.replaces(dir.file("missing.120")));
    // A missing name in a folder with pending writes might be one of them under another spelling.
    EXPECT_TRUE(batch.mayChange(dir.file("missing.120")));
    // No write is pending in sub, so a missing name there cannot be one of them.
    EXPECT_FALSE(batch.mayChange(dir.file("sub/missing.120")));
    // Paths no pending write replaces are added at once.
    for (const char* other : {"other.120", "missing.120"}) {
        const Result<bool> added = batch.addUnlessReplacing(Numbered(3), dir.file(other));
        ASSERT_TRUE(added) << other;
        EXPECT_TRUE(*added) << other;
    }
    const Result<bool> refused = batch.addUnlessReplacing(Numbered(3), dir.file("sub"));
    EXPECT_FALSE(refused);
    const std::vector<Status> written = batch.commit();
    // there.120 and new.120 from add(), other.120 and missing.120 from addUnlessReplacing(). The
    // paths left alone in the loop and the refused folder add nothing.
    ASSERT_EQ(written.size(), 4u);
    for (const Status& r : written)
        EXPECT_TRUE(r);
    EXPECT_EQ(ReadBytes(dir.file("there.120")), ImageBytes(Numbered(1)));
    EXPECT_EQ(ReadBytes(dir.file("other.120")), ImageBytes(Numbered(3)));
    EXPECT_EQ(ReadBytes(dir.file("missing.120")), ImageBytes(Numbered(3)));
    // After the commit nothing is pending, so the same path can be added again. That last write is
    // never committed and goes when the batch ends.
    EXPECT_FALSE(batch.replaces(dir.file("there.120")));
    const Result<bool> after = batch.addUnlessReplacing(Numbered(2), dir.file("there.120"));
    ASSERT_TRUE(after);
    EXPECT_TRUE(*after);
}
