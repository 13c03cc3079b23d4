/*
 * Checks the text rules that turn a typed frequency into its stored form. FormatFreq reads a
 * number from whatever text it gets, limits the MHz part, brings the fraction to five decimals and
 * moves the value out of blocked ranges. CheckBlocked does that last step alone, and
 * WithDecimalPoint handles a comma typed as the decimal point.
 */
#include "image/freq_rules.h"

#include <gtest/gtest.h>
#include <string>

using namespace de120;

struct FreqCase {
    std::string in;
    std::string out;
};

// Fourth and fifth decimals of 00, 25, 50 or 75 stay and others become 00: 146.123456 is cut to
// 146.12345 and ends as 146.12300. From 1300 up the MHz part becomes 1299 with its fraction kept.
TEST(FormatFreq, NormalisesAndMovesOutOfBlockedRanges) {
    const FreqCase cases[] = {
        {"146.5", "146.50000"},
        {"146", "146.00000"},
        {"146.", "146.00000"},
        {"146.52512", "146.52500"},
        {"146.00625", "146.00625"},
        {"146.123456", "146.12300"},
        {"1300", "1299.00000"},
        {"1305.5", "1299.50000"},
        {"0146.5", "0146.50000"},
        {".5", "0.50000"},
        {"", "0.00000"},
        {"abc", "0.00000"},
        {"339", "340.00000"},
        {"339.9999", "340.00000"},
        {"338.999", "338.99900"},
        {"340", "340.00000"},
        {"383.2", "383.20000"},
        {"383.5", "385.00000"},
        {"850", "850.00000"},
        {"870", "894.00000"},
        {"1299.99975", "1299.99975"},
        {"1299.99999", "1299.99900"},
        {"146.5.7", "146.50000"},
        {"0", "0.00000"},
        {"1e400", "1299.00000"},
        {"146.12350", "146.12350"},
        {"146.12305", "146.12300"},
        {"383.383", "383.38300"},
        {"383.38325", "385.00000"},
        {"894", "894.00000"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(FormatFreq(c.in), c.out) << '"' << c.in << '"';
}

TEST(FormatFreq, AnyTextGivesAResult) {
    // Letters, signs and very long texts must not break it.
    EXPECT_EQ(FormatFreq("-5"), "-5.00000");
    EXPECT_EQ(FormatFreq(std::string(10000, '7')), "1299.00000");
    EXPECT_EQ(FormatFreq("1." + std::string(10000, '5')), "1.55500");
    EXPECT_EQ(FormatFreq("...."), "0.00000");
}

// A value inside a blocked range moves up to the range's upper end, written with five decimals.
// Other text comes back as typed, not normalised.
TEST(CheckBlocked, MovesOnlyBlockedValues) {
    EXPECT_EQ(CheckBlocked("869.5"), "894.00000");
    EXPECT_EQ(CheckBlocked("146.5"), "146.5");
    EXPECT_EQ(CheckBlocked(""), "");
    EXPECT_EQ(CheckBlocked("340"), "340"); // bounds are exclusive
    EXPECT_EQ(CheckBlocked("338.999"), "338.999");
    EXPECT_EQ(CheckBlocked("351"), "352.00000");
    EXPECT_EQ(CheckBlocked("372"), "373.00000");
    EXPECT_EQ(CheckBlocked("545"), "549.00000");
    EXPECT_EQ(CheckBlocked("560"), "572.00000");
    EXPECT_EQ(CheckBlocked("610"), "615.00000");
    EXPECT_EQ(CheckBlocked("625"), "630.00000");
    EXPECT_EQ(CheckBlocked("790"), "798.00000");
    EXPECT_EQ(CheckBlocked("810"), "820.00000");
    EXPECT_EQ(CheckBlocked("830"), "849.00000");
}

// A second comma, or a point beside the comma, leaves the text unchanged.
TEST(WithDecimalPoint, OneCommaWithoutAPointIsThePoint) {
    const FreqCase cases[] = {
        {"146,52", "146.52"},   {",5", ".5"},       {"146", "146"}, {"146.52", "146.52"},
        {"1,234.5", "1,234.5"}, {"1,2,3", "1,2,3"}, {"", ""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(WithDecimalPoint(c.in), c.out) << c.in;
}
