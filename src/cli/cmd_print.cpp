// de120 print: the printed channel list of an image, as a PDF file. Runs in de120-print, the
// helper that de120 starts for this command, so that only printing loads Qt Gui.
#include "cli/cli_command.h"
#include "cli/helper_gui.h"

#include "files/image_file.h"
#include "grid/grid_mapping.h"
#include "printing/print_render.h"
#include "qtcore/qt_text.h"
#include "qtcore/translations.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <iostream>

namespace de120::cli {

namespace {

// A row number 1..640, or the row as the grid numbers it ("Bank 2 - 5").
bool ParseRow(const std::string& text, int& row) {
    row = ParsePrintRow(text);
    return row != 0;
}

} // namespace

int PrintToPdf(const Args& given) {
    // Only the channels in use, as the window prints for a new user, unless --empty-rows.
    Args args;
    PrintJob job;
    job.onlyInUse = true;
    for (const std::string& a : given) {
        if (a == "--empty-rows")
            job.onlyInUse = false;
        else
            args.push_back(a);
    }
    if (args.size() != 2 && args.size() != 4) return kExitUsage;
    job.pHorizontal = true;
    if (args.size() == 4) {
        if (!ParseRow(args[2], job.sStart) || !ParseRow(args[3], job.sEnd)) {
            std::cerr << Say(TerminalTranslator(), "CliHelp",
                             QT_TRANSLATE_NOOP("CliHelp", "de120: START and END are channel rows "
                                                          "1 to 640 or \"Bank 0 - 0\" to \"Bank "
                                                          "9 - 63\""))
                      << '\n';
            return kExitUsage;
        }
        if (job.sStart > job.sEnd) {
            std::cerr << "de120: START " << job.sStart << " lies after END " << job.sEnd << '\n';
            return kExitUsage;
        }
    }

    const Result<Image> opened = ReadImageFile(args[0]);
    if (!opened) return Fail(opened.error());
    Image mem = *opened;
    GridData grid;
    ImageToGrid(grid, mem);

    // Fonts and the PDF writer need a GUI application (without a window).
    const std::unique_ptr<QGuiApplication> app = StartHelperGui();

    // The file name line gives the image's full path, as the window prints the file it opened.
    job.filePath = QDir::toNativeSeparators(
        QDir::cleanPath(QFileInfo(PathFromCore(args[0])).absoluteFilePath()));
    const std::string out = AddExtensionIfNoDot(args[1], ".pdf");
    // A slip of the arguments must not turn the image file into a PDF.
    if (ReplacesAnInput(out, {args[0]})) return kExitFailure;
    const PrintOutcome outcome = WritePdf(PathFromCore(out), grid, job);
    if (outcome.fileError) return Fail(outcome.fileError->text());
    if (!outcome.ok()) return Fail(outcome.error.toStdString());
    return kExitOk;
}

} // namespace de120::cli
