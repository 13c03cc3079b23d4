/*
 * Pins down how a file is judged not to be a VR-120 image: from its leading bytes, and separately
 * from its path's extension. The byte check gives a reason, or an empty string when nothing speaks
 * against an image, and that reason goes in brackets into the sentence for the user. The inputs
 * are built in memory, apart from one sample read from the test data.
 */
#include "files/not_an_image.h"

#include "image/image.h"

#include <fstream>
#include <gtest/gtest.h>
#include <iterator>

using namespace de120;

namespace {

// n bytes: text repeated.
std::string Repeated(std::string_view text, std::size_t n = kImageSize) {
    // Whole copies are added until n is reached, then the excess is cut, so the last copy can end
    // in mid-line. The text must not be empty, or the loop would never end.
    std::string out;
    while (out.size() < n)
        out += text;
    out.resize(n);
    return out;
}

std::string SampleImage() {
    // Binary mode keeps Windows from turning CR LF pairs in the image into single line feeds.
    std::ifstream in(DE120_TEST_DATA "/sample.120", std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

struct Case {
    const char* name;
    std::string head;
    // Empty when the bytes may be an image.
    std::string reason;
};

} // namespace

TEST(NotAnImage, ToldByHeaderOrByHoldingOnlyText) {
    const std::string csv = "Ch,MHz,Mode,Pref,Label\r\n";
    // Plain text wins over a CSV header: the first case has the header too, yet is reported as
    // text. In the second, 0xC9 followed by CR is not valid UTF-8, so only the header is left to
    // tell.
    const Case cases[] = {
        {"own CSV", Repeated(csv + "1,146.52000,NFM,Off,CALL\r\n"), "it holds text"},
        {"own CSV in Latin-1", Repeated(csv + "1,146.52000,NFM,Off,CAF\xC9\r\n"),
         "it is a CSV channel list"},
        {"own CSV, lower case, BOM, binary after",
         "\xEF\xBB\xBF"
         "ch,mhz,mode,pref,label\n" +
             std::string(8000, '\xFF'),
         "it is a CSV channel list"},
        {"CHIRP CSV", "Location,Name,Frequency,Duplex\n" + std::string(7392, '\x01'),
         "it is a CSV channel list"},
        {"PDF", "%PDF-1.7\n" + std::string(7392, '\0'), "it is a PDF document"},
        {"ZIP", std::string("PK\x03\x04", 4) + std::string(7392, '\0'), "it is a ZIP archive"},
        {"empty ZIP", std::string("PK\x05\x06", 4) + std::string(18, '\0'), "it is a ZIP archive"},
        {"ASCII text", Repeated("AIR\t118.100\r\nMARINE 16\n"), "it holds text"},
        {"UTF-8 text", Repeated("Bande \xC3\xA9t\xC3\xA9 \xE2\x82\xAC 146,5\n"), "it holds text"},
        {"UTF-8 character cut at the end", Repeated("a", kImageSize - 1) + "\xC3", "it holds text"},
        {"text only in the first 7392 bytes", Repeated("x") + std::string(10, '\0'),
         "it holds text"},
        // Images: control bytes, 0xFF, bytes that are not UTF-8.
        {"sample image", SampleImage(), ""},
        {"all zero image", std::string(kImageSize, '\0'), ""},
        {"erased image", std::string(kImageSize, '\xFF'), ""},
        {"text with one control byte", Repeated("x", 4000) + '\x01' + Repeated("x", 3391), ""},
        {"Latin-1 bytes", Repeated("caf\xE9 "), ""},
        {"C1 control as UTF-8", Repeated("\xC2\x85"), ""},
        {"overlong UTF-8 lead", Repeated("\xC0\xAF"), ""},
        {"nothing", "", ""},
    };
    for (const Case& c : cases)
        EXPECT_EQ(NotAnImageReason(c.head), c.reason) << c.name;
}

TEST(NotAnImage, SentenceNamesTheFileAndTheReason) {
    EXPECT_EQ(NotAnImageSentence("radio.csv", "it holds text"),
              "radio.csv does not look like a VR-120 image (it holds text).");
}

TEST(NotAnImage, ImageExtensions) {
    // The whole extension counts, in either case, and it needs its dot: "a.1200" and a bare "120"
    // both fail.
    const std::pair<const char*, bool> cases[] = {
        {"radio.120", true}, {"/a/b/RADIO.TK1", true}, {"x.Tk1", true},   {"radio.csv", false},
        {"radio", false},    {".12", false},           {"a.1200", false}, {"120", false},
    };
    for (const auto& [path, image] : cases)
        EXPECT_EQ(HasImageExtension(path), image) << path;
}
