// The File menu's "&Print" and "Export To P&DF...", and the steps they share, open to tests.
#pragma once

#include "printing/print_render.h"

#include <QString>

class QPrinter;
class QPrinterInfo;

namespace de120 {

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

// "&Print" on a given printer: the range dialog, then the pages. Without a printer, or when the
// printer fails, a message box says so and nothing more happens.
void PrintToPrinter(Workspace& workspace, const QPrinterInfo& printer);

// Prints the job on a printer not yet painted on and reports the outcome: the information box
// naming the printer (printerName) under printerTitle, or the failure. Returns the pages printed.
int PrintOnPrinter(Workspace& workspace, QPrinter& printer, const PrintJob& job,
                   const QString& printerName, const QString& printerTitle);

} // namespace de120
