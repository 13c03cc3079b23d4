// The channel rows as spreadsheet text and back: what a copy puts on the system clipboard and
// what a paste of another program's text writes.
#include "grid/clipboard_text.h"
#include "grid/grid_mapping.h"
#include "support/grid_cells.h"

#include <gtest/gtest.h>

using namespace de120;
using namespace de120::test;

namespace {

GridData Grid() {
    GridData grid;
    ResetGrid(grid);
    grid.setCell(2, ColTag, "CALL");
    grid.setCell(2, ColFreq, "146.52000");
    grid.setCell(2, ColMode, "NFM");
    grid.setCell(2, ColPref, "On");
    return grid;
}

} // namespace

TEST(RowsAsText, TabSeparatedLinesOfTheFourFields) {
    const GridData grid = Grid();
    EXPECT_EQ(RowsAsText(grid, {1, 2}), "\t\t\t\nCALL\t146.52000\tNFM\tOn\n");
    // And it reads back as the same row.
    const auto rows = ParseRowsText(RowsAsText(grid, {2, 2}));
    ASSERT_EQ(rows.size(), 1u);
    EXPECT_TRUE(rows[0].usable);
    EXPECT_EQ(rows[0].tag, "CALL");
    EXPECT_EQ(rows[0].freq, "146.52000");
    EXPECT_EQ(rows[0].mode, "NFM");
    EXPECT_EQ(rows[0].pref, "On");
}

struct ParseCase {
    const char* text;
    std::vector<std::string> freqs; // per line; "" for a line that is not usable
    std::vector<std::string> tags;
};

class ParseRowsTextTest : public ::testing::TestWithParam<ParseCase> {};

TEST_P(ParseRowsTextTest, ReadsLinesThroughTheTypingRules) {
    const auto rows = ParseRowsText(GetParam().text);
    std::vector<std::string> freqs, tags;
    for (const auto& r : rows) {
        freqs.push_back(r.usable ? r.freq : "");
        tags.push_back(r.tag);
    }
    EXPECT_EQ(freqs, GetParam().freqs);
    EXPECT_EQ(tags, GetParam().tags);
}

INSTANTIATE_TEST_SUITE_P(
    Texts, ParseRowsTextTest,
    ::testing::Values(
        // A spreadsheet's tab-separated block, CR LF, header skipped.
        ParseCase{"Tag\tFreq\tMode\tPref\r\nair\t118.1\tAM\tOff\r\nmar16\t156.8\r\n",
                  {"118.10000", "156.80000"},
                  {"AIR", "MAR16"}},
        // Comma-separated from a text editor; the header in other case with blanks.
        ParseCase{" tag , FREQ \nwx1,162.55,nfm,on\n", {"162.55000"}, {"WX1"}},
        // A cell with a tab or line break is quoted by the spreadsheet.
        ParseCase{"\"two\nlines\"\t146.5\nx\t147\n", {"146.50000", "147.00000"}, {"TWOLIN", "X"}},
        // No usable frequency: the line keeps its place.
        ParseCase{"a\t\nb\tabc\nc\t0\nd\t1300\ne\t146.523\n",
                  {"", "", "", "", "146.52300"},
                  {"", "", "", "", "E"}},
        // Typed into the Freq box: only digits and one point, ten characters.
        ParseCase{"x\t146.52.5 MHz\ny\t1.234567890123\n", {"146.52500", "1.23400"}, {"X", "Y"}},
        // A decimal comma in a tab-separated line; two commas are no decimal comma.
        ParseCase{"air\t118,100\nb\t1,2,3\n", {"118.10000", "123.00000"}, {"AIR", "B"}},
        // One column: a tag without a frequency.
        ParseCase{"only\n", {""}, {""}}, ParseCase{"", {}, {}}));

// The report names each skipped line by its place in the text (a header counts, blank lines are
// neither pasted nor skipped).
TEST(PasteReport, CountsRowsAndNamesSkippedLines) {
    struct Case {
        const char* text;
        RowSpan targets;
        bool pasted;
        const char* report;
    };
    const Case cases[] = {
        {"Tag\tFreq\nAIR\t118,100\nBAD\tabc\n\nWX1\t162.4\nHI\t1400\n",
         {1, 5},
         true,
         "Pasted 2 rows; 2 lines skipped: line 3 has no frequency, line 6 has a frequency of "
         "1300 MHz or more."},
        {"a\t100\n", {1, 1}, true, "Pasted 1 row."},
        {"a\nb\n",
         {1, 2},
         false,
         "Nothing pasted; 2 lines skipped: line 1 has no frequency, line 2 has no frequency."},
        {"a\nb\nc\nd\ne\nf\ng\t100\n",
         {1, 7},
         true,
         "Pasted 1 row; 6 lines skipped: line 1 has no frequency, line 2 has no frequency, line 3 "
         "has no frequency, line 4 has no frequency, line 5 has no frequency and 1 more."},
        // Pasted at row 639: two lines fit.
        {"a\t100\nb\t101\nc\t102\nd\n",
         {639, 640},
         true,
         "Pasted 2 rows; 1 line past row 640 left out."},
    };
    for (const Case& c : cases)
        EXPECT_EQ(PasteReport(ParseRowsText(c.text), c.targets, c.pasted), c.report) << c.text;
}

TEST(PasteText, WritesUsableLinesFromTheCurrentRowAndAsksBeforeOverwriting) {
    GridData grid = Grid();
    grid.setCurrent(1, 0);
    grid.setCell(3, ColTag, "X"); // a tag alone counts as data to overwrite
    RowSelection sel;
    const auto lines = ParseRowsText("a\t100\nb\tnone\nc\t200\tWFM\tOn\n");
    int asked = 0;
    EXPECT_EQ(PasteText(grid, sel, lines, [&] { return ++asked, false; }), PasteOutcome::Declined);
    EXPECT_EQ(asked, 1);
    EXPECT_EQ(grid.cell(1, ColFreq), "");

    EXPECT_EQ(PasteText(grid, sel, lines, [&] { return ++asked, true; }), PasteOutcome::Pasted);
    EXPECT_EQ(grid.cell(1, ColFreq), "100.00000");
    EXPECT_EQ(grid.cell(1, ColMode), "NFM"); // a row without mode gets NFM and Off
    EXPECT_EQ(grid.cell(1, ColPref), "Off");
    EXPECT_EQ(grid.cell(2, ColTag), "CALL"); // the unusable line left row 2 as it was
    EXPECT_EQ(grid.cell(2, ColFreq), "146.52000");
    EXPECT_EQ(grid.cell(3, ColTag), "C");
    EXPECT_EQ(grid.cell(3, ColMode), "WFM");
    EXPECT_EQ(grid.cell(3, ColPref), "On");
    EXPECT_EQ(sel, (RowSelection{1, 3}));
}

TEST(PasteText, KeepsTheRowsModeWhenTheLineHasNoneAndDropsLinesPastTheEnd) {
    GridData grid = Grid();
    grid.setCurrent(2, 1);
    RowSelection sel;
    EXPECT_EQ(PasteText(grid, sel, ParseRowsText("n\t150\tusb\n"), [] { return true; }),
              PasteOutcome::Pasted);
    EXPECT_EQ(grid.cell(2, ColMode), "NFM");
    EXPECT_EQ(grid.cell(2, ColPref), "On");

    grid.setCurrent(639, 1);
    EXPECT_EQ(PasteText(grid, sel, ParseRowsText("a\t100\nb\t101\nc\t102\n"), nullptr),
              PasteOutcome::Pasted);
    EXPECT_EQ(grid.cell(640, ColTag), "B");
    EXPECT_EQ(sel, (RowSelection{639, 640}));
    // Nothing usable: nothing to do.
    EXPECT_EQ(PasteText(grid, sel, ParseRowsText("a\nb\n"), nullptr), PasteOutcome::Nothing);
}
