#pragma once

#include "editor/editor_types.h"

namespace vexel {

// The text of the row under a window, at least as long as the screen is wide.
std::string build_mode_line(const WINDOW& window);

} // namespace vexel
