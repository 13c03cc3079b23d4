/*
 * Checks how channels picked from one image are planned into another and then written there. Put
 * fills a small target and a small source image; ReadChannelRecords turns the source rows into
 * records, and PlanChannelCopy decides where each goes without touching the target.
 * ApplyChannelCopy then writes that plan, and ChannelCopySummaryLines puts it into words. The
 * expected rows and counts follow from the channels set in Target and Source, so a change to
 * either helper shifts the expectations of the tests that use it.
 */
#include "grid/channel_copy.h"

#include "image/channel_codec.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

using namespace de120;

namespace {

// Clears each channel of each bank, so that only the rows put in afterwards count as in use.
Image Blank() {
    Image mem{};
    for (int b = 0; b < kBanks; ++b)
        for (int m = 0; m < kChannelsPerBank; ++m)
            ClearMem(mem, b, m);
    return mem;
}

// Rows count from 1 through all banks, 64 to a bank: row 10 is bank 0, channel 9, and row 640 is
// bank 9, channel 63. Bits given in flagsAbove have to outlast the setters that follow, since the
// apply test looks for 0x18 in the written record.
void Put(Image& mem, int row, const char* freq, const char* tag, int flagsAbove = 0) {
    const int b = (row - 1) / 64, m = (row - 1) % 64;
    SetMemByte(mem, b, m, flagsAbove);
    SetMemFreq(mem, b, m, freq);
    SetMemTag(mem, b, m, tag);
    SetMode(mem, b, m, "NFM");
}

// The target: rows 1 to 3 and 10 in use.
Image Target() {
    Image mem = Blank();
    Put(mem, 1, "146.52", "CALL");
    Put(mem, 2, "162.4", "WX");
    Put(mem, 3, "446.00625", "PMR1");
    Put(mem, 10, "27.005", "CB");
    return mem;
}

// The source's chosen rows 1 to 5: a new frequency, one the target holds, an empty row, a
// repeat of the first, another new one (with the bits the grid does not show set).
std::vector<ChannelRecord> Source() {
    Image mem = Blank();
    Put(mem, 1, "433.125", "LPD");
    Put(mem, 2, "146.52", "CALL2");
    Put(mem, 4, "433.125", "LPD2");
    Put(mem, 5, "145.50075", "S20", 0x18);
    // The span includes empty row 3, so the record of row r stands at index r - 1, and the tests
    // index it that way.
    return ReadChannelRecords(mem, {1, 5});
}

// The pairs stand in plan order, which need not be row order: with Replace, target row 1 comes
// between rows 4 and 5. firstRow is 0 when nothing is placed.
struct Expected {
    std::vector<std::pair<int, int>> placed; // target row, source row
    int firstRow, replaced, heldSkipped, noRoom, notInUse;
};

} // namespace

TEST(ChannelCopy, PlansLikeTheTableImport) {
    // Every row is in use and only row 1 holds a frequency of the source. Source row 1 finds no
    // free row, so its repeat in row 4 counts as without room and not as held: 1 held, 3 without
    // room, 1 not in use.
    Image full = Blank();
    for (int row = 1; row <= kChannels; ++row)
        Put(full, row, row == 1 ? "146.52" : "150", "X");
    const struct {
        const char* what;
        Image target;
        ChannelCopyOptions options;
        Expected expected;
    } cases[] = {
        {"skip, from the first empty channel",
         Target(),
         {0, HeldFrequency::Skip},
         {{{4, 1}, {5, 5}}, 4, 0, 2, 0, 1}},
        {"keep takes the held frequency and the repeat as well",
         Target(),
         {0, HeldFrequency::Keep},
         {{{4, 1}, {5, 2}, {6, 4}, {7, 5}}, 4, 0, 0, 0, 1}},
        {"replace writes over the channel holding it; the repeat's later channel wins",
         Target(),
         {0, HeldFrequency::Replace},
         {{{4, 4}, {1, 2}, {5, 5}}, 4, 1, 0, 0, 1}},
        {"a first channel in the middle writes over a channel in use",
         Target(),
         {9, HeldFrequency::Skip},
         {{{9, 1}, {10, 5}}, 9, 1, 2, 0, 1}},
        {"past the last channel nothing more goes",
         Target(),
         {640, HeldFrequency::Skip},
         {{{640, 1}}, 640, 0, 2, 1, 1}},
        {"a full target without a first channel has no room",
         full,
         {0, HeldFrequency::Skip},
         {{}, 0, 0, 1, 3, 1}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const std::vector<ChannelRecord> source = Source();
        const ChannelCopyPlan plan = PlanChannelCopy(c.target, source, c.options);
        std::vector<std::pair<int, int>> placed;
        for (const PlannedCopy& p : plan.channels)
            placed.emplace_back(p.row, p.channel.row);
        EXPECT_EQ(placed, c.expected.placed);
        EXPECT_EQ(plan.firstRow, c.expected.firstRow);
        EXPECT_EQ(plan.replaced, c.expected.replaced);
        EXPECT_EQ(plan.heldSkipped, c.expected.heldSkipped);
        EXPECT_EQ(plan.noRoom, c.expected.noRoom);
        EXPECT_EQ(plan.notInUse, c.expected.notInUse);
        // Each planned channel is the source's, byte for byte.
        for (const PlannedCopy& p : plan.channels)
            EXPECT_EQ(p.channel, source[static_cast<std::size_t>(p.channel.row - 1)]);
    }
}

TEST(ChannelCopy, MarksTheChannelWrittenOverByItsFrequency) {
    // Four channels make three entries: source row 1 goes to row 4, row 2 to target row 1, row 4
    // takes over the first entry, and row 5 goes to row 5.
    const ChannelCopyPlan plan = PlanChannelCopy(Target(), Source(), {0, HeldFrequency::Replace});
    ASSERT_EQ(plan.channels.size(), 3u);
    // Row 4: the first new channel, then the repeat of its frequency written over it.
    EXPECT_TRUE(plan.channels[0].heldMatch);
    // Row 4 is empty in the target itself; writing over a channel that this same plan placed does
    // not count as replacing one in use.
    EXPECT_FALSE(plan.channels[0].replacesInUse);
    // Row 1: the target's own channel of that frequency.
    EXPECT_TRUE(plan.channels[1].heldMatch);
    EXPECT_TRUE(plan.channels[1].replacesInUse);
    // No target channel holds 145.50075 and row 5 is empty, so neither mark is set.
    EXPECT_FALSE(plan.channels[2].heldMatch);
    EXPECT_FALSE(plan.channels[2].replacesInUse);
}

TEST(ChannelCopy, ApplyWritesEveryByteOfThePlannedRowsAndNothingElse) {
    Image target = Target();
    const Image before = target;
    const std::vector<ChannelRecord> source = Source();
    // Keep from row 9 puts source rows 1, 2, 4 and 5 into rows 9 to 12, with no gap for empty row
    // 3. Row 10 was in use and is written over.
    const ChannelCopyPlan plan = PlanChannelCopy(target, source, {9, HeldFrequency::Keep});
    const std::vector<int> rows = ApplyChannelCopy(plan, target);
    EXPECT_EQ(rows, (std::vector<int>{9, 10, 11, 12}));
    EXPECT_EQ(ReadChannelRecord(target, 12).record, source[4].record);
    EXPECT_EQ(ReadChannelRecord(target, 12).record[3] & 0x18, 0x18); // the unseen bits too
    EXPECT_EQ(ReadChannelRecord(target, 12).tag, source[4].tag);
    EXPECT_EQ(ReadChannelRecord(target, 10).tag, source[1].tag);
    for (int row = 1; row <= kChannels; ++row)
        if (row < 9 || row > 12) {
            ASSERT_EQ(ReadChannelRecord(target, row), ReadChannelRecord(before, row)) << row;
        }
    // 640 records of 4 bytes and 640 tags of 6 bytes fill offsets 0 to 6399; whatever follows them
    // in the image must stay as it was.
    for (std::size_t i = 6400; i < kImageSize; ++i)
        ASSERT_EQ(target[i], before[i]);
}

TEST(ChannelCopy, SummaryLines) {
    // The last argument chooses the wording: true for a copy already made, false for one still to
    // come. Empty source row 3 gets no line while other channels are copied.
    const ChannelCopyPlan skip = PlanChannelCopy(Target(), Source(), {0, HeldFrequency::Skip});
    EXPECT_EQ(
        ChannelCopySummaryLines(skip, "club.120", true),
        (std::vector<std::string>{"Copied 2 channels from club.120 into Bank 0 - 3 to Bank 0 - 4.",
                                  "2 channels skipped: frequency already in a channel"}));
    // Row 640 takes source row 1 and then its repeat, 146.52 goes to row 1, and source row 5 finds
    // no room. The text names the lowest and highest row written, though the rows between stay
    // untouched.
    const ChannelCopyPlan over = PlanChannelCopy(Target(), Source(), {640, HeldFrequency::Replace});
    EXPECT_EQ(ChannelCopySummaryLines(over, "club.120", false),
              (std::vector<std::string>{
                  "Will copy 2 channels from club.120 into Bank 0 - 0 to Bank 9 - 63; 1 channel in "
                  "use will be replaced.",
                  "1 channel skipped: no channel left after Bank 9 - 63"}));
    // A single row is named without a range. The channel replaced is the one in target row 2.
    const ChannelCopyPlan one = PlanChannelCopy(Target(), {Source()[4]}, {2, HeldFrequency::Skip});
    EXPECT_EQ(ChannelCopySummaryLines(one, "a", true),
              (std::vector<std::string>{
                  "Copied 1 channel from a into Bank 0 - 1; 1 channel in use was replaced."}));
    const std::vector<ChannelRecord> empty = ReadChannelRecords(Blank(), {1, 3});
    const ChannelCopyPlan none = PlanChannelCopy(Target(), empty, {});
    EXPECT_EQ(
        ChannelCopySummaryLines(none, "a", false),
        (std::vector<std::string>{"Nothing to copy from a.", "The chosen rows hold no channel."}));
    // Default options skip a held frequency, so this one channel leaves nothing to copy and the
    // skip line gives the reason.
    const ChannelCopyPlan held = PlanChannelCopy(Target(), {Source()[1]}, {});
    EXPECT_EQ(ChannelCopySummaryLines(held, "a", true),
              (std::vector<std::string>{"Nothing copied from a.",
                                        "1 channel skipped: frequency already in a channel"}));
}
