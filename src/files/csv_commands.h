// The File menu's "&Import From .CSV..." and "&Export To .CSV...".
#pragma once

namespace de120 {

class Workspace;

void InstallCsvCommands(Workspace& workspace);

// The commands behind the entries.
void ImportCsv(Workspace& workspace);
void ExportCsv(Workspace& workspace);

} // namespace de120
