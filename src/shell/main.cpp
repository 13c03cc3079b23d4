// DE120_Norvane: the memory editor's main window.
#include "shell/form1.h"
#include "shell/qt_seams.h"

#include <QApplication>

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    QApplication::setOrganizationName(QStringLiteral("DE120"));
    QApplication::setApplicationName(QStringLiteral("DE120"));
    QApplication::setApplicationDisplayName(QStringLiteral("VR-120 Norvane"));

    de120::QtUi ui;
    de120::QtFileChooser files;
    de120::QtSettingsStore settings;
    de120::Form1 window(ui, files, settings);
    window.show();
    return app.exec();
}
