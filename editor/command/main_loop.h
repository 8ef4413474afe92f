// Reading a key with its argument and running it, for ever; and the ways out of that.
#pragma once

#include "editor/editor_types.h"

namespace vexel {

[[noreturn]] void command_loop();

// Runs the command bound to the key. An unbound printable key inserts itself.
void execute_key(KeyCode key, bool f, int n);

Status exit_vexel(bool f, int n);
Status quick_exit(bool f, int n);

} // namespace vexel
