/*
 * Records grid changes as before and after texts and replays them in either direction. Begin takes
 * a snapshot of the rows, the caller changes the grid, and Commit compares the two; a change
 * outside the rows given to Begin goes unnoticed. Undo and Redo pass steps between two stacks
 * whose newest entries are at the back.
 */
#include "grid/edit_history.h"

#include <algorithm>

namespace de120 {

void GridCursor::ApplyTo(GridData& grid) const {
    grid.SetCurrent(Row, Col);
    // Set after SetCurrent, so the saved block stands whatever that call does to it.
    grid.RowSel = RowSel;
    grid.ColSel = ColSel;
}

void EditHistory::Begin(const GridData& grid, RowSpan rows, const RowSelection& sel) {
    if (open_) Commit(grid, sel);
    rows.first = std::max(rows.first, 1);
    rows.last = std::min(rows.last, kLastChannelRow);
    if (rows.Empty()) return;
    open_ = true;
    rows_ = rows;
    cursorBefore_ = GridCursor::Of(grid);
    selBefore_ = sel;
    saved_.clear();
    saved_.reserve(static_cast<std::size_t>(rows.last - rows.first + 1) * kClipFields);
    for (int r = rows.first; r <= rows.last; ++r)
        for (int c = 1; c <= kClipFields; ++c)
            saved_.push_back(grid.TextMatrix(r, c));
}

bool EditHistory::Commit(const GridData& grid, const RowSelection& sel) {
    if (!open_) return false;
    open_ = false;
    EditStep step;
    // Runs in the order Begin saved the cells; it must advance for unchanged cells too, or the
    // texts would pair with the wrong cells.
    std::size_t i = 0;
    for (int r = rows_.first; r <= rows_.last; ++r)
        for (int c = 1; c <= kClipFields; ++c, ++i)
            if (grid.TextMatrix(r, c) != saved_[i])
                step.changes.push_back({r, c, std::move(saved_[i]), grid.TextMatrix(r, c)});
    saved_.clear();
    if (step.changes.empty()) return false;
    step.cursorBefore = cursorBefore_;
    step.cursorAfter = GridCursor::Of(grid);
    step.selBefore = selBefore_;
    step.selAfter = sel;
    undo_.push_back(std::move(step));
    // The oldest step goes first, so the latest ones remain undoable.
    if (undo_.size() > maxSteps_) undo_.pop_front();
    redo_.clear();
    return true;
}

namespace {
// Applies a step in one direction when every cell still holds the text of the other.
bool Apply(GridData& grid, const EditStep& step, bool backwards) {
    // The whole step is checked before the first write, so a mismatch never leaves it half
    // applied.
    for (const auto& ch : step.changes)
        if (grid.TextMatrix(ch.row, ch.col) != (backwards ? ch.after : ch.before)) return false;
    grid.Batch([&] {
        for (const auto& ch : step.changes)
            grid.SetTextMatrix(ch.row, ch.col, backwards ? ch.before : ch.after);
    });
    return true;
}
} // namespace

EditHistory::Result EditHistory::Undo(GridData& grid, RowSelection& sel) {
    // An open change becomes a step of its own and is the one undone.
    if (open_) Commit(grid, sel);
    if (undo_.empty()) return Result::NothingToDo;
    EditStep step = std::move(undo_.back());
    undo_.pop_back();
    if (!Apply(grid, step, true)) {
        // Older steps build on texts that are no longer certain, so they go as well.
        Clear();
        return Result::Stale;
    }
    step.cursorBefore.ApplyTo(grid);
    sel = step.selBefore;
    redo_.push_back(std::move(step));
    return Result::Done;
}

EditHistory::Result EditHistory::Redo(GridData& grid, RowSelection& sel) {
    // If this keeps a step, the redo steps are dropped and the result is NothingToDo.
    if (open_) Commit(grid, sel);
    if (redo_.empty()) return Result::NothingToDo;
    EditStep step = std::move(redo_.back());
    redo_.pop_back();
    if (!Apply(grid, step, false)) {
        Clear();
        return Result::Stale;
    }
    step.cursorAfter.ApplyTo(grid);
    sel = step.selAfter;
    undo_.push_back(std::move(step));
    return Result::Done;
}

void EditHistory::Clear() {
    undo_.clear();
    redo_.clear();
    open_ = false;
    saved_.clear();
}

} // namespace de120
