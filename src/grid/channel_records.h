// A channel as the image holds it, every byte of it: the 4-byte record (frequency digits and the
// whole flag byte: mode, preference, step fraction and the two bits the grid never shows) and
// the 6-byte label. Channels carried between images (the clipboard, a copy into another open
// image, the compare) travel in this form, so that nothing is lost on the way.
//
// On the clipboard they go as a small binary form beside the rows' text, under the type
// kChannelRecordsMime:
//   "DE120CH" (7 bytes), the form's version (1 byte, 1), the number of channels n (2 bytes,
//   least significant first, 1..640), then n entries of 12 bytes: the grid row the channel was
//   taken from (2 bytes, least significant first, 1..640, rising from entry to entry), the 4
//   record bytes and the 6 label bytes as the image holds them.
// Anything else (another version, a wrong size, a row out of order) is not taken for channels.
#pragma once

#include "grid/edit_commands.h"
#include "image/image.h"

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace de120 {

inline constexpr const char* kChannelRecordsMime = "application/x-de120-channels";
inline constexpr int kChannelRecordsVersion = 1;

struct ChannelRecord {
    int row = 0; // the grid row 1..640 it was taken from
    std::array<std::uint8_t, 4> record{};
    std::array<std::uint8_t, 6> tag{};
    bool operator==(const ChannelRecord&) const = default;
};

// The channel of grid row (1..640) as the image holds it.
ChannelRecord ReadChannelRecord(const Image& mem, int row);
// The channels of rows (clamped to 1..640), in order.
std::vector<ChannelRecord> ReadChannelRecords(const Image& mem, RowSpan rows);
// Writes the channel's ten bytes into grid row (1..640) of the image, exactly as given.
void WriteChannelRecord(Image& mem, int row, const ChannelRecord& channel);
// Whether the channel is in use as the grid shows it (a frequency above 0).
bool ChannelRecordInUse(const ChannelRecord& channel);
// The frequency text the grid shows for the channel ("146.52000"; empty when not in use).
std::string ChannelRecordFreq(const ChannelRecord& channel);

// The clipboard form of the channels (at most 640, rows rising); empty when there are none.
std::string ChannelRecordsData(const std::vector<ChannelRecord>& channels);
// The channels of a clipboard form; nothing unless the data is that form exactly.
std::optional<std::vector<ChannelRecord>> ParseChannelRecordsData(std::string_view data);

} // namespace de120
