// The File menu's "&Export To .CSV..." and "&Import From .CSV..." on the main window.
#include "files/csv_format.h"
#include "files/image_file.h"
#include "image/number_value.h"
#include "shell/feature_commands.h"
#include "shell/form1.h"
#include "shell/qt_text.h"

#include <QFile>
#include <QFileInfo>

namespace de120 {

namespace {

FileDialogRequest CsvDialog(const QString& title) {
    FileDialogRequest request;
    request.title = title;
    request.filters = {{QStringLiteral("CSV Files (*.csv)"), QStringLiteral("*.csv")},
                       {QStringLiteral("All Files (*.*)"), QStringLiteral("*.*")}};
    request.filterIndex = 1;
    request.initialDir = QString(); // the process's current directory
    request.hideReadOnly = true;
    return request;
}

QString Plural(int n, const char* one, const char* many) {
    return QStringLiteral("%1 %2").arg(n).arg(QLatin1String(n == 1 ? one : many));
}

// ImportCsv: the import command behind the menu entry.
void ImportCsv(Form1& form) {
    // Import merges into loaded data; before anything is loaded the grid is not copied into the
    // image, so the merged lines would vanish at once (the menu entry is disabled then).
    if (!form.dataLoaded()) return;
    const auto chosen = form.fileChooser().GetOpenFileName(CsvDialog(QStringLiteral("Import CSV")));
    if (!chosen || chosen->isEmpty()) return;

    // The whole file is read and parsed before the grid is touched.
    std::string bytes;
    if (auto r = ReadCsvFile(PathToCore(*chosen), bytes); !r) {
        ShowErrorText(form.ui(), PathFromCore(r.error.Text()));
        return;
    }
    DecodeCsvTextInPlace(bytes);
    const CsvList list = ParseCsvList(bytes);
    bytes = std::string();
    MergeCsvList(form.grid(), list);
    form.SaveDE120Data();
    form.ParseDE120Data();
    // No saved state is recorded: the imported data counts as changed.
    form.setStatus(QStringLiteral("Imported %1 from %2; %3 skipped.")
                       .arg(Plural(list.imported, "channel", "channels"),
                            QFileInfo(*chosen).fileName(), Plural(list.skipped, "line", "lines")));
}

} // namespace

void ExportCsvCommand(Form1& form) {
    const auto chosen = form.fileChooser().GetSaveFileName(CsvDialog(QStringLiteral("Save As...")));
    if (!chosen || chosen->isEmpty()) return;
    form.SaveDE120Data();
    QString path = *chosen;
    if (!path.contains(QLatin1Char('.'))) path += QStringLiteral(".csv");
    if (auto r = ExportCsvFile(form.grid(), PathToCore(path)); !r) {
        ShowErrorText(form.ui(), PathFromCore(r.error.Text()));
        return;
    }
    int channels = 0;
    for (int row = 1; row < form.grid().Rows(); ++row)
        if (NumberValue(form.grid().TextMatrix(row, ColFreq)) != 0) ++channels;
    form.setStatus(QStringLiteral("Exported %1 to %2.")
                       .arg(Plural(channels, "channel", "channels"), QFileInfo(path).fileName()));
}

void ImportCsvCommand(Form1& form) {
    ImportCsv(form);
}

} // namespace de120
