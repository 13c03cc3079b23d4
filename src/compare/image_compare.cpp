#include "compare/image_compare.h"

#include "grid/grid_mapping.h"
#include "image/channel_codec.h"
#include "image/number_value.h"
#include "settings/limit_search.h"
#include "settings/misc_settings.h"

#include <cstdio>

namespace de120 {

namespace {

// The bits of a channel's flag byte the grid shows: step fraction (7-5), Pref (2), Mode (1-0).
constexpr std::uint8_t kChannelFlagShown = 0xE7;
// The bits of a limit record's flag byte the dialog shows: step fraction (7-5), mode (1-0).
constexpr std::uint8_t kLimitFlagShown = 0xE3;
// Offsets listed in the other-bytes text before "...".
constexpr std::size_t kOffsetsListed = 8;
const std::string kEmpty = "(empty)";

bool SameBytes(const Image& a, const Image& b, std::size_t offset, std::size_t count) {
    for (std::size_t i = offset; i < offset + count; ++i)
        if (a[i] != b[i]) return false;
    return true;
}

void Cover(Image& mask, std::size_t offset, std::size_t count, std::uint8_t bits = 0xFF) {
    for (std::size_t i = offset; i < offset + count; ++i)
        mask[i] |= bits;
}

std::string OptionText(const MiscOption& option, int value) {
    const std::vector<std::string> entries = MiscOptionEntries(option, value);
    return entries[static_cast<std::size_t>(MiscEntryIndex(option, value))];
}

std::string LimitText(const Image& mem, std::size_t offset) {
    std::string freq = ReadLimitFreq(mem, offset);
    if (freq.empty()) freq = "(empty)";
    const std::string mode = ReadLimitMode(mem, offset);
    return mode.empty() ? freq : freq + " " + mode;
}

void CompareChannels(const Image& a, const Image& b, ImageDifferences& out, Image& shown) {
    for (int row = 1; row < kGridRows; ++row) {
        const int bank = RowBank(row), m = RowMemnumber(row);
        const std::size_t rec = RecordOffset(bank, m), tag = TagOffset(bank, m);
        if (SameBytes(a, b, rec, 4) && SameBytes(a, b, tag, kTagLength)) continue;
        std::string left = ChannelText(a, row), right = ChannelText(b, row);
        if (left == right) continue;
        // A channel filled or emptied has its whole record written, flag bits and all.
        const bool filledOrEmptied = left == kEmpty || right == kEmpty;
        out.channels.push_back({row, std::move(left), std::move(right)});
        Cover(shown, rec, 3);
        Cover(shown, rec + 3, 1, filledOrEmptied ? std::uint8_t{0xFF} : kChannelFlagShown);
        Cover(shown, tag, kTagLength);
    }
}

void CompareSetMode(const Image& a, const Image& b, ImageDifferences& out, Image& shown) {
    const MiscSettings left = ReadMiscSettings(a), right = ReadMiscSettings(b);
    if (left.scanModeBank != right.scanModeBank) {
        auto text = [](bool bank) { return std::string(bank ? "Bank" : "All"); };
        out.settings.push_back(
            {"Set mode: Scan Mode", text(left.scanModeBank), text(right.scanModeBank)});
        Cover(shown, kScanModeOffset, 1, static_cast<std::uint8_t>(1u << kScanModeBit));
    }
    for (int k = 0; k < kLinkedBandCount; ++k) {
        if (left.linked[k] == right.linked[k]) continue;
        auto text = [](bool on) { return std::string(on ? "On" : "Off"); };
        out.settings.push_back({"Set mode: Linked Scan Bands " + std::to_string(k),
                                text(left.linked[k]), text(right.linked[k])});
        Cover(shown, LinkedBandOffset(k), 1, static_cast<std::uint8_t>(1u << LinkedBandBit(k)));
    }
    const auto options = MiscOptions();
    for (int i = 0; i < kMiscOptionCount; ++i) {
        if (left.value[i] == right.value[i]) continue;
        const MiscOption& o = options[static_cast<std::size_t>(i)];
        out.settings.push_back({"Set mode: " + std::string(o.label), OptionText(o, left.value[i]),
                                OptionText(o, right.value[i])});
        Cover(shown, o.offset, 1,
              o.wholeByte() ? std::uint8_t{0xFF} : static_cast<std::uint8_t>(1u << o.bit));
    }
}

void CompareSearchBands(const Image& a, const Image& b, ImageDifferences& out, Image& shown) {
    for (int row = 0; row < kLimitRowCount; ++row) {
        for (int side = 0; side < 2; ++side) {
            const int index = side == 0 ? LimitLeftIndex(row) : LimitRightIndex(row);
            const std::size_t offset = LimitOffset(index);
            if (SameBytes(a, b, offset, 4)) continue;
            std::string left = LimitText(a, offset), right = LimitText(b, offset);
            if (left == right) continue;
            out.settings.push_back({"Search band " + std::string(LimitRowLabel(row)) +
                                        (side == 0 ? " lower" : " upper"),
                                    std::move(left), std::move(right)});
            Cover(shown, offset, 3);
            Cover(shown, offset + 3, 1, kLimitFlagShown);
        }
    }
}

} // namespace

std::string ChannelText(const Image& mem, int row) {
    const int bank = RowBank(row), m = RowMemnumber(row);
    const std::string freq = GetMemFreq(mem, bank, m);
    if (NumberValue(freq) == 0) return kEmpty;
    std::string text;
    for (const std::string& field :
         {GetMemTag(mem, bank, m), freq, GetMode(mem, bank, m), GetPref(mem, bank, m)}) {
        if (field.empty()) continue;
        if (!text.empty()) text += ' ';
        text += field;
    }
    return text;
}

ImageDifferences CompareImages(const Image& left, const Image& right) {
    ImageDifferences out;
    if (left == right) return out;
    // The bits each reported difference accounts for; any other differing bit is an other byte.
    Image shown{};
    CompareChannels(left, right, out, shown);
    CompareSetMode(left, right, out, shown);
    CompareSearchBands(left, right, out, shown);
    for (std::size_t i = 0; i < kImageSize; ++i)
        if (((left[i] ^ right[i]) & ~shown[i]) != 0) out.otherBytes.push_back(i);
    return out;
}

std::string OtherBytesText(const std::vector<std::size_t>& offsets) {
    std::string text = std::to_string(offsets.size()) + " differ (";
    for (std::size_t i = 0; i < offsets.size() && i < kOffsetsListed; ++i) {
        char hex[16];
        std::snprintf(hex, sizeof hex, "0x%04zX", offsets[i]);
        if (i > 0) text += ", ";
        text += hex;
    }
    if (offsets.size() > kOffsetsListed) text += ", ...";
    return text + ")";
}

std::string DifferenceSummary(const ImageDifferences& d) {
    if (d.identical()) return "The images are identical.";
    std::vector<std::string> parts;
    std::size_t total = 0;
    auto count = [&](std::size_t n, const char* one, const char* many) {
        if (n == 0) return;
        parts.push_back(std::to_string(n) + " " + (n == 1 ? one : many));
        total += n;
    };
    count(d.channels.size(), "channel", "channels");
    count(d.settings.size(), "setting", "settings");
    count(d.otherBytes.size(), "other byte", "other bytes");
    std::string text;
    for (std::size_t i = 0; i < parts.size(); ++i)
        text += (i == 0 ? "" : i + 1 == parts.size() ? " and " : ", ") + parts[i];
    return text + (total == 1 ? " differs" : " differ");
}

std::vector<std::string> DifferenceLines(const ImageDifferences& d) {
    std::vector<std::string> lines;
    if (d.identical()) {
        lines.push_back("Identical.");
        return lines;
    }
    for (const ChannelDifference& c : d.channels)
        lines.push_back(RowLabel(c.row) + ": " + c.left + " -> " + c.right);
    for (const SettingDifference& s : d.settings)
        lines.push_back(s.label + ": " + s.left + " -> " + s.right);
    if (!d.otherBytes.empty()) lines.push_back("Other bytes: " + OtherBytesText(d.otherBytes));
    return lines;
}

} // namespace de120
