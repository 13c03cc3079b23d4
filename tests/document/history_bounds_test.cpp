// The edges of the undo history: which edits an open group takes in, and the check that the
// document still holds what a step left before undo or redo puts anything back.
#include "document/document.h"

#include "grid/grid_edit_fixture.h"
#include "grid/grid_mapping.h"
#include "support/grid_cells.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>

using namespace de120;
using namespace de120::test;

namespace {

using Result = Document::StepResult;

std::string SpanText(RowSpan s) {
    return std::to_string(s.first) + ".." + std::to_string(s.last);
}

// Sets the tag of every channel row of rows to text.
void TagRows(GridData& grid, RowSpan rows, const std::string& text) {
    for (int r = std::max(rows.first, 1); r <= std::min(rows.last, kLastChannelRow); ++r)
        grid.setCell(r, ColTag, text);
}

// An image whose first ten channel rows are in use, each with its own tag and frequency.
Image TenChannels() {
    GridData grid;
    ResetGrid(grid);
    for (int r = 1; r <= 10; ++r)
        FillRow(grid, r,
                {"CH" + std::to_string(r), "14" + std::to_string(r) + ".00000", "NFM", "Off"});
    Image image{};
    GridToImage(grid, image, true);
    return image;
}

} // namespace

// An edit joins the open group only when all its rows lie in the group's rows; one reaching
// outside ends the group first and is a step of its own, so that undo still brings back every
// row it changed.
TEST(HistoryBounds, AGroupTakesInOnlyEditsWithinItsRows) {
    struct Case {
        RowSpan group;
        RowSpan edit;
        bool joins;
    };
    const Case cases[] = {
        {{7, 7}, {7, 7}, true},
        {{7, 7}, {6, 6}, false},
        {{7, 7}, {8, 8}, false},
        {{7, 7}, {6, 7}, false},
        {{7, 7}, {7, 8}, false},
        {{7, 7}, {6, 8}, false},
        {{5, 9}, {5, 5}, true},
        {{5, 9}, {9, 9}, true},
        {{5, 9}, {5, 9}, true},
        {{5, 9}, {4, 9}, false},
        {{5, 9}, {5, 10}, false},
        // The header row and the rows past 640 are no channel rows: neither side counts them.
        {{0, 3}, {1, 3}, true},
        {{1, 3}, {0, 3}, true},
        {{1, 3}, {0, 4}, false},
        {{638, 640}, {640, 641}, true},
        {{638, 640}, {637, 641}, false},
        {{1, 640}, {1, 640}, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("group " + SpanText(c.group) + ", edit " + SpanText(c.edit));
        Document d;
        // Every cell numbered, as the starting point (no step of its own).
        d.editRows("Numbers", {1, kLastChannelRow}, [](GridData& g) { g = NumberedGrid(); });
        d.clearHistory();
        const auto original = AllCells(d.rows());
        const int typedRow = std::max(c.group.first, 1);

        d.beginGroup("Edit Tag", c.group);
        d.editRows("Edit Tag", {typedRow, typedRow},
                   [&](GridData& g) { g.setCell(typedRow, ColFreq, "1.00000"); });
        d.editRows("Other", c.edit, [&](GridData& g) { TagRows(g, c.edit, "X"); });
        EXPECT_EQ(d.inGroup(), c.joins);
        d.endGroup();
        const auto edited = AllCells(d.rows());

        EXPECT_EQ(d.undoCount(), c.joins ? 1u : 2u);
        EXPECT_EQ(d.undoName(), c.joins ? "Edit Tag" : "Other");
        while (d.undoStep() == Result::Done) {
        }
        EXPECT_EQ(AllCells(d.rows()), original);
        while (d.redoStep() == Result::Done) {
        }
        EXPECT_EQ(AllCells(d.rows()), edited);
    }
}

// Before undo or redo puts a step back, the document must still hold what the step left (or,
// for redo, what it started from): both its cells and its image bytes. A change made around
// the history to one of them makes the step stale: nothing changes and the history is dropped.
// A change elsewhere is no reason to refuse.
TEST(HistoryBounds, UndoAndRedoCheckTheStepsCellsAndBytes) {
    struct Case {
        const char* name;
        std::function<void(Document&)> around; // a change made around the history
        bool stale;
    };
    // A change around the history: an edit that declares row 1 and reaches another row is
    // written through and told, but its step holds only row 1, where nothing changed.
    const auto around = [](int row, int col, const char* text) {
        return [=](Document& d) {
            d.editRows("Around", {1, 1}, [&](GridData& g) { g.setCell(row, col, text); });
        };
    };
    const Case cases[] = {
        {"nothing changed", [](Document&) {}, false},
        // The cell the step changed.
        {"the step's cell", around(4, ColMode, "WFM"), true},
        // Another cell of the same channel: its cell is not the step's, but its flag byte is.
        {"the step's byte", around(4, ColPref, "On"), true},
        // A cell of the step the image does not hold (a tag on a row without a channel): only
        // the cells tell.
        {"the step's cell beside the image", around(20, ColTag, "OTHER"), true},
        {"another channel", around(5, ColTag, "ELSE"), false},
    };
    for (const Case& c : cases) {
        for (const bool redo : {false, true}) {
            SCOPED_TRACE(std::string(c.name) + (redo ? ", redo" : ", undo"));
            Document d;
            d.load(TenChannels());
            d.editRows("Edit Mode", {4, 20}, [](GridData& g) {
                g.setCell(4, ColMode, "AM");
                g.setCell(20, ColTag, "LATER"); // in the rows only: row 20 holds no channel
            });
            ASSERT_NE(d.image(), TenChannels()); // the mode reached the image
            if (redo) {
                ASSERT_EQ(d.undoStep(), Result::Done);
            }

            c.around(d);
            const auto cells = AllCells(d.rows());
            const Image image = d.image();
            const Result result = redo ? d.redoStep() : d.undoStep();

            if (c.stale) {
                EXPECT_EQ(result, Result::Stale);
                EXPECT_EQ(AllCells(d.rows()), cells);
                EXPECT_EQ(d.image(), image);
                EXPECT_FALSE(d.canUndo());
                EXPECT_FALSE(d.canRedo());
            } else {
                EXPECT_EQ(result, Result::Done);
                EXPECT_EQ(d.rows().cell(4, ColMode), redo ? "AM" : "NFM");
                EXPECT_EQ(d.rows().cell(5, ColTag), cells[5 * kGridCols + ColTag]);
                EXPECT_EQ(redo ? d.canUndo() : d.canRedo(), true);
            }
        }
    }
}
