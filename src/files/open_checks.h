// The questions the window asks before it takes a file as an image or saves into one that is
// not an image file.
#pragma once

#include "image/image.h"
#include "workspace/ui.h"

#include <QString>

namespace de120 {

enum class OpenCheck {
    MayBeImage, // nothing to ask: the file may be an image
    OpenAnyway, // plainly not an image, and the user chose to open it all the same
    Refused,    // plainly not an image, and the user said No (the default)
};

// When image (the file's first 7392 bytes) is plainly not an image, asks "radio.csv does not
// look like a VR-120 image (it holds text). Open it anyway?", No the default.
OpenCheck CheckOpenedFile(Ui& ui, const QString& path, const Image& image);

// Before Save writes into a file whose name does not end in .120 or .tk1: "radio.csv is not a
// VR-120 image file (.120). Save the image into it? No chooses another name." Yes writes, No (the
// default) asks for another name (Save As).
MsgResult AskSaveIntoOtherFile(Ui& ui, const QString& path);

} // namespace de120
