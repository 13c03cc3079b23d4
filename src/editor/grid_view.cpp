#include "editor/grid_view.h"

#include "document/document.h"
#include "qtcore/qt_text.h"

#include <QAbstractButton>
#include <QAccessible>
#include <QApplication>
#include <QEvent>
#include <QFontDatabase>
#include <QFontInfo>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QPainter>
#include <QScreen>
#include <QScrollBar>
#include <QStyleOptionHeader>
#include <QStyledItemDelegate>
#include <QTimer>
#include <algorithm>
#include <cmath>

namespace de120 {

namespace {

Qt::Alignment AlignmentFromCode(int code) {
    // The grid's alignment codes: 0..2 left, 3..5 centre, 6..8 right; top, centre, bottom each.
    Qt::Alignment h = Qt::AlignLeft, v = Qt::AlignVCenter;
    if (code >= 0 && code <= 8) {
        const int hc = code / 3, vc = code % 3;
        h = hc == 0 ? Qt::AlignLeft : hc == 1 ? Qt::AlignHCenter : Qt::AlignRight;
        v = vc == 0 ? Qt::AlignTop : vc == 1 ? Qt::AlignVCenter : Qt::AlignBottom;
    }
    return h | v;
}

// Points (the grid's widths and heights) at a screen's dots per inch.
int PointsToPixels(int points, double dpi) {
    return static_cast<int>(std::lround(points * dpi / 72.0));
}

// The row labels' header: its width is fixed, so its size hint needs no look at 640 labels (Qt's
// own asks every section for its size, several times while the window is laid out).
class RowLabelHeader : public QHeaderView {
  public:
    explicit RowLabelHeader(QWidget* parent) : QHeaderView(Qt::Vertical, parent) {}
    QSize sizeHint() const override { return {width(), defaultSectionSize()}; }
};

// The grid's font: Fixedsys where it is installed, otherwise the system's fixed-pitch family, at
// the size a font asked for by name has. A family that is not installed is never asked for: its
// substitute would be searched for among every installed font, the family the status line asks
// for (the system's fixed-pitch one) is found once for both.
QFont GridFont() {
    const QString fixedsys = QStringLiteral("Fixedsys");
    if (QFontDatabase::families().contains(fixedsys, Qt::CaseInsensitive)) {
        QFont font(fixedsys);
        font.setStyleHint(QFont::TypeWriter);
        if (QFontInfo(font).fixedPitch()) return font;
    }
    QFont font(QFontDatabase::systemFont(QFontDatabase::FixedFont).family());
    font.setStyleHint(QFont::TypeWriter);
    return font;
}

} // namespace

GridCellDelegate::GridCellDelegate(GridModel* model, QObject* parent)
    : QStyledItemDelegate(parent), model_(model) {}

void GridCellDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option,
                             const QModelIndex& index) const {
    QStyleOptionViewItem opt(option);
    const int row = index.row() + 1, col = index.column() + 1;
    opt.state &= ~(QStyle::State_Selected | QStyle::State_HasFocus);
    if (model_->inHighlightedBlock(row, col)) opt.state |= QStyle::State_Selected;
    QStyledItemDelegate::paint(painter, opt, index);
    const GridData& g = model_->grid();
    if (g.currentRow == row && g.currentCol == col) {
        painter->save();
        QPen pen(option.palette.color(QPalette::Text));
        pen.setStyle(Qt::DotLine);
        painter->setPen(pen);
        painter->drawRect(option.rect.adjusted(0, 0, -1, -1));
        painter->restore();
    }
}

GridModel::GridModel(const GridData& grid, QObject* parent)
    : QAbstractTableModel(parent), grid_(grid) {
    grid_.setListener(this);
}

GridModel::~GridModel() {
    grid_.setListener(nullptr);
}

int GridModel::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : grid_.rowCount() - 1;
}

int GridModel::columnCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : grid_.columnCount() - 1;
}

QModelIndex GridModel::indexOfCell(int row, int col) const {
    if (row < 1 || col < 1 || row >= grid_.rowCount() || col >= grid_.columnCount()) return {};
    return index(row - 1, col - 1);
}

bool GridModel::inHighlightedBlock(int row, int col) const {
    const int r0 = std::min(grid_.currentRow, grid_.rowSel),
              r1 = std::max(grid_.currentRow, grid_.rowSel);
    const int c0 = std::min(grid_.currentCol, grid_.colSel),
              c1 = std::max(grid_.currentCol, grid_.colSel);
    if (r0 == r1 && c0 == c1) return false; // a single cell shows only its focus frame
    if (row < r0 || row > r1) return false;
    if (c0 == 0) return true; // rows chosen in the number column: whole rows
    return col >= c0 && col <= c1;
}

QVariant GridModel::data(const QModelIndex& index, int role) const {
    if (!index.isValid()) return {};
    return cellData(index.row() + 1, index.column() + 1, role);
}

QVariant GridModel::headerData(int section, Qt::Orientation orientation, int role) const {
    const int row = orientation == Qt::Horizontal ? 0 : section + 1;
    const int col = orientation == Qt::Horizontal ? section + 1 : 0;
    if (row >= grid_.rowCount() || col >= grid_.columnCount()) return {};
    // The column headings are words of the window, shown in the user's language; the row
    // labels ("Bank 0 - 5") are the receiver's names of its channels and stay as they are.
    if (orientation == Qt::Horizontal && role == Qt::DisplayRole) {
        const std::string& heading = grid_.cell(row, col);
        return heading.empty() ? QString()
                               : QCoreApplication::translate("GridHeaders", heading.c_str());
    }
    return cellData(row, col, role);
}

QString GridModel::rowSummary(int row) const {
    // "Bank 0 - 5: CALL, 146.52000 MHz, NFM, Pref Off"; the parts a row does not hold are left out.
    const auto text = [&](int col) { return ToQt(grid_.cell(row, col)); };
    QStringList parts;
    if (!text(ColTag).isEmpty()) parts << text(ColTag);
    if (!text(ColFreq).isEmpty()) parts << tr("%1 MHz").arg(text(ColFreq));
    if (!text(ColMode).isEmpty()) parts << text(ColMode);
    if (!text(ColPref).isEmpty()) parts << tr("Pref %1").arg(text(ColPref));
    const QString what = parts.isEmpty() ? tr("empty") : parts.join(tr(", "));
    return tr("%1: %2").arg(text(ColNumber), what);
}

QVariant GridModel::cellData(int row, int col, int role) const {
    switch (role) {
    case Qt::DisplayRole:
        if (col == ColFreq && row >= 1 && decimalMark_ != QLatin1Char('.'))
            return ToQt(grid_.cell(row, col)).replace(QLatin1Char('.'), decimalMark_);
        return ToQt(grid_.cell(row, col));
    case Qt::AccessibleTextRole: {
        // What a screen reader says of a cell: "Bank 0 - 5, Freq, 146.52000"; header cells their
        // own text ("Freq", "Bank 0 - 5").
        const QString text = ToQt(grid_.cell(row, col));
        if (row == 0 || col == 0) return text;
        return tr("%1, %2, %3")
            .arg(ToQt(grid_.cell(row, ColNumber)), ToQt(grid_.cell(0, col)),
                 text.isEmpty() ? tr("blank") : text);
    }
    case Qt::AccessibleDescriptionRole:
        if (row == 0) return {};
        return rowSummary(row);
    case Qt::TextAlignmentRole:
        return QVariant::fromValue(AlignmentFromCode(grid_.colAlignments[col]));
    default:
        return {};
    }
}

void GridModel::setFrequencyDecimalMark(QChar mark) {
    if (mark == decimalMark_) return;
    decimalMark_ = mark;
    emit dataChanged(index(0, ColFreq - 1), index(rowCount() - 1, ColFreq - 1), {Qt::DisplayRole});
}

Qt::ItemFlags GridModel::flags(const QModelIndex& index) const {
    if (!index.isValid()) return Qt::NoItemFlags;
    // Selectable, as the view's selection model shows the grid's highlighted block; the four
    // shown columns are edited through their delegates (the cell editor's).
    const Qt::ItemFlags flags = Qt::ItemIsEnabled | Qt::ItemIsSelectable;
    return index.column() + 1 <= ColPref ? flags | Qt::ItemIsEditable : flags;
}

void GridModel::cellChanged(int row, int col) {
    if (row == 0 && col == 0) {
        emit cornerChanged();
    } else if (row == 0 && col >= 1) {
        emit headerDataChanged(Qt::Horizontal, col - 1, col - 1);
    } else if (col == 0 && row >= 1) {
        emit headerDataChanged(Qt::Vertical, row - 1, row - 1);
    } else if (QModelIndex i = indexOfCell(row, col); i.isValid()) {
        emit dataChanged(i, i, {Qt::DisplayRole});
    }
}

void GridModel::rangeChanged(int row0, int col0, int row1, int col1) {
    // Grid row 0 and column 0 are the view's headers; the rest are the model's cells.
    if (row0 == 0 && col0 == 0) emit cornerChanged();
    if (row0 == 0 && col1 >= 1)
        emit headerDataChanged(Qt::Horizontal, std::max(col0, 1) - 1, col1 - 1);
    if (col0 == 0 && row1 >= 1)
        emit headerDataChanged(Qt::Vertical, std::max(row0, 1) - 1, row1 - 1);
    if (row1 >= 1 && col1 >= 1)
        emit dataChanged(index(std::max(row0, 1) - 1, std::max(col0, 1) - 1),
                         index(row1 - 1, col1 - 1), {Qt::DisplayRole});
}

void GridModel::reset() {
    // The sizes never change, so a change of every cell keeps the view's scroll position,
    // which a model reset would not.
    emit dataChanged(index(0, 0), index(rowCount() - 1, columnCount() - 1));
    emit headerDataChanged(Qt::Horizontal, 0, columnCount() - 1);
    emit headerDataChanged(Qt::Vertical, 0, rowCount() - 1);
    emit gridReset();
}

void GridModel::currentChanged() {
    emit currentCellChanged();
}

ShownColumnsModel::ShownColumnsModel(GridModel* source, QObject* parent)
    : QSortFilterProxyModel(parent) {
    // Rows are never filtered or sorted: a changed cell needs no new look at its row.
    setDynamicSortFilter(false);
    setSourceModel(source);
}

bool ShownColumnsModel::filterAcceptsColumn(int sourceColumn, const QModelIndex&) const {
    return sourceColumn + 1 >= ColTag && sourceColumn + 1 <= ColPref;
}

GridView::GridView(Document& document, QWidget* parent)
    : QTableView(parent), document_(document), model_(new GridModel(document.rows(), this)),
      shown_(new ShownColumnsModel(model_, this)) {
    // The font first, once: the headers inherit it and are laid out once.
    setFont(GridFont());
    setVerticalHeader(new RowLabelHeader(this));
    setModel(shown_);
    setItemDelegate(new GridCellDelegate(model_, this));
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setSelectionMode(QAbstractItemView::NoSelection);
    setTabKeyNavigation(false);
    setWordWrap(false);
    setCornerButtonEnabled(false);
    horizontalHeader()->setSectionsClickable(false);
    horizontalHeader()->setSectionsMovable(false);
    horizontalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    horizontalHeader()->setHighlightSections(false);
    verticalHeader()->setSectionsClickable(false);
    verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    verticalHeader()->setHighlightSections(false);
    verticalHeader()->setDefaultAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    horizontalHeader()->setDefaultAlignment(Qt::AlignLeft | Qt::AlignVCenter);

    // The accessible name of the channel table (the accessibility bus reads the grid by it).
    setAccessibleName(QCoreApplication::translate("GridView", "Channels"));

    // The selection model follows the grid's cursor; the view never scrolls on its own for it.
    setAutoScroll(false);
    connect(model_, &GridModel::currentCellChanged, this, [this] {
        showCursorInSelectionModel();
        viewport()->update();
        verticalHeader()->viewport()->update();
    });
    connect(model_, &GridModel::gridReset, this, &GridView::applyGeometry);
    auto updateCorner = [this] {
        if (corner_) corner_->update();
    };
    connect(model_, &GridModel::gridReset, this, updateCorner);
    connect(model_, &GridModel::cornerChanged, this, updateCorner);
    // The corner shows the text of cell (0, 0) like the other header cells.
    for (QAbstractButton* b : findChildren<QAbstractButton*>(Qt::FindDirectChildrenOnly)) {
        if (b->metaObject()->className() == QByteArray("QTableCornerButton")) {
            corner_ = b;
            b->installEventFilter(this);
        }
    }
    applyGeometry();
}

bool GridView::eventFilter(QObject* watched, QEvent* event) {
    if (watched == corner_ && event->type() == QEvent::Paint) {
        QPainter painter(corner_);
        QStyleOptionHeader opt;
        opt.initFrom(this);
        opt.state = QStyle::State_None | QStyle::State_Raised | QStyle::State_Horizontal;
        if (isEnabled()) opt.state |= QStyle::State_Enabled;
        opt.rect = corner_->rect();
        opt.position = QStyleOptionHeader::OnlyOneSection;
        opt.text = ToQt(model_->grid().cell(0, 0));
        opt.textAlignment = AlignmentFromCode(model_->grid().colAlignments[0]);
        style()->drawControl(QStyle::CE_Header, &opt, &painter, corner_);
        return true;
    }
    return QTableView::eventFilter(watched, event);
}

double GridView::dpi() const {
    const double d = logicalDpiY();
    return d > 0 ? d : 96.0;
}

void GridView::applyGeometry() {
    const GridData& g = model_->grid();
    const double d = dpi();
    verticalHeader()->setFixedWidth(std::max(0, PointsToPixels(g.colWidths[0], d)));
    for (int c = 1; c < g.columnCount(); ++c) {
        const int w = PointsToPixels(g.colWidths[c], d);
        // Columns 5 to 14 hold data the program keeps but never shows.
        const bool hidden = w <= 0 || c >= ColStep;
        if (c - 1 >= shown_->columnCount()) continue; // not in the view's model at all
        if (isColumnHidden(c - 1) != hidden) setColumnHidden(c - 1, hidden);
    }
    fitColumns();
    const int header = PointsToPixels(g.rowHeights[0], d);
    if (header > 0) horizontalHeader()->setFixedHeight(header);
    const int rowH = PointsToPixels(g.rowHeights[1], d);
    if (rowH > 0) {
        verticalHeader()->setMinimumSectionSize(1);
        verticalHeader()->setDefaultSectionSize(rowH);
    }
    for (int r = 2; r < g.rowCount(); ++r) {
        if (g.rowHeights[r] != g.rowHeights[1]) {
            const int h = PointsToPixels(g.rowHeights[r], d);
            if (h > 0) setRowHeight(r - 1, h);
        }
    }
}

bool GridView::columnShown(int col) const {
    return col >= 1 && col - 1 < shown_->columnCount() && !isColumnHidden(col - 1);
}

void GridView::fitColumns() {
    const GridData& g = model_->grid();
    const double d = dpi();
    int total = 0;
    for (int c = 1; c < g.columnCount(); ++c)
        if (columnShown(c)) total += PointsToPixels(g.colWidths[c], d);
    const int room = viewport()->width();
    int given = 0, last = -1;
    for (int c = 1; c < g.columnCount(); ++c) {
        if (!columnShown(c)) continue;
        const int base = PointsToPixels(g.colWidths[c], d);
        const int w = room > total && total > 0 ? base * room / total : base;
        if (columnWidth(c - 1) != w) setColumnWidth(c - 1, w);
        given += w;
        last = c - 1;
    }
    // The rounding's few pixels go to the last shown column.
    if (last >= 0 && room > total && given < room)
        setColumnWidth(last, columnWidth(last) + room - given);
}

void GridView::focusInEvent(QFocusEvent* event) {
    QTableView::focusInEvent(event);
    if (!QAccessible::isActive()) return;
    // Queued: the table's own focus event follows this handler and would come last.
    QTimer::singleShot(0, this, [this] {
        const QModelIndex current = currentIndex();
        if (!hasFocus() || !current.isValid()) return;
        QAccessibleInterface* table = QAccessible::queryAccessibleInterface(this);
        if (!table || !table->tableInterface()) return;
        QAccessibleInterface* cell =
            table->tableInterface()->cellAt(current.row(), current.column());
        if (!cell) return;
        QAccessibleEvent focus(this, QAccessible::Focus);
        focus.setChild(table->indexOfChild(cell));
        QAccessible::updateAccessibility(&focus);
    });
}

void GridView::currentChanged(const QModelIndex& current, const QModelIndex& previous) {
    if (hasFocus())
        QTableView::currentChanged(current, previous);
    else
        QAbstractItemView::currentChanged(current, previous); // without the table's focus event
}

void GridView::resizeEvent(QResizeEvent* event) {
    QTableView::resizeEvent(event);
    fitColumns();
}

QSize GridView::sizeFor(int rows) const {
    const GridData& g = model_->grid();
    const double d = dpi();
    int columns = 0;
    for (int c = 1; c < g.columnCount(); ++c)
        if (columnShown(c)) columns += PointsToPixels(g.colWidths[c], d);
    const int frame = 2 * frameWidth();
    return {verticalHeader()->width() + columns + verticalScrollBar()->sizeHint().width() + frame,
            horizontalHeader()->height() + rows * verticalHeader()->defaultSectionSize() +
                horizontalScrollBar()->sizeHint().height() + frame};
}

QSize GridView::sizeHint() const {
    return sizeFor(16);
}

QSize GridView::minimumSizeHint() const {
    return sizeFor(8);
}

QRect GridView::cellRect(int row, int col) const {
    const GridData& g = model_->grid();
    if (row < 0 || col < 0 || row >= g.rowCount() || col >= g.columnCount()) return {};
    const QHeaderView* hh = horizontalHeader();
    const QHeaderView* vh = verticalHeader();
    int x, w, y, h;
    if (col == 0) {
        x = vh->geometry().left();
        w = vh->width();
    } else {
        if (col - 1 >= shown_->columnCount() || isColumnHidden(col - 1)) return {};
        x = viewport()->geometry().left() + hh->sectionViewportPosition(col - 1);
        w = hh->sectionSize(col - 1);
    }
    if (row == 0) {
        y = hh->geometry().top();
        h = hh->height();
    } else {
        y = viewport()->geometry().top() + vh->sectionViewportPosition(row - 1);
        h = vh->sectionSize(row - 1);
    }
    return QRect(x, y, w, h);
}

QPair<int, int> GridView::cellAt(const QPoint& pos) const {
    const QHeaderView* hh = horizontalHeader();
    const QHeaderView* vh = verticalHeader();
    const QRect vp = viewport()->geometry();
    int row = -1, col = -1;
    if (pos.y() >= hh->geometry().top() && pos.y() < vp.top()) {
        row = 0;
    } else if (pos.y() >= vp.top() && pos.y() < vp.bottom() + 1) {
        const int r = vh->logicalIndexAt(pos.y() - vp.top());
        if (r >= 0) row = r + 1;
    }
    if (pos.x() >= vh->geometry().left() && pos.x() < vp.left()) {
        col = 0;
    } else if (pos.x() >= vp.left() && pos.x() < vp.right() + 1) {
        const int c = hh->logicalIndexAt(pos.x() - vp.left());
        if (c >= 0) col = c + 1;
    }
    if (row < 0 || col < 0) return {-1, -1};
    return {row, col};
}

void GridView::scrollToCell(int row, int col) {
    const int r = std::max(row, 1), c = std::max(col, 1);
    if (QModelIndex i = viewIndex(model_->indexOfCell(r, c)); i.isValid()) scrollTo(i);
}

void GridView::showCursorInSelectionModel() {
    const GridData& g = model_->grid();
    const std::array<int, 4> cursor{g.currentRow, g.currentCol, g.rowSel, g.colSel};
    if (cursor == shownCursor_) return;
    shownCursor_ = cursor;
    QItemSelectionModel* selection = selectionModel();
    const QModelIndex current = viewIndex(model_->indexOfCell(
        std::max(g.currentRow, 1), std::clamp(g.currentCol, int(ColTag), int(ColPref))));
    selection->setCurrentIndex(current, QItemSelectionModel::NoUpdate);
    QItemSelection block;
    const int r0 = std::min(g.currentRow, g.rowSel), r1 = std::max(g.currentRow, g.rowSel);
    const int c0 = std::min(g.currentCol, g.colSel), c1 = std::max(g.currentCol, g.colSel);
    if ((r0 != r1 || c0 != c1) && r1 >= 1) {
        // A block chosen in the number column is whole rows of the shown columns.
        const int first = c0 == 0 ? ColTag : std::max(c0, int(ColTag));
        const int last = c0 == 0 ? ColPref : std::min(c1, int(ColPref));
        if (first <= last)
            block.select(viewIndex(model_->indexOfCell(std::max(r0, 1), first)),
                         viewIndex(model_->indexOfCell(r1, last)));
    }
    selection->select(block, QItemSelectionModel::ClearAndSelect);
}

QModelIndex GridView::viewIndex(const QModelIndex& gridIndex) const {
    return shown_->mapFromSource(gridIndex);
}

void GridView::setCursor(const GridCursor& cursor) {
    document_.setCursor(cursor);
}

void GridView::setCurrentCell(int row, int col) {
    setCursor({row, col, row, col});
}

RowSpan GridView::chosenRows() const {
    if (rowSelection_.endRow == 0) return {};
    return {std::max(rowSelection_.startRow, 1), rowSelection_.endRow};
}

void GridView::goToRow(int row) {
    if (editing_) editing_->goToRow(row);
}

void GridView::closeEditor() {
    if (editing_) editing_->closeEditor();
}

} // namespace de120
