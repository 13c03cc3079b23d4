// The backup folder: names, copies in the same second, de-duplication against the newest
// backup of the same kind and source, pruning per kind, and the list.
#include "files/backups.h"
#include "files/image_file.h"
#include "support/temp_dir.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <sys/stat.h>
#include <unistd.h>

using namespace de120;
using namespace de120::test;
namespace fs = std::filesystem;

namespace {

std::string Sample() {
    return ReadBytes(DE120_TEST_DATA "/sample.120");
}

// A clock that moves one second on each reading, or stands still.
struct StepClock {
    LocalTime now{2024, 5, 1, 10, 0, 0};
    bool moving = true;
    BackupClock clock() {
        return [this] {
            LocalTime t = now;
            if (moving) ++now.second;
            return t;
        };
    }
};

// The folder's visible files (the store's hidden record of what it wrote left out).
std::vector<std::string> Names(const fs::path& folder) {
    std::vector<std::string> out;
    for (const auto& e : fs::directory_iterator(folder))
        if (!e.path().filename().string().starts_with('.'))
            out.push_back(e.path().filename().string());
    std::sort(out.begin(), out.end());
    return out;
}

struct NameCase {
    const char* file;
    bool parses;
    BackupKind kind = BackupKind::Read;
    const char* source = "";
    const char* stamp = "";
    int copy = 1;
};

TEST(BackupNames, ParseWhatMakeWrites) {
    const NameCase cases[] = {
        {"VR-120 read 2024-05-01 10-00-00.120", true, BackupKind::Read, "VR-120",
         "2024-05-01 10-00-00", 1},
        {"VR-120 write 2024-05-01 10-00-00 (3).120", true, BackupKind::Write, "VR-120",
         "2024-05-01 10-00-00", 3},
        {"my read list before save 2023-12-31 23-59-59.120", true, BackupKind::BeforeSave,
         "my read list", "2023-12-31 23-59-59", 1},
        {"VR-120 read 2024-05-01 10-00-00.csv", false},
        {"VR-120 read 2024-5-01 10-00-00.120", false},
        {"VR-120 copied 2024-05-01 10-00-00.120", false},
        {" read 2024-05-01 10-00-00.120", false},
        {"notes.120", false},
    };
    for (const NameCase& c : cases) {
        SCOPED_TRACE(c.file);
        const auto name = ParseBackupName(c.file);
        ASSERT_EQ(name.has_value(), c.parses);
        if (!name) continue;
        EXPECT_EQ(name->kind, c.kind);
        EXPECT_EQ(name->source, c.source);
        EXPECT_EQ(name->stamp, c.stamp);
        EXPECT_EQ(name->copy, c.copy);
        EXPECT_EQ(MakeBackupName(*name), c.file);
    }
    EXPECT_EQ(BackupSourceOf("/home/u/radio.club.120"), "radio.club");
}

TEST(BackupNames, SourceInNameKeepsShortOnesAndCutsLongOnesAtACharacter) {
    const std::string limit(kMaxBackupSourceLength, 'a');
    EXPECT_EQ(BackupSourceInName("radio"), "radio");
    EXPECT_EQ(BackupSourceInName(limit), limit);
    std::string multi;
    while (multi.size() < 300)
        multi += "\xE3\x81\x82"; // three bytes in UTF-8
    for (const std::string& source : {limit + "b", multi}) {
        const std::string shown = BackupSourceInName(source);
        EXPECT_LE(shown.size(), kMaxBackupSourceLength);
        const std::size_t tilde = shown.rfind('~');
        ASSERT_NE(tilde, std::string::npos);
        EXPECT_EQ(shown.size() - tilde, 9u);
        EXPECT_EQ(source.compare(0, tilde, shown, 0, tilde), 0);
        // The cut is at the start of a character.
        EXPECT_NE(static_cast<unsigned char>(source[tilde]) & 0xC0, 0x80);
    }
    EXPECT_NE(BackupSourceInName(limit + "b"), BackupSourceInName(limit + "c"));
}

TEST(BackupStore, WritesTheBytesExactlyAndNumbersCopiesOfTheSameSecond) {
    TempDir dir;
    StepClock clock;
    clock.moving = false;
    BackupStore store((dir.path() / "new" / "backups").string(), clock.clock());
    std::string other = Sample();
    other[100] ^= 1;
    const auto first = store.keep(BackupKind::Read, "VR-120", Sample());
    const auto second = store.keep(BackupKind::Read, "VR-120", other);
    ASSERT_TRUE(first && second);
    EXPECT_EQ(fs::path(first->path).filename(), "VR-120 read 2024-05-01 10-00-00.120");
    EXPECT_EQ(fs::path(second->path).filename(), "VR-120 read 2024-05-01 10-00-00 (2).120");
    EXPECT_EQ(ReadBytes(first->path), Sample());
    EXPECT_EQ(ReadBytes(second->path), other);
}

TEST(BackupStore, SameBytesAsTheNewestOfKindAndSourceAreNotWrittenAgain) {
    TempDir dir;
    StepClock clock;
    BackupStore store(dir.path().string(), clock.clock());
    std::string changed = Sample();
    changed[7000] ^= 1;
    // Ten saves of the same content leave one backup per distinct content.
    for (int i = 0; i < 10; ++i)
        ASSERT_TRUE(store.keep(BackupKind::BeforeSave, "radio", Sample()));
    ASSERT_TRUE(store.keep(BackupKind::BeforeSave, "radio", changed));
    const auto again = store.keep(BackupKind::BeforeSave, "radio", changed);
    ASSERT_TRUE(again);
    EXPECT_TRUE(again->duplicate);
    EXPECT_TRUE(again->path.empty());
    // Another source or kind with the same bytes is its own backup; back to the first content
    // is new again (it is not the newest).
    EXPECT_FALSE(store.keep(BackupKind::BeforeSave, "other", changed)->duplicate);
    EXPECT_FALSE(store.keep(BackupKind::Read, "VR-120", changed)->duplicate);
    EXPECT_FALSE(store.keep(BackupKind::BeforeSave, "radio", Sample())->duplicate);
    EXPECT_EQ(Names(dir.path()).size(), 5u);
}

TEST(BackupStore, KeepsTheNewestOfEachKind) {
    TempDir dir;
    StepClock clock;
    BackupStore store(dir.path().string(), clock.clock(), 3);
    std::string bytes = Sample();
    for (int i = 0; i < 5; ++i) {
        bytes[200] = static_cast<char>(i);
        ASSERT_TRUE(store.keep(BackupKind::Read, "VR-120", bytes));
    }
    ASSERT_TRUE(store.keep(BackupKind::Write, "VR-120", bytes));
    bytes[200] = 9;
    const auto last = store.keep(BackupKind::Read, "VR-120", bytes);
    ASSERT_TRUE(last);
    EXPECT_EQ(last->removed.size(), 1u);
    EXPECT_EQ(Names(dir.path()),
              (std::vector<std::string>{
                  "VR-120 read 2024-05-01 10-00-03.120", "VR-120 read 2024-05-01 10-00-04.120",
                  "VR-120 read 2024-05-01 10-00-06.120", "VR-120 write 2024-05-01 10-00-05.120"}));
    // 0 keeps all.
    BackupStore all(dir.path().string(), clock.clock(), 0);
    bytes[200] = 10;
    EXPECT_TRUE(all.keep(BackupKind::Read, "VR-120", bytes)->removed.empty());
}

// Pruning removes only what the store itself wrote and still holds what it wrote, oldest by the
// order written, never the backup just written; a user's file or a link with a backup's name,
// or a backup changed since, stays.
TEST(BackupStore, PrunesOnlyWhatItWroteOldestWrittenFirst) {
    TempDir dir;
    StepClock clock;
    const fs::path folder = dir.path();
    std::string bytes = Sample();
    const auto next = [&bytes] {
        ++bytes[300];
        return bytes;
    };
    // A user's own file and a link another user planted, both named as backups of the kind;
    // the link's target is a file outside the folder.
    WriteBytes(dir.file("Club list read 2020-01-01 00-00-00.120"), Sample());
    WriteBytes(dir.file("precious.key"), "secret");
    fs::create_directory(folder / "other");
    // Windows (and Wine) may refuse to make links: the link cases are then left out.
    std::error_code noLinks;
    fs::create_symlink(folder / "precious.key", folder / "VR-120 read 2019-01-01 00-00-00.120",
                       noLinks);

    // Written first under a future date, then under earlier dates: the order written counts,
    // not the names.
    clock.now = {2031, 1, 1, 0, 0, 0};
    BackupStore keepOne(folder.string(), clock.clock(), 1);
    const auto future = keepOne.keep(BackupKind::Read, "VR-120", next());
    ASSERT_TRUE(future);
    clock.now = {2024, 5, 1, 10, 0, 0};
    const auto second = keepOne.keep(BackupKind::Read, "VR-120", next());
    ASSERT_TRUE(second);
    EXPECT_EQ(second->removed, std::vector<std::string>{future->path});
    EXPECT_FALSE(fs::exists(future->path));
    EXPECT_TRUE(fs::exists(second->path));

    // A backup changed after it was written is no longer the store's: kept, and not counted.
    WriteBytes(second->path, "edited by hand");
    const auto third = keepOne.keep(BackupKind::Read, "VR-120", next());
    ASSERT_TRUE(third);
    EXPECT_TRUE(third->removed.empty());
    EXPECT_EQ(ReadBytes(second->path), "edited by hand");

    // A recorded backup replaced by a link is not followed or removed.
    const auto fourth = keepOne.keep(BackupKind::Read, "VR-120", next());
    ASSERT_TRUE(fourth);
    EXPECT_EQ(fourth->removed, std::vector<std::string>{third->path});
    EXPECT_TRUE(fs::exists(dir.file("Club list read 2020-01-01 00-00-00.120")));
    EXPECT_EQ(ReadBytes(dir.file("precious.key")), "secret");
    if (noLinks) GTEST_SKIP() << "this system makes no symbolic links: " << noLinks.message();
    fs::rename(fourth->path, folder / "other" / "moved.120");
    fs::create_symlink(folder / "other" / "moved.120", fourth->path);
    const auto fifth = keepOne.keep(BackupKind::Read, "VR-120", next());
    ASSERT_TRUE(fifth);
    EXPECT_TRUE(fifth->removed.empty());
    EXPECT_TRUE(fs::is_symlink(fourth->path));
    EXPECT_TRUE(fs::exists(folder / "other" / "moved.120"));
    EXPECT_TRUE(fs::is_symlink(folder / "VR-120 read 2019-01-01 00-00-00.120"));
    EXPECT_EQ(ReadBytes(dir.file("precious.key")), "secret");
    EXPECT_TRUE(fs::exists(fifth->path));
}

// A file name near the file system's limit still has its backup: the name keeps the start of the
// source and a hash of the whole, within the limit, never cut inside a character.
TEST(BackupStore, LongSourcesAreShortenedSoTheBackupIsMade) {
    TempDir dir;
    StepClock clock;
    BackupStore store(dir.path().string(), clock.clock());
    const std::string accented = "\xC3\xA9"; // two bytes in UTF-8
    std::string longAccented;
    while (longAccented.size() < 240)
        longAccented += accented;
    const std::string longPlain(250, 'r');
    std::string longOther = longPlain;
    longOther.back() = 's';
    for (const std::string& source : {longPlain, longOther, longAccented}) {
        SCOPED_TRACE(source.size());
        const auto kept = store.keep(BackupKind::BeforeSave, source, Sample());
        ASSERT_TRUE(kept) << kept.error().text();
        const std::string name = PathText(NativePath(kept->path).filename());
        EXPECT_LE(name.size(), 255u);
        const auto parsed = ParseBackupName(name);
        ASSERT_TRUE(parsed);
        EXPECT_EQ(parsed->source.substr(0, 100), source.substr(0, 100));
        const Result<std::string> held = ReadFileBytes(kept->path, 1 << 20);
        ASSERT_TRUE(held);
        EXPECT_EQ(*held, Sample());
        // The same long source again finds the newest backup of its own.
        EXPECT_TRUE(store.keep(BackupKind::BeforeSave, source, Sample())->duplicate);
    }
    // Two names that differ only past the cut have backups of their own.
    EXPECT_EQ(Names(dir.path()).size(), 3u);
}

TEST(BackupStore, AFolderThatCannotBeUsedIsAnError) {
    TempDir dir;
    StepClock clock;
    WriteBytes(dir.file("plain"), "x");
    EXPECT_FALSE(
        BackupStore(dir.file("plain"), clock.clock()).keep(BackupKind::Read, "VR-120", Sample()));
    EXPECT_FALSE(BackupStore(dir.file("plain") + "/sub", clock.clock())
                     .keep(BackupKind::Read, "VR-120", Sample()));
#ifndef _WIN32
    if (::geteuid() != 0) {
        fs::create_directory(dir.path() / "locked");
        ::chmod(dir.file("locked").c_str(), 0500);
        const auto r = BackupStore(dir.file("locked"), clock.clock())
                           .keep(BackupKind::Read, "VR-120", Sample());
        ASSERT_FALSE(r);
        EXPECT_EQ(r.error().number, 70);
    }
#endif
}

#ifndef _WIN32
// As ssh wants of its folder: the user's own, and not writable by others unless sticky; the
// refusal says how to mend it. A folder others may read is made the user's alone.
TEST(BackupStore, TheFolderIsTheUsersOwnAndNoOneElsesToWrite) {
    struct Case {
        const char* what;
        mode_t mode;
        uid_t owner;         // 0: the user running the test
        const char* refusal; // in the message; nothing when the folder is used
        mode_t after;
    } cases[] = {
        {"others may write", 0777, 0,
         "can be written by other users; make it yours alone (chmod 700 ", 0777},
        {"its group may write", 0775, 0, "can be written by other users", 0775},
        {"the user's own sticky folder", 01777, 0, nullptr, 01777},
        {"others may read", 0755, 0, nullptr, 0700},
        {"another user's", 0700, 4343, "belongs to another user", 0700},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        if (c.owner != 0 && ::geteuid() != 0) continue; // needs root to give it another owner
        TempDir dir;
        StepClock clock;
        const std::string folder = dir.file("bk");
        fs::create_directory(folder);
        ASSERT_EQ(::chmod(folder.c_str(), c.mode), 0);
        if (c.owner != 0) {
            ASSERT_EQ(::chown(folder.c_str(), c.owner, static_cast<gid_t>(-1)), 0);
        }
        const auto kept =
            BackupStore(folder, clock.clock()).keep(BackupKind::Read, "VR-120", Sample());
        struct stat st {};
        ASSERT_EQ(::stat(folder.c_str(), &st), 0);
        EXPECT_EQ(st.st_mode & 07777, c.after);
        if (!c.refusal) {
            EXPECT_TRUE(kept) << kept.error().text();
            continue;
        }
        ASSERT_FALSE(kept);
        EXPECT_EQ(kept.error().number, 70);
        const std::string told = kept.error().description();
        EXPECT_NE(told.find("Permission denied: " + folder + " (the backups folder) "),
                  std::string::npos)
            << told;
        EXPECT_NE(told.find(c.refusal), std::string::npos) << told;
        EXPECT_TRUE(fs::is_empty(folder));
    }
}

// Another user who may add files to the folder plants links under the store's own names: the
// record and the backups are never written or read through them.
TEST(BackupStore, LinksPlantedInTheFolderAreNeverFollowed) {
    TempDir dir;
    StepClock clock;
    const std::string folder = dir.file("bk");
    fs::create_directory(folder);
    ::chmod(folder.c_str(), 01777);
    WriteBytes(dir.file("notes.txt"), "the user's notes");
    fs::create_symlink(dir.file("notes.txt"), folder + "/.backups-written");
    if (::geteuid() == 0)
        ::lchown((folder + "/.backups-written").c_str(), 4343, static_cast<gid_t>(-1));
    // The name the next backup would take.
    fs::create_symlink(dir.file("notes.txt"), folder + "/VR-120 read 2024-05-01 10-00-00.120");
    BackupStore store(folder, clock.clock(), 1);
    std::string other = Sample();
    other[50] ^= 1;
    const auto first = store.keep(BackupKind::Read, "VR-120", Sample());
    const auto second = store.keep(BackupKind::Read, "VR-120", other); // prunes the first
    ASSERT_TRUE(first) << first.error().text();
    ASSERT_TRUE(second) << second.error().text();
    EXPECT_EQ(ReadBytes(dir.file("notes.txt")), "the user's notes");
    EXPECT_TRUE(fs::is_symlink(folder + "/.backups-written"));
    EXPECT_EQ(ReadBytes(second->path), other);
    // The list shows no link either.
    const auto listed = store.list();
    ASSERT_TRUE(listed);
    for (const BackupEntry& e : *listed)
        EXPECT_FALSE(fs::is_symlink(e.path)) << e.path;
}
#endif

TEST(BackupStore, ListsNewestFirstWithChannelsInUse) {
    TempDir dir;
    StepClock clock;
    BackupStore store(dir.path().string(), clock.clock());
    EXPECT_TRUE(BackupStore(dir.file("missing"), clock.clock()).list()->empty());
    ASSERT_TRUE(store.keep(BackupKind::Read, "VR-120", Sample()));
    std::string empty(7392, '\xFF');
    ASSERT_TRUE(store.keep(BackupKind::Write, "VR-120", empty));
    WriteBytes(dir.file("VR-120 read 2030-01-01 00-00-00.120"), std::string(7391, '\0'));
    WriteBytes(dir.file(".VR-120 read 2024-05-01 10-00-09.120.tmp123"), Sample());
    const auto listed = store.list();
    ASSERT_TRUE(listed);
    ASSERT_EQ(listed->size(), 3u);
    EXPECT_EQ((*listed)[0].fileName, "VR-120 read 2030-01-01 00-00-00.120");
    EXPECT_FALSE((*listed)[0].isImage);
    EXPECT_EQ((*listed)[1].name->kind, BackupKind::Write);
    EXPECT_TRUE((*listed)[1].isImage);
    EXPECT_EQ((*listed)[1].channelsInUse, 0);
    EXPECT_EQ((*listed)[2].stamp, "2024-05-01 10-00-00");
    EXPECT_EQ((*listed)[2].channelsInUse, 14); // as the sample's CSV export lists them
}

} // namespace
