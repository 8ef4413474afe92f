// Handing work to the command interpreter.
#pragma once

#include "editor/editor_types.h"

namespace vexel {

Status i_shell(bool f, int n);
Status shell_command(bool f, int n);
Status pipe_command(bool f, int n);
Status filter_buffer(bool f, int n);

} // namespace vexel
