// One open VR-120 memory: the image, the channel grid that edits it, the file it belongs to, and
// the copy last opened, received or saved that tells whether there are unsaved changes.
#pragma once

#include "grid/grid_data.h"
#include "image/image.h"

#include <string>

namespace de120 {

class Document {
  public:
    Document();

    // The image as it stands; the grid's channel edits reach it through storeGrid().
    Image& image() { return image_; }
    const Image& image() const { return image_; }
    GridData& grid() { return grid_; }
    const GridData& grid() const { return grid_; }

    // An image has been opened or received; until then the grid never writes into the image.
    bool loaded() const { return loaded_; }

    // The image file last opened or saved (file system encoding); empty when there is none.
    const std::string& path() const { return path_; }
    void setPath(std::string path) { path_ = std::move(path); }

    // Replaces the image as a whole (Open, a completed clone read): the grid is rebuilt from it
    // and it counts as saved.
    void load(const Image& image);
    // Rebuilds the grid from the image (after an edit that went into the image first).
    void showImageInGrid();
    // Writes the grid's channels into the image, once an image is loaded.
    void storeGrid();

    // What a save would write now: the image with the grid's channels written over it. While a
    // transfer runs, the image may be filling from the receiver; what the user has is then the
    // image as it was when the transfer began, with the grid written over it.
    Image pendingImage() const;
    // The pending image differs from the copy last opened, received or saved (an all-zero image
    // never counts as a change).
    bool modified() const { return differsFromSaved(pendingImage()); }
    // Whether image (a pending image already worked out) differs from that copy.
    bool differsFromSaved(const Image& image) const;
    // The given image is now what the file holds.
    void markSaved(const Image& saved) { savedImage_ = saved; }
    void markSaved() { markSaved(pendingImage()); }

    // A clone transfer is about to run on the image, or has ended.
    void beginTransfer();
    void endTransfer() { transferring_ = false; }
    bool transferring() const { return transferring_; }

  private:
    Image image_{};
    Image savedImage_{};
    Image imageBeforeTransfer_{};
    GridData grid_;
    std::string path_;
    bool loaded_ = false;
    bool transferring_ = false;
};

} // namespace de120
