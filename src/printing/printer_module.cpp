// The printer module: PrinterAccess on Qt Print Support. Loaded by the window when printing is
// first used (printer_access.cpp).
#include "printing/printer_access.h"

#include <QPrintPreviewDialog>
#include <QPrinter>
#include <QPrinterInfo>

namespace {

// Keeps no state of its own: defaultPrinter and printOnDefault each look the default printer up
// again.
class QtPrinterAccess : public de120::PrinterAccess {
  public:
    Printer defaultPrinter() override {
        const QPrinterInfo info = QPrinterInfo::defaultPrinter();
        Printer printer;
        printer.isNull = info.isNull();
        printer.name = info.printerName();
        printer.title = info.description();
        if (printer.title.isEmpty()) printer.title = info.makeAndModel();
        if (printer.title.isEmpty()) printer.title = info.printerName();
        return printer;
    }

    bool printOnDefault(const QString& docName, const PrintFunction& print) override {
        QPrinter printer(QPrinterInfo::defaultPrinter(), QPrinter::HighResolution);
        if (!printer.isValid()) return false;
        printer.setDocName(docName);
        printer.setColorMode(QPrinter::Color);
        // With full page off, the painter's origin is the corner of the printable area, not of the
        // paper.
        printer.setFullPage(false);
        // The check refers to the local printer, so print may call it only while it runs and must
        // not keep it for later.
        print(printer, [&printer] { return printer.printerState() == QPrinter::Error; });
        return true;
    }

    void preview(QWidget* parent, const QString& objectName, const QString& title,
                 const std::function<void(QPagedPaintDevice&)>& paint) override {
        // The dialog can live on the stack because exec returns only once it is closed; until then
        // paint, captured by reference below, stays valid too.
        QPrintPreviewDialog dialog(parent);
        dialog.setObjectName(objectName);
        dialog.setWindowTitle(title);
        QObject::connect(&dialog, &QPrintPreviewDialog::paintRequested, &dialog,
                         [&](QPrinter* printer) { paint(*printer); });
        dialog.exec();
    }
};

} // namespace

extern "C" Q_DECL_EXPORT de120::PrinterAccess* de120_printer_access() {
    // One object for the life of the module, made on the first call. The caller gets a plain
    // pointer that it must not delete.
    static QtPrinterAccess access;
    return &access;
}
