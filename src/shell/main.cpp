// DE120_Norvane: the memory editor's main window.
#include "shell/main_window.h"
#include "workspace/qt_seams.h"
#include "workspace/qt_settings_store.h"

#include <QApplication>

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    QApplication::setOrganizationName(QStringLiteral("DE120"));
    QApplication::setApplicationName(QStringLiteral("DE120"));
    // No display name: the platform would add it to every window's title, and the captions
    // ("VR-120 Norvane v1.0 - radio.120", "Comm Port", "Error") are to show as they are.

    de120::QtUi ui;
    de120::QtFileChooser files;
    de120::QtSettingsStore settings;
    de120::MainWindow window(ui, files, settings);
    window.show();
    return app.exec();
}
