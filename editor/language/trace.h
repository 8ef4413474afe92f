// Single-stepping through command text, while $debug is on.
#pragma once

#include "editor/editor_types.h"

namespace vexel {

extern bool macro_debug;

// Shows the text and waits for a key. False when that is the abort key.
bool trace_and_wait(std::string_view text);

} // namespace vexel
