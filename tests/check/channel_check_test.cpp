/*
 * Runs the channel check on images with known mistakes and compares its lines word for word, then
 * covers what builds on the findings: fixes, counts, band rules and the write preview. Each
 * planted case starts from an empty image, so a line too many fails just as a missing one does.
 * ApplyFixes() takes the findings of an earlier CheckChannels() and changes the image in place, so
 * the check runs again afterwards to show what remains. PreviewWrite() takes the receiver's last
 * known image, or none, and the image to be sent.
 */
#include "check/band_plan.h"
#include "check/channel_check.h"
#include "check/check_fixture.h"
#include "check/write_preview.h"
#include "settings/limit_search.h"

#include <gtest/gtest.h>

#include <functional>

namespace de120 {
namespace {

using test::EmptyImage;
using test::SetChannel;

// One planted mistake and the lines the check must give for it (nothing else).
struct Planted {
    // Also becomes the end of the test's name, where Google Test accepts only letters, digits and
    // underscores and needs each name to be unique.
    const char* name;
    std::function<void(Image&)> plant;
    // Compared as a whole vector, so the order of the lines counts as well as their text.
    std::vector<std::string> lines;
};

// Google Test finds this overload through the namespace and prints the case's name in its messages
// instead of the raw bytes of the struct.
void PrintTo(const Planted& p, std::ostream* os) {
    *os << p.name;
}

class PlantedFindings : public ::testing::TestWithParam<Planted> {};

TEST_P(PlantedFindings, GivesExactlyTheseLines) {
    Image mem = EmptyImage();
    GetParam().plant(mem);
    std::vector<std::string> lines;
    for (const Finding& f : CheckChannels(mem))
        lines.push_back(f.line());
    EXPECT_EQ(lines, GetParam().lines);
}

const Planted kPlanted[] = {
    {"clean_list",
     [](Image& m) {
         SetChannel(m, 1, "118.1", "AM", "TWR");
         SetChannel(m, 2, "98.5", "WFM", "RADIO");
         SetChannel(m, 3, "156.8", "NFM", "CH16");
         SetChannel(m, 4, "0.999", "AM", "MW");
         SetChannel(m, 5, "27.185", "AM", "CB");
         SetChannel(m, 6, "1200", "WFM", "SAT"); // no rule above the land-mobile bands
     },
     {}},
    {"airband_as_nfm",
     [](Image& m) { SetChannel(m, 8, "118.1", "NFM", "TWR"); },
     {"Bank 0 - 7: AM expected in the aeronautical band, stored as NFM"}},
    {"airband_edges",
     [](Image& m) {
         // The two sides of the band's upper edge: 136.975 still counts as aeronautical and is
         // reported, 137.5 no longer does.
         SetChannel(m, 1, "136.975", "NFM", "A");
         SetChannel(m, 2, "137.5", "NFM", "B"); // VHF high, NFM is right
     },
     {"Bank 0 - 0: AM expected in the aeronautical band, stored as NFM"}},
    {"broadcast_fm_as_nfm",
     [](Image& m) { SetChannel(m, 70, "98.5", "NFM", "R1"); },
     {"Bank 1 - 5: WFM expected in the FM broadcast band, stored as NFM"}},
    {"broadcast_am_as_wfm",
     [](Image& m) { SetChannel(m, 1, "0.81", "WFM", "MW"); },
     {"Bank 0 - 0: AM expected in the broadcast AM band, stored as WFM"}},
    {"wfm_on_shortwave",
     [](Image& m) { SetChannel(m, 1, "14.2", "WFM", "HF"); },
     {"Bank 0 - 0: WFM is not used below 30 MHz (use AM or NFM)"}},
    {"marine_as_am",
     [](Image& m) { SetChannel(m, 640, "156.8", "AM", "CH16"); },
     {"Bank 9 - 63: NFM expected in the marine VHF band, stored as AM"}},
    {"noaa_as_wfm",
     [](Image& m) { SetChannel(m, 1, "162.55", "WFM", "WX7"); },
     {"Bank 0 - 0: NFM expected in the NOAA weather band, stored as WFM"}},
    {"pmr_without_mode",
     [](Image& m) { SetChannel(m, 1, "446.00625", "", "PMR1"); },
     {"Bank 0 - 0: NFM expected in the PMR446 band, stored as no mode"}},
    {"heldBox_each_named_once",
     [](Image& m) {
         // Rows 1, 66 and 200 are Bank 0 - 0, 1 - 1 and 3 - 7, since 199 = 3 * 64 + 7. Each of the
         // three gets its own line naming the other two.
         SetChannel(m, 1, "146.52", "NFM", "A");
         SetChannel(m, 66, "146.52", "NFM", "B");
         SetChannel(m, 200, "146.52", "NFM", "C");
         SetChannel(m, 2, "146.525", "NFM", "D"); // 146.52500 is another frequency
     },
     {"Bank 0 - 0: 146.52000 also in Bank 1 - 1, Bank 3 - 7",
      "Bank 1 - 1: 146.52000 also in Bank 0 - 0, Bank 3 - 7",
      "Bank 3 - 7: 146.52000 also in Bank 0 - 0, Bank 1 - 1"}},
    {"missing_tag_among_tagged",
     [](Image& m) {
         // The untagged channel is measured against the others in its bank, not counting itself:
         // two others, both tagged.
         SetChannel(m, 1, "446.1", "NFM", "A");
         SetChannel(m, 2, "446.2", "NFM", "B");
         SetChannel(m, 3, "446.3", "NFM", "");
     },
     {"Bank 0 - 2: no tag, while 2 of the bank's 2 other channels have one"}},
    {"untagged_bank_is_fine",
     [](Image& m) {
         // With no tag anywhere in Bank 0 there is no habit to depart from. Row 65 is Bank 1 - 0,
         // so its tag has no bearing on these two.
         SetChannel(m, 1, "446.1", "NFM", "");
         SetChannel(m, 2, "446.2", "NFM", "");
         SetChannel(m, 65, "446.3", "NFM", "X"); // another bank
     },
     {}},
    {"tag_characters",
     [](Image& m) { SetChannel(m, 1, "446.1", "NFM", "ab&c"); },
     {"Bank 0 - 0: tag \"ab&c\" has characters the VR-120 does not show"}},
    {"reversed_search_band",
     [](Image& m) {
         // Band 3 is reversed and must be reported; band 4 holds the same limits the right way
         // round and must stay silent.
         WriteLimitFreq(m, LimitOffset(LimitLeftIndex(3)), "174");
         WriteLimitFreq(m, LimitOffset(LimitRightIndex(3)), "150");
         WriteLimitFreq(m, LimitOffset(LimitLeftIndex(4)), "150");
         WriteLimitFreq(m, LimitOffset(LimitRightIndex(4)), "174");
         // Digits that are not decimal bound nothing (images from elsewhere hold such bytes).
         WriteLimitFreq(m, LimitOffset(LimitLeftIndex(5)), "174");
         // Band 5 would be reported like band 3 if the next line did not spoil a digit of this
         // limit.
         WriteLimitFreq(m, LimitOffset(LimitRightIndex(5)), "150");
         m[LimitOffset(LimitRightIndex(5)) + 1] = 0x0F; // reads 150.F0000
     },
     {"Search band L03: lower limit 174.00000 lies above the upper limit 150.00000"}},
    {"worst_first",
     [](Image& m) {
         // The rows are planted in roughly the opposite order to the findings, so a check that
         // merely walked the rows would fail: mode comes first, then duplicates, tag characters
         // and missing tags.
         SetChannel(m, 1, "446.1", "NFM", "");      // missing tag (last)
         SetChannel(m, 2, "446.2", "NFM", "a");     // tag characters
         SetChannel(m, 3, "446.2", "NFM", "B");     // duplicate of row 2
         SetChannel(m, 4, "121.5", "NFM", "GUARD"); // unusual mode (first)
     },
     {"Bank 0 - 3: AM expected in the aeronautical band, stored as NFM",
      "Bank 0 - 1: 446.20000 also in Bank 0 - 2", "Bank 0 - 2: 446.20000 also in Bank 0 - 1",
      "Bank 0 - 1: tag \"a\" has characters the VR-120 does not show",
      "Bank 0 - 0: no tag, while 3 of the bank's 3 other channels have one"}},
};

// Each case becomes a test of its own, named by the last argument instead of by its index.
INSTANTIATE_TEST_SUITE_P(Check, PlantedFindings, ::testing::ValuesIn(kPlanted),
                         [](const auto& test) { return std::string(test.param.name); });

// Row 1 has a wrong mode and a lower-case tag, search band 0 is reversed, and 118.1 is stored
// twice. The first three can be put right without a choice; which duplicate to drop cannot.
TEST(CheckFixes, ApplyTheClearFixesOnly) {
    Image mem = EmptyImage();
    SetChannel(mem, 1, "118.1", "NFM", "twr");
    SetChannel(mem, 2, "118.1", "AM", "B");
    WriteLimitFreq(mem, LimitOffset(LimitLeftIndex(0)), "174.0025");
    WriteLimitMode(mem, LimitOffset(LimitLeftIndex(0)), "AM");
    WriteLimitFreq(mem, LimitOffset(LimitRightIndex(0)), "150");
    const std::vector<Finding> findings = CheckChannels(mem);
    const Image before = mem;
    // The result lists changed channel rows. Row 1 appears once although two fixes touch it, and
    // the swapped search band adds no row.
    EXPECT_EQ(ApplyFixes(findings, mem), std::vector<int>({1}));
    EXPECT_EQ(GetMode(mem, 0, 0), "AM");
    EXPECT_EQ(GetMemTag(mem, 0, 0), "TWR");
    EXPECT_EQ(GetMemFreq(mem, 0, 0), GetMemFreq(before, 0, 0));
    // The frequencies change places whole, so the 2.5 kHz part of 174.0025 survives the move.
    EXPECT_EQ(ReadLimitFreq(mem, LimitOffset(LimitLeftIndex(0))), "150.00000");
    EXPECT_EQ(ReadLimitFreq(mem, LimitOffset(LimitRightIndex(0))), "174.00250");
    EXPECT_EQ(ReadLimitMode(mem, LimitOffset(LimitLeftIndex(0))), "AM"); // modes stay put
    // What is left: the duplicate, which has no clear fix.
    std::vector<std::string> left;
    for (const Finding& f : CheckChannels(mem))
        left.push_back(f.line());
    EXPECT_EQ(left, std::vector<std::string>({"Bank 0 - 0: 118.10000 also in Bank 0 - 1",
                                              "Bank 0 - 1: 118.10000 also in Bank 0 - 0"}));
}

TEST(CheckText, CountsAndShowableTags) {
    EXPECT_EQ(FindingCountText(0), "No findings.");
    EXPECT_EQ(FindingCountText(1), "1 finding.");
    EXPECT_EQ(FindingCountText(12), "12 findings.");
    // Letters are raised to capitals and characters that cannot be shown are dropped, not
    // replaced, so the tag may get shorter.
    EXPECT_EQ(ShowableTag("fire 1!"), "FIRE 1");
    EXPECT_EQ(ShowableTag("(a+b)/c-*"), "(A+B)/C-*");
    EXPECT_EQ(ShowableTag("Z\xFCrich"), "ZRICH");
}

TEST(BandPlan, NarrowestBandDecides) {
    EXPECT_EQ(ExpectedMode(121.5), "AM");
    EXPECT_EQ(ExpectedMode(100.0), "WFM");
    EXPECT_EQ(ExpectedMode(156.8), "NFM");
    EXPECT_EQ(ExpectedMode(162.5), "NFM");
    EXPECT_EQ(ExpectedMode(1.0), "AM");
    EXPECT_EQ(ExpectedMode(14.2), "NFM"); // below 30 MHz only WFM is ruled out
    // No rule band covers 1200 MHz, yet a mode still comes back. That answer alone is no ground
    // for a finding: the clean list above stores WFM there.
    EXPECT_EQ(ExpectedMode(1200.0), "NFM");
    // A null result means that no rule applies, so it is ruled out before the name is read.
    ASSERT_NE(RuleBandAt(446.1), nullptr);
    EXPECT_EQ(RuleBandAt(446.1)->name, "PMR446");
    EXPECT_EQ(RuleBandAt(1200.0), nullptr);
}

TEST(WritePreview, SummaryFromTheLastRead) {
    Image received = EmptyImage();
    // Row 130 is Bank 2 - 1, as 129 = 2 * 64 + 1. The image to be sent overwrites it, fills the
    // two rows after it and adds row 321, Bank 5 - 0: four channels in two banks.
    SetChannel(received, 130, "146.52", "NFM", "CALL");
    Image sent = received;
    for (int row = 130; row < 130 + 3; ++row)
        SetChannel(sent, row, "446.1" + std::to_string(row - 130), "NFM", "P");
    SetChannel(sent, 321, "118.1", "NFM", "TWR");
    const WritePreview preview = PreviewWrite(received, sent);
    EXPECT_TRUE(preview.haveReceiverImage);
    EXPECT_EQ(preview.summary, "4 channels change in banks 2 and 5.");
    Image settings = sent;
    WriteLimitFreq(settings, LimitOffset(LimitLeftIndex(0)), "118");
    WriteLimitFreq(settings, LimitOffset(LimitRightIndex(0)), "137");
    // Exclusive or flips a bit, so the byte differs whatever it held before.
    settings[6900] ^= 0x01; // a byte no channel or setting shows
    EXPECT_EQ(PreviewWrite(sent, settings).summary,
              "2 search-band limits change; 1 other byte changes.");
    ASSERT_EQ(preview.differences.size(), 4u);
    EXPECT_EQ(preview.differences[0], "Bank 2 - 1: CALL 146.52000 NFM Off -> P 446.10000 NFM Off");
    ASSERT_FALSE(preview.findings.empty());
    EXPECT_EQ(preview.findings[0].line(),
              "Bank 5 - 0: AM expected in the aeronautical band, stored as NFM");

    EXPECT_EQ(PreviewWrite(sent, sent).summary,
              "Nothing changes: the VR-120 already holds this image.");
    // With nothing to compare against, the differences stay empty instead of listing every channel
    // as new.
    const WritePreview unknown = PreviewWrite(std::nullopt, sent);
    EXPECT_FALSE(unknown.haveReceiverImage);
    EXPECT_EQ(unknown.summary, "No earlier read of the VR-120: what it holds now is not known.");
    EXPECT_TRUE(unknown.differences.empty());
    EXPECT_EQ(BankListText({1, 3, 7}), "banks 1, 3 and 7");
    EXPECT_EQ(BankListText({0}), "bank 0");
}

} // namespace
} // namespace de120
