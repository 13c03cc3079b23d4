// Takes the guide's screenshots from the program's own window: the main window with an image
// open, the same in a dark palette, the empty window at first start, the port dialog and two
// images open in tabs, one of them changed.
//   de120_screenshots IMAGE OUT_DIR
#include "editor/grid_view.h"
#include "screenshot_support.h"
#include "shell/main_window.h"
#include "shell/port_dialog.h"
#include "shell/view_menu.h"
#include "support/document_edits.h"
#include "workspace/qt_seams.h"

#include <QApplication>
#include <QDir>
#include <QPalette>
#include <QStyle>
#include <QStyleFactory>
#include <QTemporaryDir>
#include <QTest>

#include <cstdio>

// Works on copies of the given image in a temporary folder and takes the same two main window
// pictures, empty and with the image open, in a light and then a dark round. The light round goes
// on to the port dialog and to a second main window with two files open. Each main window gets
// in-memory settings, so none depends on the user's own. A failed picture does not stop the run
// but makes the exit code 1; wrong arguments give 2.
int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    if (argc != 3) {
        std::fprintf(stderr, "usage: de120_screenshots IMAGE OUT_DIR\n");
        return 2;
    }
    QApplication::setStyle(QStyleFactory::create(QStringLiteral("Fusion")));
    const QString image = QFileInfo(QString::fromLocal8Bit(argv[1])).absoluteFilePath();
    const QDir out(QString::fromLocal8Bit(argv[2]));
    QDir().mkpath(out.path());
    const QString shown = QStringLiteral("radio.120");
    QTemporaryDir folder;
    // The copy has a fixed name, so the window shows radio.120 whatever the given file is called.
    QFile::copy(image, folder.filePath(shown));

    de120::QtUi ui;
    de120::QtFileChooser files;
    bool ok = true;
    for (bool dark : {false, true}) {
        QApplication::setPalette(dark ? de120::DarkPalette()
                                      : QApplication::style()->standardPalette());
        {
            // The inner block destroys the empty window and its settings before the next window is
            // made.
            de120::shots::ScratchSettings settings;
            de120::MainWindow empty(ui, files, settings);
            ok &= de120::shots::Save(empty,
                                     out.filePath(dark ? QStringLiteral("window-empty-dark.png")
                                                       : QStringLiteral("window-empty.png")));
        }
        de120::shots::ScratchSettings settings;
        de120::MainWindow window(ui, files, settings);
        window.openFile(folder.filePath(shown));
        window.gridView().setFocus();
        ok &= de120::shots::Save(window, out.filePath(dark ? QStringLiteral("window-dark.png")
                                                           : QStringLiteral("window.png")));
        if (!dark) {
            // Set before the dialog is built from these settings, and equal to the first port in
            // the list below. The main window's picture is already saved by now.
            settings.set(QStringLiteral("CommPort"), QStringLiteral("/dev/ttyUSB0"));
            // The ports are passed in as a fixed list, so the picture does not depend on the
            // devices of the machine it is taken on.
            de120::PortDialog port(settings, &window,
                                   QList<de120::SystemPort>{
                                       {QStringLiteral("/dev/ttyUSB0"),
                                        QStringLiteral("FT232R USB UART"), QStringLiteral("FTDI")},
                                       {QStringLiteral("/dev/ttyS0"), QString()}});
            ok &= de120::shots::Save(port, out.filePath(QStringLiteral("port-dialog.png")));
            // A club's list open beside the receiver's image, a tag changed in it.
            const QString club = QStringLiteral("club.120");
            // The same image under a second name gives the second tab a file of its own.
            QFile::copy(image, folder.filePath(club));
            // New settings keep the port chosen above out of this window.
            de120::shots::ScratchSettings tabSettings;
            de120::MainWindow tabs(ui, files, tabSettings);
            tabs.openFile(folder.filePath(shown));
            tabs.openFile(folder.filePath(club));
            de120::test::EditCell(tabs.document(), 3, de120::ColTag, "CLUB");
            // Handles the events the edit has queued, so that the window is up to date before it
            // takes the focus and is saved.
            QApplication::processEvents();
            tabs.gridView().setFocus();
            ok &= de120::shots::Save(tabs, out.filePath(QStringLiteral("window-tabs.png")));
        }
    }
    return ok ? 0 : 1;
}
