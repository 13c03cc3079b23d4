// Where the grid's current cell and the other corner of its highlighted block are, as a value
// to keep and put back (an undo step keeps one each side).
#pragma once

#include "grid/grid_data.h"

namespace de120 {

struct GridCursor {
    int Row = 1, Col = 1, RowSel = 1, ColSel = 1;
    static GridCursor Of(const GridData& grid) {
        return {grid.Row, grid.Col, grid.RowSel, grid.ColSel};
    }
    void ApplyTo(GridData& grid) const {
        grid.SetCurrent(Row, Col);
        grid.RowSel = RowSel;
        grid.ColSel = ColSel;
    }
    bool operator==(const GridCursor&) const = default;
};

} // namespace de120
