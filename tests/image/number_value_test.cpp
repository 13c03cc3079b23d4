/*
 * Checks the two conversions between text and double: NumberValue reads the number at the start of
 * a text, and ShortestDecimal writes a double back without an exponent. Neither may depend on the
 * process locale.
 */
#include "image/number_value.h"

#include <clocale>
#include <gtest/gtest.h>
#include <limits>
#include <string>

using namespace de120;

struct ValueCase {
    const char* text;
    double value;
};

// Blanks are skipped even between digits, D works as an exponent letter, and an exponent without
// digits is ignored, so "1e+" is 1. A comma or a second point ends the number.
TEST(NumberValue, ReadsTheLeadingNumber) {
    const ValueCase cases[] = {
        {"146.52", 146.52}, {"  146.5", 146.5}, {"1 4 6 . 5", 146.5}, {"\t12\n3", 123},
        {"-5", -5},         {"+7", 7},          {".5", 0.5},          {"5.", 5},
        {"146.5.3", 146.5}, {"12abc", 12},      {"abc", 0},           {"", 0},
        {".", 0},           {"-", 0},           {"1e3", 1000},        {"1D2", 100},
        {"2.5E-1", 0.25},   {"1e", 1},          {"1e+", 1},           {"0146.5", 146.5},
        {"1,5", 1},         {"1e-400", 0},
    };
    for (const auto& c : cases)
        EXPECT_DOUBLE_EQ(NumberValue(c.text), c.value) << '"' << c.text << '"';
}

// The limit is the largest finite double, not infinity, so callers can go on comparing and
// clamping.
TEST(NumberValue, HugeValuesSaturate) {
    EXPECT_EQ(NumberValue("1e400"), std::numeric_limits<double>::max());
    EXPECT_EQ(NumberValue(std::string(10000, '9')), std::numeric_limits<double>::max());
    EXPECT_EQ(NumberValue("-1e400"), -std::numeric_limits<double>::max());
    // A long fraction of zeros is tiny, not huge.
    EXPECT_EQ(NumberValue("0." + std::string(400, '0') + "1"), 0.0);
}

TEST(NumberValue, IgnoresTheLocale) {
    const char* old = std::setlocale(LC_NUMERIC, nullptr);
    // The text is copied because a later setlocale call may overwrite the returned buffer.
    std::string saved = old ? old : "C";
    if (std::setlocale(LC_NUMERIC, "de_DE.UTF-8") == nullptr) std::setlocale(LC_NUMERIC, "C");
    EXPECT_DOUBLE_EQ(NumberValue("146.52"), 146.52);
    EXPECT_EQ(ShortestDecimal(146.52), "146.52");
    std::setlocale(LC_NUMERIC, saved.c_str());
}

TEST(ShortestDecimal, PlainShortestForm) {
    EXPECT_EQ(ShortestDecimal(146.52), "146.52");
    EXPECT_EQ(ShortestDecimal(146.0), "146");
    EXPECT_EQ(ShortestDecimal(0.0), "0");
    // Negative zero loses its sign.
    EXPECT_EQ(ShortestDecimal(-0.0), "0");
    EXPECT_EQ(ShortestDecimal(446.00625), "446.00625");
    EXPECT_EQ(ShortestDecimal(1e21), "1000000000000000000000");
    EXPECT_EQ(ShortestDecimal(0.0001), "0.0001");
}
