// File > Compare With... on the main window: the rows of the differences window and the
// double-click that selects a channel in the grid.
#include "compare/compare_commands.h"
#include "image/channel_codec.h"
#include "shell/main_window.h"
#include "shell/shell_fixture.h"
#include "support/temp_dir.h"

#include <QHeaderView>
#include <QLabel>
#include <QTableWidget>
#include <QTest>

using namespace de120;
using namespace de120::test;

// Drives File > Compare With... through a real main window: each test opens the sample, queues a
// file path as the answer to the file prompt, triggers the menu action, then finds the resulting
// window by object name and reads its table and summary. The answer has to be queued before the
// trigger, since the action runs straight through to the finished window. The tests that expect
// differences build the second file by patching a copy of the open document's image, so the
// expected rows follow from those patches.
class CompareWindowTest : public QObject {
    Q_OBJECT

    static CompareWindow* Window(MainWindow& f) {
        // Null when no such child exists, which the tests also use to check that a window has gone
        // or never appeared.
        return f.findChild<CompareWindow*>(QStringLiteral("CompareWindow"));
    }
    // Needs an item in every cell of the column, because the pointer from item() is used
    // unchecked.
    static QStringList Column(QTableWidget& t, int c) {
        QStringList out;
        for (int r = 0; r < t.rowCount(); ++r)
            out << t.item(r, c)->text();
        return out;
    }

  private slots:
    void listsTheDifferencesAndSelectsAChannel() {
        TempDir dir;
        Shell s;
        MainWindow& f = s.make();
        s.open(SamplePath());
        // The grid's unsaved edit counts: the window compares what the grid shows now.
        f.document().editRows("Edit Tag", {1, 1},
                              [](GridData& grid) { grid.setCell(1, ColTag, "GRID"); });
        // Copied after the tag edit, so both sides hold "GRID". A compare against the saved sample
        // would add a row for Bank 0 - 0 and fail the list below.
        Image other = f.document().image();
        SetMemFreq(other, 1, 5, "162.55000");
        SetMemByte(other, 1, 5, 0);
        SetMode(other, 1, 5, "NFM");
        SetPref(other, 1, 5, "Off");
        other[6669] = 4;
        // Flipping with XOR makes the byte differ whatever the sample holds. Offset 7300 is the
        // 0x1C84 expected in the table.
        other[7300] ^= 0xFF;
        const std::string path = dir.file("other.120");
        WriteBytes(path, std::string(reinterpret_cast<const char*>(other.data()), other.size()));

        s.files.openAnswers.push_back(QString::fromStdString(path));
        Action(f, "mnuCompare")->trigger();
        CompareWindow* w = Window(f);
        QVERIFY(w);
        QVERIFY(w->isVisible());
        QTableWidget& t = w->table();
        QCOMPARE(Column(t, 0), QStringList({"Bank 1 - 5", "Set mode: Scan Resume", "Other bytes"}));
        QCOMPARE(t.item(0, 1)->text(), QStringLiteral("(empty)"));
        QCOMPARE(t.item(0, 2)->text(), QStringLiteral("162.55000 NFM Off"));
        QCOMPARE(t.item(1, 2)->text(), QStringLiteral("5 Sec"));
        QCOMPARE(t.item(2, 1)->text(), QStringLiteral("1 differ (0x1C84)"));
        QCOMPARE(w->summary().text(),
                 QStringLiteral("1 channel, 1 setting and 1 other byte differ"));

        // Double-clicking the channel row selects it in the grid; other rows select nothing.
        emit t.cellDoubleClicked(1, 0);
        QCOMPARE(f.document().rows().currentRow, 1);
        emit t.cellDoubleClicked(0, 2);
        // Grid rows count from 1 with 64 channels to a bank, so bank 1, channel 5 is 1 * 64 + 5 +
        // 1 = 70.
        QCOMPARE(f.document().rows().currentRow, 70);
        QCOMPARE(f.document().rows().rowSel, 70);
        w->close();
    }

    // At its default size both images show side by side, each with half the room the labels
    // leave, also with a long line of other bytes.
    void bothSidesFillTheWindow() {
        TempDir dir;
        Shell s;
        MainWindow& f = s.make();
        s.open(SamplePath());
        Image other = f.document().image();
        for (int row = 1; row <= 12; ++row)
            SetMemFreq(other, (row - 1) / 64, (row - 1) % 64, "162.55000");
        other[6669] = 4;
        other[6667] = 3;
        // Touches 28 scattered offsets, 7200 to 7389, to make the other bytes line long.
        for (std::size_t i = 7200; i < 7390; i += 7)
            other[i] ^= 0xFF;
        const std::string path = dir.file("other.120");
        WriteBytes(path, std::string(reinterpret_cast<const char*>(other.data()), other.size()));
        s.files.openAnswers.push_back(QString::fromStdString(path));
        Action(f, "mnuCompare")->trigger();
        CompareWindow* w = Window(f);
        QVERIFY(w);
        QVERIFY(QTest::qWaitForWindowExposed(w));
        QVERIFY(w->summary().text().startsWith(QStringLiteral("12 channels, 2 settings and ")));
        QTableWidget& t = w->table();
        QHeaderView* h = t.horizontalHeader();
        const int viewport = t.viewport()->width();
        // The last column's right edge must stay inside the viewport, so nothing needs scrolling
        // sideways.
        QVERIFY(h->sectionViewportPosition(2) + h->sectionSize(2) <= viewport);
        // One pixel of slack covers an odd width that cannot be halved evenly.
        QVERIFY(std::abs(h->sectionSize(1) - h->sectionSize(2)) <= 1);
        QVERIFY(h->sectionSize(1) >= viewport / 4);
        w->close();
    }

    void identicalAndUnreadable() {
        TempDir dir;
        Shell s;
        MainWindow& f = s.make();
        s.open(SamplePath());
        s.files.openAnswers.push_back(SamplePath());
        Action(f, "mnuCompare")->trigger();
        QVERIFY(Window(f));
        QCOMPARE(Column(Window(f)->table(), 0), QStringList({"Identical"}));
        QCOMPARE(Window(f)->summary().text(), QStringLiteral("The images are identical."));
        Window(f)->close();
        // The window goes away only once events are processed. Without this wait, the later check
        // that no window exists could find this one.
        QTRY_VERIFY(!Window(f));

        // A short file: the error box, no window.
        const std::string shortFile = dir.file("short.120");
        WriteBytes(shortFile, std::string(7391, '\0'));
        s.files.openAnswers.push_back(QString::fromStdString(shortFile));
        // Counted beforehand so that exactly one new box can be attributed to the short file.
        const std::size_t boxes = s.ui.shown.size();
        Action(f, "mnuCompare")->trigger();
        QVERIFY(!Window(f));
        QCOMPARE(s.ui.shown.size(), boxes + 1);
        QVERIFY(s.ui.shown.back().text.startsWith(QStringLiteral("Error 62: ")));
    }
};

QTEST_MAIN(CompareWindowTest)
#include "compare_window_test.moc"
