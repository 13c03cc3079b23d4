// The document's undo history over the row commands, the typing of a cell and the right-click
// copy: every text comes back byte for byte, with the selection and the current cell.
#include "document/document.h"
#include "grid/edit_commands.h"
#include "grid/grid_edit_fixture.h"
#include "grid/mouse_selection.h"
#include "support/grid_cells.h"

#include <gtest/gtest.h>

using namespace de120;
using namespace de120::test;

namespace {

struct Editor {
    Document history;
    const GridData& grid = history.rows();
    RowSelection sel;
    RowClipboard clip;

    Editor() {
        Prepare([](GridData& g) { g = NumberedGrid(); });
        history.setPlaceKeeper(
            [this] {
                return EditPlace{GridCursor::of(grid), sel};
            },
            [this](const EditPlace& place) {
                history.setCursor(place.cursor);
                sel = place.rows;
            });
    }

    // Changes the rows before the steps under test, keeping no step of it.
    void Prepare(const std::function<void(GridData&)>& change) {
        history.editRows("Prepare", {1, kLastChannelRow}, change);
        history.clearHistory();
    }
    void SetCurrent(int row, int col) { history.setCursor({row, col, row, col}); }

    void Run(EditCommand command) {
        history.editRows("Command", RowsTouched(command, grid, sel, clip),
                         [&](GridData& g) { RunCommand(command, g, sel, clip); });
    }
};

using Result = Document::StepResult;

} // namespace

// A sequence of commands undone one by one gives back each earlier grid exactly, and redone one
// by one each later grid; selection and current cell follow.
TEST(DocumentHistory, UndoAndRedoRestoreExactTexts) {
    Editor e;
    // Odd texts that a careless copy would lose: trailing blanks, Latin-1 bytes, hidden columns.
    e.Prepare([](GridData& g) {
        FillRow(g, 11, {"AB  ", "146.52500", "", "Off"}, "1F");
        g.setCell(12, ColTag, "\xC4\xD6 X");
        g.setCell(12, 9, "hidden");
    });

    struct State {
        std::vector<std::string> cells;
        RowSelection sel;
        GridCursor cursor;
    };
    std::vector<State> states;
    auto snap = [&] { states.push_back({AllCells(e.grid), e.sel, GridCursor::of(e.grid)}); };

    e.sel = {10, 12};
    e.SetCurrent(10, 0);
    snap();
    e.Run(EditCommand::MoveDown);
    snap();
    e.Run(EditCommand::Cut);
    snap();
    e.SetCurrent(300, 0);
    e.Run(EditCommand::Paste);
    snap();
    e.Run(EditCommand::MoveUp);
    snap();
    e.Run(EditCommand::Delete);
    snap();
    ASSERT_EQ(e.history.undoCount(), 5u);

    for (int i = static_cast<int>(states.size()) - 2; i >= 0; --i) {
        SCOPED_TRACE(i);
        ASSERT_EQ(e.history.undoStep(), Result::Done);
        EXPECT_EQ(AllCells(e.grid), states[static_cast<std::size_t>(i)].cells);
        EXPECT_EQ(e.sel, states[static_cast<std::size_t>(i)].sel);
    }
    EXPECT_EQ(e.history.undoStep(), Result::NothingToDo);
    EXPECT_EQ(e.grid.cell(12, ColTag), "\xC4\xD6 X");
    EXPECT_EQ(e.grid.cell(11, ColStep), "1F");

    for (std::size_t i = 1; i < states.size(); ++i) {
        SCOPED_TRACE(i);
        ASSERT_EQ(e.history.redoStep(), Result::Done);
        EXPECT_EQ(AllCells(e.grid), states[i].cells);
        EXPECT_EQ(e.sel, states[i].sel);
        EXPECT_EQ(GridCursor::of(e.grid), states[i].cursor);
    }
    EXPECT_EQ(e.history.redoStep(), Result::NothingToDo);
}

TEST(DocumentHistory, StepsWithoutChangesAreNotKeptAndANewStepDropsRedo) {
    Editor e;
    e.sel = {5, 6};
    e.Run(EditCommand::Copy); // touches nothing
    e.sel = {640, 640};
    e.Run(EditCommand::MoveDown); // at the end: changes nothing
    EXPECT_FALSE(e.history.canUndo());

    e.sel = {5, 6};
    e.Run(EditCommand::Delete);
    e.history.undoStep();
    EXPECT_TRUE(e.history.canRedo());
    e.sel = {7, 7};
    e.Run(EditCommand::Delete);
    EXPECT_FALSE(e.history.canRedo());
    EXPECT_EQ(e.history.undoCount(), 1u);
}

// A typed editing session of a frequency cell is one step, including the mode and preference
// it set; a right-click copy is one step.
TEST(DocumentHistory, EditingSessionAndRightClickCopy) {
    Editor e;
    e.Prepare([](GridData& g) { FillRow(g, 50, {}); });
    const auto before = AllCells(e.grid);
    e.history.beginGroup("Edit Freq", {50, 50});
    for (const char* t : {"1", "14", "146", "146.", "146.5"}) // as the editor writes each keystroke
        e.history.editRows("Edit Freq", {50, 50}, [t](GridData& g) {
            g.setCell(50, ColFreq, t);
            g.setCell(50, ColMode, "NFM");
            g.setCell(50, ColPref, "Off");
        });
    e.history.endGroup();
    ASSERT_EQ(e.history.undoCount(), 1u);

    MouseSelection mouse;
    e.history.editRows("Edit Freq", {},
                       [&](GridData& g) { MouseDown(g, mouse, LeftButton, 50, ColFreq); });
    GridCursor cursor = GridCursor::of(e.grid);
    MouseUp(e.grid, cursor, mouse, e.sel, LeftButton, 50, ColFreq);
    e.history.setCursor(cursor);
    const int copyRow = RowTouchedByPress(mouse, RightButton, 51, ColFreq);
    e.history.editRows("Edit Freq", {copyRow, copyRow},
                       [&](GridData& g) { MouseDown(g, mouse, RightButton, 51, ColFreq); });
    ASSERT_EQ(e.history.undoCount(), 2u);
    EXPECT_EQ(e.grid.cell(51, ColFreq), "146.5");

    ASSERT_EQ(e.history.undoStep(), Result::Done);
    EXPECT_EQ(RowOf(e.grid, 51), Numbered(51));
    ASSERT_EQ(e.history.undoStep(), Result::Done);
    EXPECT_EQ(AllCells(e.grid), before);
}

TEST(DocumentHistory, AGridChangedBehindItsBackIsNotOverwritten) {
    Editor e;
    e.sel = {5, 5};
    e.Run(EditCommand::Delete);
    // Written by an edit that names other rows than it changes: its step keeps nothing of row 5.
    e.history.editRows("Elsewhere", {1, 1}, [](GridData& g) { g.setCell(5, ColTag, "NEW"); });
    EXPECT_EQ(e.history.undoStep(), Result::Stale);
    EXPECT_EQ(e.grid.cell(5, ColTag), "NEW");
    EXPECT_EQ(e.grid.cell(5, ColFreq), "");
    EXPECT_FALSE(e.history.canUndo());
    EXPECT_FALSE(e.history.canRedo());
}

TEST(DocumentHistory, ClearForgetsEverythingAndTheOldestStepsGo) {
    Editor e;
    e.history.setHistoryLimit(3);
    for (int r = 1; r <= 5; ++r) {
        e.sel = {r, r};
        e.Run(EditCommand::Delete);
    }
    EXPECT_EQ(e.history.undoCount(), 3u);
    while (e.history.undoStep() == Result::Done) {
    }
    EXPECT_EQ(RowOf(e.grid, 3), Numbered(3));
    EXPECT_EQ(RowOf(e.grid, 2), (RowTexts{})); // beyond the kept steps
    e.history.beginGroup("Edit Tag", {9, 9});
    e.history.clearHistory();
    EXPECT_FALSE(e.history.inGroup());
    EXPECT_FALSE(e.history.canUndo());
    EXPECT_FALSE(e.history.canRedo());
}
