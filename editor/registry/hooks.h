// The keys that the editor presses itself.
#pragma once

#include "editor/editor_types.h"

namespace vexel {

// Runs whatever is bound to a hook key. Afterwards any buffer or window may be gone. False when
// something in it ran without end, and so was refused.
bool run_hook(KeyCode hook_key);

} // namespace vexel
