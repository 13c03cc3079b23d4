// The File menu's "&Import From .CSV..." and "&Export To .CSV...".
#pragma once

class QString;

namespace de120 {

class Workspace;

void InstallCsvCommands(Workspace& workspace);

// The commands behind the entries.
void ImportCsv(Workspace& workspace);
// The import of a named file (a file dropped on the window), without the dialog.
void ImportCsvFile(Workspace& workspace, const QString& path);
void ExportCsv(Workspace& workspace);

} // namespace de120
