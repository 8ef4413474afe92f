// Sizing the screen that the windows tile. Both commands also work before there is any window.
#pragma once

#include "editor/editor_types.h"

namespace vexel {

Status change_screen_size(bool f, int n);
Status change_screen_width(bool f, int n);

// Takes the size that the screen driver reports.
void fit_screen_size(int rows, int columns);

} // namespace vexel
