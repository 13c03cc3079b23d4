// The row edit commands of the channel grid: the row clipboard, Cut, Copy, Paste, Move down,
// Move up and Delete. They work on the grid's cells only; the image takes the edits at the next
// GridToImage. No widgets here: the window translates its menu entries and buttons into these.
#pragma once

#include "grid/grid_data.h"

#include <array>
#include <functional>
#include <string>
#include <vector>

namespace de120 {

// Columns 1..14 of one grid row: the four visible fields and the ten hidden ones.
inline constexpr int kClipFields = 14;
inline constexpr int kLastChannelRow = kGridRows - 1; // row 640

struct ClipRow {
    std::array<std::string, kClipFields> fields; // fields[c - 1] holds grid column c
    const std::string& column(int col) const { return fields[static_cast<std::size_t>(col - 1)]; }
    std::string& column(int col) { return fields[static_cast<std::size_t>(col - 1)]; }
};

// The program's own row clipboard (the system clipboard is not used). Entry 0 is never used;
// entries 1..count() hold the copied rows in grid order.
class RowClipboard {
  public:
    RowClipboard() : entries_(1) {}
    int count() const { return static_cast<int>(entries_.size()) - 1; }
    bool empty() const { return count() == 0; }
    // Entry k, 1..count().
    const ClipRow& entry(int k) const { return entries_.at(static_cast<std::size_t>(k)); }
    void clear() { entries_.resize(1); }
    void append(ClipRow row) { entries_.push_back(std::move(row)); }

  private:
    std::vector<ClipRow> entries_;
};

// The block of rows selected in the number column; both 0 when no rows are selected. A block
// that starts on the header row 0 counts as no selection for Cut, Copy, Paste and Move down.
struct RowSelection {
    int startRow = 0;
    int endRow = 0;
    bool operator==(const RowSelection&) const = default;
};

// Replaces the clipboard with columns 1..4 of the selected rows (row 0 skipped); the hidden
// fields of the entries are empty. No selection leaves the clipboard empty.
void CutCopy(const GridData& grid, const RowSelection& sel, RowClipboard& clip);

// Copy (mnuCopy): CutCopy.
void Copy(const GridData& grid, const RowSelection& sel, RowClipboard& clip);

// Cut (mnuCut): CutCopy, then empties columns 1..14 of the selected rows and makes column 1
// current.
void Cut(GridData& grid, const RowSelection& sel, RowClipboard& clip);

// Whether a paste at the current row would overwrite a row with a tag or frequency (the rows
// beyond row 640 are not looked at).
bool PasteNeedsConfirmation(const GridData& grid, const RowClipboard& clip);

enum class PasteOutcome { Nothing, Declined, Pasted };

// Paste (mnuPaste): writes the clipboard rows from the grid's current row on (rows beyond 640
// dropped), asking confirmOverwrite first when PasteNeedsConfirmation; false ends the command
// with nothing changed. Selects the pasted block in the grid and in sel.
PasteOutcome Paste(GridData& grid, RowSelection& sel, const RowClipboard& clip,
                   const std::function<bool()>& confirmOverwrite);

// Move down (Command1) and Move up (Command2): shift the selected block by one row, putting the
// neighbouring row's four visible fields on the far side of it. The clipboard afterwards holds
// the block as it was; sel and the grid's selection follow the moved block.
void MoveDown(GridData& grid, RowSelection& sel, RowClipboard& clip);
void MoveUp(GridData& grid, RowSelection& sel, RowClipboard& clip);

// Delete (Command3): empties columns 1..14 of the selected rows (row 0 skipped). No question;
// the selection and the clipboard stay.
void DeleteRows(GridData& grid, const RowSelection& sel);

// Cut, Copy and Paste are enabled exactly when a block is selected (startRow not 0).
bool EditEntriesEnabled(const RowSelection& sel);

enum class EditCommand { Cut, Copy, Paste, MoveDown, MoveUp, Delete };

// The rows whose cells the command may change when run now; every cell it changes lies in these
// rows (used to record the change for undo).
RowSpan RowsTouched(EditCommand command, const GridData& grid, const RowSelection& sel,
                    const RowClipboard& clip);

} // namespace de120
