// The File menu's "&Print" and "Export To P&DF..." (declared in shell/feature_commands.h), and
// the steps they share, open to tests.
#pragma once

#include "printing/print_render.h"

#include <QString>

class QPrinter;
class QPrinterInfo;

namespace de120 {

class MainWindow;

// The job for rows sStart to sEnd of the main grid, landscape, under the title "VR-120 Norvane".
PrintJob GridPrintJob(const MainWindow& form, int sStart, int sEnd);

// "&Print" on a given printer: the range dialog, then the pages. Without a printer, or when the
// printer fails, a message box says so and nothing more happens.
void PrintToPrinter(MainWindow& form, const QPrinterInfo& printer);

// Prints the job on a printer not yet painted on and reports the outcome: the information box
// naming the printer (printerName) under printerTitle, or the failure. Returns the pages printed.
int PrintOnPrinter(MainWindow& form, QPrinter& printer, const PrintJob& job, const QString& printerName,
                   const QString& printerTitle);

} // namespace de120
