/*
 * Carries out printing, print preview and PDF export of the document's grid rows. Each command
 * asks for a range with AskRange, turns it into a job with GridPrintJob and has the pages drawn
 * from that; a failure comes back in a PrintOutcome and ends in a message box. Printing and
 * preview fetch the printer module through Printers before asking for the range, while the export
 * does without it and asks for a file name after the range. A cancelled dialog ends the command
 * silently.
 */
#include "printing/print_commands.h"

#include "files/image_file.h"
#include "files/same_file.h"
#include "printing/print_range_dialog.h"
#include "printing/printer_access.h"
#include "qtcore/qt_text.h"
#include "qtcore/settings_keys.h"
#include "workspace/drawn_icons.h"
#include "workspace/workspace.h"

#include <QAction>
#include <QApplication>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <optional>
#include <utility>

namespace de120 {

namespace {

// Heads the printed pages, names the job handed to the printer and opens the box shown after
// printing.
const QString kTitle = QStringLiteral("VR-120 Norvane");
// A function rather than a constant: the text is looked up at each call, with the translators
// installed by then. A constant here would be set before main could install one.
QString ExportTitle() {
    return QCoreApplication::translate("Printing", "Export To PDF");
}

// Both rows count from 1 and are included. AskRange fills them from an accepted dialog, so first
// is not greater than last.
struct PrintChoice {
    int first = 0, last = 0;
    bool onlyInUse = true;
};

// The rows chosen in PrintRangeDialog, or nothing when it was cancelled. The choice of "Only
// channels in use" is kept for the next time.
std::optional<PrintChoice> AskRange(Workspace& workspace, const QString& caption) {
    PrintRangeDialog dialog(workspace.ui(), workspace.window(), caption,
                            settings::kPrintOnlyInUse.read(workspace.settings()));
    // Leaving here on cancel keeps the stored choice as it was, even if the box was ticked or
    // cleared in the meantime.
    if (dialog.exec() != QDialog::Accepted) return std::nullopt;
    settings::kPrintOnlyInUse.write(workspace.settings(), dialog.onlyInUse());
    return PrintChoice{dialog.firstRow(), dialog.lastRow(), dialog.onlyInUse()};
}

// Printing holds the user-interface thread; the cursor says so.
class WaitCursor {
  public:
    // Qt keeps override cursors on a stack, so this call needs exactly one restore. The destructor
    // gives it on the way out of the scope, and copying is ruled out because a copy would restore
    // a second time.
    WaitCursor() { QApplication::setOverrideCursor(Qt::WaitCursor); }
    ~WaitCursor() { QApplication::restoreOverrideCursor(); }
    WaitCursor(const WaitCursor&) = delete;
    WaitCursor& operator=(const WaitCursor&) = delete;
};

// The count picks the plural form and replaces %n; where is appended afterwards, so a percent sign
// in a printer's name is not taken for a placeholder. With 3 pages the second line reads "Printing
// 3 pages to " and the name.
QString PagesText(const QString& sTitle, int pages, const QString& where) {
    return sTitle +
           QCoreApplication::translate("Printing", "\r\nPrinting %n pages to ", nullptr, pages) +
           where;
}

// The image file as the user knows it, or empty.
QString ImageFileName(Workspace& workspace) {
    return PathFromCore(workspace.document().path());
}

// The PDF file to write, asked with the save dialog; nothing when the user gives up.
std::optional<QString> AskPdfPath(Workspace& workspace) {
    // One request serves each round of the loop below, which ends with a name that is free, a name
    // confirmed for replacement, or no name.
    FileDialogRequest request;
    request.title = ExportTitle();
    request.filters = {
        {QCoreApplication::translate("Printing", "PDF Files (*.pdf)"), QStringLiteral("*.pdf")},
        {QCoreApplication::translate("Printing", "All Files (*.*)"), QStringLiteral("*.*")}};
    request.filterIndex = 1;
    request.hideReadOnly = true;
    // The dialog starts in the image's folder; for a document without a path the request keeps its
    // default.
    if (!ImageFileName(workspace).isEmpty())
        request.initialDir = QFileInfo(ImageFileName(workspace)).absolutePath();
    for (;;) {
        const std::optional<QString> chosen = workspace.fileChooser().GetSaveFileName(request);
        if (!chosen || chosen->isEmpty()) return std::nullopt;
        // The extension is settled before the checks below, so that they look at the name that
        // will be written and not at the one typed.
        const QString path = PathFromCore(AddExtensionIfNoDot(PathToCore(*chosen), ".pdf"));
        if (!QFileInfo::exists(path)) return path;
        // The image being edited is never replaced by its own printout.
        if (!ImageFileName(workspace).isEmpty() &&
            IsSameFile(PathToCore(path), workspace.document().path())) {
            workspace.ui().MsgBox(QDir::toNativeSeparators(path) +
                                      QCoreApplication::translate(
                                          "Printing", " is the image file being edited.\r\nChoose "
                                                      "another name for the PDF file."),
                                  ExportTitle(), MsgButtons::Ok, MsgIcon::Exclamation);
            continue;
        }
        // Yes takes the name and No asks for another; Cancel, or whatever else the box returns,
        // gives up the export.
        const MsgResult answer = workspace.ui().MsgBox(
            QDir::toNativeSeparators(path) +
                QCoreApplication::translate("Printing",
                                            " already exists.\r\nDo you want to replace it?"),
            ExportTitle(), MsgButtons::YesNoCancel, MsgIcon::Exclamation);
        if (answer == MsgResult::Yes) return path;
        if (answer != MsgResult::No) return std::nullopt;
        // No: choose another name.
    }
}

} // namespace

// The rows are taken over unchecked; a range that yields no pages is reported later by PrintGrid.
// dateText stays empty, which makes PrintGrid print the current date and time.
PrintJob GridPrintJob(Workspace& workspace, int sStart, int sEnd, bool onlyInUse) {
    PrintJob job;
    job.sTitle = kTitle;
    job.filePath = QDir::toNativeSeparators(ImageFileName(workspace)); // as the user knows it
    job.pHorizontal = true;
    job.sStart = sStart;
    job.sEnd = sEnd;
    job.onlyInUse = onlyInUse;
    return job;
}

int PrintOnPrinter(Workspace& workspace, QPagedPaintDevice& printer,
                   const std::function<bool()>& printerFailed, const PrintJob& job,
                   const QString& printerName, const QString& printerTitle) {
    // Declared outside the block because it is read after the wait cursor is gone: the block ends
    // before a message box opens, so the user answers it with the normal cursor.
    PrintOutcome outcome;
    {
        WaitCursor wait;
        outcome = PrintGrid(printer, workspace.document().rows(), job);
        // The printer is asked only after drawing went well, so that a more exact error from
        // PrintGrid is not overwritten. The page count stays as it was.
        if (outcome.ok() && printerFailed())
            outcome.error =
                QCoreApplication::translate("Printing", "The printer reported an error.");
    }
    // The count in the box is of pages completed before the failure: if the device refuses to
    // start page 3, PaintPages stops with pages at 2, and 2 is both shown and returned.
    if (!outcome.ok()) {
        workspace.ui().MsgBox(
            QCoreApplication::translate("Printing",
                                        "Printing to %1 failed: %2\r\n%3 of the pages were sent "
                                        "to the printer.")
                .arg(printerName, outcome.error)
                .arg(outcome.pages),
            QCoreApplication::translate("Printing", "Print"), MsgButtons::Ok, MsgIcon::Exclamation);
        return outcome.pages;
    }
    workspace.ui().MsgBox(PagesText(job.sTitle, outcome.pages, printerName), printerTitle,
                          MsgButtons::Ok, MsgIcon::Information);
    return outcome.pages;
}

void PrintToPrinter(Workspace& workspace, PrinterAccess& printers) {
    // Told before the range is asked for: without a printer there is nothing to choose.
    const PrinterAccess::Printer printer = printers.defaultPrinter();
    // The printer's name and title are held in the local copy, which serves the job's messages as
    // well as the one after printOnDefault.
    if (printer.isNull) {
        workspace.ui().MsgBox(
            QCoreApplication::translate("Printing",
                                        "No printer is installed, or none is set as the default "
                                        "printer.\r\nThe channel list can be saved with Export "
                                        "To PDF instead."),
            QCoreApplication::translate("Printing", "Print"), MsgButtons::Ok, MsgIcon::Exclamation);
        return;
    }
    const auto range =
        AskRange(workspace, QCoreApplication::translate("Printing", "Print to Default Printer..."));
    if (!range) return;
    const PrintJob job = GridPrintJob(workspace, range->first, range->last, range->onlyInUse);
    // The callback captures locals by reference, so it has to run before printOnDefault returns.
    // Failures while drawing are told inside it by PrintOnPrinter; the returned flag covers a
    // printer that could not be used. The page count is not needed here and is dropped.
    const bool usable = printers.printOnDefault(
        job.sTitle, [&](QPagedPaintDevice& device, const std::function<bool()>& printerFailed) {
            PrintOnPrinter(workspace, device, printerFailed, job, printer.name, printer.title);
        });
    if (!usable)
        workspace.ui().MsgBox(
            QCoreApplication::translate("Printing", "The printer %1 cannot be used.")
                .arg(printer.name),
            QCoreApplication::translate("Printing", "Print"), MsgButtons::Ok, MsgIcon::Exclamation);
}

namespace {

// The printers and the preview, loaded with Qt Print Support on first use; when they cannot be
// loaded, a message box under title says why and nothing is printed.
PrinterAccess* Printers(Workspace& workspace, const QString& title) {
    QString failure;
    // The pointer is borrowed: the commands use it without deleting it, and must test it for null
    // first. On failure the reason is taken from the string passed in.
    PrinterAccess* printers = LoadPrinterAccess(&failure);
    if (!printers)
        workspace.ui().MsgBox(
            QCoreApplication::translate(
                "Printing", "Printing is not available: its module could not be loaded.\r\n%1")
                .arg(failure),
            title, MsgButtons::Ok, MsgIcon::Exclamation);
    return printers;
}

} // namespace

void PrintToDefaultPrinter(Workspace& workspace) {
    // A null pointer ends the command here, the reason having been told by Printers.
    if (PrinterAccess* printers =
            Printers(workspace, QCoreApplication::translate("Printing", "Print")))
        PrintToPrinter(workspace, *printers);
}

void ExportPdf(Workspace& workspace) {
    const auto range =
        AskRange(workspace, QCoreApplication::translate("Printing", "Export To PDF..."));
    if (!range) return;
    // The file name is asked before anything is rendered, so giving up at this point costs no work
    // and leaves the files alone. The check of "Only channels in use" has been stored by then.
    const std::optional<QString> path = AskPdfPath(workspace);
    if (!path) return;
    const PrintJob job = GridPrintJob(workspace, range->first, range->last, range->onlyInUse);
    PrintOutcome outcome;
    {
        WaitCursor wait;
        // WritePdf renders the whole document in memory and writes the file only when that
        // succeeded, so a failed rendering leaves the file about to be replaced untouched.
        outcome = WritePdf(*path, workspace.document().rows(), job);
    }
    if (!outcome.ok()) {
        // Two kinds of failure: fileError is set when writing the file failed, otherwise error
        // holds the text from rendering, such as a range with no channel in use.
        if (outcome.fileError)
            ShowError(workspace.ui(), *outcome.fileError);
        else
            workspace.ui().MsgBox(outcome.error, ExportTitle(), MsgButtons::Ok,
                                  MsgIcon::Exclamation);
        return;
    }
    // Told in the status line and the log: nothing waits for the user.
    const QString done =
        TranslatedCount(
            "Printing",
            {"Exported 1 page to %1.", QT_TRANSLATE_N_NOOP("Printing", "Exported %n pages to %1.")},
            outcome.pages)
            .arg(QDir::toNativeSeparators(*path));
    workspace.setStatus(done);
    workspace.appendLog(done);
}

void PrintPreview(Workspace& workspace) {
    const QString title = QCoreApplication::translate("Printing", "Print Preview");
    PrinterAccess* printers = Printers(workspace, title);
    if (!printers) return;
    const auto range =
        AskRange(workspace, QCoreApplication::translate("Printing", "Print Preview..."));
    if (!range) return;
    const PrintJob job = GridPrintJob(workspace, range->first, range->last, range->onlyInUse);
    // A reference, not a copy: the callback reads the rows as they are when it runs.
    const GridData& grid = workspace.document().rows();
    QString failure;
    // The callback draws the same job each time it is called and notes an error instead of opening
    // a box in the middle of painting. What it noted is shown once preview has returned, which
    // also keeps the captured locals alive for it.
    printers->preview(workspace.window(), QStringLiteral("PrintPreview"), title,
                      [&](QPagedPaintDevice& printer) {
                          const PrintOutcome outcome = PrintGrid(printer, grid, job);
                          if (!outcome.ok()) failure = outcome.error;
                      });
    if (!failure.isEmpty())
        workspace.ui().MsgBox(
            QCoreApplication::translate("Printing", "The preview could not be made: ") + failure,
            title, MsgButtons::Ok, MsgIcon::Exclamation);
}

// The actions hold the workspace by reference, so it must outlive them. The three entries share
// one menu slot and the same need for a loaded image, on which the commands rely without checking
// it themselves.
void InstallPrintCommands(Workspace& workspace) {
    QAction* print =
        workspace.addAction(MenuSlot::FilePrint, QStringLiteral("mnuPrint"),
                            QCoreApplication::translate("Printing", "&Print"), Needs::ImageLoaded,
                            [&workspace] { PrintToDefaultPrinter(workspace); });
    // Takes the platform's whole list of shortcuts for printing rather than a single fixed key.
    print->setShortcuts(QKeySequence::keyBindings(QKeySequence::Print));
    print->setIcon(DrawnIcon(DrawnIconKind::Print));
    QAction* preview =
        workspace.addAction(MenuSlot::FilePrint, QStringLiteral("mnuPrintPreview"),
                            QCoreApplication::translate("Printing", "Print Pre&view..."),
                            Needs::ImageLoaded, [&workspace] { PrintPreview(workspace); });
    preview->setIcon(DrawnIcon(DrawnIconKind::PrintPreview));
    workspace.addAction(MenuSlot::FilePrint, QStringLiteral("mnuExportPdf"),
                        QCoreApplication::translate("Printing", "Export To P&DF..."),
                        Needs::ImageLoaded, [&workspace] { ExportPdf(workspace); });
}

} // namespace de120
