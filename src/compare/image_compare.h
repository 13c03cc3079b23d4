// What differs between two images, in the terms the editor shows them: channels as the grid
// shows them, set-mode options and search-band limits as their dialogs show them, and the bytes
// left over (flag bits the grid does not show, unused areas).
#pragma once

#include "base/core_texts.h"
#include "image/image.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace de120 {

// A channel whose Tag, Freq, Mode or Pref differ. Each side as "CALL 146.52000 NFM Off", or
// "(empty)" when the channel is not in use there.
struct ChannelDifference {
    int row; // grid row 1..640
    std::string left, right;
};

// A set-mode option or a search-band limit that differs: its label ("Set mode: Scan Resume",
// "Search band L03 upper") and both values as the dialogs show them.
// Bits of one image byte: where a setting lives.
struct ByteBits {
    std::size_t offset;
    std::uint8_t bits;
    bool operator==(const ByteBits&) const = default;
};

struct SettingDifference {
    std::string label;
    std::string left, right;
    bool searchBand = false;     // a search-band limit (else a set-mode option)
    std::vector<ByteBits> where; // the bits that hold it
};

struct ImageDifferences {
    std::vector<ChannelDifference> channels; // in grid order
    std::vector<SettingDifference> settings; // set mode, then search bands
    // Offsets of the bytes that differ in bits none of the differences above account for.
    std::vector<std::size_t> otherBytes;

    // True exactly when the two images are byte for byte equal.
    bool identical() const { return channels.empty() && settings.empty() && otherBytes.empty(); }
};

// The labels and the words in the values ("(empty)", "Bank") in English, or through translator.
ImageDifferences CompareImages(const Image& left, const Image& right,
                               const Translator& translator = {});

// Carrying a difference across, from one side's image into the other's: a channel's ten bytes
// (its record and label), a setting's bits; the other bytes stay. CarryDifferences carries every
// channel and setting of differences.
void CarryChannel(int row, const Image& from, Image& to);
void CarrySetting(const SettingDifference& setting, const Image& from, Image& to);
void CarryDifferences(const ImageDifferences& differences, const Image& from, Image& to);

// What a channel shows: "CALL 146.52000 NFM Off" (the fields in use, joined by spaces), or
// "(empty)" when it is not in use.
std::string ChannelText(const Image& mem, int row);

// "12 differ (0x0C83, 0x0C87, ...)": the count and the first offsets.
std::string OtherBytesText(const std::vector<std::size_t>& offsets,
                           const Translator& translator = {});

// How much differs, in a few words: "12 channels and 2 settings differ", "1 channel differs",
// "3 channels, 1 setting and 2 other bytes differ"; "The images are identical." when nothing does.
std::string DifferenceSummary(const ImageDifferences& differences,
                              const Translator& translator = {});

// Texts joined into a list as a sentence names them: "a", "a and b", "a, b and c".
std::string ListText(const std::vector<std::string>& items, const Translator& translator = {});

// One line each, in the order channels, settings, other bytes:
// "Bank 0 - 7: CALL 146.52000 NFM Off -> CALL 146.52500 NFM Off",
// "Set mode: Scan Resume: 3 Sec -> 5 Sec", "Search band L03 upper: ... -> ...",
// "Other bytes: 12 differ (0x0C83, 0x0C87, ...)". "Identical." alone when nothing differs.
// With a translator (the differences compared with the same one), the words around the
// receiver's data are in the user's language; de120 prints them in English.
std::vector<std::string> DifferenceLines(const ImageDifferences& differences,
                                         const Translator& translator = {});

} // namespace de120
