// One open VR-120 memory: the image, the channel rows that show and edit it, the file it belongs
// to, the copy last opened, received or saved that tells whether there are unsaved changes, and
// the undo history. Every change goes through edit() (a change of the image) or editRows() (a
// change of the rows' texts): each records one named undo step, writes through, and tells the
// listeners once which rows it touched.
#pragma once

#include "grid/edit_commands.h"
#include "grid/grid_cursor.h"
#include "grid/grid_data.h"
#include "image/image.h"

#include <cstddef>
#include <cstdint>
#include <deque>
#include <functional>
#include <string>
#include <vector>

namespace de120 {

// Where the user was when a step was recorded, put back by undo and redo: the current cell and
// the block of rows chosen in the number column.
struct EditPlace {
    GridCursor cursor;
    RowSelection rows;
    bool operator==(const EditPlace&) const = default;
};

class Document {
  public:
    Document();

    // The image as it stands, with every channel as the rows show it: what a save writes, a
    // write sends and the change check compares. Every edit through the document is written
    // through at once.
    const Image& image() const { return image_; }
    // The channel rows' texts, as the grid shows them. They change only through the edits below
    // (and load, undo and redo).
    const GridData& rows() const { return rows_; }

    // Where the grid's current cell and highlighted block are. Moving them is no edit: no step
    // is recorded and the image stays as it is.
    void setCursor(const GridCursor& cursor) {
        rows_.setCursor(cursor.row, cursor.col, cursor.rowSel, cursor.colSel);
    }

    // An image has been opened or received; until then the rows never write into the image.
    bool loaded() const { return loaded_; }

    // The image file last opened or saved (file system encoding); empty when there is none.
    const std::string& path() const { return path_; }
    void setPath(std::string path) { path_ = std::move(path); }

    // Replaces the image as a whole (Open, a completed clone read): the rows are rebuilt from it,
    // it counts as saved, the undo history starts afresh and the listeners hear of every row.
    // The copy counted as saved is the image byte for byte as given; image() then holds its
    // channels in the form the rows write them, so an image from elsewhere whose channels take
    // another form counts as changed.
    void load(const Image& image);

    // ---- edits

    // Applies change to the image as one undo step called name (the menu shows "Undo <name>",
    // "Redo <name>"), writes it through (image() is then current), and tells every listener once
    // with the channel rows touched. A change that alters nothing records no step.
    // The rows whose channel bytes changed are shown afresh from the image (in the form a save
    // writes them); other rows keep their texts.
    void edit(const std::string& name, const std::function<void(Image&)>& change);
    // The same for a change of the rows' texts (cell typing, the row commands, a paste): every
    // cell change lies in rows (grid rows 1..640; the rest is clamped away). Once an image is
    // loaded the rows are written into the image as a save writes them. A change that reaches
    // channel rows outside rows is written through and told all the same (nothing typed is
    // lost); its undo step holds only what lies in rows, and an undo that meets the other rows
    // finds them changed around the history (Stale).
    void editRows(const std::string& name, RowSpan rows,
                  const std::function<void(GridData&)>& change);

    // A group gathers the edits made until endGroup() into one step called name (the keystrokes
    // of one cell's editing). rows bounds the rows the edits of the group may touch; an edit
    // reaching outside them ends the group first. Beginning a group ends one still open.
    void beginGroup(const std::string& name, RowSpan rows);
    void endGroup();
    bool inGroup() const { return group_.open; }

    // At most this many steps are kept; the oldest go first.
    void setHistoryLimit(std::size_t steps) { maxSteps_ = steps; }
    bool canUndo() const { return !undo_.empty() || groupChanged(); }
    bool canRedo() const { return !redo_.empty(); }
    // The name of the step undo or redo would take back or do again ("" when none).
    std::string undoName() const;
    std::string redoName() const;
    enum class StepResult { Done, NothingToDo, Stale };
    // Undo puts back what the last step changed, and the place before it; redo does the last
    // undone step again. When the document no longer holds what the step left (it was changed
    // around the history), nothing changes, the history is dropped and the result is Stale.
    StepResult undoStep();
    StepResult redoStep();
    void undo() { undoStep(); }
    void redo() { redoStep(); }
    // Forgets every step.
    void clearHistory();
    std::size_t undoCount() const { return undo_.size(); }
    std::size_t redoCount() const { return redo_.size(); }

    // Where the user is, kept with each step; undo and redo put it back through restore. Without
    // a keeper the rows' current cell alone is kept.
    void setPlaceKeeper(std::function<EditPlace()> current,
                        std::function<void(const EditPlace&)> restore);

    // ---- listeners

    // Told once after every recorded change, undo, redo and load, with the grid rows it touched
    // (empty when only bytes outside the channels changed, as a settings dialog does).
    using Listener = std::function<void(RowSpan rows)>;
    int addListener(Listener listener);
    void removeListener(int id);

    // ---- saved state

    // The image differs from the copy last opened, received or saved (an all-zero image never
    // counts as a change).
    bool modified() const { return differsFromSaved(image_); }
    // Whether image differs from that copy.
    bool differsFromSaved(const Image& image) const;
    // The given image is now what the file holds.
    void markSaved(const Image& saved) { savedImage_ = saved; }
    void markSaved() { markSaved(image_); }

    // A clone transfer is about to run on the image, or has ended. The transfer's blocks arrive
    // into its own image, never into this one: a read replaces the image by load() at its end.
    void beginTransfer() { transferring_ = true; }
    void endTransfer() { transferring_ = false; }
    bool transferring() const { return transferring_; }

  private:
    struct CellChange {
        int row = 0, col = 0;
        std::string before, after;
    };
    struct ByteChange {
        std::uint16_t offset;
        std::uint8_t before, after;
    };
    struct Step {
        std::string name;
        RowSpan rows;
        std::vector<CellChange> cells;
        std::vector<ByteChange> bytes;
        EditPlace before, after;
    };
    // What a step starts from: the place, the image and the texts of its rows.
    struct Snapshot {
        EditPlace place;
        Image image{};
        RowSpan rows;
        std::vector<std::string> cells; // columns 1..14 of rows, row by row
    };
    struct Group {
        bool open = false;
        std::string name;
        Snapshot start;
        RowSpan touched; // rows the group's edits told the listeners of
    };

    Snapshot snapshot(RowSpan rows) const;
    // The step from start to now; false when nothing differs.
    bool stepSince(const Snapshot& start, Step& step) const;
    void record(Step step);
    // Records the step from start to now, if anything changed, and tells the listeners of it.
    void finishStep(const std::string& name, const Snapshot& start);
    // Once an image is loaded, rows' texts are written into it as a save writes them.
    void writeRowsThrough(RowSpan rows);
    // Runs change on the rows, writes the rows it changed through and returns them with rows.
    RowSpan changeRows(RowSpan rows, const std::function<void(GridData&)>& change);
    bool groupChanged() const;
    StepResult replay(std::deque<Step>& from, std::deque<Step>& to, bool backwards);
    EditPlace currentPlace() const;
    void notify(RowSpan rows);

    Image image_{};
    Image savedImage_{};
    GridData rows_;
    std::string path_;
    bool loaded_ = false;
    bool transferring_ = false;

    std::deque<Step> undo_, redo_;
    std::size_t maxSteps_ = 1000;
    Group group_;
    std::function<EditPlace()> currentPlace_;
    std::function<void(const EditPlace&)> restorePlace_;
    std::vector<std::pair<int, Listener>> listeners_;
    int nextListener_ = 1;
};

} // namespace de120
