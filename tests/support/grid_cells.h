// Every cell text of a grid in row order, to compare whole grids in tests.
#pragma once

#include "grid/grid_data.h"

#include <string>
#include <vector>

namespace de120::test {

inline std::vector<std::string> AllCells(const GridData& grid) {
    std::vector<std::string> out;
    out.reserve(static_cast<std::size_t>(grid.rowCount()) * grid.columnCount());
    for (int r = 0; r < grid.rowCount(); ++r)
        for (int c = 0; c < grid.columnCount(); ++c)
            out.push_back(grid.cell(r, c));
    return out;
}

} // namespace de120::test
