/*
 * Checks that channels carried from one document to another arrive byte for byte, and that each
 * carry is a single undo step or none at all. Small hand-written images are loaded into a source
 * and a target document, and records read from a span of source rows go in through
 * CopyChannelsInto or PutChannels. The first packs the used channels together and looks for
 * frequencies the target already holds; the second keeps their spacing and only shifts them.
 * Results are compared as raw bytes, as grid cells and through undo.
 */
#include "document/carry_channels.h"

#include "grid/grid_mapping.h"
#include "image/channel_codec.h"
#include "image/normal_form.h"

#include <gtest/gtest.h>

using namespace de120;

namespace {

// Zeroing alone is not enough: an empty channel has its own byte form, which ClearMem writes into
// each slot.
Image Blank() {
    Image mem{};
    for (int b = 0; b < kBanks; ++b)
        for (int m = 0; m < kChannelsPerBank; ++m)
            ClearMem(mem, b, m);
    return mem;
}

// The array type admits only literals of six characters plus the terminator, so labels must be
// padded with blanks. The length is fixed, so a NUL inside a label does not cut it short.
void Raw(Image& mem, int row, std::array<std::uint8_t, 4> record, const char (&tag)[7]) {
    ChannelRecord c;
    c.record = record;
    for (std::size_t i = 0; i < 6; ++i)
        c.tag[i] = static_cast<std::uint8_t>(tag[i]);
    WriteChannelRecord(mem, row, c);
}

// A source whose channels use every field: a step fraction, an empty mode, the preference, a
// label with a NUL and bytes above 127, the two flag bits the grid never shows.
Image Source() {
    Image mem = Blank();
    Raw(mem, 1, {0x14, 0x65, 0x20, 0x01}, "CALL  ");
    Raw(mem, 2, {0x16, 0x24, 0x00, 0x81}, "WX\x00\x9b\xff ");
    Raw(mem, 3, {0x44, 0x60, 0x06, 0x3C}, "PMR   "); // no mode, pref on, bits 3-4, fraction 25
    // Row 4 stays empty, leaving a gap that shows whether a carry closes it up or keeps it.
    Raw(mem, 5, {0xC2, 0x99, 0x99, 0x43}, "HIGH12");
    mem[7000] = 0x55; // outside the channels: never carried
    return mem;
}

// Row 200 has the same three frequency bytes as row 1 of Source(), with another flag byte and
// label, so that copying meets a frequency already held.
Image Target() {
    Image mem = Blank();
    Raw(mem, 1, {0x01, 0x00, 0x00, 0x03}, "MW    ");
    Raw(mem, 200, {0x14, 0x65, 0x20, 0x02}, "OTHER ");
    return mem;
}

// The ten bytes of a row.
std::vector<std::uint8_t> Channel(const Image& mem, int row) {
    const ChannelRecord c = ReadChannelRecord(mem, row);
    std::vector<std::uint8_t> bytes;
    for (std::uint8_t b : c.record)
        bytes.push_back(b);
    for (std::uint8_t b : c.tag)
        bytes.push_back(b);
    return bytes;
}

} // namespace

TEST(CarryChannels, CopyIsOneUndoStepAndEachChannelWhatTheSourceWouldSave) {
    Document from;
    from.load(Source());
    Document target;
    target.load(Target());
    // Taken after load(), which may rewrite channels into the form a save writes.
    const Image before = target.image();
    // Keep lets row 100 take 146.52000 although row 200 holds it too. Of the rows 1 to 64 only the
    // four in use are placed, so source row 5 lands on 103.
    const ChannelCopyPlan plan = CopyChannelsInto(target, ReadChannelRecords(from.image(), {1, 64}),
                                                  {100, HeldFrequency::Keep});
    ASSERT_EQ(plan.channels.size(), 4u);
    EXPECT_EQ(target.undoCount(), 1u);
    EXPECT_EQ(target.undoName(), kCopyChannelsStep);
    // Byte for byte as the source holds it: what a save of either writes is the same.
    const Image saved = target.image();
    const Image source = from.image();
    const int fromRows[] = {1, 2, 3, 5};
    for (int k = 0; k < 4; ++k)
        EXPECT_EQ(Channel(saved, 100 + k), Channel(source, fromRows[k])) << "row " << 100 + k;
    // The grid shows them.
    EXPECT_EQ(target.rows().cell(101, ColTag), std::string("WX\0\x9b\xff", 5));
    // Row 102 came from source row 3: 0x44, 0x60, 0x06 give 446.006, and the fraction 25 completes
    // 446.00625.
    EXPECT_EQ(target.rows().cell(102, ColFreq), "446.00625");
    EXPECT_EQ(target.rows().cell(102, ColMode), "");
    EXPECT_EQ(target.rows().cell(102, ColPref), "On");
    EXPECT_EQ(target.rows().cell(103, ColFreq), "1229.99950");
    // Nothing else of the target changed.
    for (int row = 1; row <= kChannels; ++row)
        if (row < 100 || row > 103) {
            ASSERT_EQ(Channel(saved, row), Channel(before, row)) << row;
        }
    // 640 channels of ten bytes end at 6400. Byte 7000, set only in the source, lies in the part
    // checked here.
    for (std::size_t i = 6400; i < kImageSize; ++i)
        ASSERT_EQ(saved[i], before[i]);
    EXPECT_TRUE(target.modified());

    // Undo puts every byte back, redo does it again.
    target.undo();
    EXPECT_EQ(target.image(), before);
    EXPECT_EQ(target.rows().cell(100, ColFreq), "");
    // Holds only because Target() is already in the form load() keeps; otherwise the document
    // would count as changed from the start.
    EXPECT_FALSE(target.modified());
    target.redo();
    EXPECT_EQ(target.image(), saved);
}

TEST(CarryChannels, ACopyThatPlacesNothingRecordsNoStep) {
    Document target;
    target.load(Target());
    Document from;
    from.load(Source());
    // Only row 1, whose frequency the target holds at row 200.
    const ChannelCopyPlan plan =
        CopyChannelsInto(target, ReadChannelRecords(from.image(), {1, 1}), {});
    // The default options skip a channel whose frequency is held, even though its label and flag
    // byte differ.
    EXPECT_TRUE(plan.channels.empty());
    EXPECT_EQ(plan.heldSkipped, 1);
    EXPECT_EQ(target.undoCount(), 0u);
    EXPECT_EQ(target.image(), ChannelsInNormalForm(Target()));
}

TEST(CarryChannels, ReplaceWritesOverTheHeldChannel) {
    Document target;
    target.load(Target());
    Document from;
    from.load(Source());
    // The channel goes to row 200, where its frequency stood, and not to a new row.
    CopyChannelsInto(target, ReadChannelRecords(from.image(), {1, 1}), {0, HeldFrequency::Replace});
    EXPECT_EQ(Channel(target.image(), 200), Channel(from.image(), 1));
    EXPECT_EQ(target.rows().cell(200, ColTag), "CALL");
}

TEST(CarryChannels, PutChannelsAtTheirRowsOrShifted) {
    const struct {
        const char* what;
        int shift;
        // The span PutChannels must return, cut to rows 1 to 640. Shift 637 sends rows 1 to 5 to
        // 638 to 642, and the last two are dropped; shift -2 loses source rows 1 and 2.
        RowSpan rows;
    } cases[] = {
        {"at their own rows", 0, {1, 5}},
        {"shifted down", 10, {11, 15}},
        {"shifted past the last row: those beyond dropped", 637, {638, 640}},
        {"shifted before the first row: those before dropped", -2, {1, 3}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        Document from;
        from.load(Source());
        Document target;
        target.load(Target());
        const Image before = target.image();
        const auto channels = ReadChannelRecords(from.image(), {1, 5});
        EXPECT_EQ(PutChannels(target, channels, c.shift, "Paste"), c.rows);
        EXPECT_EQ(target.undoCount(), 1u);
        const Image saved = target.image();
        for (int row = 1; row <= kChannels; ++row) {
            // Outside the expected span this may be no valid row, so it is used only in the first
            // branch.
            const int source = row - c.shift;
            if (c.rows.contains(row))
                EXPECT_EQ(Channel(saved, row), Channel(from.image(), source)) << row;
            else
                EXPECT_EQ(Channel(saved, row), Channel(before, row)) << row;
        }
        target.undo();
        EXPECT_EQ(target.image(), before);
    }
    Document target;
    target.load(Target());
    // Rows 1 and 2 would land on 701 and 702, so nothing is placed and no step is recorded.
    EXPECT_TRUE(PutChannels(target, ReadChannelRecords(Source(), {1, 2}), 700, "Paste").empty());
    EXPECT_EQ(target.undoCount(), 0u);
}
