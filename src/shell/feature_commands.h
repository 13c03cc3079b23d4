// Commands of the main window that live in their own folders. Form1 connects its menu entries
// to these; each is defined in the folder named beside it.
#pragma once

namespace de120 {

class Form1;

void ImportCsvCommand(Form1& form);    // src/files/  "&Import From .CSV..."
void ExportCsvCommand(Form1& form);    // src/files/  "&Export To .CSV..."
void PrintCommand(Form1& form);        // src/printing/  "&Print"
void ExportPdfCommand(Form1& form);    // src/printing/  "Export To P&DF..."
void MiscSettingsCommand(Form1& form); // src/settings/  "&Set Mode Settings..."
void SearchBandCommand(Form1& form);   // src/settings/  "&Search Band Memories"
void ReadCommand(Form1& form);         // src/transfer/  "&Read from VR-120"
void WriteCommand(Form1& form);        // src/transfer/  "&Write To VR-120"
// Cell editors, mouse selection, the Edit Channels entries and the row buttons (src/grid/).
// Called once at the end of Form1's construction.
void InstallGridEditing(Form1& form);

} // namespace de120
