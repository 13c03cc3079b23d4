// Sort, find, bulk set and fill series on the grid's texts, and each as one undo step.
#include "document/document.h"
#include "grid/bulk_edit.h"
#include "grid/grid_mapping.h"
#include "support/grid_cells.h"

#include <gtest/gtest.h>

using namespace de120;
using namespace de120::test;

namespace {

struct Chan {
    const char* tag;
    const char* freq;
    const char* mode;
    const char* pref;
};

// A reset grid with the channels from row first on.
GridData WithChannels(int first, std::initializer_list<Chan> chans) {
    GridData grid;
    ResetGrid(grid);
    int r = first;
    for (const auto& c : chans) {
        grid.setCell(r, ColTag, c.tag);
        grid.setCell(r, ColFreq, c.freq);
        grid.setCell(r, ColMode, c.mode);
        grid.setCell(r, ColPref, c.pref);
        grid.setCell(r, ColStep, std::string("s") + c.tag); // a hidden field moves along
        ++r;
    }
    return grid;
}

std::vector<std::string> Tags(const GridData& grid, int first, int last) {
    std::vector<std::string> out;
    for (int r = first; r <= last; ++r)
        out.push_back(grid.cell(r, ColTag));
    return out;
}

} // namespace

// Rows 1..7: two empty rows among channels, ties to show stability.
GridData SortFixture() {
    return WithChannels(1, {{"B", "146.52000", "NFM", "Off"},
                            {"", "", "", ""},
                            {"a", "118.10000", "AM", "On"},
                            {"C", "146.52000", "WFM", "Off"},
                            {"E", "0", "NFM", "Off"}, // frequency 0: not in use
                            {"D", "88.50000", "WFM", "Off"},
                            {"Z", "162.40000", "", "Off"}});
}

struct SortCase {
    SortKey key;
    bool desc;
    std::vector<std::string> tags; // rows 1..7 afterwards
};

class SortTest : public ::testing::TestWithParam<SortCase> {};

TEST_P(SortTest, OrdersChannelsInUseFirstAndIsStable) {
    GridData grid = SortFixture();
    SortRows(grid, {1, 7}, GetParam().key, GetParam().desc);
    EXPECT_EQ(Tags(grid, 1, 7), GetParam().tags);
    // Whole rows moved: each tag still has its own hidden field, frequency and mode.
    for (int r = 1; r <= 7; ++r) {
        const std::string& tag = grid.cell(r, ColTag);
        EXPECT_EQ(grid.cell(r, ColStep), "s" + tag) << r;
        if (tag == "D") {
            EXPECT_EQ(grid.cell(r, ColFreq), "88.50000");
        }
    }
    EXPECT_EQ(grid.cell(8, ColTag), ""); // outside the span
}

INSTANTIATE_TEST_SUITE_P(Keys, SortTest,
                         ::testing::Values(
                             // B and C share 146.52: they keep their order in both directions.
                             SortCase{SortKey::Freq, false, {"D", "a", "B", "C", "Z", "", "E"}},
                             SortCase{SortKey::Freq, true, {"Z", "B", "C", "a", "D", "", "E"}},
                             // Byte order: upper case before lower case.
                             SortCase{SortKey::Tag, false, {"B", "C", "D", "Z", "a", "", "E"}},
                             SortCase{SortKey::Tag, true, {"a", "Z", "D", "C", "B", "", "E"}},
                             // NFM, WFM (by frequency), AM, then no mode.
                             SortCase{SortKey::Mode, false, {"B", "D", "C", "a", "Z", "", "E"}},
                             SortCase{SortKey::Mode, true, {"Z", "a", "C", "D", "B", "", "E"}}));

TEST(SortRows, TagOrderIsByUnsignedBytes) {
    GridData grid = WithChannels(1, {{"\xC4X", "100", "NFM", "Off"}, {"ZZ", "101", "NFM", "Off"}});
    SortRows(grid, {1, 2}, SortKey::Tag, false);
    EXPECT_EQ(Tags(grid, 1, 2), (std::vector<std::string>{"ZZ", "\xC4X"}));
}

TEST(SortRows, IsOneUndoStepThatGivesBackEveryText) {
    Document history;
    const GridData& grid = history.rows();
    history.editRows("Prepare", {1, kLastChannelRow}, [](GridData& g) { g = SortFixture(); });
    history.clearHistory();
    const auto before = AllCells(grid);
    history.editRows("Sort Channels", {1, 7}, [](GridData& g) {
        SortRows(g, {1, 7}, SortKey::Freq, false);
    });
    EXPECT_EQ(history.undoCount(), 1u);
    EXPECT_EQ(history.undoName(), "Sort Channels");
    ASSERT_EQ(history.undoStep(), Document::StepResult::Done);
    EXPECT_EQ(AllCells(grid), before);
}

TEST(BlockOrBank, SelectedBlockElseTheCurrentBank) {
    GridData grid;
    grid.setCurrent(70, 2);
    EXPECT_EQ(BlockOrBank(grid, {}), (RowSpan{65, 128}));
    EXPECT_EQ(BlockOrBank(grid, {0, 5}), (RowSpan{1, 5})); // the header row left out
    EXPECT_EQ(BlockOrBank(grid, {10, 12}), (RowSpan{10, 12}));
    grid.setCurrent(640, 1);
    EXPECT_EQ(BlockOrBank(grid, {}), (RowSpan{577, 640}));
}

// Tags as text, frequencies by their digits as shown.
TEST(FindChannels, TagsAsTextFrequenciesByTheirLeadingDigits) {
    GridData grid = WithChannels(1, {{"CALL", "146.52000", "NFM", "Off"},
                                     {"ucall", "146.47525", "NFM", "Off"},
                                     {"CH16", "156.80000", "NFM", "Off"},
                                     {"MAR16", "157.42500", "NFM", "Off"},
                                     {"WX1", "162.40000", "NFM", "Off"},
                                     {"146", "", "", ""},
                                     {"AIR", "1146.00000", "AM", "Off"}});
    struct Case {
        const char* text;
        std::vector<int> rows;
        const char* what;
    };
    const Case cases[] = {
        {"call", {1, 2}, "tags"},
        {"ALL", {1, 2}, "tags"},
        {"16", {3, 4, 5}, "tags and frequencies"}, // CH16, MAR16 and 162.40000
        {"1", {1, 2, 3, 4, 5, 6, 7}, "tags and frequencies"},
        {"WX1", {5}, "tags"},
        {"146", {1, 2, 6}, "tags and frequencies"}, // not 1146.00000: digits from the start
        {"146.47", {2}, "frequencies"},
        {"146,47", {2}, "frequencies"}, // a decimal comma
        {"146.475", {2}, "frequencies"},
        {" 146.52000 ", {1}, "frequencies"},
        {"146.", {1, 2}, "frequencies"},
        {"146.520001", {}, ""},
        {"nothing", {}, ""},
        {"", {}, ""},
        {"  ", {}, ""},
    };
    for (const Case& c : cases) {
        const FindResult found = FindChannels(grid, c.text);
        EXPECT_EQ(found.rows, c.rows) << c.text;
        EXPECT_EQ(FoundInText(found), c.what) << c.text;
        EXPECT_EQ(FindMatches(grid, c.text), c.rows) << c.text;
    }
}

TEST(NextMatch, WrapsAtBothEnds) {
    const std::vector<int> m{5, 9, 20};
    EXPECT_EQ(NextMatch(m, 1, true), 0);
    EXPECT_EQ(NextMatch(m, 5, true), 1);
    EXPECT_EQ(NextMatch(m, 20, true), 0);
    EXPECT_EQ(NextMatch(m, 9, false), 0);
    EXPECT_EQ(NextMatch(m, 5, false), 2);
    EXPECT_EQ(NextMatch(m, 640, false), 2);
    EXPECT_EQ(NextMatch({}, 1, true), -1);
}

TEST(BulkSet, ChangesOnlyRowsInUse) {
    GridData grid = SortFixture(); // rows 2 and 5 are not in use
    const auto before = AllCells(grid);
    EXPECT_EQ(SetModeOfRows(grid, {1, 7}, "AM"), 4); // row 3 is AM already
    EXPECT_EQ(SetPrefOfRows(grid, {1, 7}, "On"), 4);
    EXPECT_EQ(ClearTagsOfRows(grid, {1, 7}), 5);
    for (int r : {1, 3, 4, 6, 7}) {
        EXPECT_EQ(grid.cell(r, ColMode), "AM") << r;
        EXPECT_EQ(grid.cell(r, ColPref), "On") << r;
        EXPECT_EQ(grid.cell(r, ColTag), "") << r;
    }
    for (int r : {2, 5})
        for (int c = ColTag; c <= ColPref; ++c)
            EXPECT_EQ(grid.cell(r, c), before[static_cast<std::size_t>(r * kGridCols + c)]);
    EXPECT_EQ(SetModeOfRows(grid, {1, 7}, "USB"), 0); // not a list item
    EXPECT_EQ(SetPrefOfRows(grid, {1, 7}, "p"), 0);
}

TEST(FilterTag, TypingRulesOfTheTagBox) {
    EXPECT_EQ(FilterTag("ab c!d_ef"), "AB CDE");
    EXPECT_EQ(FilterTag("(1)+-/*x"), "(1)+-/");
    EXPECT_EQ(FilterTag("\xE9t\xE9"), "T");
}

// ---- fill series

std::vector<std::string> Freqs(const SeriesPlan& plan) {
    std::vector<std::string> out;
    for (const auto& r : plan.rows)
        out.push_back(r.freq);
    return out;
}

TEST(FillSeries, StepsFromTheStartWithPrefixedTags) {
    SeriesRequest req{"446.00625", 12.5, 3, "pmr-", "NFM"};
    const SeriesPlan plan = PlanSeries(req, 100);
    ASSERT_EQ(plan.problem, "");
    EXPECT_EQ(Freqs(plan), (std::vector<std::string>{"446.00625", "446.01875", "446.03125"}));
    ASSERT_EQ(plan.rows.size(), 3u);
    EXPECT_EQ(plan.rows[0].row, 100);
    EXPECT_EQ(plan.rows[2].row, 102);
    EXPECT_EQ(plan.rows[0].tag, "PMR-1");
    // Cut to six characters.
    req = {"146", 5, 12, "CHAN", "NFM"};
    const SeriesPlan cut = PlanSeries(req, 1);
    EXPECT_EQ(cut.rows[9].tag, "CHAN10");
    EXPECT_EQ(cut.rows[11].tag, "CHAN12");
    EXPECT_EQ(cut.rows[0].freq, "146.00000");
    // No prefix, no tags.
    EXPECT_EQ(PlanSeries({"146", 5, 2, "", "NFM"}, 1).rows[1].tag, "");
}

TEST(FillSeries, SkipsBlockedRangesInEitherDirection) {
    // 339 MHz lies in the range 338.999..340: the series goes on at 340.
    EXPECT_EQ(Freqs(PlanSeries({"338.5", 500, 3, "", "NFM"}, 1)),
              (std::vector<std::string>{"338.50000", "340.00000", "340.50000"}));
    EXPECT_EQ(Freqs(PlanSeries({"340.5", -500, 3, "", "NFM"}, 1)),
              (std::vector<std::string>{"340.50000", "340.00000", "338.50000"}));
    // A start inside a range moves on, too.
    EXPECT_EQ(Freqs(PlanSeries({"339.1", 300, 1, "", "NFM"}, 1)),
              (std::vector<std::string>{"340.00000"}));
}

TEST(FillSeries, RefusesWhatCannotBeWritten) {
    struct Case {
        SeriesRequest req;
        int firstRow;
    };
    const Case cases[] = {
        {{"146", 0, 5, "", "NFM"}, 1},      // step 0
        {{"146", 0.0001, 5, "", "NFM"}, 1}, // rounds to 0 Hz
        {{"146", 5, 11, "", "NFM"}, 631},   // rows 631..640 hold ten
        {{"146", 5, 0, "", "NFM"}, 1},      {{"", 5, 1, "", "NFM"}, 1},
        {{"abc", 5, 1, "", "NFM"}, 1},      {{"0", 5, 1, "", "NFM"}, 1},
        {{"1299.9", 100, 2, "", "NFM"}, 1}, // runs past 1299.99750
        {{"0.1", -100, 2, "", "NFM"}, 1},   // runs below 0
        {{"146", 5, 1, "", "USB"}, 1},
    };
    for (const auto& c : cases) {
        const SeriesPlan plan = PlanSeries(c.req, c.firstRow);
        EXPECT_NE(plan.problem, "") << c.req.start << " " << c.req.stepKHz << " " << c.req.count;
        EXPECT_TRUE(plan.rows.empty());
    }
    EXPECT_EQ(PlanSeries({"146", 5, 10, "", "NFM"}, 631).problem, "");
}

// New channels take the empty rows first; the earliest rows in use only where too few are
// empty; always in grid order.
TEST(FillSeries, NewChannelsTakeTheEmptyRowsFirst) {
    // Rows 3, 4 and 6 in use.
    GridData grid = WithChannels(3, {{"A", "150", "AM", "On"}, {"B", "151", "AM", "Off"}});
    grid.setCell(6, ColFreq, "152.00000");
    struct Case {
        int first, last, count;
        std::vector<int> rows;
        int replacing;
    } cases[] = {
        {1, 10, 3, {1, 2, 5}, 0},     // skips 3 and 4
        {3, 7, 2, {5, 7}, 0},         // the empty ones of the span
        {3, 7, 4, {3, 5, 4, 7}, 2},   // (sorted below) two empty, then 3 and 4
        {3, 6, 4, {3, 4, 5, 6}, 3},   // the whole span
        {3, 6, 9, {3, 4, 5, 6}, 3},   // no more than the span
        {639, 700, 3, {639, 640}, 0}, // held to the grid
    };
    for (auto& c : cases) {
        int replacing = -1;
        std::sort(c.rows.begin(), c.rows.end());
        EXPECT_EQ(RowsForNewChannels(grid, c.first, c.last, c.count, replacing), c.rows)
            << c.first << ".." << c.last << " x" << c.count;
        EXPECT_EQ(replacing, c.replacing) << c.first << ".." << c.last << " x" << c.count;
    }
    // A series from row 2: around the channels in use, its frequencies and tags in order.
    int replacing = -1;
    const SeriesPlan moved =
        SeriesOnEmptyRows(grid, PlanSeries({"146", 5, 4, "S", "NFM"}, 2), replacing);
    EXPECT_EQ(replacing, 0);
    ASSERT_EQ(moved.rows.size(), 4u);
    std::vector<int> rows;
    for (const auto& r : moved.rows)
        rows.push_back(r.row);
    EXPECT_EQ(rows, (std::vector<int>{2, 5, 7, 8}));
    EXPECT_EQ(moved.rows[1].freq, "146.00500");
    EXPECT_EQ(moved.rows[3].tag, "S4");
    EXPECT_FALSE(SeriesOverwrites(grid, moved));
}

TEST(FillSeries, WritesRowsAndTellsOverwrites) {
    GridData grid = WithChannels(3, {{"OLD", "150", "AM", "On"}});
    const SeriesPlan plan = PlanSeries({"146.52", 25, 3, "S", "WFM"}, 1);
    EXPECT_TRUE(SeriesOverwrites(grid, plan));
    EXPECT_FALSE(SeriesOverwrites(grid, PlanSeries({"146.52", 25, 2, "S", "WFM"}, 1)));
    WriteSeries(grid, plan, "WFM");
    EXPECT_EQ(grid.cell(3, ColTag), "S3");
    EXPECT_EQ(grid.cell(3, ColFreq), "146.57000");
    EXPECT_EQ(grid.cell(3, ColMode), "WFM");
    EXPECT_EQ(grid.cell(3, ColPref), "Off");
    EXPECT_EQ(grid.cell(4, ColFreq), "");
}
