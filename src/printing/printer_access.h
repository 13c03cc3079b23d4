// What printing needs of Qt Print Support (the printers, a printer to paint on, the preview
// window), kept in a module of its own that is loaded when printing is first used: the window's
// start does not load Qt Print Support. Nothing but Qt types crosses the module's edge.
#pragma once

#include <QString>

#include <functional>

class QPagedPaintDevice;
class QWidget;

namespace de120 {

class PrinterAccess {
  public:
    // The default printer; isNull when none is installed or set as the default.
    struct Printer {
        bool isNull = true;
        QString name;  // "Office"
        QString title; // its description, else its make and model, else its name
    };
    virtual ~PrinterAccess() = default;
    virtual Printer defaultPrinter() = 0;
    // Runs print on the default printer at high resolution in colour, the document named
    // docName; printerFailed tells, once the pages are drawn, whether the printer reported an
    // error. False, print not run, when the printer cannot be used.
    using PrintFunction =
        std::function<void(QPagedPaintDevice& printer, const std::function<bool()>& printerFailed)>;
    virtual bool printOnDefault(const QString& docName, const PrintFunction& print) = 0;
    // The preview window over parent, modal until closed; paint draws the pages each time the
    // window asks for them (and for a printer when the user prints from it).
    virtual void preview(QWidget* parent, const QString& objectName, const QString& title,
                         const std::function<void(QPagedPaintDevice&)>& paint) = 0;
};

// The module's printer access, loaded on the first call from the program's folder or, once
// installed, its library folder; nullptr when it cannot be loaded, with the loader's reason in
// failure.
PrinterAccess* LoadPrinterAccess(QString* failure);

} // namespace de120

// The module's one entry.
extern "C" using De120PrinterAccessEntry = de120::PrinterAccess * (*)();
