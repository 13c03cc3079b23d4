/*
 * Checks the bit, hex text and byte sum helpers of the memory image on small values written
 * straight into the array; bit 0 is the lowest bit of a byte.
 */
#include "image/image.h"

#include <gtest/gtest.h>

using namespace de120;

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
    // 7391 is the last index of the 7392-byte image, so this also covers the upper bound.
    SetBit(mem, 7391, 7, 1);
    EXPECT_EQ(mem[7391], 0x80);
    EXPECT_EQ(mem[7390], 0);
}

TEST(Image, HexAndBitTexts) {
    EXPECT_EQ(HexByte(5), "05");
    EXPECT_EQ(HexByte(171), "AB");
    EXPECT_EQ(HexByte(0), "00");
    EXPECT_EQ(HexByte(255), "FF");
    EXPECT_EQ(HexValue("AB"), 171);
    EXPECT_EQ(HexValue("0C"), 12);
    EXPECT_EQ(HexValue("a5"), 165);
    EXPECT_EQ(HexValue(""), 0);
    EXPECT_EQ(HexValue("FFFFFFFFFFFF"), 2147483647); // saturates, no overflow
    EXPECT_EQ(HexToBits("A5"), "10100101");
    EXPECT_EQ(HexToBits("0f"), "00001111");
    EXPECT_EQ(BitsToHex("10100101"), "A5");
    EXPECT_EQ(BitsToDecimal("10100101"), "165");
    EXPECT_EQ(BitsToDecimal("00000000"), "0");
}

TEST(Image, ByteSumCountsUnsignedBytes) {
    Image mem{};
    mem.fill(0xFF);
    // Bytes read as signed would each count as -1 and give -7392 instead of 1884960.
    EXPECT_EQ(ImageByteSum(mem), 7392 * 255);
}
