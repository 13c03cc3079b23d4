// The window's conveniences: Recent Files, dropped files, the standard shortcuts, the status
// line's first-start hint and final texts, the minimum size, the drawn icons and the Move
// buttons' accessible names.
#include "shell/shell_fixture.h"
#include "support/document_edits.h"
#include "workspace/drawn_icons.h"

#include <QDropEvent>
#include <QHeaderView>
#include <QMimeData>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTest>
#include <QUrl>

using namespace de120;
using namespace de120::test;

namespace {

// A copy of the sample image under name in dir.
QString SampleCopy(const TempDir& dir, const std::string& name) {
    const std::string path = dir.file(name);
    WriteBytes(path, ReadBytes(SamplePath().toStdString()));
    return Q(path);
}

bool Dragged(QWidget& window, const QList<QUrl>& urls);

// A drag entering the window, then the drop.
void Drop(QWidget& window, const QList<QUrl>& urls) {
    Dragged(window, urls);
    QMimeData data;
    data.setUrls(urls);
    QDropEvent drop(QPointF(50, 50), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(&window, &drop);
}

bool Dragged(QWidget& window, const QList<QUrl>& urls) {
    QMimeData data;
    data.setUrls(urls);
    QDragEnterEvent enter(QPoint(50, 50), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(&window, &enter);
    return enter.isAccepted();
}

QStringList RecentEntries(MainWindow& f) {
    QStringList out;
    for (QAction* a : Menu(f, "mnuRecent")->actions())
        if (!a->isSeparator()) out << a->objectName();
    return out;
}

// Whether the icon has painted pixels at the size.
bool Painted(const QIcon& icon, int size, QIcon::Mode mode = QIcon::Normal) {
    const QImage img = icon.pixmap(QSize(size, size), 1.0, mode).toImage();
    if (img.size() != QSize(size, size)) return false;
    int inked = 0;
    for (int y = 0; y < size; ++y)
        for (int x = 0; x < size; ++x)
            if (qAlpha(img.pixel(x, y)) > 0) ++inked;
    return inked > size * size / 20; // more than a stray dot
}

} // namespace

class ConveniencesTest : public QObject {
    Q_OBJECT
  private slots:
    void recentFilesKeepTheLastEightNewestFirst();
    void recentFilesSurviveARestartAndClear();
    void aMissingRecentFileIsRemovedWithAMessage();
    void droppedImageOpensInATab();
    void droppedCsvAsksBeforeImporting();
    void aListAsASpreadsheetSavesItImports();
    void dragDuringATransferOrOfSeveralFilesIsRefused();
    void standardShortcuts();
    void statusLineHintAndFinalTexts();
    void minimumSizeShowsEightRows();
    void iconsAndAccessibleNames();
};

void ConveniencesTest::recentFilesKeepTheLastEightNewestFirst() {
    TempDir dir;
    Shell s;
    MainWindow& f = s.make();
    QVERIFY(f.recentFiles().isEmpty());
    QCOMPARE(RecentEntries(f), QStringList({"mnuRecentClear"}));
    QVERIFY(!Action(f, "mnuRecentClear")->isEnabled());
    QStringList opened;
    for (int i = 1; i <= 10; ++i) {
        opened.prepend(SampleCopy(dir, "r" + std::to_string(i) + ".120"));
        s.open(opened.front());
    }
    // The newest first, eight kept; opening one again moves it to the top, not twice.
    QCOMPARE(f.recentFiles(), opened.mid(0, 8));
    s.open(opened[5]);
    QStringList expected = opened.mid(0, 8);
    expected.move(5, 0);
    QCOMPARE(f.recentFiles(), expected);
    // Save As counts too.
    const QString saved = Q(dir.file("saved.120"));
    s.files.saveAnswers.push_back(saved);
    QCOMPARE(f.saveImageAs(), MainWindow::SaveOutcome::Saved);
    QCOMPARE(f.recentFiles().front(), saved);
    QCOMPARE(f.recentFiles().size(), 8);
    // The menu lists them and choosing one opens it.
    QCOMPARE(RecentEntries(f).size(), 9);
    QVERIFY(Action(f, "mnuRecent1")->text().endsWith(QDir::toNativeSeparators(saved)));
    Action(f, "mnuRecent3")->trigger();
    QCOMPARE(f.currentFilePath(), expected[1]);
    QVERIFY(s.ui.shown.empty());
}

void ConveniencesTest::recentFilesSurviveARestartAndClear() {
    TempDir dir;
    Shell s;
    s.make();
    const QString a = SampleCopy(dir, "a.120"), b = SampleCopy(dir, "b.tk1");
    s.open(a);
    s.open(b);
    s.form.reset();
    MainWindow& again = s.make(); // the same settings store: a restart
    QCOMPARE(again.recentFiles(), QStringList({b, a}));
    Action(again, "mnuRecent2")->trigger();
    QCOMPARE(again.currentFilePath(), a);
    QVERIFY(again.document().loaded());
    Action(again, "mnuRecentClear")->trigger();
    QTRY_VERIFY(again.recentFiles().isEmpty());
    QCOMPARE(RecentEntries(again), QStringList({"mnuRecentClear"}));
    s.form.reset();
    QVERIFY(s.make().recentFiles().isEmpty());
}

void ConveniencesTest::aMissingRecentFileIsRemovedWithAMessage() {
    TempDir dir;
    Shell s;
    MainWindow& f = s.make();
    const QString kept = SampleCopy(dir, "kept.120"), gone = SampleCopy(dir, "gone.120");
    s.open(kept);
    s.open(gone);
    QFile::remove(gone);
    Action(f, "mnuRecent1")->trigger();
    QCOMPARE(s.ui.shown.size(), std::size_t(1));
    QCOMPARE(s.ui.shown[0].title, QStringLiteral("Error"));
    QCOMPARE(s.ui.shown[0].text, QStringLiteral("Error 53: File not found: %1. It was removed "
                                                "from the Recent Files list.")
                                     .arg(QDir::toNativeSeparators(gone)));
    QTRY_COMPARE(f.recentFiles(), QStringList({kept}));
    QCOMPARE(f.currentFilePath(), gone); // what was open stays open
}

void ConveniencesTest::droppedImageOpensInATab() {
    TempDir dir;
    Shell s;
    MainWindow& f = s.make();
    const QString first = SampleCopy(dir, "first.120"), other = SampleCopy(dir, "other.dat");
    QVERIFY(Dragged(f, {QUrl::fromLocalFile(first)}));
    Drop(f, {QUrl::fromLocalFile(first)});
    QTRY_COMPARE(f.currentFilePath(), first);
    // With changes: no question, the dropped file in a tab of its own beside the changed one
    // (any file name is opened as an image).
    int row = 1;
    while (f.document().rows().cell(row, ColFreq).empty())
        ++row; // a channel in use
    test::EditCell(f.document(), row, ColTag, "EDITED");
    QVERIFY(IsChanged(f));
    Drop(f, {QUrl::fromLocalFile(other)});
    QTRY_COMPARE(f.currentFilePath(), other);
    QVERIFY(s.ui.shown.empty());
    QCOMPARE(f.tabCount(), 2);
    QCOMPARE(f.documentAt(0).rows().cell(row, ColTag), std::string("EDITED"));
    // A file that cannot be read: the error form, nothing changed.
    Drop(f, {QUrl::fromLocalFile(Q(dir.file("missing.120")))});
    QTRY_COMPARE(s.ui.shown.size(), std::size_t(1));
    QVERIFY(s.ui.shown[0].text.startsWith(QStringLiteral("Error 53: ")));
    QCOMPARE(f.currentFilePath(), other);
    QCOMPARE(f.tabCount(), 2);
}

void ConveniencesTest::droppedCsvAsksBeforeImporting() {
    TempDir dir;
    Shell s;
    MainWindow& f = s.make();
    const QString csv = Q(dir.file("list.CSV"));
    WriteBytes(csv.toStdString(), "Ch,MHz,Mode,Pref,Label\r\n0,145.50000,NFM,,\"DROPD\"\r\n");
    // Nothing loaded: it says what to do first and imports nothing.
    Drop(f, {QUrl::fromLocalFile(csv)});
    QTRY_COMPARE(s.ui.shown.size(), std::size_t(1));
    QVERIFY(s.ui.shown[0].text.contains(QStringLiteral("Open an image or read your VR-120 first")));
    QVERIFY(!f.document().loaded());

    s.open(SamplePath());
    const std::string before = f.document().rows().cell(1, ColTag);
    QVERIFY(before != "DROPD");
    s.ui.answer({MsgResult::No});
    Drop(f, {QUrl::fromLocalFile(csv)});
    QTRY_COMPARE(s.ui.shown.size(), std::size_t(2));
    QCOMPARE(s.ui.shown[1].text, QStringLiteral("Import the channels of list.CSV into the image?"));
    QCOMPARE(f.document().rows().cell(1, ColTag), before);
    s.ui.answer({MsgResult::Yes});
    Drop(f, {QUrl::fromLocalFile(csv)});
    QTRY_COMPARE(f.document().rows().cell(1, ColTag), std::string("DROPD"));
    QCOMPARE(f.currentFilePath(), SamplePath()); // merged into the image, not opened
    QVERIFY(IsChanged(f));
    QVERIFY(StatusLine(f).startsWith(QStringLiteral("Imported 1 channel from list.CSV")));
}

// The own layout as a spreadsheet saves it ("Unicode Text": UTF-16 with a byte-order mark, tabs,
// a decimal comma) imports through File > Import From .CSV as the same list in UTF-8 does.
void ConveniencesTest::aListAsASpreadsheetSavesItImports() {
    TempDir dir;
    Shell s;
    MainWindow& f = s.make();
    s.open(SamplePath());
    const std::u16string text =
        u"Ch\tMHz\tMode\tPref\tLabel\r\n0\t145,50000\tNFM\t\tK\u00c4FER\r\n";
    for (const bool little : {true, false}) {
        std::string bytes = little ? "\xFF\xFE" : "\xFE\xFF";
        for (const char16_t u : text) {
            const char hi = static_cast<char>(u >> 8), lo = static_cast<char>(u & 0xFF);
            bytes += little ? std::string{lo, hi} : std::string{hi, lo};
        }
        const QString list = Q(dir.file(little ? "le.txt" : "be.txt"));
        WriteBytes(list.toStdString(), bytes);
        s.files.openAnswers.push_back(list);
        Action(f, "mnuImport")->trigger();
        QCOMPARE(f.document().rows().cell(1, ColFreq), std::string("145.50000"));
        QCOMPARE(f.document().rows().cell(1, ColMode), std::string("NFM"));
        QVERIFY(StatusLine(f).startsWith(QStringLiteral("Imported 1 channel from ")));
        f.document().undo();
        QCOMPARE(f.document().rows().cell(1, ColFreq), std::string("146.52000"));
    }
}

void ConveniencesTest::dragDuringATransferOrOfSeveralFilesIsRefused() {
    TempDir dir;
    Shell s;
    MainWindow& f = s.make();
    const QString a = SampleCopy(dir, "a.120"), b = SampleCopy(dir, "b.120");
    QVERIFY(!Dragged(f, {QUrl::fromLocalFile(a), QUrl::fromLocalFile(b)}));
    QVERIFY(!Dragged(f, {QUrl(QStringLiteral("https://example.org/a.120"))}));
    f.workspace().beginTransfer();
    QVERIFY(!Dragged(f, {QUrl::fromLocalFile(a)}));
    Drop(f, {QUrl::fromLocalFile(a)});
    QTest::qWait(20);
    QVERIFY(!f.document().loaded());
    f.workspace().endTransfer();
    QVERIFY(s.ui.shown.empty());
}

void ConveniencesTest::standardShortcuts() {
    Shell s;
    MainWindow& f = s.make();
    auto keys = [&](const char* name) { return Action(f, name)->shortcuts(); };
    QCOMPARE(keys("mnuOpen"), QKeySequence::keyBindings(QKeySequence::Open));
    QCOMPARE(keys("mnuSaveOnly"), QKeySequence::keyBindings(QKeySequence::Save));
    QCOMPARE(keys("mnuPrint"), QKeySequence::keyBindings(QKeySequence::Print));
    QVERIFY(keys("mnuOpen").contains(QKeySequence(Qt::CTRL | Qt::Key_O)));
    QVERIFY(keys("mnuSaveOnly").contains(QKeySequence(Qt::CTRL | Qt::Key_S)));
    QVERIFY(keys("mnuSave").contains(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_S)));
    QVERIFY(keys("mnuPrint").contains(QKeySequence(Qt::CTRL | Qt::Key_P)));
    QVERIFY(keys("mnuexit").contains(QKeySequence(Qt::CTRL | Qt::Key_Q)));
    // Ctrl+O from the grid runs File, Open.
    f.show();
    QVERIFY(QTest::qWaitForWindowExposed(&f));
    f.activateWindow();
    QTest::keyClick(&f.gridView(), Qt::Key_O, Qt::ControlModifier);
    QCOMPARE(s.files.openRequests.size(), std::size_t(1));
}

void ConveniencesTest::statusLineHintAndFinalTexts() {
    Shell s;
    MainWindow& f = s.make();
    const QString hint = MainWindow::firstStartStatus();
    QCOMPARE(StatusLine(f), hint);
    // A command that loads nothing leaves the hint.
    Action(f, "mnuOpen")->trigger(); // the dialog cancelled
    QCOMPARE(StatusLine(f), hint);
    s.open(SamplePath());
    QCOMPARE(StatusLine(f), QString());

    // A final text stays until the next edit, or the next file command.
    f.setStatus(QStringLiteral("Read from VR-120 complete."));
    test::EditCell(f.document(), 2, ColTag, "EDIT");
    QCOMPARE(StatusLine(f), QString());
    f.setStatus(QStringLiteral("Write To VR-120 failed."));
    Action(f, "mnuOpen")->trigger();
    QCOMPARE(StatusLine(f), QString());
    // A whole new image is no edit: what the command says of it stays.
    f.setStatus(QStringLiteral("Read from VR-120 complete."));
    LoadAsRead(f, f.document().image());
    QCOMPARE(StatusLine(f), QStringLiteral("Read from VR-120 complete."));
}

void ConveniencesTest::minimumSizeShowsEightRows() {
    for (bool statusWindow : {true, false}) {
        Shell s;
        MainWindow& f = s.make();
        if (Action(f, "mnuShwDbg")->isChecked() != statusWindow) Action(f, "mnuShwDbg")->trigger();
        f.show();
        QVERIFY(QTest::qWaitForWindowExposed(&f));
        f.resize(50, 50);
        QTRY_COMPARE(f.size(), f.minimumSize());
        QVERIFY(f.minimumWidth() > 50 && f.minimumHeight() > 50);
        GridView& grid = f.gridView();
        const int rowH = grid.verticalHeader()->defaultSectionSize();
        QVERIFY2(grid.viewport()->height() >= 8 * rowH,
                 qPrintable(QStringLiteral("%1 px for rows of %2 px, status window %3")
                                .arg(grid.viewport()->height())
                                .arg(rowH)
                                .arg(statusWindow)));
        // The grid stays inside the window, above the status line.
        QVERIFY(grid.geometry().bottom() < Control<QLabel>(f, "Label1")->geometry().top());
        QVERIFY(grid.geometry().right() < f.centralWidget()->width());
    }
}

void ConveniencesTest::iconsAndAccessibleNames() {
    Shell s;
    MainWindow& f = s.make();
    for (const char* name :
         {"mnuOpen", "mnuSaveOnly", "mnuPrint", "mnuPrintPreview", "mnuRead", "mnuWrite"}) {
        const QIcon icon = Action(f, name)->icon();
        QVERIFY2(!icon.isNull(), name);
        for (int size : {16, 22, 48, 256})
            QVERIFY2(Painted(icon, size), name);
        QVERIFY2(Painted(icon, 16, QIcon::Disabled), name);
    }
    // Each kind is its own drawing.
    const QImage open = DrawnIcon(DrawnIconKind::Open).pixmap(32).toImage();
    const QImage save = DrawnIcon(DrawnIconKind::Save).pixmap(32).toImage();
    const QImage read = DrawnIcon(DrawnIconKind::Read).pixmap(32).toImage();
    const QImage write = DrawnIcon(DrawnIconKind::Write).pixmap(32).toImage();
    QVERIFY(open != save && read != write && open != read);
    // At twice the scale the pixmap has twice the pixels, not a blown-up small one.
    const QPixmap hi = DrawnIcon(DrawnIconKind::Save).pixmap(QSize(16, 16), 2.0);
    QCOMPARE(hi.size(), QSize(32, 32));

    QCOMPARE(Control<QPushButton>(f, "Command2")->accessibleName(), QStringLiteral("Move Up"));
    QCOMPARE(Control<QPushButton>(f, "Command1")->accessibleName(), QStringLiteral("Move Down"));
    QCOMPARE(Control<QPushButton>(f, "Command2")->text(), QStringLiteral("Move"));
    // The channel table by its name, and the side buttons down the side in their order.
    QCOMPARE(f.gridView().accessibleName(), QStringLiteral("Channels"));
    f.show();
    QVERIFY(QTest::qWaitForWindowExposed(&f));
    const int up = Control<QPushButton>(f, "Command2")->y(),
              down = Control<QPushButton>(f, "Command1")->y(),
              remove = Control<QPushButton>(f, "Command3")->y();
    QVERIFY(up < down && down < remove);
    // A gap parts the Move group from Delete.
    QVERIFY(remove - down > down - up);
}

QTEST_MAIN(ConveniencesTest)
#include "conveniences_test.moc"
