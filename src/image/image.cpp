/*
 * Reads and writes single bits of the memory image and converts between numbers, hex text and bit
 * text. Hex digits pass through one table and one decoder, so output is upper case while input may
 * be either case. The text functions report no errors: a bad character ends the number or counts
 * as zero.
 */
#include "image/image.h"

#include <cassert>
#include <limits>

namespace de120 {

namespace {

constexpr char kHexDigits[] = "0123456789ABCDEF";

int HexValue(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    return -1;
}

} // namespace

int GetBit(const Image& mem, std::size_t offset, int bit) {
    assert(offset < kImageSize && bit >= 0 && bit <= 7);
    return (mem[offset] >> bit) & 1;
}

void SetBit(Image& mem, std::size_t offset, int bit, int value) {
    assert(offset < kImageSize && bit >= 0 && bit <= 7);
    const auto mask = static_cast<std::uint8_t>(1u << bit);
    if (value)
        mem[offset] = static_cast<std::uint8_t>(mem[offset] | mask);
    else
        mem[offset] = static_cast<std::uint8_t>(mem[offset] & ~mask);
}

std::string HexByte(int number) {
    auto v = static_cast<unsigned>(number) & 0xFFu;
    return {kHexDigits[v >> 4], kHexDigits[v & 0xF]};
}

std::int32_t HexValue(std::string_view hex) {
    std::int64_t value = 0;
    for (char c : hex) {
        int d = HexValue(c);
        if (d < 0) break;
        value = value * 16 + d;
        // Checking after each digit keeps the value below 2^31 before the next multiplication, so
        // the 64-bit value cannot overflow: "80000000" returns 2147483647.
        if (value > std::numeric_limits<std::int32_t>::max())
            return std::numeric_limits<std::int32_t>::max();
    }
    return static_cast<std::int32_t>(value);
}

std::string HexToBits(std::string_view hex) {
    std::string bits;
    bits.reserve(hex.size() * 4);
    for (char c : hex) {
        int d = HexValue(c);
        // A bad character still yields four bits, so later digits keep their positions.
        if (d < 0) d = 0;
        for (int b = 3; b >= 0; --b)
            bits.push_back(((d >> b) & 1) ? '1' : '0');
    }
    return bits;
}

std::string BitsToHex(std::string_view bits) {
    std::string hex;
    hex.reserve((bits.size() + 3) / 4);
    for (std::size_t i = 0; i < bits.size(); i += 4) {
        int d = 0;
        // Missing places of a short last group count as 0: "101" runs through 1, 2, 5, 10 and
        // gives "A".
        for (std::size_t j = 0; j < 4; ++j)
            d = d * 2 + ((i + j < bits.size() && bits[i + j] == '1') ? 1 : 0);
        hex.push_back(kHexDigits[d]);
    }
    return hex;
}

std::string BitsToDecimal(std::string_view bits) {
    // Bit texts here are at most a few bytes; anything wider saturates.
    std::uint64_t value = 0;
    for (char c : bits) {
        // From 2^63 on another doubling would wrap, so reading ends there.
        if (value > (std::numeric_limits<std::uint64_t>::max() >> 1)) break;
        value = value * 2 + (c == '1' ? 1 : 0);
    }
    return std::to_string(value);
}

std::int32_t ImageByteSum(const Image& mem) {
    // At most 7392 * 255 = 1884960, which fits easily.
    std::int32_t sum = 0;
    for (auto b : mem)
        sum += b;
    return sum;
}

} // namespace de120
