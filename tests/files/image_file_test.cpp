// Image files on every platform: reading, writing, the kept tail, failures, names the file
// system finds hard (long, not ASCII), the temporary files, and the file a save replaces.
#include "files/image_file.h"
#include "support/temp_dir.h"

#include <chrono>
#include <filesystem>
#include <gtest/gtest.h>

using namespace de120;
using de120::test::ReadBytes;
using de120::test::TempDir;
using de120::test::WriteBytes;

namespace fs = std::filesystem;

namespace {

// Runs the image reader and writer against real files in a fresh temporary folder per test and
// compares the bytes, error numbers and folder listings that result. An image is 7392 bytes:
// reading takes that many from the start of a file, and writing replaces them and keeps whatever
// follows. Patterned bytes stand for old content and single-value images for new content, so a
// byte's value tells which side it came from. The later tests also look at the moment of
// replacement, using a batch that is prepared before another save and committed after it, and a
// callback that receives the old file before it is overwritten.
std::string Pattern(std::size_t n, int seed) {
    std::string s(n, '\0');
    // The bytes step by 31 modulo 256, so they repeat only every 256 positions: seed 3 gives 3,
    // 34, 65, and at index 9 (279 + 3) & 0xFF = 26. Offset 7392 falls 224 into a period, so a kept
    // tail cannot be mistaken for the start of the file.
    for (std::size_t i = 0; i < n; ++i)
        s[i] = static_cast<char>((i * 31 + seed) & 0xFF);
    return s;
}

// An image with one value throughout can be compared with std::string(7392, v), and any old byte
// left in it stands out.
Image Filled(std::uint8_t v) {
    Image m;
    m.fill(v);
    return m;
}

std::vector<std::string> Names(const fs::path& folder) {
    std::vector<std::string> names;
    for (const auto& e : fs::directory_iterator(folder))
        names.push_back(PathText(e.path().filename()));
    // Directory iteration has no specified order, so two listings can be compared only once
    // sorted.
    std::sort(names.begin(), names.end());
    return names;
}

// A path of the core (UTF-8) in dir.
std::string In(const TempDir& dir, const std::string& name) {
    return PathText(dir.path()) + "/" + name;
}

} // namespace

TEST(ReadImageFile, LoadsExactAndLongerFiles) {
    TempDir dir;
    // The exact size and a longer one: of the 10000 bytes, the last 2608 must be ignored and not
    // make the read fail.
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
    // One byte under the image size, the closest a file can come and still be refused.
    WriteBytes(dir.file("short.120"), Pattern(7391, 1));
    WriteBytes(dir.file("empty.120"), "");
    std::filesystem::create_directory(dir.file("folder.120"));
    // The number tells the failures apart: 62 for a file that is too short, even empty, 53 for a
    // missing file or a missing folder on the way to it, 75 for a folder where a file is expected.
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
        // rfind starting at position 0 can match only at the very start, so this checks the
        // prefix, such as "Error 62: ".
        EXPECT_EQ(r.error().text().rfind("Error " + std::to_string(c.number) + ": ", 0), 0u);
        EXPECT_NE(r.error().text().find(c.path), std::string::npos);
    }
    EXPECT_FALSE(FileExists(dir.file("missing.120"))); // nothing was created
}

TEST(WriteImageFile, NewFileIsExactlyTheImage) {
    TempDir dir;
    Image mem = Filled(0x33);
    // One differing byte at the front shows a shifted or reversed image, which a uniform one would
    // hide.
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
    // Stops the test if the size is wrong, since substr(7392) throws on a shorter string.
    ASSERT_EQ(now.size(), 10000u);
    EXPECT_EQ(now.substr(0, 7392), std::string(7392, '\x11'));
    EXPECT_EQ(now.substr(7392), old.substr(7392));
}

TEST(WriteImageFile, FailuresLeaveTheOldFile) {
    TempDir dir;
    const std::string old = Pattern(7392, 5);
    WriteBytes(dir.file("ro.120"), old);
    // Replaces all permission bits, leaving no write permission. On POSIX, renaming over a file
    // needs write permission on its folder only, so the refusal has to come from looking at the
    // file itself.
    std::filesystem::permissions(dir.file("ro.120"), std::filesystem::perms::owner_read |
                                                         std::filesystem::perms::group_read);
    Image mem = Filled(0x22);
    auto r = WriteImageFile(mem, dir.file("ro.120"));
    EXPECT_FALSE(r);
    EXPECT_EQ(r.error().number, 70);
    EXPECT_EQ(ReadBytes(dir.file("ro.120")), old);

    // A missing folder is 76 when writing, while reading through one gives 53.
    r = WriteImageFile(mem, dir.file("gone/x.120"));
    EXPECT_FALSE(r);
    EXPECT_EQ(r.error().number, 76);
    EXPECT_EQ(r.error().text(), "Error 76: Path not found: " + dir.file("gone/x.120"));

    std::filesystem::create_directory(dir.file("adir"));
    r = WriteImageFile(mem, dir.file("adir"));
    EXPECT_FALSE(r);
    EXPECT_EQ(r.error().number, 75);
}

TEST(ImageFiles, NamingAndExistence) {
    EXPECT_EQ(AddExtensionIfNoDot("radio", ".120"), "radio.120");
    EXPECT_EQ(AddExtensionIfNoDot("my.radio", ".120"), "my.radio");
    // A dot anywhere in the path counts, even in a folder's name, so nothing is added here.
    EXPECT_EQ(AddExtensionIfNoDot("/data.old/radio", ".120"), "/data.old/radio");
    TempDir dir;
    EXPECT_TRUE(FileExists(dir.path().string()));
    EXPECT_FALSE(FileExists(dir.file("nope")));
    EXPECT_FALSE(FileExists(""));
    // The length 8 keeps the zero byte and what follows it; without it the string would end at
    // "bad".
    EXPECT_FALSE(FileExists(std::string("bad\0name", 8)));
}

TEST(WriteImageFile, SavesNamesTheFileSystemFindsHard) {
    TempDir dir;
    const std::string deep = std::string(60, 'd');
    ASSERT_TRUE(fs::create_directories(
        NativePath(In(dir, deep + "/" + deep + "/" + deep + "/" + deep + "/" + deep))));
    // The 255-byte name (251 + 4) leaves no room for a suffix, and the deep path has 5 * 60 + 4 +
    // 10 = 314 characters before the folder's own path is added. The non-ASCII literal is split
    // before "fer" because f and e are hex digits and would be read as part of the escape.
    struct Case {
        const char* what;
        std::string name;
    } cases[] = {
        // 246 bytes: the temporary name is not made from it, so the file system's 255 holds.
        {"a 246-byte name", std::string(242, 'n') + ".120"},
        {"a 255-byte name", std::string(251, 'm') + ".120"},
        {"letters outside ASCII", "K\xc3\xa4"
                                  "fer \xe2\x80\x93 \xe6\x97\xa5\xe6\x9c\xac.120"},
        {"a path past 260 characters",
         deep + "/" + deep + "/" + deep + "/" + deep + "/" + deep + "/radio.120"},
    };
    int seed = 1;
    for (const Case& c : cases) {
        const std::string path = In(dir, c.name);
        // The increment makes the later pattern's seed one more than the fill byte: the first case
        // saves bytes of 1, then keeps the 608-byte tail of Pattern(8000, 2).
        const Image mem = Filled(static_cast<std::uint8_t>(seed++));
        ASSERT_TRUE(WriteImageFile(mem, path)) << c.what;
        EXPECT_TRUE(FileExists(path)) << c.what;
        const Result<Image> back = ReadImageFile(path);
        ASSERT_TRUE(back) << c.what << ": " << back.error().text();
        EXPECT_EQ(*back, mem) << c.what;
        // Saved again over itself: the existing file is replaced, its longer tail kept.
        WriteBytes(PathText(NativePath(path)), Pattern(8000, seed));
        ASSERT_TRUE(WriteImageFile(mem, path)) << c.what;
        EXPECT_EQ(ReadBytes(PathText(NativePath(path))).substr(7392),
                  Pattern(8000, seed).substr(7392))
            << c.what;
    }
    for (const std::string& name : Names(dir.path()))
        EXPECT_EQ(name.find(".tmp"), std::string::npos) << name;
}

// A save touches no file but its own temporary file: none of the user's, whatever its name or
// age, not even one of the program's own form that no record names, and not another write's.
TEST(WriteImageFile, TouchesNoFileButItsOwn) {
    TempDir dir;
    WriteBytes(dir.file("notes"), "the user's notes");
    const char* const others[] = {
        ".de120-0a1b2c3d.tmp", // of the program's form, but no record names it
        ".notes.tmp1",         // the form earlier versions used, beside notes
        ".radio.120.tmp123456", ".de120-ABCDEFGH.tmp",
        "de120-0a1b2c3d.tmp",   ".de120-0a1b2c3d.tmp~"};
    const auto aged = fs::file_time_type::clock::now() - std::chrono::minutes(2);
    for (const char* name : others) {
        WriteBytes(dir.file(name), "mine");
        // Set after the write, which would otherwise bring the time back to now.
        fs::last_write_time(dir.path() / name, aged);
    }
    // A write of this program under way in the same folder.
    ImageFileBatch pending;
    ASSERT_TRUE(pending.add(Filled(0x21), dir.file("pending.120")));
    // Taken after add, so whatever the pending write has put in the folder is included and must
    // still be there after the other save.
    const std::vector<std::string> before = Names(dir.path());

    ASSERT_TRUE(WriteImageFile(Filled(0x42), dir.file("radio.120")));
    std::vector<std::string> expected = before;
    expected.push_back("radio.120");
    std::sort(expected.begin(), expected.end());
    EXPECT_EQ(Names(dir.path()), expected);
    for (const char* name : others)
        EXPECT_EQ(ReadBytes(dir.file(name)), "mine") << name;

    // Committing last shows that the save in between left the pending write usable.
    const std::vector<Status> done = pending.commit();
    ASSERT_EQ(done.size(), 1u);
    EXPECT_TRUE(done.front());
    EXPECT_EQ(ReadBytes(dir.file("pending.120")), std::string(7392, '\x21'));
}

TEST(WriteImageFile, HandsOverTheFileItReplacesBeforeReplacingIt) {
    TempDir dir;
    const std::string old = Pattern(10000, 7);
    WriteBytes(dir.file("old.120"), old);
    // Besides the order, the cases fix what is handed over: at most limit bytes from the start,
    // and no call at all when there is no regular file to replace.
    struct Case {
        const char* what;
        std::string path;
        std::size_t limit;
        bool handed;
        std::string bytes;
    } cases[] = {
        {"a longer file, whole", dir.file("old.120"), 1u << 20, true, old},
        {"at most the limit", dir.file("old.120"), 100, true, old.substr(0, 100)},
        {"no file yet", dir.file("new.120"), 1u << 20, false, ""},
        {"a folder", dir.path().string(), 1u << 20, false, ""},
    };
    for (const Case& c : cases) {
        // Each round's save may have changed this file, so it is put back to the full 10000 bytes.
        WriteBytes(dir.file("old.120"), old);
        int calls = 0;
        std::string seen, onDiskThen;
        ReplacedFile replaced{c.limit, [&](const Result<std::string>& bytes) {
                                  ++calls;
                                  EXPECT_TRUE(bytes) << bytes.error().text();
                                  if (bytes) seen = *bytes;
                                  // Read inside the callback, the only moment that can show the
                                  // old file is still in place. It is the whole file, even where
                                  // the limit cuts the handed bytes to 100.
                                  onDiskThen = ReadBytes(c.path);
                                  return Status();
                              }};
        (void)WriteImageFile(Filled(0x55), c.path, replaced);
        EXPECT_EQ(calls, c.handed ? 1 : 0) << c.what;
        EXPECT_EQ(seen, c.bytes) << c.what;
        if (c.handed) {
            EXPECT_EQ(onDiskThen, old) << c.what << ": handed over after it was replaced";
        }
    }
    // A save that is refused hands nothing over.
    WriteBytes(dir.file("ro.120"), old);
    fs::permissions(dir.file("ro.120"), fs::perms::owner_read);
    int calls = 0;
    EXPECT_FALSE(WriteImageFile(Filled(0x55), dir.file("ro.120"),
                                ReplacedFile{1u << 20, [&](const Result<std::string>&) {
                                                 ++calls;
                                                 return Status();
                                             }}));
    EXPECT_EQ(calls, 0);
    // What the file holds could not be kept: the save is called off with that error, and the
    // file and its folder are as they were.
    const Error notKept = PathError(kErrPermission, "the backups folder");
    // The callback's Status decides whether the save goes on. The lambda names its return type
    // because it returns an Error, which would otherwise be the deduced type.
    const Status calledOff = WriteImageFile(
        Filled(0x55), dir.file("old.120"),
        ReplacedFile{1u << 20, [&](const Result<std::string>&) -> Status { return notKept; }});
    ASSERT_FALSE(calledOff);
    EXPECT_EQ(calledOff.error(), notKept);
    EXPECT_EQ(ReadBytes(dir.file("old.120")), old);
    for (const auto& e : fs::directory_iterator(dir.path()))
        EXPECT_FALSE(e.path().filename().string().starts_with(".de120-")) << e.path();
}
