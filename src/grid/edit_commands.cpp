#include "grid/edit_commands.h"

#include <algorithm>

namespace de120 {

namespace {

// The selected rows without the header row.
RowSpan SelectedChannelRows(const RowSelection& sel) {
    return {std::max(sel.SelStartRow, 1), std::min(sel.SelEndRow, kLastChannelRow)};
}

void ClearRow(GridData& grid, int row) {
    for (int c = 1; c <= kClipFields; ++c)
        grid.setCell(row, c, {});
}

// Writes clipboard entries 1..n into rows first, first + 1, ... while within the grid.
// Returns the last row written (first - 1 when none).
int WriteEntries(GridData& grid, int first, const RowClipboard& clip) {
    int last = first - 1;
    for (int k = 1; k <= clip.Count(); ++k) {
        const int row = first + k - 1;
        if (row > kLastChannelRow) break;
        for (int c = 1; c <= kClipFields; ++c)
            grid.setCell(row, c, clip.Entry(k).Column(c));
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
    grid.SetCurrent(first, 0);
    grid.RowSel = last;
    grid.ColSel = kGridCols - 1;
    sel.SelStartRow = grid.Row;
    sel.SelEndRow = grid.RowSel;
}

RowSpan PasteTargets(const GridData& grid, const RowClipboard& clip) {
    if (clip.Empty() || grid.Row < 1) return {};
    return {grid.Row, std::min(grid.Row + clip.Count() - 1, kLastChannelRow)};
}

} // namespace

void CutCopy(const GridData& grid, const RowSelection& sel, RowClipboard& clip) {
    clip.Clear();
    const RowSpan rows = SelectedChannelRows(sel);
    for (int r = rows.first; r <= rows.last; ++r) {
        ClipRow entry;
        for (int c = ColTag; c <= ColPref; ++c)
            entry.Column(c) = grid.cell(r, c);
        clip.Append(std::move(entry));
    }
}

void Copy(const GridData& grid, const RowSelection& sel, RowClipboard& clip) {
    CutCopy(grid, sel, clip);
}

void Cut(GridData& grid, const RowSelection& sel, RowClipboard& clip) {
    CutCopy(grid, sel, clip);
    const RowSpan rows = SelectedChannelRows(sel);
    grid.Batch([&] {
        for (int r = rows.first; r <= rows.last; ++r)
            ClearRow(grid, r);
    });
    grid.SetCurrent(grid.Row, 1);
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
    if (PasteTargets(grid, clip).Empty()) return PasteOutcome::Nothing;
    if (PasteNeedsConfirmation(grid, clip) && !(confirmOverwrite && confirmOverwrite()))
        return PasteOutcome::Declined;
    const int first = grid.Row;
    int last = first;
    grid.Batch([&] { last = WriteEntries(grid, first, clip); });
    SelectBlock(grid, sel, first, last);
    return PasteOutcome::Pasted;
}

void MoveDown(GridData& grid, RowSelection& sel, RowClipboard& clip) {
    if (sel.SelStartRow == 0) return;
    CutCopy(grid, sel, clip);
    if (sel.SelEndRow > kGridRows - 2) return;
    const int start = sel.SelStartRow, end = sel.SelEndRow;
    grid.Batch([&] {
        CopyVisibleFields(grid, end + 1, start);
        WriteEntries(grid, start + 1, clip);
    });
    SelectBlock(grid, sel, start + 1, end + 1);
}

void MoveUp(GridData& grid, RowSelection& sel, RowClipboard& clip) {
    CutCopy(grid, sel, clip);
    if (sel.SelStartRow < 2) return;
    const int start = sel.SelStartRow, end = sel.SelEndRow;
    grid.Batch([&] {
        CopyVisibleFields(grid, start - 1, end);
        WriteEntries(grid, start - 1, clip);
    });
    SelectBlock(grid, sel, start - 1, end - 1);
}

void DeleteRows(GridData& grid, const RowSelection& sel) {
    const RowSpan rows = SelectedChannelRows(sel);
    grid.Batch([&] {
        for (int r = rows.first; r <= rows.last; ++r)
            ClearRow(grid, r);
    });
}

bool EditEntriesEnabled(const RowSelection& sel) {
    return sel.SelStartRow != 0;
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
        if (sel.SelStartRow == 0 || sel.SelEndRow > kGridRows - 2) return {};
        return {sel.SelStartRow, sel.SelEndRow + 1};
    case EditCommand::MoveUp:
        if (sel.SelStartRow < 2) return {};
        return {sel.SelStartRow - 1, sel.SelEndRow};
    }
    return {};
}

} // namespace de120
