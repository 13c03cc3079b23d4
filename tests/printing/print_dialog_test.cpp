// PrintRangeDialog and the File menu's "&Print" and "Export To P&DF..." driven as a user drives
// them.
#include "printing/print_commands.h"
#include "printing/print_range_dialog.h"
#include "printing/printer_access.h"
#include "shell/main_window.h"
#include "shell/shell_fixture.h"
#include "support/document_edits.h"
#include "support/scripted_ui.h"
#include "support/temp_dir.h"
#include "workspace/workspace.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPrintPreviewDialog>
#include <QPrintPreviewWidget>
#include <QPrinter>
#include <QPrinterInfo>
#include <QProcess>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>
#include <QtTest>
#include <filesystem>

#include <functional>

using namespace de120;
using de120::test::Action;
using de120::test::MemorySettingsStore;
using de120::test::SamplePath;
using de120::test::ScriptedFileChooser;
using de120::test::ScriptedUi;
using de120::test::TempDir;

namespace {

// Runs f once on the next PrintRangeDialog shown modally (checking until exec() has shown it).
// Scoped: a driver whose dialog never came stops with its test.
class OnFrmPrint {
  public:
    // The timer starts here, so the driver must be built before the call that opens the dialog:
    // exec() blocks, and the callback can run only from the event loop inside it. The lambda holds
    // this, which is sound because timer_ is a member and its connection ends with the object.
    explicit OnFrmPrint(std::function<void(PrintRangeDialog&)> f) : f_(std::move(f)) {
        timer_.setInterval(10);
        QObject::connect(&timer_, &QTimer::timeout, [this] {
            // The cast passes over other modal windows, such as a print preview, and polling goes
            // on until a PrintRangeDialog is on top.
            if (auto* d = qobject_cast<PrintRangeDialog*>(QApplication::activeModalWidget())) {
                // Stopped before f_ runs, so that events handled during the clicks in f_ cannot
                // call it a second time. A test that opens the dialog again needs a new
                // OnFrmPrint.
                timer_.stop();
                ran = true;
                f_(*d);
            }
        });
        timer_.start();
    }
    // Set just before f_ is called. Tests check it after the command returns, to tell a dialog
    // that was answered from one that never came.
    bool ran = false;

  private:
    std::function<void(PrintRangeDialog&)> f_;
    QTimer timer_;
};

// The printer module's part played by a PDF-format printer writing pdfPath: a default printer
// (or none), usable or not.
class StandInPrinters : public PrinterAccess {
  public:
    // Left as constructed, it stands for a machine with no printer, as noPrinterSaysSoAndEnds uses
    // it. Filled in, its second text is the printer's name in the messages and its third the title
    // of the success box.
    Printer printer;
    bool usable = true;
    QString pdfPath;
    bool printedOn = false;

    Printer defaultPrinter() override { return printer; }
    // False means the printer could not be used at all and print was never called. An error during
    // printing still returns true: print learns of it through the callback it is given.
    bool printOnDefault(const QString& docName, const PrintFunction& print) override {
        if (!usable) return false;
        QPrinter device(QPrinter::HighResolution);
        device.setOutputFormat(QPrinter::PdfFormat);
        device.setOutputFileName(pdfPath);
        device.setDocName(docName);
        printedOn = true;
        // The callback reads the state of this local device, so it is good only while print runs.
        print(device, [&device] { return device.printerState() == QPrinter::Error; });
        return true;
    }
    void preview(QWidget*, const QString&, const QString&,
                 const std::function<void(QPagedPaintDevice&)>&) override {}
};

// Sets the texts whole, with no key events, so that an empty or too large value such as 900
// reaches the dialog's own clamping. Bank labels follow at once; the range itself is settled on
// OK.
void SetRange(PrintRangeDialog& d, const QString& from, const QString& to) {
    d.firstEdit->setText(from);
    d.lastEdit->setText(to);
}

#ifdef _WIN32
// No poppler on Windows: the page count from the page tree's root, which Qt writes in the clear.
int PdfPages(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) return -1;
    // The class [^>]* keeps the match inside one dictionary, so that /Count is read from the same
    // object as /Type /Pages.
    const QRegularExpression root(QStringLiteral("/Type /Pages\\s[^>]*/Count (\\d+)"));
    // Latin-1 maps each byte to one character, so the binary streams in the file cannot upset the
    // decoding. No match gives -1, the same as a file that cannot be opened.
    const QRegularExpressionMatch m = root.match(QString::fromLatin1(file.readAll()));
    return m.hasMatch() ? m.captured(1).toInt() : -1;
}
#else
// Reads the number after "Pages:" in pdfinfo's output. A file that is missing or is no PDF has no
// such line and gives -1, which keeps it apart from a page count.
int PdfPages(const QString& path) {
    QProcess p;
    p.start(QStringLiteral("pdfinfo"), {path});
    // Also false when pdfinfo could not be started, so a machine without the tool fails the page
    // checks with -1 and does not hang.
    if (!p.waitForFinished(10000)) return -1;
    for (const QString& line : QString::fromUtf8(p.readAllStandardOutput()).split(u'\n'))
        if (line.startsWith(QStringLiteral("Pages:"))) return line.mid(6).trimmed().toInt();
    return -1;
}
#endif

// The -layout option keeps the columns of a printed row on one text line, padded with spaces,
// which is why the patterns below join columns with " +". Failure gives an empty text, so a check
// that something is absent means little unless something else was found first.
QString PdfText(const QString& path) {
    QProcess p;
    p.start(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), path, QStringLiteral("-")});
    p.waitForFinished(10000);
    return QString::fromUtf8(p.readAllStandardOutput());
}

// The printed text is read back with poppler's pdftotext, a Linux tool: on Windows the page
// counts are checked and the texts are left to the Linux run.
#ifdef _WIN32
#define SKIP_PDF_TEXT_ON_WINDOWS() QSKIP("pdftotext reads the printed text on Linux only")
#else
// On Windows QSKIP returns from the test at once, so this belongs after the checks that hold on
// both platforms, and in the test function itself, not in a helper or lambda.
#define SKIP_PDF_TEXT_ON_WINDOWS()
#endif

// A main window holding the sample image, opened through File, Open.
struct Window {
    // These three are declared before form because it is constructed from them: members are built
    // in this order and destroyed in reverse, so they outlive the window.
    ScriptedUi ui;
    ScriptedFileChooser files;
    MemorySettingsStore settings;
    MainWindow form{ui, files, settings};
    Window() { open(SamplePath()); }
    // File, Open with the dialog answering image.
    void open(const QString& image) {
        files.openAnswers.push_back(image);
        form.openImage();
        // Forgets the request made by this opening. The save requests and the messages shown are
        // left alone, so a test that opens a second image still counts those from before.
        files.openRequests.clear();
        // Ends the program here because a QVERIFY would only return from this helper and let the
        // test go on without its image. The path is compared too, since after a failed second
        // opening the first image could still be loaded.
        if (form.mode() != MainWindow::Mode::Loaded || form.currentFilePath() != image)
            qFatal("the image %s did not open", qPrintable(image));
    }
    Workspace& workspace() { return form.workspace(); }
};

} // namespace

// Qt Test runs the private slots as tests, and a slot named with _data supplies the rows for the
// slot of the same name without it. State is built afresh inside each test, so that no test leans
// on one run earlier.
class PrintDialogTest : public QObject {
    Q_OBJECT
  private slots:
    void opensWithTheDefaultRange();
    void keysOtherThanDigitsAreDiscarded();
    void clampRangeText_data();
    void clampRangeText();
    void leavingABoxClampsIt();
    void okGivesTheRange_data();
    void okGivesTheRange();
    void startAfterEndIsRefusedAndTheDialogStays();
    void cancelCloses();
    void rowsShowTheirBankNumbers_data();
    void rowsShowTheirBankNumbers();
    void onlyChannelsInUseIsKept();

    void dateLineTakesTheDesktopFormat_data();
    void dateLineTakesTheDesktopFormat();

    void noPrinterSaysSoAndEnds();
    void printGoesThroughThePrinterModule_data();
    void printGoesThroughThePrinterModule();
    void printerModuleLoadsFromTheProgramsFolder();
    void printMenuEntryRunsThePrintCommand();
    void printsOnAPrinterAndNamesIt();
    void aFailingPrinterIsReported();
    void exportWritesThePagesToPdf();
    void exportAsksBeforeReplacing();
    void exportCancelledWritesNothing();
    void exportFailureIsReported();
    void previewShowsThePagesPrintWouldPrint();
};

// Beside each box its row as the grid numbers it, as the box would be taken on OK.
void PrintDialogTest::rowsShowTheirBankNumbers_data() {
    QTest::addColumn<QString>("from");
    QTest::addColumn<QString>("to");
    QTest::addColumn<QString>("firstBank");
    QTest::addColumn<QString>("lastBank");
    QTest::newRow("default") << "1"
                             << "35"
                             << "Bank 0 - 0"
                             << "Bank 0 - 34";
    // A bank has 64 rows and both numbers count from 0: row n is Bank (n-1)/64 - (n-1)%64. Row 64
    // gives 63/64 = 0 and 63; row 65 gives 64/64 = 1 and 0.
    QTest::newRow("bank edges") << "64"
                                << "65"
                                << "Bank 0 - 63"
                                << "Bank 1 - 0";
    // Row 600 is 599 = 9 * 64 + 23, and row 640, the last, is 639 = 9 * 64 + 63.
    QTest::newRow("last row") << "600"
                              << "640"
                              << "Bank 9 - 23"
                              << "Bank 9 - 63";
    // The labels use the clamped values while the boxes still hold the raw text: empty counts as 1
    // and 900 as 640.
    QTest::newRow("held to the range") << ""
                                       << "900"
                                       << "Bank 0 - 0"
                                       << "Bank 9 - 63";
}
void PrintDialogTest::rowsShowTheirBankNumbers() {
    QFETCH(QString, from);
    QFETCH(QString, to);
    QFETCH(QString, firstBank);
    QFETCH(QString, lastBank);
    ScriptedUi ui;
    PrintRangeDialog d(ui);
    // The dialog is neither shown nor run here, so the labels have to follow the text directly and
    // not wait for a focus change or OK.
    SetRange(d, from, to);
    QCOMPARE(d.firstBank->text(), firstBank);
    QCOMPARE(d.lastBank->text(), lastBank);
}

// "Only channels in use": on for a new user; the choice made is the next dialog's, and the
// pages hold only the rows in use (the sample's 14 channels of rows 1 to 640: one page).
void PrintDialogTest::onlyChannelsInUseIsKept() {
    Window w;
    TempDir dir;
    // Each starts as the opposite of what is expected, so a driver that never ran cannot pass for
    // a right answer.
    bool checkedFirst = false, checkedSecond = true;
    // Runs one whole export: seen receives the state the box opened with, choose the state it is
    // left in. The file name is given without an extension and the export adds .pdf, hence all.pdf
    // and used.pdf below.
    auto exportAll = [&](bool& seen, bool choose) {
        w.files.saveAnswers.push_back(QString::fromStdString(dir.file(choose ? "used" : "all")));
        OnFrmPrint user([&](PrintRangeDialog& shown) {
            // Read before the box is changed, as this is the state remembered from the dialog
            // before.
            seen = shown.onlyInUseBox->isChecked();
            shown.allChoice->setChecked(true);
            shown.onlyInUseBox->setChecked(choose);
            QTest::mouseClick(shown.okButton, Qt::LeftButton);
        });
        ExportPdf(w.workspace());
        // Inside the lambda this returns from the lambda only; the test is marked failed but
        // carries on.
        QVERIFY(user.ran);
    };
    exportAll(checkedFirst, false);
    QVERIFY(checkedFirst);
    // All 640 rows, used or not. The count agrees with 35 rows to a page: 640 / 35 = 18.3, so 19
    // pages.
    QCOMPARE(PdfPages(QString::fromStdString(dir.file("all.pdf"))), 19);
    exportAll(checkedSecond, true);
    // The first export left the box unchecked, and this second dialog must open that way.
    QVERIFY(!checkedSecond);
    QCOMPARE(PdfPages(QString::fromStdString(dir.file("used.pdf"))), 1);
    SKIP_PDF_TEXT_ON_WINDOWS();
    const QString text = PdfText(QString::fromStdString(dir.file("used.pdf")));
    QVERIFY(text.contains(QStringLiteral("Page 1 of 1")));
    // Row 640 is in use, so finding it shows that leaving out unused rows does not cut the range
    // short.
    QVERIFY(QRegularExpression(QStringLiteral("Bank 9 - 63 +LAST")).match(text).hasMatch());
    // Row 8 is unused. Its absence counts for something because the two checks before have shown
    // that the text was really read.
    QVERIFY(!text.contains(QStringLiteral("Bank 0 - 7")));
}

void PrintDialogTest::opensWithTheDefaultRange() {
    ScriptedUi ui;
    PrintRangeDialog d(ui);
    QCOMPARE(d.objectName(), QStringLiteral("frmPrint"));
    QCOMPARE(d.windowTitle(), QStringLiteral("Print to Default Printer..."));
    QCOMPARE(d.rangeChoice->text(), QStringLiteral("Memory Range:"));
    QCOMPARE(d.toLabel->text(), QStringLiteral("to"));
    QCOMPARE(d.allChoice->text(), QStringLiteral("All"));
    QCOMPARE(d.okButton->text(), QStringLiteral("&OK"));
    QCOMPARE(d.cancelButton->text(), QStringLiteral("&Cancel"));
    QCOMPARE(d.firstEdit->text(), QStringLiteral("1"));
    QCOMPARE(d.lastEdit->text(), QStringLiteral("35"));
    QVERIFY(d.rangeChoice->isChecked());
    QVERIFY(!d.allChoice->isChecked());
    // The child widgets can also be found by these object names, apart from the members used
    // above. On failure QVERIFY2 prints the name that was missing.
    for (const char* name :
         {"Option1", "Option2", "Text1", "Text2", "Label1", "Command1", "Command2"})
        QVERIFY2(d.findChild<QWidget*>(QString::fromLatin1(name)), name);
}

void PrintDialogTest::keysOtherThanDigitsAreDiscarded() {
    ScriptedUi ui;
    PrintRangeDialog d(ui);
    // Shown and exposed first, so that the keys go to a visible box as they would from a user.
    d.show();
    QVERIFY(QTest::qWaitForWindowExposed(&d));
    d.firstEdit->clear();
    // Each key is judged alone: of these only 4, 2 and 5 are digits, so the box ends with 425.
    QTest::keyClicks(d.firstEdit, QStringLiteral("4a -2.x,5+"));
    QCOMPARE(d.firstEdit->text(), QStringLiteral("425"));
    // Backspace is no digit but has to get through, or the user could not correct a number.
    QTest::keyClick(d.firstEdit, Qt::Key_Backspace);
    QCOMPARE(d.firstEdit->text(), QStringLiteral("42"));
    // Pasted text is held to digits too.
    d.lastEdit->clear();
    QApplication::clipboard()->setText(QStringLiteral("1e3"));
    d.lastEdit->paste();
    // The paste is refused whole: it is not thinned to 13, as typing the same characters one by
    // one would give.
    QCOMPARE(d.lastEdit->text(), QString());
}

void PrintDialogTest::clampRangeText_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("clamped");
    QTest::newRow("empty") << ""
                           << "1";
    QTest::newRow("zero") << "0"
                          << "1";
    QTest::newRow("one") << "1"
                         << "1";
    QTest::newRow("inside") << "240"
                            << "240";
    // A value within range gives back its text as it stands, and not the number written anew,
    // which would be 7.
    QTest::newRow("leading zeros kept") << "007"
                                        << "007";
    QTest::newRow("last row") << "640"
                              << "640";
    // The first value past the upper limit. Anything above 640 becomes 640, just as empty and 0
    // become 1.
    QTest::newRow("past the last") << "641"
                                   << "640";
    QTest::newRow("500, within 640") << "500"
                                     << "500";
    QTest::newRow("large") << "99999"
                           << "640";
}

void PrintDialogTest::clampRangeText() {
    QFETCH(QString, text);
    QFETCH(QString, clamped);
    QCOMPARE(ClampRangeText(text), clamped);
}

void PrintDialogTest::leavingABoxClampsIt() {
    ScriptedUi ui;
    PrintRangeDialog d(ui);
    d.show();
    // Focus moves between the boxes only in an active window. Without this and the wait, setFocus
    // would send no focus-out event and nothing would be clamped.
    QApplication::setActiveWindow(&d);
    QVERIFY(QTest::qWaitForWindowActive(&d));
    d.firstEdit->setFocus();
    d.firstEdit->setText(QStringLiteral("700"));
    d.lastEdit->setFocus(); // Text1 loses the focus
    QCOMPARE(d.firstEdit->text(), QStringLiteral("640"));
    // An empty box becomes 1 even when it is the end box; it does not fall back to 640 or to the
    // opening 35.
    d.lastEdit->clear();
    d.firstEdit->setFocus();
    QCOMPARE(d.lastEdit->text(), QStringLiteral("1"));
}

void PrintDialogTest::okGivesTheRange_data() {
    QTest::addColumn<bool>("all");
    QTest::addColumn<QString>("from");
    QTest::addColumn<QString>("to");
    QTest::addColumn<int>("start");
    QTest::addColumn<int>("end");
    QTest::newRow("default") << false << "1"
                             << "35" << 1 << 35;
    QTest::newRow("range") << false << "36"
                           << "71" << 36 << 71;
    QTest::newRow("one row") << false << "640"
                             << "640" << 640 << 640;
    // The text is set without leaving the box, so OK has to clamp by itself and not rely on the
    // focus having moved: 999 becomes 640.
    QTest::newRow("end clamped on OK") << false << "600"
                                       << "999" << 600 << 640;
    QTest::newRow("empty start is 1") << false << ""
                                      << "5" << 1 << 5;
    // From 9 to 3 would be refused as a range. With All chosen the boxes are not looked at, and
    // the result is 1 to 640 with no message.
    QTest::newRow("All, whatever the boxes") << true << "9"
                                             << "3" << 1 << 640;
}

void PrintDialogTest::okGivesTheRange() {
    QFETCH(bool, all);
    QFETCH(QString, from);
    QFETCH(QString, to);
    QFETCH(int, start);
    QFETCH(int, end);
    ScriptedUi ui;
    PrintRangeDialog d(ui);
    OnFrmPrint user([&](PrintRangeDialog& shown) {
        SetRange(shown, from, to);
        if (all) shown.allChoice->setChecked(true);
        QTest::mouseClick(shown.okButton, Qt::LeftButton);
    });
    // The driver acts inside this call, which returns once OK has been accepted. The rows are read
    // from the closed dialog afterwards, as the commands' callers need them.
    QCOMPARE(d.exec(), int(QDialog::Accepted));
    QCOMPARE(d.firstRow(), start);
    QCOMPARE(d.lastRow(), end);
    QVERIFY(ui.shown.empty());
}

void PrintDialogTest::startAfterEndIsRefusedAndTheDialogStays() {
    ScriptedUi ui;
    PrintRangeDialog d(ui);
    bool stayedOpen = false;
    OnFrmPrint user([&](PrintRangeDialog& shown) {
        // One row the wrong way round, the smallest range that has to be refused; equal ends are
        // allowed, as the "one row" case shows.
        SetRange(shown, QStringLiteral("72"), QStringLiteral("71"));
        QTest::mouseClick(shown.okButton, Qt::LeftButton);
        // The click is handled before mouseClick returns and the scripted message does not wait
        // for a user, so visibility can be read straight away.
        stayedOpen = shown.isVisible();
        // Mended, OK goes through.
        shown.lastEdit->setText(QStringLiteral("80"));
        // Done in the same callback, because the driver runs only once and exec() would otherwise
        // never return.
        QTest::mouseClick(shown.okButton, Qt::LeftButton);
    });
    QCOMPARE(d.exec(), int(QDialog::Accepted));
    QVERIFY(stayedOpen);
    // Only the refused OK brings a message; the second click goes through silently.
    QCOMPARE(ui.shown.size(), size_t(1));
    QVERIFY(ui.shown[0].text.contains(QStringLiteral("starts after it ends")));
    QCOMPARE(ui.shown[0].icon, MsgIcon::Exclamation);
    QCOMPARE(d.firstRow(), 72);
    QCOMPARE(d.lastRow(), 80);
}

void PrintDialogTest::cancelCloses() {
    ScriptedUi ui;
    PrintRangeDialog d(ui);
    OnFrmPrint user(
        [](PrintRangeDialog& shown) { QTest::mouseClick(shown.cancelButton, Qt::LeftButton); });
    QCOMPARE(d.exec(), int(QDialog::Rejected));
}

void PrintDialogTest::dateLineTakesTheDesktopFormat_data() {
    QTest::addColumn<QString>("locale");
    QTest::addColumn<QString>("text");
    // The short date, and the time with its seconds in the separator the locale writes.
    QTest::newRow("en_US") << "en_US"
                           << "12/31/26 6:05:43 AM";
    QTest::newRow("de_DE") << "de_DE"
                           << "31.12.26 06:05:43";
    QTest::newRow("da_DK, dots") << "da_DK"
                                 << "31.12.2026 06.05.43";
    QTest::newRow("fi_FI, dots") << "fi_FI"
                                 << "31.12.2026 6.05.43";
    // This locale writes minutes without a leading zero, so minute 5 stays a single digit and the
    // seconds are added after the same colon.
    QTest::newRow("yo_NG, single m") << "yo_NG"
                                     << "31/12/2026 6:5:43";
    // The format here already has seconds, and they must not be added twice.
    QTest::newRow("C, seconds already") << "C"
                                        << "31 Dec 2026 06:05:43";
}

void PrintDialogTest::dateLineTakesTheDesktopFormat() {
    QFETCH(QString, locale);
    QFETCH(QString, text);
    // Day 31 cannot be taken for a month, so a swapped order shows. The one-digit hour and minute
    // show whether the locale pads with zeros.
    const QDateTime when(QDate(2026, 12, 31), QTime(6, 5, 43));
    QCOMPARE(GeneralDateText(when, QLocale(locale)), text);
}

void PrintDialogTest::noPrinterSaysSoAndEnds() {
    Window w;
    // Should the range dialog come up wrongly, this closes it, so that the test fails at the check
    // on ran and does not hang.
    OnFrmPrint user([](PrintRangeDialog& shown) { shown.reject(); });
    StandInPrinters none;
    PrintToPrinter(w.workspace(), none);
    QCOMPARE(w.ui.shown.size(), size_t(1));
    QVERIFY(w.ui.shown[0].text.startsWith(QStringLiteral("No printer is installed")));
    QCOMPARE(w.ui.shown[0].icon, MsgIcon::Exclamation);
    // Five of the driver's 10 ms intervals, time enough for it to meet a dialog opened late.
    QTest::qWait(50);
    QVERIFY(!user.ran); // told before any range is asked for
    QVERIFY(!none.printedOn);
    QVERIFY(w.form.isEnabled());
}

// Print on the default printer the module gives: the range asked, then the pages on the printer
// and the box naming it; a printer that cannot be used or that fails is told, once.
void PrintDialogTest::printGoesThroughThePrinterModule_data() {
    QTest::addColumn<bool>("usable");
    QTest::addColumn<QString>("folder"); // where the printer writes, under a fresh folder
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("title");
    QTest::addColumn<int>("pages"); // in the printed file, -1 none
    QTest::newRow("printed") << true << ""
                             << "VR-120 Norvane\r\nPrinting 3 pages to Office"
                             << "Laser 2000" << 3;
    // printOnDefault returns false for this row, so no device is made and no file written.
    QTest::newRow("cannot be used") << false << ""
                                    << "The printer Office cannot be used."
                                    << "Print" << -1;
    // The PDF cannot be opened in a folder that does not exist, so the printer goes into its error
    // state. The reason after the colon is not fixed, so the test compares only the start of the
    // message.
    QTest::newRow("printer error") << true << "no/such/folder"
                                   << "Printing to Office failed: "
                                   << "Print" << -1;
}

void PrintDialogTest::printGoesThroughThePrinterModule() {
    QFETCH(bool, usable);
    QFETCH(QString, folder);
    QFETCH(QString, text);
    QFETCH(QString, title);
    QFETCH(int, pages);
    Window w;
    TempDir dir;
    StandInPrinters printers;
    printers.printer = {false, QStringLiteral("Office"), QStringLiteral("Laser 2000")};
    printers.usable = usable;
    printers.pdfPath = QString::fromStdString(dir.file("out.pdf"));
    if (!folder.isEmpty())
        printers.pdfPath = QString::fromStdString(dir.file(folder.toStdString() + "/out.pdf"));
    OnFrmPrint user([](PrintRangeDialog& d) {
        SetRange(d, QStringLiteral("1"), QStringLiteral("71"));
        // With the box on, the rows not in use would drop out and the 71 rows would no longer fill
        // three pages.
        d.onlyInUseBox->setChecked(false);
        QTest::mouseClick(d.okButton, Qt::LeftButton);
    });
    PrintToPrinter(w.workspace(), printers);
    QVERIFY(user.ran);
    // One message for each outcome: success, a printer that cannot be used, and an error must not
    // be reported twice.
    QCOMPARE(w.ui.shown.size(), size_t(1));
    QVERIFY2(w.ui.shown[0].text.startsWith(text), qPrintable(w.ui.shown[0].text));
    QCOMPARE(w.ui.shown[0].title, title);
    QCOMPARE(w.ui.shown[0].icon, pages > 0 ? MsgIcon::Information : MsgIcon::Exclamation);
    // A positive page count also marks the row that should succeed. In the other two no file may
    // be left at the path.
    QCOMPARE(QFile::exists(printers.pdfPath), pages > 0);
    if (pages > 0) QCOMPARE(PdfPages(printers.pdfPath), pages);
}

// The module is found beside the program (the build, a Windows installation) and gives the
// printers; the window's own program does not load Qt Print Support before it is used.
void PrintDialogTest::printerModuleLoadsFromTheProgramsFolder() {
    QString failure;
    PrinterAccess* printers = LoadPrinterAccess(&failure);
    QVERIFY2(printers, qPrintable(failure));
    QVERIFY(failure.isEmpty());
    // Compared with what Qt itself reports on this machine, so the test holds with or without a
    // printer installed.
    QCOMPARE(printers->defaultPrinter().isNull, QPrinterInfo::defaultPrinter().isNull());
    // The same pointer comes back on the second call, and a null failure argument is accepted.
    QCOMPARE(LoadPrinterAccess(nullptr), printers); // loaded once
}

void PrintDialogTest::printMenuEntryRunsThePrintCommand() {
    // Safe on any machine: with a default printer the range dialog is cancelled, without one the
    // message says so.
    Window w;
    QVERIFY(Action(w.form, "mnuPrint")->isEnabled());
    QString caption;
    OnFrmPrint user([&](PrintRangeDialog& shown) {
        caption = shown.windowTitle();
        QTest::mouseClick(shown.cancelButton, Qt::LeftButton);
    });
    // Returns only when the command is over, as the range dialog runs inside it. This goes through
    // the real printer module, so the outcome depends on the machine.
    Action(w.form, "mnuPrint")->trigger();
    if (QPrinterInfo::defaultPrinter().isNull()) {
        QCOMPARE(w.ui.shown.size(), size_t(1));
        QVERIFY(w.ui.shown[0].text.startsWith(QStringLiteral("No printer is installed")));
        QVERIFY(!user.ran);
    } else {
        QVERIFY(user.ran);
        QCOMPARE(caption, QStringLiteral("Print to Default Printer..."));
        QVERIFY(w.ui.shown.empty());
    }
}

void PrintDialogTest::printsOnAPrinterAndNamesIt() {
    // A PDF-format printer stands in for a real one: the same QPrinter path, checked on paper.
    Window w;
    TempDir dir;
    const QString out = QString::fromStdString(dir.file("printer.pdf"));
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(out);
    // Skips the range dialog and hands over the job for rows 1 to 71 directly. At 35 rows a page
    // that is two full pages and one row on a third. The two last texts are the printer's name for
    // the message and the title of its box.
    const int pages = PrintOnPrinter(
        w.workspace(), printer, [&] { return printer.printerState() == QPrinter::Error; },
        GridPrintJob(w.workspace(), 1, 71), QStringLiteral("Office"), QStringLiteral("Laser 2000"));
    QCOMPARE(pages, 3);
    QCOMPARE(w.ui.shown.size(), size_t(1));
    QCOMPARE(w.ui.shown[0].text, QStringLiteral("VR-120 Norvane\r\nPrinting 3 pages to Office"));
    QCOMPARE(w.ui.shown[0].title, QStringLiteral("Laser 2000"));
    QCOMPARE(w.ui.shown[0].icon, MsgIcon::Information);
    QCOMPARE(PdfPages(out), 3);
    SKIP_PDF_TEXT_ON_WINDOWS();
    // Row 71 is 70 = 64 + 6, the last one asked for, so the job reaches its end row.
    QVERIFY(PdfText(out).contains(QStringLiteral("Bank 1 - 6")));
}

void PrintDialogTest::aFailingPrinterIsReported() {
    Window w;
    TempDir dir;
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(QString::fromStdString(dir.file("no/such/folder/out.pdf")));
    PrintOnPrinter(
        w.workspace(), printer, [&] { return printer.printerState() == QPrinter::Error; },
        GridPrintJob(w.workspace(), 1, 35), QStringLiteral("Office"), QStringLiteral("Laser 2000"));
    QCOMPARE(w.ui.shown.size(), size_t(1));
    QVERIFY(w.ui.shown[0].text.startsWith(QStringLiteral("Printing to Office failed")));
    QCOMPARE(w.ui.shown[0].icon, MsgIcon::Exclamation);
}

void PrintDialogTest::exportWritesThePagesToPdf() {
    Window w;
    TempDir dir;
    // Given without an extension, to show that the export adds .pdf itself.
    const QString chosen = QString::fromStdString(dir.file("channels"));
    w.files.saveAnswers.push_back(chosen);
    QString caption;
    OnFrmPrint user([&](PrintRangeDialog& shown) {
        caption = shown.windowTitle();
        shown.allChoice->setChecked(true);
        shown.onlyInUseBox->setChecked(false);
        QTest::mouseClick(shown.okButton, Qt::LeftButton);
    });
    // A label with a Latin-1 letter, as the grid holds it (single bytes).
    test::EditCell(w.form.document(), 3, ColTag, "\xC4RZTE");
    QVERIFY(Action(w.form, "mnuExportPdf")->isEnabled());
    Action(w.form, "mnuExportPdf")->trigger();

    QCOMPARE(caption, QStringLiteral("Export To PDF..."));
    // One file dialog was enough: the name was free, so it was not asked for again.
    QCOMPARE(w.files.saveRequests.size(), size_t(1));
    QCOMPARE(w.files.saveRequests[0].filters.at(0).pattern, QStringLiteral("*.pdf"));
    const QString out = chosen + QStringLiteral(".pdf");
    QCOMPARE(PdfPages(out), 19);
    // Told in the status line and the log, no box to close.
    QVERIFY(w.ui.shown.empty());
    // The path is shown with the platform's own separators, so the expected text is converted in
    // the same way.
    const QString done = QStringLiteral("Exported 19 pages to ") + QDir::toNativeSeparators(out) +
                         QStringLiteral(".");
    QCOMPARE(test::StatusLine(w.form), done);
    QVERIFY(test::StatusLog(w.form).endsWith(done));
    SKIP_PDF_TEXT_ON_WINDOWS();
    const QString text = PdfText(out);
    QVERIFY(text.contains(w.form.currentFilePath()));
    QVERIFY(text.contains(QStringLiteral("Page 19 of 19")));
    QVERIFY(QRegularExpression(QStringLiteral("Bank 0 - 0 +CALL +146.52000 +NFM +Off"))
                .match(text)
                .hasMatch());
    // The single byte C4 has to come out of the PDF as the Unicode letter U+00C4, not as two
    // characters or a substitute.
    QVERIFY(QRegularExpression(QStringLiteral("Bank 0 - 2 +\u00c4RZTE +162.40075"))
                .match(text)
                .hasMatch());
}

void PrintDialogTest::exportAsksBeforeReplacing() {
    Window w;
    TempDir dir;
    const QString first = QString::fromStdString(dir.file("old.pdf"));
    const QString second = QString::fromStdString(dir.file("new.pdf"));
    test::WriteBytes(first.toStdString(), "keep me");
    // No: another name is asked for, and the existing file stays as it was.
    w.files.saveAnswers = {first, second};
    w.ui.answer({MsgResult::No});
    OnFrmPrint user(
        [](PrintRangeDialog& shown) { QTest::mouseClick(shown.okButton, Qt::LeftButton); });
    ExportPdf(w.workspace());
    QCOMPARE(test::ReadBytes(first.toStdString()), std::string("keep me"));
    // The opening range of 1 to 35 with only the rows in use fits on one page.
    QCOMPARE(PdfPages(second), 1);
    QVERIFY(w.ui.shown[0].text.contains(QStringLiteral("already exists")));

    // The image being edited is not offered for replacing.
    w.ui.shown.clear();
    const QString image = QString::fromStdString(dir.file("radio.120"));
    const std::string imageBytes = test::ReadBytes(SamplePath().toStdString());
    test::WriteBytes(image.toStdString(), imageBytes);
    w.open(image);
    // After the refusal the file dialog comes again, and the empty answer cancels it. Without that
    // second answer the export would have nothing to end on.
    w.files.saveAnswers = {image, std::nullopt};
    OnFrmPrint again(
        [](PrintRangeDialog& shown) { QTest::mouseClick(shown.okButton, Qt::LeftButton); });
    ExportPdf(w.workspace());
    QCOMPARE(test::ReadBytes(image.toStdString()), imageBytes);
    QCOMPARE(w.ui.shown.size(), size_t(1));
    QVERIFY(w.ui.shown[0].text.contains(QStringLiteral("is the image file being edited")));
    // Two requests from the first export and two from this one; opening the image in between
    // clears only the open requests.
    QCOMPARE(w.files.saveRequests.size(), size_t(4)); // asked again after the refusal
    // Nor under another name: a hard link to it is the same file.
    w.ui.shown.clear();
    const std::string hard = dir.file("hard.pdf");
    // The names differ but lead to the same data, so comparing paths would not notice it. Writing
    // here would overwrite the image.
    std::filesystem::create_hard_link(image.toStdString(), hard);
    w.files.saveAnswers = {QString::fromStdString(hard), std::nullopt};
    OnFrmPrint linked(
        [](PrintRangeDialog& shown) { QTest::mouseClick(shown.okButton, Qt::LeftButton); });
    ExportPdf(w.workspace());
    QCOMPARE(test::ReadBytes(image.toStdString()), imageBytes);
    QCOMPARE(w.ui.shown.size(), size_t(1));
    QVERIFY(w.ui.shown[0].text.contains(QStringLiteral("is the image file being edited")));

    // Yes replaces the file.
    w.ui.shown.clear();
    // A single name, since Yes must go on to write the file without asking for another.
    w.files.saveAnswers = {first};
    w.ui.answer({MsgResult::Yes});
    OnFrmPrint third(
        [](PrintRangeDialog& shown) { QTest::mouseClick(shown.okButton, Qt::LeftButton); });
    ExportPdf(w.workspace());
    QCOMPARE(PdfPages(first), 1);
    // The count of one takes the singular, "1 page".
    QCOMPARE(test::StatusLine(w.form),
             QStringLiteral("Exported 1 page to ") + QDir::toNativeSeparators(first) + ".");
}

void PrintDialogTest::exportCancelledWritesNothing() {
    Window w;
    TempDir dir;
    // Cancel in the range dialog: no file dialog.
    OnFrmPrint user(
        [](PrintRangeDialog& shown) { QTest::mouseClick(shown.cancelButton, Qt::LeftButton); });
    ExportPdf(w.workspace());
    // The range comes before the file name, so cancelling it must leave the file dialog unopened.
    QVERIFY(w.files.saveRequests.empty());
    // Cancel in the file dialog, and Cancel at the replace prompt: nothing written.
    const QString existing = QString::fromStdString(dir.file("old.pdf"));
    test::WriteBytes(existing.toStdString(), "keep me");
    w.files.saveAnswers = {std::nullopt};
    OnFrmPrint again(
        [](PrintRangeDialog& shown) { QTest::mouseClick(shown.okButton, Qt::LeftButton); });
    ExportPdf(w.workspace());
    w.files.saveAnswers = {existing};
    // Cancel ends the export, where No would ask for another name; no second name is supplied
    // here.
    w.ui.answer({MsgResult::Cancel});
    OnFrmPrint third(
        [](PrintRangeDialog& shown) { QTest::mouseClick(shown.okButton, Qt::LeftButton); });
    ExportPdf(w.workspace());
    QCOMPARE(test::ReadBytes(existing.toStdString()), std::string("keep me"));
    QCOMPARE(w.ui.shown.size(), size_t(1)); // the replace prompt only
}

void PrintDialogTest::exportFailureIsReported() {
    Window w;
    TempDir dir;
    // The folder does not exist, so the name can be chosen without a replace question and the
    // failure comes only when the file is written.
    w.files.saveAnswers = {QString::fromStdString(dir.file("no/such/folder/out.pdf"))};
    OnFrmPrint user(
        [](PrintRangeDialog& shown) { QTest::mouseClick(shown.okButton, Qt::LeftButton); });
    ExportPdf(w.workspace());
    QCOMPARE(w.ui.shown.size(), size_t(1));
    QVERIFY(w.ui.shown[0].text.startsWith(QStringLiteral("Error ")));
    QCOMPARE(w.ui.shown[0].title, QStringLiteral("Error"));
}

void PrintDialogTest::previewShowsThePagesPrintWouldPrint() {
    Window w;
    // Rows 1 to 130 of the sample: the pages the PDF of the same job has.
    QByteArray pdf;
    // Rendered to memory with no dialog or printer, as the measure for the preview below.
    const PrintOutcome expected =
        RenderPdf(pdf, w.form.document().rows(), GridPrintJob(w.workspace(), 1, 130));
    // More than one page is required, so that a preview stuck at its first page cannot match by
    // chance.
    QVERIFY(expected.ok() && expected.pages > 1);
    OnFrmPrint range([](PrintRangeDialog& d) {
        SetRange(d, QStringLiteral("1"), QStringLiteral("130"));
        // The expected job above covers the whole range, so the preview must not leave out unused
        // rows.
        d.onlyInUseBox->setChecked(false);
        QTest::mouseClick(d.okButton, Qt::LeftButton);
    });
    int previewPages = -1;
    QTimer watch;
    watch.setInterval(10);
    // Works beside the range driver: each timer casts to its own kind of dialog and ignores the
    // other's, so the range is answered first and then the preview.
    QObject::connect(&watch, &QTimer::timeout, [&] {
        auto* d = qobject_cast<QPrintPreviewDialog*>(QApplication::activeModalWidget());
        if (!d) return;
        auto* view = d->findChild<QPrintPreviewWidget*>();
        // The preview can be on screen before its pages have been laid out, so a count of 0 means
        // try again at the next tick.
        if (!view || view->pageCount() == 0) return;
        watch.stop();
        previewPages = view->pageCount();
        // The count is taken first, as closing the dialog ends its event loop and lets trigger()
        // below return.
        d->reject();
    });
    watch.start();
    Action(w.form, "mnuPrintPreview")->trigger();
    QVERIFY(range.ran);
    QCOMPARE(previewPages, expected.pages);
    QVERIFY(w.ui.shown.empty());

    // Cancelled in the range dialog: no preview.
    OnFrmPrint cancel(
        [](PrintRangeDialog& d) { QTest::mouseClick(d.cancelButton, Qt::LeftButton); });
    bool previewShown = false;
    QTimer watch2;
    watch2.setInterval(10);
    QObject::connect(&watch2, &QTimer::timeout, [&] {
        // If a preview does appear it is noted and closed, so the test fails at the last check and
        // does not wait for ever.
        if (auto* d = qobject_cast<QPrintPreviewDialog*>(QApplication::activeModalWidget())) {
            previewShown = true;
            d->reject();
        }
    });
    watch2.start();
    Action(w.form, "mnuPrintPreview")->trigger();
    // Shows that the range dialog really came and was cancelled; without it the missing preview
    // would prove nothing.
    QVERIFY(cancel.ran);
    QVERIFY(!previewShown);
}

// Supplies main() with the application object the widgets need. The moc output is included after
// it because the Q_OBJECT class is defined in this source file and not in a header.
QTEST_MAIN(PrintDialogTest)
#include "print_dialog_test.moc"
