// Commands of the main window that live in their own folders. MainWindow connects its menu entries
// to these; each is defined in the folder named beside it.
#pragma once

namespace de120 {

class MainWindow;

void ImportCsvCommand(MainWindow& form);    // src/files/  "&Import From .CSV..."
void ExportCsvCommand(MainWindow& form);    // src/files/  "&Export To .CSV..."
void PrintCommand(MainWindow& form);        // src/printing/  "&Print"
void ExportPdfCommand(MainWindow& form);    // src/printing/  "Export To P&DF..."
void MiscSettingsCommand(MainWindow& form); // src/settings/  "&Set Mode Settings..."
void SearchBandCommand(MainWindow& form);   // src/settings/  "&Search Band Memories"
void ReadCommand(MainWindow& form);         // src/transfer/  "&Read from VR-120"
void WriteCommand(MainWindow& form);        // src/transfer/  "&Write To VR-120"
// Cell editors, mouse selection, the Edit Channels entries and the row buttons (src/grid/).
// Called once at the end of MainWindow's construction.
void InstallGridEditing(MainWindow& form);

} // namespace de120
