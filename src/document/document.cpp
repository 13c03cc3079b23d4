/*
 * Keeps an image and the texts of its channel rows in step and turns changes into undo steps. A
 * change starts from a snapshot of place, image and row texts; stepSince compares the present
 * state with it and keeps only the cells and bytes that differ, record puts the step on the undo
 * stack and notify tells the listeners. replay serves both undo and redo by moving a step from one
 * stack to the other. An open group holds back its step until endGroup, so edit, beginGroup and
 * replay close it before they do anything else.
 */
#include "document/document.h"

#include "grid/grid_mapping.h"
#include "image/channel_codec.h"

#include <algorithm>

namespace de120 {

namespace {
bool AllZero(const Image& image) {
    return std::all_of(image.begin(), image.end(), [](std::uint8_t b) { return b == 0; });
}

RowSpan ClampRows(RowSpan rows) {
    return {std::max(rows.first, 1), std::min(rows.last, kLastChannelRow)};
}

// The smallest span holding a and b.
RowSpan Union(RowSpan a, RowSpan b) {
    if (a.empty()) return b;
    if (b.empty()) return a;
    return {std::min(a.first, b.first), std::max(a.last, b.last)};
}

constexpr RowSpan kAllRows{1, kLastChannelRow};
} // namespace

Document::Document() {
    ResetGrid(rows_);
}

void Document::load(const Image& image) {
    image_ = image;
    loaded_ = true;
    ImageToGrid(rows_, image_);
    // Copied before GridToImage rewrites the channels; copied after it, a channel that takes
    // another form there would not count as a change.
    savedImage_ = image_;
    GridToImage(rows_, image_, loaded_);
    // The old steps hold bytes and texts of the image just replaced, so they no longer fit.
    clearHistory();
    notify(kAllRows);
}

bool Document::differsFromSaved(const Image& image) const {
    return !AllZero(image) && image != savedImage_;
}

// ---- edits

EditPlace Document::currentPlace() const {
    if (currentPlace_) return currentPlace_();
    return {GridCursor::of(rows_), {}};
}

void Document::setPlaceKeeper(std::function<EditPlace()> current,
                              std::function<void(const EditPlace&)> restore) {
    currentPlace_ = std::move(current);
    restorePlace_ = std::move(restore);
}

Document::Snapshot Document::snapshot(RowSpan rows) const {
    Snapshot s;
    s.place = currentPlace();
    s.image = image_;
    s.rows = rows;
    if (!rows.empty()) {
        s.cells.reserve(static_cast<std::size_t>(rows.last - rows.first + 1) * kClipFields);
        for (int r = rows.first; r <= rows.last; ++r)
            for (int c = 1; c <= kClipFields; ++c)
                s.cells.push_back(rows_.cell(r, c));
    }
    return s;
}

bool Document::stepSince(const Snapshot& start, Step& step) const {
    step.cells.clear();
    step.bytes.clear();
    RowSpan rows;
    // Runs along start.cells in the order snapshot filled it, row by row and column by column; a
    // change to either pair of loops must be made in both.
    std::size_t i = 0;
    for (int r = start.rows.first; r <= start.rows.last; ++r)
        for (int c = 1; c <= kClipFields; ++c, ++i)
            if (rows_.cell(r, c) != start.cells[i]) {
                step.cells.push_back({r, c, start.cells[i], rows_.cell(r, c)});
                rows = Union(rows, {r, r});
            }
    // A channel's bytes belong to the step only where its row does: an edit that reached rows
    // it did not name keeps no part of them, so that no undo puts back their bytes without
    // their texts (the history's check then finds those rows changed around it).
    for (std::size_t offset = 0; offset < kImageSize; ++offset)
        if (image_[offset] != start.image[offset]) {
            // Row 0 stands for a byte outside the channels; it joins the step whatever rows the
            // snapshot holds, so a settings change can be undone.
            const int r = RowOfOffset(offset);
            if (r != 0 && !start.rows.contains(r)) continue;
            step.bytes.push_back(
                {static_cast<std::uint16_t>(offset), start.image[offset], image_[offset]});
            if (r != 0) rows = Union(rows, {r, r});
        }
    if (step.cells.empty() && step.bytes.empty()) return false;
    step.rows = rows;
    step.before = start.place;
    step.after = currentPlace();
    return true;
}

void Document::finishStep(const std::string& name, const Snapshot& start) {
    Step step;
    step.name = name;
    if (!stepSince(start, step)) return;
    const RowSpan touched = step.rows;
    record(std::move(step));
    notify(touched);
}

void Document::writeRowsThrough(RowSpan rows) {
    if (!loaded_) return;
    for (int r = rows.first; r <= rows.last; ++r)
        RowToImage(rows_, image_, r);
}

void Document::record(Step step) {
    undo_.push_back(std::move(step));
    if (undo_.size() > maxSteps_) undo_.pop_front();
    redo_.clear();
}

void Document::edit(const std::string& name, const std::function<void(Image&)>& change) {
    endGroup();
    const Image before = image_;
    const EditPlace place = currentPlace();
    change(image_);
    RowSpan rows;
    std::vector<int> changed;
    for (int r = 1; r <= kLastChannelRow; ++r) {
        const int b = RowBank(r), m = RowMemnumber(r);
        const auto record = static_cast<std::ptrdiff_t>(RecordOffset(b, m));
        const auto tag = static_cast<std::ptrdiff_t>(TagOffset(b, m));
        constexpr auto kTag = static_cast<std::ptrdiff_t>(kTagLength);
        if (!std::equal(before.begin() + record, before.begin() + record + 4,
                        image_.begin() + record) ||
            !std::equal(before.begin() + tag, before.begin() + tag + kTag, image_.begin() + tag)) {
            changed.push_back(r);
            rows = Union(rows, {r, r});
        }
    }
    // When only bytes outside the channels changed, rows stays empty and the step holds bytes but
    // no cells.
    if (changed.empty() && image_ == before) return;
    // The texts of the changed rows before they are shown afresh.
    Snapshot start;
    {
        // snapshot reads image_, so the old image is put in place for that call; otherwise the
        // step would take the new bytes for the old ones. The rows still show the old texts here.
        const Image after = image_;
        image_ = before;
        start = snapshot(rows);
        image_ = after;
    }
    // snapshot asked for the place only now, after change ran; the one read before it is the one
    // undo returns to.
    start.place = place;
    rows_.batch([&] {
        for (int r : changed) {
            RowFromImage(rows_, image_, r);
            if (loaded_) RowToImage(rows_, image_, r);
        }
    });
    finishStep(name, start);
}

RowSpan Document::changeRows(RowSpan rows, const std::function<void(GridData&)>& change) {
    // The change may reach past the rows it named: asked for 5 to 5 and also changing 8, it writes
    // and returns 5 to 8.
    const RowSpan changed = ClampRows(rows_.batch([&] { change(rows_); }));
    rows = Union(rows, changed);
    writeRowsThrough(rows);
    return rows;
}

void Document::editRows(const std::string& name, RowSpan rows,
                        const std::function<void(GridData&)>& change) {
    rows = ClampRows(rows);
    if (group_.open && !rows.empty() && group_.start.rows.contains(rows.first) &&
        group_.start.rows.contains(rows.last)) {
        // No step yet: the group's first snapshot stays the start for all its edits, and endGroup
        // compares with that.
        rows = changeRows(rows, change);
        group_.touched = Union(group_.touched, rows);
        notify(rows);
        return;
    }
    endGroup();
    const Snapshot start = snapshot(rows);
    const RowSpan written = changeRows(rows, change);
    Step step;
    step.name = name;
    const bool recorded = stepSince(start, step);
    // Rows named but left as they were are not told. Only when the change reached past them does
    // the whole written span count, such as 5 to 8 for an edit of row 5.
    const RowSpan touched = Union(step.rows, written == rows ? RowSpan{} : written);
    if (recorded) record(std::move(step));
    if (recorded || !touched.empty()) notify(touched);
}

void Document::beginGroup(const std::string& name, RowSpan rows) {
    endGroup();
    group_.open = true;
    group_.name = name;
    group_.start = snapshot(ClampRows(rows));
    group_.touched = {};
}

void Document::endGroup() {
    if (!group_.open) return;
    group_.open = false;
    Step step;
    step.name = group_.name;
    // Listeners were told by each edit while the group was open, so none are told here. Text typed
    // and then put back leaves no difference and no step.
    if (stepSince(group_.start, step)) record(std::move(step));
    group_ = {};
}

bool Document::groupChanged() const {
    if (!group_.open) return false;
    Step step;
    return stepSince(group_.start, step);
}

std::string Document::undoName() const {
    // replay closes the group first, which puts this step on top of the undo stack.
    if (groupChanged()) return group_.name;
    return undo_.empty() ? std::string() : undo_.back().name;
}

std::string Document::redoName() const {
    return redo_.empty() ? std::string() : redo_.back().name;
}

Document::StepResult Document::replay(std::deque<Step>& from, std::deque<Step>& to,
                                      bool backwards) {
    // A changed group becomes a step here: undo then takes back that very step, while redo finds
    // its stack emptied by record and does nothing.
    endGroup();
    if (from.empty()) return StepResult::NothingToDo;
    Step step = std::move(from.back());
    from.pop_back();
    // All cells and bytes are checked before the first one is written, so a stale step leaves the
    // document as it was. Undo expects the after values, redo the before values.
    for (const CellChange& c : step.cells)
        if (rows_.cell(c.row, c.col) != (backwards ? c.after : c.before)) {
            clearHistory();
            return StepResult::Stale;
        }
    for (const ByteChange& b : step.bytes)
        if (image_[b.offset] != (backwards ? b.after : b.before)) {
            clearHistory();
            return StepResult::Stale;
        }
    rows_.batch([&] {
        for (const CellChange& c : step.cells)
            rows_.setCell(c.row, c.col, backwards ? c.before : c.after);
    });
    for (const ByteChange& b : step.bytes)
        image_[b.offset] = backwards ? b.before : b.after;
    const EditPlace& place = backwards ? step.before : step.after;
    if (restorePlace_)
        restorePlace_(place);
    else
        place.cursor.applyTo(rows_);
    const RowSpan touched = step.rows;
    to.push_back(std::move(step));
    notify(touched);
    return StepResult::Done;
}

Document::StepResult Document::undoStep() {
    return replay(undo_, redo_, true);
}

Document::StepResult Document::redoStep() {
    return replay(redo_, undo_, false);
}

void Document::clearHistory() {
    undo_.clear();
    redo_.clear();
    group_ = {};
}

// ---- listeners

int Document::addListener(Listener listener) {
    listeners_.emplace_back(nextListener_, std::move(listener));
    return nextListener_++;
}

void Document::removeListener(int id) {
    std::erase_if(listeners_, [id](const auto& entry) { return entry.first == id; });
}

void Document::notify(RowSpan rows) {
    // A listener may add or remove listeners while being told.
    const auto listeners = listeners_;
    for (const auto& entry : listeners)
        entry.second(rows);
}

} // namespace de120
