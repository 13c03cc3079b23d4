// The main window's two radio-settings commands: each opens its dialog modally on the image.
// The dialogs write the image only on OK; the unsaved-changes check then sees the change.
#include "settings/search_band_dialog.h"
#include "settings/set_mode_dialog.h"
#include "shell/feature_commands.h"
#include "shell/main_window.h"

namespace de120 {

void MiscSettingsCommand(MainWindow& form) {
    SetModeDialog dialog(form.mem(), &form);
    dialog.exec();
}

void SearchBandCommand(MainWindow& form) {
    SearchBandDialog dialog(form.mem(), &form);
    dialog.exec();
}

} // namespace de120
