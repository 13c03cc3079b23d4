// Codecs between a channel's bytes in the image and the texts the grid shows and edits.
// A channel is named by its bank (0..9) and its number in the bank (0..63); its slot is
// 64 * bank + channel.
#pragma once

#include "image/image.h"

#include <cstddef>
#include <string>
#include <string_view>

namespace de120 {

inline constexpr int kBanks = 10;
inline constexpr int kChannelsPerBank = 64;
inline constexpr int kChannels = kBanks * kChannelsPerBank;
inline constexpr std::size_t kTagAreaOffset = 2560;
inline constexpr std::size_t kTagLength = 6;
// Largest integer MHz part a record can hold (hundreds as one hex digit, 0..15).
inline constexpr int kMaxRecordWholeMHz = 1599;

// Image offset of a channel's 4-byte record and of its 6-byte label.
std::size_t RecordOffset(int bank, int channel);
std::size_t TagOffset(int bank, int channel);

// Frequency text ("146.52000"), or empty for an empty channel (bytes 0..2 all 0xFF).
// A record whose digits are not decimal is shown with its digits as read.
std::string GetMemFreq(const Image& mem, int bank, int channel);
// Stores the number value of freq: bytes 0..2 and the step-fraction bits 7-5 of the flag byte.
// Values below 0 count as 0, and an integer part the record cannot hold (1600 and above) becomes
// 1299, so every record written holds the digits the codec means. 1300 to 1599 are kept exactly.
void SetMemFreq(Image& mem, int bank, int channel, std::string_view freq);
// Step fraction "25", "50", "75" or empty, from bits 7-5 of the flag byte.
std::string GetRxStep(const Image& mem, int bank, int channel);
void SetRxStep(Image& mem, int bank, int channel, std::string_view step);
// Label without trailing spaces.
std::string GetMemTag(const Image& mem, int bank, int channel);
// Stores the first six characters of tag (single-byte codes), padded with spaces.
void SetMemTag(Image& mem, int bank, int channel, std::string_view tag);
// "NFM", "WFM", "AM" or empty, from bits 1-0 of the flag byte.
std::string GetMode(const Image& mem, int bank, int channel);
// Writes bits 1-0 for "NFM", "WFM", "AM"; any other text writes nothing.
void SetMode(Image& mem, int bank, int channel, std::string_view mode);
// "On" or "Off", from bit 2 of the flag byte.
std::string GetPref(const Image& mem, int bank, int channel);
// Writes bit 2 for "On" or "Off"; any other text writes nothing.
void SetPref(Image& mem, int bank, int channel, std::string_view pref);
// Flag byte as two hex digits.
std::string GetMemByte(const Image& mem, int bank, int channel);
void SetMemByte(Image& mem, int bank, int channel, int flags);
// Writes the empty form: FF FF FF FF and a label of six spaces.
void ClearMem(Image& mem, int bank, int channel);

// The three frequency digit bytes and step-fraction bits shared with the search-band records.
// Reads the frequency text of a 3-byte digit field at offset with the given step fraction.
std::string DecodeFreqDigits(const Image& mem, std::size_t offset, std::string_view step);
// Writes the digits of freq's number value at offset and returns its step-fraction text
// ("25", "50", "75", or another two-digit text that stands for no fraction).
std::string EncodeFreqDigits(Image& mem, std::size_t offset, std::string_view freq);
// Step fraction of bits 7-5 of the byte at offset, and its writer.
std::string GetStepBits(const Image& mem, std::size_t offset);
void SetStepBits(Image& mem, std::size_t offset, std::string_view step);

} // namespace de120
