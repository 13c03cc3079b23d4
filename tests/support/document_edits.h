// Changes of a document's rows as the window makes them: through its edit entry, each one undo
// step, written through to the image at once.
#pragma once

#include "document/document.h"

#include <string>

namespace de120::test {

// Sets one cell of a channel row, as typing into it does.
inline void EditCell(Document& document, int row, int col, std::string text) {
    document.editRows("Edit Cells", {row, row},
                      [&](GridData& rows) { rows.setCell(row, col, std::move(text)); });
}

// Makes (row, col) the current cell, no block highlighted, as a click on it does.
inline void SetCurrent(Document& document, int row, int col) {
    document.setCursor({row, col, row, col});
}

} // namespace de120::test
