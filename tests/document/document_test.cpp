#include "document/document.h"

#include "grid/grid_mapping.h"
#include "image/channel_codec.h"

#include <gtest/gtest.h>

using namespace de120;

namespace {

// An image with one channel in use: Bank 0 - 3, 146.52000 NFM.
Image OneChannel() {
    GridData grid;
    ResetGrid(grid);
    grid.SetTextMatrix(4, ColTag, "CALL");
    grid.SetTextMatrix(4, ColFreq, "146.52000");
    grid.SetTextMatrix(4, ColMode, "NFM");
    grid.SetTextMatrix(4, ColPref, "Off");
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
    EXPECT_EQ(d.grid().TextMatrix(0, ColFreq), "Freq");
    // Before anything is loaded the grid never writes into the image.
    d.grid().SetTextMatrix(1, ColFreq, "146.52000");
    d.storeGrid();
    EXPECT_EQ(d.image(), Image{});
    EXPECT_FALSE(d.modified());
}

TEST(Document, ChangesAreTheGridAndImageAgainstTheLastSavedCopy) {
    Document d;
    d.load(OneChannel());
    EXPECT_TRUE(d.loaded());
    EXPECT_EQ(d.grid().TextMatrix(4, ColTag), "CALL");
    EXPECT_FALSE(d.modified());

    // An edit in the grid counts before it reaches the image, and pendingImage() holds it.
    d.grid().SetTextMatrix(4, ColTag, "OTHER");
    EXPECT_TRUE(d.modified());
    EXPECT_EQ(d.image(), OneChannel());
    EXPECT_EQ(GetMemTag(d.pendingImage(), 0, 3), "OTHER");
    d.markSaved();
    EXPECT_FALSE(d.modified());

    // So does an edit of the image itself (a settings dialog), and undoing it.
    d.storeGrid();
    const std::uint8_t before = d.image()[6667];
    d.image()[6667] = static_cast<std::uint8_t>(before ^ 1);
    EXPECT_TRUE(d.modified());
    d.image()[6667] = before;
    EXPECT_FALSE(d.modified());
}

TEST(Document, DuringATransferTheUsersDataIsTheImageAsTheTransferFoundIt) {
    Document d;
    d.load(OneChannel());
    d.grid().SetTextMatrix(4, ColTag, "MINE");
    d.beginTransfer();
    EXPECT_TRUE(d.transferring());
    // Whatever happens to the image meanwhile, what a save would write is the user's data.
    d.image().fill(0x55);
    const Image pending = d.pendingImage();
    EXPECT_EQ(GetMemTag(pending, 0, 3), "MINE");
    EXPECT_EQ(pending[7000], OneChannel()[7000]);
    EXPECT_TRUE(d.modified());
    d.endTransfer();
    EXPECT_FALSE(d.transferring());
    EXPECT_EQ(d.pendingImage()[7000], 0x55);
}
