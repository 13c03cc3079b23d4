/*
 * Checks how a table's bytes become text: the encoding is told from the bytes, they are decoded to
 * one char per character in the Latin-1 range, and a char is turned into tag letters. Each
 * encoding case is decoded whole by DecodeTableBytes and again by a TableTextDecoder fed two
 * pieces, and both must give the same text. The tag letter cases start from such decoded chars, so
 * an accented letter there is a single byte.
 */
#include "tables/table_text.h"

#include <string>

#include <gtest/gtest.h>

namespace de120 {
namespace {

// UTF-16 bytes of an ASCII-and-Latin text written as code units.
std::string Utf16(std::u16string_view units, bool little) {
    std::string bytes = little ? "\xFF\xFE" : "\xFE\xFF";
    for (char16_t u : units) {
        // U+0141 splits into hi 0x01 and lo 0x41: written 41 01 when little, 01 41 when big.
        const char lo = static_cast<char>(u & 0xFF), hi = static_cast<char>(u >> 8);
        bytes.push_back(little ? lo : hi);
        bytes.push_back(little ? hi : lo);
    }
    return bytes;
}

// Each file's encoding and its text, decoded whole and in pieces cut at every byte.
TEST(TableText, EncodingsTold) {
    // One such char stands for a whole character, so two three-byte UTF-8 sequences give two of
    // them, and a surrogate pair gives one.
    const std::string sub(1, kOtherScript);
    const struct {
        const char* what;
        std::string bytes;
        TableEncoding encoding;
        std::string text;
    } cases[] = {
        {"ASCII", "Frequency,Name\r\n146.52,CALL\r\n", TableEncoding::Utf8,
         "Frequency,Name\r\n146.52,CALL\r\n"},
        {"UTF-8 with a mark", "\xEF\xBB\xBFName\nZ\xC3\xBCrich\n", TableEncoding::Utf8,
         "Name\nZ\xFCrich\n"},
        {"UTF-8 beyond Latin-1", "Name\n\xC5\x81\xC3\xB3\x64\xC5\xBA \xE2\x80\x9CX\xE2\x80\x9D\n",
         TableEncoding::Utf8,
         "Name\nL\xF3"
         "dz 'X'\n"},
        {"UTF-8 other script", "Name\n\xE6\x9D\xB1\xE4\xBA\xAC\n", TableEncoding::Utf8,
         "Name\n" + sub + sub + "\n"},
        {"UTF-16 LE", Utf16(u"Frequency\tName\r\n146.52\t\u00DCberlingen\r\n", true),
         TableEncoding::Utf16LE,
         "Frequency\tName\r\n146.52\t\xDC"
         "berlingen\r\n"},
        {"UTF-16 BE", Utf16(u"Freq;Name\n145,5;\u0141\u00F3d\u017A\n", false),
         TableEncoding::Utf16BE,
         "Freq;Name\n145,5;L\xF3"
         "dz\n"},
        {"UTF-16 surrogate pair", Utf16(u"N\n\xD83D\xDCE1\n", true), TableEncoding::Utf16LE,
         "N\n" + sub + "\n"},
        {"Windows-1252",
         "Name\nZ\xFCrich \x8A\x9C \x93"
         "A\x94\n",
         TableEncoding::Windows1252, "Name\nZ\xFCrich Soe 'A'\n"},
        {"UTF-8 cut short is Windows-1252", "Name\nA\xC3", TableEncoding::Windows1252,
         "Name\nA\xC3"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(TableEncodingOfBytes(c.bytes), c.encoding) << c.what;
        EXPECT_EQ(DecodeTableBytes(c.bytes, c.encoding), c.text) << c.what;
        // Cuts at 0 and at the full size give an empty piece. Those between fall inside UTF-8
        // sequences, UTF-16 units and surrogate pairs, so the decoder has to carry a partial
        // character over to the next add().
        for (std::size_t cut = 0; cut <= c.bytes.size(); ++cut) {
            TableTextDecoder decoder(c.encoding);
            std::string text;
            decoder.add(std::string_view(c.bytes).substr(0, cut), text);
            decoder.add(std::string_view(c.bytes).substr(cut), text);
            decoder.finish(text);
            EXPECT_EQ(text, c.text) << c.what << ", cut after " << cut;
        }
    }
    EXPECT_STREQ(TableEncodingName(TableEncoding::Utf16BE), "UTF-16 BE");
    EXPECT_STREQ(TableEncodingName(TableEncoding::Windows1252), "Windows-1252");
}

TEST(TableText, TagLetters) {
    const struct {
        char c;
        const char* letters;
    } cases[] = {{'a', "A"},    {'Z', "Z"},     {'7', "7"},    {' ', " "},
                 {'\xDC', "U"}, {'\xDF', "SS"}, {'\xE9', "E"}, {'\xC6', "AE"},
                 {'\xF8', "O"}, {'\xD7', ""},   {'\xA7', ""}};
    // A failure prints the char as its unsigned code, 223 for \xDF, since a plain char may be
    // negative.
    for (const auto& c : cases)
        EXPECT_EQ(TagLetters(c.c), c.letters) << static_cast<int>(static_cast<unsigned char>(c.c));
}

} // namespace
} // namespace de120
