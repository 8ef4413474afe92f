/*
 * Defines the state that the whole editor shares, with its starting values, and registers part of
 * it to be put back on a reset.
 */
#include "editor/state.h"

#include "editor/scope.h"

namespace vexel {

// text/buffer.cpp and text/window.cpp own these four, and reset them.
EDITBUFFER* buffer_list_head = nullptr;
WINDOW* window_list_head = nullptr;
WINDOW* active_window = nullptr;
EDITBUFFER* active_buffer = nullptr;

Flags current_command_flags = 0;
Flags previous_command_flags = 0;

Flags global_modes = 0;
Colour global_foreground = WHITE;
Colour global_background = BLACK;
int fill_limit = 72;

bool executing_command_line = false;
bool running_startup_file = false;
bool restricted_mode = false;

void (*step_observer)() = nullptr;

namespace {

// The command line and startup file flags and `step_observer` are not listed, so this reset leaves
// them as they are.
const OnReset reset{restore(current_command_flags, previous_command_flags, global_modes,
                            global_foreground, global_background, fill_limit, restricted_mode)};

} // namespace

} // namespace vexel
