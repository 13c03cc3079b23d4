/*
 * Carries channels between grid rows and the memory image, one row at a time or all 640. Row r
 * stands for slot r - 1, from which bank and channel follow, and the codec does the byte work. The
 * Freq cell decides whether a channel exists: a zero number value leaves the row blank when
 * reading and stores the empty form when writing. Grid changes are batched so that a view hears of
 * them once.
 */
#include "grid/grid_mapping.h"

#include <algorithm>

#include "base/core_texts.h"
#include "image/channel_codec.h"
#include "image/number_value.h"

namespace de120 {

namespace {
// The columns' widths and the rows' height, in points (1/72 inch).
constexpr int kWidths[kGridCols] = {85, 60, 75, 45, 40, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0};
// The column headings; the window shows them translated (context "GridHeaders").
constexpr const char* kHeaders[kGridCols] = {"#",
                                             QT_TRANSLATE_NOOP("GridHeaders", "Tag"),
                                             QT_TRANSLATE_NOOP("GridHeaders", "Freq"),
                                             QT_TRANSLATE_NOOP("GridHeaders", "Mode"),
                                             QT_TRANSLATE_NOOP("GridHeaders", "Pref"),
                                             QT_TRANSLATE_NOOP("GridHeaders", "Step"),
                                             QT_TRANSLATE_NOOP("GridHeaders", "Masked"),
                                             QT_TRANSLATE_NOOP("GridHeaders", "RPT SH"),
                                             QT_TRANSLATE_NOOP("GridHeaders", "Shift"),
                                             QT_TRANSLATE_NOOP("GridHeaders", "TS/DCS"),
                                             QT_TRANSLATE_NOOP("GridHeaders", "Tone"),
                                             QT_TRANSLATE_NOOP("GridHeaders", "DCS"),
                                             QT_TRANSLATE_NOOP("GridHeaders", "TX Pwr"),
                                             QT_TRANSLATE_NOOP("GridHeaders", "Dev"),
                                             ""};
constexpr int kRowHeight = 16;
} // namespace

// Banks and channels count from 0: row 65 is "Bank 1 - 0" and row 640 is "Bank 9 - 63".
std::string RowLabel(int row) {
    return "Bank " + std::to_string(RowBank(row)) + " - " + std::to_string(RowMemnumber(row));
}

bool RowInUse(const GridData& grid, int row) {
    return NumberValue(grid.cell(row, ColFreq)) != 0;
}

// Headers and row labels are not compared, but the hidden columns are. Starting at row 1 leaves 0
// free to mean no difference.
int FirstChangedRow(const GridData& before, const GridData& after) {
    const int rows = std::min(before.rowCount(), after.rowCount());
    for (int row = 1; row < rows; ++row)
        for (int col = 1; col < kGridCols; ++col)
            if (before.cell(row, col) != after.cell(row, col)) return row;
    return 0;
}

void ResetGrid(GridData& grid) {
    // Widths, heights and alignments notify nobody themselves. Setting them inside the batch puts
    // them in place before the clear is reported as a reset.
    grid.batch([&] {
        grid.clear();
        for (int c = 0; c < kGridCols; ++c) {
            grid.colWidths[c] = kWidths[c];
            grid.colAlignments[c] = 1;
            grid.setCell(0, c, kHeaders[c]);
        }
        for (int r = 1; r < kGridRows; ++r)
            grid.setCell(r, ColNumber, RowLabel(r));
        grid.rowHeights.fill(kRowHeight);
    });
}

namespace {

// The channel of row written into the row's cells, which are empty: an unused channel (no
// frequency) leaves them so.
void FillRow(GridData& grid, const Image& mem, int row) {
    const int b = RowBank(row), m = RowMemnumber(row);
    std::string f = GetMemFreq(mem, b, m);
    // Checked first because an empty channel's flag byte, 0xFF, would otherwise show as mode "AM"
    // and Pref "On".
    if (NumberValue(f) == 0) return;
    grid.setCell(row, ColFreq, std::move(f));
    grid.setCell(row, ColTag, GetMemTag(mem, b, m));
    grid.setCell(row, ColMode, GetMode(mem, b, m));
    grid.setCell(row, ColPref, GetPref(mem, b, m));
    // This column shows the whole flag byte in hex: fraction 50, Pref off and NFM give "41".
    // RowToImage does not read it back but rebuilds the byte from the other cells.
    grid.setCell(row, ColStep, GetMemByte(mem, b, m));
}

} // namespace

void RowFromImage(GridData& grid, const Image& mem, int row) {
    if (row < 1 || row > kGridRows - 1) return;
    grid.batch([&] {
        // FillRow writes nothing for an unused channel, so the old texts must go first. A cell
        // that gets its old text back still counts as changed.
        for (int c = 1; c < kGridCols; ++c)
            grid.setCell(row, c, std::string());
        FillRow(grid, mem, row);
    });
}

void RowToImage(const GridData& grid, Image& mem, int row) {
    if (row < 1 || row > kGridRows - 1) return;
    const int b = RowBank(row), m = RowMemnumber(row);
    const std::string& freq = grid.cell(row, ColFreq);
    if (NumberValue(freq) != 0) {
        // Must come first: SetMemFreq puts the step fraction into this byte, and SetMode and
        // SetPref leave their bits alone for an unknown text. Without the zero, a formerly empty
        // channel with a blank mode would keep 0xFF's bits and read as "AM".
        SetMemByte(mem, b, m, 0);
        SetMemFreq(mem, b, m, freq);
        SetMemTag(mem, b, m, grid.cell(row, ColTag));
        SetMode(mem, b, m, grid.cell(row, ColMode));
        SetPref(mem, b, m, grid.cell(row, ColPref));
    } else {
        ClearMem(mem, b, m);
    }
}

// Records fill offsets 0..2559 and labels 2560..6399. Offset 259 gives 259 / 4 + 1 = row 65, and
// offset 2570 gives 10 / 6 + 1 = row 2.
int RowOfOffset(std::size_t offset) {
    if (offset < kTagAreaOffset) return static_cast<int>(offset / 4) + 1;
    if (offset < kTagAreaOffset + kTagLength * kChannels)
        return static_cast<int>((offset - kTagAreaOffset) / kTagLength) + 1;
    return 0;
}

void ImageToGrid(GridData& grid, const Image& mem) {
    grid.batch([&] {
        // ResetGrid's own batch is nested here, so the view is told only after the rows are
        // filled.
        ResetGrid(grid); // every channel's cells empty
        for (int r = 1; r < kGridRows; ++r)
            FillRow(grid, mem, r);
    });
}

void GridToImage(const GridData& grid, Image& mem, bool dataLoaded) {
    if (!dataLoaded) return;
    // Rows without a frequency are written too, which erases the channels they held in the image.
    // Bytes from offset 6400 on stay untouched.
    for (int r = 1; r < kGridRows; ++r)
        RowToImage(grid, mem, r);
}

} // namespace de120
