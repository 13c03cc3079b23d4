#include "printing/page_layout.h"

#include "grid/grid_mapping.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace de120 {
namespace {

// Every character half an em wide: deterministic widths for the layout rules.
int FixedMeasure(const std::string& text, const FontSpec& font, TextEncoding) {
    return static_cast<int>(text.size() * font.points * kTwipsPerPoint / 2);
}

// US letter less quarter-inch margins, in twips.
constexpr int kLandscapeWidth = 15120, kLandscapeHeight = 11520;
constexpr int kPortraitWidth = 11520, kPortraitHeight = 15120;

GridData SampleGrid() {
    GridData grid;
    ResetGrid(grid);
    // A few channels in use, one in the last bank.
    grid.setCell(1, ColTag, "AIR");
    grid.setCell(1, ColFreq, "118.10000");
    grid.setCell(1, ColMode, "AM");
    grid.setCell(1, ColPref, "On");
    grid.setCell(640, ColTag, "LAST");
    grid.setCell(640, ColFreq, "1299.50000");
    grid.setCell(640, ColMode, "NFM");
    grid.setCell(640, ColPref, "Off");
    grid.setCell(640, ColStep, "0A"); // hidden column: never printed
    return grid;
}

PrintRequest Request(int start, int end, bool horizontal = true) {
    PrintRequest r;
    r.sTitle = "VR-120 Norvane";
    r.filePath = "/home/op/radio.120";
    r.dateText = "31/12/2026 05:03:15";
    r.pHorizontal = horizontal;
    r.sStart = start;
    r.sEnd = end;
    r.areaWidth = horizontal ? kLandscapeWidth : kPortraitWidth;
    r.areaHeight = horizontal ? kLandscapeHeight : kPortraitHeight;
    return r;
}

std::vector<PrintPage> Layout(const PrintRequest& r, const GridData& grid = SampleGrid()) {
    return LayoutPages(grid, r, FixedMeasure);
}

// The grid rows a page shows, empty page rows left out.
std::vector<int> RowsOn(const PrintPage& page) {
    std::vector<int> rows;
    for (int r : page.table.sourceRows)
        if (r != 0) rows.push_back(r);
    return rows;
}

std::vector<int> Span(int first, int last) {
    std::vector<int> v;
    for (int r = first; r <= last; ++r)
        v.push_back(r);
    return v;
}

TEST(PrintPaging, RangeEndsInEitherNumbering) {
    struct Case {
        const char* text;
        int row; // 0: refused
    } cases[] = {
        {"1", 1},           {"640", 640},
        {"0", 0},           {"641", 0},
        {"Bank 0 - 0", 1},  {"Bank 9 - 63", 640},
        {"bank 1-6", 71},   {" BANK 3 -  8 ", 201},
        {"2-5", 134},       {"Bank 10 - 0", 0},
        {"Bank 0 - 64", 0}, {"Bank 5", 0},
        {"1 - 2 - 3", 0},   {"", 0},
        {"Bank", 0},        {"1.5", 0},
        {"0064", 0},        {"-5", 0},
    };
    for (const auto& c : cases)
        EXPECT_EQ(ParsePrintRow(c.text), c.row) << c.text;
    // Both numberings meet: the grid's own label of every row reads back as that row.
    for (int row = kPrintFirstRow; row <= kPrintLastRow; ++row)
        ASSERT_EQ(ParsePrintRow(RowLabel(row)), row) << RowLabel(row);
}

// Only the rows in use: the pages run on over the empty rows, with no gap and no empty page.
TEST(PrintPaging, OnlyChannelsInUse) {
    GridData grid = SampleGrid();
    for (int row : {40, 41, 300}) {
        grid.setCell(row, ColTag, "X");
        grid.setCell(row, ColFreq, "146.00000");
    }
    EXPECT_EQ(PrintedRows(grid, 1, 640, true), (std::vector<int>{1, 40, 41, 300, 640}));
    EXPECT_EQ(PrintedRows(grid, 2, 299, true), (std::vector<int>{40, 41}));
    EXPECT_EQ(PrintedRows(grid, 0, 3, false), (std::vector<int>{1, 2, 3}));
    PrintRequest r = Request(1, 640);
    r.onlyInUse = true;
    const auto pages = Layout(r, grid);
    ASSERT_EQ(pages.size(), 1u);
    EXPECT_EQ(RowsOn(pages[0]), (std::vector<int>{1, 40, 41, 300, 640}));
    EXPECT_EQ(pages[0].dateLine.text, "31/12/2026 05:03:15 - Page 1 of 1");
    // 36 rows in use are two pages of 35 and 1.
    GridData full = SampleGrid();
    for (int row = 100; row < 136; ++row)
        full.setCell(row, ColFreq, "146.00000");
    r.sStart = 100;
    const auto two = Layout(r, full);
    ASSERT_EQ(two.size(), 2u);
    EXPECT_EQ(RowsOn(two[1]), (std::vector<int>{135, 640}));
    // A range without a channel in use prints nothing.
    r.sStart = 2;
    r.sEnd = 39;
    EXPECT_TRUE(Layout(r, grid).empty());
}

// The date line in the user's language, the date and the numbers in their places.
TEST(PrintPaging, DateLineWordedByTheTranslator) {
    PrintRequest r = Request(1, 71);
    r.tr.translate = [](const char* context, const char* english, int) {
        return std::string(context) == "Printing" && std::string(english) == "%1 - Page %2 of %3"
                   ? std::string("%1 - Seite %2 von %3")
                   : std::string(english);
    };
    r.dateText = "31.12.2026 %2";
    const auto pages = Layout(r);
    ASSERT_EQ(pages.size(), 3u);
    EXPECT_EQ(pages[1].dateLine.text, "31.12.2026 %2 - Seite 2 von 3");
}

TEST(PrintPaging, PageCounts) {
    struct Case {
        int start, end;
        bool horizontal;
        int pages;
    } cases[] = {
        {1, 35, true, 1},  {1, 36, true, 2},   {1, 71, true, 3},    {1, 640, true, 19},
        {7, 7, true, 1},   {1, 56, false, 1},  {1, 57, false, 2},   {1, 640, false, 12},
        {36, 35, true, 0}, {640, 1, false, 0}, {606, 640, true, 1}, {605, 640, true, 2},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.start) + ".." + std::to_string(c.end) +
                     (c.horizontal ? " landscape" : " portrait"));
        EXPECT_EQ(PageCount(c.start, c.end, c.horizontal), c.pages);
        const auto pages = Layout(Request(c.start, c.end, c.horizontal));
        ASSERT_EQ(static_cast<int>(pages.size()), c.pages);
        for (const auto& p : pages)
            EXPECT_EQ(p.count, c.pages);
    }
}

TEST(PrintPaging, RowsOnEachPage) {
    struct Case {
        int start, end;
        bool horizontal;
        std::vector<std::vector<int>> rows; // per page
    } cases[] = {
        {1, 35, true, {Span(1, 35)}},
        {1, 71, true, {Span(1, 35), Span(36, 70), {71}}},
        {600, 640, true, {Span(600, 634), Span(635, 640)}},
        {1, 120, false, {Span(1, 56), Span(57, 112), Span(113, 120)}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.start) + ".." + std::to_string(c.end));
        const auto pages = Layout(Request(c.start, c.end, c.horizontal));
        ASSERT_EQ(pages.size(), c.rows.size());
        for (size_t p = 0; p < pages.size(); ++p) {
            EXPECT_EQ(pages[p].number, static_cast<int>(p) + 1);
            EXPECT_EQ(RowsOn(pages[p]), c.rows[p]) << "page " << p + 1;
            // Every page has its full number of rows; the ones past the range stay empty.
            EXPECT_EQ(pages[p].table.sourceRows.size(),
                      static_cast<size_t>(ChannelRowsPerPage(c.horizontal)));
            EXPECT_EQ(pages[p].table.cells.size(),
                      static_cast<size_t>(ChannelRowsPerPage(c.horizontal)) + 1);
        }
    }
}

TEST(PrintPaging, AllPrintsEveryBank) {
    const GridData grid = SampleGrid();
    const auto pages = Layout(Request(kPrintFirstRow, kPrintLastRow), grid);
    ASSERT_EQ(pages.size(), 19u);
    std::vector<int> all;
    for (const auto& p : pages)
        for (int r : RowsOn(p))
            all.push_back(r);
    EXPECT_EQ(all, Span(1, 640));

    const PrintPage& last = pages.back();
    EXPECT_EQ(RowsOn(last), Span(631, 640));
    // Page row 10 is grid row 640 with its visible cells; rows 11 to 35 are empty.
    const auto& row640 = last.table.cells[10];
    ASSERT_EQ(row640.size(), 5u);
    EXPECT_EQ(row640[0].text, "Bank 9 - 63");
    EXPECT_EQ(row640[1].text, "LAST");
    EXPECT_EQ(row640[2].text, "1299.50000");
    EXPECT_EQ(row640[3].text, "NFM");
    EXPECT_EQ(row640[4].text, "Off");
    for (int r = 11; r <= 35; ++r)
        for (const auto& cell : last.table.cells[r])
            EXPECT_EQ(cell.text, "") << "page row " << r;
}

TEST(PrintPaging, RangeIsHeldToTheGridRows) {
    const auto pages = Layout(Request(0, 700));
    ASSERT_EQ(pages.size(), 19u);
    EXPECT_EQ(pages.front().table.sourceRows.front(), 1);
    EXPECT_EQ(RowsOn(pages.back()).back(), 640);
}

TEST(PrintHeader, TitleOnPageOneOnlyFileAndDateOnEvery) {
    const auto pages = Layout(Request(1, 71));
    ASSERT_EQ(pages.size(), 3u);
    EXPECT_EQ(pages[0].title.text, "VR-120 Norvane");
    EXPECT_EQ(pages[1].title.text, " ");
    EXPECT_EQ(pages[2].title.text, " ");
    for (const auto& p : pages) {
        SCOPED_TRACE(p.number);
        EXPECT_EQ(p.fileName.text, "/home/op/radio.120");
        EXPECT_EQ(p.dateLine.text,
                  "31/12/2026 05:03:15 - Page " + std::to_string(p.number) + " of 3");
        EXPECT_EQ(p.title.font, TitleFont());
        EXPECT_EQ(p.fileName.font, HeaderFont());
        EXPECT_EQ(p.dateLine.font, HeaderFont());
    }
}

TEST(PrintHeader, PositionsInTwips) {
    const int titleLine = LineHeight(TitleFont());
    struct Case {
        bool horizontal;
        int dateLeft;
    } cases[] = {{true, 10000}, {false, 7000}};
    for (const auto& c : cases) {
        // Page 2: the blank title cannot reach the date line in either orientation.
        const auto pages = Layout(Request(1, 120, c.horizontal));
        const PrintPage& p = pages[1];
        EXPECT_EQ(p.title.box.x, 6500);
        EXPECT_EQ(p.title.box.y, 0);
        EXPECT_EQ(p.fileName.box.x, 650);
        EXPECT_EQ(p.fileName.box.y, 2 * titleLine); // below the title and an empty line
        EXPECT_EQ(p.dateLine.box.x, c.dateLeft);
        EXPECT_EQ(p.dateLine.box.y, 0); // level with the title
        EXPECT_EQ(p.table.frame.x, 600);
        EXPECT_EQ(p.table.frame.y, 900);
        // The header lines end above the table.
        EXPECT_LE(p.fileName.box.bottom(), p.table.frame.y);
    }
}

TEST(PrintHeader, NoFileOpenedLeavesTheFileNameLineEmpty) {
    PrintRequest r = Request(1, 71);
    r.filePath.clear();
    for (const auto& p : Layout(r)) {
        EXPECT_EQ(p.fileName.text, "");
        EXPECT_EQ(p.fileName.box.width, 0);
    }
}

TEST(PrintHeader, LongFileNamePrintedWholeOnOneLine) {
    PrintRequest r = Request(1, 35);
    std::string path = "/srv";
    while (path.size() < 400)
        path += "/a-rather-long-folder-name";
    path += "/radio.120";
    r.filePath = path;
    const auto pages = Layout(r);
    const PageText& f = pages[0].fileName;
    EXPECT_EQ(f.text, path);
    EXPECT_EQ(f.box.x, 650);
    EXPECT_EQ(f.box.y, 2 * LineHeight(TitleFont()));
    EXPECT_LE(f.box.right(), r.areaWidth);
    EXPECT_LT(f.font.points, HeaderFont().points);
    EXPECT_GT(f.font.points, 0);
    EXPECT_EQ(f.font.name, HeaderFont().name);

    // A name that fits keeps the font.
    r.filePath = "/home/op/radio.120";
    EXPECT_EQ(Layout(r)[0].fileName.font, HeaderFont());
}

TEST(PrintHeader, PortraitDateLineMakesRoomForTheTitle) {
    // At 7000 across the date would print over "VR-120 Norvane" (6500 + 2520 twips wide).
    const auto pages = Layout(Request(1, 120, false));
    const PrintPage& first = pages[0];
    EXPECT_EQ(first.dateLine.box.x, 7000);
    EXPECT_EQ(first.dateLine.box.y, LineHeight(TitleFont()));
    EXPECT_LE(first.dateLine.box.bottom(), first.fileName.box.y);
    // Landscape keeps it level with the title.
    EXPECT_EQ(Layout(Request(1, 35))[0].dateLine.box.y, 0);
}

TEST(PrintHeader, DateLineStaysOnANarrowPage) {
    PrintRequest r = Request(1, 35);
    r.areaWidth = 12000; // the date line would run 2100 twips past the edge at 10000
    const auto pages = Layout(r);
    const PageText& date = pages[0].dateLine;
    EXPECT_EQ(date.box.right(), 12000);
    EXPECT_EQ(date.box.y, 0);
}

TEST(PrintTable, OnlyColumnsWithWidthAtOwnSizeInLandscape) {
    PrintRequest r = Request(1, 35);
    r.areaHeight = 20000; // room for the table at its own size
    const auto pages = Layout(r);
    const PageTable& t = pages[0].table;
    EXPECT_EQ(t.columns, (std::vector<int>{0, 1, 2, 3, 4}));
    EXPECT_EQ(t.colEdges, (std::vector<int>{600, 2300, 3500, 5000, 5900, 6700}));
    ASSERT_EQ(t.rowEdges.size(), 37u);
    EXPECT_EQ(t.rowEdges.front(), 900);
    EXPECT_EQ(t.rowEdges.back(), 900 + 36 * kPageRowHeight);
    EXPECT_EQ(t.font, TableFont());
    std::vector<std::string> heading;
    for (const auto& c : t.cells[0])
        heading.push_back(c.text);
    EXPECT_EQ(heading, (std::vector<std::string>{"#", "Tag", "Freq", "Mode", "Pref"}));
    // Cell texts sit inside their cells.
    const PageText& tag = t.cells[1][1];
    EXPECT_EQ(tag.text, "AIR");
    EXPECT_EQ(tag.box.x, 2300 + kCellPadding);
    EXPECT_EQ(tag.box.y, 900 + kPageRowHeight);
    EXPECT_EQ(tag.box.height, kPageRowHeight);
    EXPECT_TRUE(tag.clip);
}

TEST(PrintTable, ColumnWidthsComeFromTheGrid) {
    GridData grid = SampleGrid();
    grid.colWidths[ColStep] = 35; // points: a hidden column given width is printed
    grid.colWidths[ColPref] = 0;  // a column without width is not
    grid.colWidths[14] = 45;      // the last column never goes to the page
    PrintRequest r = Request(1, 35);
    r.areaHeight = 20000;
    const auto pages = Layout(r, grid);
    const PageTable& t = pages[0].table;
    EXPECT_EQ(t.columns, (std::vector<int>{0, 1, 2, 3, 5}));
    EXPECT_EQ(t.colEdges.back(), 600 + 1700 + 1200 + 1500 + 900 + 700);
}

TEST(PrintTable, FitsThePrintableArea) {
    struct Case {
        const char* name;
        bool horizontal;
        int width, height;
        int expectWidth, expectHeight; // 0: scaled down to fit, checked below
    } cases[] = {
        {"landscape, room", true, 15000, 12000, 6100, 36 * kPageRowHeight},
        {"portrait, room", false, 12000, 14850, 11400, 13950},
        {"A4 landscape", true, 16157, 11186, 6100, 36 * kPageRowHeight},
        {"A4 landscape, inch margins", true, 13957, 9026, 0, 0},
        {"A4 portrait", false, 11186, 16157, 0, 0},
        {"small card", true, 7000, 5000, 0, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        PrintRequest r = Request(1, 640, c.horizontal);
        r.areaWidth = c.width;
        r.areaHeight = c.height;
        const auto pages = Layout(r);
        const Rect& f = pages.back().table.frame;
        EXPECT_EQ(f.x, 600);
        EXPECT_EQ(f.y, 900);
        if (c.expectWidth) {
            EXPECT_EQ(f.width, c.expectWidth);
            EXPECT_EQ(f.height, c.expectHeight);
        } else {
            EXPECT_LE(f.right(), c.width);
            EXPECT_LE(f.bottom(), c.height);
            // Scaled evenly: one side reaches the edge of the area (within rounding).
            EXPECT_TRUE(c.width - f.right() <= 1 || c.height - f.bottom() <= 1);
            EXPECT_LT(pages.back().table.font.points, TableFont().points + 0.01);
        }
        // The rows share the height evenly.
        const auto& e = pages.back().table.rowEdges;
        for (size_t i = 1; i < e.size(); ++i)
            EXPECT_NEAR(e[i] - e[i - 1], double(f.height) / (e.size() - 1), 1.0);
    }
}

} // namespace
} // namespace de120
