#include "document/document.h"

#include "grid/grid_mapping.h"

#include <algorithm>

namespace de120 {

namespace {
bool AllZero(const Image& image) {
    return std::all_of(image.begin(), image.end(), [](std::uint8_t b) { return b == 0; });
}
} // namespace

Document::Document() {
    ResetGrid(grid_);
}

void Document::load(const Image& image) {
    image_ = image;
    loaded_ = true;
    showImageInGrid();
    savedImage_ = image_;
}

void Document::showImageInGrid() {
    ImageToGrid(grid_, image_);
}

void Document::storeGrid() {
    GridToImage(grid_, image_, loaded_);
}

Image Document::pendingImage() const {
    Image pending = transferring_ ? imageBeforeTransfer_ : image_;
    GridToImage(grid_, pending, loaded_);
    return pending;
}

bool Document::differsFromSaved(const Image& image) const {
    return !AllZero(image) && image != savedImage_;
}

void Document::beginTransfer() {
    if (!transferring_) imageBeforeTransfer_ = image_;
    transferring_ = true;
}

} // namespace de120
