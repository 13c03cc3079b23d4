/*
 * Carries out the row commands by way of the row clipboard: cutting and moving first copy the
 * selected block there, then change cells, so the block's texts survive being overwritten. Pasting
 * and both moves share WriteEntries for the cells and SelectBlock for the highlight that follows.
 * Cell changes are grouped in grid.batch. RowsTouched predicts the affected rows and has to be
 * asked before the command runs, since commands may change the selection and current row it reads.
 */
#include "grid/edit_commands.h"

#include <algorithm>

namespace de120 {

namespace {

// The selected rows without the header row.
RowSpan SelectedChannelRows(const RowSelection& sel) {
    // With nothing selected (0, 0) this gives 1..0, over which the callers' loops do nothing.
    return {std::max(sel.startRow, 1), std::min(sel.endRow, kLastChannelRow)};
}

void ClearRow(GridData& grid, int row) {
    for (int c = 1; c <= kClipFields; ++c)
        grid.setCell(row, c, {});
}

// Writes clipboard entries 1..n into rows first, first + 1, ... while within the grid.
// Returns the last row written (first - 1 when none).
int WriteEntries(GridData& grid, int first, const RowClipboard& clip) {
    int last = first - 1;
    for (int k = 1; k <= clip.count(); ++k) {
        const int row = first + k - 1;
        if (row > kLastChannelRow) break;
        // Columns 5 to 14 are written as well; entries made by CutCopy hold empty texts there, so
        // the hidden fields of the target rows are cleared.
        for (int c = 1; c <= kClipFields; ++c)
            grid.setCell(row, c, clip.entry(k).column(c));
        last = row;
    }
    return last;
}

void CopyVisibleFields(GridData& grid, int from, int to) {
    for (int c = ColTag; c <= ColPref; ++c)
        grid.setCell(to, c, grid.cell(from, c));
}

// Shows rows first..last as the highlighted block and makes them the selection.
void SelectBlock(GridData& grid, RowSelection& sel, int first, int last) {
    grid.setCurrent(first, 0);
    grid.rowSel = last;
    grid.colSel = kGridCols - 1;
    // Read back from the grid, so that sel agrees with what the grid took as its block.
    sel.startRow = grid.currentRow;
    sel.endRow = grid.rowSel;
}

RowSpan PasteTargets(const GridData& grid, const RowClipboard& clip) {
    if (clip.empty() || grid.currentRow < 1) return {};
    // At row 639 four entries would reach 642, so the span ends at 640. WriteEntries stops at the
    // same row.
    return {grid.currentRow, std::min(grid.currentRow + clip.count() - 1, kLastChannelRow)};
}

} // namespace

void CutCopy(const GridData& grid, const RowSelection& sel, RowClipboard& clip) {
    clip.clear();
    const RowSpan rows = SelectedChannelRows(sel);
    for (int r = rows.first; r <= rows.last; ++r) {
        ClipRow entry;
        for (int c = ColTag; c <= ColPref; ++c)
            entry.column(c) = grid.cell(r, c);
        clip.append(std::move(entry));
    }
}

void Copy(const GridData& grid, const RowSelection& sel, RowClipboard& clip) {
    CutCopy(grid, sel, clip);
}

void Cut(GridData& grid, const RowSelection& sel, RowClipboard& clip) {
    // The copy must come first, since the loop below empties the very cells it reads.
    CutCopy(grid, sel, clip);
    const RowSpan rows = SelectedChannelRows(sel);
    grid.batch([&] {
        for (int r = rows.first; r <= rows.last; ++r)
            ClearRow(grid, r);
    });
    grid.setCurrent(grid.currentRow, 1);
}

bool PasteNeedsConfirmation(const GridData& grid, const RowClipboard& clip) {
    const RowSpan targets = PasteTargets(grid, clip);
    for (int r = targets.first; r <= targets.last; ++r)
        if (!grid.cell(r, ColTag).empty() || !grid.cell(r, ColFreq).empty()) return true;
    return false;
}

PasteOutcome Paste(GridData& grid, RowSelection& sel, const RowClipboard& clip,
                   const std::function<bool()>& confirmOverwrite) {
    // A current row on the header (possible only with no block selected) has nowhere to paste.
    if (PasteTargets(grid, clip).empty()) return PasteOutcome::Nothing;
    if (PasteNeedsConfirmation(grid, clip) && !(confirmOverwrite && confirmOverwrite()))
        return PasteOutcome::Declined;
    const int first = grid.currentRow;
    int last = first;
    grid.batch([&] { last = WriteEntries(grid, first, clip); });
    SelectBlock(grid, sel, first, last);
    return PasteOutcome::Pasted;
}

void MoveDown(GridData& grid, RowSelection& sel, RowClipboard& clip) {
    if (sel.startRow == 0) return;
    // The clipboard is replaced even when the block already ends on row 640 and the move stops at
    // the next line.
    CutCopy(grid, sel, clip);
    if (sel.endRow > kGridRows - 2) return;
    const int start = sel.startRow, end = sel.endRow;
    grid.batch([&] {
        // The neighbour is copied before the block lands on it. For block 3..5, row 6 goes to row
        // 3, then the entries fill rows 4..6; the other order would lose row 6.
        CopyVisibleFields(grid, end + 1, start);
        WriteEntries(grid, start + 1, clip);
    });
    SelectBlock(grid, sel, start + 1, end + 1);
}

void MoveUp(GridData& grid, RowSelection& sel, RowClipboard& clip) {
    // Runs before the test, so without a selection the clipboard ends up empty, unlike in
    // MoveDown.
    CutCopy(grid, sel, clip);
    if (sel.startRow < 2) return;
    const int start = sel.startRow, end = sel.endRow;
    grid.batch([&] {
        // For block 3..5, row 2 goes to row 5, then the entries fill rows 2..4.
        CopyVisibleFields(grid, start - 1, end);
        WriteEntries(grid, start - 1, clip);
    });
    SelectBlock(grid, sel, start - 1, end - 1);
}

void DeleteRows(GridData& grid, const RowSelection& sel) {
    const RowSpan rows = SelectedChannelRows(sel);
    grid.batch([&] {
        for (int r = rows.first; r <= rows.last; ++r)
            ClearRow(grid, r);
    });
}

bool EditEntriesEnabled(const RowSelection& sel) {
    return sel.startRow != 0;
}

RowSpan RowsTouched(EditCommand command, const GridData& grid, const RowSelection& sel,
                    const RowClipboard& clip) {
    switch (command) {
    case EditCommand::Copy:
        return {};
    case EditCommand::Cut:
    case EditCommand::Delete:
        return SelectedChannelRows(sel);
    case EditCommand::Paste:
        return PasteTargets(grid, clip);
    case EditCommand::MoveDown:
        // These conditions must match those in MoveDown and MoveUp, or a change would go
        // unrecorded. Block 3..5 touches 3..6 moving down and 2..5 moving up.
        if (sel.startRow == 0 || sel.endRow > kGridRows - 2) return {};
        return {sel.startRow, sel.endRow + 1};
    case EditCommand::MoveUp:
        if (sel.startRow < 2) return {};
        return {sel.startRow - 1, sel.endRow};
    }
    return {};
}

} // namespace de120
