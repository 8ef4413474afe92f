// The keys that the editor presses itself.
#pragma once

#include "editor/editor_types.h"

namespace vexel {

// Runs whatever is bound to a hook key. Afterwards any buffer or window may be gone.
void run_hook(KeyCode hook_key);

} // namespace vexel
