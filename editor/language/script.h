// Executing the lines of a buffer, with their directives.
#pragma once

#include "editor/editor_types.h"

namespace vexel {

// What runs is the text as it is at the start, so its commands may do anything to the buffer.
// When a command fails, the buffer's dot is put on that line.
Status run_buffer(const EDITBUFFER& buffer);

// From now until a line "!endm", the lines that would be executed go to this buffer instead.
void start_storing(const EDITBUFFER& buffer);

} // namespace vexel
