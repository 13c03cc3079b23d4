// The File menu's "&Print" and "Export To P&DF...", and the steps they share, open to tests.
#pragma once

#include "printing/print_render.h"

#include <QString>

#include <functional>

class QPagedPaintDevice;

namespace de120 {

class PrinterAccess;
class Workspace;

void InstallPrintCommands(Workspace& workspace);

// The commands behind the entries.
void PrintToDefaultPrinter(Workspace& workspace);
void ExportPdf(Workspace& workspace);
// "Print Pre&view...": the range dialog, then the pages Print would print, in a preview window
// that can print them.
void PrintPreview(Workspace& workspace);

// The job for rows sStart to sEnd of the grid (or those of them in use), landscape, under the
// title "VR-120 Norvane".
PrintJob GridPrintJob(Workspace& workspace, int sStart, int sEnd, bool onlyInUse = false);

// "&Print" on the default printer of printers: the range dialog, then the pages. Without a
// printer, or when the printer fails, a message box says so and nothing more happens.
void PrintToPrinter(Workspace& workspace, PrinterAccess& printers);

// Prints the job on a printer not yet painted on and reports the outcome: the information box
// naming the printer (printerName) under printerTitle, or the failure (printerFailed tells, once
// the pages are drawn, whether the printer reported an error). Returns the pages printed.
int PrintOnPrinter(Workspace& workspace, QPagedPaintDevice& printer,
                   const std::function<bool()>& printerFailed, const PrintJob& job,
                   const QString& printerName, const QString& printerTitle);

} // namespace de120
