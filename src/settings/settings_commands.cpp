// Each command opens its dialog modally on a copy of the image. The dialogs write the copy only
// on OK; what they changed goes into the document as one undo step.
#include "settings/settings_commands.h"

#include "settings/search_band_dialog.h"
#include "settings/set_mode_dialog.h"
#include "workspace/workspace.h"

#include <QCoreApplication>

namespace de120 {

void InstallSettingsCommands(Workspace& workspace) {
    workspace.addAction(MenuSlot::RadioSettings, QStringLiteral("mnuMiscSettings"),
                        QCoreApplication::translate("Settings", "&Set Mode Settings..."),
                        Needs::Nothing, [&workspace] {
                            Image edited = workspace.document().image();
                            SetModeDialog dialog(edited, workspace.window());
                            dialog.exec();
                            workspace.document().edit("Set Mode Settings",
                                                      [&](Image& image) { image = edited; });
                        });
    workspace.addAction(MenuSlot::RadioSettings, QStringLiteral("mnuSearchBandMem"),
                        QCoreApplication::translate("Settings", "&Search Band Memories"),
                        Needs::Nothing, [&workspace] {
                            Image edited = workspace.document().image();
                            SearchBandDialog dialog(edited, workspace.window());
                            dialog.exec();
                            workspace.document().edit("Search Band Memories",
                                                      [&](Image& image) { image = edited; });
                        });
}

} // namespace de120
