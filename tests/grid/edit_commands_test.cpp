/*
 * Exercises the row commands of the channel grid (copy, cut, paste, delete, move up and down) on a
 * grid whose rows can be told apart by number. Copy and Cut fill a RowClipboard with the visible
 * texts, and Paste writes them from the grid's current row, not from the selection. A move fills
 * the clipboard too, shifts the block by one row and takes the selection along. Paste asks through
 * a callback before it writes over data, and RowsTouched tells beforehand which rows a command
 * will change. Several tests compare whole grids before and after, so rows that should stay are
 * checked as well.
 */
#include "grid/edit_commands.h"
#include "grid_edit_fixture.h"

#include <gtest/gtest.h>

#include <set>

using namespace de120;
using namespace de120::test;

namespace {

// Entries count from 1. Columns 1 to 4 are the visible fields, in the order of RowTexts: tag,
// frequency, mode, pref.
RowTexts ClipTexts(const RowClipboard& clip, int k) {
    const ClipRow& e = clip.entry(k);
    return {e.column(1), e.column(2), e.column(3), e.column(4)};
}

// Lists the entries in clipboard order, so one comparison checks their number, order and texts. An
// empty clipboard gives an empty list.
std::vector<RowTexts> ClipAll(const RowClipboard& clip) {
    std::vector<RowTexts> out;
    for (int k = 1; k <= clip.count(); ++k)
        out.push_back(ClipTexts(clip, k));
    return out;
}

// Both ends count: 5 and 7 give the texts of rows 5, 6 and 7.
std::vector<RowTexts> NumberedRows(int first, int last) {
    std::vector<RowTexts> out;
    for (int r = first; r <= last; ++r)
        out.push_back(Numbered(r));
    return out;
}

// Rows where any cell of columns 0..14 differs.
std::set<int> ChangedRows(const GridData& a, const GridData& b) {
    // Header row 0 and column 0 are compared too, so a command that wrote to either would be
    // noticed.
    std::set<int> rows;
    for (int r = 0; r < kGridRows; ++r)
        for (int c = 0; c < kGridCols; ++c)
            if (a.cell(r, c) != b.cell(r, c)) rows.insert(r);
    return rows;
}

// Looks at cell texts only; the current cell and the highlighted block may still differ.
bool SameCells(const GridData& a, const GridData& b) {
    return ChangedRows(a, b).empty();
}

} // namespace

TEST(EditCommands, CopyTakesTheVisibleFieldsOfTheSelectedRows) {
    GridData grid = NumberedGrid();
    RowClipboard clip;
    Copy(grid, {5, 7}, clip);
    EXPECT_EQ(ClipAll(clip), NumberedRows(5, 7));
    // The clipboard carries just the four visible fields, which is why a pasted row ends up with
    // blank hidden columns.
    for (int c = 5; c <= 14; ++c)
        EXPECT_EQ(clip.entry(1).column(c), "") << "hidden column " << c;

    Copy(grid, {}, clip); // no selection: the clipboard is emptied
    EXPECT_TRUE(clip.empty());
}

TEST(EditCommands, CutEmptiesAllColumnsAndKeepsTheSelection) {
    GridData grid = NumberedGrid();
    // Starts in column 3 so that the jump of the current cell to column 1 shows; its row, 6, has
    // to stay.
    grid.setCurrent(6, 3);
    RowClipboard clip;
    RowSelection sel{5, 6};
    Cut(grid, sel, clip);
    EXPECT_EQ(ClipAll(clip), NumberedRows(5, 6));
    for (int r : {5, 6})
        for (int c = 1; c <= 14; ++c)
            EXPECT_EQ(grid.cell(r, c), "") << r << "," << c;
    // Column 0 names the channel's place and is no part of its data, so Cut leaves it: row 5 is
    // bank 0, channel 4.
    EXPECT_EQ(grid.cell(5, 0), "Bank 0 - 4");
    EXPECT_EQ(RowOf(grid, 7), Numbered(7));
    EXPECT_EQ(grid.currentCol, 1);
    EXPECT_EQ(grid.currentRow, 6);
    EXPECT_EQ(sel, (RowSelection{5, 6}));
}

TEST(EditCommands, PasteNearTheEndDropsRowsBeyond640AndAsksOnlyAboutRowsWritten) {
    GridData grid = NumberedGrid();
    RowClipboard clip;
    Copy(grid, {5, 7}, clip);
    // Empties both target rows first; their numbered texts would otherwise bring up the question.
    DeleteRows(grid, {639, 640});
    FillRow(grid, 638, {"KEEP", "150.00000", "AM", "On"});
    grid.setCurrent(639, 0);
    RowSelection sel{639, 639};

    int asked = 0;
    // The callback counts its calls, and the comma operator then makes true the answer. Three rows
    // are on the clipboard but only 639 and 640 are left, so the texts of row 7 are dropped.
    EXPECT_EQ(Paste(grid, sel, clip, [&] { return ++asked, true; }), PasteOutcome::Pasted);
    EXPECT_EQ(asked, 0); // 639 and 640 were empty; row 638 (before the block) does not count
    EXPECT_EQ(RowOf(grid, 639), Numbered(5));
    EXPECT_EQ(RowOf(grid, 640), Numbered(6));
    EXPECT_EQ(RowOf(grid, 638), (RowTexts{"KEEP", "150.00000", "AM", "On"}));
    EXPECT_EQ(sel, (RowSelection{639, 640}));
    EXPECT_EQ(grid.currentRow, 639);
    EXPECT_EQ(grid.currentCol, 0);
    // The highlight runs from the current cell, which stays at row 639, to the last row written
    // and the last column.
    EXPECT_EQ(grid.rowSel, 640);
    EXPECT_EQ(grid.colSel, 14);
}

TEST(EditCommands, PasteOverwriteQuestion) {
    struct Case {
        const char* name;
        RowTexts target; // what row 21 holds before the paste at row 20
        bool asks;
    };
    // Only a tag or a frequency counts as data worth asking about; mode and pref alone are written
    // over without a question.
    const Case cases[] = {
        {"empty row", {"", "", "", ""}, false},
        {"mode and pref only", {"", "", "WFM", "On"}, false},
        {"tag", {"X", "", "", ""}, true},
        {"frequency", {"", "146.52000", "", ""}, true},
    };
    for (const auto& c : cases) {
        for (bool answer : {false, true}) {
            SCOPED_TRACE(std::string(c.name) + (answer ? " yes" : " no"));
            GridData grid = NumberedGrid();
            RowClipboard clip;
            Copy(grid, {1, 2}, clip);
            // Row 20 stays empty, so row 21, the second one written, decides whether the question
            // comes. Paste has to look at the whole target block and not just at the current row.
            DeleteRows(grid, {20, 21});
            FillRow(grid, 21, c.target);
            grid.setCurrent(20, 0);
            const GridData before = grid;
            RowSelection sel{20, 20};
            int asked = 0;
            const auto outcome = Paste(grid, sel, clip, [&] { return ++asked, answer; });
            EXPECT_EQ(asked, c.asks ? 1 : 0);
            // After a no, row 20 must be unchanged as well, though it was empty: the question has
            // to come before the first write.
            if (c.asks && !answer) {
                EXPECT_EQ(outcome, PasteOutcome::Declined);
                EXPECT_TRUE(SameCells(grid, before));
                EXPECT_EQ(sel, (RowSelection{20, 20}));
            } else {
                EXPECT_EQ(outcome, PasteOutcome::Pasted);
                EXPECT_EQ(RowOf(grid, 20), Numbered(1));
                EXPECT_EQ(RowOf(grid, 21), Numbered(2));
                EXPECT_EQ(grid.cell(21, ColStep), ""); // hidden columns come from the entry
            }
        }
    }
}

TEST(EditCommands, PasteWithEmptyClipboardOrOnTheHeaderDoesNothing) {
    GridData grid = NumberedGrid();
    const GridData before = grid;
    RowClipboard clip;
    RowSelection sel{3, 3};
    grid.setCurrent(3, 0);
    int asked = 0;
    EXPECT_EQ(Paste(grid, sel, clip, [&] { return ++asked, true; }), PasteOutcome::Nothing);

    Copy(grid, {3, 3}, clip);
    // Row 0 is the header. Paste gives up before it asks anything, so asked stays 0 and the header
    // keeps its texts.
    grid.setCurrent(0, 0);
    EXPECT_EQ(Paste(grid, sel, clip, [&] { return ++asked, true; }), PasteOutcome::Nothing);
    EXPECT_EQ(asked, 0);
    EXPECT_TRUE(SameCells(grid, before));
    EXPECT_EQ(grid.cell(0, 1), "Tag");
}

TEST(EditCommands, OneCopyPastesManyTimesAndSurvivesDelete) {
    GridData grid = NumberedGrid();
    RowClipboard clip;
    Copy(grid, {2, 3}, clip);
    DeleteRows(grid, {1, 40}); // Delete leaves the clipboard alone
    // An empty selection does not stop the paste, since the current row alone says where it goes.
    RowSelection sel{};
    for (int at : {10, 30}) {
        grid.setCurrent(at, 0);
        // No callback is passed, and none is needed: rows 1 to 40 were just emptied, and the two
        // pastes do not overlap.
        ASSERT_EQ(Paste(grid, sel, clip, {}), PasteOutcome::Pasted);
    }
    EXPECT_EQ(RowOf(grid, 10), Numbered(2));
    EXPECT_EQ(RowOf(grid, 11), Numbered(3));
    EXPECT_EQ(RowOf(grid, 30), Numbered(2));
    EXPECT_EQ(RowOf(grid, 31), Numbered(3));
    // Two entries fill rows 10 and 11, so row 12 stays empty.
    EXPECT_EQ(RowOf(grid, 12), (RowTexts{}));
}

TEST(EditCommands, MoveDownWalksTheBlockAndPutsTheNextRowAbove) {
    GridData grid = NumberedGrid();
    RowClipboard clip;
    RowSelection sel{10, 12};
    MoveDown(grid, sel, clip);
    // Row 13 jumps over the block: its visible texts go to row 10, while the texts of rows 10 to
    // 12 each go down one row.
    EXPECT_EQ(RowOf(grid, 10), Numbered(13));
    EXPECT_EQ(grid.cell(10, ColStep), "00"); // row 10 keeps its own hidden columns
    EXPECT_EQ(RowOf(grid, 11), Numbered(10));
    EXPECT_EQ(RowOf(grid, 12), Numbered(11));
    EXPECT_EQ(RowOf(grid, 13), Numbered(12));
    // Row 13 was written from a clipboard entry, whose hidden columns are blank; in row 10 only
    // the visible fields were replaced.
    EXPECT_EQ(grid.cell(13, ColStep), "");
    EXPECT_EQ(RowOf(grid, 14), Numbered(14));
    EXPECT_EQ(sel, (RowSelection{11, 13}));
    EXPECT_EQ(grid.currentRow, 11);
    EXPECT_EQ(grid.rowSel, 13);
    EXPECT_EQ(ClipAll(clip), NumberedRows(10, 12)); // the block as it was

    // The selection moved along, so this call acts on rows 11 to 13, which now hold the texts of
    // 10 to 12. Those of row 14 go to row 11.
    MoveDown(grid, sel, clip); // a second click walks on
    EXPECT_EQ(RowOf(grid, 11), Numbered(14));
    EXPECT_EQ(RowOf(grid, 12), Numbered(10));
    EXPECT_EQ(RowOf(grid, 14), Numbered(12));
    EXPECT_EQ(sel, (RowSelection{12, 14}));
}

TEST(EditCommands, MoveUpWalksTheBlockAndPutsThePreviousRowBelow) {
    GridData grid = NumberedGrid();
    RowClipboard clip;
    RowSelection sel{10, 12};
    // The mirror of MoveDown: the texts of row 9 land in row 12, below the block, and the block
    // goes up one row.
    MoveUp(grid, sel, clip);
    EXPECT_EQ(RowOf(grid, 9), Numbered(10));
    EXPECT_EQ(RowOf(grid, 10), Numbered(11));
    EXPECT_EQ(RowOf(grid, 11), Numbered(12));
    EXPECT_EQ(RowOf(grid, 12), Numbered(9));
    EXPECT_EQ(RowOf(grid, 8), Numbered(8));
    EXPECT_EQ(sel, (RowSelection{9, 11}));
    EXPECT_EQ(ClipAll(clip), NumberedRows(10, 12));
}

TEST(EditCommands, MovesAtTheEndsChangeNoCellButFillTheClipboard) {
    struct Case {
        const char* name;
        RowSelection sel;
        bool down;
        std::vector<RowTexts> clipAfter;
    };
    // The directions differ for a block that starts on the header row: MoveUp still copies rows 1
    // to 3, while MoveDown leaves the clipboard alone. With nothing selected, MoveUp empties the
    // clipboard.
    const Case cases[] = {
        {"down ending on 640", {638, 640}, true, NumberedRows(638, 640)},
        {"up starting on 1", {1, 2}, false, NumberedRows(1, 2)},
        {"up with no selection", {0, 0}, false, {}},
        {"up from the header row", {0, 3}, false, NumberedRows(1, 3)},
        {"down from the header row", {0, 3}, true, NumberedRows(50, 50)}, // untouched
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        GridData grid = NumberedGrid();
        RowClipboard clip;
        // Row 50 on the clipboard beforehand tells an untouched clipboard from one that was filled
        // again or emptied.
        Copy(grid, {50, 50}, clip);
        const GridData before = grid;
        RowSelection sel = c.sel;
        if (c.down)
            MoveDown(grid, sel, clip);
        else
            MoveUp(grid, sel, clip);
        EXPECT_TRUE(SameCells(grid, before));
        EXPECT_EQ(sel, c.sel);
        EXPECT_EQ(ClipAll(clip), c.clipAfter);
    }
}

TEST(EditCommands, HeaderRowSelection) {
    GridData grid = NumberedGrid();
    const RowSelection sel{0, 3};
    // A block that starts on the header row disables the entries just as no block does. DeleteRows
    // does not depend on this check: it is called below with the same block and has to spare row 0
    // itself.
    EXPECT_FALSE(EditEntriesEnabled(sel));
    EXPECT_FALSE(EditEntriesEnabled({}));
    EXPECT_TRUE(EditEntriesEnabled({1, 1}));

    RowClipboard clip;
    Copy(grid, {7, 7}, clip);
    DeleteRows(grid, sel); // clears rows 1..3, never the header
    EXPECT_EQ(grid.cell(0, 1), "Tag");
    EXPECT_EQ(grid.cell(0, 5), "Step");
    for (int r = 1; r <= 3; ++r)
        EXPECT_EQ(RowOf(grid, r), (RowTexts{}));
    EXPECT_EQ(RowOf(grid, 4), Numbered(4));
    EXPECT_EQ(ClipAll(clip), NumberedRows(7, 7));
}

// Every cell a command changes lies in the rows it reports; on a grid where every row differs
// from its neighbours, every reported row changes too.
TEST(EditCommands, RowsTouchedMatchTheRowsChanged) {
    struct Case {
        EditCommand command;
        RowSelection sel;
        int currentRow;
        RowSpan expected;
    };
    // A move touches its block and the one row it trades places with: 10 to 12 gives 10 to 13
    // going down and 9 to 12 going up. Copy, and a move that cannot go further, report an empty
    // span.
    const Case cases[] = {
        {EditCommand::Copy, {5, 7}, 5, {}},
        {EditCommand::Cut, {5, 7}, 5, {5, 7}},
        {EditCommand::Cut, {0, 2}, 0, {1, 2}},
        {EditCommand::Delete, {0, 2}, 0, {1, 2}},
        {EditCommand::Delete, {640, 640}, 640, {640, 640}},
        {EditCommand::Paste, {5, 7}, 5, {5, 7}},
        {EditCommand::Paste, {639, 639}, 639, {639, 640}},
        {EditCommand::MoveDown, {10, 12}, 10, {10, 13}},
        {EditCommand::MoveDown, {638, 640}, 638, {}},
        {EditCommand::MoveDown, {0, 4}, 0, {}},
        {EditCommand::MoveUp, {10, 12}, 10, {9, 12}},
        {EditCommand::MoveUp, {1, 4}, 1, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "command " << static_cast<int>(c.command) << " sel "
                                        << c.sel.startRow << ".." << c.sel.endRow);
        GridData grid = NumberedGrid();
        RowClipboard clip;
        Copy(grid, {100, 102}, clip); // three rows unlike any target
        grid.setCurrent(c.currentRow, 0);
        RowSelection sel = c.sel;
        // Asked before the command runs, because a move shifts both the selection and the current
        // row, and the answer depends on where they stood.
        const RowSpan touched = RowsTouched(c.command, grid, sel, clip);
        EXPECT_EQ(touched, c.expected);
        // Taken after the setup, so the comparison sees only what the command itself changes.
        const GridData before = grid;
        RunCommand(c.command, grid, sel, clip);
        std::set<int> expectedRows;
        // An empty span adds no row here, and the command must then leave each cell as it was.
        for (int r = touched.first; r <= touched.last; ++r)
            expectedRows.insert(r);
        EXPECT_EQ(ChangedRows(before, grid), expectedRows);
    }
}
