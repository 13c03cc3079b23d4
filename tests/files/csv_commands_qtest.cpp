// The main window's CSV commands, run from their menu entries with scripted file dialogs.
#include "files/chirp_csv.h"
#include "files/csv_format.h"
#include "files/stock_lists.h"
#include "image/channel_codec.h"
#include "qtcore/qt_text.h"
#include "shell/main_window.h"
#include "shell/shell_fixture.h"
#include "support/document_edits.h"
#include "support/grid_cells.h"
#include "support/scripted_ui.h"
#include "support/temp_dir.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QTest>
#include <QTimer>
#include <filesystem>
#include <fstream>
#include <memory>

using namespace de120;
using namespace de120::test;

namespace {

const QString kData = QStringLiteral(DE120_TEST_DATA);

// Import offers the own layout and all files; export the own layout, the CHIRP layout and all.
void CheckCsvDialog(const FileDialogRequest& request, const QString& title) {
    QCOMPARE(request.title, title);
    const bool save = title == QStringLiteral("Save As...");
    QCOMPARE(request.filters.size(), save ? 3 : 2);
    QCOMPARE(request.filters[0].description, QStringLiteral("CSV Files (*.csv)"));
    QCOMPARE(request.filters[0].pattern, QStringLiteral("*.csv"));
    if (save) {
        QCOMPARE(request.filters[1].description, QStringLiteral("CHIRP CSV (*.csv)"));
        QCOMPARE(request.filters[1].pattern, QStringLiteral("*.csv"));
    }
    QCOMPARE(request.filters.back().description, QStringLiteral("All Files (*.*)"));
    QCOMPARE(request.filters.back().pattern, QStringLiteral("*.*"));
    QCOMPARE(request.filterIndex, 1);
    QVERIFY(request.initialDir.isEmpty()); // the process's current directory
    QVERIFY(request.hideReadOnly);
}

} // namespace

class CsvCommandsTest : public QObject {
    Q_OBJECT

    ScriptedUi ui;
    ScriptedFileChooser files;
    MemorySettingsStore settings;
    std::unique_ptr<MainWindow> form;

    // What the unsaved-changes check answers (the grid's channels written over the image).
    bool modified() const { return form->document().modified(); }

    // A fresh window with the sample image opened through the File menu.
    void openSample() {
        ui = {};
        files = {};
        form = std::make_unique<MainWindow>(ui, files, settings);
        QVERIFY(!Action(*form, "mnuImport")->isEnabled()); // nothing to merge into yet
        QVERIFY(!Action(*form, "mnuExport")->isEnabled());
        files.openAnswers.push_back(kData + QStringLiteral("/sample.120"));
        form->openImage();
        QVERIFY(form->document().loaded());
        QVERIFY(Action(*form, "mnuImport")->isEnabled());
        QVERIFY(Action(*form, "mnuExport")->isEnabled());
        QVERIFY(!modified());
        files.openRequests.clear();
    }

  private slots:
    void importMergesTheListAndReportsCounts() {
        openSample();
        const std::vector<std::string> before = AllCells(form->document().rows());
        files.openAnswers.push_back(kData + QStringLiteral("/csv_other_program.csv"));
        Action(*form, "mnuImport")->trigger();

        QCOMPARE(files.openRequests.size(), std::size_t{1});
        CheckCsvDialog(files.openRequests[0], QStringLiteral("Import CSV"));
        QVERIFY(ui.shown.empty());
        const GridData& grid = form->document().rows();
        // UTF-8 label decoded to its single-byte form; "064" runs on into bank 1.
        QCOMPARE(ToQt(grid.cell(8, ColTag)), QStringLiteral("Zürich"));
        QCOMPARE(Q(grid.cell(8, ColFreq)), QStringLiteral("146.50000"));
        QCOMPARE(Q(grid.cell(8, ColPref)), QStringLiteral("On"));
        QCOMPARE(Q(grid.cell(65, ColTag)), QStringLiteral("TWR"));
        QCOMPARE(Q(grid.cell(65, ColFreq)), QStringLiteral("118.10000"));
        QCOMPARE(Q(grid.cell(640, ColTag)), QStringLiteral("LAST O"));
        QCOMPARE(Q(grid.cell(640, ColMode)), QStringLiteral("WFM"));
        QCOMPARE(Q(grid.cell(640, ColPref)), QStringLiteral("Off"));
        // The image holds what the grid shows, and every other row is as it was.
        QCOMPARE(ToQt(GetMemTag(form->document().image(), 0, 7)), QStringLiteral("Zürich"));
        const std::vector<std::string> after = AllCells(grid);
        for (int r = 0; r < grid.rowCount(); ++r) {
            if (r == 8 || r == 65 || r == 640) continue;
            for (int c = 0; c < grid.columnCount(); ++c)
                QCOMPARE(Q(after[r * grid.columnCount() + c]),
                         Q(before[r * grid.columnCount() + c]));
        }
        QCOMPARE(
            StatusLine(*form),
            QStringLiteral("Imported 3 channels from csv_other_program.csv; 5 lines skipped."));
        QVERIFY(modified());
    }

    void importCancelledOrUnreadableChangesNothing() {
        openSample();
        const std::vector<std::string> before = AllCells(form->document().rows());
        const Image image = form->document().image();
        const QString status = StatusLine(*form);

        Action(*form, "mnuImport")->trigger(); // dialog cancelled
        QVERIFY(ui.shown.empty());

        TempDir dir;
        const QString missing = QString::fromStdString(dir.file("missing.csv"));
        files.openAnswers.push_back(missing);
        Action(*form, "mnuImport")->trigger();
        QCOMPARE(ui.shown.size(), std::size_t{1});
        QCOMPARE(ui.shown[0].text,
                 QStringLiteral("Error 53: File not found: ") + QDir::toNativeSeparators(missing));
        QCOMPARE(ui.shown[0].title, QStringLiteral("Error"));
        QVERIFY(ui.shown[0].buttons == MsgButtons::Ok);
        QVERIFY(ui.shown[0].icon == MsgIcon::Exclamation);

        QVERIFY(AllCells(form->document().rows()) == before);
        QVERIFY(form->document().image() == image);
        QCOMPARE(StatusLine(*form), status);
        QVERIFY(!modified());
    }

    void exportWritesTheListOrReportsTheFailure() {
        openSample();
        TempDir dir;
        // A name without a dot gets ".csv".
        files.saveAnswers.push_back(QString::fromStdString(dir.file("list")));
        Action(*form, "mnuExport")->trigger();
        QCOMPARE(files.saveRequests.size(), std::size_t{1});
        CheckCsvDialog(files.saveRequests[0], QStringLiteral("Save As..."));
        QVERIFY(ui.shown.empty());
        QVERIFY(ReadBytes(dir.file("list.csv")) == ReadBytes(DE120_TEST_DATA "/sample.csv"));
        QCOMPARE(StatusLine(*form), QStringLiteral("Exported 14 channels to list.csv."));

        const QString bad = QString::fromStdString(dir.file("nofolder/list.csv"));
        files.saveAnswers.push_back(bad);
        Action(*form, "mnuExport")->trigger();
        QCOMPARE(ui.shown.size(), std::size_t{1});
        QCOMPARE(ui.shown[0].text,
                 QStringLiteral("Error 76: Path not found: ") + QDir::toNativeSeparators(bad));
        QVERIFY(!QFile::exists(bad));
    }

    // The image being edited is never replaced by its list: not by its name, a link to it or a
    // hard link; another name is asked for.
    void exportRefusesTheImageBeingEdited() {
        TempDir dir;
        const std::string image = dir.file("radio.120");
        const std::string bytes = ReadBytes(DE120_TEST_DATA "/sample.120");
        WriteBytes(image, bytes);
        std::vector<std::string> names = {"radio.120", "hard.csv"};
        std::filesystem::create_hard_link(image, dir.file("hard.csv"));
#ifndef _WIN32 // (a link there needs a right users seldom have)
        std::filesystem::create_symlink(image, dir.file("link.csv"));
        names.push_back("link.csv");
#endif
        ui = {};
        files = {};
        form = std::make_unique<MainWindow>(ui, files, settings);
        files.openAnswers.push_back(QString::fromStdString(image));
        form->openImage();
        QVERIFY(form->document().loaded());
        for (const std::string& name : names) {
            ui.shown.clear();
            files.saveRequests.clear();
            const QString same = QString::fromStdString(dir.file(name));
            files.saveAnswers = {same, std::nullopt};
            Action(*form, "mnuExport")->trigger();
            QCOMPARE(ui.shown.size(), std::size_t{1});
            QCOMPARE(ui.shown[0].text, QDir::toNativeSeparators(same) +
                                           QStringLiteral(" is the image file being edited.\r\n"
                                                          "Choose another name for the CSV file."));
            QCOMPARE(files.saveRequests.size(), std::size_t{2}); // asked again
            QVERIFY(ReadBytes(image) == bytes);
        }
        // Another name is written.
        ui.shown.clear();
        files.saveAnswers = {QString::fromStdString(dir.file("list.csv"))};
        Action(*form, "mnuExport")->trigger();
        QVERIFY(ui.shown.empty());
        QVERIFY(ReadBytes(dir.file("list.csv")) == ReadBytes(DE120_TEST_DATA "/sample.csv"));
    }

    // The second filter writes the CHIRP layout; importing that file finds the layout by its
    // header and gives the same channels back.
    void chirpExportAndReimport() {
        openSample();
        TempDir dir;
        const std::vector<std::string> grid = AllCells(form->document().rows());
        files.saveAnswers.push_back(QString::fromStdString(dir.file("chirp")));
        files.saveFilterAnswers.push_back(2);
        Action(*form, "mnuExport")->trigger();
        QVERIFY(ui.shown.empty());
        const std::string text = ReadBytes(dir.file("chirp.csv"));
        QVERIFY(text.rfind(std::string(kChirpHeader) + "\r\n", 0) == 0);
        QCOMPARE(StatusLine(*form), QStringLiteral("Exported 14 channels to chirp.csv."));

        // Into an image whose channels were all deleted.
        form->document().editRows("Delete", {1, kGridRows - 1}, [](GridData& g) {
            for (int r = 1; r < kGridRows; ++r)
                for (int c = 1; c < kGridCols; ++c)
                    g.setCell(r, c, {});
        });
        files.openAnswers.push_back(QString::fromStdString(dir.file("chirp.csv")));
        Action(*form, "mnuImport")->trigger();
        QVERIFY(ui.shown.empty());
        QCOMPARE(StatusLine(*form),
                 QStringLiteral("Imported 14 channels from chirp.csv; 0 lines skipped."));
        QVERIFY(AllCells(form->document().rows()) == grid);
    }

    // An import is one undo step named after the file, and the steps before it stay undoable.
    void importsAreUndoneAndRedoneWithTheHistoryKept() {
        openSample();
        Document& document = form->document();
        const Image opened = document.image();
        const std::vector<std::string> opened_cells = AllCells(document.rows());
        // An edit before the import, as typing a tag makes it.
        document.editRows("Edit Tag", {3, 3},
                          [](GridData& grid) { grid.setCell(3, ColTag, "MINE"); });
        const Image edited = document.image();
        const std::vector<std::string> edited_cells = AllCells(document.rows());
        files.openAnswers.push_back(kData + QStringLiteral("/csv_other_program.csv"));
        Action(*form, "mnuImport")->trigger();
        const Image imported = document.image();
        QVERIFY(imported != edited);

        QAction* undo = Action(*form, "mnuUndo");
        QAction* redo = Action(*form, "mnuRedo");
        QVERIFY(undo->isEnabled());
        QCOMPARE(undo->text(), QStringLiteral("&Undo Import csv_other_program.csv"));
        undo->trigger();
        QVERIFY(document.image() == edited);
        QVERIFY(AllCells(document.rows()) == edited_cells);
        QCOMPARE(redo->text(), QStringLiteral("&Redo Import csv_other_program.csv"));
        QCOMPARE(undo->text(), QStringLiteral("&Undo Edit Tag"));
        undo->trigger();
        QVERIFY(document.image() == opened);
        QVERIFY(AllCells(document.rows()) == opened_cells);
        QVERIFY(!modified());
        redo->trigger();
        redo->trigger();
        QVERIFY(document.image() == imported);
        QVERIFY(modified());

        // A stock list the same way, named after the list.
        QTimer::singleShot(0, [] {
            auto* d = qobject_cast<StockListDialog*>(QApplication::activeModalWidget());
            QVERIFY(d);
            d->lists()->setCurrentIndex(1);
            d->banks()->setCurrentIndex(4);
            d->accept();
        });
        Action(*form, "mnuImportStock")->trigger();
        QCOMPARE(Q(document.rows().cell(4 * 64 + 1, ColTag)), QStringLiteral("PMR1"));
        QCOMPARE(undo->text(), QStringLiteral("&Undo Import PMR446"));
        undo->trigger();
        QVERIFY(document.image() == imported);
        QCOMPARE(Q(document.rows().cell(4 * 64 + 1, ColTag)), QStringLiteral(""));
    }

    // A list longer than any whole-file read would take imports all the same, its last line
    // (beyond 64 MB, with a UTF-8 label) included, as one undo step.
    void importsAListOfAnySize() {
        openSample();
        TempDir dir;
        const std::string path = dir.file("big.csv");
        const std::string padding(1000, 'x'); // a sixth field, ignored
        int lines = 0;
        {
            std::ofstream out(path, std::ios::binary);
            out << "Ch,MHz,Mode,Pref,Label\r\n";
            for (std::size_t written = 0; written <= kMaxCsvBytes; ++lines) {
                const std::string line = std::to_string(lines % 64) + ",146.52000,NFM,,\"FILL" +
                                         std::to_string(lines % 64) + "\"," + padding + "\r\n";
                out << line;
                written += line.size();
            }
            out << "963,430.02500,WFM,p,\"Z\xC3\xBCrich\"\r\n";
        }
        QVERIFY(std::filesystem::file_size(path) > kMaxCsvBytes);
        const Image before = form->document().image();
        files.openAnswers.push_back(QString::fromStdString(path));
        Action(*form, "mnuImport")->trigger();

        QVERIFY(ui.shown.empty());
        const GridData& grid = form->document().rows();
        QCOMPARE(Q(grid.cell(1, ColTag)), QStringLiteral("FILL0"));
        QCOMPARE(Q(grid.cell(64, ColTag)), QStringLiteral("FILL63"));
        QCOMPARE(Q(grid.cell(64, ColFreq)), QStringLiteral("146.52000"));
        QCOMPARE(ToQt(grid.cell(640, ColTag)), QStringLiteral("Zürich"));
        QCOMPARE(Q(grid.cell(640, ColPref)), QStringLiteral("On"));
        QCOMPARE(StatusLine(*form), QStringLiteral("Imported %1 channels from big.csv; 0 lines "
                                                   "skipped.")
                                        .arg(lines + 1));
        QAction* undo = Action(*form, "mnuUndo");
        QCOMPARE(undo->text(), QStringLiteral("&Undo Import big.csv"));
        undo->trigger();
        QVERIFY(form->document().image() == before);
        QVERIFY(!modified());
    }

    // Import Stock List: the list and bank chosen in the dialog, the question before
    // overwriting channels in use.
    // An import shows its first channel, current, and leaves the keyboard with the grid, also
    // when the focus was on a button beside it.
    void anImportShowsItsFirstChannel() {
        openSample();
        form->resize(800, 600);
        form->show();
        QVERIFY(QTest::qWaitForWindowActive(form.get()));
        GridView& view = form->gridView();
        view.scrollToCell(600, 1);
        Control<QPushButton>(*form, "Command1")->setFocus();
        files.openAnswers.push_back(kData + QStringLiteral("/csv_other_program.csv"));
        Action(*form, "mnuImport")->trigger();
        QCOMPARE(form->document().rows().currentRow, 8);
        const int y = view.rowViewportPosition(7);
        QVERIFY2(y >= 0 && y < view.viewport()->height(), qPrintable(QString::number(y)));
        QVERIFY(view.hasFocus());
    }

    void stockListGoesIntoTheChosenBank() {
        openSample();
        QVERIFY(Action(*form, "mnuImportStock")->isEnabled());
        auto choose = [](int list, int bank, bool ok) {
            QTimer::singleShot(0, [=] {
                auto* d = qobject_cast<StockListDialog*>(QApplication::activeModalWidget());
                QVERIFY(d);
                d->lists()->setCurrentIndex(list);
                d->banks()->setCurrentIndex(bank);
                ok ? d->accept() : d->reject();
            });
        };
        const GridData& grid = form->document().rows();
        // Bank 4 of the sample is empty: no question.
        choose(1, 4, true);
        Action(*form, "mnuImportStock")->trigger();
        QVERIFY(ui.shown.empty());
        QCOMPARE(Q(grid.cell(4 * 64 + 1, ColFreq)), QStringLiteral("446.00625"));
        QCOMPARE(Q(grid.cell(4 * 64 + 1, ColTag)), QStringLiteral("PMR1"));
        QCOMPARE(Q(grid.cell(4 * 64 + 16, ColFreq)), QStringLiteral("446.19375"));
        QCOMPARE(StatusLine(*form),
                 QStringLiteral("Imported 16 channels from PMR446; 0 lines skipped."));
        QCOMPARE(grid.currentRow, 4 * 64 + 1);

        // Again into the same bank: the list takes the bank's empty channels, after the 16 in
        // use, and nothing is asked.
        choose(0, 4, true);
        Action(*form, "mnuImportStock")->trigger();
        QVERIFY(ui.shown.empty());
        QCOMPARE(Q(grid.cell(4 * 64 + 1, ColFreq)), QStringLiteral("446.00625"));
        QCOMPARE(Q(grid.cell(4 * 64 + 17, ColFreq)), QStringLiteral("162.55000"));
        QCOMPARE(Q(grid.cell(4 * 64 + 23, ColTag)).isEmpty(), false);
        QCOMPARE(Q(grid.cell(4 * 64 + 24, ColFreq)), QString());

        // A bank with four empty channels for the seven of the NOAA list: asked how many would
        // be replaced, No the default; No goes back to the dialog with the choices kept (then
        // cancelled there: nothing changed).
        for (int m = 0; m < 64; ++m)
            if (m < 30 || m >= 34) {
                test::EditCell(form->document(), 5 * 64 + 1 + m, ColTag, "KEEP");
                test::EditCell(form->document(), 5 * 64 + 1 + m, ColFreq, "145.00000");
            }
        const std::vector<std::string> before = AllCells(grid);
        ui.answer({MsgResult::No});
        choose(0, 5, true);
        int listAgain = -1, bankAgain = -1;
        ui.whileShown = [&](const QString&) {
            QTimer::singleShot(0, [&] {
                auto* d = qobject_cast<StockListDialog*>(QApplication::activeModalWidget());
                QVERIFY(d);
                listAgain = d->lists()->currentIndex();
                bankAgain = d->banks()->currentIndex();
                d->reject();
            });
        };
        Action(*form, "mnuImportStock")->trigger();
        ui.whileShown = nullptr;
        QCOMPARE(ui.shown.size(), std::size_t{1});
        QVERIFY(ui.shown[0].buttons == MsgButtons::YesNoDefaultNo);
        QCOMPARE(ui.shown[0].text,
                 QStringLiteral("Bank 5 has too few empty channels for the list: 3 channels in use "
                                "would be replaced. Replace them?"));
        QCOMPARE(listAgain, 0);
        QCOMPARE(bankAgain, 5);
        QVERIFY(AllCells(grid) == before);
        // Cancel in the dialog: nothing either.
        choose(0, 5, false);
        Action(*form, "mnuImportStock")->trigger();
        QVERIFY(AllCells(grid) == before);
        // Yes: the four empty channels, then the first three in use, in the list's order.
        ui.answer({MsgResult::Yes});
        choose(0, 5, true);
        Action(*form, "mnuImportStock")->trigger();
        QCOMPARE(Q(grid.cell(5 * 64 + 1, ColFreq)), QStringLiteral("162.55000"));
        QCOMPARE(Q(grid.cell(5 * 64 + 4, ColTag)), QStringLiteral("KEEP"));
        QCOMPARE(Q(grid.cell(5 * 64 + 31, ColFreq)).isEmpty(), false);
        QVERIFY(grid.cell(5 * 64 + 31, ColTag) != "KEEP");
        QVERIFY(grid.cell(5 * 64 + 35, ColTag) == "KEEP");
    }

    // Every shipped list is there as a resource and imports whole.
    void everyStockListResourceImports() {
        QCOMPARE(StockLists().size(), 4);
        for (const auto& stock : StockLists()) {
            std::string text = StockListBytes(stock).toStdString();
            QVERIFY2(!text.empty(), qPrintable(stock.resource));
            DecodeCsvTextInPlace(text);
            const CsvList list = ParseChirpList(text, 1);
            QCOMPARE(list.skipped, 0);
            QVERIFY(list.imported >= 7);
        }
    }
};

QTEST_MAIN(CsvCommandsTest)
#include "csv_commands_qtest.moc"
