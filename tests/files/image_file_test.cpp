#include "files/image_file.h"
#include "support/temp_dir.h"

#include <filesystem>
#include <gtest/gtest.h>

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

} // namespace

TEST(ReadImageFile, LoadsExactAndLongerFiles) {
    TempDir dir;
    for (std::size_t size : {std::size_t{7392}, std::size_t{10000}}) {
        const std::string bytes = Pattern(size, 3);
        WriteBytes(dir.file("a.120"), bytes);
        Image mem{};
        ASSERT_TRUE(ReadImageFile(mem, dir.file("a.120")));
        EXPECT_EQ(std::string(mem.begin(), mem.end()), bytes.substr(0, 7392));
    }
}

TEST(ReadImageFile, RefusesWhatIsNotAnImageAndKeepsTheOldOne) {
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
        Image mem = Filled(0x5A);
        auto r = ReadImageFile(mem, c.path);
        EXPECT_FALSE(r) << c.path;
        EXPECT_EQ(r.error.number, c.number) << r.error.Text();
        EXPECT_EQ(r.error.Text().rfind("Error " + std::to_string(c.number) + ": ", 0), 0u);
        EXPECT_NE(r.error.Text().find(c.path), std::string::npos);
        EXPECT_EQ(mem, Filled(0x5A));
    }
    EXPECT_FALSE(FileExists(dir.file("missing.120"))); // nothing was created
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
    EXPECT_EQ(r.error.number, 70);
    EXPECT_EQ(ReadBytes(dir.file("ro.120")), old);

    r = WriteImageFile(mem, dir.file("gone/x.120"));
    EXPECT_FALSE(r);
    EXPECT_EQ(r.error.number, 76);
    EXPECT_EQ(r.error.Text(), "Error 76: Path not found: " + dir.file("gone/x.120"));

    std::filesystem::create_directory(dir.file("adir"));
    r = WriteImageFile(mem, dir.file("adir"));
    EXPECT_FALSE(r);
    EXPECT_EQ(r.error.number, 75);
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
