// The features the main window offers, each installed from its own folder.
#pragma once

namespace de120 {

class Workspace;

// Installs every feature's menu entries, buttons and dialogs on the workspace, in menu order.
void InstallFeatures(Workspace& workspace);

} // namespace de120
