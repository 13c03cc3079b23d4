// The printed channel list: which grid rows go on which page, and every text and position of a
// page, in twips (1440 to the inch) from the printable area's top left corner. No Qt here: the
// Qt edge (print_render.h) only paints what this layout says.
#pragma once

#include "base/core_texts.h"
#include "grid/grid_data.h"

#include <functional>
#include <string>
#include <vector>

namespace de120 {

inline constexpr int kTwipsPerInch = 1440;
inline constexpr int kTwipsPerPoint = 20;

// The print range the program offers: grid rows 1 to 640, all ten banks.
inline constexpr int kPrintFirstRow = 1;
inline constexpr int kPrintLastRow = 640;

// Channel rows a page; the page table has one heading row more.
inline constexpr int kChannelRowsLandscape = 35;
inline constexpr int kChannelRowsPortrait = 56;
int ChannelRowsPerPage(bool pHorizontal);

// Pages that rows sStart to sEnd need: the row count divided by the rows a page, rounded up.
// 0 when sStart lies after sEnd.
int PageCount(int sStart, int sEnd, bool pHorizontal);

// A print range's end as the user writes it: a grid row "1".."640", or the grid's own numbering
// "Bank 2 - 5" (also "bank 2-5" or "2-5"); 0 when the text is neither.
int ParsePrintRow(const std::string& text);

// The grid rows a print of sStart to sEnd holds (the range pulled into 1 to 640): every row, or
// with onlyInUse the rows holding a channel in use.
std::vector<int> PrintedRows(const GridData& grid, int sStart, int sEnd, bool onlyInUse);

// Fixed places on the page, in twips.
inline constexpr int kTitleLeft = 6500;
inline constexpr int kFileNameLeft = 650;
inline constexpr int kDateLeftLandscape = 10000;
inline constexpr int kDateLeftPortrait = 7000;
inline constexpr int kTableLeft = 600;
inline constexpr int kTableTop = 900;
// The page table at its own size: row height, and the size portrait pages scale it to.
inline constexpr int kPageRowHeight = 280;
inline constexpr int kPortraitTableWidth = 11400;
inline constexpr int kPortraitTableHeight = 13950;
// Space between a cell's left edge and its text at the table's own size.
inline constexpr int kCellPadding = 60;

struct FontSpec {
    std::string name; // the historic face name; the page is printed in a face of today
    double points = 10;
    bool bold = false;
    bool operator==(const FontSpec&) const = default;
};

// The fonts of the page: the title, the file-name and date lines, the table.
FontSpec TitleFont();  // "Ariel", bold, 12 point
FontSpec HeaderFont(); // "MS Sans Seriff", 10 point
FontSpec TableFont();  // at the table's own size

// Height of one printed line in a font (the position moves down this much after a line).
int LineHeight(const FontSpec& font);

// The texts of the grid are single-byte (Latin-1); the title, file name and date come from the
// desktop and are UTF-8.
enum class TextEncoding { Latin1, Utf8 };

// Width in twips of a text printed on one line in a font. The Qt edge measures with the
// printer's fonts; tests use a fixed advance.
using MeasureText =
    std::function<int(const std::string& text, const FontSpec& font, TextEncoding encoding)>;

struct Rect {
    int x = 0, y = 0, width = 0, height = 0;
    int right() const { return x + width; }
    int bottom() const { return y + height; }
    bool operator==(const Rect&) const = default;
};

// One line of text, drawn from the box's left edge and centred in its height. Header lines are
// never clipped; a cell's text is clipped to its cell, as the grid shows it.
struct PageText {
    Rect box;
    std::string text;
    FontSpec font;
    TextEncoding encoding = TextEncoding::Latin1;
    bool clip = false;
};

// The page grid: a heading row and the page's channel rows, only columns with width.
struct PageTable {
    Rect frame;                  // outer border
    std::vector<int> columns;    // grid column of each drawn column
    std::vector<int> colEdges;   // x of each vertical line, left border to right border
    std::vector<int> rowEdges;   // y of each horizontal line, top border to bottom border
    std::vector<int> sourceRows; // grid row shown in page rows 1..N; 0 for a row left empty
    FontSpec font;               // the cell font, scaled with the table
    // Cell texts: cells[0] the heading row, cells[r] page row r; one per drawn column. Each box
    // is the cell's text area (the cell less its padding).
    std::vector<std::vector<PageText>> cells;
};

struct PrintPage {
    int number = 0; // 1-based
    int count = 0;  // pages of the job
    PageText title; // the title on page 1, a single blank on later pages
    PageText fileName;
    PageText dateLine; // "<date and time> - Page n of m"
    PageTable table;
};

struct PrintRequest {
    std::string sTitle;   // UTF-8
    std::string filePath; // UTF-8, printed whole on every page
    std::string dateText; // UTF-8, the current date and time as the desktop writes it
    bool pHorizontal = true;
    int sStart = kPrintFirstRow;
    int sEnd = kChannelRowsLandscape;
    bool onlyInUse = false; // leave out the rows of empty channels
    int areaWidth = 0;      // printable area, twips
    int areaHeight = 0;     // printable area, twips
    Translator tr;          // words the date line's "Page n of m" (empty: English)
};

// Lays out every page of rows sStart to sEnd of the grid (cell texts of columns 0 to 13, widths
// from ColWidth), or of those rows in use. The range is first pulled into 1 to 640; no pages
// when sStart lies after sEnd or no row is left to print.
// The table is drawn at (600, 900): at its own size in landscape and 11400 x 13950 in portrait,
// scaled down evenly where that would not fit the printable area. A file name too wide for the
// page is set in a smaller font so that it is printed whole on its one line.
std::vector<PrintPage> LayoutPages(const GridData& grid, const PrintRequest& request,
                                   const MeasureText& measure);

} // namespace de120
