// Reading a key with its argument and running it, for ever; and the ways out of that.
#pragma once

#include "editor/editor_types.h"

namespace vexel {

[[noreturn]] void command_loop();

Status exit_vexel(bool f, int n);
Status quick_exit(bool f, int n);

} // namespace vexel
