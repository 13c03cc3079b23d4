// Several images open at once: the tabs, their keys and mouse, the close questions per tab and
// for the window, and the features following the current tab.
#include "shell_fixture.h"
#include "support/document_edits.h"

#include "files/image_file.h"
#include "grid/grid_mapping.h"
#include "qtcore/qt_text.h"

#include <QAbstractButton>
#include <QTabBar>
#include <QTabWidget>
#include <QtTest>
#include <filesystem>

using namespace de120;
using namespace de120::test;

namespace {

const QString kChanged =
    QStringLiteral("The DE120 data has changed.\r\nDo you want to save the changes?");

Image ReadImage(const QString& path) {
    Image img{};
    const std::string bytes = ReadBytes(path.toStdString());
    std::copy_n(bytes.begin(), std::min(bytes.size(), img.size()), img.begin());
    return img;
}

// A copy of the sample called name in dir.
QString SampleCopy(TempDir& dir, const std::string& name) {
    const QString path = Q(dir.file(name));
    std::filesystem::copy_file(SamplePath().toStdString(), path.toStdString());
    return path;
}

// The grid cell's text as the tab's grid shows it.
std::string TagOf(MainWindow& f, int tab, int row) {
    return f.documentAt(tab).rows().cell(row, ColTag);
}

} // namespace

class TabsTest : public QObject {
    Q_OBJECT
  private slots:
    void closingTheWindowListsEveryUnsavedTab_data();
    void closingTheWindowListsEveryUnsavedTab();
    void oneUnsavedTabIsAskedAboutAlone();
    void keysMoveBetweenTabs_data();
    void keysMoveBetweenTabs();
    void middleClickAndCloseButtonCloseTheirTab();
    void draggedTabsKeepTheirImages();
    void aTransferKeepsItsTab();
    void undoIsEachTabsOwn();
    void openImagesComeBackAtTheNextStart_data();
    void openImagesComeBackAtTheNextStart();
};

void TabsTest::closingTheWindowListsEveryUnsavedTab_data() {
    QTest::addColumn<QList<int>>("answers"); // the window's question, then a Save As dialog
    QTest::addColumn<bool>("closed");
    QTest::addColumn<bool>("fileWritten");
    QTest::addColumn<bool>("readWritten");
    const int cancel = int(MsgResult::Cancel), discard = int(MsgResult::No),
              saveAll = int(MsgResult::Yes);
    QTest::newRow("cancel") << QList<int>{cancel} << false << false << false;
    QTest::newRow("discard") << QList<int>{discard} << true << false << false;
    QTest::newRow("save all") << QList<int>{saveAll, 1} << true << true << true;
    // The untitled one's Save As given up: the window stays, the file's tab is saved.
    QTest::newRow("save all, save as cancelled")
        << QList<int>{saveAll, 0} << false << true << false;
}

void TabsTest::closingTheWindowListsEveryUnsavedTab() {
    QFETCH(QList<int>, answers);
    QFETCH(bool, closed);
    QFETCH(bool, fileWritten);
    QFETCH(bool, readWritten);
    TempDir dir;
    const QString changed = SampleCopy(dir, "changed.120"), kept = SampleCopy(dir, "kept.120");
    const QString saveAsTo = Q(dir.file("read.120"));
    Shell s;
    MainWindow& f = s.make();
    s.open(changed);
    s.open(kept);
    LoadAsRead(f, ReadImage(SamplePath()));
    f.workspace().replaceImage(ReadImage(SamplePath()), QStringLiteral("read from COM 5 at 14:02"));
    QCOMPARE(f.tabCount(), 4);
    test::EditCell(f.documentAt(0), 1, ColTag, "EDIT1");
    test::EditCell(f.documentAt(3), 2, ColTag, "EDIT2");
    f.setCurrentTab(1); // an unchanged tab is current

    s.ui.answer({MsgResult(answers[0])});
    if (answers.size() > 1) s.files.saveAnswers.push_back(answers[1] ? saveAsTo : QString());
    QCOMPARE(f.close(), closed);

    // One question, listing the changed tabs in their order, the unchanged ones left out.
    QCOMPARE(s.ui.shown[0].buttons, MsgButtons::SaveAllDiscardCancel);
    QCOMPARE(s.ui.shown[0].title, QStringLiteral("DE120 Norvane"));
    QCOMPARE(s.ui.shown[0].text,
             QStringLiteral("The changes to these images are not saved:\r\n\r\nchanged.120\r\n"
                            "read from COM 5 at 14:02\r\n\r\nDo you want to save them?"));
    QCOMPARE(s.ui.shown.size(), std::size_t(1));
    QCOMPARE(s.files.saveRequests.size(), std::size_t(answers.size() > 1 ? 1 : 0));

    GridData onDisk;
    ImageToGrid(onDisk, ReadImage(changed));
    QCOMPARE(onDisk.cell(1, ColTag) == "EDIT1", fileWritten);
    QCOMPARE(ReadImage(kept), ReadImage(SamplePath()));
    QCOMPARE(QFileInfo::exists(saveAsTo), readWritten);
    if (readWritten) {
        ImageToGrid(onDisk, ReadImage(saveAsTo));
        QCOMPARE(onDisk.cell(2, ColTag), std::string("EDIT2"));
    }
    // What was not written is still there to be saved.
    if (!closed) {
        QCOMPARE(TagOf(f, 0, 1), std::string("EDIT1"));
        QCOMPARE(TagOf(f, 3, 2), std::string("EDIT2"));
        QCOMPARE(f.documentAt(0).modified(), !fileWritten);
        QVERIFY(f.documentAt(3).modified());
    }
}

void TabsTest::oneUnsavedTabIsAskedAboutAlone() {
    TempDir dir;
    const QString a = SampleCopy(dir, "a.120"), b = SampleCopy(dir, "b.120");
    Shell s;
    MainWindow& f = s.make();
    s.open(a);
    s.open(b);
    test::EditCell(f.documentAt(0), 1, ColTag, "EDIT1");
    // The question the window always asked, about the tab shown for it.
    s.ui.answer({MsgResult::Cancel});
    QVERIFY(!f.close());
    QCOMPARE(s.ui.texts(), QStringList({kChanged}));
    QCOMPARE(s.ui.shown[0].buttons, MsgButtons::YesNoCancel);
    QCOMPARE(f.currentTab(), 0);
    s.ui.answer({MsgResult::No});
    QVERIFY(f.close());
    QCOMPARE(ReadImage(a), ReadImage(SamplePath()));
}

void TabsTest::keysMoveBetweenTabs_data() {
    QTest::addColumn<int>("from");
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("modifiers");
    QTest::addColumn<int>("to");
    const int ctrl = Qt::ControlModifier, ctrlShift = Qt::ControlModifier | Qt::ShiftModifier;
    QTest::newRow("ctrl tab") << 1 << int(Qt::Key_Tab) << ctrl << 2;
    QTest::newRow("ctrl tab wraps") << 2 << int(Qt::Key_Tab) << ctrl << 0;
    QTest::newRow("ctrl shift tab") << 1 << int(Qt::Key_Backtab) << ctrlShift << 0;
    QTest::newRow("ctrl shift tab wraps") << 0 << int(Qt::Key_Backtab) << ctrlShift << 2;
    QTest::newRow("ctrl page down") << 0 << int(Qt::Key_PageDown) << ctrl << 1;
    QTest::newRow("ctrl page up") << 1 << int(Qt::Key_PageUp) << ctrl << 0;
}

void TabsTest::keysMoveBetweenTabs() {
    QFETCH(int, from);
    QFETCH(int, key);
    QFETCH(int, modifiers);
    QFETCH(int, to);
    TempDir dir;
    Shell s;
    MainWindow& f = s.make();
    for (const char* name : {"a.120", "b.120", "c.120"})
        s.open(SampleCopy(dir, name));
    f.show();
    QVERIFY(QTest::qWaitForWindowActive(&f));
    f.setCurrentTab(from);
    f.gridView().setFocus();
    QTRY_VERIFY(f.gridView().hasFocus());
    QTest::keyClick(&f.gridView(), Qt::Key(key), Qt::KeyboardModifiers(modifiers));
    QCOMPARE(f.currentTab(), to);
    // Title, grid and keyboard are the new tab's.
    QVERIFY(
        f.windowTitle().endsWith(QDir::toNativeSeparators(PathFromCore(f.documentAt(to).path()))));
    QCOMPARE(&f.gridView(), &f.gridViewAt(to));
    QTRY_VERIFY(f.gridView().hasFocus());
}

void TabsTest::middleClickAndCloseButtonCloseTheirTab() {
    TempDir dir;
    Shell s;
    MainWindow& f = s.make();
    for (const char* name : {"a.120", "b.120", "c.120"})
        s.open(SampleCopy(dir, name));
    f.show();
    QVERIFY(QTest::qWaitForWindowExposed(&f));
    QTabBar* bar = f.tabs().tabBar();
    QVERIFY(bar->isVisible());
    test::EditCell(f.documentAt(0), 1, ColTag, "EDIT1");

    // A middle click on a changed tab asks about it; Cancel keeps it.
    s.ui.answer({MsgResult::Cancel});
    QTest::mouseClick(bar, Qt::MiddleButton, {}, bar->tabRect(0).center());
    QTRY_COMPARE(s.ui.texts(), QStringList({kChanged}));
    QCOMPARE(f.tabCount(), 3);
    QCOMPARE(TagOf(f, 0, 1), std::string("EDIT1"));

    // An unchanged tab closes without a question, by a middle click or its close button.
    QTest::mouseClick(bar, Qt::MiddleButton, {}, bar->tabRect(2).center());
    QTRY_COMPARE(f.tabCount(), 2);
    auto* close = qobject_cast<QAbstractButton*>(bar->tabButton(1, QTabBar::RightSide));
    if (!close) close = qobject_cast<QAbstractButton*>(bar->tabButton(1, QTabBar::LeftSide));
    QVERIFY(close);
    close->click();
    QTRY_COMPARE(f.tabCount(), 1);
    QCOMPARE(s.ui.shown.size(), std::size_t(1));
    QCOMPARE(TagOf(f, 0, 1), std::string("EDIT1"));
    QVERIFY(!bar->isVisible()); // one image: no tab bar
}

void TabsTest::draggedTabsKeepTheirImages() {
    TempDir dir;
    const QString a = SampleCopy(dir, "a.120"), b = SampleCopy(dir, "b.120"),
                  c = SampleCopy(dir, "c.120");
    Shell s;
    MainWindow& f = s.make();
    for (const QString& path : {a, b, c})
        s.open(path);
    QVERIFY(f.tabs().isMovable());
    f.setCurrentTab(0);
    f.tabs().tabBar()->moveTab(0, 2); // a dragged to the end: b, c, a
    QCOMPARE(f.currentTab(), 2);
    QCOMPARE(f.currentFilePath(), a);
    QCOMPARE(PathFromCore(f.documentAt(0).path()), b);
    QCOMPARE(f.tabs().tabText(2), QStringLiteral("a.120"));
    // Closing by the new place closes that image.
    QVERIFY(f.closeTab(1));
    QCOMPARE(PathFromCore(f.documentAt(0).path()), b);
    QCOMPARE(PathFromCore(f.documentAt(1).path()), a);
    QCOMPARE(&f.gridViewAt(1), &f.gridView());
}

void TabsTest::aTransferKeepsItsTab() {
    TempDir dir;
    Shell s;
    MainWindow& f = s.make();
    s.open(SampleCopy(dir, "a.120"));
    s.open(SampleCopy(dir, "b.120"));
    f.show();
    QVERIFY(QTest::qWaitForWindowActive(&f));
    f.workspace().beginTransfer(); // on b.120, the tab shown
    QCOMPARE(f.mode(), MainWindow::Mode::Transferring);
    QVERIFY(!Menu(f, "mnuFile")->menuAction()->isEnabled());
    QVERIFY(!f.gridViewAt(1).isEnabled());
    QVERIFY(f.gridViewAt(0).isEnabled()); // the other image's grid is not the transfer's

    // Its own tab stays while the transfer runs, with a plain word why.
    QVERIFY(!f.closeTab(1));
    QCOMPARE(f.tabCount(), 2);
    QCOMPARE(s.ui.shown.size(), std::size_t(1));
    QVERIFY(s.ui.shown[0].text.startsWith(QStringLiteral("b.120 is in a transfer")));

    // The other tab is reached by its key and stays editable, its menus usable.
    QTest::keyClick(&f, Qt::Key_PageUp, Qt::ControlModifier);
    QCOMPARE(f.currentTab(), 0);
    QCOMPARE(f.mode(), MainWindow::Mode::Loaded);
    QVERIFY(Menu(f, "mnuFile")->menuAction()->isEnabled());
    QVERIFY(f.gridView().isEnabled());
    test::EditCell(f.document(), 1, ColTag, "EDIT1");
    QCOMPARE(TagOf(f, 0, 1), std::string("EDIT1"));
    // A second transfer is refused: one cable.
    for (const char* entry : {"mnuRead", "mnuWrite", "mnuVerify", "mnuTestCable"}) {
        s.ui.shown.clear();
        Action(f, entry)->trigger();
        QCOMPARE(s.ui.shown.size(), std::size_t(1));
        QVERIFY2(s.ui.shown[0].text.startsWith(
                     QStringLiteral("A transfer with the VR-120 is running in another tab.")),
                 entry);
        QVERIFY(!f.document().transferring());
    }
    QVERIFY(f.closeTab(1) == false); // still refused from another tab
    f.setCurrentTab(1);
    QVERIFY(!Menu(f, "mnuFile")->menuAction()->isEnabled());

    // The end, also with another tab shown, frees the transfer's tab.
    f.setCurrentTab(0);
    f.workspace().endTransfer();
    QVERIFY(!f.documentAt(1).transferring());
    QVERIFY(f.gridViewAt(1).isEnabled());
    QVERIFY(f.closeTab(1));
}

void TabsTest::undoIsEachTabsOwn() {
    TempDir dir;
    Shell s;
    MainWindow& f = s.make();
    s.open(SampleCopy(dir, "a.120"));
    s.open(SampleCopy(dir, "b.120"));
    f.setCurrentTab(0);
    const std::string before = TagOf(f, 0, 1);
    f.document().editRows("Edit Tag", {1, 1},
                          [](GridData& grid) { grid.setCell(1, ColTag, "EDIT1"); });
    f.setCurrentTab(1);
    emit Menu(f, "mnuEdit")->aboutToShow();
    QVERIFY(!Action(f, "mnuUndo")->isEnabled()); // the other tab has nothing to undo
    Action(f, "mnuUndo")->trigger();
    QCOMPARE(TagOf(f, 0, 1), std::string("EDIT1"));
    f.setCurrentTab(0);
    emit Menu(f, "mnuEdit")->aboutToShow();
    QVERIFY(Action(f, "mnuUndo")->isEnabled());
    Action(f, "mnuUndo")->trigger();
    QCOMPARE(TagOf(f, 0, 1), before);
}

void TabsTest::openImagesComeBackAtTheNextStart_data() {
    QTest::addColumn<bool>("reopen"); // Settings > Reopen Images at Start
    QTest::newRow("on") << true;
    QTest::newRow("off") << false;
}

void TabsTest::openImagesComeBackAtTheNextStart() {
    QFETCH(bool, reopen);
    TempDir dir;
    const QString a = SampleCopy(dir, "a.120"), b = SampleCopy(dir, "b.120"),
                  gone = SampleCopy(dir, "gone.120");
    Shell s;
    MainWindow& f = s.make();
    QVERIFY(Action(f, "mnuReopenImages")->isChecked()); // on by default
    if (!reopen) Action(f, "mnuReopenImages")->trigger();
    s.open(a);
    f.gridView().setCurrentCell(70, ColFreq);
    s.open(gone);
    f.workspace().replaceImage(ReadImage(SamplePath()), QStringLiteral("read from COM 5 at 14:02"));
    s.open(b);
    f.gridView().setCurrentCell(130, ColTag);
    f.setCurrentTab(0); // a.120 shown
    QVERIFY(f.close());
    std::filesystem::remove(gone.toStdString());

    Shell next(s.settings.values);
    MainWindow& g = next.make();
    g.reopenImages();
    if (!reopen) {
        QCOMPARE(g.tabCount(), 1);
        QVERIFY(!g.document().loaded());
        QVERIFY(!Action(g, "mnuReopenImages")->isChecked());
        return;
    }
    // The files, in their order, each at its place; the one gone since left out with a line in
    // the log; the read (no file) is not kept; a.120 shown as at the close.
    QCOMPARE(g.tabCount(), 2);
    QCOMPARE(PathFromCore(g.documentAt(0).path()), a);
    QCOMPARE(PathFromCore(g.documentAt(1).path()), b);
    QCOMPARE(g.currentTab(), 0);
    QCOMPARE(g.documentAt(0).rows().currentRow, 70);
    QCOMPARE(g.documentAt(0).rows().currentCol, int(ColFreq));
    QCOMPARE(g.documentAt(1).rows().currentRow, 130);
    QCOMPARE(g.documentAt(1).rows().currentCol, int(ColTag));
    QVERIFY2(StatusLog(g).contains(QStringLiteral("Not opened again: Error 53: ")),
             qPrintable(StatusLog(g)));
    QVERIFY(StatusLog(g).contains(QStringLiteral("gone.120")));
    QVERIFY(next.ui.shown.empty());
}

QTEST_MAIN(TabsTest)
#include "tabs_test.moc"
