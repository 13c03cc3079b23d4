#include "image/channel_codec.h"

#include "image/freq_rules.h"
#include "image/number_value.h"

#include <algorithm>
#include <cassert>

namespace de120 {

std::size_t RecordOffset(int Bank, int Memnumber) {
    assert(Bank >= 0 && Bank < kBanks && Memnumber >= 0 && Memnumber < kChannelsPerBank);
    return 4u * static_cast<std::size_t>(kChannelsPerBank * Bank + Memnumber);
}

std::size_t TagOffset(int Bank, int Memnumber) {
    assert(Bank >= 0 && Bank < kBanks && Memnumber >= 0 && Memnumber < kChannelsPerBank);
    return kTagAreaOffset +
           kTagLength * static_cast<std::size_t>(kChannelsPerBank * Bank + Memnumber);
}

std::string GetStepBits(const Image& mem, std::size_t offset) {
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

void SetStepBits(Image& mem, std::size_t offset, std::string_view stp) {
    int b7 = 0, b6 = 0, b5 = 0;
    if (stp == "50")
        b6 = 1;
    else if (stp == "25")
        b5 = 1;
    else if (stp == "75")
        b7 = 1;
    SetBit(mem, offset, 7, b7);
    SetBit(mem, offset, 6, b6);
    SetBit(mem, offset, 5, b5);
}

std::string DecodeFreqDigits(const Image& mem, std::size_t offset, std::string_view stp) {
    std::string hex = HexByte(mem[offset]) + HexByte(mem[offset + 1]) + HexByte(mem[offset + 2]);
    if (hex == "FFFFFF") return "";
    // The first digit holds the hundreds of MHz as one hex digit (C = 12).
    std::string digits = std::to_string(HexValue(hex.substr(0, 1))) + hex.substr(1);
    std::string mhz = digits.substr(0, digits.size() - 3);
    std::string khz = digits.substr(digits.size() - 3);
    auto nonZero = mhz.find_first_not_of('0');
    mhz = nonZero == std::string::npos ? "0" : mhz.substr(nonZero);
    khz += stp;
    khz.append(5 - std::min<std::size_t>(khz.size(), 5), '0');
    return mhz + "." + khz;
}

std::string EncodeFreqDigits(Image& mem, std::size_t offset, std::string_view Freq) {
    double value = NumberValue(Freq);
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
        const int hundreds = std::stoi(whole.substr(0, 2));
        whole = std::string(1, "0123456789ABCDEF"[hundreds]) + whole.substr(2);
    } else if (whole.size() < 3) {
        whole.insert(0, 3 - whole.size(), '0');
    }
    decimals = (decimals + "00000").substr(0, 5);
    const std::string digits = whole + decimals.substr(0, 3);
    for (int i = 0; i < 3; ++i)
        mem[offset + i] = static_cast<std::uint8_t>(HexValue(digits.substr(2 * i, 2)));
    return decimals.substr(3, 2);
}

std::string GetMemFreq(const Image& mem, int Bank, int Memnumber) {
    return DecodeFreqDigits(mem, RecordOffset(Bank, Memnumber), GetRxStep(mem, Bank, Memnumber));
}

void SetMemFreq(Image& mem, int Bank, int Memnumber, std::string_view Freq) {
    const auto offset = RecordOffset(Bank, Memnumber);
    SetRxStep(mem, Bank, Memnumber, EncodeFreqDigits(mem, offset, Freq));
}

std::string GetRxStep(const Image& mem, int Bank, int Memnumber) {
    return GetStepBits(mem, RecordOffset(Bank, Memnumber) + 3);
}

void SetRxStep(Image& mem, int Bank, int Memnumber, std::string_view stp) {
    SetStepBits(mem, RecordOffset(Bank, Memnumber) + 3, stp);
}

std::string GetMemTag(const Image& mem, int Bank, int Memnumber) {
    const auto offset = TagOffset(Bank, Memnumber);
    std::string tag(reinterpret_cast<const char*>(mem.data() + offset), kTagLength);
    while (!tag.empty() && tag.back() == ' ')
        tag.pop_back();
    return tag;
}

void SetMemTag(Image& mem, int Bank, int Memnumber, std::string_view tag) {
    const auto offset = TagOffset(Bank, Memnumber);
    for (std::size_t i = 0; i < kTagLength; ++i)
        mem[offset + i] = i < tag.size() ? static_cast<std::uint8_t>(tag[i]) : 0x20;
}

std::string GetMode(const Image& mem, int Bank, int Memnumber) {
    const auto offset = RecordOffset(Bank, Memnumber) + 3;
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

void SetMode(Image& mem, int Bank, int Memnumber, std::string_view Mode) {
    const auto offset = RecordOffset(Bank, Memnumber) + 3;
    int b1, b0;
    if (Mode == "NFM")
        b1 = 0, b0 = 1;
    else if (Mode == "WFM")
        b1 = 1, b0 = 0;
    else if (Mode == "AM")
        b1 = 1, b0 = 1;
    else
        return;
    SetBit(mem, offset, 1, b1);
    SetBit(mem, offset, 0, b0);
}

std::string GetPref(const Image& mem, int Bank, int Memnumber) {
    return GetBit(mem, RecordOffset(Bank, Memnumber) + 3, 2) ? "On" : "Off";
}

void SetPref(Image& mem, int Bank, int Memnumber, std::string_view Pref) {
    const auto offset = RecordOffset(Bank, Memnumber) + 3;
    if (Pref == "Off")
        SetBit(mem, offset, 2, 0);
    else if (Pref == "On")
        SetBit(mem, offset, 2, 1);
}

std::string GetMemByte(const Image& mem, int Bank, int Memnumber) {
    return HexByte(mem[RecordOffset(Bank, Memnumber) + 3]);
}

void SetMemByte(Image& mem, int Bank, int Memnumber, int byteval) {
    mem[RecordOffset(Bank, Memnumber) + 3] = static_cast<std::uint8_t>(byteval & 0xFF);
}

void ClearMem(Image& mem, int Bank, int Memnumber) {
    SetMemByte(mem, Bank, Memnumber, 255);
    const auto offset = RecordOffset(Bank, Memnumber);
    mem[offset] = mem[offset + 1] = mem[offset + 2] = 0xFF;
    SetMemTag(mem, Bank, Memnumber, "      ");
}

} // namespace de120
