/*
 * Pins down how a channel is lifted out of an image as ten raw bytes, put back, and carried in a
 * clipboard form. ReadChannelRecord and WriteChannelRecord work on one row and ReadChannelRecords
 * on a span, while ChannelRecordsData and ParseChannelRecordsData turn a list of records into a
 * byte string and back. Many records here hold bytes that the grid does not show, so a step that
 * went through the visible texts would lose them and fail the comparison.
 */
#include "grid/channel_records.h"

#include "image/channel_codec.h"

#include <gtest/gtest.h>

#include <string>

using namespace de120;

namespace {

// A channel with every byte the grid does not show set: bits 3 and 4 of the flag byte, the step
// fraction, a NUL and bytes above 127 in the label.
ChannelRecord Unusual(int row) {
    ChannelRecord c;
    c.row = row;
    c.record = {0x44, 0x60, 0x06, 0x9D}; // 446.00675: fraction 100, bits 4 and 3 set, pref, NFM
    c.tag = {'A', 0x00, 0x9B, 0xFF, ' ', 'Z'};
    return c;
}

// Adds byte by byte, so a zero is kept where a C string would end, and values above 127 go in as
// single bytes.
std::string Bytes(std::initializer_list<int> values) {
    std::string s;
    for (int v : values)
        s += static_cast<char>(v);
    return s;
}

} // namespace

TEST(ChannelRecords, ReadAndWriteTheTenBytesOfARowExactly) {
    Image mem{};
    // Neighbouring bytes get different values, so a read or write that is off by one shows.
    for (std::size_t i = 0; i < mem.size(); ++i)
        mem[i] = static_cast<std::uint8_t>(i * 7);
    const Image before = mem;
    // The last channel: its record at 2556..2559, its label at 6394..6399.
    const ChannelRecord last = ReadChannelRecord(mem, 640);
    EXPECT_EQ(last.row, 640);
    // Records take 4 bytes each from offset 0 and labels 6 bytes each from 2560. For row 640 that
    // gives 639 * 4 = 2556 and 2560 + 639 * 6 = 6394.
    for (std::size_t i = 0; i < 4; ++i)
        EXPECT_EQ(last.record[i], mem[2556 + i]);
    for (std::size_t i = 0; i < 6; ++i)
        EXPECT_EQ(last.tag[i], mem[6394 + i]);

    // Written into row 65 (Bank 1 - 0): offsets 256..259 and 2944..2949, nothing else.
    WriteChannelRecord(mem, 65, Unusual(3));
    // The record says row 3 but lands in row 65, because the row argument decides. Read back it
    // carries row 65, so only its bytes are compared.
    EXPECT_EQ(ReadChannelRecord(mem, 65).record, Unusual(3).record);
    EXPECT_EQ(ReadChannelRecord(mem, 65).tag, Unusual(3).tag);
    for (std::size_t i = 0; i < mem.size(); ++i) {
        const bool written = (i >= 256 && i < 260) || (i >= 2944 && i < 2950);
        if (!written) {
            ASSERT_EQ(mem[i], before[i]) << "offset " << i;
        }
    }
    EXPECT_EQ(mem[256], 0x44);
    EXPECT_EQ(mem[259], 0x9D);
    EXPECT_EQ(mem[2945], 0x00);
    EXPECT_EQ(mem[2946], 0x9B);

    // A row outside 1..640 writes nothing.
    const Image kept = mem;
    WriteChannelRecord(mem, 0, Unusual(1));
    WriteChannelRecord(mem, 641, Unusual(1));
    EXPECT_EQ(mem, kept);
}

TEST(ChannelRecords, ReadsAClampedSpanInOrder) {
    Image mem{};
    ClearMem(mem, 9, 63);
    // The end 700 is cut to 640, which leaves rows 638, 639 and 640. A span that ends before it
    // starts, as {5, 4} below, gives no records.
    const auto channels = ReadChannelRecords(mem, {638, 700});
    ASSERT_EQ(channels.size(), 3u);
    EXPECT_EQ(channels[0].row, 638);
    EXPECT_EQ(channels[2].row, 640);
    EXPECT_FALSE(ChannelRecordInUse(channels[2]));
    EXPECT_TRUE(ReadChannelRecords(mem, {5, 4}).empty());
}

TEST(ChannelRecords, InUseAndFrequencyAsTheGridShowsThem) {
    EXPECT_TRUE(ChannelRecordInUse(Unusual(1)));
    // The digits 44 60 06 give 446.006, and the step fraction adds the last .00075.
    EXPECT_EQ(ChannelRecordFreq(Unusual(1)), "446.00675");
    ChannelRecord empty;
    // Three 0xFF bytes hold no decimal digits, so the frequency text is empty, although the fourth
    // byte still has a bit set.
    empty.record = {0xFF, 0xFF, 0xFF, 0x01};
    EXPECT_FALSE(ChannelRecordInUse(empty));
    EXPECT_EQ(ChannelRecordFreq(empty), "");
    ChannelRecord zero; // 0.00000 MHz: not in use either
    EXPECT_FALSE(ChannelRecordInUse(zero));
}

TEST(ChannelRecords, ClipboardFormByteForByte) {
    const std::string data = ChannelRecordsData({Unusual(300)});
    // After the seven letters come a version byte, the count in two bytes with the low one first,
    // and then per channel its row in two bytes, 4 record bytes and 6 label bytes. Row 300 needs
    // both row bytes: 0x2C, then 1.
    EXPECT_EQ(data, std::string("DE120CH") + Bytes({1, 1, 0, 300 & 0xFF, 300 >> 8, 0x44, 0x60, 0x06,
                                                    0x9D, 'A', 0x00, 0x9B, 0xFF, ' ', 'Z'}));
}

TEST(ChannelRecords, ClipboardFormRoundTrip) {
    std::vector<ChannelRecord> channels;
    // The rows rise, as the form demands, and 639 and 640 need the second row byte.
    for (int row : {1, 2, 64, 65, 639, 640}) {
        ChannelRecord c = Unusual(row);
        c.tag[0] = static_cast<std::uint8_t>(row);
        // These need not be decimal digits: row 64 gives 192, or 0xC0. The form carries bytes as
        // they are and does not check the frequency.
        c.record[2] = static_cast<std::uint8_t>(row * 3);
        channels.push_back(c);
    }
    const auto parsed = ParseChannelRecordsData(ChannelRecordsData(channels));
    ASSERT_TRUE(parsed.has_value());
    EXPECT_EQ(*parsed, channels);

    // All 640, the most the form holds.
    Image mem{};
    // Mixing in the high byte makes blocks of 256 bytes differ from each other as well.
    for (std::size_t i = 0; i < mem.size(); ++i)
        mem[i] = static_cast<std::uint8_t>(i ^ (i >> 8));
    const auto all = ReadChannelRecords(mem, {1, 640});
    const auto back = ParseChannelRecordsData(ChannelRecordsData(all));
    ASSERT_TRUE(back.has_value());
    EXPECT_EQ(*back, all);
}

TEST(ChannelRecords, NothingOrTooManyChannelsMakeNoForm) {
    EXPECT_EQ(ChannelRecordsData({}), "");
    // One more than the form holds; the answer is an empty string, not a shortened list.
    std::vector<ChannelRecord> many(641, Unusual(1));
    for (std::size_t i = 0; i < many.size(); ++i)
        many[i].row = static_cast<int>(i) + 1;
    EXPECT_EQ(ChannelRecordsData(many), "");
}

TEST(ChannelRecords, AnythingButTheExactFormIsNotChannels) {
    // Two entries make 10 + 2 * 12 = 34 bytes. Parsing demands exactly the length that the count
    // calls for, and rows from 1 to 640 in strictly rising order.
    const std::string good = ChannelRecordsData({Unusual(5), Unusual(6)});
    ASSERT_TRUE(ParseChannelRecordsData(good).has_value());
    // Changes one byte in a copy, so that good itself stays valid for the next case.
    const auto with = [&](std::size_t at, int value) {
        std::string s = good;
        s[at] = static_cast<char>(value);
        return s;
    };
    // Entry k starts at 10 + 12 k: its row in its first two bytes.
    const struct {
        const char* what;
        std::string data;
    } cases[] = {
        {"nothing", ""},
        {"the magic alone", "DE120CH"},
        {"the header alone", good.substr(0, 10)},
        {"another magic", with(0, 'X')},
        {"the magic in lower case", with(2, 'e')},
        {"version 0", with(7, 0)},
        {"version 2", with(7, 2)},
        {"count 0", with(8, 0)},
        {"count larger than the entries", with(8, 3)},
        {"count smaller than the entries", with(8, 1)},
        {"count 641",
         ChannelRecordsData({Unusual(5)}).substr(0, 8) + Bytes({641 & 0xFF, 641 >> 8})},
        {"one byte short", good.substr(0, good.size() - 1)},
        {"one byte over", good + Bytes({0})},
        {"an entry short", good.substr(0, good.size() - 12)},
        {"row 0", with(10, 0)},
        {"row 641", with(10, 641 & 0xFF).replace(11, 1, 1, static_cast<char>(641 >> 8))},
        {"rows equal", with(22, 5)},
        {"rows falling", with(10, 7)},
        {"text", "Bank 0 - 4\tCALL\t146.52000\tNFM\tOff\n"},
    };
    for (const auto& c : cases)
        EXPECT_FALSE(ParseChannelRecordsData(c.data).has_value()) << c.what;
}
