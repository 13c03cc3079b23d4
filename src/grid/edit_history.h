// Undo and redo of changes to the channel grid's cells. A step holds the exact texts each changed
// cell had before and after, plus the current cell and row selection on either side, so undoing
// brings back every text byte for byte. Steps are recorded around a change: Begin remembers the
// rows the change may touch, Commit keeps the cells that differ.
#pragma once

#include "grid/edit_commands.h"
#include "grid/grid_data.h"

#include <cstddef>
#include <deque>
#include <string>
#include <vector>

namespace de120 {

// Where the grid's current cell and highlighted block were.
struct GridCursor {
    int Row = 1, Col = 1, RowSel = 1, ColSel = 1;
    static GridCursor Of(const GridData& grid) {
        return {grid.Row, grid.Col, grid.RowSel, grid.ColSel};
    }
    void ApplyTo(GridData& grid) const;
    bool operator==(const GridCursor&) const = default;
};

struct CellChange {
    int row = 0, col = 0;
    std::string before, after;
};

struct EditStep {
    std::vector<CellChange> changes;
    GridCursor cursorBefore, cursorAfter;
    RowSelection selBefore, selAfter;
};

class EditHistory {
  public:
    explicit EditHistory(std::size_t maxSteps = 1000) : maxSteps_(maxSteps) {}

    // Starts recording a change that may touch columns 1..14 of rows first..last (an empty span
    // records nothing). A step already open is committed first.
    void Begin(const GridData& grid, RowSpan rows, const RowSelection& sel);
    // Ends the open step: keeps it when any remembered cell differs now (and then drops the redo
    // steps). Returns whether a step was kept.
    bool Commit(const GridData& grid, const RowSelection& sel);
    bool InStep() const { return open_; }
    // The rows of the open step.
    RowSpan StepRows() const { return open_ ? rows_ : RowSpan{}; }

    bool CanUndo() const { return !undo_.empty(); }
    bool CanRedo() const { return !redo_.empty(); }

    enum class Result { Done, NothingToDo, Stale };
    // Puts back the texts before the last step, and its cursor and selection. When a cell no longer
    // holds the text the step left there (the grid was changed behind the history's back), nothing
    // is changed, the whole history is dropped and the result is Stale.
    Result Undo(GridData& grid, RowSelection& sel);
    // The same in the other direction for the last undone step.
    Result Redo(GridData& grid, RowSelection& sel);

    // Forgets every step (a new image was opened or read); an open step is dropped too.
    void Clear();

    std::size_t UndoCount() const { return undo_.size(); }
    std::size_t RedoCount() const { return redo_.size(); }

  private:
    std::size_t maxSteps_;
    std::deque<EditStep> undo_, redo_;
    bool open_ = false;
    RowSpan rows_;
    std::vector<std::string> saved_; // columns 1..14 of rows_, row by row
    GridCursor cursorBefore_;
    RowSelection selBefore_;
};

} // namespace de120
