// DE120_Norvane: the memory editor's main window.
//   DE120_Norvane [FILE]   opens FILE (a .120 or .tk1 image) at start, as File, Open of it would
#include "shell/about_dialog.h"
#include "shell/ending_signals.h"
#include "shell/main_window.h"
#include "shell/recovery.h"
#include "workspace/qt_seams.h"
#include "workspace/qt_settings_store.h"

#include <QApplication>
#include <QCommandLineParser>
#include <QFileInfo>

#include <cstdio>

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    QApplication::setOrganizationName(QStringLiteral("DE120"));
    QApplication::setApplicationName(QStringLiteral("DE120"));
    QApplication::setApplicationVersion(de120::ProgramVersion());
    // No display name: the platform would add it to every window's title, and the captions
    // ("VR-120 Norvane v1.0 - radio.120", "Comm Port", "Error") are to show as they are.
    QGuiApplication::setDesktopFileName(QStringLiteral("org.de120.Norvane"));

    QCommandLineParser parser;
    parser.setApplicationDescription(
        QStringLiteral("Memory editor for the VR-120 wide-band receiver: reads and writes its "
                       "clone memory over a serial cable and edits its 640 channels."));
    parser.addHelpOption();
    parser.addVersionOption();
    parser.addPositionalArgument(QStringLiteral("file"),
                                 QStringLiteral("A VR-120 image (.120 or .tk1) to open."),
                                 QStringLiteral("[file]"));
    parser.process(app); // --help and --version print and exit; an unknown option is an error
    const QStringList files = parser.positionalArguments();
    // The desktop may pass several files (Exec=DE120_Norvane %F): the window holds one image.
    if (files.size() > 1)
        fprintf(stderr, "%s\n",
                qPrintable(
                    QStringLiteral("Opening %1; one image is open at a time.").arg(files.front())));
    // Before the window exists: it changes to the folder last used.
    const QString file = files.isEmpty() ? QString() : QFileInfo(files.front()).absoluteFilePath();

    de120::QtUi ui;
    de120::QtFileChooser chooser;
    de120::QtSettingsStore settings;
    de120::MainWindow window(ui, chooser, settings);
    // Asked to end from outside (a signal, a console event): the window ends as if closed,
    // keeping unsaved changes for the next start.
    de120::EndingSignals ending;
    QObject::connect(&ending, &de120::EndingSignals::endRequested, &window, [&] {
        de120::KeepChangesAndClose(window, de120::RecoveryFolder());
        ending.handled();
    });
    window.show();
    de120::OfferRecovery(window, ui, de120::RecoveryFolder());
    // Filled before the first paint; a failure is shown over the window, which stays open.
    if (!file.isEmpty()) window.openFile(file);
    return app.exec();
}
