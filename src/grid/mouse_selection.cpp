#include "grid/mouse_selection.h"

#include <algorithm>

namespace de120 {

namespace {
// The press makes the pressed cell current first, so its column is the one compared.
bool WouldCopy(const MouseSelection& mouse, int button, int row, int col) {
    return button == RightButton && row != 0 && col != 0 && col == mouse.lastCellCol;
}
} // namespace

PressAction MouseDown(GridData& grid, MouseSelection& mouse, int button, int row, int col) {
    mouse.selectionStyle = col == 0 ? 1 : 0;
    if (button == RightButton && col == 0 && grid.currentCol == 0) return PressAction::OpenEditMenu;
    grid.setCurrent(row, col);
    if (!WouldCopy(mouse, button, row, col)) return PressAction::MovedCurrent;
    if (!mouse.lastCellText.empty())
        grid.setCurrentText(mouse.lastCellText);
    else if (col == ColTag)
        grid.setCurrentText({});
    if (col == ColFreq && grid.cell(row, ColMode).empty()) {
        grid.setCell(row, ColMode, "NFM");
        grid.setCell(row, ColPref, "Off");
    }
    return PressAction::CopiedCell;
}

void MouseUp(const GridData& grid, GridCursor& cursor, MouseSelection& mouse, RowSelection& sel,
             int button, int row, int col) {
    if (cursor.col == 0) {
        sel.startRow = std::min(cursor.row, row);
        sel.endRow = std::max(cursor.row, row);
        return;
    }
    sel = {};
    if (button != LeftButton) return;
    if (row >= 0 && row < kGridRows && col >= 0 && col < kGridCols) cursor = {row, col, row, col};
    if (row == 0) {
        // A column title is no channel data: remembering it would let the next right click write
        // "Freq" into a frequency cell, which the next save stores as an empty channel.
        mouse.lastCellText.clear();
        mouse.lastCellCol = 0;
        return;
    }
    mouse.lastCellText = grid.cell(cursor.row, cursor.col);
    mouse.lastCellCol = cursor.col;
}

int RowTouchedByPress(const MouseSelection& mouse, int button, int row, int col) {
    return WouldCopy(mouse, button, row, col) ? row : 0;
}

} // namespace de120
