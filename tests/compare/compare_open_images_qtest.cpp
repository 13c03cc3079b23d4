// The compare of two open images: a row's difference or all of them carried into the side
// chosen, every byte, as one undo step there; the table follows both sides as they change; the
// window closes with a side's document. And File > Compare With... carrying from the file into
// this image.
#include "compare/compare_commands.h"
#include "grid/channel_records.h"
#include "image/channel_codec.h"
#include "settings/misc_settings.h"
#include "shell/main_window.h"
#include "shell/shell_fixture.h"
#include "support/temp_dir.h"

#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QListWidget>
#include <QPointer>
#include <QPushButton>
#include <QTableWidget>
#include <QTest>
#include <QTimer>

using namespace de120;
using namespace de120::test;

namespace {

Image Sample() {
    const std::string bytes = ReadBytes(DE120_TEST_DATA "/sample.120");
    Image mem{};
    std::copy_n(bytes.begin(), std::min(bytes.size(), kImageSize), mem.begin());
    return mem;
}

// The sample with a channel changed (a step fraction), one filled, a set-mode option and a
// byte no field holds.
Image Changed() {
    Image mem = Sample();
    SetMemTag(mem, 0, 0, "HOME");
    SetMemFreq(mem, 0, 0, "146.52575");
    SetMemByte(mem, 2, 9, 0);
    SetMemFreq(mem, 2, 9, "162.55");
    SetMemTag(mem, 2, 9, "NEW\x9b");
    SetMode(mem, 2, 9, "AM");
    SetPref(mem, 2, 9, "On");
    mem[6669] = 4; // Scan Resume
    mem[7300] ^= 0xFF;
    return mem;
}

QStringList Column(QTableWidget& t, int c) {
    QStringList out;
    for (int r = 0; r < t.rowCount(); ++r)
        out << t.item(r, c)->text();
    return out;
}

} // namespace

class CompareOpenImagesTest : public QObject {
    Q_OBJECT

  private slots:
    void carriesARowOrAllIntoTheChosenSide() {
        Document mine, theirs;
        mine.load(Sample());
        theirs.load(Changed());
        const Image theirsBefore = theirs.image();
        CompareWindow w({"mine.120", &mine}, {"theirs.120", &theirs});
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        QTableWidget& t = w.table();
        QCOMPARE(Column(t, 0),
                 QStringList({"Bank 0 - 0", "Bank 2 - 9", "Set mode: Scan Resume", "Other bytes"}));
        QCOMPARE(w.intoBox()->count(), 2);

        // Bank 2 - 9 into mine, from the keyboard: the row, then Alt+R.
        t.setFocus();
        t.setCurrentCell(1, 0);
        QVERIFY(w.carryRowButton()->isEnabled());
        QCOMPARE(w.intoBox()->currentText(), QString("mine.120"));
        QTest::keyClick(&w, Qt::Key_R, Qt::AltModifier);
        QTRY_COMPARE(mine.undoCount(), std::size_t(1));
        QCOMPARE(mine.undoName(), std::string(kCarryDifferencesStep));
        QCOMPARE(ReadChannelRecord(mine.image(), 138), ReadChannelRecord(theirs.image(), 138));
        QCOMPARE(mine.rows().cell(138, ColTag), std::string("NEW\x9b"));
        QCOMPARE(Column(t, 0), QStringList({"Bank 0 - 0", "Set mode: Scan Resume", "Other bytes"}));
        QCOMPARE(theirs.image(), theirsBefore);

        // A setting row: its bits alone.
        t.setCurrentCell(1, 0);
        w.carryRowButton()->click();
        QCOMPARE(mine.image()[6669], theirs.image()[6669]);
        QCOMPARE(Column(t, 0), QStringList({"Bank 0 - 0", "Other bytes"}));

        // Everything else the other way, into theirs: one step there; the other byte stays.
        w.intoBox()->setCurrentIndex(1);
        w.carryAllButton()->click();
        QCOMPARE(theirs.undoCount(), std::size_t(1));
        QCOMPARE(ReadChannelRecord(theirs.image(), 1), ReadChannelRecord(mine.image(), 1));
        QCOMPARE(Column(t, 0), QStringList({"Other bytes"}));
        QVERIFY(!w.carryAllButton()->isEnabled());
        QCOMPARE(w.summary().text(), QString("1 other byte differs"));

        // An undo in a side shows the difference again.
        theirs.undo();
        QCOMPARE(theirs.image(), theirsBefore);
        QCOMPARE(Column(t, 0), QStringList({"Bank 0 - 0", "Other bytes"}));
        // An edit made elsewhere too.
        mine.edit("Edit Tag", [](Image& m) { SetMemTag(m, 0, 5, "ELSE"); });
        QCOMPARE(Column(t, 0), QStringList({"Bank 0 - 0", "Bank 0 - 5", "Other bytes"}));
    }

    void closesWithASideDocument() {
        auto mine = std::make_unique<Document>();
        Document theirs;
        mine->load(Sample());
        theirs.load(Changed());
        auto* w = new CompareWindow({"mine.120", mine.get()}, {"theirs.120", &theirs});
        w->setAttribute(Qt::WA_DeleteOnClose);
        w->show();
        QPointer<CompareWindow> watched(w);
        w->documentClosing(*mine);
        mine.reset();
        QTRY_VERIFY(!watched);
        // The other document no longer tells the window anything.
        theirs.edit("Edit Tag", [](Image& m) { SetMemTag(m, 0, 5, "ELSE"); });
    }

    void compareWithOffersTheOtherTabs() {
        TempDir dir;
        Shell s;
        MainWindow& f = s.make();
        s.open(SamplePath());
        const Image changed = Changed();
        const std::string path = dir.file("changed.120");
        WriteBytes(path,
                   std::string(reinterpret_cast<const char*>(changed.data()), changed.size()));
        s.open(QString::fromStdString(path));
        QCOMPARE(f.tabs().count(), 2);
        Document& current = f.document();
        QCOMPARE(current.rows().cell(1, ColTag), std::string("HOME"));

        // The chooser lists the other tab, then a file; Enter takes the tab.
        QStringList offered;
        QTimer::singleShot(0, [&offered] {
            auto* choice = qobject_cast<CompareChoiceDialog*>(QApplication::activeModalWidget());
            QVERIFY(choice);
            for (int i = 0; i < choice->list()->count(); ++i)
                offered << choice->list()->item(i)->text();
            QTest::keyClick(choice->list(), Qt::Key_Return);
        });
        Action(f, "mnuCompare")->trigger();
        QCOMPARE(offered.size(), 2);
        QCOMPARE(offered[0], f.workspace().documentName(*f.workspace().documents()[0]));
        QCOMPARE(offered[1], QString("An image file..."));
        QVERIFY(s.files.openAnswers.empty()); // no file asked for
        auto* w = f.findChild<CompareWindow*>(QStringLiteral("CompareWindow"));
        QVERIFY(w);
        QCOMPARE(w->intoBox()->count(), 2);
        QCOMPARE(Column(w->table(), 0),
                 QStringList({"Bank 0 - 0", "Bank 2 - 9", "Set mode: Scan Resume", "Other bytes"}));
        // Into this tab: the sample's channels and settings come back.
        w->carryAll();
        QCOMPARE(current.rows().cell(1, ColTag), std::string("CALL"));
        QCOMPARE(current.undoCount(), std::size_t(1));

        // Closing the other tab closes the window.
        QPointer<CompareWindow> watched(w);
        QVERIFY(f.closeTab(0));
        QTRY_VERIFY(!watched);
    }

    void compareWithAFileCarriesIntoThisImage() {
        TempDir dir;
        Shell s;
        MainWindow& f = s.make();
        s.open(SamplePath());
        const Image other = Changed();
        const std::string path = dir.file("other.120");
        WriteBytes(path, std::string(reinterpret_cast<const char*>(other.data()), other.size()));
        s.files.openAnswers.push_back(QString::fromStdString(path));
        Action(f, "mnuCompare")->trigger();
        auto* w = f.findChild<CompareWindow*>(QStringLiteral("CompareWindow"));
        QVERIFY(w);
        // Only this image can take a difference: from the file.
        QCOMPARE(w->intoBox()->count(), 1);
        QCOMPARE(w->intoBox()->currentText(), QString("This image"));
        w->carryAll();
        QCOMPARE(f.document().undoCount(), std::size_t(1));
        QCOMPARE(f.document().rows().cell(1, ColTag), std::string("HOME"));
        QCOMPARE(f.document().rows().cell(1, ColFreq), std::string("146.52575"));
        QCOMPARE(Column(w->table(), 0), QStringList({"Other bytes"}));
        w->close();
    }
};

QTEST_MAIN(CompareOpenImagesTest)
#include "compare_open_images_qtest.moc"
