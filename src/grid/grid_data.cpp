#include "grid/grid_data.h"

namespace de120 {

namespace {
const std::string kEmpty;
bool InGrid(int row, int col) {
    return row >= 0 && row < kGridRows && col >= 0 && col < kGridCols;
}
} // namespace

GridData::GridData() : cells_(static_cast<std::size_t>(kGridRows) * kGridCols) {}

const std::string& GridData::TextMatrix(int row, int col) const {
    if (!InGrid(row, col)) return kEmpty;
    return cells_[static_cast<std::size_t>(row) * kGridCols + col];
}

void GridData::SetTextMatrix(int row, int col, std::string text) {
    if (!InGrid(row, col)) return;
    auto& cell = cells_[static_cast<std::size_t>(row) * kGridCols + col];
    if (cell == text) return;
    cell = std::move(text);
    notifyCell(row, col);
}

void GridData::Clear() {
    Batch([this] {
        for (auto& cell : cells_)
            cell.clear();
        batchDirty_ = true;
    });
}

void GridData::SetCurrent(int row, int col) {
    if (!InGrid(row, col)) return;
    Row = RowSel = row;
    Col = ColSel = col;
    if (listener_) listener_->currentChanged();
}

void GridData::Batch(const std::function<void()>& f) {
    ++batchDepth_;
    try {
        f();
    } catch (...) {
        --batchDepth_;
        throw;
    }
    if (--batchDepth_ == 0 && batchDirty_) {
        batchDirty_ = false;
        if (listener_) listener_->reset();
    }
}

void GridData::notifyCell(int row, int col) {
    if (batchDepth_ > 0)
        batchDirty_ = true;
    else if (listener_)
        listener_->cellChanged(row, col);
}

} // namespace de120
