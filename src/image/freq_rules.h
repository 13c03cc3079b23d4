// The receiver's frequency rules: normalising typed text and moving out of the blocked ranges.
#pragma once

#include <string>
#include <string_view>

namespace de120 {

// Largest integer MHz part the receiver takes.
inline constexpr int kMaxWholeMHz = 1299;

// Normalises a typed frequency text to "MHz.kkkff" form (five decimals, step fraction 00, 25,
// 50 or 75, integer part at most 1299), then applies CheckBlocked. Never fails.
std::string FormatFreq(std::string_view freq);

// A frequency written with a decimal comma ("146,52": one comma and no point) with a point
// instead; any other text unchanged. Typed and pasted frequencies pass through this first.
std::string WithDecimalPoint(std::string_view freq);

// When the number value of freq lies strictly inside one of the twelve blocked ranges, returns
// that range's upper bound as a frequency text ("340.00000"); otherwise freq unchanged.
std::string CheckBlocked(std::string_view freq);

// Whether a value in MHz lies strictly inside a blocked range, and then that range's bounds.
bool InBlockedRange(double mhz, double& lower, double& upper);

} // namespace de120
