// The channel grid's data: 641 rows by 15 columns of texts, the current cell, the selected block,
// and the column widths, row heights and alignments the view draws with. No widgets here.
#pragma once

#include <array>
#include <functional>
#include <string>
#include <vector>

namespace de120 {

inline constexpr int kGridRows = 641; // header row 0 and channel rows 1..640
inline constexpr int kGridCols = 15;  // number column 0, Tag, Freq, Mode, Pref, hidden 5..14

// A run of grid rows, first..last; empty when last < first.
struct RowSpan {
    int first = 0;
    int last = -1;
    bool empty() const { return last < first; }
    bool contains(int row) const { return row >= first && row <= last; }
    bool operator==(const RowSpan&) const = default;
};

enum GridColumn { ColNumber = 0, ColTag = 1, ColFreq = 2, ColMode = 3, ColPref = 4, ColStep = 5 };

class GridData {
  public:
    // Told about changes so a view can follow: cellChanged for a single cell; after a batch,
    // rangeChanged with the block of rows and columns that holds every changed cell; reset
    // after clear(), when every cell may have changed.
    struct Listener {
        virtual ~Listener() = default;
        virtual void cellChanged(int row, int col) = 0;
        virtual void rangeChanged(int row0, int col0, int row1, int col1) {
            (void)row0, (void)col0, (void)row1, (void)col1;
            reset();
        }
        virtual void reset() = 0;
        virtual void currentChanged() {}
    };

    GridData();
    // A copy has the texts, cursor and geometry, never the listener (a scratch copy a command
    // works on must not repaint the view).
    GridData(const GridData& other);
    GridData& operator=(const GridData& other);

    int rowCount() const { return kGridRows; }
    int columnCount() const { return kGridCols; }

    // Text of any cell; out-of-range cells read as empty and ignore writes.
    const std::string& cell(int row, int col) const;
    void setCell(int row, int col, std::string text);

    // Text of the current cell.
    const std::string& currentText() const { return cell(currentRow, currentCol); }
    void setCurrentText(std::string text) { setCell(currentRow, currentCol, std::move(text)); }

    // Empties every cell; sizes, widths, heights and alignments stay.
    void clear();

    // Current cell and the other corner of the highlighted block.
    int currentRow = 1, currentCol = 1, rowSel = 1, colSel = 1;
    void setCurrent(int row, int col);
    // The current cell and the block's other corner at once (a cell outside the grid is ignored).
    void setCursor(int row, int col, int blockRow, int blockCol);

    // Geometry, in points (1/72 inch), and alignment codes (1 = left, vertically centred).
    std::array<int, kGridCols> colWidths{};
    std::array<int, kGridRows> rowHeights{};
    std::array<int, kGridCols> colAlignments{};

    // Runs f with its change notifications gathered into one at the end. Returns the rows
    // holding every cell f changed (all rows after clear(); empty when nothing changed or when
    // this batch runs inside another, which then tells them).
    RowSpan batch(const std::function<void()>& f);

    // A view follows the grid without changing it, so a const grid takes a listener too.
    void setListener(Listener* listener) const { listener_ = listener; }

  private:
    std::vector<std::string> cells_;
    mutable Listener* listener_ = nullptr;
    int batchDepth_ = 0;
    bool batchAll_ = false; // clear() ran in the batch
    int dirtyRow0_ = kGridRows, dirtyCol0_ = kGridCols, dirtyRow1_ = -1, dirtyCol1_ = -1;
    void notifyCell(int row, int col);
};

} // namespace de120
