#include "printing/print_commands.h"

#include "files/image_file.h"
#include "printing/print_range_dialog.h"
#include "shell/feature_commands.h"
#include "shell/main_window.h"
#include "shell/qt_text.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QPrinter>
#include <QPrinterInfo>

#include <optional>
#include <utility>

namespace de120 {

namespace {

const QString kTitle = QStringLiteral("VR-120 Norvane");
const QString kExportTitle = QStringLiteral("Export To PDF");

// The rows chosen in PrintRangeDialog, or nothing when it was cancelled.
std::optional<std::pair<int, int>> AskRange(MainWindow& form, const QString& caption) {
    PrintRangeDialog dialog(form.ui(), &form, caption);
    if (dialog.exec() != QDialog::Accepted) return std::nullopt;
    return std::make_pair(dialog.firstRow(), dialog.lastRow());
}

// Printing holds the user-interface thread; the cursor says so.
class WaitCursor {
  public:
    WaitCursor() { QApplication::setOverrideCursor(Qt::WaitCursor); }
    ~WaitCursor() { QApplication::restoreOverrideCursor(); }
    WaitCursor(const WaitCursor&) = delete;
    WaitCursor& operator=(const WaitCursor&) = delete;
};

QString PagesText(const QString& sTitle, int pages, const QString& where) {
    return sTitle + QStringLiteral("\r\nPrinting %1 pages to ").arg(pages) + where;
}

// The PDF file to write, asked with the save dialog; nothing when the user gives up.
std::optional<QString> AskPdfPath(MainWindow& form) {
    FileDialogRequest request;
    request.title = kExportTitle;
    request.filters = {{QStringLiteral("PDF Files (*.pdf)"), QStringLiteral("*.pdf")},
                       {QStringLiteral("All Files (*.*)"), QStringLiteral("*.*")}};
    request.filterIndex = 1;
    request.hideReadOnly = true;
    if (!form.CurrentFilePath.isEmpty())
        request.initialDir = QFileInfo(form.CurrentFilePath).absolutePath();
    for (;;) {
        const std::optional<QString> chosen = form.fileChooser().GetSaveFileName(request);
        if (!chosen || chosen->isEmpty()) return std::nullopt;
        const QString path = PathFromCore(AddExtensionIfNoDot(PathToCore(*chosen), ".pdf"));
        if (!QFileInfo::exists(path)) return path;
        // The image being edited is never replaced by its own printout.
        if (!form.CurrentFilePath.isEmpty() &&
            QFileInfo(path).canonicalFilePath() ==
                QFileInfo(form.CurrentFilePath).canonicalFilePath()) {
            form.ui().MsgBox(QDir::toNativeSeparators(path) +
                                 QStringLiteral(" is the image file being edited.\r\nChoose "
                                                "another name for the PDF file."),
                             kExportTitle, MsgButtons::Ok, MsgIcon::Exclamation);
            continue;
        }
        const MsgResult answer =
            form.ui().MsgBox(QDir::toNativeSeparators(path) +
                                 QStringLiteral(" already exists.\r\nDo you want to replace it?"),
                             kExportTitle, MsgButtons::YesNoCancel, MsgIcon::Exclamation);
        if (answer == MsgResult::Yes) return path;
        if (answer != MsgResult::No) return std::nullopt;
        // No: choose another name.
    }
}

} // namespace

PrintJob GridPrintJob(const MainWindow& form, int sStart, int sEnd) {
    PrintJob job;
    job.sTitle = kTitle;
    job.filePath = QDir::toNativeSeparators(form.CurrentFilePath); // as the user knows it
    job.pHorizontal = true;
    job.sStart = sStart;
    job.sEnd = sEnd;
    return job;
}

int PrintOnPrinter(MainWindow& form, QPrinter& printer, const PrintJob& job, const QString& printerName,
                   const QString& printerTitle) {
    PrintOutcome outcome;
    {
        WaitCursor wait;
        printer.setDocName(job.sTitle);
        printer.setColorMode(QPrinter::Color);
        printer.setFullPage(false);
        outcome = PrintGrid(printer, form.grid(), job);
        if (outcome.ok() && printer.printerState() == QPrinter::Error)
            outcome.error = QStringLiteral("The printer reported an error.");
    }
    if (!outcome.ok()) {
        form.ui().MsgBox(QStringLiteral("Printing to %1 failed: %2\r\n%3 of the pages were sent "
                                        "to the printer.")
                             .arg(printerName, outcome.error)
                             .arg(outcome.pages),
                         QStringLiteral("Print"), MsgButtons::Ok, MsgIcon::Exclamation);
        return outcome.pages;
    }
    form.ui().MsgBox(PagesText(job.sTitle, outcome.pages, printerName), printerTitle,
                     MsgButtons::Ok, MsgIcon::Information);
    return outcome.pages;
}

void PrintToPrinter(MainWindow& form, const QPrinterInfo& info) {
    // Told before the range is asked for: without a printer there is nothing to choose.
    if (info.isNull()) {
        form.ui().MsgBox(QStringLiteral("No printer is installed, or none is set as the default "
                                        "printer.\r\nThe channel list can be saved with Export "
                                        "To PDF instead."),
                         QStringLiteral("Print"), MsgButtons::Ok, MsgIcon::Exclamation);
        return;
    }
    const auto range = AskRange(form, QStringLiteral("Print to Default Printer..."));
    if (!range) return;
    QPrinter printer(info, QPrinter::HighResolution);
    if (!printer.isValid()) {
        form.ui().MsgBox(QStringLiteral("The printer %1 cannot be used.").arg(info.printerName()),
                         QStringLiteral("Print"), MsgButtons::Ok, MsgIcon::Exclamation);
        return;
    }
    QString title = info.description();
    if (title.isEmpty()) title = info.makeAndModel();
    if (title.isEmpty()) title = info.printerName();
    PrintOnPrinter(form, printer, GridPrintJob(form, range->first, range->second),
                   info.printerName(), title);
}

void PrintCommand(MainWindow& form) {
    PrintToPrinter(form, QPrinterInfo::defaultPrinter());
}

void ExportPdfCommand(MainWindow& form) {
    const auto range = AskRange(form, QStringLiteral("Export To PDF..."));
    if (!range) return;
    const std::optional<QString> path = AskPdfPath(form);
    if (!path) return;
    const PrintJob job = GridPrintJob(form, range->first, range->second);
    PrintOutcome outcome;
    {
        WaitCursor wait;
        outcome = WritePdf(*path, form.grid(), job);
    }
    if (!outcome.ok()) {
        if (outcome.error.startsWith(QStringLiteral("Error ")))
            ShowErrorText(form.ui(), outcome.error);
        else
            form.ui().MsgBox(outcome.error, kExportTitle, MsgButtons::Ok, MsgIcon::Exclamation);
        return;
    }
    form.ui().MsgBox(PagesText(job.sTitle, outcome.pages, QDir::toNativeSeparators(*path)),
                     kExportTitle, MsgButtons::Ok, MsgIcon::Information);
}

} // namespace de120
