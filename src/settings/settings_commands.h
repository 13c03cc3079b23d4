// The "&DE120 Settings" menu: the set-mode options and the search band memories, each edited in
// its dialog directly in the image.
#pragma once

namespace de120 {

class Workspace;

void InstallSettingsCommands(Workspace& workspace);

} // namespace de120
