// The table import dialog, the check window, the write preview and the band map in the main
// window, on scripted seams.
#include "bandmap/band_map_widget.h"
#include "check/check_window.h"
#include "editor/grid_view.h"
#include "image/channel_codec.h"
#include "qtcore/qt_text.h"
#include "settings/limit_search.h"
#include "shell/main_window.h"
#include "shell/shell_fixture.h"
#include "support/scripted_ui.h"
#include "support/temp_dir.h"
#include "tables/table_import_dialog.h"

#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QDockWidget>
#include <QFontMetricsF>
#include <QHeaderView>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QTest>
#include <QTimer>
#include <QToolTip>
#include <QTreeWidget>

#include <fstream>

using namespace de120;
using namespace de120::test;

namespace {

// Binary mode keeps the \r\n of the texts as written on every platform. The temporary stream
// closes at the end of the statement, so the file is complete before anything reads it.
void WriteText(const std::string& path, const std::string& text) {
    std::ofstream(path, std::ios::binary) << text;
}

} // namespace

// Each private slot is one test that Qt Test calls by itself. A test starts with open(), which
// builds a fresh window on the sample image, and ends with cleanup(), so no document, setting or
// folder carries over to the next.
class ListsChecksWindowTest : public QObject {
    Q_OBJECT
    std::unique_ptr<Shell> s;
    // Temporary folder of the running test, for its tables and for the backups the settings point
    // to.
    std::unique_ptr<TempDir> dir;

    // The backup folder is put into the settings before make() builds the window, and the sample
    // is opened last. A test that needs other settings changes them in s->settings.values after
    // this call.
    MainWindow& open() {
        s = std::make_unique<Shell>();
        dir = std::make_unique<TempDir>();
        s->settings.values[QStringLiteral("BackupFolder")] = Q(dir->file("backups"));
        MainWindow& f = s->make();
        s->open(SamplePath());
        return f;
    }

  private slots:
    // Qt Test runs this after each test, failed ones included. The shell goes before the folder
    // that its settings name.
    void cleanup() {
        s.reset();
        dir.reset();
    }

    // Of the four lines, P25 cannot be received and 146.52 is already in Bank 0 - 0, which leaves
    // the fire and the EMS channel. The test then narrows this to one line placed over a channel
    // in use, and takes it all back with a single undo.
    void importDialogFindsColumnsPlansAndImportsAsOneStep() {
        MainWindow& f = open();
        const Image before = f.document().image();
        const std::string path = dir->file("rr.csv");
        // Both \"Alpha Tag\" and \"Tag\" could supply the tags; the dialog has to settle on the
        // first. No column fits the preference, so that choice must stay at (none).
        WriteText(path, "Frequency Output,Alpha Tag,Mode,Tag\r\n"
                        "154.4300,CO FIRE DISP,FMN,Fire Dispatch\r\n"
                        "851.0125,PD MAIN,P25,Law Dispatch\r\n"
                        "146.52,CALL,FM,Ham\r\n"
                        "155.1,EMS,FM,EMS\r\n");
        TableImportDialog dialog(f.workspace());
        QVERIFY(dialog.openFile(Q(path)));
        QCOMPARE(dialog.findChild<QComboBox*>("ImportFreqColumn")->currentText(),
                 QStringLiteral("Frequency Output"));
        QCOMPARE(dialog.findChild<QComboBox*>("ImportTagColumn")->currentText(),
                 QStringLiteral("Alpha Tag"));
        QCOMPARE(dialog.findChild<QComboBox*>("ImportPrefColumn")->currentText(),
                 QStringLiteral("(none)"));
        QCOMPARE(
            dialog.summary(),
            QStringLiteral("Will import 2 channels from rr.csv into Bank 0 - 7 to Bank 0 - 8.\n"
                           "1 line skipped: modes the VR-120 cannot receive: P25\n"
                           "1 line skipped: frequency already in a channel"));
        // Untick the EMS line, start at Bank 0 - 5 (in use): the dialog says what is replaced.
        auto* model = dialog.findChild<QTableView*>("ImportPreview")->model();
        // Preview rows count from 0 without the header line, so row 3 is EMS. Setting the check
        // state role does what a click on the tick box would.
        QVERIFY(model->setData(model->index(3, TableImportModel::Tick), Qt::Unchecked,
                               Qt::CheckStateRole));
        // Index 6 stands for Bank 0 - 5, the same number as its grid row.
        dialog.findChild<QComboBox*>("ImportFirstRow")->setCurrentIndex(6);
        QVERIFY(dialog.summary().startsWith(
            QStringLiteral("Will import 1 channel from rr.csv into Bank 0 - 5; 1 channel in use "
                           "will be replaced.")));
        QCOMPARE(model->index(0, TableImportModel::Goes).data().toString(),
                 QStringLiteral("Bank 0 - 5 (replaces a channel in use)"));
        QCOMPARE(model->index(1, TableImportModel::Goes).data().toString(),
                 QStringLiteral("skipped: P25 cannot be received"));
        // The skipped lines keep their place in the preview and give their reason where a target
        // would stand.
        QCOMPARE(model->index(2, TableImportModel::Goes).data().toString(),
                 QStringLiteral("skipped: already in Bank 0 - 0"));
        dialog.findChild<QPushButton*>("ImportButton")->click();
        QCOMPARE(GetMemFreq(f.document().image(), 0, 5), std::string("154.43000"));
        // \"CO FIRE DISP\" is brought down to six characters: without its spaces and vowels it
        // leaves CFRDSP.
        QCOMPARE(GetMemTag(f.document().image(), 0, 5), std::string("CFRDSP"));
        QCOMPARE(f.document().undoName(), std::string("Import rr.csv"));
        // The title catches up only once events are handled, hence the waiting form of the check.
        QTRY_VERIFY(f.windowTitle().startsWith(QLatin1Char('*'))); // counts as changed
        QVERIFY(StatusLine(f).startsWith(QStringLiteral("Imported 1 channel from rr.csv")));
        // Each line of the summary its own sentence in the status line; the grid on the channel.
        QVERIFY2(StatusLine(f).contains(QStringLiteral("replaced. 1 line skipped: modes")),
                 qPrintable(StatusLine(f)));
        QVERIFY(StatusLine(f).endsWith(QLatin1Char('.')));
        QCOMPARE(f.document().rows().currentRow, 6);
        // One undo must restore the whole image, byte for byte, however many channels the import
        // wrote.
        f.document().undo();
        QVERIFY(f.document().image() == before);
    }

    // A table copied from a web page: tab-separated, chosen from the menu entry's dialog.
    void importDialogTakesAPastedTableFromTheMenu() {
        MainWindow& f = open();
        QApplication::clipboard()->setText(
            QStringLiteral("Name\tFrequency (kHz)\tMode\nRadio One\t810\tAM\n"));
        // Set inside the timer's callback. A QVERIFY that fails there leaves only the callback, so
        // the test checks this flag to know that the dialog was really reached.
        bool seen = false;
        // The menu action does not return until its dialog closes, so the steps for the dialog are
        // queued beforehand and run from within its event loop.
        QTimer::singleShot(0, [&] {
            auto* dialog = f.findChild<TableImportDialog*>(QStringLiteral("TableImportDialog"));
            QVERIFY(dialog);
            Control<QPushButton>(*dialog, "ImportPaste")->click();
            QCOMPARE(dialog->summary(), QStringLiteral("Will import 1 channel from the pasted "
                                                       "table into Bank 0 - 7."));
            seen = true;
            Control<QPushButton>(*dialog, "ImportButton")->click();
        });
        Action(f, "mnuImportChannels")->trigger();
        QVERIFY(seen);
        // The heading gives the unit as kHz, so 810 is stored as 0.81 MHz.
        QCOMPARE(GetMemFreq(f.document().image(), 0, 7), std::string("0.81000"));
        QCOMPARE(GetMemTag(f.document().image(), 0, 7), std::string("RADION"));
        QCOMPARE(GetMode(f.document().image(), 0, 7), std::string("AM"));
        QCOMPARE(f.document().undoName(), std::string("Import the pasted table"));
    }

    // A file in the program's own CSV layout needs no choice of columns. openFile() returns false
    // and the dialog ends as rejected, but the file has been imported all the same, as the status
    // line and Bank 1 - 0 show.
    void importDialogLeavesOwnLayoutToItsImport() {
        MainWindow& f = open();
        TableImportDialog dialog(f.workspace());
        QVERIFY(!dialog.openFile(QStringLiteral(DE120_TEST_DATA "/csv_other_program.csv")));
        QCOMPARE(dialog.result(), int(QDialog::Rejected));
        QVERIFY(StatusLine(f).startsWith(QStringLiteral("Imported ")));
        QCOMPARE(GetMemFreq(f.document().image(), 1, 0), std::string("118.10000"));
    }

    void checkWindowListsFixesAndGoesToTheChannel() {
        MainWindow& f = open();
        // Two mistakes of different kinds, the mode being the graver. The list must hold just
        // these two, so the sample itself has to give no findings.
        f.document().edit("Plant", [](Image& im) {
            SetMode(im, 0, 5, "NFM");  // 88.5 MHz broadcast as NFM
            SetMemTag(im, 0, 6, "cb"); // lower case
        });
        Action(f, "mnuCheckChannels")->trigger();
        auto* window = f.findChild<CheckWindow*>(QStringLiteral("CheckWindow"));
        QVERIFY(window);
        QCOMPARE(window->list().topLevelItemCount(), 2);
        QCOMPARE(
            window->list().topLevelItem(0)->text(0),
            QStringLiteral("Bank 0 - 5: WFM expected in the FM broadcast band, stored as NFM"));
        // Column 2 carries the proposed fix and its tick box; column 0 carries the finding's text.
        QCOMPARE(window->list().topLevelItem(0)->text(2), QStringLiteral("Set mode to WFM"));
        QCOMPARE(Control<QLabel>(*window, "CheckCount")->text(), QStringLiteral("2 findings."));
        // Takes the finding's index in the list. The second finding is about Bank 0 - 6, which is
        // grid row 7.
        window->goToFinding(1);
        QCOMPARE(f.gridView().rows().currentRow, 7);
        // Unticking the tag fix shows that the button applies the ticked fixes alone.
        window->list().topLevelItem(1)->setCheckState(2, Qt::Unchecked);
        Control<QPushButton>(*window, "CheckFix")->click();
        QCOMPARE(GetMode(f.document().image(), 0, 5), std::string("WFM"));
        QCOMPARE(GetMemTag(f.document().image(), 0, 6), std::string("cb")); // not chosen
        QCOMPARE(f.document().undoName(), std::string("Fix Channels"));
        // After its own fix the window has already refreshed its list here, with no wait for
        // events.
        QCOMPARE(window->list().topLevelItemCount(), 1);
        // An undo shows again in the list once the event loop runs.
        f.document().undo();
        QTRY_COMPARE(window->list().topLevelItemCount(), 2);
    }

    // The preview appears when the port to be written is the one last read, because only then does
    // the backup tell what the receiver holds. Both boxes are answered with Cancel, so no transfer
    // begins.
    void writePreviewComparesWithTheLastReadOnThisPort() {
        MainWindow& f = open();
        // A read on this port left its backup: the sample as the receiver held it.
        std::filesystem::create_directories(dir->file("backups"));
        std::ifstream in(DE120_TEST_DATA "/sample.120", std::ios::binary);
        const std::string sample((std::istreambuf_iterator<char>(in)), {});
        // The backup holds the same bytes as the opened sample, so the one channel planted below
        // is the whole difference.
        WriteText(dir->file("backups") + "/VR-120 read 2026-01-01 10-00-00.120", sample);
        s->settings.values[QStringLiteral("LastReadPort")] = QStringLiteral("1");
        f.document().edit("Plant", [](Image& im) {
            // The channel's byte is reset before frequency and mode are set, in the same order as
            // SetChannel() in the check fixture.
            SetMemByte(im, 2, 5, 0);
            SetMemFreq(im, 2, 5, "118.1");
            SetMode(im, 2, 5, "NFM");
        });
        // The answer has to be queued first, since the box is shown and answered while trigger()
        // is still running.
        s->ui.answer({MsgResult::Cancel});
        Action(f, "mnuWrite")->trigger();
        // A single box proves that Cancel in the preview ends the write before its own question
        // comes up.
        QCOMPARE(s->ui.shown.size(), std::size_t(1));
        QCOMPARE(s->ui.shown[0].title, QStringLiteral("Write Preview"));
        const QString text = s->ui.shown[0].text;
        QVERIFY2(text.startsWith(QStringLiteral("1 channel changes in bank 2.\r\n")),
                 qPrintable(text));
        QVERIFY(text.contains(QStringLiteral("Check: 1 finding.\r\nBank 2 - 5: AM expected")));
        QCOMPARE(s->ui.shown[0].buttons, MsgButtons::OkCancel);
        QVERIFY(!f.document().transferring()); // cancelled: nothing sent

        // Another port than the last read: no preview, the write's own box comes first.
        s->settings.values[QStringLiteral("CommPort")] = QStringLiteral("2");
        s->ui.answer({MsgResult::Cancel});
        Action(f, "mnuWrite")->trigger();
        // The list of boxes goes on growing from the first half; two in all means that this write
        // showed just one.
        QCOMPARE(s->ui.shown.size(), std::size_t(2));
        QCOMPARE(s->ui.shown[1].title, QStringLiteral("Write To VR-120"));
    }

    // Follows one map through its life in the window: hidden at the start, shown from the menu,
    // clicked, hovered over, redrawn after edits, zoomed, recoloured and hidden again.
    void bandMapDocksShowsTheChannelsAndSelects() {
        MainWindow& f = open();
        f.resize(1000, 800);
        f.show();
        auto* dock = f.findChild<QDockWidget*>(QStringLiteral("BandMapDock"));
        QVERIFY(dock && !dock->isVisible());
        Action(f, "mnuBandMap")->trigger();
        QVERIFY(dock->isVisible());
        QVERIFY(Action(f, "mnuBandMap")->isChecked());
        auto* map = f.findChild<BandMapWidget*>(QStringLiteral("BandMap"));
        QVERIFY(map);
        map->resize(900, 300);
        // A copy, not a reference. The edits below rebuild the map's own layout, while mark and
        // the later use of lanes[4] still rely on this one.
        BandMapLayout layout = map->layout();
        QCOMPARE(layout.marks.size(), std::size_t(14));
        const BandMapMark& mark = layout.marks[8]; // Bank 1 - 0, 118 MHz
        QCOMPARE(mark.row, 65);
        QTest::mouseClick(map, Qt::LeftButton, {},
                          QPoint(qRound(mark.x), qRound((mark.top + mark.bottom) / 2)));
        QCOMPARE(f.gridView().rows().currentRow, 65);
        // Hovering names the channel.
        const QPointF over(mark.x, (mark.top + mark.bottom) / 2);
        // The move is built by hand and sent straight to the widget, so the result does not depend
        // on where the real pointer is.
        QMouseEvent move(QEvent::MouseMove, over, map->mapToGlobal(over), Qt::NoButton,
                         Qt::NoButton, Qt::NoModifier);
        QApplication::sendEvent(map, &move);
        QTRY_COMPARE(QToolTip::text(), QStringLiteral("Bank 1 - 0  TOWER  118.00000 AM"));
        // An edit shows at once.
        f.document().edit("Plant", [](Image& im) { ClearMem(im, 1, 0); });
        QCOMPARE(map->layout().marks.size(), std::size_t(13));
        // So does an edit of the search bands alone, which changes no channel row.
        const auto spanOfRow = [&](int row) -> const BandMapSpan* {
            for (const BandMapSpan& span : map->layout().spans)
                if (span.searchRow == row) return &span;
            return nullptr;
        };
        f.document().edit("Band", [](Image& im) {
            WriteLimitFreq(im, LimitOffset(LimitLeftIndex(7)), "150.00000");
            WriteLimitFreq(im, LimitOffset(LimitRightIndex(7)), "174.00000");
        });
        // Null is ruled out first, as the next line follows the pointer.
        QVERIFY(spanOfRow(7));
        QVERIFY(spanOfRow(7)->label.find("150.00000-174.00000") != std::string::npos);
        // The wheel zooms around the pointer; a double-click in empty space shows all again.
        const QPoint at(qRound(BandMapX(layout, 146.0)), qRound(layout.lanes[4].top + 3));
        // Qt counts 120 for one notch of a common wheel, so 240 is two notches forward, with no
        // buttons or keys held.
        QWheelEvent wheel(at, map->mapToGlobal(at), {}, {0, 240}, Qt::NoButton, Qt::NoModifier,
                          Qt::NoScrollPhase, false);
        QApplication::sendEvent(map, &wheel);
        QVERIFY(map->view().lowMHz > 0.1 && map->view().highMHz < 1300);
        // The pointer's position was rounded to whole pixels, so the frequency under it may shift
        // by a fraction of one.
        QVERIFY(std::abs(BandMapX(map->layout(), 146.0) - at.x()) < 1);
        QTest::mouseDClick(map, Qt::LeftButton, {}, at);
        QCOMPARE(map->view().lowMHz, 0.1);
        // The palette follows the window's.
        QPalette dark = map->palette();
        // Only the window colour is darkened; that alone must be enough for the map to choose its
        // dark palette.
        dark.setColor(QPalette::Window, QColor(30, 30, 30));
        map->setPalette(dark);
        QVERIFY(map->darkPalette());
        Action(f, "mnuBandMap")->trigger();
        QVERIFY(!dock->isVisible());
    }

    // At the window's default size the map takes no more than the grid can spare: the lanes keep
    // their least height (each lane's name has room) and the map scrolls; the log gives up its
    // lines before the grid its rows. The next start shows the map again, where it was.
    void bandMapAtTheDefaultSize() {
        MainWindow& f = open();
        f.show();
        // Sizes mean little before the window is really on screen, so the measurements below wait
        // for it.
        QVERIFY(QTest::qWaitForWindowExposed(&f));
        auto* dock = f.findChild<QDockWidget*>(QStringLiteral("BandMapDock"));
        auto* map = f.findChild<BandMapWidget*>(QStringLiteral("BandMap"));
        auto* scroll = f.findChild<QScrollArea*>(QStringLiteral("BandMapScroll"));
        auto* log = Control<QPlainTextEdit>(f, "Text1");
        QVERIFY(dock && map && scroll);
        // Window size and log height are taken before the map appears, to show afterwards that the
        // window did not grow and who gave up the room.
        const QSize size = f.size();
        const int logLines = log->height();
        Action(f, "mnuBandMap")->trigger();
        QTRY_VERIFY(map->isVisible());
        // Lets pending layout work finish, so that the heights read below are final.
        QCoreApplication::processEvents();
        QCOMPARE(f.size(), size);
        const BandMapLayout& layout = map->layout();
        // The map's font at 10 px, the size against which lane height and name widths are measured
        // below.
        QFont font = map->font();
        font.setPixelSize(10);
        const int textHeight = QFontMetrics(font).height();
        for (const BandMapLane& lane : layout.lanes)
            QVERIFY2(lane.bottom - lane.top >= kBandMapLaneHeight &&
                         kBandMapLaneHeight >= textHeight,
                     lane.name.c_str());
        QVERIFY(map->height() >= BandMapMinimumHeight());
        // When the map is taller than the space it gets, the scroll bar must have somewhere to go,
        // or the lower lanes would be out of reach.
        if (scroll->viewport()->height() < map->height())
            QVERIFY(scroll->verticalScrollBar()->maximum() > 0);
        // A third of the window at most, the rest the grid's and the log's.
        QVERIFY2(dock->height() <= f.height() / 3 + 2, qPrintable(QString::number(dock->height())));
        // Eight rows is the least the grid must still show beside the map at the default size.
        GridView& grid = f.gridView();
        const int rowHeight = grid.verticalHeader()->defaultSectionSize();
        QVERIFY(grid.viewport()->height() >= 8 * rowHeight);
        // The log shorter first: it keeps its six lines only while the grid has its 16 rows.
        if (grid.height() < grid.sizeHint().height())
            QVERIFY2(log->height() < logLines / 2, qPrintable(QString::number(log->height())));
        // The names drawn in the map's font never overlap on one row.
        const QFontMetricsF metrics(font);
        // The same rule as in the layout tests, but with the widths of the real font instead of an
        // estimate. Bands without a name, at nameY 0 or below, are passed over.
        for (std::size_t i = 0; i < layout.bands.size(); ++i)
            for (std::size_t j = i + 1; j < layout.bands.size(); ++j) {
                const BandMapBandName &a = layout.bands[i], &b = layout.bands[j];
                if (a.nameY <= 0 || a.nameY != b.nameY) continue;
                const double wa = metrics.horizontalAdvance(Q(a.name)),
                             wb = metrics.horizontalAdvance(Q(b.name));
                QVERIFY2(std::abs((a.left + a.right) / 2 - (b.left + b.right) / 2) >= (wa + wb) / 2,
                         (a.name + " / " + b.name).c_str());
            }

        // Read before the window closes, for comparison with the height after the restart.
        const int docked = dock->height();
        QVERIFY(f.close());
        // Stands for the next start of the program: a second shell built from nothing but the
        // settings that the closed window left behind.
        Shell next(s->settings.values);
        MainWindow& g = next.make();
        g.show();
        QVERIFY(QTest::qWaitForWindowExposed(&g));
        auto* again = g.findChild<QDockWidget*>(QStringLiteral("BandMapDock"));
        QTRY_VERIFY(again->isVisible());
        QVERIFY(Action(g, "mnuBandMap")->isChecked());
        QVERIFY(!again->isFloating());
        // Two pixels of play for the way the docks are laid out again.
        QVERIFY(std::abs(again->height() - docked) <= 2);
    }

    // Shown from the menu the first time, the map takes a third of the window's height at most,
    // however much it could use; the grid keeps the rest.
    void bandMapTakesAThirdAtMost() {
        MainWindow& f = open();
        // A fixed size gives the limit a plain number: a third of 600 is 200, so the dock may be
        // at most 202 px high with the tolerance.
        f.resize(800, 600);
        f.show();
        QVERIFY(QTest::qWaitForWindowExposed(&f));
        auto* dock = f.findChild<QDockWidget*>(QStringLiteral("BandMapDock"));
        Action(f, "mnuBandMap")->trigger();
        QTRY_VERIFY(dock->isVisible());
        QCoreApplication::processEvents();
        QVERIFY2(dock->height() <= f.height() / 3 + 2, qPrintable(QString::number(dock->height())));
        GridView& grid = f.gridView();
        // At this size the grid must keep at least twelve rows in sight, four more than the
        // default size asks for.
        QVERIFY(grid.viewport()->height() >= 12 * grid.verticalHeader()->defaultSectionSize());
    }
};

// Supplies main() with a QApplication and runs the slots. The class is declared in a source file,
// so its moc output has to be included below it.
QTEST_MAIN(ListsChecksWindowTest)
#include "lists_checks_window_test.moc"
