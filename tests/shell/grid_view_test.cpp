// The grid view over GridData: what it shows, its sizes, and the cell geometry the editors use.
#include "editor/grid_view.h"

#include "document/document.h"
#include "grid/grid_mapping.h"
#include "workspace/twips.h"

#include <QAbstractItemModelTester>
#include <QFontDatabase>
#include <QFontInfo>
#include <QHeaderView>
#include <QtTest>

using namespace de120;

namespace {
// The grid's points on a screen of dpi dots per inch, as the view lays them out.
int PointsToPixels(int points, double dpi) {
    return static_cast<int>(std::lround(points * dpi / 72.0));
}
} // namespace

class GridViewTest : public QObject {
    Q_OBJECT
  private slots:
    void modelIsConsistent();
    void showsTheGridDataAndFollowsIt();
    void widthsComeFromPointsAndExtraColumnsAreHidden();
    void cellRectAndCellAtAgree();
    void highlightedBlock_data();
    void highlightedBlock();
    void twipConversion();
    void fontIsFixedPitchAndAnInstalledFamily();
};

void GridViewTest::modelIsConsistent() {
    GridData grid;
    ResetGrid(grid);
    GridModel model(grid);
    QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::QtTest);
    grid.setCell(3, ColFreq, "145.00000");
    ResetGrid(grid);
    QCOMPARE(model.rowCount(), 640);
    QCOMPARE(model.columnCount(), 14);
}

void GridViewTest::showsTheGridDataAndFollowsIt() {
    Document document;
    GridView view(document);
    QAbstractItemModel* m = view.model();
    QCOMPARE(m->headerData(ColFreq - 1, Qt::Horizontal).toString(), QStringLiteral("Freq"));
    QCOMPARE(m->headerData(64, Qt::Vertical).toString(), QString::fromStdString(RowLabel(65)));
    // The four shown columns are edited (through their delegates), the hidden ones never; editing
    // starts only as the grid's own keys and clicks say, never by Qt's triggers.
    for (int c = ColTag; c < kGridCols; ++c)
        QCOMPARE(bool(m->flags(m->index(0, c - 1)) & Qt::ItemIsEditable), c <= ColPref);
    QCOMPARE(view.editTriggers(), QAbstractItemView::NoEditTriggers);

    QSignalSpy changed(m, &QAbstractItemModel::dataChanged);
    // A Latin-1 character in a tag.
    document.editRows("Edit Tag", {7, 7}, [](GridData& g) { g.setCell(7, ColTag, "\xC4LPHA"); });
    QCOMPARE(changed.count(), 1);
    QCOMPARE(m->index(6, ColTag - 1).data().toString(), QString::fromUtf8("\xC3\x84LPHA"));
    QSignalSpy headers(m, &QAbstractItemModel::headerDataChanged);
    document.editRows("Headers", {}, [](GridData& g) { g.setCell(0, ColMode, "MODE"); });
    QCOMPARE(m->headerData(ColMode - 1, Qt::Horizontal).toString(), QStringLiteral("MODE"));
    QCOMPARE(headers.count(), 1);
    QSignalSpy corner(view.gridModel(), &GridModel::cornerChanged);
    document.editRows("Headers", {}, [](GridData& g) { g.setCell(0, 0, "No."); });
    QCOMPARE(corner.count(), 1);
    // A batch over a block of rows tells the view about that block only, in one signal.
    changed.clear();
    headers.clear();
    document.editRows("Edit Cells", {10, 12}, [](GridData& g) {
        g.setCell(12, ColPref, "On");
        g.setCell(10, ColTag, "A");
        g.setCell(11, 0, "row");
    });
    QCOMPARE(changed.count(), 1);
    QCOMPARE(changed[0][0].toModelIndex(), m->index(9, 0));
    QCOMPARE(changed[0][1].toModelIndex(), m->index(11, ColPref - 1));
    QCOMPARE(headers.count(), 1);
    QCOMPARE(headers[0][0].value<Qt::Orientation>(), Qt::Vertical);
    QCOMPARE(headers[0][1].toInt(), 9);
    QCOMPARE(headers[0][2].toInt(), 11);
    QCOMPARE(m->headerData(10, Qt::Vertical).toString(), QStringLiteral("row"));
    document.editRows("Delete", {1, kGridRows - 1}, [](GridData& g) { g.clear(); });
    QCOMPARE(m->index(6, ColTag - 1).data().toString(), QString());
}

void GridViewTest::widthsComeFromPointsAndExtraColumnsAreHidden() {
    Document document;
    const GridData& grid = document.rows();
    GridView view(document);
    const double dpi = view.dpi();
    QCOMPARE(view.verticalHeader()->width(), PointsToPixels(grid.colWidths[0], dpi));
    // Narrower than the columns: each at its width, the view scrolls.
    view.resize(200, 300);
    view.show();
    QVERIFY(QTest::qWaitForWindowExposed(&view));
    int total = 0;
    for (int c = 1; c < ColStep; ++c) {
        QVERIFY(!view.isColumnHidden(c - 1));
        QCOMPARE(view.columnWidth(c - 1), PointsToPixels(grid.colWidths[c], dpi));
        total += view.columnWidth(c - 1);
    }
    // Wider: the columns fill the view, in the same proportions.
    view.resize(view.verticalHeader()->width() + 2 * total + 40, 300);
    QTRY_VERIFY(view.viewport()->width() > total);
    const int room = view.viewport()->width();
    QVERIFY(room > total);
    int filled = 0;
    for (int c = 1; c < ColStep; ++c) {
        const int expected = PointsToPixels(grid.colWidths[c], dpi) * room / total;
        QVERIFY(qAbs(view.columnWidth(c - 1) - expected) <= 4);
        filled += view.columnWidth(c - 1);
    }
    QCOMPARE(filled, room);
    for (int c = ColStep; c < kGridCols; ++c)
        QVERIFY(c - 1 >= view.model()->columnCount() || view.isColumnHidden(c - 1));
    QCOMPARE(view.rowHeight(0), PointsToPixels(grid.rowHeights[1], dpi));
}

void GridViewTest::cellRectAndCellAtAgree() {
    Document document;
    GridView view(document);
    view.resize(600, 300);
    view.show();
    QVERIFY(QTest::qWaitForWindowExposed(&view));
    for (auto [row, col] : {std::pair{0, 0}, {0, 2}, {1, 0}, {1, 1}, {3, 4}, {5, 2}}) {
        const QRect r = view.cellRect(row, col);
        QVERIFY(!r.isEmpty());
        QCOMPARE(view.cellAt(r.center()), qMakePair(row, col));
    }
    QVERIFY(view.cellRect(1, ColStep).isEmpty()); // hidden
    // After scrolling, row 100 sits where it is drawn.
    view.scrollToCell(100, 1);
    const QRect r = view.cellRect(100, 1);
    QVERIFY(view.viewport()->geometry().contains(r.center()));
    QCOMPARE(view.cellAt(r.center()), qMakePair(100, 1));
    QCOMPARE(view.cellAt(QPoint(view.width() - 2, r.center().y())).first, -1);
}

void GridViewTest::highlightedBlock_data() {
    QTest::addColumn<int>("row");
    QTest::addColumn<int>("col");
    QTest::addColumn<int>("rowSel");
    QTest::addColumn<int>("colSel");
    QTest::addColumn<int>("probeRow");
    QTest::addColumn<int>("probeCol");
    QTest::addColumn<bool>("inBlock");
    QTest::newRow("single cell shows none") << 3 << 2 << 3 << 2 << 3 << 2 << false;
    QTest::newRow("rows from column 0") << 3 << 0 << 6 << 4 << 5 << 1 << true;
    QTest::newRow("rows upwards") << 6 << 0 << 3 << 0 << 4 << 3 << true;
    QTest::newRow("below the rows") << 3 << 0 << 6 << 4 << 7 << 1 << false;
    QTest::newRow("cell block") << 2 << 1 << 4 << 2 << 3 << 2 << true;
    QTest::newRow("right of cell block") << 2 << 1 << 4 << 2 << 3 << 3 << false;
}

void GridViewTest::highlightedBlock() {
    QFETCH(int, row);
    QFETCH(int, col);
    QFETCH(int, rowSel);
    QFETCH(int, colSel);
    QFETCH(int, probeRow);
    QFETCH(int, probeCol);
    QFETCH(bool, inBlock);
    GridData grid;
    ResetGrid(grid);
    GridModel model(grid);
    grid.currentRow = row;
    grid.currentCol = col;
    grid.rowSel = rowSel;
    grid.colSel = colSel;
    QCOMPARE(model.inHighlightedBlock(probeRow, probeCol), inBlock);
}

void GridViewTest::twipConversion() {
    QCOMPARE(TwipsToPixels(1440, 96), 96);
    QCOMPARE(TwipsToPixels(9990, 96), 666);
    QCOMPARE(TwipsToPixels(1440, 144), 144);
    QCOMPARE(PixelsToTwips(666, 96), 9990.0);
    QCOMPARE(TwipsToPixels(PixelsToTwips(457, 120), 120), 457);
}

// The grid's text lines up in columns; its font asks for a family that is installed (Fixedsys) or
// for the system's fixed-pitch one, never for a name whose substitute must first be searched for.
void GridViewTest::fontIsFixedPitchAndAnInstalledFamily() {
    Document document;
    GridView view(document);
    if (!QFontInfo(QFontDatabase::systemFont(QFontDatabase::FixedFont)).fixedPitch())
        QSKIP("this system has no font of fixed pitch");
    QVERIFY(QFontInfo(view.font()).fixedPitch());
    const QString family = view.font().family();
    QVERIFY2(QFontDatabase::families().contains(family, Qt::CaseInsensitive) ||
                 family == QFontDatabase::systemFont(QFontDatabase::FixedFont).family(),
             qPrintable(family));
}

QTEST_MAIN(GridViewTest)
#include "grid_view_test.moc"
