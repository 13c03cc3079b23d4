/*
 * Turns loosely typed text into a double, and a double into plain decimal text. NumberValue copies
 * the number's characters into a clean buffer for std::from_chars, and asks DecimalOrderIsPositive
 * only when the result is out of a double's range. ShortestDecimal goes the other way through
 * std::to_chars, while IsDecimalNumber is a strict check of the characters alone. Failure shows
 * only in the result: 0, "0" or false.
 */
#include "image/number_value.h"

#include <charconv>
#include <cmath>
#include <limits>
#include <system_error>

namespace de120 {

namespace {

bool IsBlank(char c) {
    return c == ' ' || c == '\t' || c == '\n';
}
bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}

// For a number text that does not fit a double: whether it is huge (true) or tiny (false), from
// the position of its first significant digit and its exponent.
bool DecimalOrderIsPositive(const std::string& number) {
    // A lower-case 'e' is enough, since NumberValue writes every exponent that way.
    auto e = number.find('e');
    std::string_view mantissa(number.data(), e == std::string::npos ? number.size() : e);
    long long exponent = 0;
    if (e != std::string::npos) {
        bool negative = false;
        for (std::size_t k = e + 1; k < number.size(); ++k) {
            char c = number[k];
            // Digits are dropped once the exponent reaches 1000000000, so it stays below 10^10 and
            // cannot overflow however long the text is.
            if (c == '-')
                negative = true;
            else if (IsDigit(c) && exponent < 1'000'000'000)
                exponent = exponent * 10 + (c - '0');
        }
        if (negative) exponent = -exponent;
    }
    auto point = mantissa.find('.');
    std::string_view whole = mantissa.substr(0, point);
    auto firstNonZero = whole.find_first_not_of('0');
    long long order;
    if (firstNonZero != std::string_view::npos) {
        // The power of ten of the first significant digit: "00123" gives 5 - 2 - 1 = 2.
        order = static_cast<long long>(whole.size() - firstNonZero) - 1;
    } else {
        std::string_view fraction =
            point == std::string_view::npos ? std::string_view{} : mantissa.substr(point + 1);
        auto nz = fraction.find_first_not_of('0');
        if (nz == std::string_view::npos) return false; // all zeros
        // Below one the order is negative: "0.005" has two zeros after the point and gives -3.
        order = -static_cast<long long>(nz) - 1;
    }
    // Comparing with 0 is enough, because a double only runs out of range near 10^308 or 10^-324.
    return order + exponent > 0;
}

} // namespace

double NumberValue(std::string_view text) {
    // Gather the characters of the number, blanks removed, into a small buffer that
    // std::from_chars reads (locale independent). Long digit runs are kept whole.
    std::string number;
    std::size_t i = 0;
    auto skipBlanks = [&] {
        while (i < text.size() && IsBlank(text[i]))
            ++i;
    };
    bool negative = false;
    skipBlanks();
    // The sign is kept apart from the buffer because std::from_chars refuses a leading '+'.
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) {
        negative = text[i] == '-';
        ++i;
    }
    bool sawDigit = false, sawPoint = false;
    // Blanks between digits vanish, so "1 46.5" reads as 146.5; a second point ends the number.
    for (;; ++i) {
        skipBlanks();
        if (i >= text.size()) break;
        char c = text[i];
        if (IsDigit(c)) {
            number.push_back(c);
            sawDigit = true;
        } else if (c == '.' && !sawPoint) {
            number.push_back('.');
            sawPoint = true;
        } else {
            break;
        }
    }
    if (!sawDigit) return 0.0;
    // Optional exponent: E or D, optional sign, at least one digit.
    skipBlanks();
    if (i < text.size() && (text[i] == 'E' || text[i] == 'e' || text[i] == 'D' || text[i] == 'd')) {
        // The exponent is read ahead with its own index and added only if it has a digit: "5E"
        // stays 5, while "12 D 3" becomes "12e3".
        std::size_t j = i + 1;
        auto skipFrom = [&](std::size_t k) {
            while (k < text.size() && IsBlank(text[k]))
                ++k;
            return k;
        };
        j = skipFrom(j);
        std::string exponent = "e";
        if (j < text.size() && (text[j] == '+' || text[j] == '-')) {
            exponent.push_back(text[j]);
            j = skipFrom(j + 1);
        }
        bool expDigit = false;
        while (j < text.size() && IsDigit(text[j])) {
            exponent.push_back(text[j]);
            expDigit = true;
            j = skipFrom(j + 1);
        }
        if (expDigit) number += exponent;
    }
    double value = 0.0;
    auto [ptr, ec] = std::from_chars(number.data(), number.data() + number.size(), value,
                                     std::chars_format::general);
    (void)ptr;
    if (ec == std::errc::result_out_of_range) {
        // std::from_chars leaves value untouched when out of range, so the limit is chosen here:
        // "1e400" becomes the largest double, "1e-400" becomes 0.
        value = DecimalOrderIsPositive(number) ? std::numeric_limits<double>::max() : 0.0;
    } else if (ec != std::errc()) {
        value = 0.0;
    }
    if (!std::isfinite(value)) value = std::numeric_limits<double>::max();
    return negative ? -value : value;
}

std::string ShortestDecimal(double value) {
    if (!std::isfinite(value)) value = 0.0;
    if (value == 0.0) return "0"; // also turns -0 into "0"
    char buffer[400];             // the largest double in fixed form has 309 integer digits
    // Without a precision, std::to_chars writes the shortest fixed text that reads back as the
    // same double.
    auto [end, ec] = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::fixed);
    if (ec != std::errc()) return "0";
    return std::string(buffer, end);
}

// An empty text or a lone "." is false, because no digit was seen.
bool IsDecimalNumber(std::string_view text) {
    bool digit = false, point = false;
    for (char c : text) {
        if (c >= '0' && c <= '9')
            digit = true;
        else if (c == '.' && !point)
            point = true;
        else
            return false;
    }
    return digit;
}

} // namespace de120
