// The File menu's "&Import From .CSV..." and "&Export To .CSV...".
#pragma once

#include "base/result.h"
#include "files/csv_format.h"

#include <string>

class QString;

namespace de120 {

class Workspace;

// Reads a list file for the import. The window gives the reader that also takes the lists as
// spreadsheets save them (UTF-16, tabs), which lives in a folder above this one; without one the
// import reads the file as ReadCsvListFile does.
using ListFileReader = Result<CsvList> (*)(const std::string& path, int firstRow);

void InstallCsvCommands(Workspace& workspace, ListFileReader reader = nullptr);

// The commands behind the entries.
void ImportCsv(Workspace& workspace);
// The import of a named file (a file dropped on the window), without the dialog.
void ImportCsvFile(Workspace& workspace, const QString& path);
void ExportCsv(Workspace& workspace);

} // namespace de120
