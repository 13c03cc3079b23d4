// Lists in the own layout or CHIRP's as spreadsheets save them (UTF-16, tabs) import as the same
// list in UTF-8 with commas; every other file reaches the own import as it is.
#include "files/chirp_csv.h"
#include "files/csv_format.h"
#include "support/temp_dir.h"
#include "tables/list_file.h"

#include <fstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

namespace de120 {
namespace {

// UTF-8 text as UTF-16 bytes with the byte-order mark (little or big endian).
std::string Utf16(std::string_view utf8, bool little) {
    std::string out = little ? std::string("\xFF\xFE") : std::string("\xFE\xFF");
    const auto unit = [&](char32_t u) {
        const char lo = static_cast<char>(u & 0xFF), hi = static_cast<char>(u >> 8);
        out.push_back(little ? lo : hi);
        out.push_back(little ? hi : lo);
    };
    for (std::size_t i = 0; i < utf8.size();) {
        const auto b = static_cast<unsigned char>(utf8[i]);
        const std::size_t len = b < 0x80 ? 1 : b < 0xE0 ? 2 : b < 0xF0 ? 3 : 4;
        char32_t cp = len == 1 ? b : b & (0x7F >> len);
        for (std::size_t k = 1; k < len; ++k)
            cp = (cp << 6) | (static_cast<unsigned char>(utf8[i + k]) & 0x3F);
        i += len;
        if (cp >= 0x10000) {
            unit(0xD800 + ((cp - 0x10000) >> 10));
            unit(0xDC00 + ((cp - 0x10000) & 0x3FF));
        } else {
            unit(cp);
        }
    }
    return out;
}

std::vector<std::string> Lines(const CsvList& list) {
    std::vector<std::string> lines;
    for (const CsvChannel& ch : list.channels)
        lines.push_back(std::to_string(ch.row) + "|" + ch.freq + "|" + ch.mode + "|" + ch.pref +
                        "|" + ch.tag);
    lines.push_back("imported " + std::to_string(list.imported) + ", skipped " +
                    std::to_string(list.skipped));
    return lines;
}

// The own layout as the export writes it: a label beyond ASCII, one beyond the single-byte text,
// one beyond the first 65536 characters, a line in a blocked range, a short line, a blank line.
const std::string kOwn = "Ch,MHz,Mode,Pref,Label\r\n"
                         "7,146.52000,NFM,p,\"Z\xC3\xBC"
                         "rich\"\r\n"
                         "100,162.55000,NFM,,\"\xC5\x81\xC3\xB3\x64\xC5\xBA\"\r\n"
                         "101,446.00625,NFM,,\"\xF0\x9F\x93\xBB"
                         "PMR\"\r\n"
                         "102,825.00000,NFM,,\"BLOCK\"\r\n"
                         "103,147.0\r\n"
                         "\r\n"
                         "963,1299.99975,AM,,\"TOP\"\r\n";
// The same as a spreadsheet saves it with tabs: no quotes around a plain field, a decimal comma,
// quotes doubled inside quotes, a tab inside quotes.
const std::string kOwnTabs = "Ch\tMHz\tMode\tPref\tLabel\r\n"
                             "7\t146,52\tNFM\tp\tZ\xC3\xBCrich\r\n"
                             "8\t\"147,0\"\tNFM\t\t\"A \"\"B\"\"\"\r\n"
                             "9\t147.5\tNFM\t\t\"a\tb\"\r\n"
                             "10\t148.0\tNFM\t\t\"unclosed\r\n"
                             "11\t148.5\tNFM\t\tNEXT\r\n";
const std::string kOwnTabsAsCommas = "Ch,MHz,Mode,Pref,Label\r\n"
                                     "7,146.52,NFM,p,Z\xC3\xBCrich\r\n"
                                     "8,147.0,NFM,,A \"B\"\r\n"
                                     "9,147.5,NFM,,a\tb\r\n"
                                     "10,148.0,NFM,,unclosed\r\n"
                                     "11,148.5,NFM,,NEXT\r\n";
const std::string kChirp = "Location,Name,Frequency,Duplex,Offset,Tone,Mode\n"
                           "0,K\xC3\xB6ln,145.5,,0.6,,FM\n"
                           "5,\xE6\x9D\xB1\xE4\xBA\xAC,433.5,,0,,NFM\n";

// UTF-16 LE "7,147,NFM,,", a high surrogate without its low one, "A", CR LF, and half a unit.
const char kBrokenUtf16Bytes[] = "7\0,\0"
                                 "1\0"
                                 "4\0"
                                 "7\0,\0N\0F\0M\0,\0,\0\x01\xD8"
                                 "A\0\r\0\n\0"
                                 "9";
const std::string kBrokenUtf16(kBrokenUtf16Bytes, sizeof kBrokenUtf16Bytes - 1);

TEST(ListFile, SpreadsheetListsAsTheSameListInUtf8WithCommas) {
    const struct {
        const char* name;
        std::string bytes;
        std::string
            asTheOwnImportReadsIt; // the list in UTF-8 with commas, or the bytes as they are
    } cases[] = {
        {"own layout, UTF-16 LE", Utf16(kOwn, true), kOwn},
        {"own layout, UTF-16 BE", Utf16(kOwn, false), kOwn},
        {"own layout with tabs, UTF-16 LE (Excel's Unicode Text)", Utf16(kOwnTabs, true),
         kOwnTabsAsCommas},
        {"own layout with tabs, UTF-16 BE", Utf16(kOwnTabs, false), kOwnTabsAsCommas},
        {"own layout with tabs, UTF-8", kOwnTabs, kOwnTabsAsCommas},
        {"own layout with tabs, a UTF-8 byte-order mark", "\xEF\xBB\xBF" + kOwnTabs,
         kOwnTabsAsCommas},
        {"own layout with tabs, Windows-1252",
         "Ch\tMHz\tMode\tPref\tLabel\n7\t146,52\tNFM\tp\tZ\xFC",
         "Ch,MHz,Mode,Pref,Label\n7,146.52,NFM,p,Z\xFC"},
        {"CHIRP, UTF-16 LE", Utf16(kChirp, true), kChirp},
        {"CHIRP, UTF-16 BE", Utf16(kChirp, false), kChirp},
        // Everything else as it is.
        {"own layout, UTF-8", kOwn, kOwn},
        {"own layout, Windows-1252", "Ch,MHz,Mode,Pref,Label\r\n7,146.52,NFM,,\"Z\xFC\"\r\n",
         "Ch,MHz,Mode,Pref,Label\r\n7,146.52,NFM,,\"Z\xFC\"\r\n"},
        {"a label with a tab", "Ch,MHz,Mode,Pref,Label\n7,146.52,NFM,,\"A\tB\"\n",
         "Ch,MHz,Mode,Pref,Label\n7,146.52,NFM,,\"A\tB\"\n"},
        {"tabs under another header",
         "Channel\tName\tFrequency\tMode\tComment\n7\tA\t146,5\tFM\t\n",
         "Channel\tName\tFrequency\tMode\tComment\n7\tA\t146,5\tFM\t\n"},
        {"no line end", "Ch\tMHz\tMode\tPref\tLabel", "Ch,MHz,Mode,Pref,Label"},
        {"one byte", "C", "C"},
        {"empty", "", ""},
        {"a byte-order mark only", "\xFF\xFE", ""},
        {"a lone surrogate and an odd last byte", Utf16(kOwn, true) + kBrokenUtf16,
         kOwn + "7,147,NFM,,?A\r\n?"},
    };
    for (const auto& c : cases) {
        const std::vector<std::string> expected =
            Lines(ParseAnyCsvList(DecodeCsvText(c.asTheOwnImportReadsIt)));
        // Read whole, and a few bytes at a time (a character, a CR LF or a quote cut anywhere).
        for (const std::size_t chunk : {kCsvChunkBytes, std::size_t{1}, std::size_t{3}})
            EXPECT_EQ(Lines(ReadListBytes(c.bytes, 1, chunk)), expected)
                << c.name << ", " << chunk << " bytes at a time";
    }
}

// The file itself, and its errors in the program's form.
TEST(ListFile, FileReadAsItsBytes) {
    test::TempDir dir;
    const std::string path = dir.file("excel.txt");
    std::ofstream(path, std::ios::binary) << Utf16(kOwnTabs, true);
    const Result<CsvList> read = ReadListFile(path);
    ASSERT_TRUE(read.ok());
    EXPECT_EQ(Lines(*read), Lines(ParseAnyCsvList(DecodeCsvText(kOwnTabsAsCommas))));
    const Result<CsvList> missing = ReadListFile(dir.file("missing.csv"));
    ASSERT_FALSE(missing.ok());
    EXPECT_EQ(missing.error().number, ReadCsvListFile(dir.file("missing.csv")).error().number);
}

} // namespace
} // namespace de120
