// DE120_Norvane: the memory editor's main window.
//   DE120_Norvane [FILE]   opens FILE (a .120 or .tk1 image) at start, as File, Open of it would
#include "qtcore/qt_settings_store.h"
#include "qtcore/translations.h"
#include "shell/about_dialog.h"
#include "shell/ending_signals.h"
#include "shell/main_window.h"
#include "shell/recovery.h"
#include "workspace/qt_seams.h"

#include <QApplication>
#include <QCommandLineParser>
#include <QFileInfo>

#include <cstdio>
#include <cstring>

namespace {

void SetProgramNames() {
    QCoreApplication::setOrganizationName(QStringLiteral("DE120"));
    QCoreApplication::setApplicationName(QStringLiteral("DE120"));
    QCoreApplication::setApplicationVersion(de120::ProgramVersion());
}

// What --help says of the program and its one argument.
void DescribeCommandLine(QCommandLineParser& parser) {
    parser.setApplicationDescription(
        QStringLiteral("Memory editor for the VR-120 wide-band receiver: reads and writes its "
                       "clone memory over a serial cable and edits its 640 channels."));
    parser.addPositionalArgument(QStringLiteral("file"),
                                 QStringLiteral("A VR-120 image (.120 or .tk1) to open."),
                                 QStringLiteral("[file]"));
}

// --help or --version among the options (before a "--").
bool AsksForInformation(int argc, char* argv[]) {
    for (int i = 1; i < argc && std::strcmp(argv[i], "--") != 0; ++i)
        for (const char* option : {"--help", "-h", "-?", "--help-all", "--version", "-v"})
            if (std::strcmp(argv[i], option) == 0) return true;
    return false;
}

// --help and --version answered before the window system is reached, so that they work without
// a display: they print and exit 0.
void AnswerInformation(int argc, char* argv[]) {
    QCoreApplication app(argc, argv);
    SetProgramNames();
    QCommandLineParser parser;
    const QCommandLineOption help = parser.addHelpOption();
    const QCommandLineOption version = parser.addVersionOption();
    DescribeCommandLine(parser);
    parser.parse(app.arguments()); // options of the window system are no error here
    if (parser.isSet(version)) parser.showVersion();
    if (parser.isSet(help) || parser.isSet(QStringLiteral("help-all"))) parser.showHelp(0);
}

} // namespace

int main(int argc, char* argv[]) {
    if (AsksForInformation(argc, argv)) AnswerInformation(argc, argv);
    QApplication app(argc, argv);
    SetProgramNames();
    // No display name: the platform would add it to every window's title, and the captions
    // ("VR-120 Norvane v1.0 - radio.120", "Comm Port", "Error") are to show as they are.
    QGuiApplication::setDesktopFileName(QStringLiteral("org.de120.Norvane"));
    // The language chosen in Settings, else the system's; a change takes effect at the next start.
    de120::QtSettingsStore settings;
    de120::InstallTranslations(app, de120::ChosenLocale(settings));

    QCommandLineParser parser;
    parser.addHelpOption();
    parser.addVersionOption();
    DescribeCommandLine(parser);
    parser.process(app); // --help and --version print and exit; an unknown option is an error
    const QStringList files = parser.positionalArguments();
    // The desktop may pass several files (Exec=DE120_Norvane %F): each opens in a tab. Made
    // absolute before the window exists: it changes to the folder last used.
    QStringList named;
    for (const QString& file : files)
        named << QFileInfo(file).absoluteFilePath();

    de120::QtUi ui;
    de120::QtFileChooser chooser;
    de120::MainWindow window(ui, chooser, settings);
    // Asked to end from outside (a signal, a console event): the window ends as if closed,
    // keeping unsaved changes for the next start.
    de120::EndingSignals ending;
    QObject::connect(&ending, &de120::EndingSignals::endRequested, &window, [&] {
        de120::KeepChangesAndClose(window, de120::RecoveryFolder());
        ending.handled();
    });
    window.show();
    // The images open at the last close, then the changes kept from a program ended from
    // outside (over their files), then the files named, the last of them shown.
    window.reopenImages();
    de120::OfferRecovery(window, ui, de120::RecoveryFolder());
    // Filled before the first paint; a failure is shown over the window, which stays open.
    for (const QString& file : named)
        window.openFile(file);
    return app.exec();
}
