/*
 * Drives the set-mode options from one constant table of image locations and list entries, so that
 * reading, writing and listing share the same description of each option. ReadMiscSettings fills a
 * MiscSettings from the image, its two setters keep Scan Mode and Key Beep in step while it is
 * edited, and WriteMiscSettings puts it back. The last three functions translate between a stored
 * value and a position in a list, including values the list has no entry for.
 */
#include "settings/misc_settings.h"

#include "base/core_texts.h"

#include <cassert>

namespace de120 {

namespace {

// The entries are the receiver's own words (its display shows ON, OFF, AUTO, VFO and the
// units as written here) and stay as they are; the words of plain language are translated
// where a window shows them.
constexpr std::string_view kScanResume[] = {"1 Sec", "2 Sec",  "3 Sec",  "4 Sec",
                                            "5 Sec", "6 Sec",  "7 Sec",  "8 Sec",
                                            "9 Sec", "10 Sec", "11 Sec", "12 Sec"};
constexpr std::string_view kBatterySave[] = {"Off", "1 Sec", "3 Sec", "5 Sec", "7 Sec", "9 Sec"};
constexpr std::string_view kSearchWidth[] = {"5 MHz", "10 MHz", "50 MHz", "100 MHz"};
constexpr std::string_view kOffOn[] = {"OFF", "ON"};
// Reversed against kOffOn because the position in the list is the stored bit: Key Beep stores 0
// for ON and 1 for OFF.
constexpr std::string_view kOnOff[] = {"ON", "OFF"};
constexpr std::string_view kAmAntenna[] = {QT_TRANSLATE_NOOP("SetModeDialog", "External"),
                                           QT_TRANSLATE_NOOP("SetModeDialog", "Bar")};
constexpr std::string_view kFmAntenna[] = {QT_TRANSLATE_NOOP("SetModeDialog", "External"),
                                           QT_TRANSLATE_NOOP("SetModeDialog", "Earphone")};
constexpr std::string_view kSens[] = {QT_TRANSLATE_NOOP("SetModeDialog", "Normal"),
                                      QT_TRANSLATE_NOOP("SetModeDialog", "Low")};
constexpr std::string_view kLamp[] = {"AUTO", "ON", "OFF"};
constexpr std::string_view kSmartSearch[] = {QT_TRANSLATE_NOOP("SetModeDialog", "Single"),
                                             QT_TRANSLATE_NOOP("SetModeDialog", "Continue")};
constexpr std::string_view kFastStep[] = {"10 KHz", "100 KHz", "1 MHz", "10 MHz", "100 MHz"};
constexpr std::string_view kSearch[] = {"VFO", QT_TRANSLATE_NOOP("SetModeDialog", "Limit")};

// The position in this table is also the index into MiscSettings::value, so Key Beep has to stay
// at index 6. Several bit options share a byte, such as 6677 with bits 2, 3, 5 and 6. The order of
// a list's entries is part of the stored format: moving an entry changes what existing images
// mean.
constexpr MiscOption kOptions[kMiscOptionCount] = {
    {"Combo1", QT_TRANSLATE_NOOP("SetModeDialog", "Scan Resume"), kScanResume, 6669, -1},
    {"Combo2", QT_TRANSLATE_NOOP("SetModeDialog", "Battery Save"), kBatterySave, 6667, -1},
    {"Combo3", QT_TRANSLATE_NOOP("SetModeDialog", "Search Width"), kSearchWidth, 6671, -1},
    {"Combo4", QT_TRANSLATE_NOOP("SetModeDialog", "Attenuator"), kOffOn, 6673, 2},
    {"Combo5", QT_TRANSLATE_NOOP("SetModeDialog", "AM Antenna"), kAmAntenna, 6676, 0},
    {"Combo6", QT_TRANSLATE_NOOP("SetModeDialog", "FM Antenna"), kFmAntenna, 6677, 2},
    {"Combo7", QT_TRANSLATE_NOOP("SetModeDialog", "Key Beep"), kOnOff, kScanModeOffset,
     kScanModeBit},
    {"Combo8", QT_TRANSLATE_NOOP("SetModeDialog", "S-Meter Beep"), kOffOn, 6677, 5},
    {"Combo9", QT_TRANSLATE_NOOP("SetModeDialog", "S-Meter Sens."), kSens, 6677, 6},
    {"Combo10", QT_TRANSLATE_NOOP("SetModeDialog", "Lamp"), kLamp, 6666, -1},
    {"Combo11", QT_TRANSLATE_NOOP("SetModeDialog", "Smart Search"), kSmartSearch, 6677, 3},
    {"Combo12", QT_TRANSLATE_NOOP("SetModeDialog", "Keypad Lock"), kOffOn, 6673, 6},
    {"Combo13", QT_TRANSLATE_NOOP("SetModeDialog", "Fast Step"), kFastStep, 6662, -1},
    {"Combo14", QT_TRANSLATE_NOOP("SetModeDialog", "Search"), kSearch, 6676, 4},
};

int EntryCount(const MiscOption& option) {
    return static_cast<int>(option.entries.size());
}

} // namespace

std::span<const MiscOption, kMiscOptionCount> MiscOptions() {
    return kOptions;
}

// Boxes 0 to 7 take the bits of one byte from bit 0 upwards, and boxes 8 and 9 go on in the next:
// box 9 is bit 1 of byte 6689. LinkedBandBit has to split at the same k.
std::size_t LinkedBandOffset(int k) {
    assert(k >= 0 && k < kLinkedBandCount);
    return k < 8 ? 6688 : 6689;
}

int LinkedBandBit(int k) {
    assert(k >= 0 && k < kLinkedBandCount);
    return k < 8 ? k : k - 8;
}

void MiscSettings::setScanModeBank(bool bank) {
    scanModeBank = bank;
    value[kKeyBeepOption] = bank ? kKeyBeepOff : kKeyBeepOn;
}

void MiscSettings::setValue(int option, int v) {
    assert(option >= 0 && option < kMiscOptionCount);
    value[option] = v;
    // Without this the two fields could disagree about the one bit they share.
    if (option == kKeyBeepOption) scanModeBank = v == kKeyBeepOff;
}

MiscSettings ReadMiscSettings(const Image& mem) {
    MiscSettings s;
    for (int k = 0; k < kLinkedBandCount; ++k)
        s.linked[k] = GetBit(mem, LinkedBandOffset(k), LinkedBandBit(k)) == 1;
    s.scanModeBank = GetBit(mem, kScanModeOffset, kScanModeBit) == 1;
    for (int i = 0; i < kMiscOptionCount; ++i) {
        const auto& o = kOptions[i];
        // A whole byte is taken without a range check, so Scan Resume can come back as 200
        // although its list ends at index 11.
        s.value[i] = o.wholeByte() ? mem[o.offset] : GetBit(mem, o.offset, o.bit);
    }
    return s;
}

void WriteMiscSettings(Image& mem, const MiscSettings& s) {
    for (int k = 0; k < kLinkedBandCount; ++k)
        SetBit(mem, LinkedBandOffset(k), LinkedBandBit(k), s.linked[k] ? 1 : 0);
    SetBit(mem, kScanModeOffset, kScanModeBit, s.scanModeBank ? 1 : 0);
    // Key Beep sets the Scan Mode bit a second time here, so value[kKeyBeepOption] decides if the
    // two fields disagree.
    for (int i = 0; i < kMiscOptionCount; ++i) {
        const auto& o = kOptions[i];
        if (o.wholeByte())
            mem[o.offset] = static_cast<std::uint8_t>(s.value[i] & 0xFF);
        else
            SetBit(mem, o.offset, o.bit, s.value[i] ? 1 : 0);
    }
}

std::vector<std::string> MiscOptionEntries(const MiscOption& option, int value,
                                           const Translator& tr) {
    std::vector<std::string> out;
    // The copy into a std::string supplies the terminating null, which a string_view does not
    // promise.
    for (std::string_view entry : option.entries)
        out.push_back(Say(tr, "SetModeDialog", std::string(entry).c_str()));
    if (value < 0 || value >= EntryCount(option))
        out.push_back(Say(tr, "SetModeDialog", QT_TRANSLATE_NOOP("SetModeDialog", "(value %1)"),
                          {std::to_string(value)}));
    return out;
}

// Has to agree with MiscOptionEntries, which appends its extra entry last: for the 12 entries of
// Scan Resume, 5 gives 5, while 12 and 200 both give 12.
int MiscEntryIndex(const MiscOption& option, int value) {
    return value >= 0 && value < EntryCount(option) ? value : EntryCount(option);
}

// For Scan Resume, index 12 or the -1 of an empty selection gives back openedValue, so an unlisted
// 200 is kept until a listed entry is chosen.
int MiscEntryValue(const MiscOption& option, int entryIndex, int openedValue) {
    return entryIndex >= 0 && entryIndex < EntryCount(option) ? entryIndex : openedValue;
}

} // namespace de120
