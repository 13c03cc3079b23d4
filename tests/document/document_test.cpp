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
    EXPECT_EQ(d.rows().cell(0, ColFreq), "Freq");
    // Before anything is loaded the rows never write into the image.
    d.editRows("Edit Freq", {1, 1}, [](GridData& g) { g.setCell(1, ColFreq, "146.52000"); });
    EXPECT_EQ(d.image(), Image{});
    EXPECT_FALSE(d.modified());
}

TEST(Document, ChangesAreTheGridAndImageAgainstTheLastSavedCopy) {
    Document d;
    d.load(OneChannel());
    EXPECT_TRUE(d.loaded());
    EXPECT_EQ(d.rows().cell(4, ColTag), "CALL");
    EXPECT_FALSE(d.modified());

    // An edit of the rows is in the image at once, and counts.
    d.editRows("Edit Tag", {4, 4}, [](GridData& g) { g.setCell(4, ColTag, "OTHER"); });
    EXPECT_TRUE(d.modified());
    EXPECT_EQ(GetMemTag(d.image(), 0, 3), "OTHER");
    d.markSaved();
    EXPECT_FALSE(d.modified());

    // So does an edit of the image itself (a settings dialog), and undoing it.
    d.edit("Set Mode Settings", [](Image& image) { image[6667] ^= 1; });
    EXPECT_TRUE(d.modified());
    d.undo();
    EXPECT_FALSE(d.modified());
}

TEST(Document, DuringATransferTheUsersDataStaysTheImage) {
    Document d;
    d.load(OneChannel());
    d.editRows("Edit Tag", {4, 4}, [](GridData& g) { g.setCell(4, ColTag, "MINE"); });
    const Image users = d.image();
    d.beginTransfer();
    EXPECT_TRUE(d.transferring());
    // The transfer's blocks arrive into its own image: the document keeps the user's data.
    EXPECT_EQ(d.image(), users);
    EXPECT_EQ(GetMemTag(d.image(), 0, 3), "MINE");
    EXPECT_TRUE(d.modified());
    d.endTransfer();
    EXPECT_FALSE(d.transferring());
    EXPECT_EQ(d.image(), users);
}

// An image from elsewhere whose channels are not in the form the rows write them: image() holds
// them as a save writes and a write sends them, while the copy counted as saved stays the file's.
TEST(Document, ALoadedImageIsHeldInTheFormASaveWritesAndCountsAsChangedWhenThatDiffers) {
    struct Case {
        const char* name;
        void (*alter)(Image&);
        bool changed; // the normal form differs from the file's bytes
    };
    const Case cases[] = {
        {"channels already in their form", [](Image&) {}, false},
        {"a flag byte with bits the rows never write", [](Image& m) { m[3 * 4 + 3] |= 0x18; },
         true},
        {"an empty record's flag byte not in the empty form", [](Image& m) { m[20 * 4 + 3] = 0; },
         true},
        {"a settings byte only", [](Image& m) { m[7000] = 0x42; }, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Image file = OneChannel();
        c.alter(file);
        Document d;
        d.load(file);
        Image written = file;
        GridToImage(d.rows(), written, true);
        EXPECT_EQ(d.image(), written);
        EXPECT_EQ(d.image() != file, c.changed);
        EXPECT_EQ(d.modified(), c.changed);
        d.markSaved();
        EXPECT_FALSE(d.modified());
    }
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
    const auto cellsBefore = test::AllCells(d.rows());

    d.edit("Import aviation.csv", AddAviation);
    // Written through and shown: the image is current and the row shows the channel.
    EXPECT_EQ(GetMemTag(d.image(), 2, 0), "GUARD");
    EXPECT_EQ(d.rows().cell(129, ColFreq), "121.50000");
    EXPECT_EQ(d.rows().cell(129, ColMode), "AM");
    ASSERT_EQ(told.calls.size(), 1u);
    EXPECT_EQ(told.calls[0], (RowSpan{129, 129}));
    EXPECT_TRUE(d.canUndo());
    EXPECT_FALSE(d.canRedo());
    EXPECT_EQ(d.undoName(), "Import aviation.csv");
    EXPECT_TRUE(d.modified());
    const auto cellsAfter = test::AllCells(d.rows());
    const Image imageAfter = d.image();

    d.undo();
    EXPECT_EQ(d.image(), OneChannel());
    EXPECT_EQ(test::AllCells(d.rows()), cellsBefore);
    EXPECT_FALSE(d.modified());
    EXPECT_FALSE(d.canUndo());
    EXPECT_EQ(d.redoName(), "Import aviation.csv");
    ASSERT_EQ(told.calls.size(), 2u);
    EXPECT_EQ(told.calls[1], (RowSpan{129, 129}));

    d.redo();
    EXPECT_EQ(d.image(), imageAfter);
    EXPECT_EQ(test::AllCells(d.rows()), cellsAfter);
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
    EXPECT_TRUE(told.calls[0].empty());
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
    EXPECT_EQ(d.rows().cell(10, ColTag), "LATER");
    EXPECT_EQ(d.rows().cell(129, ColTag), "GUARD");
    d.undo();
    EXPECT_EQ(d.rows().cell(129, ColTag), "MINE");
    EXPECT_EQ(d.rows().cell(129, ColFreq), "");
    EXPECT_EQ(d.undoName(), "Edit Tag");
}

TEST(DocumentEdit, RowEditsWriteThroughOnceLoadedAndNeverBefore) {
    Document d;
    d.editRows("Edit Freq", {1, 1}, [](GridData& g) { g.setCell(1, ColFreq, "146.52000"); });
    EXPECT_EQ(d.image(), Image{});

    d.load(OneChannel());
    d.editRows("Edit Freq", {4, 4}, [](GridData& g) { g.setCell(4, ColFreq, "147.00000"); });
    EXPECT_EQ(GetMemFreq(d.image(), 0, 3), "147.00000");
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
    EXPECT_EQ(d.rows().cell(7, ColFreq), "");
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
        place.cursor.col = 1;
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
    // Changed around the history: an edit that reaches beyond the rows it names.
    d.editRows("Edit Tag", {1, 1}, [](GridData& g) { g.setCell(129, ColTag, "ELSE"); });
    Told told(d);
    EXPECT_EQ(d.undoStep(), Document::StepResult::Stale);
    EXPECT_FALSE(d.canUndo());
    EXPECT_TRUE(told.calls.empty());
    EXPECT_EQ(d.undoStep(), Document::StepResult::NothingToDo);
}

// A change that reaches rows it did not name still reaches the image and the listeners: nothing
// typed is lost, though its undo step holds only the rows it named.
TEST(DocumentEdit, AnEditBeyondItsRowsIsWrittenThroughAndTold) {
    struct Case {
        const char* name;
        bool inGroup;
    };
    for (const Case c : {Case{"a single edit", false}, Case{"an edit of a group", true}}) {
        SCOPED_TRACE(c.name);
        Document d;
        d.load(OneChannel());
        if (c.inGroup) d.beginGroup("Edit Tag", {4, 4});
        Told told(d);
        d.editRows("Edit Tag", {4, 4}, [](GridData& g) {
            g.setCell(4, ColTag, "NAMED");
            g.setCell(9, ColFreq, "145.00000");
        });
        EXPECT_EQ(GetMemTag(d.image(), 0, 3), "NAMED");
        EXPECT_EQ(GetMemFreq(d.image(), 0, 8), "145.00000");
        ASSERT_EQ(told.calls.size(), 1u);
        EXPECT_EQ(told.calls[0], (RowSpan{4, 9}));
        EXPECT_TRUE(d.modified());
        // The undo takes back the named row, texts and bytes; the other stays, in both.
        EXPECT_EQ(d.undoStep(), Document::StepResult::Done);
        EXPECT_EQ(d.rows().cell(4, ColTag), "CALL");
        EXPECT_EQ(GetMemTag(d.image(), 0, 3), "CALL");
        EXPECT_EQ(d.rows().cell(9, ColFreq), "145.00000");
        EXPECT_EQ(GetMemFreq(d.image(), 0, 8), "145.00000");
    }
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
