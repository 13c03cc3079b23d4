// The channel grid on screen: a table model over GridData and the view MSFlexGrid1 that shows it.
// The view only shows what GridData holds: the texts, the current cell and the highlighted block,
// the column widths and row heights (points, converted with the screen's logical DPI). Grid row 0
// (the column titles) is the view's horizontal header and grid column 0 (the row labels) its
// vertical header, so both stay in place while the channel rows scroll, as fixed cells do.
// Editing is not done here: the edited columns' delegates (cell_editor.h) give the view the cell
// editors, and Qt's own edit triggers are off; the grid's keys and clicks open them.
#pragma once

#include "grid/edit_commands.h"
#include "grid/grid_cursor.h"
#include "grid/grid_data.h"

#include <QAbstractTableModel>
#include <QSortFilterProxyModel>
#include <QStyledItemDelegate>
#include <QTableView>

#include <array>

namespace de120 {

// Model rows are grid rows 1..640 and model columns grid columns 1..14; grid row 0 and grid
// column 0 are the header data of the two orientations.
class GridModel : public QAbstractTableModel, private GridData::Listener {
    Q_OBJECT
  public:
    explicit GridModel(const GridData& grid, QObject* parent = nullptr);
    ~GridModel() override;

    const GridData& grid() const { return grid_; }

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation,
                        int role = Qt::DisplayRole) const override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;

    // The model index of a grid cell with row >= 1 and col >= 1 (invalid otherwise).
    QModelIndex indexOfCell(int row, int col) const;

    // True when the grid cell lies in the highlighted block (currentRow, currentCol)..(rowSel,
    // colSel) of more than one cell. A block that starts in column 0 covers whole rows.
    bool inHighlightedBlock(int row, int col) const;

    // A channel row as a screen reader says it: "Bank 0 - 5: CALL, 146.52000 MHz, NFM, Pref Off".
    QString rowSummary(int row) const;
    // The decimal mark the Freq column is shown with ('.' unless the user chose the locale's);
    // the grid's data keep the point.
    void setFrequencyDecimalMark(QChar mark);

  signals:
    // The current cell or the highlighted block moved.
    void currentCellChanged();
    // Many cells changed at once (after a batch): widths and heights may have changed too.
    void gridReset();
    // The text of cell (0, 0), shown in the view's corner, changed.
    void cornerChanged();

  private:
    void cellChanged(int row, int col) override;
    void rangeChanged(int row0, int col0, int row1, int col1) override;
    void reset() override;
    void currentChanged() override;
    // Display text, alignment and accessible texts of grid cell (row, col), header cells
    // included.
    QVariant cellData(int row, int col, int role) const;

    const GridData& grid_;
    QChar decimalMark_ = QLatin1Char('.');
};

// The columns the view shows (Tag, Freq, Mode, Pref) of a GridModel, in the same model rows and
// columns: the hidden columns are left out, so the accessibility bus (a screen reader walking the
// table) sees only what is on screen.
class ShownColumnsModel : public QSortFilterProxyModel {
    Q_OBJECT
  public:
    explicit ShownColumnsModel(GridModel* source, QObject* parent = nullptr);

  protected:
    bool filterAcceptsColumn(int sourceColumn, const QModelIndex& sourceParent) const override;
};

class Document;

// What the editing installed on a view does for the view's callers (the view knows the editing
// by this alone).
class GridViewEditing {
  public:
    virtual ~GridViewEditing() = default;
    // Makes row current (its Tag cell) and shows it, the editors closed and any row block let go.
    virtual void goToRow(int row) = 0;
    // Closes an open cell editor.
    virtual void closeEditor() = 0;
};

// Paints a cell from GridData: its text, the highlighted block and the frame of the current
// cell, not from Qt's selection, so the screen shows exactly what the grid data says. The edited
// columns' delegates (cell_editor.h) paint the same way.
class GridCellDelegate : public QStyledItemDelegate {
    Q_OBJECT
  public:
    GridCellDelegate(GridModel* model, QObject* parent);
    void paint(QPainter* painter, const QStyleOptionViewItem& option,
               const QModelIndex& index) const override;

  protected:
    GridModel* model_;
};

class GridView : public QTableView {
    Q_OBJECT
  public:
    // A view of the document's rows.
    explicit GridView(Document& document, QWidget* parent = nullptr);

    const GridData& rows() const { return model_->grid(); }
    // Moves the current cell and the highlighted block (repainted as the grid's cursor moves).
    void setCursor(const GridCursor& cursor);
    // Makes (row, col) the current cell, no block highlighted.
    void setCurrentCell(int row, int col);
    GridModel* gridModel() const { return model_; }
    // The view's own model (model()): the shown columns of gridModel(), index for index.
    QModelIndex viewIndex(const QModelIndex& gridIndex) const;

    // Rectangle of grid cell (row, col), header cells included, in this widget's coordinates
    // (CellLeft, CellTop, CellWidth, CellHeight). Empty when the cell is hidden or scrolled out.
    QRect cellRect(int row, int col) const;
    // The grid cell under pos (this widget's coordinates) as (row, col); (-1, -1) when none,
    // such as below the last row or right of the last visible column.
    QPair<int, int> cellAt(const QPoint& pos) const;
    // Scrolls so that grid cell (row, col) is visible.
    void scrollToCell(int row, int col);

    // Applies GridData's column widths, row heights and alignments. The shown columns keep the
    // widths' proportions and fill the view's width when it is wider than they are.
    void applyGeometry();

    // Room for 16 rows and the shown columns at their widths; at least 8 rows and the columns.
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

    // The screen's logical DPI the widths are converted with.
    double dpi() const;

    // The block of rows chosen in the number column (both 0 when none), which the row commands
    // act on, and those rows as a span (empty when none; row 0 left out).
    RowSelection& rowSelection() { return rowSelection_; }
    RowSpan chosenRows() const;
    // Makes row current (its Tag cell) and shows it, an open editor closed and any row block let
    // go.
    void goToRow(int row);
    // Closes an open cell editor (before a dialog of a command).
    void closeEditor();
    // Puts the grid's current cell and highlighted block into the view's selection model, where
    // Qt's own item machinery (the accessibility bus, a screen reader) reads them.
    void showCursorInSelectionModel();
    // The editing that works on this view (installed once).
    void setEditing(GridViewEditing* editing) { editing_ = editing; }

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    // Coming back to the grid (from the find bar, a dialog, an editor) tells a screen reader
    // the current cell, after the table itself.
    void focusInEvent(QFocusEvent* event) override;
    // A new current cell is told as the focus only while the grid has the keyboard focus: the
    // find bar moves it while its own box keeps the focus.
    void currentChanged(const QModelIndex& current, const QModelIndex& previous) override;

  private:
    QSize sizeFor(int rows) const;
    // True when grid column col (>= 1) is on screen: in the view's model and not hidden.
    bool columnShown(int col) const;
    void fitColumns();

    Document& document_;
    GridModel* model_;
    ShownColumnsModel* shown_;
    QWidget* corner_ = nullptr; // the top-left cell (row 0, column 0)
    RowSelection rowSelection_;
    std::array<int, 4> shownCursor_{-1, -1, -1, -1}; // the cursor last put in the selection model
    GridViewEditing* editing_ = nullptr;
};

} // namespace de120
