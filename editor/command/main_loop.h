// Reading a key with its argument and running it, for ever; and the ways out of that.
#pragma once

#include "editor/editor_types.h"

namespace vexel {

[[noreturn]] void command_loop();

// Runs whatever is bound to a hook key. Afterwards any buffer or window may be gone.
void run_hook(KeyCode hook_key);

// Runs the wrap hook if WRAP mode calls for it.
void wrap_if_past_fill_column();

Status exit_vexel(bool f, int n);
Status quick_exit(bool f, int n);

} // namespace vexel
