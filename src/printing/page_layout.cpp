/*
 * Decides which grid rows go on which page and where each text and line stands, without drawing
 * anything. LayoutPages picks the rows, works out one table geometry for the whole job, then
 * builds each page's header lines and cells. Header widths come from the caller's measuring
 * function, while cell boxes follow from the geometry alone. One running index carries the row
 * list across page breaks, so pages are built in order. PageCount looks only at the bare range and
 * does not know of rows left out by onlyInUse.
 */
#include "printing/page_layout.h"

#include "grid/grid_mapping.h"

#include <algorithm>
#include <cmath>

namespace de120 {

namespace {

// Columns 0 to 13 go to the page grid; column 14 is never printed.
constexpr int kPageGridCols = 14;
// Space kept between the title and a date line that would run into it.
constexpr int kTitleGap = 200;

int Round(double v) {
    return static_cast<int>(std::lround(v));
}

// An empty text gets width 0 without being measured; LayoutPages relies on that to leave an empty
// title out of its overlap test.
PageText HeaderText(int x, int y, std::string text, const FontSpec& font, TextEncoding encoding,
                    const MeasureText& measure) {
    PageText t;
    t.text = std::move(text);
    t.font = font;
    t.encoding = encoding;
    t.box = {x, y, t.text.empty() ? 0 : measure(t.text, font, encoding), LineHeight(font)};
    return t;
}

// Sets the file name in a smaller font where it would run past the printable area, so that it
// stands whole on its line.
void FitToWidth(PageText& t, int available, const MeasureText& measure) {
    if (available <= 0 || t.box.width <= available) return;
    const int lineHeight = t.box.height;
    // The first guess is proportional: a 10 point text 12000 wide with 9000 available starts at
    // 7.5 points.
    double points = t.font.points * available / t.box.width;
    // Measured widths do not shrink exactly in proportion (hinting, rounding): step down until
    // the text fits.
    for (int i = 0; i < 50 && points > 0.5; ++i) {
        FontSpec f = t.font;
        f.points = points;
        const int width = measure(t.text, f, t.encoding);
        if (width <= available) {
            t.font = f;
            t.box.width = width;
            // The box keeps the height of the original font, so the smaller text stays centred on
            // the same line.
            t.box.height = lineHeight;
            return;
        }
        // Fifty steps of 0.97 go down to about 22% of the first guess.
        points *= 0.97;
    }
    // Nothing tried has fitted, so the last size is taken, at least 0.5 point, and the box reports
    // its true width even if that is too wide.
    t.font.points = std::max(points, 0.5);
    t.box.width = measure(t.text, t.font, t.encoding);
}

// The page grid's geometry, shared by every page of a job.
struct TableGeometry {
    std::vector<int> columns, colEdges, rowEdges;
    FontSpec font;
    int padding = 0;
};

// Finds the table's natural size, the size wanted for the orientation, and one common factor that
// fits it to the paper. The horizontal and vertical factors can still differ, because the portrait
// size does not follow the natural proportions.
TableGeometry MakeTableGeometry(const GridData& grid, const PrintRequest& request) {
    TableGeometry g;
    const int rows = ChannelRowsPerPage(request.pHorizontal) + 1;
    int naturalWidth = 0;
    for (int c = 0; c < kPageGridCols; ++c) {
        // Columns without width are dropped here, so from now on an index into columns is a drawn
        // column, not a grid column.
        if (grid.colWidths[c] <= 0) continue;
        g.columns.push_back(c);
        naturalWidth += grid.colWidths[c] * kTwipsPerPoint;
    }
    // With the heading row, landscape has 36 * 280 = 10080 twips and portrait 57 * 280 = 15960,
    // which is then squeezed to 13950.
    const int naturalHeight = rows * kPageRowHeight;
    double targetWidth = naturalWidth;
    double targetHeight = naturalHeight;
    if (!request.pHorizontal) {
        targetWidth = naturalWidth > 0 ? kPortraitTableWidth : 0;
        targetHeight = kPortraitTableHeight;
    }
    // Scale down evenly where the table would run past the printable area.
    double scale = 1.0;
    const double availableWidth = request.areaWidth - kTableLeft;
    const double availableHeight = request.areaHeight - kTableTop;
    if (targetWidth > availableWidth) scale = std::min(scale, availableWidth / targetWidth);
    if (targetHeight > availableHeight) scale = std::min(scale, availableHeight / targetHeight);
    // A printable area smaller than the table's offset would give a negative factor; the floor
    // keeps the edges from running backwards and the font size above zero.
    scale = std::max(scale, 0.05);
    const double sx = naturalWidth > 0 ? targetWidth * scale / naturalWidth : 0.0;
    const double sy = targetHeight * scale / naturalHeight;

    int sum = 0;
    g.colEdges.push_back(kTableLeft);
    for (int c : g.columns) {
        // The running sum is rounded, not each width, so rounding errors do not add up towards the
        // right border.
        sum += grid.colWidths[c] * kTwipsPerPoint;
        g.colEdges.push_back(kTableLeft + Round(sum * sx));
    }
    for (int r = 0; r <= rows; ++r)
        g.rowEdges.push_back(kTableTop + Round(double(r) * kPageRowHeight * sy));
    g.font = TableFont();
    // The font follows the row height, not the column widths: in an unreduced portrait table, 9
    // points become about 7.9.
    g.font.points *= sy;
    g.padding = Round(kCellPadding * sy);
    return g;
}

// Takes the page row, where 0 is the heading, and the drawn column. The width stops at 0 where the
// padding is wider than the column.
PageText CellText(const TableGeometry& g, int row, size_t col, const std::string& text) {
    PageText t;
    t.text = text;
    t.font = g.font;
    t.encoding = TextEncoding::Latin1;
    t.clip = true;
    const int left = g.colEdges[col], right = g.colEdges[col + 1];
    t.box = {left + g.padding, g.rowEdges[row], std::max(0, right - left - 2 * g.padding),
             g.rowEdges[row + 1] - g.rowEdges[row]};
    return t;
}

} // namespace

int ChannelRowsPerPage(bool pHorizontal) {
    return pHorizontal ? kChannelRowsLandscape : kChannelRowsPortrait;
}

int PageCount(int sStart, int sEnd, bool pHorizontal) {
    if (sStart > sEnd) return 0;
    const int rows = sEnd - sStart + 1;
    const int perPage = ChannelRowsPerPage(pHorizontal);
    // Rounds up: 36 landscape rows give (36 + 34) / 35 = 2 pages.
    return (rows + perPage - 1) / perPage;
}

FontSpec TitleFont() {
    return {"Ariel", 12, true};
}
FontSpec HeaderFont() {
    return {"MS Sans Seriff", 10, false};
}
FontSpec TableFont() {
    return {"MS Sans Serif", 9, false};
}

int LineHeight(const FontSpec& font) {
    return Round(font.points * kTwipsPerPoint * 1.15);
}

// Reads an optional word "bank", a number, and then either the end of the text or a dash and a
// second number. A single number is a grid row and must stand without the word; a pair is a bank
// and a memory, both counted from 0.
int ParsePrintRow(const std::string& text) {
    std::size_t i = 0;
    auto blanks = [&] {
        while (i < text.size() && (text[i] == ' ' || text[i] == '\t'))
            ++i;
    };
    // Digits at i (at most three), -1 when there are none.
    auto number = [&] {
        int value = 0, digits = 0;
        // A fourth digit is read only so that a run that is too long can be refused: "1234" gives
        // -1.
        while (i < text.size() && text[i] >= '0' && text[i] <= '9' && digits < 4) {
            value = value * 10 + (text[i++] - '0');
            ++digits;
        }
        return digits == 0 || digits > 3 ? -1 : value;
    };
    blanks();
    bool bankWord = false;
    // The index never passes the end of the text, so this unsigned subtraction cannot wrap.
    if (text.size() - i >= 4) {
        std::string word = text.substr(i, 4);
        for (char& c : word)
            c = static_cast<char>(c >= 'A' && c <= 'Z' ? c + ('a' - 'A') : c);
        if (word == "bank") {
            bankWord = true;
            i += 4;
            blanks();
        }
    }
    const int first = number();
    if (first < 0) return 0;
    blanks();
    if (i == text.size()) {
        if (bankWord) return 0;
        return first >= kPrintFirstRow && first <= kPrintLastRow ? first : 0;
    }
    if (text[i] != '-') return 0;
    ++i;
    blanks();
    const int memory = number();
    blanks();
    if (memory < 0 || i != text.size() || first > 9 || memory > 63) return 0;
    // "2-5" gives 2 * 64 + 5 + 1 = 134; the limits "0-0" and "9-63" give rows 1 and 640.
    return first * 64 + memory + 1;
}

std::vector<int> PrintedRows(const GridData& grid, int sStart, int sEnd, bool onlyInUse) {
    std::vector<int> rows;
    // Limiting both ends here means every row number returned is within 1 to 640; a reversed range
    // returns no rows.
    for (int row = std::max(sStart, kPrintFirstRow); row <= std::min(sEnd, kPrintLastRow); ++row)
        if (!onlyInUse || RowInUse(grid, row)) rows.push_back(row);
    return rows;
}

std::vector<PrintPage> LayoutPages(const GridData& grid, const PrintRequest& request,
                                   const MeasureText& measure) {
    const std::vector<int> rows =
        PrintedRows(grid, request.sStart, request.sEnd, request.onlyInUse);
    const int perPage = ChannelRowsPerPage(request.pHorizontal);
    // Counts the rows that are really printed, so "of n" is right with onlyInUse too, and no rows
    // means no pages.
    const int count = (static_cast<int>(rows.size()) + perPage - 1) / perPage;
    const TableGeometry geometry = MakeTableGeometry(grid, request);
    const int titleLine = LineHeight(TitleFont());
    const int dateLeft = request.pHorizontal ? kDateLeftLandscape : kDateLeftPortrait;

    std::vector<PrintPage> pages;
    pages.reserve(count);
    std::size_t next = 0; // index into rows of the next row to print
    for (int n = 1; n <= count; ++n) {
        PrintPage page;
        page.number = n;
        page.count = count;

        // The title line, then an empty line; the file name below them.
        page.title = HeaderText(kTitleLeft, 0, n == 1 ? request.sTitle : std::string(" "),
                                TitleFont(), TextEncoding::Utf8, measure);
        // The title line is 276 twips high, so this line starts at 552 and, being 230 high, ends
        // at 782, above the table at 900.
        page.fileName = HeaderText(kFileNameLeft, 2 * titleLine, request.filePath, HeaderFont(),
                                   TextEncoding::Utf8, measure);
        FitToWidth(page.fileName, request.areaWidth - kFileNameLeft, measure);

        // The date and page line, level with the title.
        page.dateLine = HeaderText(
            dateLeft, 0,
            Say(request.tr, "Printing", QT_TRANSLATE_NOOP("Printing", "%1 - Page %2 of %3"),
                {request.dateText, std::to_string(n), std::to_string(count)}),
            HeaderFont(), TextEncoding::Utf8, measure);
        PageText& date = page.dateLine;
        // Pulls the date line back to end at the right edge. This must come before the overlap
        // test below, which uses the final x.
        if (date.box.right() > request.areaWidth)
            date.box.x = std::max(0, request.areaWidth - date.box.width);
        // Where a long title reaches the date line (portrait pages put it at 7000), the date
        // line takes the empty line under the title instead of printing over it.
        const PageText& title = page.title;
        // With the date still at 7000, a title wider than 300 twips is enough to move it down:
        // 6500 + 300 + 200 = 7000.
        if (title.box.width > 0 && title.box.x < date.box.right() &&
            title.box.right() + kTitleGap > date.box.x)
            date.box.y = titleLine;

        PageTable& table = page.table;
        table.columns = geometry.columns;
        table.colEdges = geometry.colEdges;
        table.rowEdges = geometry.rowEdges;
        table.font = geometry.font;
        table.frame = {geometry.colEdges.front(), geometry.rowEdges.front(),
                       geometry.colEdges.back() - geometry.colEdges.front(),
                       geometry.rowEdges.back() - geometry.rowEdges.front()};
        table.cells.resize(perPage + 1);
        for (size_t i = 0; i < geometry.columns.size(); ++i)
            table.cells[0].push_back(CellText(geometry, 0, i, grid.cell(0, geometry.columns[i])));
        table.sourceRows.assign(perPage, 0);
        // The index moves on even when the rows have run out, which leaves the rest of the page as
        // empty cells with source row 0. Forty landscape rows fill page 1 and the first five rows
        // of page 2, whose other thirty stay blank.
        for (int r = 1; r <= perPage; ++r, ++next) {
            const bool inRange = next < rows.size();
            const int source = inRange ? rows[next] : 0;
            if (inRange) table.sourceRows[r - 1] = source;
            for (size_t i = 0; i < geometry.columns.size(); ++i)
                table.cells[r].push_back(
                    CellText(geometry, r, i,
                             inRange ? grid.cell(source, geometry.columns[i]) : std::string()));
        }
        pages.push_back(std::move(page));
    }
    return pages;
}

} // namespace de120
