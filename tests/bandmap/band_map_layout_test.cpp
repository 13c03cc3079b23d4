/*
 * Checks the band map's geometry and its SVG form without opening a window. An image goes into
 * LayoutBandMap() with a width, a height and sometimes a view or a text measure, and the returned
 * struct is compared in pixels, labels and counts. BandMapX() turns frequencies into positions on
 * that same struct, so expected places are computed rather than written down. Tests that need no
 * marks pass an empty image; Sample() supplies the channels and the search band for the others.
 */
#include "bandmap/band_map_layout.h"
#include "check/check_fixture.h"
#include "settings/limit_search.h"

#include <gtest/gtest.h>

#include <cmath>

namespace de120 {
namespace {

using test::EmptyImage;
using test::SetChannel;

// The rows are set out of order (3 comes last) and 146.52 is stored twice, so the order of the
// marks and their duplicate flags are both put to the test. Search band 2 has 174 on its left and
// 150 on its right, which makes it reversed.
Image Sample() {
    Image mem = EmptyImage();
    SetChannel(mem, 1, "118.1", "AM", "TWR");
    SetChannel(mem, 66, "146.52", "NFM", "A&B");
    SetChannel(mem, 640, "146.52", "NFM", "C");
    SetChannel(mem, 3, "98.5", "WFM", "");
    WriteLimitFreq(mem, LimitOffset(LimitLeftIndex(2)), "174");
    WriteLimitFreq(mem, LimitOffset(LimitRightIndex(2)), "150");
    return mem;
}

TEST(BandMapLayout, AxisIsLogarithmicFromEndToEnd) {
    const BandMapLayout l = LayoutBandMap(EmptyImage(), 1000, 400);
    EXPECT_NEAR(BandMapX(l, 0.1), l.plotLeft, 1e-9);
    EXPECT_NEAR(BandMapX(l, 1300), l.plotRight, 1e-9);
    // Each decade takes the same width.
    EXPECT_NEAR(BandMapX(l, 10) - BandMapX(l, 1), BandMapX(l, 100) - BandMapX(l, 10), 1e-9);
    EXPECT_NEAR(BandMapFrequency(l, BandMapX(l, 146.52)), 146.52, 1e-9);
    // Ten banks and one search lane. ASSERT stops the test here, because front() and back() on an
    // empty vector would be undefined.
    ASSERT_EQ(l.lanes.size(), 11u);
    EXPECT_EQ(l.lanes.front().name, "Bank 0");
    EXPECT_EQ(l.lanes.back().name, "Search");
    std::vector<std::string> labels;
    // Ticks without text are passed over; the labelled ones must be just the powers of ten from
    // 0.1 to 1000 MHz.
    for (const BandMapTick& t : l.ticks)
        if (!t.text.empty()) labels.push_back(t.text);
    EXPECT_EQ(labels, std::vector<std::string>({"100 kHz", "1 MHz", "10 MHz", "100 MHz", "1 GHz"}));
    std::vector<std::string> bands;
    for (const BandMapBandName& b : l.bands)
        bands.push_back(b.name);
    for (const char* name :
         {"aviation", "marine", "FM broadcast", "amateur 2 m", "amateur 70 cm", "PMR446", "NOAA"})
        EXPECT_NE(std::find(bands.begin(), bands.end(), name), bands.end()) << name;
}

TEST(BandMapLayout, MarksLanesRepeatsAndSpans) {
    const BandMapLayout l = LayoutBandMap(Sample(), 1000, 400);
    ASSERT_EQ(l.marks.size(), 4u);
    EXPECT_EQ(l.channelsInUse, 4);
    struct Want {
        int row;
        int lane;
        MarkMode mode;
        bool duplicate;
    };
    // The lane is (row - 1) / 64: row 66 gives 1 and row 640 gives 9. Marks come in row order, so
    // row 3 is second here although Sample() sets it last.
    const Want want[] = {{1, 0, MarkMode::AM, false},
                         {3, 0, MarkMode::WFM, false},
                         {66, 1, MarkMode::NFM, true},
                         {640, 9, MarkMode::NFM, true}};
    for (std::size_t i = 0; i < 4; ++i) {
        const BandMapMark& m = l.marks[i];
        EXPECT_EQ(m.row, want[i].row);
        EXPECT_EQ(m.mode, want[i].mode);
        EXPECT_EQ(m.duplicate, want[i].duplicate);
        const BandMapLane& lane = l.lanes[static_cast<std::size_t>(want[i].lane)];
        EXPECT_GT(m.top, lane.top);
        EXPECT_LT(m.bottom, lane.bottom);
    }
    EXPECT_EQ(l.marks[2].label, "Bank 1 - 1  A&B  146.52000 NFM");
    // Row 3 has an empty tag, which leaves no gap: one pair of spaces stands between place and
    // frequency.
    EXPECT_EQ(l.marks[1].label, "Bank 0 - 2  98.50000 WFM");
    ASSERT_EQ(l.spans.size(), 1u);
    EXPECT_TRUE(l.spans[0].reversed);
    // A reversed band is still drawn from its lower frequency to its higher one; the label alone
    // keeps the stored order, 174 before 150.
    EXPECT_NEAR(l.spans[0].left, BandMapX(l, 150), 1e-9);
    EXPECT_NEAR(l.spans[0].right, BandMapX(l, 174), 1e-9);
    EXPECT_EQ(l.spans[0].label, "L02 174.00000-150.00000");
    EXPECT_GE(l.spans[0].top, l.lanes.back().top);

    // The result is an index into marks, not a grid row. Marks 2 and 3 share one x, both being at
    // 146.52, so the height has to decide between them.
    EXPECT_EQ(BandMapMarkAt(l, l.marks[2].x + 2, (l.marks[2].top + l.marks[2].bottom) / 2), 2);
    EXPECT_EQ(BandMapMarkAt(l, l.marks[2].x + 20, (l.marks[2].top + l.marks[2].bottom) / 2), -1);
    EXPECT_EQ(BandMapMarkAt(l, l.marks[2].x, l.lanes[5].top + 3), -1); // another lane
}

TEST(BandMapLayout, ZoomKeepsThePointerAndTheLimits) {
    const BandMapView all;
    const BandMapView z = ZoomBandMap(all, 146.0, 4);
    const BandMapLayout before = LayoutBandMap(EmptyImage(), 1000, 400, all);
    const BandMapLayout after = LayoutBandMap(EmptyImage(), 1000, 400, z);
    EXPECT_NEAR(BandMapX(before, 146.0), BandMapX(after, 146.0), 1e-6);
    EXPECT_GT(z.lowMHz, all.lowMHz);
    EXPECT_LT(z.highMHz, all.highMHz);
    // Zooming out again never goes past the whole map.
    const BandMapView out = ZoomBandMap(ZoomBandMap(z, 1000, 0.01), 1000, 0.5);
    // The view was narrowed by 4 and then widened by 100 and by 2, more than enough to overshoot,
    // so both ends must stop at the map's limits.
    EXPECT_NEAR(out.lowMHz, kBandMapLowMHz, 1e-9);
    EXPECT_NEAR(out.highMHz, kBandMapHighMHz, 1e-6);
    // Nor narrower than 10 kHz.
    BandMapView in = all;
    for (int i = 0; i < 60; ++i)
        in = ZoomBandMap(in, 146.52, 10);
    EXPECT_NEAR(in.highMHz - in.lowMHz, 0.01, 1e-6);
    // A mark outside the view is left out.
    const BandMapLayout narrow = LayoutBandMap(Sample(), 1000, 400, {140, 150});
    // 118.1 and 98.5 lie outside 140 to 150 MHz, which leaves the two channels at 146.52.
    // channelsInUse counts the image and not the view, so it stays 4.
    ASSERT_EQ(narrow.marks.size(), 2u);
    EXPECT_EQ(narrow.marks[0].row, 66);
    EXPECT_EQ(narrow.channelsInUse, 4);
}

// Names that share a row never overlap (at about 6 px a character); zoomed in, each has room.
TEST(BandMapLayout, BandNamesDoNotOverlap) {
    const BandMapView views[] = {{}, {100, 180}, {400, 470}};
    for (const BandMapView& view : views) {
        const BandMapLayout l = LayoutBandMap(EmptyImage(), 900, 300, view);
        int named = 0;
        for (std::size_t i = 0; i < l.bands.size(); ++i) {
            const BandMapBandName& a = l.bands[i];
            // A band whose name found no room is still in the list, with nameY at 0 or below.
            if (a.nameY <= 0) continue;
            ++named;
            EXPECT_LT(a.nameY, l.plotTop);
            for (std::size_t j = i + 1; j < l.bands.size(); ++j) {
                const BandMapBandName& b = l.bands[j];
                if (b.nameY != a.nameY) continue;
                // Half widths at 3 px a character. Names sit centred on their bands, so names of 6
                // and 8 letters need centres at least 18 + 24 = 42 px apart.
                const double ha = a.name.size() * 3.0, hb = b.name.size() * 3.0;
                const double ma = (a.left + a.right) / 2, mb = (b.left + b.right) / 2;
                EXPECT_GE(std::abs(ma - mb), ha + hb) << a.name << " / " << b.name;
            }
        }
        // Without this the loop could pass with no names to compare.
        EXPECT_GE(named, 2) << view.lowMHz;
        if (view.lowMHz == 100) {
            EXPECT_EQ(named, static_cast<int>(l.bands.size()));
        }
    }
}

// However low the map, each lane keeps room for its name: a lower map is laid out at its least
// height (the window scrolls it).
TEST(BandMapLayout, LanesKeepTheirLeastHeight) {
    for (const double height : {60.0, 150.0, BandMapMinimumHeight(), 600.0}) {
        const BandMapLayout l = LayoutBandMap(EmptyImage(), 900, height);
        EXPECT_EQ(l.height, std::max(height, BandMapMinimumHeight()));
        ASSERT_EQ(l.lanes.size(), std::size_t(11));
        for (const BandMapLane& lane : l.lanes)
            EXPECT_GE(lane.bottom - lane.top, kBandMapLaneHeight - 1e-9) << height << lane.name;
        EXPECT_LE(l.lanes.back().bottom, l.plotBottom + 1e-9);
        EXPECT_LT(l.tickTextY, l.height);
    }
}

// Names measured by the width given (a wide font, a translation) still clear each other.
TEST(BandMapLayout, BandNamesMeasuredInTheFontGiven) {
    const auto wide = [](const std::string& name) { return 11.0 * name.size(); };
    // The last argument replaces the built-in estimate of a name's width with 11 px a character.
    const BandMapLayout l = LayoutBandMap(EmptyImage(), 900, 300, {}, {}, wide);
    int named = 0;
    for (std::size_t i = 0; i < l.bands.size(); ++i) {
        const BandMapBandName& a = l.bands[i];
        if (a.nameY <= 0) continue;
        ++named;
        for (std::size_t j = i + 1; j < l.bands.size(); ++j) {
            const BandMapBandName& b = l.bands[j];
            if (b.nameY != a.nameY) continue;
            EXPECT_GE(std::abs((a.left + a.right) / 2 - (b.left + b.right) / 2),
                      (wide(a.name) + wide(b.name)) / 2)
                << a.name << " / " << b.name;
        }
    }
    EXPECT_GE(named, 2);
    // Fewer names find room than with the narrower estimate.
    int estimated = 0;
    for (const BandMapBandName& band : LayoutBandMap(EmptyImage(), 900, 300).bands)
        estimated += band.nameY > 0;
    EXPECT_LT(named, estimated);
}

TEST(BandMapSvg, OneRectPerMarkEscapedTitles) {
    const BandMapLayout l = LayoutBandMap(Sample(), 800, 300);
    const std::string svg = BandMapSvg(l, DarkBandMapPalette());
    std::size_t marks = 0;
    // Stepping one past each match is what moves the search on; find() would otherwise return the
    // same place forever.
    for (std::size_t at = 0; (at = svg.find("class=\"mark\"", at)) != std::string::npos; ++at)
        ++marks;
    EXPECT_EQ(marks, 4u);
    EXPECT_NE(svg.find("<title>Bank 1 - 1  A&amp;B  146.52000 NFM</title>"), std::string::npos);
    EXPECT_NE(svg.find("fill=\"#1e1f22\""), std::string::npos);   // the dark background
    EXPECT_NE(svg.find("stroke=\"#ff5c5c\""), std::string::npos); // repeated frequencies outlined
    // The raw tag must be missing from the whole text, not just from the titles.
    EXPECT_EQ(svg.find("A&B"), std::string::npos);
    EXPECT_EQ(svg.rfind("</svg>\n"), svg.size() - 7);
}

} // namespace
} // namespace de120
