// Gantrel: copies the two control components into the system folder and registers them, or
// unregisters and removes them.
#include "installer/installer_window.h"

#include <QApplication>

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("Gantrel"));
    gantrel::InstallerWindow form;
    form.show();
    return app.exec();
}
