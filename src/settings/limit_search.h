// The receiver's search-band limit memories: nine rows of two limit records, each a 3-byte
// frequency field (as in a channel record) and a flag byte with the step fraction (bits 7-5)
// and the mode (bits 1-0). Bits 4-2 of the flag byte are never read or written.
#pragma once

#include "image/image.h"

#include <array>
#include <cstddef>
#include <span>
#include <string>
#include <string_view>

namespace de120 {

inline constexpr int kLimitRecordCount = 18;
inline constexpr int kLimitRowCount = 9;

// Image offset of limit record i (0..17): 6912 + 4 * i for 0..15, then 7152 and 7156.
std::size_t LimitOffset(int index);

// Row labels "L00" .. "L07", "L--", and the record indexes of a row's left and right limit.
std::string_view LimitRowLabel(int row);
int LimitLeftIndex(int row);
int LimitRightIndex(int row);

// The entries of every mode list, in order: "AUTO", "NFM", "WFM", "AM".
std::span<const std::string_view, 4> LimitModes();

// Frequency text of the record at offset, or empty for the empty form FF FF FF.
std::string ReadLimitFreq(const Image& mem, std::size_t offset);
// mode text of the record at offset.
std::string ReadLimitMode(const Image& mem, std::size_t offset);
// Stores the number value of freq: the three digit bytes and the step-fraction bits. A text
// without a number (the empty text too) and a negative value store frequency 0; the integer
// part is limited to 1299.
void WriteLimitFreq(Image& mem, std::size_t offset, std::string_view freq);
// Writes bits 1-0 for a listed mode text; any other text writes nothing.
void WriteLimitMode(Image& mem, std::size_t offset, std::string_view mode);

// What the dialog shows for one record.
struct LimitRecordText {
    std::string freq;
    std::string mode;
};
using LimitRecords = std::array<LimitRecordText, kLimitRecordCount>;

// The text a frequency box shows once it is left: FormatFreq of it, with a negative value shown
// as the 0.00000 it is stored as.
std::string NormaliseLimitFreq(std::string_view freq);

LimitRecords ReadLimitRecords(const Image& mem);
// Which records the user edited; the others keep their bytes exactly.
using LimitEdits = std::array<bool, kLimitRecordCount>;
// Writes the edited records, frequency and mode: frequencies 0..15, modes 0..15, then 16 and
// 17. A record whose digits are not decimal would not survive a decode and encode, so an
// unedited record is never rewritten.
void WriteLimitRecords(Image& mem, const LimitRecords& records, const LimitEdits& edited);

} // namespace de120
