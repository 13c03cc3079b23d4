// The main window driven through its real commands with scripted message boxes and dialogs.
#include "shell_fixture.h"

#include "files/image_file.h"
#include "grid/grid_mapping.h"

#include <QAbstractItemModel>
#include <QLabel>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScreen>
#include <QSignalSpy>
#include <QTableView>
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
        std::string t = g.TextMatrix(a, c);
        g.SetTextMatrix(a, c, g.TextMatrix(b, c));
        g.SetTextMatrix(b, c, t);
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
    void openFillsTheGridFromTheFile();
    void openOfAnUnreadableFileChangesNothing_data();
    void openOfAnUnreadableFileChangesNothing();
    void openAsksAboutUnsavedChanges();
    void openWithYesAndNoCurrentFileShowsSaveAsThenOpen();
    void changeTrackingComparesTheWholeImage();
    void saveAsNamesTheFile_data();
    void saveAsNamesTheFile();
    void saveAsOverwriteQuestion();
    void saveWritesTheFileBackByteForByte();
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
    void statusWindowToggleReturnsLayoutAndSetting();
    void disableAndEnableGui();

  private:
    QString startDir_ = QDir::currentPath();
};

void MainWindowTest::firstStartShowsTheNothingLoadedState() {
    Shell s;
    MainWindow& f = s.make();
    QCOMPARE(f.windowTitle(), QStringLiteral("VR-120 Norvane v1.0"));
    QCOMPARE(f.BaseTitle, QStringLiteral("VR-120 Norvane v1.0"));
    QCOMPARE(f.size(), QSize(s.px(9990), s.px(7050)));
    // Placed to centre the window as created (9855 by 6360), before the size took its default.
    const QRect desk = f.screen()->geometry();
    const double dpi = f.logicalDpiY();
    QVERIFY(qAbs(f.y() - TwipsToPixels((PixelsToTwips(desk.height(), dpi) - 6360) / 2, dpi)) <= 1);
    QVERIFY(qAbs(f.x() - TwipsToPixels((PixelsToTwips(desk.width(), dpi) - 9855) / 2, dpi)) <= 1);

    QVERIFY(!f.MSFlexGrid1->isEnabled());
    QVERIFY(f.mnuShwDbg->isChecked());
    QVERIFY(!f.Text1->isHidden()); // the status window is shown while "DebugWin" is on
    QVERIFY(f.Text1->isReadOnly());
    QVERIFY(f.Label1->text().isEmpty());
    QVERIFY(!f.dataLoaded());
    QVERIFY(!f.IsDataChanged());
    QVERIFY(f.CurrentFilePath.isEmpty());

    QStringList enabledInFile;
    for (QAction* a : f.mnuFile->actions())
        if (!a->isSeparator() && a->isEnabled()) enabledInFile << a->objectName();
    QCOMPARE(enabledInFile, QStringList({"mnuOpen", "mnuexit"}));
    QVERIFY(f.mnuFile->menuAction()->isEnabled());
    QVERIFY(f.mnuTransfer->menuAction()->isEnabled());
    QVERIFY(!f.mnuDE120Settings->menuAction()->isEnabled());
    QVERIFY(f.mnuRead->isEnabled());
    QVERIFY(!f.mnuWrite->isEnabled());
    QVERIFY(!f.mnuUndo->isEnabled());
    QVERIFY(!f.mnuRedo->isEnabled());
    QVERIFY(!f.mnuforce->isVisible());
    QVERIFY(f.mnuShwDbg->isEnabled());

    // The empty grid: headers and row labels, no channel data.
    QCOMPARE(f.grid().TextMatrix(0, ColFreq), std::string("Freq"));
    QCOMPARE(f.grid().TextMatrix(64, 0), RowLabel(64));
    QCOMPARE(f.grid().TextMatrix(1, ColFreq), std::string());
    QCOMPARE(f.MSFlexGrid1->model()->rowCount(), 640);

    // Closing right after start-up does not ask.
    f.show();
    QVERIFY(f.close());
    QVERIFY(s.ui.shown.empty());
}

void MainWindowTest::menusHaveTheirNamesAndCaptions() {
    Shell s;
    MainWindow& f = s.make();
    QStringList top;
    for (QAction* a : f.menuBar()->actions())
        top << a->menu()->objectName() + "=" + a->text();
    QCOMPARE(top, QStringList({"mnuFile=&File", "mnuEdit=&Edit Channels", "mnuOptions=&Settings",
                               "mnuDE120Settings=&DE120 Settings", "mnuTransfer=&Transfer",
                               "mnuHelp=&Help"}));
    auto entries = [](QMenu* m) {
        QStringList out;
        for (QAction* a : m->actions())
            out << (a->isSeparator() ? a->objectName() + "=-" : a->objectName() + "=" + a->text());
        return out;
    };
    QCOMPARE(entries(f.mnuFile),
             QStringList({"mnuOpen=&Open", "mnuSaveOnly=&Save", "mnuSave=Save &As...", "mnuSep1=-",
                          "mnuImport=&Import From .CSV...", "mnuExport=&Export To .CSV...",
                          "mnusepa=-", "mnuPrint=&Print", "mnuExportPdf=Export To P&DF...",
                          "mnusepq=-", "mnuexit=E&xit"}));
    QCOMPARE(entries(f.mnuEdit), QStringList({"mnuCut=Cu&t", "mnuCopy=&Copy", "mnuPaste=&Paste",
                                              "mnuUndo=&Undo", "mnuRedo=&Redo"}));
    QCOMPARE(entries(f.mnuOptions),
             QStringList({"mnuPort=&Port...", "mnuShwDbg=&Show Status Window"}));
    QCOMPARE(entries(f.mnuDE120Settings), QStringList({"mnuMiscSettings=&Set Mode Settings...",
                                                       "mnuSearchBandMem=&Search Band Memories"}));
    QCOMPARE(entries(f.mnuTransfer),
             QStringList({"mnuRead=&Read from VR-120", "mnuWrite=&Write To VR-120",
                          "mnuforce=&Force Timeout"}));
    QCOMPARE(entries(f.mnuHelp), QStringList({"mnuabout=&About..."}));
    // The controls carry their names.
    for (const char* name : {"MSFlexGrid1", "Command1", "Command2", "Command3", "Text1", "Label1"})
        QVERIFY2(f.findChild<QWidget*>(QString::fromLatin1(name)), name);
    QCOMPARE(f.Command3->text(), QStringLiteral("Delete"));
}

void MainWindowTest::openFillsTheGridFromTheFile() {
    Shell s;
    MainWindow& f = s.make();
    QSignalSpy replaced(&f, &MainWindow::imageReplaced);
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
    QCOMPARE(req.initialDir, f.StartFolder);
    QVERIFY(!req.hideReadOnly);

    QVERIFY(s.ui.shown.empty());
    QCOMPARE(f.mem(), ReadImage(SamplePath()));
    GridData expected;
    ParseDE120Data(expected, f.mem());
    int inUse = 0;
    for (int r = 0; r < kGridRows; ++r) {
        for (int c = 0; c < kGridCols; ++c)
            QCOMPARE(f.grid().TextMatrix(r, c), expected.TextMatrix(r, c));
        if (r > 0 && !f.grid().TextMatrix(r, ColFreq).empty()) ++inUse;
    }
    QCOMPARE(inUse, 14);
    // What the view shows is the grid's text.
    QAbstractItemModel* model = f.MSFlexGrid1->model();
    for (int r = 1; r < kGridRows; ++r)
        QCOMPARE(model->index(r - 1, ColFreq - 1).data().toString(),
                 Q(f.grid().TextMatrix(r, ColFreq)));

    QCOMPARE(f.CurrentFilePath, SamplePath());
    QCOMPARE(f.windowTitle(), f.BaseTitle + " - " + SamplePath());
    QCOMPARE(replaced.count(), 1);
    QVERIFY(f.dataLoaded());
    QVERIFY(f.MSFlexGrid1->isEnabled());
    QVERIFY(f.mnuDE120Settings->menuAction()->isEnabled());
    for (QAction* a : {f.mnuSaveOnly, f.mnuSave, f.mnuImport, f.mnuExport, f.mnuPrint,
                       f.mnuExportPdf, f.mnuWrite})
        QVERIFY2(a->isEnabled(), qPrintable(a->objectName()));
    QVERIFY(!f.IsDataChanged());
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
    f.grid().SetTextMatrix(1, ColTag, "EDITED"); // an edit the failed Open must not lose
    f.SaveDE120Data();                           // as the Open's first step does
    const Image before = f.mem();
    const std::string tag = f.grid().TextMatrix(1, ColTag);
    const QString title = f.windowTitle();
    QSignalSpy replaced(&f, &MainWindow::imageReplaced);

    s.ui.answer({MsgResult::No}); // the unsaved-changes prompt
    s.open(bad);

    QCOMPARE(s.ui.shown.size(), std::size_t(2));
    QCOMPARE(s.ui.shown[0].text, kChanged);
    QCOMPARE(s.ui.shown[1].title, QStringLiteral("Error"));
    QCOMPARE(s.ui.shown[1].buttons, MsgButtons::Ok);
    QCOMPARE(s.ui.shown[1].icon, MsgIcon::Exclamation);
    QVERIFY2(s.ui.shown[1].text.startsWith("Error "), qPrintable(s.ui.shown[1].text));
    QCOMPARE(f.mem(), before);
    QCOMPARE(f.grid().TextMatrix(1, ColTag), tag);
    QCOMPARE(f.CurrentFilePath, SamplePath());
    QCOMPARE(f.windowTitle(), title);
    QCOMPARE(replaced.count(), 0);
    QVERIFY(f.IsDataChanged()); // the edit still counts as unsaved
}

void MainWindowTest::openAsksAboutUnsavedChanges() {
    TempDir dir;
    const QString other = Q(dir.file("other.120"));
    std::filesystem::copy_file(SamplePath().toStdString(), other.toStdString());
    Shell s;
    MainWindow& f = s.make();
    s.open(SamplePath());
    s.open(other); // no changes: no prompt
    QVERIFY(s.ui.shown.empty());
    QCOMPARE(f.CurrentFilePath, other);

    f.grid().SetTextMatrix(2, ColTag, "NEWTAG");
    // Cancel: no dialog, nothing changes.
    s.ui.answer({MsgResult::Cancel});
    f.openImage();
    QCOMPARE(s.ui.shown.size(), std::size_t(1));
    QCOMPARE(s.ui.shown[0].text, kChanged);
    QCOMPARE(s.ui.shown[0].title, QStringLiteral("DE120 Norvane"));
    QCOMPARE(s.ui.shown[0].buttons, MsgButtons::YesNoCancel);
    QCOMPARE(s.ui.shown[0].icon, MsgIcon::Exclamation);
    QCOMPARE(s.files.openRequests.size(), std::size_t(2));
    QCOMPARE(f.grid().TextMatrix(2, ColTag), std::string("NEWTAG"));

    // Yes: saved to the current file without a dialog, then the Open dialog.
    s.ui.answer({MsgResult::Yes});
    s.open(SamplePath());
    QCOMPARE(s.files.saveRequests.size(), std::size_t(0));
    QCOMPARE(s.files.openRequests.size(), std::size_t(3));
    Image saved = ReadImage(other);
    GridData g;
    ParseDE120Data(g, saved);
    QCOMPARE(g.TextMatrix(2, ColTag), std::string("NEWTAG"));
    QCOMPARE(f.CurrentFilePath, SamplePath());

    // No: the changes are dropped for the file chosen.
    f.grid().SetTextMatrix(2, ColTag, "DROPME");
    s.ui.answer({MsgResult::No});
    s.open(SamplePath());
    QVERIFY(f.grid().TextMatrix(2, ColTag) != "DROPME");
    QCOMPARE(f.mem(), ReadImage(SamplePath()));
}

void MainWindowTest::openWithYesAndNoCurrentFileShowsSaveAsThenOpen() {
    Shell s;
    MainWindow& f = s.make();
    // The state a clone read leaves: data loaded, no current file.
    f.mem() = ReadImage(SamplePath());
    f.ParseDE120Data();
    f.SetChangeCheck();
    f.EnableGui();
    f.grid().SetTextMatrix(1, ColTag, "CHANGE");
    s.ui.answer({MsgResult::Yes});
    s.files.saveAnswers.push_back(std::nullopt); // Save As dialog cancelled
    s.files.openAnswers.push_back(std::nullopt); // then the Open dialog, cancelled too
    f.openImage();
    QCOMPARE(s.files.saveRequests.size(), std::size_t(1));
    QCOMPARE(s.files.openRequests.size(), std::size_t(1));
    QVERIFY(!f.SaveCancelled);
    QVERIFY(f.IsDataChanged());
}

void MainWindowTest::changeTrackingComparesTheWholeImage() {
    Shell s;
    MainWindow& f = s.make();
    QVERIFY(!f.IsDataChanged());
    // Before anything is loaded the grid never reaches the image.
    f.grid().SetTextMatrix(5, ColFreq, "145.00000");
    QVERIFY(!f.IsDataChanged());
    QVERIFY(std::all_of(f.mem().begin(), f.mem().end(), [](auto b) { return b == 0; }));

    s.open(SamplePath());
    QVERIFY(!f.IsDataChanged());
    QVERIFY(f.grid().TextMatrix(1, ColFreq) != f.grid().TextMatrix(2, ColFreq));
    SwapRows(f.grid(), 1, 2); // same bytes, other places: the same byte sum
    QVERIFY(f.IsDataChanged());
    SwapRows(f.grid(), 1, 2);
    QVERIFY(!f.IsDataChanged());

    // The title marks unsaved changes once the event loop has run.
    f.grid().SetTextMatrix(3, ColTag, "MARKED");
    QTRY_VERIFY(f.windowTitle().startsWith('*'));
    QCOMPARE(f.caption(), f.BaseTitle + " - " + SamplePath());
    s.ui.answer({MsgResult::No});
    s.open(SamplePath());
    QTRY_COMPARE(f.windowTitle(), f.BaseTitle + " - " + SamplePath());

    // A menu command that changes the image itself (as the settings dialogs do) is noticed
    // once it returns.
    QTimer::singleShot(0, [&] {
        f.mem()[kImageSize - 1] ^= 0x01;
        if (QWidget* dialog = QApplication::activeModalWidget()) dialog->close();
    });
    f.mnuPort->trigger();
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
    f.saveImageAs();

    QCOMPARE(s.files.saveRequests.size(), std::size_t(1));
    const FileDialogRequest& req = s.files.saveRequests[0];
    QCOMPARE(req.title, QStringLiteral("Save File As.."));
    QCOMPARE(req.filters.size(), 2);
    QCOMPARE(req.filters[0].description, QStringLiteral("VR-120 Files (*.120)"));
    QCOMPARE(req.filters[0].pattern, QStringLiteral("*.120"));
    QCOMPARE(req.filters[1].pattern, QStringLiteral("*.*"));
    QCOMPARE(req.filterIndex, 1);
    QVERIFY(req.initialDir.isEmpty()); // the process's current directory
    QVERIFY(req.hideReadOnly);

    QVERIFY(s.ui.shown.empty());
    QCOMPARE(ReadImage(base + written), f.mem());
    QCOMPARE(QFileInfo(base + written).size(), qint64(kImageSize));
    if (written != typed) QVERIFY(!QFileInfo::exists(base + typed));
    QCOMPARE(f.CurrentFilePath, base + written);
    QCOMPARE(f.windowTitle(), f.BaseTitle + " - " + base + written);
    QVERIFY(f.lastSaveOutcome() == MainWindow::SaveOutcome::Saved);
}

void MainWindowTest::saveAsOverwriteQuestion() {
    TempDir dir;
    const QString existing = Q(dir.file("old.120"));
    const QString fresh = Q(dir.file("new.120"));
    Shell s;
    MainWindow& f = s.make();
    s.open(SamplePath());
    f.grid().SetTextMatrix(1, ColTag, "CHANGE");
    const QString title = f.windowTitle();
    const QString ask = existing + " already exists.\r\nDo you want to replace it?";

    // No, then the second dialog cancelled: nothing written, nothing changed.
    WriteBytes(existing.toStdString(), "old");
    s.ui.answer({MsgResult::No});
    s.files.saveAnswers = {existing, std::nullopt};
    f.saveImageAs();
    QCOMPARE(s.ui.texts(), QStringList({ask}));
    QCOMPARE(s.ui.shown[0].title, QStringLiteral("Save As"));
    QCOMPARE(s.ui.shown[0].buttons, MsgButtons::YesNoCancel);
    QCOMPARE(s.ui.shown[0].icon, MsgIcon::Exclamation);
    QCOMPARE(s.files.saveRequests.size(), std::size_t(2));
    QCOMPARE(ReadBytes(existing.toStdString()), std::string("old"));
    QCOMPARE(f.CurrentFilePath, SamplePath());
    QCOMPARE(f.caption(), title);
    QVERIFY(!f.SaveCancelled);
    QVERIFY(f.IsDataChanged());

    // No, then a new name: the new name is the current file.
    s.ui.shown.clear();
    s.ui.answer({MsgResult::No});
    s.files.saveAnswers = {existing, fresh};
    f.saveImageAs();
    QCOMPARE(ReadBytes(existing.toStdString()), std::string("old"));
    QCOMPARE(ReadImage(fresh), f.mem());
    QCOMPARE(f.CurrentFilePath, fresh);
    QCOMPARE(f.windowTitle(), f.BaseTitle + " - " + fresh);
    QVERIFY(!f.IsDataChanged());

    // Cancel: SaveCancelled is set and nothing is written.
    f.grid().SetTextMatrix(1, ColTag, "AGAIN");
    s.ui.answer({MsgResult::Cancel});
    s.files.saveAnswers = {existing};
    f.saveImageAs();
    QVERIFY(f.SaveCancelled);
    QCOMPARE(ReadBytes(existing.toStdString()), std::string("old"));
    QCOMPARE(f.CurrentFilePath, fresh);

    // Yes: replaced.
    f.SaveCancelled = false;
    s.ui.answer({MsgResult::Yes});
    s.files.saveAnswers = {existing};
    f.saveImageAs();
    QCOMPARE(ReadImage(existing), f.mem());
    QCOMPARE(f.CurrentFilePath, existing);
    QVERIFY(!f.SaveCancelled);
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
    QCOMPARE(f.windowTitle(), f.BaseTitle + " - " + path);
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
    f.grid().SetTextMatrix(1, ColTag, "LONGER");
    f.saveImage();
    const std::string after = ReadBytes(path.toStdString());
    QCOMPARE(after.size(), std::size_t(10000));
    QCOMPARE(after.substr(kImageSize), tail);
    QCOMPARE(ReadImage(path), f.mem());
}

void MainWindowTest::saveFailureLeavesTheSavedStateAlone() {
    TempDir dir;
    std::filesystem::create_directory(dir.path() / "gone");
    const QString path = Q((dir.path() / "gone" / "a.120").string());
    std::filesystem::copy_file(SamplePath().toStdString(), path.toStdString());
    Shell s;
    MainWindow& f = s.make();
    s.open(path);
    f.grid().SetTextMatrix(1, ColTag, "UNSAVD");
    std::filesystem::remove_all(dir.path() / "gone");
    const QString title = f.caption();

    f.saveImage();
    QCOMPARE(s.ui.shown.size(), std::size_t(1));
    QCOMPARE(s.ui.shown[0].title, QStringLiteral("Error"));
    QVERIFY(s.ui.shown[0].text.startsWith("Error "));
    QVERIFY(f.lastSaveOutcome() == MainWindow::SaveOutcome::Failed);
    QVERIFY(f.IsDataChanged());
    QCOMPARE(f.CurrentFilePath, path);
    QCOMPARE(f.caption(), title);

    // Save As into the missing folder: the same, and the current file stays.
    s.files.saveAnswers.push_back(Q((dir.path() / "gone" / "b.120").string()));
    f.saveImageAs();
    QCOMPARE(s.ui.shown.size(), std::size_t(2));
    QCOMPARE(s.ui.shown[1].title, QStringLiteral("Error"));
    QCOMPARE(f.CurrentFilePath, path);
    QCOMPARE(f.caption(), title);
    QVERIFY(f.IsDataChanged());

    // An Open after the failed Save ends there, so the edit is not lost.
    s.ui.answer({MsgResult::Yes});
    f.openImage();
    QCOMPARE(s.files.openRequests.size(), std::size_t(1));
    QCOMPARE(f.grid().TextMatrix(1, ColTag), std::string("UNSAVD"));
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
    f.setGeometry(QRect(40, 60, s.px(9000), s.px(6000)));
    const QPoint pos = f.pos();
    const QSize size = f.size();
    f.setWindowState(Qt::WindowStates(state));
    QSignalSpy closing(&f, &MainWindow::closing);
    QVERIFY(f.close());
    QCOMPARE(closing.count(), 1);

    const auto& v = s.settings.values;
    QCOMPARE(v.value("FilePath"), QDir::currentPath());
    const double dpi = f.logicalDpiY();
    auto tw = [&](int pixels) { return QString::number(qRound(PixelsToTwips(pixels, dpi))); };
    if (state == Qt::WindowNoState) {
        QCOMPARE(v.value("WindowState"), QStringLiteral("0"));
        QCOMPARE(v.value("Width"), tw(size.width()));
        QCOMPARE(v.value("Height"), tw(size.height()));
        QCOMPARE(v.value("Left"), tw(pos.x()));
        QCOMPARE(v.value("Top"), tw(pos.y()));
        // The next start restores it.
        Shell next(v);
        MainWindow& g = next.make();
        QCOMPARE(g.size(), size);
        QCOMPARE(g.pos(), pos);
    } else if (state == Qt::WindowMaximized) {
        QCOMPARE(v.value("WindowState"), QStringLiteral("2"));
        QCOMPARE(QStringList(v.keys()), QStringList({"FilePath", "WindowState"}));
        Shell next(v);
        QVERIFY(next.make().windowState() & Qt::WindowMaximized);
    } else {
        QCOMPARE(QStringList(v.keys()), QStringList({"FilePath"}));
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
    f.mem() = ReadImage(SamplePath());
    f.ParseDE120Data();
    f.SetChangeCheck();
    f.EnableGui();
    QSignalSpy closing(&f, &MainWindow::closing);

    // Right after the read, with no edits, there is nothing to ask.
    QVERIFY(!f.IsDataChanged());
    f.grid().SetTextMatrix(1, ColTag, "EDIT");
    s.ui.answer({MsgResult::Cancel});
    QVERIFY(!f.close());
    QVERIFY(f.isVisible());
    QCOMPARE(s.ui.texts(), QStringList({kChanged}));
    QVERIFY(s.settings.values.contains("FilePath")); // written even though the close stopped

    // Yes, then Cancel at the overwrite question: stays open, SaveCancelled cleared.
    s.ui.answer({MsgResult::Yes, MsgResult::Cancel});
    s.files.saveAnswers.push_back(existing);
    QVERIFY(!f.close());
    QVERIFY(f.isVisible());
    QVERIFY(!f.SaveCancelled);
    QCOMPARE(ReadBytes(existing.toStdString()), std::string("x"));
    QCOMPARE(f.grid().TextMatrix(1, ColTag), std::string("EDIT"));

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
    QCOMPARE(ReadImage(target), f.mem());

    // No: closes without saving.
    const std::string sample = ReadBytes(SamplePath().toStdString());
    Shell t;
    MainWindow& g = t.make();
    g.show();
    t.open(SamplePath());
    g.grid().SetTextMatrix(1, ColTag, "LOSTIT");
    t.ui.answer({MsgResult::No});
    QSignalSpy gone(&g, &MainWindow::closing);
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
    f.grid().SetTextMatrix(1, ColTag, "KEEPME");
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
    f.grid().SetTextMatrix(1, ColTag, "MYEDIT");
    f.SaveDE120Data();
    const Image users = f.mem();
    f.DisableGui();
    // The receiver's blocks arrive into the image while the grid still shows the user's data.
    std::fill_n(f.mem().begin(), 1000, std::uint8_t(0x77));
    std::fill_n(f.mem().end() - 500, 500, std::uint8_t(0x77)); // beyond the channel records
    const Image half = f.mem();

    s.ui.answer({MsgResult::Cancel});
    QVERIFY(!f.close());
    QCOMPARE(s.ui.texts(), QStringList({kChanged}));
    QCOMPARE(f.mem(), half); // the transfer goes on with its image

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
    DE120Mem().fill(0);
    MainWindow f(ui, files, settings);
    f.show();
    files.openAnswers.push_back(path);
    f.openImage();
    if (!currentFile) f.CurrentFilePath.clear(); // as after a clone read into an empty window
    f.grid().SetTextMatrix(1, ColTag, "MYEDIT");
    f.SaveDE120Data();
    const Image users = f.mem();
    f.DisableGui(); // a clone read is running; the user had answered No to saving first
    // The read ends while the window asks: the receiver's image replaces the user's.
    Image received = users;
    std::fill_n(received.begin(), 2000, std::uint8_t(0x44));
    auto readEnds = [&] {
        f.mem() = received;
        f.ParseDE120Data();
        f.SetChangeCheck();
        f.EnableGui();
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
        QVERIFY(!f.mnuShwDbg->isChecked());
        QVERIFY(f.Text1->isHidden());
        QCOMPARE(QDir::currentPath(), folder);
        QCOMPARE(f.StartFolder, folder);
    }
    {
        QDir::setCurrent(QDir::tempPath());
        const QString cwd = QDir::currentPath();
        Shell s({{"FilePath", folder + "/deleted"}, {"WindowState", "x"}, {"DebugWin", "maybe"}});
        MainWindow& f = s.make();
        QCOMPARE(QDir::currentPath(), cwd);
        QCOMPARE(f.StartFolder, folder + "/deleted"); // as read; Open starts there
        QVERIFY(f.mnuShwDbg->isChecked());
        QCOMPARE(f.size(), QSize(s.px(9990), s.px(7050)));
        s.open(SamplePath());
        QCOMPARE(s.files.openRequests[0].initialDir, folder + "/deleted");
    }
}

void MainWindowTest::startUpBringsAnOffScreenWindowBack() {
    Shell s({{"Left", "300000"}, {"Top", "-90000"}});
    MainWindow& f = s.make();
    const QRect avail = f.screen()->availableGeometry();
    QVERIFY(avail.contains(f.geometry().topLeft()));
}

void MainWindowTest::statusWindowToggleReturnsLayoutAndSetting() {
    Shell s;
    MainWindow& f = s.make();
    f.show();
    QVERIFY(QTest::qWaitForWindowExposed(&f));
    f.resize(s.px(11000), s.px(8000));
    const double dpi = f.logicalDpiY();
    const double H = PixelsToTwips(f.height(), dpi), W = PixelsToTwips(f.width(), dpi);
    QCOMPARE(f.MSFlexGrid1->height(), TwipsToPixels(H - 3200, dpi));
    QCOMPARE(f.MSFlexGrid1->width(), TwipsToPixels(W - 1800, dpi));
    QCOMPARE(f.Label1->y(), TwipsToPixels(H - 1000, dpi));
    QCOMPARE(f.Label1->width(), TwipsToPixels(W, dpi));
    QCOMPARE(f.Text1->y(), TwipsToPixels(H - 2800, dpi));
    QCOMPARE(f.Text1->width(), f.MSFlexGrid1->width());
    const QRect grid = f.MSFlexGrid1->geometry(), text = f.Text1->geometry();

    f.mnuShwDbg->trigger();
    QVERIFY(!f.mnuShwDbg->isChecked());
    QVERIFY(f.Text1->isHidden());
    QCOMPARE(s.settings.values.value("DebugWin"), QStringLiteral("False"));
    QCOMPARE(f.MSFlexGrid1->height(), TwipsToPixels(H - 1300, dpi));

    f.mnuShwDbg->trigger();
    QVERIFY(f.mnuShwDbg->isChecked());
    QVERIFY(!f.Text1->isHidden());
    QCOMPARE(s.settings.values.value("DebugWin"), QStringLiteral("True"));
    QCOMPARE(f.MSFlexGrid1->geometry(), grid);
    QCOMPARE(f.Text1->geometry(), text);
}

void MainWindowTest::disableAndEnableGui() {
    Shell s;
    MainWindow& f = s.make();
    s.open(SamplePath());
    f.DisableGui();
    QVERIFY(!f.MSFlexGrid1->isEnabled());
    for (QMenu* m :
         {f.mnuFile, f.mnuEdit, f.mnuOptions, f.mnuDE120Settings, f.mnuTransfer, f.mnuHelp})
        QVERIFY2(!m->menuAction()->isEnabled(), qPrintable(m->objectName()));
    QVERIFY(f.Command1->isEnabled() && f.Command2->isEnabled() && f.Command3->isEnabled());
    QVERIFY(f.dataLoaded()); // the data-loaded state stays
    f.EnableGui();
    QVERIFY(f.MSFlexGrid1->isEnabled());
    for (QMenu* m :
         {f.mnuFile, f.mnuEdit, f.mnuOptions, f.mnuDE120Settings, f.mnuTransfer, f.mnuHelp})
        QVERIFY(m->menuAction()->isEnabled());
}

QTEST_MAIN(MainWindowTest)
#include "main_window_test.moc"
