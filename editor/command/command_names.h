// Every command by its name.
#pragma once

namespace vexel {

// Hands the registry the table of names, before anything runs a command.
void install_command_names();

} // namespace vexel
