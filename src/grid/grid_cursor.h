// Where the grid's current cell and the other corner of its highlighted block are, as a value
// to keep and put back (an undo step keeps one each side).
#pragma once

#include "grid/grid_data.h"

namespace de120 {

struct GridCursor {
    int row = 1, col = 1, rowSel = 1, colSel = 1;
    static GridCursor of(const GridData& grid) {
        return {grid.currentRow, grid.currentCol, grid.rowSel, grid.colSel};
    }
    void applyTo(GridData& grid) const { grid.setCursor(row, col, rowSel, colSel); }
    bool operator==(const GridCursor&) const = default;
};

} // namespace de120
