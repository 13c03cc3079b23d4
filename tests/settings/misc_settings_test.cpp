/*
 * Checks how the set-mode options and the linked-band boxes are read from the radio image, changed
 * and written back. Reading gives a settings object holding one value per option, the scan mode
 * and the box states; the setters change it, and writing puts it into the image. Several options
 * share a byte, so the tests look at neighbouring bits as well as at the value written. Key Beep
 * and Scan Mode share a single bit, which is why their setters must keep the two in step. Values
 * outside an option's list must survive a read and write.
 */
#include "settings/misc_settings.h"

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <random>
#include <string>

using namespace de120;

namespace {

// Reads the sample file into a zeroed image. The size check is an EXPECT because ASSERT cannot be
// used in a function that returns a value; after a short read the test goes on with zeros in the
// rest and is marked failed.
Image LoadSample() {
    Image mem{};
    std::ifstream in(DE120_TEST_DATA "/sample.120", std::ios::binary);
    in.read(reinterpret_cast<char*>(mem.data()), mem.size());
    EXPECT_EQ(in.gcount(), static_cast<std::streamsize>(mem.size()));
    return mem;
}

// The standard fixes the output of mt19937 for a given seed, so a failing image comes back on the
// next run. Each byte is the low eight bits of one draw.
Image RandomImage(unsigned seed) {
    std::mt19937 gen(seed);
    Image mem{};
    for (auto& b : mem)
        b = static_cast<std::uint8_t>(gen());
    return mem;
}

// Finds an entry by its text and returns its position, which is also the value to store. An
// unknown text marks the test as failed and gives -1.
int EntryOf(int option, std::string_view text) {
    const auto& entries = MiscOptions()[option].entries;
    for (std::size_t i = 0; i < entries.size(); ++i)
        if (entries[i] == text) return static_cast<int>(i);
    ADD_FAILURE() << "no entry " << text;
    return -1;
}

// Offsets of the set-mode bytes; every other byte must stay as it was.
bool IsSetModeByte(std::size_t i) {
    // An option stored in a further byte needs its offset here, or the test that clears all
    // options reports that byte as wrongly changed.
    for (std::size_t o : {6662, 6666, 6667, 6669, 6671, 6673, 6676, 6677, 6688, 6689})
        if (i == o) return true;
    return false;
}

} // namespace

TEST(MiscSettings, AllZeroImageShowsFirstEntryOfEveryList) {
    const Image mem{};
    const MiscSettings s = ReadMiscSettings(mem);
    const char* shown[kMiscOptionCount] = {"1 Sec",    "Off", "5 MHz",  "OFF",    "External",
                                           "External", "ON",  "OFF",    "Normal", "AUTO",
                                           "Single",   "OFF", "10 KHz", "VFO"};
    for (int i = 0; i < kMiscOptionCount; ++i) {
        const auto entries = MiscOptionEntries(MiscOptions()[i], s.value[i]);
        const int selected = MiscEntryIndex(MiscOptions()[i], s.value[i]);
        // Checked with ASSERT before the list is indexed: zero lies within all the lists, so no
        // "(value n)" entry may be added.
        ASSERT_EQ(entries.size(), MiscOptions()[i].entries.size()) << i; // no extra entry
        EXPECT_EQ(entries[selected], shown[i]) << MiscOptions()[i].label;
    }
    EXPECT_FALSE(s.scanModeBank);
    for (bool b : s.linked)
        EXPECT_FALSE(b);
}

// The rows need not follow the option order, since each names its option. The order inside a list
// does matter: an entry's position is the value stored, so moving an entry would change the
// meaning of existing images.
TEST(MiscSettings, ListsHoldTheirEntriesInOrder) {
    struct Case {
        int option;
        const char* label;
        std::vector<std::string> entries;
    };
    const Case cases[] = {
        {0,
         "Scan Resume",
         {"1 Sec", "2 Sec", "3 Sec", "4 Sec", "5 Sec", "6 Sec", "7 Sec", "8 Sec", "9 Sec", "10 Sec",
          "11 Sec", "12 Sec"}},
        {1, "Battery Save", {"Off", "1 Sec", "3 Sec", "5 Sec", "7 Sec", "9 Sec"}},
        {2, "Search Width", {"5 MHz", "10 MHz", "50 MHz", "100 MHz"}},
        {6, "Key Beep", {"ON", "OFF"}},
        {9, "Lamp", {"AUTO", "ON", "OFF"}},
        {12, "Fast Step", {"10 KHz", "100 KHz", "1 MHz", "10 MHz", "100 MHz"}},
        {3, "Attenuator", {"OFF", "ON"}},
        {4, "AM Antenna", {"External", "Bar"}},
        {5, "FM Antenna", {"External", "Earphone"}},
        {7, "S-Meter Beep", {"OFF", "ON"}},
        {8, "S-Meter Sens.", {"Normal", "Low"}},
        {10, "Smart Search", {"Single", "Continue"}},
        {11, "Keypad Lock", {"OFF", "ON"}},
        {13, "Search", {"VFO", "Limit"}},
    };
    for (const auto& c : cases) {
        // Control names count from 1 and options from 0, so option 6, Key Beep, belongs to Combo7.
        EXPECT_EQ(MiscOptions()[c.option].control, "Combo" + std::to_string(c.option + 1));
        EXPECT_EQ(MiscOptions()[c.option].label, c.label);
        EXPECT_EQ(std::vector<std::string>(MiscOptions()[c.option].entries.begin(),
                                           MiscOptions()[c.option].entries.end()),
                  c.entries)
            << c.label;
    }
}

// Choosing the second entry of each list, alone, on an all-zero image changes exactly one
// byte, to the value given.
TEST(MiscSettings, EachOptionWritesItsOwnByteOrBit) {
    struct Case {
        int option;
        std::size_t offset;
        int byte;
    };
    const Case
        cases[] =
            {
                {0, 6669, 0x01},  {1, 6667, 0x01},  {2, 6671, 0x01},  {3, 6673, 0x04},
                {4, 6676, 0x01},  {5, 6677, 0x04},  {7, 6677, 0x20},  {8, 6677, 0x40},
                {9, 6666, 0x01},  {10, 6677, 0x08}, {11, 6673, 0x40}, {12, 6662, 0x01},
                {13, 6676, 0x10}, {6, 6676, 0x08}, // Key Beep "OFF" goes with Scan Mode "Bank"
            };
    for (const auto& c : cases) {
        Image mem{};
        MiscSettings s = ReadMiscSettings(mem);
        // Value 1 fills the low bit of a whole-byte option, but for a one-bit option it is shifted
        // to that option's place: S-Meter Beep is bit 5 of 6677, hence 0x20.
        s.setValue(c.option, 1);
        WriteMiscSettings(mem, s);
        for (std::size_t i = 0; i < mem.size(); ++i)
            EXPECT_EQ(mem[i], i == c.offset ? c.byte : 0) << "option " << c.option << " at " << i;
    }
    for (int k = 0; k < kLinkedBandCount; ++k) {
        Image mem{};
        MiscSettings s = ReadMiscSettings(mem);
        s.linked[k] = true;
        WriteMiscSettings(mem, s);
        // Boxes 0 to 7 are bits 0 to 7 of byte 6688, and the later ones go on from bit 0 of 6689.
        // Box 9 gives 1 << 1, so 6689 becomes 2.
        const std::size_t offset = k < 8 ? 6688 : 6689;
        for (std::size_t i = 0; i < mem.size(); ++i)
            EXPECT_EQ(mem[i], i == offset ? 1 << (k % 8) : 0) << "box " << k << " at " << i;
    }
}

// The random images and the one of all ones hold values beyond the lists and set bits that belong
// to no option. Both must pass through a read and write unchanged.
TEST(MiscSettings, OkWithoutChangesLeavesTheImageByteForByte) {
    std::vector<Image> images = {Image{}, LoadSample()};
    for (unsigned seed = 1; seed <= 20; ++seed)
        images.push_back(RandomImage(seed));
    Image ones;
    ones.fill(0xFF);
    images.push_back(ones);
    for (const auto& before : images) {
        Image mem = before;
        WriteMiscSettings(mem, ReadMiscSettings(mem));
        EXPECT_TRUE(mem == before);
    }
}

// The position is stored and not the number in the text: "9 Sec" is the sixth Battery Save entry,
// so its byte is 5, and "12 Sec" in Scan Resume is stored as 11.
TEST(MiscSettings, ChosenEntriesStoreTheirIndex) {
    Image mem{};
    MiscSettings s = ReadMiscSettings(mem);
    s.setValue(1, EntryOf(1, "9 Sec"));
    s.setValue(12, EntryOf(12, "100 MHz"));
    s.setValue(0, EntryOf(0, "12 Sec"));
    WriteMiscSettings(mem, s);
    EXPECT_EQ(mem[6667], 5);
    EXPECT_EQ(mem[6662], 4);
    EXPECT_EQ(mem[6669], 11);
}

// Starts from all ones and clears everything that can be cleared, so the bits still set afterwards
// are those no option owns.
TEST(MiscSettings, BitsNoOptionNamesAreNeverTouched) {
    Image mem;
    mem.fill(0xFF);
    const Image before = mem;
    MiscSettings s = ReadMiscSettings(mem);
    s.linked.fill(false);
    s.setScanModeBank(false);
    // Key Beep is left out because setting it to 0 would be a second write of the bit that
    // setScanModeBank(false) has already settled.
    for (int i = 0; i < kMiscOptionCount; ++i)
        if (i != kKeyBeepOption) s.setValue(i, 0);
    WriteMiscSettings(mem, s);
    EXPECT_EQ(mem[6673], 0xBB); // bits 2 and 6 cleared
    EXPECT_EQ(mem[6676], 0xE6); // bits 0, 3 and 4 cleared
    EXPECT_EQ(mem[6677], 0x93); // bits 2, 3, 5 and 6 cleared
    EXPECT_EQ(mem[6688], 0x00);
    EXPECT_EQ(mem[6689], 0xFC); // bits 0 and 1 cleared
    // These five options own their whole byte, so all eight bits go to 0, unlike the shared bytes
    // above.
    for (std::size_t o : {6662, 6666, 6667, 6669, 6671})
        EXPECT_EQ(mem[o], 0x00) << o;
    for (std::size_t i = 0; i < mem.size(); ++i)
        if (!IsSetModeByte(i)) {
            EXPECT_EQ(mem[i], before[i]) << i;
        }
}

// The index counts from 0, so linked[9] is bit 1 of 6689: A4 becomes A6. In 6688, 5A has bit 1 set
// and bit 0 clear, which proves that the two bytes are not mixed up.
TEST(MiscSettings, LinkedBandNineSetsBitOneOfItsByteAlone) {
    Image mem{};
    mem[6689] = 0xA4; // bit 1 clear, others mixed
    mem[6688] = 0x5A;
    MiscSettings s = ReadMiscSettings(mem);
    EXPECT_FALSE(s.linked[9]);
    EXPECT_TRUE(s.linked[1]);
    EXPECT_FALSE(s.linked[0]);
    s.linked[9] = true;
    WriteMiscSettings(mem, s);
    EXPECT_EQ(mem[6689], 0xA6);
    EXPECT_EQ(mem[6688], 0x5A);
}

// A stored value with no entry gets an extra one at the end of the list. Scan Resume has 12
// entries, at 0 to 11, so 43 is shown at position 12. Turning that position back into a value
// needs the old value, passed as the last argument, or 12 would be stored in place of 43.
TEST(MiscSettings, ValueBeyondItsListIsShownAndKept) {
    const MiscOption& scanResume = MiscOptions()[0];
    const auto entries = MiscOptionEntries(scanResume, 43);
    ASSERT_EQ(entries.size(), 13u);
    EXPECT_EQ(entries.back(), "(value 43)");
    EXPECT_EQ(MiscEntryIndex(scanResume, 43), 12);
    EXPECT_EQ(MiscEntryValue(scanResume, 12, 43), 43); // the extra entry keeps the value
    EXPECT_EQ(MiscEntryValue(scanResume, 3, 43), 3);   // another entry stores its index
    EXPECT_EQ(MiscEntryIndex(scanResume, 11), 11);

    const MiscOption& lamp = MiscOptions()[9];
    // Lamp has entries 0 to 2, so 3 is the first value to get an extra entry and 2 the last
    // without one.
    EXPECT_EQ(MiscOptionEntries(lamp, 3).back(), "(value 3)");
    EXPECT_EQ(MiscOptionEntries(lamp, 2).size(), 3u);

    Image mem{};
    mem[6669] = 200;
    mem[6666] = 255;
    const Image before = mem;
    WriteMiscSettings(mem, ReadMiscSettings(mem));
    EXPECT_TRUE(mem == before);
}

// Bit 3 of byte 6676 stands for both controls: set means Bank and beep off, clear means not Bank
// and beep on. Each setter must therefore update the other field, in both directions, before
// anything is written.
TEST(MiscSettings, ScanModeAndKeyBeepFollowEachOther) {
    Image mem{};
    MiscSettings s = ReadMiscSettings(mem);
    EXPECT_EQ(s.value[kKeyBeepOption], kKeyBeepOn);

    s.setScanModeBank(true);
    EXPECT_EQ(s.value[kKeyBeepOption], kKeyBeepOff);
    WriteMiscSettings(mem, s);
    EXPECT_EQ(GetBit(mem, 6676, 3), 1);
    EXPECT_TRUE(ReadMiscSettings(mem).scanModeBank);

    s.setValue(kKeyBeepOption, kKeyBeepOn);
    EXPECT_FALSE(s.scanModeBank);
    WriteMiscSettings(mem, s);
    EXPECT_EQ(GetBit(mem, 6676, 3), 0);

    s.setValue(kKeyBeepOption, kKeyBeepOff);
    EXPECT_TRUE(s.scanModeBank);
    s.setScanModeBank(false);
    EXPECT_EQ(s.value[kKeyBeepOption], kKeyBeepOn);
}

// When the two controls of bit 3 of byte 6676 disagree, Key Beep is written after Scan Mode and
// so decides the bit.
TEST(MiscSettings, KeyBeepIsWrittenAfterScanMode) {
    for (bool bank : {false, true}) {
        Image mem{};
        MiscSettings s = ReadMiscSettings(mem);
        // The fields are assigned directly, since the setters would bring them back into step.
        // With bank true and the beep on, Scan Mode alone would set the bit, yet it must end up as
        // 0.
        s.scanModeBank = bank;
        s.value[kKeyBeepOption] = bank ? kKeyBeepOn : kKeyBeepOff;
        WriteMiscSettings(mem, s);
        EXPECT_EQ(GetBit(mem, 6676, 3), bank ? 0 : 1) << bank;
    }
}
