/*
 * Loads the printer module at most once and remembers the result, success or failure, in function
 * statics that later calls return straight away.
 */
#include "printing/printer_access.h"

#include <QCoreApplication>
#include <QDir>
#include <QLibrary>

namespace de120 {

PrinterAccess* LoadPrinterAccess(QString* failure) {
    static PrinterAccess* access = nullptr;
    static QString reason;
    static bool tried = false;
    if (!tried) {
        // Set before the search, so a failed search is not repeated: later calls give nullptr and
        // the same reason.
        tried = true;
        // Only the program's own folders are looked in: beside the program (the build, the
        // Windows installation), then its library folder once installed.
        const QString base = QCoreApplication::applicationDirPath();
        QStringList folders{base};
#ifdef DE120_PRINTER_MODULE_INSTALLED
        folders.append(QDir::cleanPath(base + QStringLiteral("/") +
                                       QStringLiteral(DE120_PRINTER_MODULE_INSTALLED)));
#endif
        for (const QString& folder : folders) {
            // Letting this QLibrary go out of scope does not unload the module, so the pointer
            // kept in access stays valid.
            QLibrary module(folder + QStringLiteral("/de120_printer"));
            if (!module.load()) {
                // The first failure's text is kept; a second folder that also fails to load does
                // not replace it.
                if (reason.isEmpty()) reason = module.errorString();
                continue;
            }
            const auto entry =
                reinterpret_cast<De120PrinterAccessEntry>(module.resolve("de120_printer_access"));
            if (entry) access = entry();
            if (access) break;
            reason = module.errorString();
        }
    }
    if (!access && failure) *failure = reason;
    return access;
}

} // namespace de120
