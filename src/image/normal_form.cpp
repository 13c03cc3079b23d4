#include "image/normal_form.h"

#include "image/channel_codec.h"
#include "image/number_value.h"

#include <cstring>

namespace de120 {

namespace {

// Bits 7-5 of the flag byte as the codec writes them back: one of the three fractions it knows
// (25, 50, 75), or none.
constexpr std::uint8_t KnownStepBits(std::uint8_t flag) {
    const std::uint8_t bits = flag & 0xE0;
    return bits == 0x20 || bits == 0x40 || bits == 0x80 ? bits : 0;
}

bool IsEmptyForm(const std::uint8_t* record) {
    return record[0] == 0xFF && record[1] == 0xFF && record[2] == 0xFF;
}

// All digits but the first (the hundreds of MHz, 0 to 15) are decimal: the frequency text is
// then exactly the digits, and writing its value back gives the same digits.
bool HasDecimalDigits(const std::uint8_t* record) {
    return (record[0] & 0x0F) <= 9 && (record[1] >> 4) <= 9 && (record[1] & 0x0F) <= 9 &&
           (record[2] >> 4) <= 9 && (record[2] & 0x0F) <= 9;
}

// For decimal digits: the text is 0.00000 only for zero digits and no step fraction.
bool DecimalRecordIsZero(const std::uint8_t* record) {
    return record[0] == 0 && record[1] == 0 && record[2] == 0 && KnownStepBits(record[3]) == 0;
}

// The codec's text for a record whose digits are not decimal ("1A6.52000"), read as the grid
// reads it. Rare, and kept out of line so the loops over every record stay small.
[[gnu::noinline]] bool OtherRecordInUse(const std::uint8_t* record) {
    Image scratch{};
    for (int i = 0; i < 4; ++i)
        scratch[static_cast<std::size_t>(i)] = record[i];
    return NumberValue(GetMemFreq(scratch, 0, 0)) != 0;
}

} // namespace

namespace {

// The bits of a record's fourth byte (its flag byte) in a word read from the record, whatever
// the machine's byte order.
const std::uint32_t kFlagByteBits = [] {
    const std::uint8_t bytes[4] = {0, 0, 0, 0xFF};
    std::uint32_t word;
    std::memcpy(&word, bytes, 4);
    return word;
}();

inline bool InUse(const std::uint8_t* record) {
    if (IsEmptyForm(record)) return false;
    if (HasDecimalDigits(record)) return !DecimalRecordIsZero(record);
    return OtherRecordInUse(record);
}

} // namespace

bool RecordInUse(const std::uint8_t* record) {
    return InUse(record);
}

int CountRecordsInUse(const std::uint8_t* records) {
    int count = 0;
    for (int slot = 0; slot < kChannels; ++slot) {
        const std::uint8_t* record = records + 4 * slot;
        // The empty form first, on one word: most records of most images.
        std::uint32_t word;
        std::memcpy(&word, record, 4);
        if ((word | kFlagByteBits) == 0xFFFFFFFFu) continue;
        count += InUse(record) ? 1 : 0;
    }
    return count;
}

Image ChannelsInNormalForm(Image mem) {
    for (int b = 0; b < kBanks; ++b) {
        for (int m = 0; m < kChannelsPerBank; ++m) {
            std::uint8_t* record = mem.data() + RecordOffset(b, m);
            if (IsEmptyForm(record)) {
                ClearMem(mem, b, m);
                continue;
            }
            const std::uint8_t modeAndPref = record[3] & 0x07;
            if (HasDecimalDigits(record)) {
                if (DecimalRecordIsZero(record)) {
                    ClearMem(mem, b, m);
                } else {
                    record[3] = static_cast<std::uint8_t>(KnownStepBits(record[3]) | modeAndPref);
                }
                continue;
            }
            // Digits that are not decimal: the frequency text's value written back by the codec.
            const std::string freq = GetMemFreq(mem, b, m);
            if (NumberValue(freq) == 0) {
                ClearMem(mem, b, m);
                continue;
            }
            SetMemByte(mem, b, m, 0);
            SetMemFreq(mem, b, m, freq);
            record[3] = static_cast<std::uint8_t>(record[3] | modeAndPref);
        }
    }
    return mem;
}

} // namespace de120
