// The write preview: before Write To VR-120 sends an image, what the write will change in the
// receiver, told from the image last read from it on the same port (the newest read backup),
// and the channel check's findings; Write (OK) or Cancel.
#pragma once

#include "check/write_preview.h"
#include "image/image.h"

#include <QString>

#include <optional>

namespace de120 {

class Workspace;

// A clone read from the receiver completed on the port now chosen: a later write on that port
// compares with its backup.
void NoteReadForWritePreview(Workspace& workspace);

// The newest read backup, when the last completed read was on the port now chosen.
std::optional<Image> ImageLastReadOnThisPort(Workspace& workspace);

// The preview's box text: the summary, the differences, the check's findings, the question; of
// a preview worded by QtTranslator().
QString WritePreviewText(const WritePreview& preview);

// Shows the preview of sending image; true when the write is to go ahead. Without an earlier
// read on this port nothing is shown and the write goes ahead (the status window says so).
bool ConfirmWritePreview(Workspace& workspace, const Image& image);

} // namespace de120
