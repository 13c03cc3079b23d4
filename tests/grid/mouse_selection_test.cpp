/*
 * Plays mouse presses and releases on a numbered grid and checks the selected block of rows, the
 * current cell and the cell text kept for copying. A left release on a data cell stores its text
 * and column; a later right press in the same column writes that text into the pressed row.
 * Dragging within the number column selects rows instead, and a right press there can ask for the
 * edit menu. Each case starts with a new Mouse, because this state carries over from click to
 * click.
 */
#include "grid/mouse_selection.h"
#include "grid_edit_fixture.h"

#include <gtest/gtest.h>

using namespace de120;
using namespace de120::test;

namespace {

struct Mouse {
    GridData grid = NumberedGrid();
    MouseSelection mouse;
    RowSelection sel;

    // MouseDown gets the grid itself, while MouseUp works on a GridCursor taken after the press;
    // without applyTo, a current cell moved by the release would not reach the grid. When the
    // press asks for the edit menu no release is played, so the selection stays as it was.
    PressAction Click(int button, int pressRow, int pressCol, int releaseRow, int releaseCol) {
        const PressAction a = MouseDown(grid, mouse, button, pressRow, pressCol);
        if (a != PressAction::OpenEditMenu) {
            GridCursor cursor = GridCursor::of(grid);
            MouseUp(grid, cursor, mouse, sel, button, releaseRow, releaseCol);
            cursor.applyTo(grid);
        }
        return a;
    }
    PressAction Click(int button, int row, int col) { return Click(button, row, col, row, col); }
};

} // namespace

TEST(MouseSelection, NumberColumnPressAndReleaseSelectTheBlock) {
    struct Case {
        int button, pressRow, releaseRow;
        RowSelection expected;
    };
    const Case cases[] = {
        {LeftButton, 12, 5, {5, 12}}, {LeftButton, 5, 12, {5, 12}}, {LeftButton, 7, 7, {7, 7}},
        {LeftButton, 0, 0, {0, 0}}, // the top-left header cell: no selection
        {LeftButton, 3, 0, {0, 3}}, // dragged onto the header: counts as no selection
        {RightButton, 9, 4, {4, 9}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.pressRow << "->" << c.releaseRow);
        Mouse m;
        // Coming from a data cell, the right-button case is a first click in the number column,
        // which selects instead of opening the menu.
        m.grid.setCurrent(2, 2); // working on a data cell before
        m.Click(c.button, c.pressRow, 0, c.releaseRow, 0);
        EXPECT_EQ(m.sel, c.expected);
        EXPECT_EQ(m.mouse.selectionStyle, 1);
        // The pressed row stays current wherever the button is released: dragging from 12 to 5
        // selects 5 to 12 but leaves row 12 current.
        EXPECT_EQ(m.grid.currentRow, c.pressRow);
        EXPECT_EQ(m.grid.currentCol, 0);
    }
}

TEST(MouseSelection, ReleaseOnADataCellClearsTheBlockAndRemembersTheCell) {
    Mouse m;
    m.Click(LeftButton, 4, 0, 8, 0);
    ASSERT_EQ(m.sel, (RowSelection{4, 8}));
    m.Click(LeftButton, 20, 2, 21, 2); // pressed on 20, released on 21
    EXPECT_EQ(m.sel, (RowSelection{}));
    EXPECT_EQ(m.mouse.selectionStyle, 0);
    EXPECT_EQ(m.grid.currentRow, 21);
    // Numbered frequencies put a 1 before the row number, so 121.00000 comes from row 21: the
    // released cell counts, not the pressed one.
    EXPECT_EQ(m.mouse.lastCellText, "121.00000");
    EXPECT_EQ(m.mouse.lastCellCol, 2);

    m.Click(RightButton, 30, 1); // a right release clears the block but remembers nothing
    EXPECT_EQ(m.mouse.lastCellText, "121.00000");
    EXPECT_EQ(m.mouse.lastCellCol, 2);
}

TEST(MouseSelection, SecondRightClickInTheNumberColumnOpensTheMenu) {
    Mouse m;
    m.Click(LeftButton, 20, 2);
    EXPECT_EQ(m.Click(RightButton, 6, 0), PressAction::MovedCurrent); // first: moves and selects
    EXPECT_EQ(m.sel, (RowSelection{6, 6}));
    EXPECT_EQ(m.Click(RightButton, 9, 0), PressAction::OpenEditMenu); // second: the menu
    EXPECT_EQ(m.grid.currentRow, 6);                                  // the current cell stays
    EXPECT_EQ(m.sel, (RowSelection{6, 6}));
}

TEST(MouseSelection, RightClickCopiesTheRememberedText) {
    struct Case {
        const char* name;
        int leftRow, leftCol;   // the cell released on with the left button
        int rightRow, rightCol; // the right press
        RowTexts targetBefore;  // what the right-clicked row holds before
        RowTexts targetAfter;
        bool copied;
    };
    const RowTexts full{"OLD", "150.00000", "AM", "On"};
    // A frequency copied into a row without a mode also fills in NFM and Off, even when the copied
    // text is empty; a row with a mode keeps its mode and pref. An empty text overwrites only a
    // tag, yet the press still counts as a copy.
    const Case cases[] = {
        {"frequency into a row with a mode",
         3,
         2,
         40,
         2,
         full,
         {"OLD", "13.00000", "AM", "On"},
         true},
        {"frequency into an empty row", 3, 2, 40, 2, {}, {"", "13.00000", "NFM", "Off"}, true},
        {"tag", 3, 1, 40, 1, full, {"R3", "150.00000", "AM", "On"}, true},
        {"mode", 3, 3, 40, 3, {"A", "1.00000", "WFM", ""}, {"A", "1.00000", "NFM", ""}, true},
        {"another column copies nothing", 3, 2, 40, 1, full, full, false},
        {"empty text empties a tag", 500, 1, 40, 1, full, {"", "150.00000", "AM", "On"}, true},
        {"empty text leaves a frequency", 500, 2, 40, 2, full, full, true},
        {"empty text leaves a mode", 500, 3, 40, 3, full, full, true},
        {"empty text leaves a pref", 500, 4, 40, 4, full, full, true},
        {"empty frequency still sets the mode",
         500,
         2,
         40,
         2,
         {"T", "", "", ""},
         {"T", "", "NFM", "Off"},
         true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Mouse m;
        FillRow(m.grid, 500, {});
        FillRow(m.grid, 40, c.targetBefore);
        m.Click(LeftButton, c.leftRow, c.leftCol);
        // Asked before the press, this gives the row about to be written, including the cases
        // where an empty text changes nothing.
        EXPECT_EQ(RowTouchedByPress(m.mouse, RightButton, c.rightRow, c.rightCol),
                  c.copied ? c.rightRow : 0);
        const PressAction a = m.Click(RightButton, c.rightRow, c.rightCol);
        EXPECT_EQ(a, c.copied ? PressAction::CopiedCell : PressAction::MovedCurrent);
        EXPECT_EQ(RowOf(m.grid, 40), c.targetAfter);
        EXPECT_EQ(m.grid.currentRow, c.rightRow);
        EXPECT_EQ(m.grid.currentCol, c.rightCol);
    }
}

TEST(MouseSelection, NothingIsCopiedBeforeAnyLeftClickOrOntoTheHeader) {
    Mouse m;
    const RowTexts row40 = RowOf(m.grid, 40);
    EXPECT_EQ(m.Click(RightButton, 40, 2), PressAction::MovedCurrent); // lastCellCol is 0
    EXPECT_EQ(RowOf(m.grid, 40), row40);
    m.Click(LeftButton, 3, 2);
    // The column matches the remembered one now, so it is row 0 that stops the copy.
    EXPECT_EQ(m.Click(RightButton, 0, 2), PressAction::MovedCurrent);
    EXPECT_EQ(m.grid.cell(0, 2), "Freq");
}

// A left click on a column title followed by a right click on a channel's frequency would write
// "Freq" there, and the next save would store the channel as empty: the title is not remembered.
TEST(MouseSelection, AClickOnAColumnTitleIsNotACopySource) {
    Mouse m;
    m.Click(LeftButton, 3, 2);
    m.Click(LeftButton, 0, 2);
    EXPECT_EQ(m.mouse.lastCellText, "");
    // Clearing the text alone would not be enough, since an empty text in the same column still
    // counts as a copy; column 0 matches no data column.
    EXPECT_EQ(m.mouse.lastCellCol, 0);
    EXPECT_EQ(m.Click(RightButton, 40, 2), PressAction::MovedCurrent);
    EXPECT_EQ(RowOf(m.grid, 40), Numbered(40));
}
