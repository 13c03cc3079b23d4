// The receiver's set-mode options: where each lives in the image, the entries of its list, and
// the values the set-mode dialog shows and stores. Plain data and rules; the dialog only binds
// its widgets to them.
#pragma once

#include "base/core_texts.h"
#include "image/image.h"

#include <array>
#include <cstddef>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace de120 {

// One drop-down option. A whole-byte option stores the index of the chosen entry as its byte;
// a bit option stores the index (0 or 1) of the chosen entry of its two-entry list as one bit.
struct MiscOption {
    std::string_view control; // "Combo1" .. "Combo14"
    std::string_view label;   // "Scan Resume"
    std::span<const std::string_view> entries;
    std::size_t offset; // image offset
    int bit;            // 0..7, or -1 for a whole-byte option
    bool wholeByte() const { return bit < 0; }
};

inline constexpr int kMiscOptionCount = 14;
inline constexpr int kLinkedBandCount = 10;

// The fourteen options in control order (index 0 is Combo1).
std::span<const MiscOption, kMiscOptionCount> MiscOptions();

// Index of the Key Beep option (Combo7) and its entries. Key Beep shares bit 3 of byte 6676
// with Scan Mode: "Bank" goes with "OFF" (bit 1), "All" with "ON" (bit 0).
inline constexpr int kKeyBeepOption = 6;
inline constexpr int kKeyBeepOn = 0;
inline constexpr int kKeyBeepOff = 1;
inline constexpr std::size_t kScanModeOffset = 6676;
inline constexpr int kScanModeBit = 3;

// Image location of "Linked Scan Bands" box k (0..9).
std::size_t LinkedBandOffset(int k);
int LinkedBandBit(int k);

// What the set-mode dialog shows. value[i] is the stored value of option i: the entry index for
// a listed value; a whole-byte option may hold a value beyond its list (0..255), kept as it is.
struct MiscSettings {
    std::array<bool, kLinkedBandCount> linked{};
    bool scanModeBank = false; // Option1 "Bank" selected, else Option2 "All"
    std::array<int, kMiscOptionCount> value{};

    // Choosing a Scan Mode also shows the matching Key Beep entry, and choosing a Key Beep entry
    // selects the matching Scan Mode, so that what is shown is what is stored.
    void setScanModeBank(bool bank);
    void setValue(int option, int v);
};

// Reads every option from the image, in the order the dialog fills its controls.
MiscSettings ReadMiscSettings(const Image& mem);
// Writes every option into the image: the ten boxes, Scan Mode, then Combo1 to Combo14. Bits no
// option names are not touched; whole-byte options overwrite their byte.
void WriteMiscSettings(Image& mem, const MiscSettings& settings);

// Entries a list shows for a stored value: its own entries, plus one entry "(value N)" when a
// whole-byte option holds a value beyond its list; worded by tr (context "SetModeDialog"; the
// receiver's words stay as they are).
std::vector<std::string> MiscOptionEntries(const MiscOption& option, int value,
                                           const Translator& tr = {});
// The entry to select for a stored value (the extra entry for a value beyond the list).
int MiscEntryIndex(const MiscOption& option, int value);
// The value to store for a selected entry; the extra entry stands for the value read at opening.
int MiscEntryValue(const MiscOption& option, int entryIndex, int openedValue);

} // namespace de120
