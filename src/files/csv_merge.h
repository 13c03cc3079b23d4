// A parsed channel list merged into the open image, as the CSV import and the stock lists do.
#pragma once

class QString;

namespace de120 {

class Workspace;
struct CsvList;

// Merges a parsed list into the document's grid as the import does, the image taking the grid
// at once, and reports "Imported N channels from <name>; M lines skipped."
void MergeIntoDocument(Workspace& workspace, const CsvList& list, const QString& sourceName);

} // namespace de120
