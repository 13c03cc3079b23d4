#include "grid/mouse_selection.h"

#include <algorithm>

namespace de120 {

namespace {
// The press makes the pressed cell current first, so its column is the one compared.
bool WouldCopy(const MouseSelection& mouse, int button, int row, int col) {
    return button == RightButton && row != 0 && col != 0 && col == mouse.LastCellCol;
}
} // namespace

PressAction MouseDown(GridData& grid, MouseSelection& mouse, int button, int row, int col) {
    mouse.SelectionStyle = col == 0 ? 1 : 0;
    if (button == RightButton && col == 0 && grid.Col == 0) return PressAction::OpenEditMenu;
    grid.SetCurrent(row, col);
    if (!WouldCopy(mouse, button, row, col)) return PressAction::MovedCurrent;
    if (!mouse.LastCellText.empty())
        grid.SetText(mouse.LastCellText);
    else if (col == ColTag)
        grid.SetText({});
    if (col == ColFreq && grid.cell(row, ColMode).empty()) {
        grid.setCell(row, ColMode, "NFM");
        grid.setCell(row, ColPref, "Off");
    }
    return PressAction::CopiedCell;
}

void MouseUp(const GridData& grid, GridCursor& cursor, MouseSelection& mouse, RowSelection& sel,
             int button, int row, int col) {
    if (cursor.Col == 0) {
        sel.SelStartRow = std::min(cursor.Row, row);
        sel.SelEndRow = std::max(cursor.Row, row);
        return;
    }
    sel = {};
    if (button != LeftButton) return;
    if (row >= 0 && row < kGridRows && col >= 0 && col < kGridCols) cursor = {row, col, row, col};
    if (row == 0) {
        // A column title is no channel data: remembering it would let the next right click write
        // "Freq" into a frequency cell, which the next save stores as an empty channel.
        mouse.LastCellText.clear();
        mouse.LastCellCol = 0;
        return;
    }
    mouse.LastCellText = grid.cell(cursor.Row, cursor.Col);
    mouse.LastCellCol = cursor.Col;
}

int RowTouchedByPress(const MouseSelection& mouse, int button, int row, int col) {
    return WouldCopy(mouse, button, row, col) ? row : 0;
}

} // namespace de120
