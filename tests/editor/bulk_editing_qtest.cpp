// The Edit Channels entries for many rows, the find bar and the system clipboard, driven in the
// main window as a user drives them.
#include "editor/bulk_editing.h"
#include "editor/grid_editing.h"
#include "shell/shell_fixture.h"
#include "support/document_edits.h"
#include "support/grid_cells.h"

#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QLineEdit>
#include <QMimeData>
#include <QSpinBox>
#include <QTest>
#include <QTimer>

using namespace de120;
using namespace de120::test;

namespace {

// Runs f on the next modal dialog of type D once it is shown.
template <typename D> void OnDialog(std::function<void(D&)> f) {
    QTimer::singleShot(0, [f] {
        auto* d = qobject_cast<D*>(QApplication::activeModalWidget());
        QVERIFY(d);
        f(*d);
    });
}

std::vector<std::string> Column(const GridData& grid, int col, int first, int last) {
    std::vector<std::string> out;
    for (int r = first; r <= last; ++r)
        out.push_back(grid.cell(r, col));
    return out;
}

} // namespace

class BulkEditingTest : public QObject {
    Q_OBJECT
    std::unique_ptr<Shell> s;
    const GridData& grid() { return s->form->document().rows(); }
    GridEditing& editing() { return *s->form->workspace().findChild<GridEditing*>(); }
    void selectRows(int first, int last) {
        editing().selection() = {first, last};
        s->form->gridView().setCursor({first, 0, last, 0});
        editing().updateEditMenu();
    }

  private slots:
    void init() {
        s = std::make_unique<Shell>();
        s->make();
        s->form->show();
        s->form->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(s->form.get()));
        s->open(SamplePath());
        QVERIFY(s->form->document().loaded());
    }
    void cleanup() { s.reset(); }

    // Sort of the current bank by frequency, then one undo gives every text back.
    void sortTheBankAndUndoInOneStep() {
        const std::vector<std::string> before = AllCells(grid());
        test::SetCurrent(s->form->document(), 3, 2); // bank 0, no block
        OnDialog<SortDialog>([](SortDialog& d) {
            d.keys()->setCurrentIndex(0);
            d.accept();
        });
        Action(*s->form, "mnuSort")->trigger();
        QCOMPARE(Column(grid(), ColTag, 1, 9),
                 (std::vector<std::string>{"MW", "CB", "FM RAD", "S20", "CALL", "WX1", "PMR1",
                                           "HIGH", ""}));
        QCOMPARE(Q(grid().cell(65, ColTag)), QStringLiteral("TOWER")); // bank 1 stays
        Action(*s->form, "mnuUndo")->trigger();
        QVERIFY(AllCells(grid()) == before);
        Action(*s->form, "mnuRedo")->trigger();
        QCOMPARE(Q(grid().cell(1, ColTag)), QStringLiteral("MW"));
    }

    void sortOfASelectedBlockDescendingByTag() {
        selectRows(1, 4);
        OnDialog<SortDialog>([](SortDialog& d) {
            d.keys()->setCurrentIndex(1);
            d.descendingBox()->setChecked(true);
            d.accept();
        });
        Action(*s->form, "mnuSort")->trigger();
        QCOMPARE(Column(grid(), ColTag, 1, 5),
                 (std::vector<std::string>{"WX1", "PMR1", "MW", "CALL", "HIGH"}));
    }

    // Set Mode, Set Pref and Clear Tags change the rows in use of the block, one undo each.
    void bulkSetOnTheSelectedRows() {
        selectRows(6, 9); // rows 6, 7 and 64 of bank 0 are in use... 8, 9 are not
        Action(*s->form, "mnuSetModeAM")->trigger();
        Action(*s->form, "mnuSetPrefOn")->trigger();
        Action(*s->form, "mnuClearTags")->trigger();
        QCOMPARE(Column(grid(), ColMode, 6, 9), (std::vector<std::string>{"AM", "AM", "", ""}));
        QCOMPARE(Column(grid(), ColPref, 6, 7), (std::vector<std::string>{"On", "On"}));
        QCOMPARE(Column(grid(), ColTag, 6, 7), (std::vector<std::string>{"", ""}));
        Action(*s->form, "mnuUndo")->trigger();
        QCOMPARE(Column(grid(), ColTag, 6, 7), (std::vector<std::string>{"FM RAD", "CB"}));
        QCOMPARE(Column(grid(), ColPref, 6, 7), (std::vector<std::string>{"On", "On"}));
    }

    // Ctrl+F opens the bar above the grid; Enter, F3 and Shift+F3 go through the matches.
    void findBarGoesThroughTheMatches() {
        auto* bar = Control<FindBar>(*s->form, "FindBar");
        QVERIFY(!bar->isVisible());
        QTest::keyClick(s->form.get(), Qt::Key_F, Qt::ControlModifier);
        QVERIFY(bar->isVisible());
        QVERIFY(InWindow(*bar).bottom() < InWindow(s->form->gridView()).y());
        test::SetCurrent(s->form->document(), 1, 1);
        QTest::keyClicks(bar->text(), "c");
        // Tags holding "c": CALL (1), CB (7), CH16 (...); current row 1 is the first match.
        QCOMPARE(bar->count()->text(), QStringLiteral("1 of 3 - tags"));
        QTest::keyClick(bar->text(), Qt::Key_Return);
        QCOMPARE(grid().currentRow, 7);
        QCOMPARE(bar->count()->text(), QStringLiteral("2 of 3 - tags"));
        QTest::keyClick(bar->text(), Qt::Key_F3);
        QCOMPARE(Q(grid().cell(grid().currentRow, ColTag)), QStringLiteral("CH16"));
        QTest::keyClick(bar->text(), Qt::Key_F3); // wraps
        QCOMPARE(grid().currentRow, 1);
        QTest::keyClick(bar->text(), Qt::Key_F3, Qt::ShiftModifier);
        QCOMPARE(bar->count()->text(), QStringLiteral("3 of 3 - tags"));
        // A number: frequencies by their leading digits, and tags that hold it.
        bar->text()->setText(QStringLiteral("156.8"));
        QCOMPARE(bar->count()->text(), QStringLiteral("1 of 1 - frequencies"));
        QCOMPARE(Q(grid().cell(grid().currentRow, ColTag)), QStringLiteral("CH16"));
        bar->text()->setText(QStringLiteral("16"));
        QVERIFY2(bar->count()->text().endsWith(QStringLiteral(" - tags and frequencies")),
                 qPrintable(bar->count()->text()));
        bar->text()->setText(QStringLiteral("nothing"));
        QCOMPARE(bar->count()->text(), QStringLiteral("0 of 0"));
        QTest::keyClick(bar->text(), Qt::Key_Escape);
        QVERIFY(!bar->isVisible());
    }

    // Copy puts the block on the system clipboard as tab-separated text; text from elsewhere
    // pastes from the current row down, one undo step.
    void systemClipboardBothWays() {
        QClipboard* clipboard = QGuiApplication::clipboard();
        selectRows(1, 2);
        Action(*s->form, "mnuCopy")->trigger();
        QCOMPARE(clipboard->text(),
                 QStringLiteral("CALL\t146.52000\tNFM\tOff\nPMR1\t446.00625\tNFM\tOn\n"));
        // The program's own text: the row clipboard pastes (hidden fields and all).
        test::SetCurrent(s->form->document(), 260, 1);
        editing().selection() = {260, 260};
        editing().updateEditMenu();
        Action(*s->form, "mnuPaste")->trigger();
        QCOMPARE(Q(grid().cell(261, ColTag)), QStringLiteral("PMR1"));

        const std::vector<std::string> before = AllCells(grid());
        clipboard->setText(QStringLiteral("Tag\tFreq\tMode\tPref\nwx2\t162.4\tnfm\ton\nx\tnone\n"
                                          "air\t118,5\tAM\n"));
        editing().selection() = {};
        test::SetCurrent(s->form->document(), 270, 2);
        editing().updateEditMenu();
        QVERIFY(Action(*s->form, "mnuPaste")->isEnabled()); // text pastes without a block
        Action(*s->form, "mnuPaste")->trigger();
        QVERIFY(s->ui.shown.empty()); // rows 270..272 were empty
        QCOMPARE(Q(grid().cell(270, ColTag)), QStringLiteral("WX2"));
        QCOMPARE(Q(grid().cell(270, ColFreq)), QStringLiteral("162.40000"));
        QCOMPARE(Q(grid().cell(270, ColPref)), QStringLiteral("On"));
        QCOMPARE(Q(grid().cell(271, ColFreq)), QString());
        QCOMPARE(Q(grid().cell(272, ColFreq)), QStringLiteral("118.50000")); // decimal comma
        // What was skipped is told in the status line and the log.
        const QString report =
            QStringLiteral("Pasted 2 rows; 1 line skipped: line 3 has no frequency.");
        QCOMPARE(StatusLine(*s->form), report);
        QVERIFY(StatusLog(*s->form).endsWith(report));
        Action(*s->form, "mnuUndo")->trigger();
        QVERIFY(AllCells(grid()) == before);

        // Over rows in use: the question, No keeps them.
        test::SetCurrent(s->form->document(), 1, 1);
        s->ui.answer({MsgResult::No});
        Action(*s->form, "mnuPaste")->trigger();
        QCOMPARE(s->ui.shown.size(), std::size_t{1});
        QVERIFY(AllCells(grid()) == before);
    }

    void fillSeriesRefusesThenWrites() {
        test::SetCurrent(s->form->document(), 630, 2);
        OnDialog<FillSeriesDialog>([this](FillSeriesDialog& d) {
            d.start->setText(QStringLiteral("446.00625"));
            d.step->setText(QStringLiteral("12.5"));
            d.count->setValue(20); // past row 640
            d.accept();
            QCOMPARE(s->ui.shown.size(), std::size_t{1});
            QVERIFY(d.isVisible()); // refused, the dialog stays
            d.count->setValue(8);
            d.prefix->setText(QStringLiteral("pmr"));
            d.accept();
        });
        Action(*s->form, "mnuFillSeries")->trigger();
        QCOMPARE(Column(grid(), ColFreq, 630, 631),
                 (std::vector<std::string>{"446.00625", "446.01875"}));
        QCOMPARE(Q(grid().cell(637, ColTag)), QStringLiteral("PMR8"));
        QCOMPARE(Q(grid().cell(637, ColMode)), QStringLiteral("NFM"));
        QCOMPARE(Q(grid().cell(638, ColFreq)), QString());
        Action(*s->form, "mnuUndo")->trigger();
        QCOMPARE(Q(grid().cell(630, ColFreq)), QString());
    }

    // The series goes round the channels in use; where the empty rows to 640 are too few, the
    // question says how many would be replaced, No the default and No writing nothing.
    void fillSeriesTakesTheEmptyRowsFirst() {
        test::SetCurrent(s->form->document(), 630, 2);
        test::EditCell(s->form->document(), 632, ColFreq, "145.00000");
        test::EditCell(s->form->document(), 632, ColTag, "KEEP");
        OnDialog<FillSeriesDialog>([](FillSeriesDialog& d) {
            d.start->setText(QStringLiteral("446"));
            d.step->setText(QStringLiteral("12.5"));
            d.count->setValue(3);
            d.accept();
        });
        Action(*s->form, "mnuFillSeries")->trigger();
        QCOMPARE(s->ui.shown.size(), std::size_t{0});
        QCOMPARE(Column(grid(), ColFreq, 630, 633),
                 (std::vector<std::string>{"446.00000", "446.01250", "145.00000", "446.02500"}));

        // Rows 635..640 for six: 640 holds the sample's last channel.
        const std::vector<std::string> before = AllCells(grid());
        test::SetCurrent(s->form->document(), 635, 2);
        auto six = [](FillSeriesDialog& d) {
            d.start->setText(QStringLiteral("146"));
            d.step->setText(QStringLiteral("5"));
            d.count->setValue(6);
            d.accept();
        };
        s->ui.answer({MsgResult::No});
        OnDialog<FillSeriesDialog>(six);
        Action(*s->form, "mnuFillSeries")->trigger();
        QCOMPARE(s->ui.shown.size(), std::size_t{1});
        QVERIFY(s->ui.shown[0].buttons == MsgButtons::YesNoDefaultNo);
        QCOMPARE(s->ui.shown[0].text,
                 QStringLiteral("There are too few empty channels from Bank 9 - 58 on for the "
                                "series: 1 channel in use would be replaced. Replace it?"));
        QVERIFY(AllCells(grid()) == before);
        s->ui.answer({MsgResult::Yes});
        OnDialog<FillSeriesDialog>(six);
        Action(*s->form, "mnuFillSeries")->trigger();
        QCOMPARE(Q(grid().cell(640, ColFreq)), QStringLiteral("146.02500"));
    }

    void fillSeriesTakesDecimalCommas() {
        test::SetCurrent(s->form->document(), 600, 2);
        OnDialog<FillSeriesDialog>([](FillSeriesDialog& d) {
            d.start->setText(QStringLiteral("446,00625"));
            d.step->setText(QStringLiteral("12,5"));
            d.count->setValue(2);
            d.accept();
        });
        Action(*s->form, "mnuFillSeries")->trigger();
        QCOMPARE(s->ui.shown.size(), std::size_t{0});
        QCOMPARE(Column(grid(), ColFreq, 600, 601),
                 (std::vector<std::string>{"446.00625", "446.01875"}));
    }
};

QTEST_MAIN(BulkEditingTest)
#include "bulk_editing_qtest.moc"
