/*
 * Compares two images in terms a user knows and accounts for every differing bit. CompareImages
 * passes one mask through three steps, for channels, set-mode options and search bands; each adds
 * its differences as text and marks in the mask the bits they explain. Whatever differs outside
 * the mask is listed by offset as other bytes. The carry functions use the result to copy
 * differences from one image to another, and the text functions at the end word it for a window or
 * a list of lines.
 */
#include "compare/image_compare.h"

#include "grid/channel_records.h"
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
// The mark for an unused channel or limit while texts are compared. Tests against it need the
// untranslated text, so Shown() is applied only when a difference is stored.
const std::string kEmpty = "(empty)";
constexpr const char* kContext = "Compare";

// What a side shows for a channel or a limit not in use.
std::string Shown(const std::string& text, const Translator& tr) {
    return text == kEmpty ? Say(tr, kContext, QT_TRANSLATE_NOOP("Compare", "(empty)"))
                          : CoreText(tr, text);
}

bool SameBytes(const Image& a, const Image& b, std::size_t offset, std::size_t count) {
    for (std::size_t i = offset; i < offset + count; ++i)
        if (a[i] != b[i]) return false;
    return true;
}

// Bits are added to the mask and none removed, so several differences may cover parts of the same
// byte.
void Cover(Image& mask, std::size_t offset, std::size_t count, std::uint8_t bits = 0xFF) {
    for (std::size_t i = offset; i < offset + count; ++i)
        mask[i] |= bits;
}

// Covers the bits of the setting just reported, and keeps them as where it lives.
void CoverSetting(ImageDifferences& out, Image& mask, std::size_t offset, std::size_t count,
                  std::uint8_t bits = 0xFF) {
    // The setting must already be in out.settings, as its place is added to the last one there.
    // Calling this twice gives one setting two stretches, as the search bands do.
    Cover(mask, offset, count, bits);
    for (std::size_t i = offset; i < offset + count; ++i)
        out.settings.back().where.push_back({i, bits});
}

std::string OptionText(const MiscOption& option, int value, const Translator& tr) {
    const std::vector<std::string> entries = MiscOptionEntries(option, value, tr);
    return entries[static_cast<std::size_t>(MiscEntryIndex(option, value))];
}

std::string LimitText(const Image& mem, std::size_t offset) {
    std::string freq = ReadLimitFreq(mem, offset);
    if (freq.empty()) freq = kEmpty;
    const std::string mode = ReadLimitMode(mem, offset);
    return mode.empty() ? freq : freq + " " + mode;
}

void CompareChannels(const Image& a, const Image& b, ImageDifferences& out, Image& shown,
                     const Translator& tr) {
    for (int row = 1; row < kGridRows; ++row) {
        const int bank = RowBank(row), m = RowMemnumber(row);
        const std::size_t rec = RecordOffset(bank, m), tag = TagOffset(bank, m);
        // Quick way out for equal bytes: the four of the record and the tag.
        if (SameBytes(a, b, rec, 4) && SameBytes(a, b, tag, kTagLength)) continue;
        std::string left = ChannelText(a, row), right = ChannelText(b, row);
        // The bytes differ but the text does not, so no channel is reported and nothing is
        // covered; CompareImages then lists these offsets as other bytes.
        if (left == right) continue;
        // A channel filled or emptied has its whole record written, flag bits and all.
        const bool filledOrEmptied = left == kEmpty || right == kEmpty;
        out.channels.push_back({row, Shown(left, tr), Shown(right, tr)});
        Cover(shown, rec, 3);
        // With the mask 0xE7, flag bytes 0x41 and 0x4A differ in 0x0B, of which 0x08 stays
        // uncovered, so the offset is listed among the other bytes as well as the channel being
        // reported.
        Cover(shown, rec + 3, 1, filledOrEmptied ? std::uint8_t{0xFF} : kChannelFlagShown);
        Cover(shown, tag, kTagLength);
    }
}

void CompareSetMode(const Image& a, const Image& b, ImageDifferences& out, Image& shown,
                    const Translator& tr) {
    const MiscSettings left = ReadMiscSettings(a), right = ReadMiscSettings(b);
    // An option as the set-mode dialog names it.
    auto label = [&tr](const std::string& option) {
        return Say(tr, kContext, QT_TRANSLATE_NOOP("Compare", "Set mode: %1"), {option});
    };
    if (left.scanModeBank != right.scanModeBank) {
        auto text = [&tr](bool bank) {
            return bank ? Say(tr, "SetModeDialog", QT_TRANSLATE_NOOP("SetModeDialog", "Bank"))
                        : Say(tr, "SetModeDialog", QT_TRANSLATE_NOOP("SetModeDialog", "All"));
        };
        out.settings.push_back(
            {label(Say(tr, "SetModeDialog", QT_TRANSLATE_NOOP("SetModeDialog", "Scan Mode"))),
             text(left.scanModeBank), text(right.scanModeBank)});
        // One bit only: a difference in the rest of this byte is left for another setting or for
        // the other bytes.
        CoverSetting(out, shown, kScanModeOffset, 1, static_cast<std::uint8_t>(1u << kScanModeBit));
    }
    for (int k = 0; k < kLinkedBandCount; ++k) {
        if (left.linked[k] == right.linked[k]) continue;
        auto text = [](bool on) { return std::string(on ? "On" : "Off"); };
        out.settings.push_back({label(Say(tr, "SetModeDialog",
                                          QT_TRANSLATE_NOOP("SetModeDialog", "Linked Scan Bands")) +
                                      " " + std::to_string(k)),
                                text(left.linked[k]), text(right.linked[k])});
        CoverSetting(out, shown, LinkedBandOffset(k), 1,
                     static_cast<std::uint8_t>(1u << LinkedBandBit(k)));
    }
    const auto options = MiscOptions();
    // MiscOptions() and the value arrays share one order, so i names the same option in both. An
    // option takes its whole byte or a single bit: bit 5 gives the mask 0x20.
    for (int i = 0; i < kMiscOptionCount; ++i) {
        if (left.value[i] == right.value[i]) continue;
        const MiscOption& o = options[static_cast<std::size_t>(i)];
        out.settings.push_back({label(Say(tr, "SetModeDialog", o.label.data())),
                                OptionText(o, left.value[i], tr),
                                OptionText(o, right.value[i], tr)});
        CoverSetting(out, shown, o.offset, 1,
                     o.wholeByte() ? std::uint8_t{0xFF} : static_cast<std::uint8_t>(1u << o.bit));
    }
}

void CompareSearchBands(const Image& a, const Image& b, ImageDifferences& out, Image& shown,
                        const Translator& tr) {
    for (int row = 0; row < kLimitRowCount; ++row) {
        // Each row holds two limits, lower and upper, which are compared and carried as separate
        // settings.
        for (int side = 0; side < 2; ++side) {
            const int index = side == 0 ? LimitLeftIndex(row) : LimitRightIndex(row);
            const std::size_t offset = LimitOffset(index);
            if (SameBytes(a, b, offset, 4)) continue;
            std::string left = LimitText(a, offset), right = LimitText(b, offset);
            // As with channels, limits that read the same are not reported, and their differing
            // bytes end up among the other bytes.
            if (left == right) continue;
            out.settings.push_back(
                {Say(tr, kContext,
                     side == 0 ? QT_TRANSLATE_NOOP("Compare", "Search band %1 lower")
                               : QT_TRANSLATE_NOOP("Compare", "Search band %1 upper"),
                     {CoreText(tr, LimitRowLabel(row))}),
                 Shown(left, tr), Shown(right, tr), true});
            // Both calls add to the same setting, which ends with four places: three whole bytes
            // and the shown bits of the flag byte. Carrying it therefore leaves the target's other
            // flag bits as they are.
            CoverSetting(out, shown, offset, 3);
            CoverSetting(out, shown, offset + 3, 1, kLimitFlagShown);
        }
    }
}

} // namespace

// Goes through the channel record and not through a list of bits, as CarrySetting does; a
// ChannelDifference needs to give only its row.
void CarryChannel(int row, const Image& from, Image& to) {
    WriteChannelRecord(to, row, ReadChannelRecord(from, row));
}

// Replaces only the setting's own bits. With bits 0xE3, a target byte 0x5D keeps 0x1C, the source
// byte 0xA2 gives 0xA2, and the result is 0xBE. The places hold no values, so one difference can
// be carried either way.
void CarrySetting(const SettingDifference& setting, const Image& from, Image& to) {
    for (const ByteBits& b : setting.where)
        to[b.offset] =
            static_cast<std::uint8_t>((to[b.offset] & ~b.bits) | (from[b.offset] & b.bits));
}

// Other bytes are not carried, so the images may still differ afterwards.
void CarryDifferences(const ImageDifferences& d, const Image& from, Image& to) {
    for (const ChannelDifference& c : d.channels)
        CarryChannel(c.row, from, to);
    for (const SettingDifference& s : d.settings)
        CarrySetting(s, from, to);
}

std::string ChannelText(const Image& mem, int row) {
    const int bank = RowBank(row), m = RowMemnumber(row);
    const std::string freq = GetMemFreq(mem, bank, m);
    // The frequency alone decides whether a channel is in use: with 0 there, a tag or mode left in
    // the record does not show, and two such channels read the same.
    if (NumberValue(freq) == 0) return kEmpty;
    std::string text;
    for (const std::string& field :
         {GetMemTag(mem, bank, m), freq, GetMode(mem, bank, m), GetPref(mem, bank, m)}) {
        // Skipping empty fields keeps the spaces single: without a tag the text begins with the
        // frequency.
        if (field.empty()) continue;
        if (!text.empty()) text += ' ';
        text += field;
    }
    return text;
}

ImageDifferences CompareImages(const Image& left, const Image& right, const Translator& tr) {
    ImageDifferences out;
    if (left == right) return out;
    // The bits each reported difference accounts for; any other differing bit is an other byte.
    Image shown{};
    // All three have to run before the loop below, which reads the finished mask. Their order is
    // also the order of the settings: set mode first, then search bands.
    CompareChannels(left, right, out, shown, tr);
    CompareSetMode(left, right, out, shown, tr);
    CompareSearchBands(left, right, out, shown, tr);
    for (std::size_t i = 0; i < kImageSize; ++i)
        if (((left[i] ^ right[i]) & ~shown[i]) != 0) out.otherBytes.push_back(i);
    return out;
}

std::string OtherBytesText(const std::vector<std::size_t>& offsets, const Translator& tr) {
    std::string listed;
    // Nine offsets give eight in the list and then "...", while the count in front still says 9.
    for (std::size_t i = 0; i < offsets.size() && i < kOffsetsListed; ++i) {
        char hex[16];
        std::snprintf(hex, sizeof hex, "0x%04zX", offsets[i]);
        if (i > 0) listed += ", ";
        listed += hex;
    }
    if (offsets.size() > kOffsetsListed) listed += ", ...";
    // English says "differ" after any count, 1 too.
    return SayCount(tr, kContext,
                    {"%n differ (%1)", QT_TRANSLATE_N_NOOP("Compare", "%n differ (%1)")},
                    static_cast<long>(offsets.size()), {listed});
}

// Builds the list from the left, joining the last item with "and": a, b, c becomes "a, b" and then
// "a, b and c". One item is returned as it is, none as an empty text.
std::string ListText(const std::vector<std::string>& items, const Translator& tr) {
    std::string text;
    for (std::size_t i = 0; i < items.size(); ++i)
        text = i == 0 ? items[i]
                      : Say(tr, kContext,
                            i + 1 == items.size() ? QT_TRANSLATE_NOOP("Compare", "%1 and %2")
                                                  : QT_TRANSLATE_NOOP("Compare", "%1, %2"),
                            {text, items[i]});
    return text;
}

std::string DifferenceSummary(const ImageDifferences& d, const Translator& tr) {
    if (d.identical())
        return Say(tr, kContext, QT_TRANSLATE_NOOP("Compare", "The images are identical."));
    std::vector<std::string> parts;
    std::size_t total = 0;
    // Kinds with no difference are left out of the sentence. The rest add to total, which chooses
    // the verb: 12 channels and 2 settings make 14, so "differ".
    auto count = [&](std::size_t n, CountedText text) {
        if (n == 0) return;
        parts.push_back(SayCount(tr, kContext, text, static_cast<long>(n)));
        total += n;
    };
    count(d.channels.size(), {"1 channel", QT_TRANSLATE_N_NOOP("Compare", "%n channels")});
    count(d.settings.size(), {"1 setting", QT_TRANSLATE_N_NOOP("Compare", "%n settings")});
    count(d.otherBytes.size(), {"1 other byte", QT_TRANSLATE_N_NOOP("Compare", "%n other bytes")});
    // The verb agrees with the whole count: "1 channel differs", "1 channel and 1 setting differ".
    return SayCount(tr, kContext, {"%1 differs", QT_TRANSLATE_N_NOOP("Compare", "%1 differ")},
                    static_cast<long>(total), {ListText(parts, tr)});
}

// The sides and setting labels were already worded by CompareImages(), so tr should be the
// translator used there, or the lines mix languages.
std::vector<std::string> DifferenceLines(const ImageDifferences& d, const Translator& tr) {
    std::vector<std::string> lines;
    if (d.identical()) {
        lines.push_back("Identical.");
        return lines;
    }
    for (const ChannelDifference& c : d.channels)
        lines.push_back(CoreText(tr, RowLabel(c.row)) + ": " + c.left + " -> " + c.right);
    for (const SettingDifference& s : d.settings)
        lines.push_back(s.label + ": " + s.left + " -> " + s.right);
    if (!d.otherBytes.empty())
        lines.push_back(Say(tr, kContext, QT_TRANSLATE_NOOP("Compare", "Other bytes")) + ": " +
                        OtherBytesText(d.otherBytes, tr));
    return lines;
}

} // namespace de120
