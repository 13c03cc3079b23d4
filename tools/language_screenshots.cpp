// Takes the guide's screenshots of the window in German and in Japanese: the main window with
// an image open, the read's instructions and the channel check's findings, in each language (its
// own and Qt's translations).
//   de120_language_screenshots IMAGE OUT_DIR
#include "check/check_window.h"
#include "editor/grid_view.h"
#include "qtcore/qt_text.h"
#include "qtcore/translations.h"
#include "screenshot_support.h"
#include "shell/main_window.h"
#include "transfer/transfer_texts.h"
#include "workspace/qt_seams.h"

#include <QApplication>
#include <QDir>
#include <QLibraryInfo>
#include <QMessageBox>
#include <QStyleFactory>
#include <QTemporaryDir>
#include <QTest>
#include <QTranslator>

#include <cstdio>

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    if (argc != 3) {
        std::fprintf(stderr, "usage: de120_language_screenshots IMAGE OUT_DIR\n");
        return 2;
    }
    QApplication::setStyle(QStyleFactory::create(QStringLiteral("Fusion")));
    const QString image = QFileInfo(QString::fromLocal8Bit(argv[1])).absoluteFilePath();
    const QDir out(QString::fromLocal8Bit(argv[2]));
    QDir().mkpath(out.path());
    const QString shown = QStringLiteral("radio.120");
    QTemporaryDir folder;
    QFile::copy(image, folder.filePath(shown));

    de120::QtUi ui;
    de120::QtFileChooser files;
    bool ok = true;
    for (const QString& lang : {QStringLiteral("de"), QStringLiteral("ja")}) {
        QTranslator own, qt;
        ok &= own.load(QStringLiteral(":/i18n/de120_") + lang);
        QCoreApplication::installTranslator(&own);
        if (qt.load(QStringLiteral("qtbase_") + lang,
                    QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
            QCoreApplication::installTranslator(&qt);
        {
            de120::shots::ScratchSettings settings;
            de120::MainWindow window(ui, files, settings);
            window.openFile(folder.filePath(shown));
            window.gridView().setFocus();
            ok &=
                de120::shots::Save(window, out.filePath(QStringLiteral("window-%1.png").arg(lang)));

            // The box the read begins with, as the window shows it.
            QMessageBox box(&window);
            box.setWindowTitle(de120::FromTranslated(
                de120::TransferTitle(de120::TransferKind::Read, de120::QtTranslator())));
            box.setText(de120::FromTranslated(
                de120::ReadInstructions(de120::FrontEnd::Window, de120::QtTranslator())));
            box.setStandardButtons(QMessageBox::Ok | QMessageBox::Cancel);
            ok &= de120::shots::Save(
                box, out.filePath(QStringLiteral("read-instructions-%1.png").arg(lang)));
            box.close();

            // The check's findings, worded by the core in the language.
            de120::shots::PlantMistakes(window.document());
            de120::CheckWindow check(window.workspace());
            check.setAttribute(Qt::WA_DeleteOnClose, false);
            ok &= de120::shots::Save(
                check, out.filePath(QStringLiteral("check-channels-%1.png").arg(lang)));
            check.close();
        }
        QCoreApplication::removeTranslator(&qt);
        QCoreApplication::removeTranslator(&own);
    }
    return ok ? 0 : 1;
}
