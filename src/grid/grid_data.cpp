/*
 * Keeps the cell texts in one row-major vector and tells the listener what changed. Outside a
 * batch a changed cell is reported at once. Inside one, changes only widen a dirty block, which
 * the outermost batch reports once and then resets. Cursor and geometry are public members, so
 * assigning to them directly notifies nobody.
 */
#include "grid/grid_data.h"

#include <algorithm>

namespace de120 {

namespace {
const std::string kEmpty;
bool InGrid(int row, int col) {
    return row >= 0 && row < kGridRows && col >= 0 && col < kGridCols;
}
} // namespace

GridData::GridData() : cells_(static_cast<std::size_t>(kGridRows) * kGridCols) {}

// The batch depth and dirty block start fresh too, so a copy made inside a batch is not itself in
// one.
GridData::GridData(const GridData& other)
    : currentRow(other.currentRow), currentCol(other.currentCol), rowSel(other.rowSel),
      colSel(other.colSel), colWidths(other.colWidths), rowHeights(other.rowHeights),
      colAlignments(other.colAlignments), cells_(other.cells_) {}

// Keeps this grid's own listener and batch state, and replaces the texts without any notification.
GridData& GridData::operator=(const GridData& other) {
    if (this == &other) return *this;
    currentRow = other.currentRow;
    currentCol = other.currentCol;
    rowSel = other.rowSel;
    colSel = other.colSel;
    colWidths = other.colWidths;
    rowHeights = other.rowHeights;
    colAlignments = other.colAlignments;
    cells_ = other.cells_;
    return *this;
}

const std::string& GridData::cell(int row, int col) const {
    if (!InGrid(row, col)) return kEmpty;
    // Row 2, column 3 is element 2 * 15 + 3 = 33.
    return cells_[static_cast<std::size_t>(row) * kGridCols + col];
}

void GridData::setCell(int row, int col, std::string text) {
    if (!InGrid(row, col)) return;
    auto& cell = cells_[static_cast<std::size_t>(row) * kGridCols + col];
    // An equal text is no change, so a batch that rewrites the same texts returns an empty span.
    if (cell == text) return;
    cell = std::move(text);
    notifyCell(row, col);
}

void GridData::clear() {
    batch([this] {
        for (auto& cell : cells_)
            cell.clear();
        // The loop bypasses setCell and marks no cell dirty, so this flag alone makes the batch
        // report a reset.
        batchAll_ = true;
    });
}

void GridData::setCurrent(int row, int col) {
    if (!InGrid(row, col)) return;
    currentRow = rowSel = row;
    currentCol = colSel = col;
    if (listener_) listener_->currentChanged();
}

void GridData::setCursor(int row, int col, int blockRow, int blockCol) {
    if (!InGrid(row, col)) return;
    currentRow = row, currentCol = col, rowSel = blockRow, colSel = blockCol;
    if (listener_) listener_->currentChanged();
}

RowSpan GridData::batch(const std::function<void()>& f) {
    ++batchDepth_;
    try {
        f();
    } catch (...) {
        // Without this the depth would never return to 0 and later changes would go unreported.
        --batchDepth_;
        throw;
    }
    if (--batchDepth_ > 0) return {};
    const bool all = batchAll_, some = dirtyRow1_ >= 0;
    // Copied and reset before the listener runs, so a batch started from a callback begins with a
    // clean state.
    const int r0 = dirtyRow0_, c0 = dirtyCol0_, r1 = dirtyRow1_, c1 = dirtyCol1_;
    batchAll_ = false;
    dirtyRow0_ = kGridRows, dirtyCol0_ = kGridCols, dirtyRow1_ = dirtyCol1_ = -1;
    if (listener_) {
        if (all)
            listener_->reset();
        else if (some)
            listener_->rangeChanged(r0, c0, r1, c1);
    }
    if (all) return {0, kGridRows - 1};
    return some ? RowSpan{r0, r1} : RowSpan{};
}

void GridData::notifyCell(int row, int col) {
    if (batchDepth_ > 0) {
        // The reset values lie outside the grid, so the first change sets both ends. Changes at
        // (3, 2) and (7, 1) give rows 3..7 and columns 1..2.
        dirtyRow0_ = std::min(dirtyRow0_, row), dirtyRow1_ = std::max(dirtyRow1_, row);
        dirtyCol0_ = std::min(dirtyCol0_, col), dirtyCol1_ = std::max(dirtyCol1_, col);
    } else if (listener_) {
        listener_->cellChanged(row, col);
    }
}

} // namespace de120
