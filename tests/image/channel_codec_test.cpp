/*
 * Writes channels through the codec's setters, then compares both the raw bytes and the texts the
 * getters return. A channel is addressed by two indices and has a four-byte record: six digit
 * nibbles, then a flag byte with step, preference and mode bits. Its six-byte label lies in a
 * separate area after the records. Each test builds its own Image, so none depends on another, and
 * the last one sends FormatFreq results through the codec to check that the two agree.
 */
#include "image/channel_codec.h"
#include "image/freq_rules.h"

#include <gtest/gtest.h>
#include <random>
#include <string>

using namespace de120;

namespace {

// The separator goes before every byte but the first, so the result matches literals such as "14
// 65 20 01" with no space at the end.
std::string Bytes(const Image& mem, std::size_t offset, std::size_t n) {
    std::string out;
    for (std::size_t i = 0; i < n; ++i)
        out += (i ? " " : "") + HexByte(mem[offset + i]);
    return out;
}

} // namespace

struct EncodingCase {
    const char* freq;
    const char* mode;
    const char* pref;
    const char* bytes;
};

// For 446.00625 the digits 446006 fill three bytes as 44 60 06. The last two decimals, 25, become
// step bits 001 at the top of the flag byte, which with preference bit 2 and mode bits 01 makes
// 0x25. For 1234.56250 the first nibble holds 12 as C, so four MHz digits fit in three nibbles.
TEST(ChannelCodec, EncodesAndDecodesRecords) {
    const EncodingCase cases[] = {
        {"146.52000", "NFM", "Off", "14 65 20 01"},  {"0.53100", "AM", "On", "00 05 31 07"},
        {"1234.56250", "WFM", "Off", "C3 45 62 42"}, {"446.00625", "NFM", "On", "44 60 06 25"},
        {"162.40075", "NFM", "Off", "16 24 00 81"},
    };
    for (const auto& c : cases) {
        Image mem{};
        mem.fill(0xAA); // whatever was there before
        // SetMemFreq keeps the low five flag bits and the 0xAA fill has bit 3 set, so the flag
        // byte is zeroed before the fields are written.
        SetMemByte(mem, 3, 17, 0);
        SetMemFreq(mem, 3, 17, c.freq);
        SetMode(mem, 3, 17, c.mode);
        SetPref(mem, 3, 17, c.pref);
        EXPECT_EQ(Bytes(mem, RecordOffset(3, 17), 4), c.bytes) << c.freq;
        EXPECT_EQ(GetMemFreq(mem, 3, 17), c.freq);
        EXPECT_EQ(GetMode(mem, 3, 17), c.mode);
        EXPECT_EQ(GetPref(mem, 3, 17), c.pref);
        EXPECT_EQ(mem[RecordOffset(3, 17) - 1], 0xAA); // neighbours untouched
        EXPECT_EQ(mem[RecordOffset(3, 17) + 4], 0xAA);
    }
}

// Slot (9, 63) is 9 * 64 + 63 = 639. Its record is at 639 * 4 = 2556 and its label at 2560 + 639 *
// 6 = 6394; the labels begin where the 640 records end.
TEST(ChannelCodec, Addressing) {
    EXPECT_EQ(RecordOffset(0, 0), 0u);
    EXPECT_EQ(TagOffset(0, 0), 2560u);
    EXPECT_EQ(RecordOffset(1, 0), 256u);
    EXPECT_EQ(TagOffset(1, 0), 2944u);
    EXPECT_EQ(RecordOffset(9, 63), 2556u);
    EXPECT_EQ(TagOffset(9, 63), 6394u);
}

TEST(ChannelCodec, EmptyFormAndOddPatterns) {
    Image mem{};
    ClearMem(mem, 9, 63);
    EXPECT_EQ(Bytes(mem, 2556, 4), "FF FF FF FF");
    EXPECT_EQ(Bytes(mem, 6394, 6), "20 20 20 20 20 20");
    EXPECT_EQ(GetMemFreq(mem, 9, 63), "");
    EXPECT_EQ(GetMemTag(mem, 9, 63), "");
    SetMemByte(mem, 9, 63, 0x00); // any flag byte: still empty
    EXPECT_EQ(GetMemFreq(mem, 9, 63), "");

    SetMemByte(mem, 0, 0, 0x60); // mode bits 00, step bits 011
    EXPECT_EQ(GetMode(mem, 0, 0), "");
    EXPECT_EQ(GetRxStep(mem, 0, 0), "");
    EXPECT_EQ(GetMemByte(mem, 0, 0), "60");
    // An unlisted step pattern does not make the channel empty: the digits still show, with 00 as
    // the last two decimals.
    EXPECT_EQ(GetMemFreq(mem, 0, 0), "0.00000");
}

TEST(ChannelCodec, FrequencyWriterRules) {
    Image mem{};
    SetMemFreq(mem, 0, 0, "146.52512"); // fraction 12 is no step: stored as none
    EXPECT_EQ(GetMemFreq(mem, 0, 0), "146.52500");
    SetMemFreq(mem, 0, 0, "146");
    EXPECT_EQ(Bytes(mem, 0, 3), "14 60 00");
    EXPECT_EQ(GetRxStep(mem, 0, 0), "");
    SetMemFreq(mem, 0, 0, "27.0005");
    EXPECT_EQ(GetMemFreq(mem, 0, 0), "27.00050");
    SetMemFreq(mem, 0, 0, "1000");
    EXPECT_EQ(Bytes(mem, 0, 3), "A0 00 00");

    // Bits 0 to 4 of the flag byte stay as they were.
    SetMemByte(mem, 0, 0, 0x1F);
    SetMemFreq(mem, 0, 0, "146.52050");
    // The ending 50 is step bits 010, so 0x40 joins the kept 0x1F.
    EXPECT_EQ(GetMemByte(mem, 0, 0), "5F");
}

// The first nibble holds at most 15, so 1599 is the highest MHz part. From 1600 up the MHz part
// becomes 1299 and the fraction stays, as 1600.5 shows. Here 1300 is stored unchanged, although
// FormatFreq would lower it.
TEST(ChannelCodec, OutOfRangeFrequenciesAreClamped) {
    struct Case {
        const char* in;
        const char* bytes;
        const char* back;
    } cases[] = {
        {"1600", "C9 90 00", "1299.00000"},   {"1599.5", "F9 95 00", "1599.50000"},
        {"12345", "C9 90 00", "1299.00000"},  {"-5", "00 00 00", "0.00000"},
        {"1e400", "C9 90 00", "1299.00000"},  {"-146.5", "00 00 00", "0.00000"},
        {"abc", "00 00 00", "0.00000"},       {"1300", "D0 00 00", "1300.00000"},
        {"1600.5", "C9 95 00", "1299.50000"}, {"1450.125", "E5 01 25", "1450.12500"},
    };
    for (const auto& c : cases) {
        Image mem{};
        SetMemFreq(mem, 0, 0, c.in);
        EXPECT_EQ(Bytes(mem, 0, 3), c.bytes) << c.in;
        EXPECT_EQ(GetMemFreq(mem, 0, 0), c.back) << c.in;
    }
    Image mem{};
    SetMemFreq(mem, 0, 0, std::string(10000, '9'));
    EXPECT_EQ(GetMemFreq(mem, 0, 0), "1299.00000");
}

// The first nibble is read as a number and the others as hex characters: F0 4F 20 gives 15, 0, 4,
// F, 2, 0.
TEST(ChannelCodec, NonDecimalRecordIsShownAsRead) {
    Image mem{};
    mem[0] = 0x1A;
    mem[1] = 0x4F;
    mem[2] = 0x20;
    EXPECT_EQ(GetMemFreq(mem, 0, 0), "1A4.F2000");
    mem[0] = 0xF0;
    EXPECT_EQ(GetMemFreq(mem, 0, 0), "1504.F2000");
}

// Labels are cut or space-padded to six characters. Reading drops trailing spaces but keeps
// leading ones, and a NUL is an ordinary character.
TEST(ChannelCodec, Labels) {
    Image mem{};
    SetMemTag(mem, 0, 5, "WEATHER1");
    EXPECT_EQ(GetMemTag(mem, 0, 5), "WEATHE");
    SetMemTag(mem, 0, 5, "FIRE");
    EXPECT_EQ(Bytes(mem, TagOffset(0, 5), 6), "46 49 52 45 20 20");
    EXPECT_EQ(GetMemTag(mem, 0, 5), "FIRE");
    SetMemTag(mem, 0, 5, std::string("A\0B", 3));
    EXPECT_EQ(GetMemTag(mem, 0, 5), std::string("A\0B", 3));
    SetMemTag(mem, 0, 5, " A ");
    EXPECT_EQ(GetMemTag(mem, 0, 5), " A");
}

TEST(ChannelCodec, ModeAndPrefTextsOutsideTheListsWriteNothing) {
    Image mem{};
    SetMemByte(mem, 0, 0, 0x07);
    SetMode(mem, 0, 0, "nfm");
    SetPref(mem, 0, 0, "on");
    SetMode(mem, 0, 0, "");
    EXPECT_EQ(GetMemByte(mem, 0, 0), "07");
    SetRxStep(mem, 0, 0, "75");
    EXPECT_EQ(GetMemByte(mem, 0, 0), "87");
    // Unlike an unlisted mode, an unlisted step does write: it clears the three step bits.
    SetRxStep(mem, 0, 0, "12");
    EXPECT_EQ(GetMemByte(mem, 0, 0), "07");
}

// Every typed frequency, once normalised, is stored and read back as the same text (apart from
// leading zeros of the MHz part, which the record cannot hold).
TEST(ChannelCodec, FormattedFrequenciesRoundTrip) {
    std::mt19937 rng(120);
    std::uniform_int_distribution<int> len(0, 10), digit(0, 9), coin(0, 3);
    for (int i = 0; i < 200000; ++i) {
        std::string typed;
        const int n = len(rng);
        // -1 means no point. A value equal to n is never reached by the loop, so it adds none
        // either.
        const int pointAt = coin(rng) ? std::uniform_int_distribution<int>(0, n)(rng) : -1;
        for (int k = 0; k < n; ++k) {
            if (k == pointAt) typed += '.';
            typed += static_cast<char>('0' + digit(rng));
        }
        std::string formatted = FormatFreq(typed);
        // The formatted text has a point, so the search succeeds: 0146.50000 loses its zero, while
        // 0.50000 stops at the point and gets one zero back.
        auto nz = formatted.find_first_not_of('0');
        std::string expected =
            formatted[nz] == '.' ? "0" + formatted.substr(nz) : formatted.substr(nz);
        Image mem{};
        SetMemFreq(mem, 2, 9, formatted);
        ASSERT_EQ(GetMemFreq(mem, 2, 9), expected) << "typed " << typed;
        ASSERT_EQ(FormatFreq(expected), expected);
    }
}
