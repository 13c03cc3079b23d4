// Painting the printed channel list on a printer or into a PDF: the pages come from the layout
// in page_layout.h; this side turns twips into device pixels and draws with QPainter.
#pragma once

#include "files/file_error.h"
#include "grid/grid_data.h"
#include "printing/page_layout.h"

#include <QByteArray>
#include <QDateTime>
#include <QFont>
#include <QLocale>
#include <QString>

#include <optional>

class QPagedPaintDevice;
class QPaintDevice;

namespace de120 {

// The face every text of the page is printed in: the system's face for its user interface where
// it scales smoothly and draws a backslash as one (a Japanese face draws a yen sign), else the
// first such face of Segoe UI, Arial, Tahoma, DejaVu Sans, Liberation Sans, Noto Sans or any
// other installed.
QString PageFace();
// The layout's fonts and texts as Qt hands them to a device: PageFace() at the layout's size and
// weight (the layout's face names are those of a system long gone).
QFont ToQFont(const FontSpec& font);
QString ToQString(const std::string& text, TextEncoding encoding);

// Widths as the device prints them, in twips.
MeasureText DeviceMeasure(QPaintDevice& device);

// The date and time as the desktop writes them: its short date and its time with seconds.
QString GeneralDateText(const QDateTime& when, const QLocale& locale = QLocale::system());

// What to print: a range of grid rows under a title, with the current file's name.
struct PrintJob {
    QString sTitle = QStringLiteral("VR-120 Norvane");
    QString filePath; // CurrentFilePath; empty before any file is opened or saved
    QString dateText; // empty: GeneralDateText of now
    bool pHorizontal = true;
    int sStart = kPrintFirstRow;
    int sEnd = kPrintLastRow;
    bool onlyInUse = false; // only the rows holding a channel in use
};

struct PrintOutcome {
    int pages = 0;
    QString error;                  // what went wrong on the device; empty on success
    std::optional<Error> fileError; // the PDF file could not be written
    bool ok() const { return error.isEmpty() && !fileError; }
};

// Sets the device's orientation, lays the rows out on its printable area and paints every page.
// The device must not be painted on yet. On a device that fails (cannot start, cannot take a
// new page) the outcome names the failure.
PrintOutcome PrintGrid(QPagedPaintDevice& device, const GridData& grid, const PrintJob& job);

// The same pages as a PDF document in memory: A4, or US letter where the locale measures in
// inches, with quarter-inch margins.
PrintOutcome RenderPdf(QByteArray& pdf, const GridData& grid, const PrintJob& job);

// RenderPdf written to path. The file is replaced only once the whole document is ready, so a
// failure leaves an existing file as it was. A failure to write gives the program's error form.
PrintOutcome WritePdf(const QString& path, const GridData& grid, const PrintJob& job);

} // namespace de120
