// The main window's two radio-settings commands: each opens its dialog modally on the image.
// The dialogs write the image only on OK; the unsaved-changes check then sees the change.
#include "settings/frm_limit_search.h"
#include "settings/frm_misc_setting.h"
#include "shell/feature_commands.h"
#include "shell/form1.h"

namespace de120 {

void MiscSettingsCommand(Form1& form) {
    frmMiscSetting dialog(form.mem(), &form);
    dialog.exec();
}

void SearchBandCommand(Form1& form) {
    frmLimitSearch dialog(form.mem(), &form);
    dialog.exec();
}

} // namespace de120
