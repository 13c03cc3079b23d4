// Placeholders for commands whose folders do not define them yet. Each folder removes its own
// lines here when it defines the real command.
#include "shell/feature_commands.h"

namespace de120 {


} // namespace de120
