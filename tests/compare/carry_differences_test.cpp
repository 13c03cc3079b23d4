// Carrying what the compare shows from one image into the other: a channel's ten bytes, a
// setting's bits alone, or every channel and setting; the bytes the editor does not interpret
// stay.
#include "compare/image_compare.h"
#include "grid/channel_records.h"
#include "image/channel_codec.h"
#include "settings/limit_search.h"
#include "settings/misc_settings.h"
#include "support/temp_dir.h"

#include <gtest/gtest.h>

using namespace de120;

namespace {

constexpr std::uint8_t kUnnamedBit = 0x02; // of the scan mode's byte

Image Sample() {
    const std::string bytes = test::ReadBytes(DE120_TEST_DATA "/sample.120");
    Image mem{};
    std::copy_n(bytes.begin(), std::min(bytes.size(), kImageSize), mem.begin());
    return mem;
}

// The other side: a changed tag, a channel filled with the two unseen flag bits set, the scan
// mode bit with a bit of its byte that no option names, a search-band limit, and a byte no field
// holds.
Image Other() {
    Image mem = Sample();
    SetMemTag(mem, 0, 0, "HOME");
    SetMemByte(mem, 3, 7, 0x19);
    SetMemFreq(mem, 3, 7, "145.55");
    SetMemTag(mem, 3, 7, "NEW");
    mem[kScanModeOffset] ^= static_cast<std::uint8_t>((1u << kScanModeBit) | kUnnamedBit);
    WriteLimitFreq(mem, LimitOffset(LimitRightIndex(3)), "174.00000");
    mem[6500] ^= 0x40;
    return mem;
}

} // namespace

TEST(CarryDifferences, AChannelTakesItsTenBytes) {
    const Image from = Other();
    Image to = Sample();
    CarryChannel(200, from, to);
    EXPECT_EQ(ReadChannelRecord(to, 200), ReadChannelRecord(from, 200));
    EXPECT_EQ(ReadChannelRecord(to, 200).record[3], 0x19);
    // Nothing else moved: the tag of row 1 and every setting still differ.
    const ImageDifferences d = CompareImages(to, from);
    ASSERT_EQ(d.channels.size(), 1u);
    EXPECT_EQ(d.channels[0].row, 1);
    EXPECT_EQ(d.settings.size(), CompareImages(Sample(), from).settings.size());
    EXPECT_FALSE(d.settings.empty());
}

TEST(CarryDifferences, ASettingTakesItsBitsAlone) {
    const Image from = Other();
    const Image before = Sample();
    const ImageDifferences d = CompareImages(before, from);
    ASSERT_GE(d.settings.size(), 2u);
    for (const SettingDifference& setting : d.settings) {
        SCOPED_TRACE(setting.label);
        ASSERT_FALSE(setting.where.empty());
        Image to = before;
        CarrySetting(setting, from, to);
        const ImageDifferences after = CompareImages(to, from);
        // That setting no longer differs, nor one sharing its bits (two set-mode options name
        // the same bit); the others and the channels still do.
        std::vector<std::string> still;
        for (const SettingDifference& other : d.settings) {
            bool shares = false;
            for (const ByteBits& a : other.where)
                for (const ByteBits& b : setting.where)
                    shares = shares || (a.offset == b.offset && (a.bits & b.bits) != 0);
            if (!shares) still.push_back(other.label);
        }
        std::vector<std::string> left;
        for (const SettingDifference& other : after.settings)
            left.push_back(other.label);
        EXPECT_EQ(left, still);
        EXPECT_LT(left.size(), d.settings.size());
        EXPECT_EQ(after.channels.size(), d.channels.size());
        // Only the bits it names changed.
        for (std::size_t i = 0; i < kImageSize; ++i) {
            std::uint8_t named = 0;
            for (const ByteBits& b : setting.where)
                if (b.offset == i) named |= b.bits;
            ASSERT_EQ(to[i] & ~named, before[i] & ~named) << "offset " << i;
        }
    }
    // The scan mode is one bit: the bit no option names in its byte stays as it was.
    Image to = before;
    for (const SettingDifference& setting : d.settings)
        if (!setting.searchBand) CarrySetting(setting, from, to);
    EXPECT_EQ(to[kScanModeOffset] & kUnnamedBit, before[kScanModeOffset] & kUnnamedBit);
    EXPECT_EQ(to[kScanModeOffset] & (1u << kScanModeBit),
              from[kScanModeOffset] & (1u << kScanModeBit));
}

TEST(CarryDifferences, AllLeavesOnlyTheBytesNoFieldHolds) {
    const Image from = Other();
    Image to = Sample();
    CarryDifferences(CompareImages(to, from), from, to);
    const ImageDifferences after = CompareImages(to, from);
    EXPECT_TRUE(after.channels.empty());
    EXPECT_TRUE(after.settings.empty());
    EXPECT_EQ(after.otherBytes, (std::vector<std::size_t>{6500, kScanModeOffset}));
    // The other way round, from the changed image back to the sample.
    Image back = Other();
    CarryDifferences(CompareImages(back, Sample()), Sample(), back);
    EXPECT_EQ(CompareImages(back, Sample()).otherBytes,
              (std::vector<std::size_t>{6500, kScanModeOffset}));
    EXPECT_TRUE(CompareImages(back, Sample()).channels.empty());
}
