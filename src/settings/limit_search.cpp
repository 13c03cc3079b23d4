/*
 * Reads and writes the search-limit records in the image. LimitOffset finds a record's four bytes,
 * and the row functions map a row of the table to its two records. The frequency takes the first
 * three bytes and the top bits of the fourth, the mode the lowest bits of that fourth byte, so
 * either can be written without the other. ReadLimitRecords and WriteLimitRecords apply this to
 * the whole set.
 */
#include "settings/limit_search.h"

#include "image/channel_codec.h"
#include "image/freq_rules.h"

#include <cassert>

namespace de120 {

namespace {

// The position is the stored two-bit value (NFM is 1, AM is 3), so changing the order would change
// what existing images mean.
constexpr std::string_view kModes[4] = {"AUTO", "NFM", "WFM", "AM"};
constexpr std::string_view kRowLabels[kLimitRowCount] = {"L00", "L01", "L02", "L03", "L04",
                                                         "L05", "L06", "L07", "L--"};

} // namespace

std::size_t LimitOffset(int index) {
    assert(index >= 0 && index < kLimitRecordCount);
    // Record 15 starts at 6972. The last row's two records lie apart from the rest, at fixed
    // places.
    if (index < 16) return 6912 + 4 * static_cast<std::size_t>(index);
    return index == 16 ? 7152 : 7156;
}

std::string_view LimitRowLabel(int row) {
    assert(row >= 0 && row < kLimitRowCount);
    return kRowLabels[row];
}

int LimitLeftIndex(int row) {
    assert(row >= 0 && row < kLimitRowCount);
    // The left limits come first, then the right: row 3 uses records 3 and 11, and row 8, "L--",
    // uses 16 and 17.
    return row < 8 ? row : 16;
}

int LimitRightIndex(int row) {
    assert(row >= 0 && row < kLimitRowCount);
    return row < 8 ? row + 8 : 17;
}

std::span<const std::string_view, 4> LimitModes() {
    return kModes;
}

std::string ReadLimitFreq(const Image& mem, std::size_t offset) {
    return DecodeFreqDigits(mem, offset, GetStepBits(mem, offset + 3));
}

std::string ReadLimitMode(const Image& mem, std::size_t offset) {
    return std::string(kModes[(GetBit(mem, offset + 3, 1) << 1) | GetBit(mem, offset + 3, 0)]);
}

void WriteLimitFreq(Image& mem, std::size_t offset, std::string_view freq) {
    // The inner call runs first: it stores the digit bytes and returns the step bits, which then
    // go into the fourth byte.
    SetStepBits(mem, offset + 3, EncodeFreqDigits(mem, offset, freq));
}

void WriteLimitMode(Image& mem, std::size_t offset, std::string_view mode) {
    for (int m = 0; m < 4; ++m) {
        if (mode == kModes[m]) {
            // WFM, entry 2, sets bit 1 and clears bit 0.
            SetBit(mem, offset + 3, 1, m >> 1);
            SetBit(mem, offset + 3, 0, m & 1);
            return;
        }
    }
}

std::string NormaliseLimitFreq(std::string_view freq) {
    std::string shown = FormatFreq(freq);
    // The sign is looked for in the formatted text, not in what was typed.
    if (!shown.empty() && shown.front() == '-') shown = FormatFreq("0");
    return shown;
}

LimitRecords ReadLimitRecords(const Image& mem) {
    LimitRecords out;
    for (int i = 0; i < kLimitRecordCount; ++i)
        out[i] = {ReadLimitFreq(mem, LimitOffset(i)), ReadLimitMode(mem, LimitOffset(i))};
    return out;
}

void WriteLimitRecords(Image& mem, const LimitRecords& records, const LimitEdits& edited) {
    // Records do not share bytes, so writing one leaves an unedited neighbour as it was.
    for (int i = 0; i < 16; ++i)
        if (edited[i]) WriteLimitFreq(mem, LimitOffset(i), records[i].freq);
    for (int i = 0; i < 16; ++i)
        if (edited[i]) WriteLimitMode(mem, LimitOffset(i), records[i].mode);
    for (int i = 16; i < kLimitRecordCount; ++i) {
        if (!edited[i]) continue;
        WriteLimitFreq(mem, LimitOffset(i), records[i].freq);
        WriteLimitMode(mem, LimitOffset(i), records[i].mode);
    }
}

} // namespace de120
