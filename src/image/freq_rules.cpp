#include "image/freq_rules.h"

#include "image/number_value.h"

#include <algorithm>

namespace de120 {

namespace {

struct BlockedRange {
    double lower; // exclusive
    double upper; // exclusive; a blocked frequency becomes this
    const char* result;
};

// Tested in this order. Range 4 really starts at 383.383.
constexpr BlockedRange kBlocked[] = {
    {338.999, 340, "340.00000"}, {350.999, 352, "352.00000"}, {371.999, 373, "373.00000"},
    {383.383, 385, "385.00000"}, {541.999, 549, "549.00000"}, {557.999, 572, "572.00000"},
    {604.999, 615, "615.00000"}, {619.999, 630, "630.00000"}, {783.999, 798, "798.00000"},
    {806.999, 820, "820.00000"}, {823.999, 849, "849.00000"}, {868.999, 894, "894.00000"},
};

// The result text of the first blocked range that holds the number value of a text, or null.
const char* BlockedResult(std::string_view freq) {
    const double value = NumberValue(freq);
    for (const auto& range : kBlocked)
        if (range.lower < value && value < range.upper) return range.result;
    return nullptr;
}

} // namespace

bool InBlockedRange(double mhz, double& lower, double& upper) {
    for (const auto& range : kBlocked)
        if (range.lower < mhz && mhz < range.upper) {
            lower = range.lower;
            upper = range.upper;
            return true;
        }
    return false;
}

std::string WithDecimalPoint(std::string_view freq) {
    std::string out(freq);
    if (std::count(out.begin(), out.end(), ',') == 1 && out.find('.') == std::string::npos)
        out[out.find(',')] = '.';
    return out;
}

std::string CheckBlocked(std::string_view freq) {
    if (const char* moved = BlockedResult(freq)) return moved;
    return std::string(freq);
}

std::string FormatFreq(std::string_view freq) {
    // Integer part: before the first point; decimal part: up to a second point (the rest is
    // dropped). A text without a point behaves as if ".0" were appended.
    const auto point = freq.find('.');
    std::string_view whole = freq.substr(0, point);
    std::string_view decimals;
    if (point != std::string_view::npos) {
        decimals = freq.substr(point + 1);
        decimals = decimals.substr(0, decimals.find('.'));
    } else {
        decimals = "0";
    }

    std::string result;
    result.reserve(whole.size() + 6);
    const double wholeValue = NumberValue(whole);
    if (wholeValue > kMaxWholeMHz)
        result = "1299";
    else if (wholeValue == 0)
        result = "0";
    else
        result.assign(whole); // kept as typed, leading zeros included

    result.push_back('.');
    const std::size_t fractionStart = result.size();
    result.append(decimals.substr(0, 5));
    result.append(5 - std::min<std::size_t>(decimals.size(), 5), '0');

    // The last two digits are a step fraction: only 00, 25, 50 and 75 exist.
    std::string_view step(result.data() + fractionStart + 3, 2);
    if (NumberValue(step) != 0 && step != "25" && step != "75" && step != "50") {
        result[fractionStart + 3] = '0';
        result[fractionStart + 4] = '0';
    }
    // The same rule as CheckBlocked, without copying the text a second time.
    if (const char* moved = BlockedResult(result)) result = moved;
    return result;
}

} // namespace de120
