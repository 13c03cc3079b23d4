// What differs between two images, in the terms the editor shows them: channels as the grid
// shows them, set-mode options and search-band limits as their dialogs show them, and the bytes
// left over (flag bits the grid does not show, unused areas).
#pragma once

#include "image/image.h"

#include <cstddef>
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
struct SettingDifference {
    std::string label;
    std::string left, right;
};

struct ImageDifferences {
    std::vector<ChannelDifference> channels; // in grid order
    std::vector<SettingDifference> settings; // set mode, then search bands
    // Offsets of the bytes that differ in bits none of the differences above account for.
    std::vector<std::size_t> otherBytes;

    // True exactly when the two images are byte for byte equal.
    bool identical() const { return channels.empty() && settings.empty() && otherBytes.empty(); }
};

ImageDifferences CompareImages(const Image& left, const Image& right);

// What a channel shows: "CALL 146.52000 NFM Off" (the fields in use, joined by spaces), or
// "(empty)" when it is not in use.
std::string ChannelText(const Image& mem, int row);

// "12 differ (0x0C83, 0x0C87, ...)": the count and the first offsets.
std::string OtherBytesText(const std::vector<std::size_t>& offsets);

// How much differs, in a few words: "12 channels and 2 settings differ", "1 channel differs",
// "3 channels, 1 setting and 2 other bytes differ"; "The images are identical." when nothing does.
std::string DifferenceSummary(const ImageDifferences& differences);

// One line each, in the order channels, settings, other bytes:
// "Bank 0 - 7: CALL 146.52000 NFM Off -> CALL 146.52500 NFM Off",
// "Set mode: Scan Resume: 3 Sec -> 5 Sec", "Search band L03 upper: ... -> ...",
// "Other bytes: 12 differ (0x0C83, 0x0C87, ...)". "Identical." alone when nothing differs.
std::vector<std::string> DifferenceLines(const ImageDifferences& differences);

} // namespace de120
