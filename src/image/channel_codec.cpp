/*
 * Converts between a channel's bytes and its grid texts. A channel has a 4-byte record, three
 * bytes of frequency digits and a flag byte, and a label in a separate area. The flag byte is
 * shared by step fraction, Pref and mode, whose setters change only their own bits, while
 * SetMemByte replaces the whole byte and so has to run before them. The digit and step functions
 * take a plain offset, so they also work on records that are not channels.
 */
#include "image/channel_codec.h"

#include "image/freq_rules.h"
#include "image/number_value.h"

#include <algorithm>
#include <cassert>

namespace de120 {

// Bank 1, channel 2 is slot 66, so its record starts at 264. The range is only asserted, so
// callers must pass a valid bank and channel.
std::size_t RecordOffset(int bank, int channel) {
    assert(bank >= 0 && bank < kBanks && channel >= 0 && channel < kChannelsPerBank);
    return 4u * static_cast<std::size_t>(kChannelsPerBank * bank + channel);
}

// Slot 66 has its label at 2560 + 6 * 66 = 2956.
std::size_t TagOffset(int bank, int channel) {
    assert(bank >= 0 && bank < kBanks && channel >= 0 && channel < kChannelsPerBank);
    return kTagAreaOffset +
           kTagLength * static_cast<std::size_t>(kChannelsPerBank * bank + channel);
}

std::string GetStepBits(const Image& mem, std::size_t offset) {
    // One bit stands for each fraction, and not in numeric order of the patterns. Every other
    // pattern, such as 000 or the 111 of an empty channel, reads as no fraction.
    const int pattern =
        (GetBit(mem, offset, 7) << 2) | (GetBit(mem, offset, 6) << 1) | GetBit(mem, offset, 5);
    switch (pattern) {
    case 0b010:
        return "50";
    case 0b001:
        return "25";
    case 0b100:
        return "75";
    default:
        return "";
    }
}

// Any other text, such as "00", clears all three bits, so an old fraction does not survive.
void SetStepBits(Image& mem, std::size_t offset, std::string_view step) {
    int b7 = 0, b6 = 0, b5 = 0;
    if (step == "50")
        b6 = 1;
    else if (step == "25")
        b5 = 1;
    else if (step == "75")
        b7 = 1;
    SetBit(mem, offset, 7, b7);
    SetBit(mem, offset, 6, b6);
    SetBit(mem, offset, 5, b5);
}

// Bytes 14 65 20 without a fraction give "146.52000"; C4 65 20 gives "1246.52000", the C becoming
// 12.
std::string DecodeFreqDigits(const Image& mem, std::size_t offset, std::string_view step) {
    std::string hex = HexByte(mem[offset]) + HexByte(mem[offset + 1]) + HexByte(mem[offset + 2]);
    if (hex == "FFFFFF") return "";
    // The first digit holds the hundreds of MHz as one hex digit (C = 12).
    std::string digits = std::to_string(HexValue(hex.substr(0, 1))) + hex.substr(1);
    // The last three digits are kHz. Counting from the end works whether the first hex digit
    // became one decimal digit or two.
    std::string mhz = digits.substr(0, digits.size() - 3);
    std::string khz = digits.substr(digits.size() - 3);
    auto nonZero = mhz.find_first_not_of('0');
    // Leading zeros go, but an all-zero part keeps one "0".
    mhz = nonZero == std::string::npos ? "0" : mhz.substr(nonZero);
    khz += step;
    // A fraction fills the two last places; without one they become zeros.
    khz.append(5 - std::min<std::size_t>(khz.size(), 5), '0');
    return mhz + "." + khz;
}

// For 145.0125 the decimals become "01250": bytes 14 50 12 are written and "50" is returned. The
// caller has to store that fraction, as this function leaves the flag byte alone.
std::string EncodeFreqDigits(Image& mem, std::size_t offset, std::string_view freq) {
    double value = NumberValue(freq);
    if (value < 0) value = 0; // the record has no sign
    std::string text = ShortestDecimal(value);
    if (text.find('.') == std::string::npos) text += ".0";
    const auto point = text.find('.');
    std::string whole = text.substr(0, point);
    std::string decimals = text.substr(point + 1);

    // The hundreds of MHz are one hex digit, so the record holds up to 1599 MHz exactly; what
    // does not fit is limited to the receiver's 1299, as typed input is.
    if (whole.size() > 4 || NumberValue(whole) > kMaxRecordWholeMHz)
        whole = std::to_string(kMaxWholeMHz);
    if (whole.size() > 3) {
        // The limit above keeps this at 15 or less, within the digit table: 1246 becomes "C46".
        const int hundreds = std::stoi(whole.substr(0, 2));
        whole = std::string(1, "0123456789ABCDEF"[hundreds]) + whole.substr(2);
    } else if (whole.size() < 3) {
        // Zeros in front keep the digits at six, three for MHz and three for kHz: 88 becomes
        // "088".
        whole.insert(0, 3 - whole.size(), '0');
    }
    // Extra decimals are cut off, not rounded.
    decimals = (decimals + "00000").substr(0, 5);
    const std::string digits = whole + decimals.substr(0, 3);
    for (int i = 0; i < 3; ++i)
        mem[offset + i] = static_cast<std::uint8_t>(HexValue(digits.substr(2 * i, 2)));
    // May be a text such as "90", which SetStepBits stores as no fraction.
    return decimals.substr(3, 2);
}

std::string GetMemFreq(const Image& mem, int bank, int channel) {
    return DecodeFreqDigits(mem, RecordOffset(bank, channel), GetRxStep(mem, bank, channel));
}

void SetMemFreq(Image& mem, int bank, int channel, std::string_view freq) {
    const auto offset = RecordOffset(bank, channel);
    // The digits are written while the argument is evaluated, then the returned fraction goes into
    // the flag byte.
    SetRxStep(mem, bank, channel, EncodeFreqDigits(mem, offset, freq));
}

std::string GetRxStep(const Image& mem, int bank, int channel) {
    return GetStepBits(mem, RecordOffset(bank, channel) + 3);
}

void SetRxStep(Image& mem, int bank, int channel, std::string_view step) {
    SetStepBits(mem, RecordOffset(bank, channel) + 3, step);
}

std::string GetMemTag(const Image& mem, int bank, int channel) {
    const auto offset = TagOffset(bank, channel);
    std::string tag(reinterpret_cast<const char*>(mem.data() + offset), kTagLength);
    // Only spaces at the end go, so a label of six spaces reads as empty.
    while (!tag.empty() && tag.back() == ' ')
        tag.pop_back();
    return tag;
}

void SetMemTag(Image& mem, int bank, int channel, std::string_view tag) {
    const auto offset = TagOffset(bank, channel);
    for (std::size_t i = 0; i < kTagLength; ++i)
        mem[offset + i] = i < tag.size() ? static_cast<std::uint8_t>(tag[i]) : 0x20;
}

std::string GetMode(const Image& mem, int bank, int channel) {
    const auto offset = RecordOffset(bank, channel) + 3;
    switch ((GetBit(mem, offset, 1) << 1) | GetBit(mem, offset, 0)) {
    case 0b01:
        return "NFM";
    case 0b10:
        return "WFM";
    case 0b11:
        return "AM";
    default:
        return "";
    }
}

void SetMode(Image& mem, int bank, int channel, std::string_view mode) {
    const auto offset = RecordOffset(bank, channel) + 3;
    int b1, b0;
    if (mode == "NFM")
        b1 = 0, b0 = 1;
    else if (mode == "WFM")
        b1 = 1, b0 = 0;
    else if (mode == "AM")
        b1 = 1, b0 = 1;
    else
        return;
    // Reached only for a known mode. To store a channel without a mode, the flag byte must be
    // cleared beforehand, as RowToImage does.
    SetBit(mem, offset, 1, b1);
    SetBit(mem, offset, 0, b0);
}

std::string GetPref(const Image& mem, int bank, int channel) {
    return GetBit(mem, RecordOffset(bank, channel) + 3, 2) ? "On" : "Off";
}

void SetPref(Image& mem, int bank, int channel, std::string_view pref) {
    const auto offset = RecordOffset(bank, channel) + 3;
    // An unknown text leaves the bit as it was, so the result then depends on the earlier flag
    // byte.
    if (pref == "Off")
        SetBit(mem, offset, 2, 0);
    else if (pref == "On")
        SetBit(mem, offset, 2, 1);
}

std::string GetMemByte(const Image& mem, int bank, int channel) {
    return HexByte(mem[RecordOffset(bank, channel) + 3]);
}

void SetMemByte(Image& mem, int bank, int channel, int flags) {
    mem[RecordOffset(bank, channel) + 3] = static_cast<std::uint8_t>(flags & 0xFF);
}

void ClearMem(Image& mem, int bank, int channel) {
    SetMemByte(mem, bank, channel, 255);
    const auto offset = RecordOffset(bank, channel);
    // Three 0xFF bytes are what DecodeFreqDigits reads as an empty frequency, so the channel comes
    // back as unused.
    mem[offset] = mem[offset + 1] = mem[offset + 2] = 0xFF;
    SetMemTag(mem, bank, channel, "      ");
}

} // namespace de120
