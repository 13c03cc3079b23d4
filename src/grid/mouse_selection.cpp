#include "grid/mouse_selection.h"

#include <algorithm>

namespace de120 {

namespace {
// The press makes the pressed cell current first, so its column is the one compared.
bool WouldCopy(const MouseSelection& mouse, int Button, int MouseRow, int MouseCol) {
    return Button == RightButton && MouseRow != 0 && MouseCol != 0 && MouseCol == mouse.LastCellCol;
}
} // namespace

PressAction MouseDown(GridData& grid, MouseSelection& mouse, int Button, int MouseRow,
                      int MouseCol) {
    mouse.SelectionStyle = MouseCol == 0 ? 1 : 0;
    if (Button == RightButton && MouseCol == 0 && grid.Col == 0) return PressAction::OpenEditMenu;
    grid.SetCurrent(MouseRow, MouseCol);
    if (!WouldCopy(mouse, Button, MouseRow, MouseCol)) return PressAction::MovedCurrent;
    if (!mouse.LastCellText.empty())
        grid.SetText(mouse.LastCellText);
    else if (MouseCol == ColTag)
        grid.SetText({});
    if (MouseCol == ColFreq && grid.TextMatrix(MouseRow, ColMode).empty()) {
        grid.SetTextMatrix(MouseRow, ColMode, "NFM");
        grid.SetTextMatrix(MouseRow, ColPref, "Off");
    }
    return PressAction::CopiedCell;
}

void MouseUp(GridData& grid, MouseSelection& mouse, RowSelection& sel, int Button, int MouseRow,
             int MouseCol) {
    if (grid.Col == 0) {
        sel.SelStartRow = std::min(grid.Row, MouseRow);
        sel.SelEndRow = std::max(grid.Row, MouseRow);
        return;
    }
    sel = {};
    if (Button != LeftButton) return;
    grid.SetCurrent(MouseRow, MouseCol);
    if (MouseRow == 0) {
        // A column title is no channel data: remembering it would let the next right click write
        // "Freq" into a frequency cell, which the next save stores as an empty channel.
        mouse.LastCellText.clear();
        mouse.LastCellCol = 0;
        return;
    }
    mouse.LastCellText = grid.Text();
    mouse.LastCellCol = grid.Col;
}

int RowTouchedByPress(const MouseSelection& mouse, int Button, int MouseRow, int MouseCol) {
    return WouldCopy(mouse, Button, MouseRow, MouseCol) ? MouseRow : 0;
}

} // namespace de120
