// The main window driven through its real commands with scripted message boxes and dialogs.
#include "shell_fixture.h"
#include "support/document_edits.h"

#include "files/image_file.h"
#include "grid/grid_mapping.h"

#include <QAbstractItemModel>
#include <QAccessible>
#include <QApplication>
#include <QDate>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHeaderView>
#include <QHelpEvent>
#include <QLabel>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScreen>
#include <QSet>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QTableView>
#include <QTimer>
#include <QToolTip>
#include <QtTest>
#include <filesystem>
#include <functional>
#include <utility>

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

// An edit that keeps the image's byte sum: two channel rows change places.
void SwapRows(GridData& g, int a, int b) {
    for (int c = ColTag; c <= ColPref; ++c) {
        std::string t = g.cell(a, c);
        g.setCell(a, c, g.cell(b, c));
        g.setCell(b, c, t);
    }
}

} // namespace

class MainWindowTest : public QObject {
    Q_OBJECT
  private slots:
    void init() { QDir::setCurrent(startDir_); }
    void cleanup() { QDir::setCurrent(startDir_); }

    void firstStartShowsTheNothingLoadedState();
    void menusHaveTheirNamesAndCaptions();
    void eachEntryDoesItsJob_data();
    void eachEntryDoesItsJob();
    void openFillsTheGridFromTheFile();
    void openOfAnUnreadableFileChangesNothing_data();
    void openOfAnUnreadableFileChangesNothing();
    void openKeepsEachImageInItsOwnTab();
    void closeTabAsksAboutThatTabAlone();
    void closeTabWithoutAFileShowsSaveAs();
    void changeTrackingComparesTheWholeImage();
    void saveAsNamesTheFile_data();
    void saveAsNamesTheFile();
    void saveAsOverwriteQuestion();
    void fileDialogsStartInDocumentsThenInTheImagesFolder();
    void saveAsOffersANameForAnImageWithoutAFile();
    void saveWritesTheFileBackByteForByte();
    void aSaveIsToldOnTheStatusLineAndToAScreenReader();
    void saveKeepsTheTailOfALongerFile();
    void saveFailureLeavesTheSavedStateAlone();
    void closeWritesWindowSettings_data();
    void closeWritesWindowSettings();
    void closePrompts();
    void closeStaysOpenWhenTheSaveFails();
    void closeDuringATransferSavesTheUsersDataNotTheHalfImage();
    void closeDuringAReadThatEndsMeanwhileSavesWhatWasAsked_data();
    void closeDuringAReadThatEndsMeanwhileSavesWhatWasAsked();
    void startUpSkipsBadSettings();
    void startUpBringsAnOffScreenWindowBack();
    void noTextWidensTheWindow();
    void statusWindowToggleReturnsLayoutAndSetting();
    void aTransferTakesEveryMenuAndTheGridUntilItEnds();

  private:
    QString startDir_ = QDir::currentPath();
};

namespace {
// The window's size with no stored size: 9990 by 7050 twips, higher when 16 rows need it.
QSize DefaultSize(Shell& s, MainWindow& f) {
    return QSize(s.px(9990), std::max(s.px(7050), f.sizeHint().height()))
        .expandedTo(f.minimumSize());
}
} // namespace

void MainWindowTest::firstStartShowsTheNothingLoadedState() {
    Shell s;
    MainWindow& f = s.make();
    QCOMPARE(f.windowTitle(), QStringLiteral("VR-120 Norvane v1.0"));
    QCOMPARE(f.baseTitle(), QStringLiteral("VR-120 Norvane v1.0"));
    // 9990 twips wide, 7050 high or as high as 16 rows of the grid need, whatever the fonts make
    // of the window's minimum; centred by that real size.
    QCOMPARE(f.size(), DefaultSize(s, f));
    const QRect desk = f.screen()->geometry();
    QVERIFY(qAbs(f.y() - (desk.top() + (desk.height() - f.height()) / 2)) <= 1);
    QVERIFY(qAbs(f.x() - (desk.left() + (desk.width() - f.width()) / 2)) <= 1);

    QVERIFY(!f.gridView().isEnabled());
    // Move and Delete have nothing to move yet; they come with the first image.
    for (const char* button : {"Command1", "Command2", "Command3"})
        QVERIFY2(!Control<QPushButton>(f, button)->isEnabled(), button);
    QVERIFY(Action(f, "mnuShwDbg")->isChecked());
    QVERIFY(!Control<QPlainTextEdit>(f, "Text1")
                 ->isHidden()); // the status window is shown while "DebugWin" is on
    QVERIFY(Control<QPlainTextEdit>(f, "Text1")->isReadOnly());
    QCOMPARE(StatusLine(f), QStringLiteral("Open an image (File, Open) or read your VR-120 "
                                           "(Transfer, Read from VR-120)."));
    QVERIFY(!f.document().loaded());
    QVERIFY(!IsChanged(f));
    QVERIFY(f.currentFilePath().isEmpty());

    QStringList enabledInFile;
    for (QAction* a : Menu(f, "mnuFile")->actions())
        if (!a->isSeparator() && a->isEnabled()) enabledInFile << a->objectName();
    QCOMPARE(enabledInFile,
             QStringList({"mnuNew", "mnuOpen", "mnuBackups", "mnuRecentAction", "mnuexit"}));
    QVERIFY(Menu(f, "mnuFile")->menuAction()->isEnabled());
    QVERIFY(Menu(f, "mnuTransfer")->menuAction()->isEnabled());
    QVERIFY(!Menu(f, "mnuDE120Settings")->menuAction()->isEnabled());
    QVERIFY(Action(f, "mnuRead")->isEnabled());
    QVERIFY(!Action(f, "mnuWrite")->isEnabled());
    QVERIFY(!Action(f, "mnuUndo")->isEnabled());
    QVERIFY(!Action(f, "mnuRedo")->isEnabled());
    QVERIFY(Action(f, "mnuShwDbg")->isEnabled());

    // The empty grid: headers and row labels, no channel data.
    QCOMPARE(f.document().rows().cell(0, ColFreq), std::string("Freq"));
    QCOMPARE(f.document().rows().cell(64, 0), RowLabel(64));
    QCOMPARE(f.document().rows().cell(1, ColFreq), std::string());
    QCOMPARE(f.gridView().model()->rowCount(), 640);

    // Closing right after start-up does not ask.
    f.show();
    QVERIFY(QTest::qWaitForWindowExposed(&f));
    QVERIFY(f.gridView().viewport()->height() >=
            16 * f.gridView().verticalHeader()->defaultSectionSize());
    QVERIFY(f.close());
    QVERIFY(s.ui.shown.empty());
}

// The features install their entries into the window's menus: the order and texts a user finds.
void MainWindowTest::menusHaveTheirNamesAndCaptions() {
    Shell s;
    MainWindow& f = s.make();
    QStringList top;
    for (QAction* a : f.menuBar()->actions())
        top << a->menu()->objectName() + "=" + a->text();
    QCOMPARE(top, QStringList({"mnuFile=&File", "mnuEdit=&Edit Channels", "mnuView=&View",
                               "mnuOptions=&Settings", "mnuDE120Settings=&DE120 Settings",
                               "mnuTransfer=&Transfer", "mnuHelp=&Help"}));
    auto entries = [](QMenu* m) {
        QStringList out;
        for (QAction* a : m->actions())
            out << (a->isSeparator() ? a->objectName() + "=-" : a->objectName() + "=" + a->text());
        return out;
    };
    QCOMPARE(entries(Menu(f, "mnuFile")), QStringList({"mnuNew=&New",
                                                       "mnuOpen=&Open",
                                                       "mnuSaveOnly=&Save",
                                                       "mnuSave=Save &As...",
                                                       "mnuCloseTab=C&lose Tab",
                                                       "mnuSep1=-",
                                                       "mnuImport=&Import From .CSV...",
                                                       "mnuExport=&Export To .CSV...",
                                                       "mnuImportStock=Import S&tock List...",
                                                       "mnuImportChannels=Import &Channels...",
                                                       "mnuBackups=&Backups...",
                                                       "mnuCompare=Co&mpare With...",
                                                       "mnusepa=-",
                                                       "mnuPrint=&Print",
                                                       "mnuPrintPreview=Print Pre&view...",
                                                       "mnuExportPdf=Export To P&DF...",
                                                       "mnusepq=-",
                                                       "mnuRecentAction=Recent &Files",
                                                       "mnusepr=-",
                                                       "mnuexit=E&xit"}));
    QCOMPARE(entries(Menu(f, "mnuEdit")),
             QStringList({"mnuCut=Cu&t", "mnuCopy=&Copy", "mnuPaste=&Paste", "mnuUndo=&Undo",
                          "mnuRedo=&Redo", "mnuSepBulk1=-", "mnuSort=&Sort Channels...",
                          "mnuFind=&Find...", "mnuSepBulk2=-", "mnuSetMode=Set &Mode",
                          "mnuSetPref=Set P&ref", "mnuClearTags=C&lear Tags",
                          "mnuFillSeries=Fill S&eries...", "mnuCopyChannelsTo=Copy Ch&annels To...",
                          "mnuCheckChannels=C&heck Channels..."}));
    QCOMPARE(entries(Menu(f, "mnuView")),
             QStringList({"mnuShwDbg=&Show Status Window", "mnuSepView=-",
                          "mnuColoursAction=&Colours", "mnuBandMap=&Band Map", "mnuSepTabs=-",
                          "mnuNextTab=&Next Tab", "mnuPreviousTab=&Previous Tab"}));
    QCOMPARE(
        entries(Menu(f, "mnuColours")),
        QStringList({"mnuColourLight=&Light", "mnuColourDark=&Dark", "mnuColourSystem=&System"}));
    QCOMPARE(
        entries(Menu(f, "mnuOptions")),
        QStringList({"mnuPort=&Port...", "mnuShwDbg=&Show Status Window",
                     "mnuReopenImages=Reopen &Images at Start", "mnuSepLanguage=-",
                     "mnuLanguageAction=&Language",
                     "mnuLocaleDecimalMark=Show frequencies with the locale's &decimal mark"}));
    QCOMPARE(entries(Menu(f, "mnuDE120Settings")),
             QStringList({"mnuMiscSettings=&Set Mode Settings...",
                          "mnuSearchBandMem=&Search Band Memories"}));
    QCOMPARE(entries(Menu(f, "mnuTransfer")),
             QStringList({"mnuRead=&Read from VR-120", "mnuWrite=&Write To VR-120",
                          "mnuVerify=&Verify VR-120...", "mnuFastRead=&Fast Read",
                          "mnuTestCable=Test &Cable..."}));
    QCOMPARE(entries(Menu(f, "mnuHelp")),
             QStringList({"mnuGuide=&User Guide", "mnuabout=&About..."}));
    // In these menus every entry that is no separator has an access key of its own.
    for (const char* name :
         {"mnuFile", "mnuView", "mnuColours", "mnuTransfer", "mnuHelp", "mnuOptions"}) {
        QMenu* m = Menu(f, name);
        QSet<QChar> keys;
        for (QAction* a : m->actions()) {
            if (a->isSeparator() || a->objectName().startsWith("mnuRecent")) continue;
            const qsizetype amp = a->text().indexOf(QLatin1Char('&'));
            QVERIFY2(amp >= 0 && amp + 1 < a->text().size(), qPrintable(a->text()));
            const QChar key = a->text().at(amp + 1).toLower();
            QVERIFY2(!keys.contains(key), qPrintable(m->objectName() + ": " + a->text()));
            keys.insert(key);
        }
    }
    // The controls carry their names.
    for (const char* name : {"MSFlexGrid1", "Command1", "Command2", "Command3", "Text1", "Label1"})
        QVERIFY2(f.findChild<QWidget*>(QString::fromLatin1(name)), name);
    QCOMPARE(Control<QPushButton>(f, "Command3")->text(), QStringLiteral("Delete"));
}

void MainWindowTest::eachEntryDoesItsJob_data() {
    QTest::addColumn<QString>("entry");
    QTest::addColumn<bool>("whenEmpty"); // can be chosen before anything is loaded
    QTest::addColumn<QString>("job");    // what choosing it shows: a dialog, a box or a window
    QTest::newRow("Open") << "mnuOpen" << true << "open dialog: Open File";
    QTest::newRow("Save") << "mnuSaveOnly" << false << "save dialog: Save File As..";
    QTest::newRow("Save As") << "mnuSave" << false << "save dialog: Save File As..";
    QTest::newRow("Import") << "mnuImport" << false << "open dialog: Import CSV";
    QTest::newRow("Export") << "mnuExport" << false << "save dialog: Save As...";
    QTest::newRow("Export PDF") << "mnuExportPdf" << false << "window: frmPrint";
    QTest::newRow("Port") << "mnuPort" << true << "window: Form2";
    QTest::newRow("Set Mode") << "mnuMiscSettings" << false << "window: frmMiscSetting";
    QTest::newRow("Search Band") << "mnuSearchBandMem" << false << "window: frmLimitSearch";
    QTest::newRow("Read") << "mnuRead" << true << "box: Read From VR-120";
    QTest::newRow("Write") << "mnuWrite" << false << "box: Write To VR-120";
    QTest::newRow("About") << "mnuabout" << true << "window: Form5";
}

// Each entry can be chosen in the modes it belongs to, and choosing it starts its command.
void MainWindowTest::eachEntryDoesItsJob() {
    QFETCH(QString, entry);
    QFETCH(bool, whenEmpty);
    QFETCH(QString, job);
    Shell s;
    MainWindow& f = s.make();
    QAction* action = Action(f, qPrintable(entry));
    auto usable = [&] {
        const auto* menu = qobject_cast<QWidget*>(action->parent());
        return action->isEnabled() && menu && menu->isEnabled();
    };
    QCOMPARE(usable(), whenEmpty);
    LoadAsRead(f, ReadImage(SamplePath())); // loaded, no file: Save asks for a name
    QVERIFY(usable());
    f.workspace().beginTransfer();
    QVERIFY(!usable());
    f.workspace().endTransfer();
    QVERIFY(usable());

    // A dialog of the window's own is closed again as soon as it shows.
    QString shown;
    QTimer closer;
    connect(&closer, &QTimer::timeout, &f, [&] {
        if (QWidget* modal = QApplication::activeModalWidget()) {
            shown = QStringLiteral("window: ") + modal->objectName();
            modal->close();
        }
    });
    closer.start(10);
    s.ui.defaultAnswer = MsgResult::Cancel;
    action->trigger();
    closer.stop();
    if (!s.files.openRequests.empty())
        shown = QStringLiteral("open dialog: ") + s.files.openRequests.back().title;
    else if (!s.files.saveRequests.empty())
        shown = QStringLiteral("save dialog: ") + s.files.saveRequests.back().title;
    else if (!s.ui.shown.empty())
        shown = QStringLiteral("box: ") + s.ui.shown.back().title;
    QCOMPARE(shown, job);
    QVERIFY(f.mode() == MainWindow::Mode::Loaded); // every command given up leaves it usable
}

void MainWindowTest::openFillsTheGridFromTheFile() {
    Shell s;
    MainWindow& f = s.make();
    QSignalSpy replaced(&f.workspace(), &Workspace::imageReplaced);
    const QString start = f.startFolder();
    s.open(SamplePath());

    QCOMPARE(s.files.openRequests.size(), std::size_t(1));
    const FileDialogRequest& req = s.files.openRequests[0];
    QCOMPARE(req.title, QStringLiteral("Open File"));
    QCOMPARE(req.filters.size(), 2);
    QCOMPARE(req.filters[0].description, QStringLiteral("VR-120 Files (*.120 *.tk1)"));
    QCOMPARE(req.filters[0].pattern, QStringLiteral("*.120;*.tk1"));
    QCOMPARE(req.filters[1].description, QStringLiteral("All Files (*.*)"));
    QCOMPARE(req.filters[1].pattern, QStringLiteral("*.*"));
    QCOMPARE(req.filterIndex, 1);
    QCOMPARE(req.initialDir, start);
    QVERIFY(!req.hideReadOnly);

    QVERIFY(s.ui.shown.empty());
    QCOMPARE(f.document().image(), ReadImage(SamplePath()));
    GridData expected;
    ImageToGrid(expected, f.document().image());
    int inUse = 0;
    for (int r = 0; r < kGridRows; ++r) {
        for (int c = 0; c < kGridCols; ++c)
            QCOMPARE(f.document().rows().cell(r, c), expected.cell(r, c));
        if (r > 0 && !f.document().rows().cell(r, ColFreq).empty()) ++inUse;
    }
    QCOMPARE(inUse, 14);
    // What the view shows is the grid's text.
    QAbstractItemModel* model = f.gridView().model();
    for (int r = 1; r < kGridRows; ++r)
        QCOMPARE(model->index(r - 1, ColFreq - 1).data().toString(),
                 Q(f.document().rows().cell(r, ColFreq)));

    QCOMPARE(f.currentFilePath(), SamplePath());
    // The title shows the path in the platform's form ("\\" on Windows); the file is kept as
    // it was given.
    QCOMPARE(f.windowTitle(), f.baseTitle() + " - " + QDir::toNativeSeparators(SamplePath()));
#ifdef Q_OS_WIN
    QVERIFY2(!f.windowTitle().contains('/') && f.windowTitle().contains('\\'),
             qPrintable(f.windowTitle()));
#endif
    QCOMPARE(replaced.count(), 1);
    QVERIFY(f.document().loaded());
    QVERIFY(f.gridView().isEnabled());
    QVERIFY(Menu(f, "mnuDE120Settings")->menuAction()->isEnabled());
    for (QAction* a : {Action(f, "mnuSaveOnly"), Action(f, "mnuSave"), Action(f, "mnuImport"),
                       Action(f, "mnuExport"), Action(f, "mnuPrint"), Action(f, "mnuExportPdf"),
                       Action(f, "mnuWrite")})
        QVERIFY2(a->isEnabled(), qPrintable(a->objectName()));
    QVERIFY(!IsChanged(f));
}

void MainWindowTest::openOfAnUnreadableFileChangesNothing_data() {
    QTest::addColumn<QString>("kind");
    QTest::newRow("missing") << "missing";
    QTest::newRow("folder") << "folder";
    QTest::newRow("short") << "short";
}

void MainWindowTest::openOfAnUnreadableFileChangesNothing() {
    QFETCH(QString, kind);
    TempDir dir;
    QString bad;
    if (kind == "missing") bad = Q(dir.file("nothing.120"));
    if (kind == "folder") bad = Q(dir.path().string());
    if (kind == "short") {
        bad = Q(dir.file("short.120"));
        WriteBytes(bad.toStdString(), std::string(100, '\x11'));
    }
    Shell s;
    MainWindow& f = s.make();
    s.open(SamplePath());
    test::EditCell(f.document(), 1, ColTag, "EDITED"); // an edit the failed Open must not lose
    const Image before = f.document().image();
    const std::string tag = f.document().rows().cell(1, ColTag);
    const QString title = f.windowTitle();
    QSignalSpy replaced(&f.workspace(), &Workspace::imageReplaced);

    s.open(bad);

    // The changed image stays in its tab: no question, the error alone, no tab opened.
    QCOMPARE(s.ui.shown.size(), std::size_t(1));
    QCOMPARE(s.ui.shown[0].title, QStringLiteral("Error"));
    QCOMPARE(s.ui.shown[0].buttons, MsgButtons::Ok);
    QCOMPARE(s.ui.shown[0].icon, MsgIcon::Exclamation);
    QVERIFY2(s.ui.shown[0].text.startsWith("Error "), qPrintable(s.ui.shown[0].text));
    QCOMPARE(f.tabCount(), 1);
    QCOMPARE(f.document().image(), before);
    QCOMPARE(f.document().rows().cell(1, ColTag), tag);
    QCOMPARE(f.currentFilePath(), SamplePath());
    QCOMPARE(f.windowTitle(), title);
    QCOMPARE(replaced.count(), 0);
    QVERIFY(IsChanged(f)); // the edit still counts as unsaved
}

void MainWindowTest::openKeepsEachImageInItsOwnTab() {
    TempDir dir;
    const QString other = Q(dir.file("other.120"));
    std::filesystem::copy_file(SamplePath().toStdString(), other.toStdString());
    Shell s;
    MainWindow& f = s.make();
    s.open(SamplePath()); // into the empty tab the window starts with
    QCOMPARE(f.tabCount(), 1);
    Document* first = &f.document();
    test::EditCell(f.document(), 2, ColTag, "NEWTAG");

    // Another file: no question, a tab of its own; the changed image stays as it is.
    s.open(other);
    QVERIFY(s.ui.shown.empty());
    QCOMPARE(f.tabCount(), 2);
    QCOMPARE(f.currentTab(), 1);
    QCOMPARE(f.currentFilePath(), other);
    QCOMPARE(f.document().image(), ReadImage(other));
    QCOMPARE(first->rows().cell(2, ColTag), std::string("NEWTAG"));
    QVERIFY(first->modified());
    QVERIFY(f.windowTitle().endsWith(QDir::toNativeSeparators(other)));
    QVERIFY(!f.windowTitle().startsWith('*'));

    // The same file again, by another spelling of its path: its tab is shown, not a second.
    s.open(QFileInfo(SamplePath()).absolutePath() + "/./sample.120");
    QCOMPARE(f.tabCount(), 2);
    QCOMPARE(&f.document(), first);
    QCOMPARE(f.document().rows().cell(2, ColTag), std::string("NEWTAG"));
    QVERIFY(s.ui.shown.empty());

    // Each tab shows its file's name and its own unsaved-changes mark.
    QTRY_COMPARE(f.tabs().tabText(0), QStringLiteral("*sample.120"));
    QCOMPARE(f.tabs().tabText(1), QStringLiteral("other.120"));
    QCOMPARE(f.tabs().tabBar()->accessibleTabName(0), QStringLiteral("sample.120, modified"));
    QCOMPARE(f.tabs().tabBar()->accessibleTabName(1), QStringLiteral("other.120"));
    QCOMPARE(f.tabs().tabToolTip(1), QDir::toNativeSeparators(other));
}

void MainWindowTest::closeTabAsksAboutThatTabAlone() {
    TempDir dir;
    const QString other = Q(dir.file("other.120"));
    std::filesystem::copy_file(SamplePath().toStdString(), other.toStdString());
    Shell s;
    MainWindow& f = s.make();
    const Image onDisk = ReadImage(SamplePath());
    s.open(SamplePath());
    s.open(other);
    f.setCurrentTab(0);
    test::EditCell(f.document(), 2, ColTag, "KEEPME");
    f.setCurrentTab(1);
    test::EditCell(f.document(), 2, ColTag, "NEWTAG");

    // Cancel: the tab stays with its changes.
    s.ui.answer({MsgResult::Cancel});
    QVERIFY(!f.closeTab(1));
    QCOMPARE(s.ui.shown.size(), std::size_t(1));
    QCOMPARE(s.ui.shown[0].text, kChanged);
    QCOMPARE(s.ui.shown[0].title, QStringLiteral("DE120 Norvane"));
    QCOMPARE(s.ui.shown[0].buttons, MsgButtons::YesNoCancel);
    QCOMPARE(s.ui.shown[0].icon, MsgIcon::Exclamation);
    QCOMPARE(f.tabCount(), 2);
    QCOMPARE(f.document().rows().cell(2, ColTag), std::string("NEWTAG"));

    // Yes: saved to its file without a dialog, then closed; the other tab keeps its changes.
    s.ui.answer({MsgResult::Yes});
    QVERIFY(f.closeTab(1));
    QCOMPARE(s.files.saveRequests.size(), std::size_t(0));
    GridData g;
    ImageToGrid(g, ReadImage(other));
    QCOMPARE(g.cell(2, ColTag), std::string("NEWTAG"));
    QCOMPARE(f.tabCount(), 1);
    QCOMPARE(f.currentFilePath(), SamplePath());
    QCOMPARE(f.document().rows().cell(2, ColTag), std::string("KEEPME"));
    QTRY_VERIFY(f.windowTitle().startsWith('*'));

    // No, on the last tab: the changes are dropped and an empty tab takes its place.
    s.ui.answer({MsgResult::No});
    QVERIFY(f.closeTab(0));
    QCOMPARE(s.ui.shown.size(), std::size_t(3));
    QCOMPARE(f.tabCount(), 1);
    QVERIFY(!f.document().loaded());
    QCOMPARE(f.mode(), MainWindow::Mode::Empty);
    QCOMPARE(f.windowTitle(), f.baseTitle());
    QCOMPARE(ReadImage(SamplePath()), onDisk);       // its file untouched
    QVERIFY(!Action(f, "mnuCloseTab")->isEnabled()); // nothing left to close
}

void MainWindowTest::closeTabWithoutAFileShowsSaveAs() {
    Shell s;
    MainWindow& f = s.make();
    // The state a clone read leaves: data loaded, no current file.
    LoadAsRead(f, ReadImage(SamplePath()));
    test::EditCell(f.document(), 1, ColTag, "CHANGE");

    // Save As cancelled: the changes are still only here, so the tab stays (as the window
    // does not close).
    s.ui.answer({MsgResult::Yes});
    s.files.saveAnswers.push_back(std::nullopt);
    QVERIFY(!f.closeTab(0));
    QCOMPARE(s.files.saveRequests.size(), std::size_t(1));
    QVERIFY(IsChanged(f));

    // Save As to a name: written, then the tab closes.
    TempDir dir;
    const QString saved = Q(dir.file("saved.120"));
    const Image shown = f.document().image();
    s.ui.answer({MsgResult::Yes});
    s.files.saveAnswers.push_back(saved);
    QVERIFY(f.closeTab(0));
    QCOMPARE(s.files.saveRequests.size(), std::size_t(2));
    QCOMPARE(ReadImage(saved), shown);
    QVERIFY(!f.document().loaded());
}

void MainWindowTest::changeTrackingComparesTheWholeImage() {
    Shell s;
    MainWindow& f = s.make();
    QVERIFY(!IsChanged(f));
    // Before anything is loaded the grid never reaches the image.
    test::EditCell(f.document(), 5, ColFreq, "145.00000");
    QVERIFY(!IsChanged(f));
    QVERIFY(std::all_of(f.document().image().begin(), f.document().image().end(),
                        [](auto b) { return b == 0; }));

    s.open(SamplePath());
    QVERIFY(!IsChanged(f));
    QVERIFY(f.document().rows().cell(1, ColFreq) != f.document().rows().cell(2, ColFreq));
    // The same bytes in other places: the same byte sum.
    const auto swap = [](GridData& g) { SwapRows(g, 1, 2); };
    f.document().editRows("Swap", {1, 2}, swap);
    QVERIFY(IsChanged(f));
    f.document().editRows("Swap", {1, 2}, swap);
    QVERIFY(!IsChanged(f));

    // The title marks unsaved changes once the event loop has run.
    test::EditCell(f.document(), 3, ColTag, "MARKED");
    QTRY_VERIFY(f.windowTitle().startsWith('*'));
    QCOMPARE(f.caption(), f.baseTitle() + " - " + QDir::toNativeSeparators(SamplePath()));
    // Opened again once its tab was closed without saving: unmarked.
    s.ui.answer({MsgResult::No});
    QVERIFY(f.closeTab(0));
    s.open(SamplePath());
    QTRY_COMPARE(f.windowTitle(), f.baseTitle() + " - " + QDir::toNativeSeparators(SamplePath()));

    // A menu command that changes the image itself (as the settings dialogs do) is noticed
    // once it returns.
    QTimer::singleShot(0, [&] {
        f.document().edit("Set Mode Settings", [](Image& image) { image[kImageSize - 1] ^= 0x01; });
        if (QWidget* dialog = QApplication::activeModalWidget()) dialog->close();
    });
    Action(f, "mnuPort")->trigger();
    QTRY_VERIFY(f.windowTitle().startsWith('*'));
}

void MainWindowTest::saveAsNamesTheFile_data() {
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("written");
    QTest::newRow("no dot") << "radio"
                            << "radio.120";
    QTest::newRow("own extension") << "my.radio"
                                   << "my.radio";
    QTest::newRow("dot in folder") << "data.old/radio"
                                   << "data.old/radio";
}

void MainWindowTest::saveAsNamesTheFile() {
    QFETCH(QString, typed);
    QFETCH(QString, written);
    TempDir dir;
    std::filesystem::create_directory(dir.path() / "data.old");
    const QString base = Q(dir.path().string()) + "/";
    Shell s;
    MainWindow& f = s.make();
    s.open(SamplePath());
    s.files.saveAnswers.push_back(base + typed);
    const MainWindow::SaveOutcome outcome = f.saveImageAs();

    QCOMPARE(s.files.saveRequests.size(), std::size_t(1));
    const FileDialogRequest& req = s.files.saveRequests[0];
    QCOMPARE(req.title, QStringLiteral("Save File As.."));
    QCOMPARE(req.filters.size(), 2);
    QCOMPARE(req.filters[0].description, QStringLiteral("VR-120 Files (*.120)"));
    QCOMPARE(req.filters[0].pattern, QStringLiteral("*.120"));
    QCOMPARE(req.filters[1].pattern, QStringLiteral("*.*"));
    QCOMPARE(req.filterIndex, 1);
    QCOMPARE(req.initialDir, QFileInfo(SamplePath()).absolutePath()); // the image's folder
    QVERIFY(req.hideReadOnly);

    QVERIFY(s.ui.shown.empty());
    QCOMPARE(ReadImage(base + written), f.document().image());
    QCOMPARE(QFileInfo(base + written).size(), qint64(kImageSize));
    if (written != typed) QVERIFY(!QFileInfo::exists(base + typed));
    QCOMPARE(f.currentFilePath(), base + written);
    QCOMPARE(f.windowTitle(), f.baseTitle() + " - " + QDir::toNativeSeparators(base + written));
    QVERIFY(outcome == MainWindow::SaveOutcome::Saved);
}

// An image without a file (a new one, a backup's copy) is offered "VR-120 <today>.120" in the
// folder of the image last used, never the backups folder; a name taken gets a number.
void MainWindowTest::saveAsOffersANameForAnImageWithoutAFile() {
    TempDir images, backups;
    const QString last = Q(images.file("last.120"));
    WriteBytes(last.toStdString(), std::string(7392, '\0'));
    const QString kept = Q(backups.file("read 2026-12-31 14-02-00.120"));
    WriteBytes(kept.toStdString(), ReadBytes(SamplePath().toStdString()));
    Shell s({{QStringLiteral("FilePath"), Q(images.path().string())},
             {QStringLiteral("BackupFolder"), Q(backups.path().string())}});
    MainWindow& f = s.make();
    const QString today = QDate::currentDate().toString(Qt::ISODate);
    const QString suggested = QStringLiteral("VR-120 ") + today + QStringLiteral(".120");
    auto offered = [&] {
        s.files.saveAnswers = {std::nullopt};
        f.saveImageAs();
        return s.files.saveRequests.back();
    };

    Action(f, "mnuNew")->trigger();
    FileDialogRequest req = offered();
    QCOMPARE(req.suggestedName, suggested);
    QCOMPARE(QDir(req.initialDir), QDir(Q(images.path().string())));

    // A backup's copy: the backups folder is never offered, and a name taken gets a number.
    WriteBytes(images.file(suggested.toStdString()), "taken");
    s.open(kept);
    QVERIFY(f.document().path().empty());
    req = offered();
    QCOMPARE(req.suggestedName, QStringLiteral("VR-120 ") + today + QStringLiteral(" (2).120"));
    QCOMPARE(QDir(req.initialDir), QDir(Q(images.path().string())));

    // An image with its file keeps its name: nothing is suggested.
    s.open(last);
    QVERIFY(offered().suggestedName.isEmpty());
}

void MainWindowTest::saveAsOverwriteQuestion() {
    TempDir dir;
    const QString existing = Q(dir.file("old.120"));
    const QString fresh = Q(dir.file("new.120"));
    Shell s;
    MainWindow& f = s.make();
    s.open(SamplePath());
    test::EditCell(f.document(), 1, ColTag, "CHANGE");
    const QString title = f.windowTitle();
    const QString ask =
        QDir::toNativeSeparators(existing) + " already exists.\r\nDo you want to replace it?";

    // No, then the second dialog cancelled: nothing written, nothing changed.
    WriteBytes(existing.toStdString(), "old");
    s.ui.answer({MsgResult::No});
    s.files.saveAnswers = {existing, std::nullopt};
    QVERIFY(f.saveImageAs() == MainWindow::SaveOutcome::Cancelled);
    QCOMPARE(s.ui.texts(), QStringList({ask}));
    QCOMPARE(s.ui.shown[0].title, QStringLiteral("Save As"));
    QCOMPARE(s.ui.shown[0].buttons, MsgButtons::YesNoCancel);
    QCOMPARE(s.ui.shown[0].icon, MsgIcon::Exclamation);
    QCOMPARE(s.files.saveRequests.size(), std::size_t(2));
    QCOMPARE(ReadBytes(existing.toStdString()), std::string("old"));
    QCOMPARE(f.currentFilePath(), SamplePath());
    QCOMPARE(f.caption(), title);
    QVERIFY(IsChanged(f));

    // No, then a new name: the new name is the current file.
    s.ui.shown.clear();
    s.ui.answer({MsgResult::No});
    s.files.saveAnswers = {existing, fresh};
    f.saveImageAs();
    QCOMPARE(ReadBytes(existing.toStdString()), std::string("old"));
    QCOMPARE(ReadImage(fresh), f.document().image());
    QCOMPARE(f.currentFilePath(), fresh);
    QCOMPARE(f.windowTitle(), f.baseTitle() + " - " + QDir::toNativeSeparators(fresh));
    QVERIFY(!IsChanged(f));

    // Cancel: the save counts as cancelled and nothing is written.
    test::EditCell(f.document(), 1, ColTag, "AGAIN");
    s.ui.answer({MsgResult::Cancel});
    s.files.saveAnswers = {existing};
    QVERIFY(f.saveImageAs() == MainWindow::SaveOutcome::Cancelled);
    QCOMPARE(ReadBytes(existing.toStdString()), std::string("old"));
    QCOMPARE(f.currentFilePath(), fresh);

    // Yes: replaced.
    s.ui.answer({MsgResult::Yes});
    s.files.saveAnswers = {existing};
    QVERIFY(f.saveImageAs() == MainWindow::SaveOutcome::Saved);
    QCOMPARE(ReadImage(existing), f.document().image());
    QCOMPARE(f.currentFilePath(), existing);
}

void MainWindowTest::saveWritesTheFileBackByteForByte() {
    TempDir dir;
    const QString path = Q(dir.file("mine.120"));
    Shell s;
    MainWindow& f = s.make();
    s.open(SamplePath());
    s.files.saveAnswers.push_back(path);
    f.saveImageAs();
    const std::string written = ReadBytes(path.toStdString());
    QCOMPARE(written.size(), kImageSize);

    s.open(path);
    f.saveImage(); // no dialog, no prompt
    QVERIFY(s.files.saveRequests.size() == 1);
    QVERIFY(s.ui.shown.empty());
    QCOMPARE(ReadBytes(path.toStdString()), written);
    QCOMPARE(f.windowTitle(), f.baseTitle() + " - " + QDir::toNativeSeparators(path));
}

void MainWindowTest::aSaveIsToldOnTheStatusLineAndToAScreenReader() {
    TempDir dir;
    const QString path = Q(dir.file("mine.120"));
    Shell s;
    MainWindow& f = s.make();
    f.show();
    QVERIFY(QTest::qWaitForWindowExposed(&f));
    Announcements announcements(f);
    s.open(SamplePath());
    QCOMPARE(announcements.told, QStringList());

    // Save As, then Save into the same file: each told, in the same words.
    s.files.saveAnswers.push_back(path);
    QVERIFY(f.saveImageAs() == MainWindow::SaveOutcome::Saved);
    QCOMPARE(StatusLine(f), QStringLiteral("Saved to mine.120."));
    f.saveImage();
    QCOMPARE(announcements.told, QStringList({QStringLiteral("Saved to mine.120."),
                                              QStringLiteral("Saved to mine.120.")}));

    // A Save As given up says nothing.
    QVERIFY(f.saveImageAs() == MainWindow::SaveOutcome::Cancelled);
    QCOMPARE(announcements.told.size(), 2);

    // What a screen reader is given: the status line as the window's status bar, named by its
    // text, and the announcer as a notification named by the last text told.
    QAccessibleInterface* line =
        QAccessible::queryAccessibleInterface(Control<QLabel>(f, "Label1"));
    QVERIFY(line);
    QCOMPARE(line->role(), QAccessible::StatusBar);
    f.setStatus(QStringLiteral("Read from VR-120 complete."));
    QCOMPARE(line->text(QAccessible::Name), QStringLiteral("Read from VR-120 complete."));
    QCOMPARE(line->text(QAccessible::Description), QStringLiteral("Status line"));
    QAccessibleInterface* told =
        QAccessible::queryAccessibleInterface(Control<QWidget>(f, "Announcer"));
    QVERIFY(told);
    QCOMPARE(told->role(), QAccessible::Notification);
    QCOMPARE(told->text(QAccessible::Name), QStringLiteral("Saved to mine.120."));
    QVERIFY(!told->state().invisible);
}

void MainWindowTest::saveKeepsTheTailOfALongerFile() {
    TempDir dir;
    const QString path = Q(dir.file("long.bin"));
    std::string bytes = ReadBytes(SamplePath().toStdString());
    std::string tail(2608, '\x5A');
    WriteBytes(path.toStdString(), bytes + tail);
    Shell s;
    MainWindow& f = s.make();
    s.open(path);
    test::EditCell(f.document(), 1, ColTag, "LONGER");
    s.ui.answer({MsgResult::Yes}); // save into the file without an image file's extension
    QCOMPARE(f.saveImage(), MainWindow::SaveOutcome::Saved);
    const std::string after = ReadBytes(path.toStdString());
    QCOMPARE(after.size(), std::size_t(10000));
    QCOMPARE(after.substr(kImageSize), tail);
    QCOMPARE(ReadImage(path), f.document().image());
}

void MainWindowTest::saveFailureLeavesTheSavedStateAlone() {
    TempDir dir;
    std::filesystem::create_directory(dir.path() / "gone");
    const QString path = Q((dir.path() / "gone" / "a.120").string());
    std::filesystem::copy_file(SamplePath().toStdString(), path.toStdString());
    Shell s;
    MainWindow& f = s.make();
    s.open(path);
    test::EditCell(f.document(), 1, ColTag, "UNSAVD");
    std::filesystem::remove_all(dir.path() / "gone");
    const QString title = f.caption();

    QVERIFY(f.saveImage() == MainWindow::SaveOutcome::Failed);
    QCOMPARE(s.ui.shown.size(), std::size_t(1));
    QCOMPARE(s.ui.shown[0].title, QStringLiteral("Error"));
    QVERIFY(s.ui.shown[0].text.startsWith("Error "));
    QVERIFY(IsChanged(f));
    QCOMPARE(f.currentFilePath(), path);
    QCOMPARE(f.caption(), title);

    // Save As into the missing folder: the same, and the current file stays.
    s.files.saveAnswers.push_back(Q((dir.path() / "gone" / "b.120").string()));
    f.saveImageAs();
    QCOMPARE(s.ui.shown.size(), std::size_t(2));
    QCOMPARE(s.ui.shown[1].title, QStringLiteral("Error"));
    QCOMPARE(f.currentFilePath(), path);
    QCOMPARE(f.caption(), title);
    QVERIFY(IsChanged(f));

    // Closing the tab after the failed Save ends there, so the edit is not lost.
    s.ui.answer({MsgResult::Yes});
    QVERIFY(!f.closeTab(0));
    QCOMPARE(f.tabCount(), 1);
    QCOMPARE(f.document().rows().cell(1, ColTag), std::string("UNSAVD"));
}

void MainWindowTest::closeWritesWindowSettings_data() {
    QTest::addColumn<int>("state");
    QTest::newRow("normal") << int(Qt::WindowNoState);
    QTest::newRow("maximised") << int(Qt::WindowMaximized);
    QTest::newRow("minimised") << int(Qt::WindowMinimized);
}

void MainWindowTest::closeWritesWindowSettings() {
    QFETCH(int, state);
    Shell s;
    MainWindow& f = s.make();
    f.show();
    QVERIFY(QTest::qWaitForWindowExposed(&f));
    // A place and size inside the screen (one larger comes back made to fit).
    const QSize avail = f.screen()->availableGeometry().size() - QSize(40, 60);
    f.setGeometry(QRect(QPoint(40, 60), QSize(s.px(9000), s.px(6000)).boundedTo(avail)));
    const QPoint pos = f.pos();
    const QSize size = f.size();
    f.setWindowState(Qt::WindowStates(state));
    // An image opened: its folder is kept for the next start's dialogs.
    s.open(SamplePath());
    QSignalSpy closing(&f.workspace(), &Workspace::closing);
    QVERIFY(f.close());
    QCOMPARE(closing.count(), 1);

    auto v = s.settings.values;
    QCOMPARE(v.value("FilePath"), QFileInfo(SamplePath()).absolutePath());
    for (const QString& key : v.keys())
        if (key.startsWith("RecentFile")) v.remove(key); // the file opened

    const double dpi = f.logicalDpiY();
    auto tw = [&](int pixels) { return QString::number(qRound(PixelsToTwips(pixels, dpi))); };
    if (state == Qt::WindowNoState) {
        QCOMPARE(v.value("WindowState"), QStringLiteral("0"));
        QCOMPARE(v.value("Width"), tw(size.width()));
        QCOMPARE(v.value("Height"), tw(size.height()));
        QCOMPARE(v.value("Left"), tw(pos.x()));
        QCOMPARE(v.value("Top"), tw(pos.y()));
        // The next start restores it; a window whose fonts make it wider than this screen
        // (under Wine) comes back at the screen's width, at its left edge.
        Shell next(v);
        MainWindow& g = next.make();
        const QRect area = g.screen()->availableGeometry();
        const QSize fits = size.boundedTo(area.size());
        QCOMPARE(g.size(), fits);
        QCOMPARE(g.pos(), QPoint(std::min(pos.x(), area.right() + 1 - fits.width()),
                                 std::min(pos.y(), area.bottom() + 1 - fits.height())));
    } else if (state == Qt::WindowMaximized) {
        QCOMPARE(v.value("WindowState"), QStringLiteral("2"));
        QCOMPARE(QStringList(v.keys()),
                 QStringList({"FilePath", "OpenImage1", "OpenImagePlace1", "OpenImageShown",
                              "WindowDocks", "WindowState"}));
        Shell next(v);
        QVERIFY(next.make().windowState() & Qt::WindowMaximized);
    } else {
        // The open image is kept for the next start in every state.
        QCOMPARE(QStringList(v.keys()),
                 QStringList({"FilePath", "OpenImage1", "OpenImagePlace1", "OpenImageShown"}));
    }
}

void MainWindowTest::closePrompts() {
    TempDir dir;
    const QString existing = Q(dir.file("taken.120"));
    WriteBytes(existing.toStdString(), "x");
    Shell s;
    MainWindow& f = s.make();
    f.show();
    // The state a clone read leaves: no current file, so Save runs Save As.
    LoadAsRead(f, ReadImage(SamplePath()));
    QSignalSpy closing(&f.workspace(), &Workspace::closing);

    // Right after the read, with no edits, there is nothing to ask.
    QVERIFY(!IsChanged(f));
    test::EditCell(f.document(), 1, ColTag, "EDIT");
    s.ui.answer({MsgResult::Cancel});
    QVERIFY(!f.close());
    QVERIFY(f.isVisible());
    QCOMPARE(s.ui.texts(), QStringList({kChanged}));
    QVERIFY(s.settings.values.contains("WindowState")); // written even though the close stopped

    // Yes, then Cancel at the overwrite question: stays open.
    s.ui.answer({MsgResult::Yes, MsgResult::Cancel});
    s.files.saveAnswers.push_back(existing);
    QVERIFY(!f.close());
    QVERIFY(f.isVisible());
    QCOMPARE(ReadBytes(existing.toStdString()), std::string("x"));
    QCOMPARE(f.document().rows().cell(1, ColTag), std::string("EDIT"));

    // Yes, then the Save As dialog cancelled: nothing was saved, so it stays open too.
    s.ui.answer({MsgResult::Yes});
    QVERIFY(!f.close());
    QVERIFY(f.isVisible());
    QCOMPARE(closing.count(), 0);

    // Yes and saved: closes.
    const QString target = Q(dir.file("saved.120"));
    s.ui.answer({MsgResult::Yes});
    s.files.saveAnswers.push_back(target);
    QVERIFY(f.close());
    QCOMPARE(closing.count(), 1);
    QCOMPARE(ReadImage(target), f.document().image());

    // No: closes without saving.
    const std::string sample = ReadBytes(SamplePath().toStdString());
    Shell t;
    MainWindow& g = t.make();
    g.show();
    t.open(SamplePath());
    test::EditCell(g.document(), 1, ColTag, "LOSTIT");
    t.ui.answer({MsgResult::No});
    QSignalSpy gone(&g.workspace(), &Workspace::closing);
    QVERIFY(g.close());
    QCOMPARE(gone.count(), 1);
    QCOMPARE(ReadBytes(SamplePath().toStdString()), sample);
}

void MainWindowTest::closeStaysOpenWhenTheSaveFails() {
    TempDir dir;
    std::filesystem::create_directory(dir.path() / "gone");
    const QString path = Q((dir.path() / "gone" / "a.120").string());
    std::filesystem::copy_file(SamplePath().toStdString(), path.toStdString());
    Shell s;
    MainWindow& f = s.make();
    f.show();
    s.open(path);
    test::EditCell(f.document(), 1, ColTag, "KEEPME");
    std::filesystem::remove_all(dir.path() / "gone");
    s.ui.answer({MsgResult::Yes});
    QVERIFY(!f.close());
    QVERIFY(f.isVisible());
    QCOMPARE(s.ui.shown.back().title, QStringLiteral("Error"));
}

void MainWindowTest::closeDuringATransferSavesTheUsersDataNotTheHalfImage() {
    TempDir dir;
    const QString path = Q(dir.file("mine.120"));
    std::filesystem::copy_file(SamplePath().toStdString(), path.toStdString());
    Shell s;
    MainWindow& f = s.make();
    f.show();
    s.open(path);
    test::EditCell(f.document(), 1, ColTag, "MYEDIT");
    const Image users = f.document().image();
    f.workspace().beginTransfer();
    // The receiver's blocks arrive into the reader's own image, never into the document's.

    s.ui.answer({MsgResult::Cancel});
    QVERIFY(!f.close());
    QCOMPARE(s.ui.texts(), QStringList({kChanged}));
    QCOMPARE(f.document().image(), users); // the transfer goes on

    s.ui.answer({MsgResult::Yes});
    QVERIFY(f.close());
    QCOMPARE(ReadImage(path), users);
}

namespace {
// Seams that let something happen while a box or a dialog is open, as a transfer goes on in the
// event loop meanwhile.
struct HookedUi : ScriptedUi {
    std::function<void()> whileOpen;
    MsgResult MsgBox(const QString& text, const QString& title, MsgButtons buttons,
                     MsgIcon icon) override {
        if (auto hook = std::exchange(whileOpen, nullptr)) hook();
        return ScriptedUi::MsgBox(text, title, buttons, icon);
    }
};
struct HookedFiles : ScriptedFileChooser {
    std::function<void()> whileOpen;
    std::optional<QString> GetSaveFileName(const FileDialogRequest& request) override {
        if (auto hook = std::exchange(whileOpen, nullptr)) hook();
        return ScriptedFileChooser::GetSaveFileName(request);
    }
};
} // namespace

void MainWindowTest::closeDuringAReadThatEndsMeanwhileSavesWhatWasAsked_data() {
    QTest::addColumn<bool>("currentFile");    // false: Save runs Save As
    QTest::addColumn<bool>("duringQuestion"); // false: during the Save As dialog
    QTest::newRow("during the question, to the current file") << true << true;
    QTest::newRow("during the question, by Save As") << false << true;
    QTest::newRow("during the Save As dialog") << false << false;
}

void MainWindowTest::closeDuringAReadThatEndsMeanwhileSavesWhatWasAsked() {
    QFETCH(bool, currentFile);
    QFETCH(bool, duringQuestion);
    TempDir dir;
    const QString path = Q(dir.file("mine.120"));
    const QString target = Q(dir.file("saved.120"));
    std::filesystem::copy_file(SamplePath().toStdString(), path.toStdString());
    HookedUi ui;
    HookedFiles files;
    MemorySettingsStore settings;
    MainWindow f(ui, files, settings);
    f.show();
    files.openAnswers.push_back(path);
    f.openImage();
    if (!currentFile) f.document().setPath({}); // as after a clone read into an empty window
    test::EditCell(f.document(), 1, ColTag, "MYEDIT");
    const Image users = f.document().image();
    f.workspace()
        .beginTransfer(); // a clone read is running; the user had answered No to saving first
    // The read ends while the window asks: the receiver's image replaces the user's.
    Image received = users;
    std::fill_n(received.begin(), 2000, std::uint8_t(0x44));
    auto readEnds = [&] {
        f.workspace().endTransfer();
        f.workspace().replaceImage(received);
    };
    if (duringQuestion)
        ui.whileOpen = readEnds;
    else
        files.whileOpen = readEnds;
    ui.answer({MsgResult::Yes});
    if (!currentFile) files.saveAnswers.push_back(target);

    QVERIFY(f.close());
    QCOMPARE(ui.texts(), QStringList({kChanged}));
    // What was asked about is what is written: the user's data, not the receiver's.
    QCOMPARE(ReadImage(currentFile ? path : target), users);
    // The receiver's image stays untitled: no later Save puts it over the user's file.
    QVERIFY(f.currentFilePath().isEmpty());
}

void MainWindowTest::fileDialogsStartInDocumentsThenInTheImagesFolder() {
    // Started from anywhere (on Windows the shortcut starts in the install folder): the first
    // Open and Save As start in the documents folder, not the current one.
    TempDir dir;
    const QString images = QDir(Q(dir.path().string())).canonicalPath();
    const QString before = QDir::currentPath();
    QDir::setCurrent(QDir::tempPath());
    const QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    QVERIFY(!documents.isEmpty());
    QMap<QString, QString> kept;
    {
        Shell s;
        MainWindow& f = s.make();
        f.show();
        LoadAsRead(f, ReadImage(SamplePath()));
        s.files.saveAnswers.push_back(images + "/first.120");
        QCOMPARE(f.saveImageAs(), MainWindow::SaveOutcome::Saved);
        QCOMPARE(s.files.saveRequests.back().initialDir, documents);
        // Then where the last image went or came from.
        QVERIFY(QDir(images).mkdir("sub"));
        WriteBytes((images + "/sub/other.120").toStdString(),
                   ReadBytes(SamplePath().toStdString()));
        s.open(images + "/sub/other.120");
        QCOMPARE(s.files.openRequests.back().initialDir, images);
        QDir::setCurrent(QDir::tempPath());
        s.files.saveAnswers.push_back(std::nullopt);
        QCOMPARE(f.saveImageAs(), MainWindow::SaveOutcome::Cancelled);
        QCOMPARE(s.files.saveRequests.back().initialDir, images + "/sub");
        QVERIFY(f.close());
        kept = s.settings.values;
    }
    QCOMPARE(kept.value("FilePath"), images + "/sub");
    {
        // The next start begins there.
        Shell s(kept);
        MainWindow& f = s.make();
        s.files.openAnswers.push_back(std::nullopt);
        f.openImage();
        QCOMPARE(s.files.openRequests.back().initialDir, images + "/sub");
    }
    {
        // Closed without using an image: no folder is stored, the next start is as the first.
        Shell s;
        MainWindow& f = s.make();
        f.show();
        QVERIFY(f.close());
        QVERIFY(!s.settings.values.contains("FilePath"));
        QCOMPARE(f.startFolder(), documents);
    }
    QDir::setCurrent(before);
}

void MainWindowTest::startUpSkipsBadSettings() {
    TempDir dir;
    const QString folder = QDir(Q(dir.path().string())).canonicalPath();
    {
        Shell s({{"Width", "abc"},
                 {"Height", "5000"},
                 {"Left", "300"},
                 {"Top", "450"},
                 {"DebugWin", "False"},
                 {"FilePath", folder}});
        MainWindow& f = s.make();
        QCOMPARE(f.width(), s.px(9855)); // as created
        QCOMPARE(f.height(), s.px(5000));
        QCOMPARE(f.pos(), QPoint(s.px(300), s.px(450)));
        QVERIFY(!Action(f, "mnuShwDbg")->isChecked());
        QVERIFY(Control<QPlainTextEdit>(f, "Text1")->isHidden());
        QCOMPARE(QDir::currentPath(), folder);
        QCOMPARE(f.startFolder(), folder);
    }
    {
        QDir::setCurrent(QDir::tempPath());
        const QString cwd = QDir::currentPath();
        Shell s({{"FilePath", folder + "/deleted"}, {"WindowState", "x"}, {"DebugWin", "maybe"}});
        MainWindow& f = s.make();
        QCOMPARE(QDir::currentPath(), cwd);
        // A folder since deleted: the dialogs start in the documents folder.
        QCOMPARE(f.startFolder(),
                 QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation));
        QVERIFY(Action(f, "mnuShwDbg")->isChecked());
        QCOMPARE(f.size(), DefaultSize(s, f));
        const QString start = f.startFolder();
        s.open(SamplePath());
        QCOMPARE(s.files.openRequests[0].initialDir, start);
    }
}

void MainWindowTest::startUpBringsAnOffScreenWindowBack() {
    // Places and sizes kept from other screens: off every screen, larger than the screen (as
    // saved at twice the scale), hanging over the right and bottom edges. The window comes back
    // whole inside the available area; a place and size that fit stay as they were.
    struct Case {
        const char* left;
        const char* top;
        const char* width;
        const char* height;
    };
    for (const Case& c :
         {Case{"300000", "-90000", "9990", "7050"}, Case{"0", "0", "40000", "30000"},
          Case{"600", "450", "300000", "200000"}, Case{"9000", "6000", "9990", "7050"}}) {
        Shell s({{"Left", c.left}, {"Top", c.top}, {"Width", c.width}, {"Height", c.height}});
        MainWindow& f = s.make();
        const QRect avail = f.screen()->availableGeometry();
        QVERIFY2(avail.contains(f.geometry()), c.left);
    }
    Shell s({{"Left", "600"}, {"Top", "450"}, {"Width", "9990"}, {"Height", "7050"}});
    MainWindow& f = s.make();
    QCOMPARE(f.geometry(), QRect(s.px(600), s.px(450), s.px(9990), s.px(7050)));
}

void MainWindowTest::statusWindowToggleReturnsLayoutAndSetting() {
    Shell s;
    MainWindow& f = s.make();
    f.show();
    QVERIFY(QTest::qWaitForWindowExposed(&f));
    // 11000 x 8000 twips, or the window's minimum where its fonts make that larger.
    const QSize base = QSize(s.px(11000), s.px(8000)).expandedTo(f.minimumSize());
    const QSize grown = base + QSize(s.px(12000) - s.px(11000), s.px(9000) - s.px(8000));
    f.resize(base);
    QTRY_COMPARE(f.size(), base);
    auto* label = Control<QLabel>(f, "Label1");
    auto* text = Control<QPlainTextEdit>(f, "Text1");
    auto* button = Control<QPushButton>(f, "Command2");
    // The side buttons left of the grid, the status window under the grid and as wide, the status
    // line across the bottom.
    const QRect grid = InWindow(f.gridView()), log = InWindow(*text);
    QVERIFY(InWindow(*button).right() < grid.left());
    QVERIFY(log.top() > grid.bottom());
    QCOMPARE(log.left(), grid.left());
    QCOMPARE(log.width(), grid.width());
    QVERIFY(InWindow(*label).top() > log.bottom());
    QVERIFY(label->width() > grid.width());
    // Growing the window grows the grid.
    f.resize(grown);
    QTRY_COMPARE(f.gridView().height(), grid.height() + grown.height() - base.height());
    QCOMPARE(f.gridView().width(), grid.width() + grown.width() - base.width());
    f.resize(base);
    QTRY_COMPARE(InWindow(f.gridView()), grid);

    Action(f, "mnuShwDbg")->trigger();
    QVERIFY(!Action(f, "mnuShwDbg")->isChecked());
    QVERIFY(text->isHidden());
    QCOMPARE(s.settings.values.value("DebugWin"), QStringLiteral("False"));
    // The grid takes the status window's room.
    QTRY_VERIFY(f.gridView().height() > grid.height() + log.height() / 2);

    Action(f, "mnuShwDbg")->trigger();
    QVERIFY(Action(f, "mnuShwDbg")->isChecked());
    QVERIFY(!Control<QPlainTextEdit>(f, "Text1")->isHidden());
    QCOMPARE(s.settings.values.value("DebugWin"), QStringLiteral("True"));
    QTRY_COMPARE(InWindow(f.gridView()), grid);
    QCOMPARE(InWindow(*text), log);
}

void MainWindowTest::aTransferTakesEveryMenuAndTheGridUntilItEnds() {
    Shell s;
    MainWindow& f = s.make();
    s.open(SamplePath());
    for (const char* button : {"Command1", "Command2", "Command3"})
        QVERIFY2(Control<QPushButton>(f, button)->isEnabled(), button);
    f.workspace().beginTransfer();
    QVERIFY(!f.gridView().isEnabled());
    for (QMenu* m : {Menu(f, "mnuFile"), Menu(f, "mnuEdit"), Menu(f, "mnuOptions"),
                     Menu(f, "mnuDE120Settings"), Menu(f, "mnuTransfer"), Menu(f, "mnuHelp")})
        QVERIFY2(!m->menuAction()->isEnabled(), qPrintable(m->objectName()));
    QVERIFY(Control<QPushButton>(f, "Command1")->isEnabled() &&
            Control<QPushButton>(f, "Command2")->isEnabled() &&
            Control<QPushButton>(f, "Command3")->isEnabled());
    QVERIFY(f.document().loaded()); // the data-loaded state stays
    f.workspace().endTransfer();
    QVERIFY(f.gridView().isEnabled());
    for (QMenu* m : {Menu(f, "mnuFile"), Menu(f, "mnuEdit"), Menu(f, "mnuOptions"),
                     Menu(f, "mnuDE120Settings"), Menu(f, "mnuTransfer"), Menu(f, "mnuHelp")})
        QVERIFY(m->menuAction()->isEnabled());
}

// A long status text and a long file name leave the window's size and least size as they were:
// the status line shows the text cut, whole in its tooltip and in the log; the size stored and
// restored is never wider than the screen.
void MainWindowTest::noTextWidensTheWindow() {
    TempDir dir;
    Shell s;
    MainWindow& f = s.make();
    f.resize(800, 600);
    f.show();
    QVERIFY(QTest::qWaitForWindowExposed(&f));
    s.open(SamplePath());
    QCoreApplication::processEvents();
    const QSize size = f.size();
    const int least = f.minimumSizeHint().width();
    auto* line = Control<StatusLineLabel>(f, "Label1");

    const QString longText =
        QStringLiteral("Imported 120 channels from a table; ") + QString(300, QLatin1Char('x'));
    f.setStatus(longText);
    QCoreApplication::processEvents();
    QCOMPARE(f.minimumSizeHint().width(), least);
    QCOMPARE(f.size(), size);
    QCOMPARE(line->text(), longText);
    QVERIFY(line->elided());
    QHelpEvent help(QEvent::ToolTip, QPoint(5, 5), line->mapToGlobal(QPoint(5, 5)));
    QCoreApplication::sendEvent(line, &help);
    QCOMPARE(QToolTip::text(), longText);
    QVERIFY(StatusLog(f).contains(longText));
    f.setStatus(QStringLiteral("Short."));
    QVERIFY(!line->elided());
    QVERIFY(!StatusLog(f).contains(QStringLiteral("Short.")));

    // A file name of 246 bytes: in the title and the status line, the window as it was.
    const QString name = QString(242, QLatin1Char('n')) + QStringLiteral(".120");
    s.files.saveAnswers.push_back(Q(dir.file(name.toStdString())));
    QVERIFY(f.saveImageAs() == MainWindow::SaveOutcome::Saved);
    QCoreApplication::processEvents();
    QVERIFY(f.windowTitle().contains(name));
    QCOMPARE(StatusLine(f), QStringLiteral("Saved to %1.").arg(name));
    QCOMPARE(f.minimumSizeHint().width(), least);
    QCOMPARE(f.size(), size);

    // A window wider than its screen is stored, and started, no wider than the screen.
    const int screenWidth = f.screen()->availableGeometry().width();
    f.resize(screenWidth + 600, size.height());
    QVERIFY(f.close());
    const double stored = s.settings.values.value("Width").toDouble();
    QVERIFY2(s.px(stored) <= screenWidth, qPrintable(QString::number(stored)));
    QMap<QString, QString> wide = s.settings.values;
    wide["Width"] = QString::number(qRound(PixelsToTwips(screenWidth + 600, f.logicalDpiY())));
    Shell next(wide);
    QVERIFY(next.make().width() <= screenWidth);
}

QTEST_MAIN(MainWindowTest)
#include "main_window_test.moc"
