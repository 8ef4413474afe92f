// Telling the user where dot is.
#pragma once

#include "editor/editor_types.h"

namespace vexel {

// From 1; the end of the buffer is a line of its own.
long long current_line_number();

Status buffer_position(bool f, int n);

} // namespace vexel
