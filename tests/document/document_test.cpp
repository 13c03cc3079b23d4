#include "document/document.h"

#include "grid/grid_mapping.h"
#include "image/channel_codec.h"
#include "support/grid_cells.h"

#include <gtest/gtest.h>

using namespace de120;

namespace {

// An image with one channel in use: Bank 0 - 3, 146.52000 NFM.
Image OneChannel() {
    GridData grid;
    ResetGrid(grid);
    grid.setCell(4, ColTag, "CALL");
    grid.setCell(4, ColFreq, "146.52000");
    grid.setCell(4, ColMode, "NFM");
    grid.setCell(4, ColPref, "Off");
    Image image{};
    GridToImage(grid, image, true);
    return image;
}

} // namespace

TEST(Document, StartsEmptyWithAZeroImageAndNoChanges) {
    Document d;
    EXPECT_FALSE(d.loaded());
    EXPECT_TRUE(d.path().empty());
    for (auto b : d.image())
        ASSERT_EQ(b, 0);
    EXPECT_EQ(d.grid().cell(0, ColFreq), "Freq");
    // Before anything is loaded the grid never writes into the image.
    d.grid().setCell(1, ColFreq, "146.52000");
    d.storeGrid();
    EXPECT_EQ(d.image(), Image{});
    EXPECT_FALSE(d.modified());
}

TEST(Document, ChangesAreTheGridAndImageAgainstTheLastSavedCopy) {
    Document d;
    d.load(OneChannel());
    EXPECT_TRUE(d.loaded());
    EXPECT_EQ(d.grid().cell(4, ColTag), "CALL");
    EXPECT_FALSE(d.modified());

    // An edit in the grid counts before it reaches the image, and pendingImage() holds it.
    d.grid().setCell(4, ColTag, "OTHER");
    EXPECT_TRUE(d.modified());
    EXPECT_EQ(d.image(), OneChannel());
    EXPECT_EQ(GetMemTag(d.pendingImage(), 0, 3), "OTHER");
    d.markSaved();
    EXPECT_FALSE(d.modified());

    // So does an edit of the image itself (a settings dialog), and undoing it.
    d.storeGrid();
    d.edit("Set Mode Settings", [](Image& image) { image[6667] ^= 1; });
    EXPECT_TRUE(d.modified());
    d.undo();
    EXPECT_FALSE(d.modified());
}

TEST(Document, DuringATransferTheUsersDataIsTheImageAsTheTransferFoundIt) {
    Document d;
    d.load(OneChannel());
    d.grid().setCell(4, ColTag, "MINE");
    d.beginTransfer();
    EXPECT_TRUE(d.transferring());
    // Whatever happens to the image meanwhile, what a save would write is the user's data.
    d.edit("Set Mode Settings", [](Image& image) { image[7000] = 0x55; });
    const Image pending = d.pendingImage();
    EXPECT_EQ(GetMemTag(pending, 0, 3), "MINE");
    EXPECT_EQ(pending[7000], OneChannel()[7000]);
    EXPECT_TRUE(d.modified());
    d.endTransfer();
    EXPECT_FALSE(d.transferring());
    EXPECT_EQ(d.pendingImage()[7000], 0x55);
}

// ---- the edit entries and the undo history

namespace {

// Records what the listeners were told.
struct Told {
    std::vector<RowSpan> calls;
    int id = 0;
    explicit Told(Document& d) {
        id = d.addListener([this](RowSpan rows) { calls.push_back(rows); });
    }
};

// The image of OneChannel with a second channel, Bank 2 - 0 (row 129), and a settings byte set.
void AddAviation(Image& image) {
    SetMemByte(image, 2, 0, 0);
    SetMemFreq(image, 2, 0, "121.50000");
    SetMemTag(image, 2, 0, "GUARD");
    SetMode(image, 2, 0, "AM");
    SetPref(image, 2, 0, "On");
}

} // namespace

TEST(DocumentEdit, AnImageEditIsOneNamedStepThatUndoAndRedoTakeBackAndDoAgain) {
    Document d;
    d.load(OneChannel());
    Told told(d);
    const auto cellsBefore = test::AllCells(d.grid());

    d.edit("Import aviation.csv", AddAviation);
    // Written through and shown: the image is current and the row shows the channel.
    EXPECT_EQ(GetMemTag(d.image(), 2, 0), "GUARD");
    EXPECT_EQ(d.grid().cell(129, ColFreq), "121.50000");
    EXPECT_EQ(d.grid().cell(129, ColMode), "AM");
    ASSERT_EQ(told.calls.size(), 1u);
    EXPECT_EQ(told.calls[0], (RowSpan{129, 129}));
    EXPECT_TRUE(d.canUndo());
    EXPECT_FALSE(d.canRedo());
    EXPECT_EQ(d.undoName(), "Import aviation.csv");
    EXPECT_TRUE(d.modified());
    const auto cellsAfter = test::AllCells(d.grid());
    const Image imageAfter = d.image();

    d.undo();
    EXPECT_EQ(d.image(), OneChannel());
    EXPECT_EQ(test::AllCells(d.grid()), cellsBefore);
    EXPECT_FALSE(d.modified());
    EXPECT_FALSE(d.canUndo());
    EXPECT_EQ(d.redoName(), "Import aviation.csv");
    ASSERT_EQ(told.calls.size(), 2u);
    EXPECT_EQ(told.calls[1], (RowSpan{129, 129}));

    d.redo();
    EXPECT_EQ(d.image(), imageAfter);
    EXPECT_EQ(test::AllCells(d.grid()), cellsAfter);
    EXPECT_EQ(d.undoName(), "Import aviation.csv");
    EXPECT_EQ(told.calls.size(), 3u);
}

TEST(DocumentEdit, AChangeThatAltersNothingRecordsNoStepAndTellsNoOne) {
    Document d;
    d.load(OneChannel());
    Told told(d);
    d.edit("Nothing", [](Image& image) { image[7000] = image[7000]; });
    d.editRows("Nothing either", {4, 4},
               [](GridData& grid) { grid.setCell(4, ColTag, std::string(grid.cell(4, ColTag))); });
    EXPECT_FALSE(d.canUndo());
    EXPECT_TRUE(told.calls.empty());
}

TEST(DocumentEdit, ASettingsEditTouchesNoRowsAndIsUndoneByteForByte) {
    Document d;
    d.load(OneChannel());
    Told told(d);
    d.edit("Set Mode", [](Image& image) { image[6667] ^= 0x11; });
    ASSERT_EQ(told.calls.size(), 1u);
    EXPECT_TRUE(told.calls[0].Empty());
    EXPECT_TRUE(d.modified());
    d.undo();
    EXPECT_EQ(d.image(), OneChannel());
    EXPECT_FALSE(d.modified());
}

TEST(DocumentEdit, RowsAnImageEditDoesNotReachKeepTheirTextsAndUndoBringsBackTheOnesItReplaced) {
    Document d;
    d.load(OneChannel());
    // A tag typed on an empty row lives only in the rows until a frequency is typed.
    d.editRows("Edit Tag", {10, 10}, [](GridData& g) { g.setCell(10, ColTag, "LATER"); });
    d.editRows("Edit Tag", {129, 129}, [](GridData& g) { g.setCell(129, ColTag, "MINE"); });
    d.edit("Import aviation.csv", AddAviation);
    EXPECT_EQ(d.grid().cell(10, ColTag), "LATER");
    EXPECT_EQ(d.grid().cell(129, ColTag), "GUARD");
    d.undo();
    EXPECT_EQ(d.grid().cell(129, ColTag), "MINE");
    EXPECT_EQ(d.grid().cell(129, ColFreq), "");
    EXPECT_EQ(d.undoName(), "Edit Tag");
}

TEST(DocumentEdit, RowEditsWriteThroughOnceLoadedAndNeverBefore) {
    Document d;
    d.editRows("Edit Freq", {1, 1}, [](GridData& g) { g.setCell(1, ColFreq, "146.52000"); });
    EXPECT_EQ(d.image(), Image{});

    d.load(OneChannel());
    d.editRows("Edit Freq", {4, 4}, [](GridData& g) { g.setCell(4, ColFreq, "147.00000"); });
    EXPECT_EQ(GetMemFreq(d.image(), 0, 3), "147.00000");
    EXPECT_EQ(d.image(), d.pendingImage());
    // The other channels' bytes are untouched.
    Image expected = OneChannel();
    SetMemFreq(expected, 0, 3, "147.00000");
    EXPECT_EQ(d.image(), expected);
}

TEST(DocumentEdit, AGroupGathersEditsIntoOneStepAndAnEditOutsideItEndsIt) {
    Document d;
    d.load(OneChannel());
    Told told(d);
    d.beginGroup("Edit Freq", {7, 7});
    EXPECT_FALSE(d.canUndo());
    for (const char* typed : {"1", "14", "146", "146.5"})
        d.editRows("Edit Freq", {7, 7}, [typed](GridData& g) { g.setCell(7, ColFreq, typed); });
    // Each keystroke is shown at once and undo is offered before the group ends.
    EXPECT_EQ(told.calls.size(), 4u);
    EXPECT_TRUE(d.canUndo());
    EXPECT_EQ(d.undoName(), "Edit Freq");
    d.editRows("Delete", {20, 21}, [](GridData& g) { g.setCell(20, ColTag, "X"); });
    EXPECT_FALSE(d.inGroup());
    EXPECT_EQ(d.undoCount(), 2u);
    d.undo();
    d.undo();
    EXPECT_EQ(d.grid().cell(7, ColFreq), "");
    EXPECT_EQ(d.image(), OneChannel());
    EXPECT_FALSE(d.canUndo());
    EXPECT_EQ(d.redoCount(), 2u);
}

TEST(DocumentEdit, UndoAndRedoPutBackThePlaceEachSideOfTheStep) {
    Document d;
    d.load(OneChannel());
    EditPlace place;
    d.setPlaceKeeper([&] { return place; }, [&](const EditPlace& p) { place = p; });
    place.rows = {4, 4};
    place.cursor = {4, 0, 4, 14};
    d.editRows("Cut", {4, 4}, [&](GridData& g) {
        for (int c = 1; c <= kClipFields; ++c)
            g.setCell(4, c, "");
        place.cursor.Col = 1;
    });
    const EditPlace after = place;
    place = {};
    d.undo();
    EXPECT_EQ(place.rows, (RowSelection{4, 4}));
    EXPECT_EQ(place.cursor, (GridCursor{4, 0, 4, 14}));
    d.redo();
    EXPECT_EQ(place, after);
}

TEST(DocumentEdit, OpeningStartsANewHistoryAndTellsOfEveryRow) {
    Document d;
    d.load(OneChannel());
    d.edit("Import aviation.csv", AddAviation);
    d.undo();
    d.edit("Import aviation.csv", AddAviation);
    Told told(d);
    d.load(OneChannel());
    EXPECT_FALSE(d.canUndo());
    EXPECT_FALSE(d.canRedo());
    EXPECT_EQ(d.undoName(), "");
    ASSERT_EQ(told.calls.size(), 1u);
    EXPECT_EQ(told.calls[0], (RowSpan{1, 640}));
}

TEST(DocumentEdit, AStepTheDocumentNoLongerMatchesIsDroppedWithTheHistory) {
    Document d;
    d.load(OneChannel());
    d.edit("Import aviation.csv", AddAviation);
    // Changed around the history.
    d.grid().setCell(129, ColTag, "ELSE");
    d.storeGrid();
    Told told(d);
    EXPECT_EQ(d.undoStep(), Document::StepResult::Stale);
    EXPECT_FALSE(d.canUndo());
    EXPECT_TRUE(told.calls.empty());
    EXPECT_EQ(d.undoStep(), Document::StepResult::NothingToDo);
}

TEST(DocumentEdit, ARemovedListenerIsNoLongerTold) {
    Document d;
    d.load(OneChannel());
    Told kept(d), removed(d);
    d.removeListener(removed.id);
    d.edit("Set Mode", [](Image& image) { image[6667] ^= 1; });
    EXPECT_EQ(kept.calls.size(), 1u);
    EXPECT_TRUE(removed.calls.empty());
}
