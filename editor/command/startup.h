#pragma once

#include <span>

namespace vexel {

// Does everything that comes before the command loop. The arguments are those after the program's
// name; the value of a -k is wiped from them.
void start_up(std::span<char*> arguments);

} // namespace vexel
