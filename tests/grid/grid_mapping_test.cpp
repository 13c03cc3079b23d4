/*
 * Checks the mapping between the grid's text cells and the bytes of a channel image, in both
 * directions. ImageToGrid turns records and tags into rows, GridToImage writes the rows back, and
 * comparing the image before and after shows a loss in either direction. Bytes that a round trip
 * does change are worked out separately, on the flag byte or through ChannelsInNormalForm. Row 0
 * holds the titles, so channel m of bank b sits in row 1 + 64 * b + m.
 */
#include "grid/grid_mapping.h"
#include "image/channel_codec.h"
#include "image/normal_form.h"

#include <gtest/gtest.h>
#include <random>

using namespace de120;

TEST(GridMapping, InitgridLabelsHeadersAndGeometry) {
    GridData grid;
    grid.setCell(5, 7, "junk");
    ResetGrid(grid);
    EXPECT_EQ(grid.cell(5, 7), "");
    EXPECT_EQ(grid.cell(0, 0), "#");
    EXPECT_EQ(grid.cell(0, 1), "Tag");
    EXPECT_EQ(grid.cell(0, 13), "Dev");
    EXPECT_EQ(grid.cell(0, 14), "");
    EXPECT_EQ(grid.cell(1, 0), "Bank 0 - 0");
    EXPECT_EQ(grid.cell(64, 0), "Bank 0 - 63");
    EXPECT_EQ(grid.cell(65, 0), "Bank 1 - 0");
    EXPECT_EQ(grid.cell(640, 0), "Bank 9 - 63");
    // In points: 1700 and 800 twips, 320 twips a row.
    EXPECT_EQ(grid.colWidths[0], 85);
    // A point is 20 twips: 1700 / 20 = 85, 800 / 20 = 40 and 320 / 20 = 16.
    EXPECT_EQ(grid.colWidths[4], 40);
    EXPECT_EQ(grid.colWidths[5], 0);
    EXPECT_EQ(grid.rowHeights[0], 16);
    EXPECT_EQ(grid.rowHeights[640], 16);
    EXPECT_EQ(grid.colAlignments[14], 1);
}

TEST(GridMapping, ParseShowsChannelsInUse) {
    Image mem{};
    for (int b = 0; b < 10; ++b)
        for (int m = 0; m < 64; ++m)
            ClearMem(mem, b, m);
    SetMemByte(mem, 0, 1, 0);
    SetMemFreq(mem, 0, 1, "146.52");
    SetMemTag(mem, 0, 1, "CALL");
    SetMode(mem, 0, 1, "NFM");
    SetPref(mem, 0, 1, "On");
    SetMemTag(mem, 0, 2, "STALE"); // empty channel with a label: not shown
    // Three zero frequency bytes differ from the 0xFF bytes of a cleared record, but must show as
    // a blank row all the same. Channel 3 is row 4, because channel 0 is row 1.
    mem[RecordOffset(0, 3)] = mem[RecordOffset(0, 3) + 1] = mem[RecordOffset(0, 3) + 2] = 0;

    GridData grid;
    ImageToGrid(grid, mem);
    EXPECT_EQ(grid.cell(2, 1), "CALL");
    EXPECT_EQ(grid.cell(2, 2), "146.52000");
    EXPECT_EQ(grid.cell(2, 3), "NFM");
    EXPECT_EQ(grid.cell(2, 4), "On");
    EXPECT_EQ(grid.cell(2, 5), "05");
    for (int c = 1; c < kGridCols; ++c) {
        EXPECT_EQ(grid.cell(3, c), "") << c;
        EXPECT_EQ(grid.cell(4, c), "") << c; // frequency 0.00000 counts as empty
    }
}

TEST(GridMapping, SaveWritesRowsAfresh) {
    Image mem{};
    GridData grid;
    ResetGrid(grid);
    grid.setCell(1, ColFreq, "146.52000"); // no mode, no pref
    grid.setCell(2, ColTag, "ORPHAN");     // empty row with a label
    grid.setCell(3, ColFreq, "0.00000");
    grid.setCell(3, ColTag, "ZERO");
    GridToImage(grid, mem, true);
    EXPECT_EQ(mem[3], 0x00); // mode bits 00, pref 0
    EXPECT_EQ(GetMode(mem, 0, 0), "");
    EXPECT_EQ(GetPref(mem, 0, 0), "Off");
    EXPECT_EQ(GetMemFreq(mem, 0, 1), "");
    EXPECT_EQ(GetMemTag(mem, 0, 1), "");
    // A zero frequency clears the whole record, so the fourth byte is 0xFF too and not the 0x00
    // the image started with.
    EXPECT_EQ(mem[RecordOffset(0, 2) + 3], 0xFF);
    EXPECT_EQ(GetMemTag(mem, 0, 2), "");
}

TEST(GridMapping, NothingLoadedWritesNothing) {
    Image mem{};
    GridData grid;
    ResetGrid(grid);
    grid.setCell(1, ColFreq, "146.52000");
    GridToImage(grid, mem, false);
    // Empty rows are saved as 0xFF, so on a zeroed image even a row without a frequency would show
    // up here if it were written.
    for (auto b : mem)
        ASSERT_EQ(b, 0);
}

TEST(GridMapping, RoundTripKeepsChannelsAndClearsUnusedBits) {
    std::mt19937 rng(7);
    Image mem{};
    for (auto& b : mem)
        b = static_cast<std::uint8_t>(rng());
    // Make every channel valid: decimal digits, some empty.
    for (int b = 0; b < 10; ++b)
        for (int m = 0; m < 64; ++m) {
            if (rng() % 5 == 0) {
                ClearMem(mem, b, m);
                continue;
            }
            auto o = RecordOffset(b, m);
            // The upper half of the first byte may be any of 16 values and still comes back
            // unchanged; the other five digits stay within 0 to 9. As the lower half never reaches
            // 0xF, a channel in use cannot look like an empty one.
            mem[o] = static_cast<std::uint8_t>(((rng() % 16) << 4) | (rng() % 10));
            mem[o + 1] = static_cast<std::uint8_t>(((rng() % 10) << 4) | (rng() % 10));
            mem[o + 2] = static_cast<std::uint8_t>(((rng() % 10) << 4) | (rng() % 10));
            // Three zero bytes count as an empty channel and would come back as 0xFF, so the last
            // byte is raised to 1.
            if (mem[o] == 0 && mem[o + 1] == 0 && mem[o + 2] == 0) mem[o + 2] = 1;
            mem[o + 3] = static_cast<std::uint8_t>(mem[o + 3] | 0x01); // a mode
            for (std::size_t k = 0; k < 6; ++k)
                mem[TagOffset(b, m) + k] = static_cast<std::uint8_t>('A' + rng() % 26);
        }
    const Image before = mem;
    GridData grid;
    ImageToGrid(grid, mem);
    GridToImage(grid, mem, true);
    for (int b = 0; b < 10; ++b)
        for (int m = 0; m < 64; ++m) {
            auto o = RecordOffset(b, m);
            ASSERT_EQ(mem[o], before[o]);
            ASSERT_EQ(mem[o + 1], before[o + 1]);
            ASSERT_EQ(mem[o + 2], before[o + 2]);
            std::uint8_t flag = before[o + 3];
            if (!(before[o] == 0xFF && before[o + 1] == 0xFF && before[o + 2] == 0xFF)) {
                // For example, 0x5D becomes 0x45 here, and its top bits give step 2, which is
                // kept. 0xFF becomes 0xE7 with step 7, so the top three bits are dropped and 0x07
                // remains.
                flag &= 0xE7; // bits 3 and 4 become 0
                int step = flag >> 5;
                if (step != 1 && step != 2 && step != 4) flag &= 0x1F;
            }
            ASSERT_EQ(mem[o + 3], flag) << b << "/" << m;
            for (std::size_t k = 0; k < 6; ++k)
                ASSERT_EQ(mem[TagOffset(b, m) + k], before[TagOffset(b, m) + k]);
        }
    // The 640 channels take 4 record bytes and 6 tag bytes each, 6400 in all.
    for (std::size_t i = 6400; i < kImageSize; ++i)
        ASSERT_EQ(mem[i], before[i]) << i; // bytes outside the channels are never touched
    // A second round changes nothing more.
    const Image once = mem;
    ImageToGrid(grid, mem);
    GridToImage(grid, mem, true);
    EXPECT_EQ(mem, once);
}

TEST(GridMapping, ArbitraryBytesNeverCrashAndSaveValidRecords) {
    std::mt19937 rng(99);
    for (int round = 0; round < 20; ++round) {
        Image mem{};
        for (auto& b : mem)
            b = static_cast<std::uint8_t>(rng());
        GridData grid;
        ImageToGrid(grid, mem);
        GridToImage(grid, mem, true);
        for (int s = 0; s < kChannels; ++s) {
            auto o = static_cast<std::size_t>(4 * s);
            if (mem[o] == 0xFF && mem[o + 1] == 0xFF && mem[o + 2] == 0xFF) continue;
            ASSERT_LE(mem[o] & 0xF, 9);
            for (int k = 1; k < 3; ++k) {
                ASSERT_LE(mem[o + k] >> 4, 9);
                ASSERT_LE(mem[o + k] & 0xF, 9);
            }
        }
    }
}

// The normal form worked out on the records is what a rebuild of the grid and a write-back give,
// byte for byte, for images of every kind of record; and it is stable.
TEST(GridMapping, NormalFormIsTheGridRoundTrip) {
    std::mt19937 random(20261231);
    // Image 0 stays zero apart from its first eight records, image 1 holds only empty channels,
    // and the last two are random.
    std::vector<Image> images(4);
    images[1].fill(0xFF);
    for (std::size_t i = 2; i < images.size(); ++i)
        for (auto& b : images[i])
            b = static_cast<std::uint8_t>(random());
    // Digits that are not decimal, a zero frequency, step-fraction patterns out of use.
    for (int m = 0; m < 8; ++m) {
        const std::size_t at = RecordOffset(0, m);
        // Values 0 to 5 of m give 0x1A to 0x1F, whose lower digit is not decimal; 6 and 7 give
        // 0x20 and 0x21, which are decimal.
        images[0][at] = static_cast<std::uint8_t>(0x1A + m);
        // The shift binds before the OR, so m = 3 gives 0x7F. The eight records cover every
        // pattern of the top three bits.
        images[0][at + 3] = static_cast<std::uint8_t>(m << 5 | 0x1F);
    }
    for (const Image& mem : images) {
        GridData grid;
        ImageToGrid(grid, mem);
        Image viaGrid = mem;
        GridToImage(grid, viaGrid, true);
        const Image normal = ChannelsInNormalForm(mem);
        ASSERT_EQ(normal, viaGrid);
        ASSERT_EQ(ChannelsInNormalForm(normal), normal);
    }
}

// A row alone reads and writes as the whole grid does.
TEST(GridMapping, OneRowMapsAsTheWholeGrid) {
    std::mt19937 random(7);
    Image mem{};
    for (auto& b : mem)
        b = static_cast<std::uint8_t>(random());
    GridData whole, single;
    ImageToGrid(whole, mem);
    // The loop below fills rows from 1 on, so the titles compared at the end have to come from
    // this reset.
    ResetGrid(single);
    Image written = mem;
    for (int r = 1; r < kGridRows; ++r) {
        RowFromImage(single, mem, r);
        RowToImage(single, written, r);
        EXPECT_EQ(RowOfOffset(RecordOffset(RowBank(r), RowMemnumber(r))), r);
        EXPECT_EQ(RowOfOffset(TagOffset(RowBank(r), RowMemnumber(r)) + 5), r);
    }
    for (int r = 0; r < kGridRows; ++r)
        for (int c = 0; c < kGridCols; ++c)
            ASSERT_EQ(single.cell(r, c), whole.cell(r, c)) << r << "," << c;
    EXPECT_EQ(written, ChannelsInNormalForm(mem));
    // The first offset past the channels belongs to no channel row, and the result 0 says so.
    EXPECT_EQ(RowOfOffset(6400), 0);
}
