// Takes the guide's pictures of the table import (and its filters), the channel check, the write
// preview and the band map (light and dark) from the program's own windows, with the test image.
//   de120_lists_screenshots IMAGE OUT_DIR
#include "bandmap/band_map_widget.h"
#include "check/check_window.h"
#include "check/write_preview_commands.h"
#include "screenshot_support.h"
#include "shell/main_window.h"
#include "shell/view_menu.h"
#include "tables/table_import_dialog.h"
#include "workspace/qt_seams.h"

#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QDockWidget>
#include <QDoubleSpinBox>
#include <QFile>
#include <QLineEdit>
#include <QListWidget>
#include <QMessageBox>
#include <QStyle>
#include <QStyleFactory>
#include <QTemporaryDir>
#include <QTest>

#include <cstdio>

namespace {

// Writes two built-in CSV tables and a copy of the given image to a temporary folder, opens them
// in the program's windows and saves each window as a PNG. The loop makes a light and a dark
// round, each with a new main window and new settings; the import, check and preview pictures
// belong to the light round alone. Order matters there: the mistakes are planted before the check
// opens, and the preview's extra channels are added after the check is saved, so they stay out of
// its picture. The light band map is then taken from a document that holds both edits.
const char* kTable =
    "Frequency Output,Frequency Input,FCC Callsign,Agency/Category,Description,Alpha Tag,"
    "PL Tone,Mode,Class Station Type,Tag\r\n"
    "154.4300,,KA2201,County Fire,Fire Dispatch,CO FIRE DISP,,FMN,BM,Fire Dispatch\r\n"
    "147.0600,147.6600,W0ABC,Amateur,Hilltop Repeater,Hilltop,,FM DMR,RM,Ham\r\n"
    "162.4000,,,NOAA,Weather,\xC3\x9C"
    "berlingen,,N/A,,Weather\r\n"
    "154.2800,,KA2201,County Fire,Fireground 1,CO FIRE FG1,,FMN,BM,Fire-Tac\r\n"
    "851.0125,,WQAB123,Sheriff,Dispatch,SO DISP,,P25,BM,Law Dispatch\r\n"
    "155.3400,,KA4410,County EMS,EMS to Hospital,CO EMS HOSP,,FMN,BM,EMS-Tac\r\n"
    "146.5200,,,Amateur,National Simplex,2M CALL,,FM,,Ham\r\n"
    "121.5000,,,Aviation,Guard,GUARD,,AM,,Aircraft\r\n"
    "460.0250,,WQC456,City Police,Dispatch,PD DISP,,DMR,BM,Law Dispatch\r\n"
    "162.5500,,,NOAA,Weather,WX7,,FM,,Weather\r\n";

// A RepeaterBook export around Boulder, Colorado: uses, positions and modes.
const char* kRepeaters =
    "State,County,Location,Call,Output Freq,Input Freq,Offset,Uplink Tone,Use,Status,Lat,Long,"
    "Modes\r\n"
    "Colorado,Boulder,Boulder,W0DK,146.7000,146.1000,-0.6 MHz,100.0,OPEN,On-air,40.0150,"
    "-105.2705,FM\r\n"
    "Colorado,Boulder,Nederland,K0NED,447.5750,442.5750,-5 MHz,100.0,OPEN,On-air,39.9614,"
    "-105.5108,FM DMR\r\n"
    "Colorado,Jefferson,Golden,N0GLD,145.3400,144.7400,-0.6 MHz,103.5,CLOSED,On-air,39.7555,"
    "-105.2211,FM\r\n"
    "Colorado,Larimer,Fort Collins,W0FC,449.8250,444.8250,-5 MHz,100.0,PRIVATE,Off-air,40.5853,"
    "-105.0844,FM\r\n"
    "Colorado,El Paso,Colorado Springs,K0CS,146.9700,146.3700,-0.6 MHz,107.2,OPEN,On-air,"
    "38.8339,-104.8214,FM\r\n"
    "Colorado,Boulder,Longmont,W0LM,147.2700,147.8700,+0.6 MHz,100.0,OPEN,On-air,40.1672,"
    "-105.1019,Analog/P25\r\n"
    "Colorado,Boulder,Lyons,K0LY,446.9000,441.9000,-5 MHz,,OPEN,On-air,40.2247,-105.2714,DMR\r\n"
    "Colorado,Boulder,Ward,K0WD,145.2200,144.6200,-0.6 MHz,88.5,OPEN,On-air,40.0722,-105.5086,"
    "FM\r\n"
    "Colorado,Jefferson,Evergreen,W0EV,147.1500,147.7500,+0.6 MHz,,PRIVATE,On-air,39.6333,"
    "-105.3172,FM\r\n";

} // namespace

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    // QApplication has already taken its own options, such as -platform, out of argc, so this
    // counts the program's name and the two paths.
    if (argc != 3) {
        std::fprintf(stderr, "usage: de120_lists_screenshots IMAGE OUT_DIR\n");
        return 2;
    }
    // The style is set before the loop because the light round takes its palette from the current
    // style.
    QApplication::setStyle(QStyleFactory::create(QStringLiteral("Fusion")));
    const QString image = QFileInfo(QString::fromLocal8Bit(argv[1])).absoluteFilePath();
    const QDir out(QString::fromLocal8Bit(argv[2]));
    QDir().mkpath(out.path());
    QTemporaryDir folder;
    // The window opens this copy, and the folder is deleted with its contents when main returns.
    // The given image itself is only read.
    QFile::copy(image, folder.filePath(QStringLiteral("radio.120")));
    QFile table(folder.filePath(QStringLiteral("county.csv")));
    table.open(QIODevice::WriteOnly);
    // The bytes go out as they are, with the \r\n line ends and the UTF-8 escapes. The literal is
    // split after \x9C because the "be" that follows would otherwise be read as more hex digits.
    table.write(kTable);
    // Closing flushes the buffer, so the whole table is on disk before the import dialog opens it.
    table.close();
    QFile repeaters(folder.filePath(QStringLiteral("repeaters.csv")));
    repeaters.open(QIODevice::WriteOnly);
    repeaters.write(kRepeaters);
    repeaters.close();

    de120::QtUi ui;
    de120::QtFileChooser files;
    // Results are gathered with &=, which still makes each later call after a failure, so one
    // picture that fails does not stop the rest.
    bool ok = true;
    for (bool dark : {false, true}) {
        QApplication::setPalette(dark ? de120::DarkPalette()
                                      : QApplication::style()->standardPalette());
        // Declared before the window that is given it, so it is destroyed after that window.
        de120::shots::ScratchSettings settings(9000);
        de120::MainWindow window(ui, files, settings);
        window.openFile(folder.filePath(QStringLiteral("radio.120")));
        de120::Workspace& workspace = window.workspace();
        de120::shots::PlantMistakes(window.document());
        if (!dark) {
            de120::TableImportDialog dialog(workspace);
            dialog.openFile(folder.filePath(QStringLiteral("county.csv")));
            ok &= de120::shots::Save(dialog, out.filePath(QStringLiteral("import-channels.png")));
            dialog.close();

            // The filters: the open repeaters within 30 km of Boulder, nearest first.
            de120::TableImportDialog near(workspace);
            near.openFile(folder.filePath(QStringLiteral("repeaters.csv")));
            auto* values = near.findChild<QListWidget*>(QStringLiteral("ImportChoiceValues"));
            // The blank in "OPEN " makes the match end at the whole word. Rows that begin
            // otherwise, such as CLOSED or PRIVATE, are unchecked.
            for (int i = 0; values && i < values->count(); ++i)
                if (!values->item(i)->text().startsWith(QStringLiteral("OPEN ")))
                    values->item(i)->setCheckState(Qt::Unchecked);
            if (auto* km = near.findChild<QDoubleSpinBox*>(QStringLiteral("ImportWithinKm")))
                km->setValue(30);
            if (auto* point = near.findChild<QLineEdit*>(QStringLiteral("ImportPoint")))
                point->setText(QStringLiteral("40.015, -105.27"));
            // Switched on last, when distance and point are both set. By the table's positions,
            // Colorado Springs is open but some 130 km away, so the distance drops it; Golden lies
            // about 29 km away, so only its CLOSED use keeps it out.
            if (auto* box = near.findChild<QCheckBox*>(QStringLiteral("ImportNear")))
                box->setChecked(true);
            ok &=
                de120::shots::Save(near, out.filePath(QStringLiteral("import-channels-near.png")));
            near.close();

            de120::CheckWindow check(workspace);
            // The window lives on the stack. With this attribute on, close() would have Qt delete
            // an object that was not made with new.
            check.setAttribute(Qt::WA_DeleteOnClose, false);
            ok &= de120::shots::Save(check, out.filePath(QStringLiteral("check-channels.png")));
            check.close();

            // The write preview against the image as it was read (the sample).
            QFile read(image);
            read.open(QIODevice::ReadOnly);
            // At most kImageSize bytes are read, which bounds the copy below. If the file is
            // shorter, the rest of received keeps its initial zeros.
            const QByteArray bytes = read.read(de120::kImageSize);
            de120::Image received{};
            std::copy(bytes.begin(), bytes.end(), received.begin());
            // This changes the open document, not the file, so received has neither these channels
            // nor the mistakes planted earlier, and the preview has differences to list.
            window.document().edit("Plant", [](de120::Image& im) {
                for (int m = 10; m < 14; ++m) {
                    de120::SetMemByte(im, 2, m, 0);
                    // For m from 10 to 13 this gives 472.5625 to 475.5625, with the tags FRS10 to
                    // FRS13 below.
                    de120::SetMemFreq(im, 2, m, std::to_string(462 + m) + ".5625");
                    de120::SetMemTag(im, 2, m, "FRS" + std::to_string(m));
                    de120::SetMode(im, 2, m, "NFM");
                }
            });
            // The box is shown by Save and not run with exec(), which would wait here for an
            // answer.
            QMessageBox box(
                QMessageBox::Question, QStringLiteral("Write Preview"),
                de120::WritePreviewText(de120::PreviewWrite(received, window.document().image())),
                QMessageBox::Ok | QMessageBox::Cancel, &window);
            ok &= de120::shots::Save(box, out.filePath(QStringLiteral("write-preview.png")));
            box.close();
        }
        // The map is opened through its menu action before the sizes are set, since resizeDocks
        // needs the dock in the layout. The action must keep this object name, as the pointer is
        // used directly.
        window.findChild<QAction*>(QStringLiteral("mnuBandMap"))->trigger();
        window.resize(1000, 860);
        // The whole map in the picture: the dock as high as its lanes need, as a user drags it.
        if (auto* dock = window.findChild<QDockWidget*>(QStringLiteral("BandMapDock")))
            window.resizeDocks({dock}, {static_cast<int>(de120::BandMapMinimumHeight()) + 60},
                               Qt::Vertical);
        ok &= de120::shots::Save(window, out.filePath(dark ? QStringLiteral("band-map-dark.png")
                                                           : QStringLiteral("band-map.png")));
    }
    return ok ? 0 : 1;
}
