// The mouse rules of the channel grid: the block of rows chosen in the number column, the cell
// last released on with the left button, and the right-click copy of its text into another cell
// of the same column. No widgets here: the view passes in the button and the cell under the
// pointer (row, col; MouseRow and MouseCol of the grid's events).
#pragma once

#include "grid/edit_commands.h"
#include "grid/grid_cursor.h"
#include "grid/grid_data.h"

#include <string>

namespace de120 {

enum MouseButton { LeftButton = 1, RightButton = 2 };

struct MouseSelection {
    // 1 while the last press was in the number column (whole rows highlighted), else 0.
    int selectionStyle = 0;
    // The text and column of the cell last released on with the left button.
    std::string lastCellText;
    int lastCellCol = 0;
};

enum class PressAction {
    MovedCurrent, // the current cell is now the pressed cell
    CopiedCell,   // as MovedCurrent, and a right-click copy was applied to the pressed cell
    OpenEditMenu, // show the Edit Channels menu at the pointer; the current cell stays
};

// MouseDown: sets selectionStyle; a right press in the number column while the current column is
// already 0 asks for the menu; otherwise moves the current cell to the pressed one and, for a
// right press on a data cell of the column last released on, copies lastCellText into it (an
// empty remembered text empties only a tag cell) and gives a frequency row without a mode
// "NFM" and "Off".
PressAction MouseDown(GridData& grid, MouseSelection& mouse, int button, int row, int col);

// MouseUp: after a press in the number column the block from the pressed row to row
// becomes the selection (either button); otherwise the selection is cleared and, for the left
// button, the released cell becomes current in cursor and is remembered (a release on the
// header row remembers nothing, so that no right click copies a column title). grid gives the
// texts; a release changes none.
void MouseUp(const GridData& grid, GridCursor& cursor, MouseSelection& mouse, RowSelection& sel,
             int button, int row, int col);

// The row a right press would change with its copy, or 0 when it changes nothing (for undo).
int RowTouchedByPress(const MouseSelection& mouse, int button, int row, int col);

} // namespace de120
