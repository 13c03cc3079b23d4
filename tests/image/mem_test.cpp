#include "image/de120_mem.h"

#include <gtest/gtest.h>

using namespace de120;

TEST(Image, StartsAllZero) {
    const Image& mem = DE120Mem();
    EXPECT_EQ(mem.size(), 7392u);
    for (auto b : mem)
        ASSERT_EQ(b, 0);
}

TEST(Image, GetBitReadsEachBit) {
    Image mem{};
    mem[10] = 0x80;
    mem[11] = 0x01;
    EXPECT_EQ(GetBit(mem, 10, 7), 1);
    EXPECT_EQ(GetBit(mem, 10, 0), 0);
    EXPECT_EQ(GetBit(mem, 11, 0), 1);
    EXPECT_EQ(GetBit(mem, 11, 1), 0);
}

TEST(Image, SetBitChangesOneBitOnly) {
    Image mem{};
    SetBit(mem, 0, 2, 1);
    EXPECT_EQ(mem[0], 0x04);
    mem[1] = 0xFF;
    SetBit(mem, 1, 2, 0);
    EXPECT_EQ(mem[1], 0xFB);
    SetBit(mem, 7391, 7, 1);
    EXPECT_EQ(mem[7391], 0x80);
    EXPECT_EQ(mem[7390], 0);
}

TEST(Image, HexAndBitTexts) {
    EXPECT_EQ(lHex(5), "05");
    EXPECT_EQ(lHex(171), "AB");
    EXPECT_EQ(lHex(0), "00");
    EXPECT_EQ(lHex(255), "FF");
    EXPECT_EQ(lLng("AB"), 171);
    EXPECT_EQ(lLng("0C"), 12);
    EXPECT_EQ(lLng("a5"), 165);
    EXPECT_EQ(lLng(""), 0);
    EXPECT_EQ(lLng("FFFFFFFFFFFF"), 2147483647); // saturates, no overflow
    EXPECT_EQ(Hex2Bin("A5"), "10100101");
    EXPECT_EQ(Hex2Bin("0f"), "00001111");
    EXPECT_EQ(Bin2Hex("10100101"), "A5");
    EXPECT_EQ(Bin2Dec("10100101"), "165");
    EXPECT_EQ(Bin2Dec("00000000"), "0");
}

TEST(Image, ByteSumCountsUnsignedBytes) {
    Image mem{};
    mem.fill(0xFF);
    EXPECT_EQ(ImageByteSum(mem), 7392 * 255);
}
