// Without a mouse and without sight: every menu entry has an access key, every control that takes
// the keyboard focus has an accessible name, and each dialog's Tab order follows the eye.
#include "check/check_window.h"
#include "editor/bulk_editing.h"
#include "printing/print_range_dialog.h"
#include "settings/search_band_dialog.h"
#include "settings/set_mode_dialog.h"
#include "shell/about_dialog.h"
#include "shell/port_dialog.h"
#include "shell/shell_fixture.h"
#include "support/document_edits.h"
#include "tables/table_import_dialog.h"

#include <QAccessible>
#include <QMenuBar>
#include <QtTest>
#include <functional>
#include <memory>

using namespace de120;
using namespace de120::test;

namespace {

// The access key of a menu text ("Save &As..." gives 'a'); 0 when it has none.
QChar AccessKey(const QString& text) {
    for (int i = 0; i + 1 < text.size(); ++i) {
        if (text[i] != QLatin1Char('&')) continue;
        if (text[i + 1] == QLatin1Char('&')) {
            ++i;
            continue;
        }
        return text[i + 1].toLower();
    }
    return {};
}

// Entries that share an access key and keep it: the captions the receiver's users know
// ("&Set Mode Settings...", "&Search Band Memories") and "Set P&ref" beside "&Redo". The key
// moves between such entries and Enter runs the one reached, so each stays reachable.
bool SharesKeyOnPurpose(const QString& a, const QString& b) {
    static const QList<QStringList> pairs = {
        {QStringLiteral("&Set Mode Settings..."), QStringLiteral("&Search Band Memories")},
        {QStringLiteral("Set P&ref"), QStringLiteral("&Redo")}};
    for (const QStringList& p : pairs)
        if ((p[0] == a && b.startsWith(p[1])) || (p[1] == a && b.startsWith(p[0])) ||
            (a.startsWith(p[1]) && b == p[0]))
            return true;
    return false;
}

// Entries of menu (and of its submenus) without an access key or sharing one with another entry
// of the same menu, as "menu > entry" lines.
void MenuFaults(QMenu* menu, const QString& path, QStringList& faults) {
    QMap<QChar, QString> taken;
    for (QAction* a : menu->actions()) {
        if (a->isSeparator() || a->text().isEmpty() || !a->isVisible()) continue;
        const QString where = path + QStringLiteral(" > ") + a->text();
        const QChar key = AccessKey(a->text());
        if (key.isNull())
            faults << where + QStringLiteral(": no access key");
        else if (taken.contains(key) && !SharesKeyOnPurpose(a->text(), taken[key]))
            faults << where + QStringLiteral(": access key also of ") + taken[key];
        else
            taken[key] = a->text();
        if (a->menu()) MenuFaults(a->menu(), where, faults);
    }
}

QString AccessibleName(QWidget* w) {
    QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(w);
    return iface ? iface->text(QAccessible::Name) : QString();
}

QString Describe(QWidget* w) {
    return QStringLiteral("%1 \"%2\" (%3)")
        .arg(QString::fromLatin1(w->metaObject()->className()), AccessibleName(w), w->objectName());
}

// The widgets Tab reaches in top, in the order it reaches them.
QList<QWidget*> TabChain(QWidget* top) {
    QList<QWidget*> chain;
    QWidget* w = top;
    for (int guard = 0; guard < 1000; ++guard) {
        w = w->nextInFocusChain();
        if (w == top) break;
        if (!(w->focusPolicy() & Qt::TabFocus) || !w->isVisibleTo(top) || !w->isEnabled() ||
            w->focusProxy() || !top->isAncestorOf(w))
            continue;
        // Widgets inside a scroll area's viewport or a view's editor are reached through it.
        if (!w->window()->isAncestorOf(w) && w->window() != top) continue;
        if (chain.contains(w)) break;
        chain << w;
    }
    return chain;
}

// Steps of the Tab order that go against the eye: to the left on the same line, or back up to an
// earlier line in the same column (up and to the right is the next column of a form). Tab goes
// round: the one step back from the last control to the first is the way round, wherever it
// starts; any other means a control out of its place.
QStringList TabOrderFaults(QWidget* top) {
    QStringList back;
    const QList<QWidget*> chain = TabChain(top);
    for (int i = 0; i < chain.size() && chain.size() > 1; ++i) {
        QWidget* from = chain[i];
        QWidget* to = chain[(i + 1) % chain.size()];
        const QRect a(from->mapTo(top, QPoint()), from->size());
        const QRect b(to->mapTo(top, QPoint()), to->size());
        const bool sameLine = b.top() < a.bottom() && a.top() < b.bottom();
        const bool later =
            sameLine ? b.left() >= a.left() : b.top() >= a.bottom() - 2 || b.left() >= a.right();
        if (!later) back << Describe(from) + QStringLiteral(" -> ") + Describe(to);
    }
    return back.size() > 1 ? back : QStringList();
}

QStringList UnnamedControls(QWidget* top) {
    QStringList faults;
    for (QWidget* w : TabChain(top))
        if (AccessibleName(w).trimmed().isEmpty()) faults << Describe(w);
    return faults;
}

} // namespace

class KeyboardNamesTest : public QObject {
    Q_OBJECT
  private slots:
    void initTestCase() { QStandardPaths::setTestModeEnabled(true); }
    void everyMenuEntryHasItsOwnAccessKey();
    void everyControlOfTheWindowIsNamed();
    void dialogsAreNamedAndTabInReadingOrder_data();
    void dialogsAreNamedAndTabInReadingOrder();
    void gridTableHasOnlyTheShownColumns();
    void gridCellsAndRowsSayWhatTheyHold();
    void shiftSpaceAndShiftArrowsChooseRows();
    void cellEditorIsNamedByItsCell();
};

void KeyboardNamesTest::everyMenuEntryHasItsOwnAccessKey() {
    Shell shell;
    MainWindow& w = shell.make();
    shell.open(SamplePath());
    QStringList faults;
    QMap<QChar, QString> titles;
    for (QAction* a : w.menuBar()->actions()) {
        const QChar key = AccessKey(a->text());
        if (key.isNull())
            faults << a->text() + QStringLiteral(": no access key");
        else if (titles.contains(key))
            faults << a->text() + QStringLiteral(": access key also of ") + titles[key];
        else
            titles[key] = a->text();
        if (a->menu()) MenuFaults(a->menu(), a->text(), faults);
    }
    QVERIFY2(faults.isEmpty(), qPrintable(faults.join(QLatin1Char('\n'))));
}

void KeyboardNamesTest::everyControlOfTheWindowIsNamed() {
    Shell shell;
    MainWindow& w = shell.make();
    w.show();
    QVERIFY(QTest::qWaitForWindowExposed(&w));
    shell.open(SamplePath());
    const QStringList unnamed = UnnamedControls(&w);
    QVERIFY2(unnamed.isEmpty(), qPrintable(unnamed.join(QLatin1Char('\n'))));
    QVERIFY(TabChain(&w).contains(&w.gridView()));
    const QStringList order = TabOrderFaults(&w);
    QVERIFY2(order.isEmpty(), qPrintable(order.join(QLatin1Char('\n'))));
}

void KeyboardNamesTest::dialogsAreNamedAndTabInReadingOrder_data() {
    QTest::addColumn<int>("which");
    const char* names[] = {"Port", "About",       "Set mode",     "Search band", "Print range",
                           "Sort", "Fill series", "Import table", "Check"};
    for (int i = 0; i < int(std::size(names)); ++i)
        QTest::newRow(names[i]) << i;
}

void KeyboardNamesTest::dialogsAreNamedAndTabInReadingOrder() {
    QFETCH(int, which);
    Shell shell;
    MainWindow& w = shell.make();
    shell.open(SamplePath());
    Image mem = w.document().image();
    std::unique_ptr<QWidget> dialog;
    switch (which) {
    case 0:
        dialog = std::make_unique<PortDialog>(shell.settings, &w);
        break;
    case 1:
        dialog = std::make_unique<AboutDialog>(&w);
        break;
    case 2:
        dialog = std::make_unique<SetModeDialog>(mem, &w);
        break;
    case 3:
        dialog = std::make_unique<SearchBandDialog>(mem, &w);
        break;
    case 4:
        dialog = std::make_unique<PrintRangeDialog>(shell.ui, &w);
        break;
    case 5:
        dialog = std::make_unique<SortDialog>(RowSpan{1, 20}, &w);
        break;
    case 6:
        dialog = std::make_unique<FillSeriesDialog>(shell.ui, 1, &w);
        break;
    case 7: {
        // With a table that has positions and a service tag: the filters shown too.
        auto import = std::make_unique<TableImportDialog>(w.workspace());
        import->showText("Frequency,Alpha Tag,Tag,Lat,Long\n146.52,CALL,Ham,40.01,-105.27\n"
                         "162.55,WX7,Weather,39.96,-105.51\n",
                         QStringLiteral("pasted table"));
        dialog = std::move(import);
        break;
    }
    case 8:
        dialog = std::make_unique<CheckWindow>(w.workspace());
        break;
    }
    dialog->show();
    QVERIFY(QTest::qWaitForWindowExposed(dialog.get()));
    QVERIFY(!TabChain(dialog.get()).isEmpty());
    const QStringList unnamed = UnnamedControls(dialog.get());
    QVERIFY2(unnamed.isEmpty(),
             qPrintable(QStringLiteral("unnamed: ") + unnamed.join(QLatin1Char('\n'))));
    const QStringList order = TabOrderFaults(dialog.get());
    QVERIFY2(order.isEmpty(),
             qPrintable(QStringLiteral("against the eye: ") + order.join(QLatin1Char('\n'))));
}

void KeyboardNamesTest::gridTableHasOnlyTheShownColumns() {
    Shell shell;
    MainWindow& w = shell.make();
    shell.open(SamplePath());
    QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(&w.gridView());
    QVERIFY(iface && iface->tableInterface());
    QAccessibleTableInterface* table = iface->tableInterface();
    QCOMPARE(iface->role(), QAccessible::Table);
    QCOMPARE(iface->text(QAccessible::Name), QStringLiteral("Channels"));
    QCOMPARE(table->rowCount(), 640);
    QStringList headers;
    for (int c = 0; c < table->columnCount(); ++c)
        headers << table->columnDescription(c);
    QCOMPARE(headers, (QStringList{"Tag", "Freq", "Mode", "Pref"}));
    // The hidden columns' data is still the grid's, only not walked by a screen reader.
    QCOMPARE(w.gridView().gridModel()->columnCount(), 14);
}

void KeyboardNamesTest::gridCellsAndRowsSayWhatTheyHold() {
    Shell shell;
    MainWindow& w = shell.make();
    shell.open(SamplePath());
    QAccessibleTableInterface* table =
        QAccessible::queryAccessibleInterface(&w.gridView())->tableInterface();
    struct Case {
        int row, column;
        const char* name;
        const char* description;
    };
    const Case cases[] = {
        {0, 0, "Bank 0 - 0, Tag, CALL", "Bank 0 - 0: CALL, 146.52000 MHz, NFM, Pref Off"},
        {0, 1, "Bank 0 - 0, Freq, 146.52000", "Bank 0 - 0: CALL, 146.52000 MHz, NFM, Pref Off"},
        {1, 3, "Bank 0 - 1, Pref, On", "Bank 0 - 1: PMR1, 446.00625 MHz, NFM, Pref On"},
        {300, 1, "Bank 4 - 44, Freq, blank", "Bank 4 - 44: empty"},
    };
    for (const Case& c : cases) {
        QAccessibleInterface* cell = table->cellAt(c.row, c.column);
        QVERIFY(cell);
        QCOMPARE(cell->role(), QAccessible::Cell);
        QCOMPARE(cell->text(QAccessible::Name), QString::fromLatin1(c.name));
        QCOMPARE(cell->text(QAccessible::Description), QString::fromLatin1(c.description));
    }
    // A changed cell says its new text.
    test::EditCell(w.document(), 1, ColTag, "HOME");
    QCOMPARE(table->cellAt(0, 0)->text(QAccessible::Name), QStringLiteral("Bank 0 - 0, Tag, HOME"));
    // The row headers are named by bank and memory and describe their row.
    QAccessibleInterface* header = table->cellAt(0, 0)->tableCellInterface()->rowHeaderCells()[0];
    // Qt hands a header cell out without keeping it: given to its cache, which owns it from now.
    QAccessible::uniqueId(header);
    QCOMPARE(header->text(QAccessible::Name), QStringLiteral("Bank 0 - 0"));
    QCOMPARE(header->text(QAccessible::Description),
             QStringLiteral("Bank 0 - 0: HOME, 146.52000 MHz, NFM, Pref Off"));
}

void KeyboardNamesTest::shiftSpaceAndShiftArrowsChooseRows() {
    Shell shell;
    MainWindow& w = shell.make();
    w.show();
    QVERIFY(QTest::qWaitForWindowExposed(&w));
    shell.open(SamplePath());
    GridView& view = w.gridView();
    view.setFocus();
    QTest::keyClick(&view, Qt::Key_Down);
    QTest::keyClick(&view, Qt::Key_Right);
    QCOMPARE(view.chosenRows(), RowSpan{});
    // Shift+Space chooses the current row, as a press and release on its number does.
    QTest::keyClick(&view, Qt::Key_Space, Qt::ShiftModifier);
    QCOMPARE(view.chosenRows(), (RowSpan{2, 2}));
    QCOMPARE(w.document().rows().cell(2, ColTag), "PMR1"); // no typing into the cell
    QTest::keyClick(&view, Qt::Key_Down, Qt::ShiftModifier);
    QTest::keyClick(&view, Qt::Key_Down, Qt::ShiftModifier);
    QCOMPARE(view.chosenRows(), (RowSpan{2, 4}));
    QTest::keyClick(&view, Qt::Key_Up, Qt::ShiftModifier);
    QCOMPARE(view.chosenRows(), (RowSpan{2, 3}));
    // The row commands act on them: Delete empties the two rows.
    QTest::keyClick(&view, Qt::Key_Delete);
    QCOMPARE(w.document().rows().cell(2, ColFreq), "");
    QCOMPARE(w.document().rows().cell(3, ColFreq), "");
    QVERIFY(!w.document().rows().cell(4, ColFreq).empty());
}

void KeyboardNamesTest::cellEditorIsNamedByItsCell() {
    Shell shell;
    MainWindow& w = shell.make();
    w.show();
    QVERIFY(QTest::qWaitForWindowExposed(&w));
    shell.open(SamplePath());
    GridView& view = w.gridView();
    view.setFocus();
    QTest::keyClick(&view, Qt::Key_Right);
    QTest::keyClick(&view, Qt::Key_Return);
    QWidget* editor = QApplication::focusWidget();
    QVERIFY(editor && editor != &view);
    QCOMPARE(AccessibleName(editor), QStringLiteral("Bank 0 - 0, Freq"));
}

QTEST_MAIN(KeyboardNamesTest)
#include "keyboard_names_test.moc"
