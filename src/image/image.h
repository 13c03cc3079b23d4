// The memory image of the VR-120 and the byte, bit and hex-text helpers every codec is built on.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace de120 {

inline constexpr std::size_t kImageSize = 7392;

// One clone memory image: 7392 bytes, image offset i at index i.
using Image = std::array<std::uint8_t, kImageSize>;

// Bit bit (0 = least significant) of the byte at offset, as 0 or 1.
int GetBit(const Image& mem, std::size_t offset, int bit);
// Sets bit bit of the byte at offset to value (0 or 1); the other bits stay.
void SetBit(Image& mem, std::size_t offset, int bit, int value);

// Two upper-case hex digits of a number 0..255 ("05", "AB").
std::string HexByte(int number);
// Value of a text of hex digits (either case). Stops at the first non-hex character; an empty
// or non-hex text is 0. Saturates instead of overflowing.
std::int32_t HexValue(std::string_view hex);
// Four bit characters per hex digit ("A5" -> "10100101"). Non-hex characters count as 0.
std::string HexToBits(std::string_view hex);
// One upper-case hex digit per four bit characters, from the left ("10100101" -> "A5").
// A trailing group shorter than four characters is read as if padded on the right with '0'.
std::string BitsToHex(std::string_view bits);
// Decimal digits of the value of a bit text ("10100101" -> "165").
std::string BitsToDecimal(std::string_view bits);

// Byte sum of the whole image as unsigned values.
std::int32_t ImageByteSum(const Image& mem);

// The image's 7392 bytes as a byte string (for writing to a file or comparing with one).
inline std::string ImageBytes(const Image& mem) {
    return std::string(reinterpret_cast<const char*>(mem.data()), mem.size());
}

} // namespace de120
