// Each command opens its dialog modally on the image. The dialogs write the image only on OK;
// the unsaved-changes check then sees the change.
#include "settings/settings_commands.h"

#include "settings/search_band_dialog.h"
#include "settings/set_mode_dialog.h"
#include "workspace/workspace.h"

namespace de120 {

void InstallSettingsCommands(Workspace& workspace) {
    workspace.addAction(MenuSlot::RadioSettings, QStringLiteral("mnuMiscSettings"),
                        QStringLiteral("&Set Mode Settings..."), Needs::Nothing, [&workspace] {
                            SetModeDialog dialog(workspace.document().image(), workspace.window());
                            dialog.exec();
                            workspace.imageEdited();
                        });
    workspace.addAction(MenuSlot::RadioSettings, QStringLiteral("mnuSearchBandMem"),
                        QStringLiteral("&Search Band Memories"), Needs::Nothing, [&workspace] {
                            SearchBandDialog dialog(workspace.document().image(),
                                                    workspace.window());
                            dialog.exec();
                            workspace.imageEdited();
                        });
}

} // namespace de120
