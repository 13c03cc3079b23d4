/*
 * Checks how the limit-search records are held in the radio image: four bytes each, three of
 * packed digits and a flag byte for the fraction and the mode. The tests build images by hand, run
 * the read and write functions on them and compare raw bytes, so a write must both encode its
 * fields and leave other bits alone. Reading all records and writing them back with a set of edit
 * marks stands for the dialog's OK. Offsets are spelled out as numbers in most tests, so a shift
 * in the layout shows up here.
 */
#include "settings/limit_search.h"

#include "image/freq_rules.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace de120;

namespace {

// Gives n bytes as hex text with single spaces, such as "14 65 20 1D", so one failed comparison
// shows the whole record. The default of 4 is the size of a record.
std::string Bytes(const Image& mem, std::size_t offset, std::size_t n = 4) {
    std::string out;
    for (std::size_t i = 0; i < n; ++i)
        out += (i ? " " : "") + HexByte(mem[offset + i]);
    return out;
}

// Writes the bytes one after another from offset. The offset is a copy, so the caller's value does
// not move, and the caller must keep the run inside the image.
void Put(Image& mem, std::size_t offset, std::initializer_list<std::uint8_t> bytes) {
    for (auto b : bytes)
        mem[offset++] = b;
}

// Every record edited: the encoding itself is under test.
constexpr LimitEdits kAllEdited = [] {
    // The {} is needed before C++20, where a constexpr function may not leave a local
    // uninitialised, even though fill sets every mark right after.
    LimitEdits all{};
    all.fill(true);
    return all;
}();

} // namespace

// Rows 0 to 7 pair record r with record r + 8, at 6912 + 4 * index: row 3 has records 3 and 11,
// and 6912 + 44 is 6956. Row 8 breaks the pattern with records 16 and 17, which lie apart at 7152
// and 7156.
TEST(LimitSearch, RowsAndOffsets) {
    const struct {
        int row;
        const char* label;
        int leftIndex;
        std::size_t left;
        int rightIndex;
        std::size_t right;
    } cases[] = {
        {0, "L00", 0, 6912, 8, 6944},   {1, "L01", 1, 6916, 9, 6948},
        {2, "L02", 2, 6920, 10, 6952},  {3, "L03", 3, 6924, 11, 6956},
        {4, "L04", 4, 6928, 12, 6960},  {5, "L05", 5, 6932, 13, 6964},
        {6, "L06", 6, 6936, 14, 6968},  {7, "L07", 7, 6940, 15, 6972},
        {8, "L--", 16, 7152, 17, 7156},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(LimitRowLabel(c.row), c.label);
        EXPECT_EQ(LimitLeftIndex(c.row), c.leftIndex) << c.label;
        EXPECT_EQ(LimitRightIndex(c.row), c.rightIndex) << c.label;
        EXPECT_EQ(LimitOffset(LimitLeftIndex(c.row)), c.left) << c.label;
        EXPECT_EQ(LimitOffset(LimitRightIndex(c.row)), c.right) << c.label;
    }
    // Every record has its own four bytes.
    for (int i = 0; i < kLimitRecordCount; ++i)
        for (int j = i + 1; j < kLimitRecordCount; ++j)
            EXPECT_GE(LimitOffset(j), LimitOffset(i) + 4);
    // The order matters as well as the names: a mode's position is the value of its two bits in
    // the flag byte, from AUTO as 0 to AM as 3.
    const std::vector<std::string> modes(LimitModes().begin(), LimitModes().end());
    EXPECT_EQ(modes, (std::vector<std::string>{"AUTO", "NFM", "WFM", "AM"}));
}

TEST(LimitSearch, PlainRecordReadsAndWritesBackUnchanged) {
    Image mem{};
    Put(mem, 6912, {0x14, 0x40, 0x00, 0x00});
    // One digit per half byte: 1, 4, 4 before the point and 0, 0, 0 after it. The last two
    // decimals come from the flag byte, here 0.
    EXPECT_EQ(ReadLimitFreq(mem, 6912), "144.00000");
    EXPECT_EQ(ReadLimitMode(mem, 6912), "AUTO");
    const Image before = mem;
    WriteLimitRecords(mem, ReadLimitRecords(mem), kAllEdited);
    EXPECT_EQ(Bytes(mem, 6912), "14 40 00 00");
    EXPECT_TRUE(mem == before); // every other record of the zero image stays 0.00000 AUTO
}

TEST(LimitSearch, EmptyFormRecordBecomesZeroOnOk) {
    Image mem{};
    Put(mem, 6920, {0xFF, 0xFF, 0xFF, 0xFF});
    EXPECT_EQ(ReadLimitFreq(mem, 6920), "");
    // The empty form still has a mode, since bits 1 and 0 of the flag byte FF are both set.
    EXPECT_EQ(ReadLimitMode(mem, 6920), "AM");
    WriteLimitRecords(mem, ReadLimitRecords(mem), kAllEdited);
    // Digits 0, step fraction cleared, bits 4-2 untouched, mode still AM.
    EXPECT_EQ(Bytes(mem, 6920), "00 00 00 1F");
    // The empty form does not survive an edited write: the empty text is stored as zero, so the
    // next read shows a number.
    EXPECT_EQ(ReadLimitFreq(mem, 6920), "0.00000");
    EXPECT_EQ(ReadLimitMode(mem, 6920), "AM");
}

// The mode is written over all zeros and then over all ones, so both a bit wrongly set and a bit
// wrongly cleared would show. Names outside the list, including "am" in lower case and the empty
// text, leave the byte as it was.
TEST(LimitSearch, ModeWritesBitsOneAndZeroOnly) {
    const struct {
        const char* mode;
        std::uint8_t fromZero, fromOnes;
    } cases[] = {
        {"AUTO", 0x00, 0xFC}, {"NFM", 0x01, 0xFD}, {"WFM", 0x02, 0xFE}, {"AM", 0x03, 0xFF},
        {"FM", 0x00, 0xFF},   {"am", 0x00, 0xFF},  {"", 0x00, 0xFF},
    };
    for (const auto& c : cases) {
        Image mem{};
        WriteLimitMode(mem, 7152, c.mode);
        EXPECT_EQ(mem[7155], c.fromZero) << c.mode;
        mem.fill(0xFF);
        WriteLimitMode(mem, 7152, c.mode);
        EXPECT_EQ(mem[7155], c.fromOnes) << c.mode;
        EXPECT_EQ(Bytes(mem, 7152, 3), "FF FF FF");
    }
    // Record 16 starts at 7152, so its flag byte is 7155. The same rule is checked here through
    // the whole read, edit and write path.
    Image mem{};
    mem[7155] = 0b10111101; // fraction 101 (none), bits 4-2 111, mode NFM
    LimitRecords records = ReadLimitRecords(mem);
    EXPECT_EQ(records[16].mode, "NFM");
    records[16].mode = "WFM";
    WriteLimitRecords(mem, records, kAllEdited);
    EXPECT_EQ(mem[7155] & 0x03, 0b10);
    EXPECT_EQ(mem[7155] & 0x1C, 0x1C);
    EXPECT_EQ(ReadLimitMode(mem, 7152), "WFM");
}

// The first half byte holds the hundreds up to 12, so 1234.56250 begins with C3 and the limit 1299
// with C9 90. The final two decimals go to bits 7-5 of the flag byte: 25 is 001, 50 is 010 and 75
// is 100. Thus 162.40075 gives 100 above the low bits 1D, which is 9D.
TEST(LimitSearch, FrequencyEncodings) {
    const struct {
        const char* text;
        const char* bytes; // after a flag byte of 0x1D (bits 4-2 111, mode NFM)
        const char* shown;
    } cases[] = {
        {"146.52000", "14 65 20 1D", "146.52000"},
        {"146.52500", "14 65 25 1D", "146.52500"},
        {"146.52512", "14 65 25 1D", "146.52500"}, // fraction 12 is none
        {"1234.56250", "C3 45 62 5D", "1234.56250"},
        {"162.40075", "16 24 00 9D", "162.40075"},
        {"446.00625", "44 60 06 3D", "446.00625"},
        {"0.53100", "00 05 31 1D", "0.53100"},
        {"", "00 00 00 1D", "0.00000"},
        {"abc", "00 00 00 1D", "0.00000"},
        {"-5", "00 00 00 1D", "0.00000"}, // no sign in the record: clamped to 0
        {"-5.00000", "00 00 00 1D", "0.00000"},
        {"5000", "C9 90 00 1D", "1299.00000"}, // integer part limited to 1299
    };
    for (const auto& c : cases) {
        Image mem{};
        mem[6975] = 0xFD; // fraction bits set beforehand: always rewritten
        WriteLimitFreq(mem, 6972, c.text);
        // Keeps just the fraction bits from the write and puts in known low bits, so this table
        // judges digits and fraction. That bits 4-0 survive is checked after the loop.
        mem[6975] = (mem[6975] & 0xE0) | 0x1D;
        EXPECT_EQ(Bytes(mem, 6972), c.bytes) << c.text;
        EXPECT_EQ(ReadLimitFreq(mem, 6972), c.shown) << c.text;
        EXPECT_EQ(ReadLimitMode(mem, 6972), "NFM");
        EXPECT_EQ(mem[6976], 0) << c.text; // the next byte is not touched
    }
    // Bits 4-0 of the flag byte survive a frequency write.
    Image mem{};
    // The fraction 75 sets bit 7, so 1F becomes 9F.
    mem[6915] = 0x1F;
    WriteLimitFreq(mem, 6912, "146.50775");
    EXPECT_EQ(Bytes(mem, 6912), "14 65 07 9F");
}

TEST(LimitSearch, TypedTextIsNormalisedBeforeItIsStored) {
    const struct {
        const char* typed;
        const char* shown;
        const char* bytes;
    } cases[] = {
        {"339", "340.00000", "34 00 00 00"},       {"146.5", "146.50000", "14 65 00 00"},
        {"146.52512", "146.52500", "14 65 25 00"}, {"", "0.00000", "00 00 00 00"},
        {"-5", "0.00000", "00 00 00 00"},          {"-146.5", "0.00000", "00 00 00 00"},
    };
    for (const auto& c : cases) {
        // Normalising can change the number and not just its form: 339 becomes 340.00000. The
        // bytes must match the text shown, not the text typed.
        const std::string shown = NormaliseLimitFreq(c.typed);
        EXPECT_EQ(shown, c.shown) << c.typed;
        Image mem{};
        LimitRecords records = ReadLimitRecords(mem);
        records[5].freq = shown;
        WriteLimitRecords(mem, records, kAllEdited);
        EXPECT_EQ(Bytes(mem, LimitOffset(5)), c.bytes) << c.typed;
    }
}

// Records the user did not edit keep their bytes, whatever they hold; the edited one alone is
// encoded.
TEST(LimitSearch, OnlyEditedRecordsAreWritten) {
    const struct {
        const char* what;
        std::uint8_t bytes[4];
    } cases[] = {
        {"digits that are not decimal", {0x8C, 0xBD, 0x0F, 0x20}},
        {"the empty form", {0xFF, 0xFF, 0xFF, 0xFF}},
        {"A and 5 digits", {0x5A, 0x5A, 0x5A, 0x5A}},
    };
    for (const auto& c : cases) {
        Image mem{};
        // All records get the same pattern, so any unwanted rewrite has bytes it could alter.
        for (int r = 0; r < kLimitRecordCount; ++r)
            Put(mem, LimitOffset(r), {c.bytes[0], c.bytes[1], c.bytes[2], c.bytes[3]});
        const Image before = mem;
        LimitRecords records = ReadLimitRecords(mem);
        records[3] = {"146.52500", "NFM"};
        records[17].freq = "1.00000"; // changed in the record but not marked edited
        LimitEdits edited{};
        edited[3] = true;
        WriteLimitRecords(mem, records, edited);
        for (std::size_t i = 0; i < mem.size(); ++i) {
            // Record 3 covers 6924 to 6927. Record 17 lies outside this range, so its unmarked
            // change to 1.00000 must leave no trace.
            const bool inEdited = i >= LimitOffset(3) && i < LimitOffset(3) + 4;
            if (!inEdited) {
                EXPECT_EQ(mem[i], before[i]) << c.what << " at " << i;
            }
        }
        // Three bytes are compared because bits 4-2 of the fourth are kept from the old pattern
        // and so differ from case to case.
        EXPECT_EQ(Bytes(mem, LimitOffset(3), 3), "14 65 25") << c.what;
        EXPECT_EQ(ReadLimitMode(mem, LimitOffset(3)), "NFM") << c.what;
    }
}

TEST(LimitSearch, OkTouchesOnlyTheEighteenRecords) {
    Image mem;
    mem.fill(0x5A); // digits 5A: shown as read, rewritten as their number value
    const Image before = mem;
    WriteLimitRecords(mem, ReadLimitRecords(mem), kAllEdited);
    // True for an offset inside one of the records, which are half-open ranges of four bytes. The
    // digit bytes in them may change here, as A is not a decimal digit.
    auto inRecord = [](std::size_t i) {
        for (int r = 0; r < kLimitRecordCount; ++r)
            if (i >= LimitOffset(r) && i < LimitOffset(r) + 4) return true;
        return false;
    };
    for (std::size_t i = 0; i < mem.size(); ++i)
        if (!inRecord(i)) {
            EXPECT_EQ(mem[i], before[i]) << i;
        }
    for (int r = 0; r < kLimitRecordCount; ++r) {
        // 5A is 010 11010 in bits: clearing the top three leaves 1A, whose last two bits, 10, are
        // WFM.
        EXPECT_EQ(mem[LimitOffset(r) + 3], 0x1A) << r; // fraction cleared, bits 4-0 kept
        EXPECT_EQ(ReadLimitMode(mem, LimitOffset(r)), "WFM");
    }
}
