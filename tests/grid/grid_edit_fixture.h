// A channel grid with a few rows filled, for the edit-rule tests.
#pragma once

#include "grid/edit_commands.h"
#include "grid/grid_data.h"
#include "grid/grid_mapping.h"

#include <string>

namespace de120::test {

struct RowTexts {
    std::string tag, freq, mode, pref;
    bool operator==(const RowTexts&) const = default;
};

inline void FillRow(GridData& grid, int row, const RowTexts& t, const std::string& hidden = {}) {
    grid.setCell(row, ColTag, t.tag);
    grid.setCell(row, ColFreq, t.freq);
    grid.setCell(row, ColMode, t.mode);
    grid.setCell(row, ColPref, t.pref);
    grid.setCell(row, ColStep, hidden);
}

inline RowTexts RowOf(const GridData& grid, int row) {
    return {grid.cell(row, ColTag), grid.cell(row, ColFreq), grid.cell(row, ColMode),
            grid.cell(row, ColPref)};
}

// Rows 1..640 of a fresh grid, each with a distinct tag and frequency ("R<row>", "1<row>.00000"),
// and the hidden step column set, so that any misplaced row shows.
inline GridData NumberedGrid() {
    GridData grid;
    ResetGrid(grid);
    for (int r = 1; r <= 640; ++r)
        FillRow(grid, r, {"R" + std::to_string(r), "1" + std::to_string(r) + ".00000", "NFM", "On"},
                "0" + std::to_string(r % 10));
    return grid;
}

inline RowTexts Numbered(int row) {
    return {"R" + std::to_string(row), "1" + std::to_string(row) + ".00000", "NFM", "On"};
}

// Runs one row command as the window does; Paste's overwrite question is answered Yes.
inline void RunCommand(EditCommand command, GridData& grid, RowSelection& sel, RowClipboard& clip) {
    switch (command) {
    case EditCommand::Copy:
        Copy(grid, sel, clip);
        break;
    case EditCommand::Cut:
        Cut(grid, sel, clip);
        break;
    case EditCommand::Paste:
        Paste(grid, sel, clip, [] { return true; });
        break;
    case EditCommand::MoveDown:
        MoveDown(grid, sel, clip);
        break;
    case EditCommand::MoveUp:
        MoveUp(grid, sel, clip);
        break;
    case EditCommand::Delete:
        DeleteRows(grid, sel);
        break;
    }
}

} // namespace de120::test
