#include "shell/features.h"

#include "bandmap/band_map_widget.h"
#include "check/check_window.h"
#include "compare/compare_commands.h"
#include "editor/bulk_editing.h"
#include "editor/channel_copy_dialog.h"
#include "editor/grid_editing.h"
#include "files/backup_commands.h"
#include "files/csv_commands.h"
#include "printing/print_commands.h"
#include "settings/settings_commands.h"
#include "shell/desktop_commands.h"
#include "shell/language_settings.h"
#include "shell/view_menu.h"
#include "tables/list_file.h"
#include "tables/table_import_dialog.h"
#include "transfer/cable_test_command.h"
#include "transfer/transfer_commands.h"

namespace de120 {

// One line a feature. Within a menu, entries appear in the order installed here.
void InstallFeatures(Workspace& workspace) {
    InstallGridEditing(workspace);    // Edit Channels, the Move and Delete buttons
    InstallBulkEditing(workspace);    // Edit Channels: Sort, Find, Set Mode/Pref, Fill Series
    InstallChannelCopying(workspace); // Edit Channels: Copy Channels To...
    InstallCsvCommands(workspace, &ReadListFile); // File: Import From .CSV..., Export To .CSV...
    InstallTableImport(workspace);                // File: Import Channels...
    InstallPrintCommands(workspace);              // File: Print, Export To PDF...
    InstallSettingsCommands(
        workspace); // DE120 Settings: Set Mode Settings..., Search Band Memories
    InstallTransferCommands(workspace); // Transfer: Read from VR-120, Write To VR-120, Verify
    InstallBackupCommands(workspace);   // File: Backups...
    InstallCompareCommands(workspace);  // File: Compare With...
    InstallCableTest(workspace);        // Transfer: Test Cable...
    InstallDesktopCommands(workspace);  // File: New; Help: User Guide
    InstallViewMenu(workspace);         // View: Colours
    InstallCheckCommands(workspace);    // Edit Channels: Check Channels...
    InstallBandMap(workspace);          // View: Band Map
    InstallLanguageSettings(workspace); // Settings: Language, the locale's decimal mark
}

} // namespace de120
