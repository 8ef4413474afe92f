// Running one command by name, or one line of command text.
#pragma once

#include "editor/editor_types.h"

namespace vexel {

// The result of the last command that was run from command text.
extern bool previous_command_status;

// An optional numeric argument, a command's name, and the replies to that command's prompts.
// The text must stay alive while the command runs.
Status run_command_line(std::string_view text);

Status execute_named_command(bool f, int n);
Status execute_command_line(bool f, int n);

} // namespace vexel
