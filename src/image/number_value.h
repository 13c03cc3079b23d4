// The number value of a text: the one rule used wherever a text is compared with a number.
#pragma once

#include <string>
#include <string_view>

namespace de120 {

// The leading decimal number of a text. Blanks (space, tab, line feed) are skipped wherever they
// stand; then an optional sign, digits with at most one point, and an optional exponent (E or D,
// optional sign, digits) form the number, which ends at the first other character. A text with no
// number is 0. The point is the decimal separator whatever the locale. Values too large for a
// double saturate at +/- the largest finite double; the result is never NaN or infinite.
double NumberValue(std::string_view text);

// True when the text is decimal digits with at most one point and at least one digit ("146.52",
// ".5", "7."), nothing else: no blanks, sign or exponent.
bool IsDecimalNumber(std::string_view text);

// The shortest plain decimal text of a finite value: no exponent, no trailing zeros after the
// point, no point at all for a whole number (146.52 -> "146.52", 146.0 -> "146").
std::string ShortestDecimal(double value);

} // namespace de120
