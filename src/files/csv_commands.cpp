#include "files/csv_commands.h"

#include "files/chirp_csv.h"
#include "files/csv_format.h"
#include "files/csv_merge.h"
#include "files/image_file.h"
#include "files/same_file.h"
#include "files/stock_lists.h"
#include "grid/grid_mapping.h"
#include "qtcore/qt_text.h"
#include "workspace/workspace.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace de120 {

namespace {

// The reader the import uses, as the window installed it.
ListFileReader listReader = &ReadCsvListFile;

FileDialogRequest CsvDialog(const QString& title) {
    FileDialogRequest request;
    request.title = title;
    request.filters = {
        {QCoreApplication::translate("CsvCommands", "CSV Files (*.csv)"), QStringLiteral("*.csv")},
        {QCoreApplication::translate("CsvCommands", "All Files (*.*)"), QStringLiteral("*.*")}};
    request.filterIndex = 1;
    request.initialDir = QString(); // the process's current directory
    request.hideReadOnly = true;
    return request;
}

} // namespace

void ImportCsv(Workspace& workspace) {
    Document& document = workspace.document();
    // Import merges into loaded data; before anything is loaded the grid is not copied into the
    // image, so the merged lines would vanish at once (the menu entry is disabled then).
    if (!document.loaded()) return;
    const auto chosen = workspace.fileChooser().GetOpenFileName(
        CsvDialog(QCoreApplication::translate("CsvCommands", "Import CSV")));
    if (!chosen || chosen->isEmpty()) return;
    ImportCsvFile(workspace, *chosen);
}

void ImportCsvFile(Workspace& workspace, const QString& path) {
    if (!workspace.document().loaded()) return;
    // The whole file is parsed before the grid is touched, read a piece at a time (the list holds
    // at most one entry a row, so a file of any size fits). The layout is told by the header:
    // the multi-radio layout names Location and Frequency.
    const Result<CsvList> list = listReader(PathToCore(path), 1);
    if (!list) {
        ShowError(workspace.ui(), list.error());
        return;
    }
    MergeIntoDocument(workspace, *list, QFileInfo(path).fileName());
}

void ExportCsv(Workspace& workspace) {
    Document& document = workspace.document();
    FileDialogRequest request = CsvDialog(QCoreApplication::translate("CsvCommands", "Save As..."));
    request.filters.insert(1, {QCoreApplication::translate("CsvCommands", "CHIRP CSV (*.csv)"),
                               QStringLiteral("*.csv")});
    int filter = 1;
    request.selectedFilter = &filter;
    QString path;
    for (;;) {
        const auto chosen = workspace.fileChooser().GetSaveFileName(request);
        if (!chosen || chosen->isEmpty()) return;
        path = *chosen;
        if (!path.contains(QLatin1Char('.'))) path += QStringLiteral(".csv");
        // The image being edited is never replaced by its own list (also through a link or
        // another name).
        if (document.path().empty() || !IsSameFile(PathToCore(path), document.path())) break;
        workspace.ui().MsgBox(
            QDir::toNativeSeparators(path) +
                QCoreApplication::translate("CsvCommands",
                                            " is the image file being edited.\r\nChoose another "
                                            "name for the CSV file."),
            QCoreApplication::translate("CsvCommands", "Save As..."), MsgButtons::Ok,
            MsgIcon::Exclamation);
    }
    const bool chirp = filter == 2;
    const std::string corePath = PathToCore(path);
    if (const Status written = chirp ? ExportChirpFile(document.rows(), corePath)
                                     : ExportCsvFile(document.rows(), corePath);
        !written) {
        ShowError(workspace.ui(), written.error());
        return;
    }
    int channels = 0;
    for (int row = 1; row < document.rows().rowCount(); ++row)
        if (RowInUse(document.rows(), row)) ++channels;
    workspace.setStatus(
        TranslatedCount("CsvCommands",
                        {"Exported 1 channel to %1.",
                         QT_TRANSLATE_N_NOOP("CsvCommands", "Exported %n channels to %1.")},
                        channels)
            .arg(QFileInfo(path).fileName()));
}

void InstallCsvCommands(Workspace& workspace, ListFileReader reader) {
    if (reader) listReader = reader;
    workspace.addAction(MenuSlot::FileExchange, QStringLiteral("mnuImport"),
                        QCoreApplication::translate("CsvCommands", "&Import From .CSV..."),
                        Needs::ImageLoaded, [&workspace] { ImportCsv(workspace); });
    workspace.addAction(MenuSlot::FileExchange, QStringLiteral("mnuExport"),
                        QCoreApplication::translate("CsvCommands", "&Export To .CSV..."),
                        Needs::ImageLoaded, [&workspace] { ExportCsv(workspace); });
    workspace.addAction(MenuSlot::FileExchange, QStringLiteral("mnuImportStock"),
                        QCoreApplication::translate("CsvCommands", "Import S&tock List..."),
                        Needs::ImageLoaded, [&workspace] { ImportStockList(workspace); });
}

} // namespace de120
