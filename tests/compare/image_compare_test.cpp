// The comparison of two images: one field changed each, several at once, only bits the editor
// does not show, identical.
#include "compare/image_compare.h"
#include "image/channel_codec.h"
#include "settings/limit_search.h"
#include "settings/misc_settings.h"
#include "support/temp_dir.h"

#include <gtest/gtest.h>

#include <functional>

using namespace de120;

namespace {

// Copies at most kImageSize bytes into a zeroed image: a shorter file leaves zeros at the end, a
// longer one is cut off.
Image Sample() {
    const std::string bytes = test::ReadBytes(DE120_TEST_DATA "/sample.120");
    Image mem{};
    std::copy_n(bytes.begin(), std::min(bytes.size(), kImageSize), mem.begin());
    return mem;
}

// The base image: the sample with a known set-mode state and search band L03.
Image Base() {
    Image mem = Sample();
    mem[6669] = 2; // Scan Resume "3 Sec"
    // Empties Bank 9 - 63 so that the "channel filled" case starts from an empty channel, whatever
    // the sample holds there.
    ClearMem(mem, 9, 63);
    WriteLimitFreq(mem, LimitOffset(LimitRightIndex(3)), "174.00000");
    WriteLimitMode(mem, LimitOffset(LimitRightIndex(3)), "AUTO");
    return mem;
}

// One change and the lines it must give. The name also labels the generated test, so two names
// must still differ once their blanks have become underscores.
struct Case {
    const char* name;
    std::function<void(Image&)> change;
    std::vector<std::string> lines;
};

class CompareCases : public ::testing::TestWithParam<Case> {};

TEST_P(CompareCases, ReportsWhatDiffers) {
    const Image a = Base();
    Image b = a;
    GetParam().change(b);
    const ImageDifferences d = CompareImages(a, b);
    // Compares the whole list, so an extra, missing or misplaced line fails as well.
    EXPECT_EQ(DifferenceLines(d), GetParam().lines);
    // Ties identical() to byte equality: a difference in bits the editor does not show must still
    // count.
    EXPECT_EQ(d.identical(), a == b);
}

// Some expected texts call Base(), so building this table reads the sample file before the first
// test runs.
const Case kCases[] = {
    {"identical", [](Image&) {}, {"Identical."}},
    {"freq",
     [](Image& m) { SetMemFreq(m, 0, 0, "146.52500"); },
     {"Bank 0 - 0: CALL 146.52000 NFM Off -> CALL 146.52500 NFM Off"}},
    {"tag",
     [](Image& m) { SetMemTag(m, 0, 0, "HOME"); },
     {"Bank 0 - 0: CALL 146.52000 NFM Off -> HOME 146.52000 NFM Off"}},
    {"mode",
     [](Image& m) { SetMode(m, 0, 0, "AM"); },
     {"Bank 0 - 0: CALL 146.52000 NFM Off -> CALL 146.52000 AM Off"}},
    {"pref",
     [](Image& m) { SetPref(m, 0, 0, "On"); },
     {"Bank 0 - 0: CALL 146.52000 NFM Off -> CALL 146.52000 NFM On"}},
    {"channel emptied",
     [](Image& m) { ClearMem(m, 0, 0); },
     {"Bank 0 - 0: CALL 146.52000 NFM Off -> (empty)"}},
    {"channel filled",
     [](Image& m) {
         SetMemByte(m, 9, 63, 0);
         SetMemFreq(m, 9, 63, "446.00000");
         // With an empty tag the expected text starts at the frequency, with no gap in front.
         SetMemTag(m, 9, 63, "");
         SetMode(m, 9, 63, "NFM");
         SetPref(m, 9, 63, "Off");
     },
     {"Bank 9 - 63: (empty) -> 446.00000 NFM Off"}},
    {"set-mode option", [](Image& m) { m[6669] = 4; }, {"Set mode: Scan Resume: 3 Sec -> 5 Sec"}},
    {"set-mode bit option",
     [](Image& m) { SetBit(m, 6673, 2, 1 - GetBit(m, 6673, 2)); },
     {GetBit(Base(), 6673, 2) ? "Set mode: Attenuator: ON -> OFF"
                              : "Set mode: Attenuator: OFF -> ON"}},
    {"search band",
     [](Image& m) { WriteLimitFreq(m, LimitOffset(LimitRightIndex(3)), "175.00000"); },
     {"Search band L03 upper: 174.00000 AUTO -> 175.00000 AUTO"}},
    {"hidden flag bits only",
     [](Image& m) {
         // The offsets in the expected line follow from these three edits: 0 + 3 = 0x0003, 6912 +
         // 3 = 0x1B03 and 7300 = 0x1C84.
         m[RecordOffset(0, 0) + 3] ^= 0x08; // bit 3 of a channel's flag byte
         m[LimitOffset(0) + 3] ^= 0x10;     // bit 4 of a limit's flag byte
         m[7300] ^= 0xFF;                   // an area no editor shows
     },
     {"Other bytes: 3 differ (0x0003, 0x1B03, 0x1C84)"}},
    {"a hidden bit beside a shown change",
     [](Image& m) {
         // The "mode" case above gives no "Other bytes" line, so 0x0003 is listed here for the
         // flipped bit alone.
         SetMode(m, 0, 0, "WFM");
         m[RecordOffset(0, 0) + 3] ^= 0x10;
     },
     {"Bank 0 - 0: CALL 146.52000 NFM Off -> CALL 146.52000 WFM Off",
      "Other bytes: 1 differ (0x0003)"}},
    {"several at once",
     [](Image& m) {
         // Bank 1 - 2 is changed before Bank 0 - 0, yet is expected after it: lines follow the
         // grid, not the order of the edits. After the channels come set mode, search bands and
         // other bytes.
         SetMemFreq(m, 1, 2, "162.55000");
         SetMemFreq(m, 0, 0, "146.52500");
         m[6669] = 4;
         WriteLimitMode(m, LimitOffset(LimitRightIndex(3)), "NFM");
         m[7300] ^= 1;
     },
     {"Bank 0 - 0: CALL 146.52000 NFM Off -> CALL 146.52500 NFM Off",
      "Bank 1 - 2: " + ChannelText(Base(), 67) + " -> " +
          [] {
              // Makes the same edit on a fresh base to get the text after the arrow. Row 67 is 1 *
              // 64 + 2 + 1, as rows count from 1.
              Image m = Base();
              SetMemFreq(m, 1, 2, "162.55000");
              return ChannelText(m, 67);
          }(),
      "Set mode: Scan Resume: 3 Sec -> 5 Sec",
      "Search band L03 upper: 174.00000 AUTO -> 174.00000 NFM", "Other bytes: 1 differ (0x1C84)"}},
};

INSTANTIATE_TEST_SUITE_P(Pairs, CompareCases, ::testing::ValuesIn(kCases), [](const auto& test) {
    std::string n = test.param.name;
    // GoogleTest takes only letters, digits and underscores in a test name, so "channel filled"
    // becomes "channel_filled".
    for (char& c : n)
        if (!isalnum(static_cast<unsigned char>(c))) c = '_';
    return n;
});

TEST(Compare, ListsTheFirstOffsetsThenElides) {
    std::vector<std::size_t> offsets;
    for (std::size_t i = 0; i < 12; ++i)
        offsets.push_back(0x0C80 + i);
    // The count covers all 12 offsets, but only the first eight are written out; 0x0C88 to 0x0C8B
    // fall under the dots.
    EXPECT_EQ(OtherBytesText(offsets), "12 differ (0x0C80, 0x0C81, 0x0C82, 0x0C83, 0x0C84, "
                                       "0x0C85, 0x0C86, 0x0C87, ...)");
}

TEST(Compare, WholeImagesApartListEveryChannelInGridOrder) {
    Image a{}, b{};
    a.fill(0xFF);
    b.fill(0x00);
    const ImageDifferences d = CompareImages(a, b);
    EXPECT_FALSE(d.identical());
    ASSERT_FALSE(d.otherBytes.empty());
    // Strictly rising rows also rule out a channel listed twice.
    for (std::size_t i = 1; i < d.channels.size(); ++i)
        EXPECT_LT(d.channels[i - 1].row, d.channels[i].row);
}

} // namespace

TEST(DifferenceSummary, CountsEachKindInAFewWords) {
    auto make = [](std::size_t channels, std::size_t settings, std::size_t bytes) {
        ImageDifferences d;
        // Repeats one dummy entry per kind, since the expected texts depend only on how many there
        // are.
        d.channels.assign(channels, {1, "a", "b"});
        d.settings.assign(settings, {"Set mode: Lamp", "AUTO", "ON"});
        d.otherBytes.assign(bytes, 7000);
        return d;
    };
    // Kinds with a count of zero are left out, and "and" stands before the last one named. The
    // verb is singular only for a single difference in total: 1 channel "differs", but 1 channel
    // and 1 setting "differ".
    const std::tuple<std::size_t, std::size_t, std::size_t, const char*> cases[] = {
        {0, 0, 0, "The images are identical."},
        {12, 2, 0, "12 channels and 2 settings differ"},
        {1, 0, 0, "1 channel differs"},
        {0, 1, 0, "1 setting differs"},
        {0, 0, 3, "3 other bytes differ"},
        {3, 1, 2, "3 channels, 1 setting and 2 other bytes differ"},
        {1, 1, 0, "1 channel and 1 setting differ"},
    };
    for (const auto& [channels, settings, bytes, text] : cases)
        EXPECT_EQ(DifferenceSummary(make(channels, settings, bytes)), text) << text;
}
