/*
 * Moves single channels between an image and ChannelRecord values, and turns lists of them into a
 * byte string and back. Record and tag bytes are copied as they are, without decoding, so a
 * channel arrives exactly as it was read. ChannelRecordsData and ParseChannelRecordsData share one
 * layout, set by the constants below, and must be changed together.
 */
#include "grid/channel_records.h"

#include "grid/grid_mapping.h"
#include "image/channel_codec.h"
#include "image/normal_form.h"

#include <algorithm>

namespace de120 {

namespace {
constexpr std::string_view kMagic = "DE120CH";
// Magic, one version byte and a two-byte count: 7 + 1 + 2 = 10 bytes.
constexpr std::size_t kHeaderSize = kMagic.size() + 1 + 2;
// Row number, record and tag: 2 + 4 + 6 = 12 bytes, so three channels make 10 + 36 = 46.
constexpr std::size_t kEntrySize = 2 + 4 + kTagLength;

bool ChannelRow(int row) {
    return row >= 1 && row <= kChannels;
}
} // namespace

// The row is not checked here and must be 1 to 640; ReadChannelRecords clamps its span before
// calling.
ChannelRecord ReadChannelRecord(const Image& mem, int row) {
    ChannelRecord channel;
    channel.row = row;
    const std::size_t record = RecordOffset(RowBank(row), RowMemnumber(row));
    const std::size_t tag = TagOffset(RowBank(row), RowMemnumber(row));
    std::copy_n(mem.begin() + static_cast<std::ptrdiff_t>(record), channel.record.size(),
                channel.record.begin());
    std::copy_n(mem.begin() + static_cast<std::ptrdiff_t>(tag), channel.tag.size(),
                channel.tag.begin());
    return channel;
}

std::vector<ChannelRecord> ReadChannelRecords(const Image& mem, RowSpan rows) {
    std::vector<ChannelRecord> channels;
    for (int row = std::max(rows.first, 1); row <= std::min(rows.last, kChannels); ++row)
        channels.push_back(ReadChannelRecord(mem, row));
    return channels;
}

void WriteChannelRecord(Image& mem, int row, const ChannelRecord& channel) {
    if (!ChannelRow(row)) return;
    const std::size_t record = RecordOffset(RowBank(row), RowMemnumber(row));
    const std::size_t tag = TagOffset(RowBank(row), RowMemnumber(row));
    std::copy(channel.record.begin(), channel.record.end(),
              mem.begin() + static_cast<std::ptrdiff_t>(record));
    std::copy(channel.tag.begin(), channel.tag.end(),
              mem.begin() + static_cast<std::ptrdiff_t>(tag));
}

bool ChannelRecordInUse(const ChannelRecord& channel) {
    return RecordInUse(channel.record.data());
}

// GetMemFreq reads from an image, so the record is put into the first channel of a blank one and
// read back from there.
std::string ChannelRecordFreq(const ChannelRecord& channel) {
    if (!ChannelRecordInUse(channel)) return {};
    Image scratch{};
    WriteChannelRecord(scratch, 1, channel);
    return GetMemFreq(scratch, 0, 0);
}

std::string ChannelRecordsData(const std::vector<ChannelRecord>& channels) {
    if (channels.empty() || channels.size() > static_cast<std::size_t>(kChannels)) return {};
    std::string data(kMagic);
    data += static_cast<char>(kChannelRecordsVersion);
    // Low byte first, as the rows below: 640 is written as 0x80, 0x02.
    data += static_cast<char>(channels.size() & 0xFF);
    data += static_cast<char>(channels.size() >> 8);
    for (const ChannelRecord& channel : channels) {
        data += static_cast<char>(channel.row & 0xFF);
        data += static_cast<char>((channel.row >> 8) & 0xFF);
        for (std::uint8_t b : channel.record)
            data += static_cast<char>(b);
        for (std::uint8_t b : channel.tag)
            data += static_cast<char>(b);
    }
    return data;
}

std::optional<std::vector<ChannelRecord>> ParseChannelRecordsData(std::string_view data) {
    // The cast keeps bytes from 0x80 up positive where char is signed; otherwise the count and
    // rows put together from them would be wrong.
    const auto byte = [&](std::size_t i) { return static_cast<std::uint8_t>(data[i]); };
    if (data.size() < kHeaderSize || data.substr(0, kMagic.size()) != kMagic ||
        byte(kMagic.size()) != kChannelRecordsVersion)
        return std::nullopt;
    const std::size_t count = byte(kMagic.size() + 1) | (byte(kMagic.size() + 2) << 8);
    // The length must fit the count exactly, which keeps the reads in the loop below inside data.
    if (count < 1 || count > static_cast<std::size_t>(kChannels) ||
        data.size() != kHeaderSize + count * kEntrySize)
        return std::nullopt;
    std::vector<ChannelRecord> channels(count);
    int previous = 0;
    for (std::size_t k = 0; k < count; ++k) {
        const std::size_t at = kHeaderSize + k * kEntrySize;
        ChannelRecord& channel = channels[k];
        channel.row = byte(at) | (byte(at + 1) << 8);
        // Rows must rise strictly, so a repeated or out-of-order row refuses the whole text.
        // ChannelRecordsData keeps the order it is given, so a list has to be rising to be read
        // back.
        if (!ChannelRow(channel.row) || channel.row <= previous) return std::nullopt;
        previous = channel.row;
        for (std::size_t i = 0; i < channel.record.size(); ++i)
            channel.record[i] = byte(at + 2 + i);
        for (std::size_t i = 0; i < channel.tag.size(); ++i)
            channel.tag[i] = byte(at + 6 + i);
    }
    return channels;
}

} // namespace de120
