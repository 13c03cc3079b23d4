#include "files/csv_merge.h"

#include "editor/grid_view.h"
#include "files/csv_format.h"
#include "grid/grid_mapping.h"
#include "qtcore/qt_text.h"
#include "workspace/workspace.h"

namespace de120 {

void MergeIntoDocument(Workspace& workspace, const CsvList& list, const QString& sourceName) {
    Document& document = workspace.document();
    const GridData before = document.rows();
    document.edit("Import " + FromQt(sourceName), [&](Image& image) {
        GridData merged = document.rows();
        MergeCsvList(merged, list);
        GridToImage(merged, image, true);
    });
    // The grid shows the first channel the import wrote.
    if (const int row = FirstChangedRow(before, document.rows())) workspace.gridView().goToRow(row);
    // No saved state is recorded: the imported data counts as changed.
    workspace.setStatus(FromTranslated(CsvImportSummary(
        list.imported, list.skipped, sourceName.toUtf8().toStdString(), QtTranslator())));
}

} // namespace de120
