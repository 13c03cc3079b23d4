// The core's composed texts: arguments filled in their places, the count's form chosen by the
// translator, and English, singular and plural, without one.
#include "base/core_texts.h"
#include "check/channel_check.h"
#include "compare/image_compare.h"
#include "grid/bulk_edit.h"

#include <gtest/gtest.h>

#include <map>

namespace de120 {
namespace {

constexpr CountedText kChannels = {"1 channel changes in %1", "%n channels change in %1"};

// A translator with a little "Polish": three forms, chosen as Qt chooses them; "[...]" around
// a plain text, and nothing for texts it does not know (they come back as they went in).
Translator FakePolish() {
    Translator tr;
    tr.translate = [](const char* context, const char* english, int count) -> std::string {
        const std::string text = english;
        if (count >= 0) {
            if (text != kChannels.many) return FillText(text, {}, count); // no translation
            const int tens = count % 100, ones = count % 10;
            const char* form = count == 1 ? "%n kanał zmienia się w %1"
                               : ones >= 2 && ones <= 4 && (tens < 10 || tens >= 20)
                                   ? "%n kanały zmieniają się w %1"
                                   : "%n kanałów zmienia się w %1";
            return FillText(form, {}, count);
        }
        if (std::string(context) == "Sentences") return text == "." ? "!" : " / ";
        return "[" + text + "]";
    };
    tr.fromCore = [](std::string_view text) { return "<" + std::string(text) + ">"; };
    return tr;
}

TEST(FillText, PutsEachArgumentInItsPlace) {
    struct Case {
        const char* text;
        std::initializer_list<std::string_view> args;
        long count;
        const char* out;
    };
    const Case cases[] = {
        {"%1 of %2", {"3", "7"}, -1, "3 of 7"},
        {"%2 中 %1", {"3", "7"}, -1, "7 中 3"},
        {"%1 and %1", {"a"}, -1, "a and a"},
        // An argument's own marker stays: one pass.
        {"%1, %2", {"%2", "b"}, -1, "%2, b"},
        // Markers without an argument, and %n without a count, stay as they are.
        {"%1 %3 %n %", {"x"}, -1, "x %3 %n %"},
        {"%n bytes (%1)", {"0x0C80"}, 12, "12 bytes (0x0C80)"},
        {"100%", {}, 5, "100%"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(FillText(c.text, c.args, c.count), c.out) << c.text;
}

TEST(SayCount, ChoosesTheFormOfTheCount) {
    struct Case {
        long count;
        const char* english;
        const char* polish;
    };
    const Case cases[] = {
        {1, "1 channel changes in bank 2", "1 kanał zmienia się w bank 2"},
        {2, "2 channels change in bank 2", "2 kanały zmieniają się w bank 2"},
        {5, "5 channels change in bank 2", "5 kanałów zmienia się w bank 2"},
        {22, "22 channels change in bank 2", "22 kanały zmieniają się w bank 2"},
        {12, "12 channels change in bank 2", "12 kanałów zmienia się w bank 2"},
        {0, "0 channels change in bank 2", "0 kanałów zmienia się w bank 2"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(SayCount({}, "C", kChannels, c.count, {"bank 2"}), c.english) << c.count;
        EXPECT_EQ(SayCount(FakePolish(), "C", kChannels, c.count, {"bank 2"}), c.polish) << c.count;
    }
}

// A translator that has no translation of a counted text gives the English forms, the
// singular too (Qt would give back the plural with the count in it).
TEST(SayCount, UntranslatedTextsKeepTheEnglishSingular) {
    const CountedText findings = {"1 finding.", "%n findings."};
    EXPECT_EQ(SayCount(FakePolish(), "C", findings, 1), "1 finding.");
    EXPECT_EQ(SayCount(FakePolish(), "C", findings, 3), "3 findings.");
}

TEST(JoinSentences, UsesTheTranslatorsJointAndStop) {
    EXPECT_EQ(JoinSentences(Translator{}, {"One.", "", "two "}), "One. two.");
    EXPECT_EQ(JoinSentences(FakePolish(), {"One.", "", "two "}), "One / two!");
    // A Japanese part keeps no full stop of its own: the joint follows.
    EXPECT_EQ(JoinSentences(FakePolish(), {"\xE3\x81\x82\xE3\x80\x82", "b"}), "\xE3\x81\x82 / b!");
}

// The composed texts of the core, worded through the translator: the words translated, the
// receiver's data (labels, frequencies, tags) passed through fromCore into their places.
TEST(ComposedTexts, AreWordedThroughTheTranslator) {
    SeriesRequest request{"146", 5, 10, "", "NFM"};
    EXPECT_EQ(PlanSeries(request, 635).problem,
              "The series would run past Bank 9 - 63: at most 6 channels fit from this row.");
    EXPECT_EQ(PlanSeries(request, 635, FakePolish()).problem,
              "The series would run past <Bank 9 - 63>: at most 6 channels fit from this row.");
    request.start = "1299.9";
    request.stepKHz = 50; // 1299.90, 1299.95, then 1300.00
    EXPECT_EQ(PlanSeries(request, 1, FakePolish()).problem,
              "[The series would leave the receiver's range (0 to 1299.99750 MHz) at channel 3.]");
    EXPECT_EQ(FindingCountText(0, FakePolish()), "[No findings.]");
    EXPECT_EQ(FindingCountText(1), "1 finding.");
    EXPECT_EQ(FindingCountText(2), "2 findings.");
    ImageDifferences d;
    d.otherBytes = {0x0C80};
    EXPECT_EQ(DifferenceSummary(d), "1 other byte differs");
    EXPECT_EQ(DifferenceLines(d, FakePolish()).back(), "[Other bytes]: 1 differ (0x0C80)");
}

} // namespace
} // namespace de120
