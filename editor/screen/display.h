// The virtual screen, and the update that brings it and the real one in line with the windows.
// Editing never draws; it leaves update flags, which only this reads and clears.
#pragma once

#include "editor/editor_types.h"

namespace vexel {

// Asks the next update to erase the page and write every row.
extern bool screen_needs_redraw;

// Ends the program with status 1 when there is no memory for the virtual screen.
void display_open();
void display_close();

// Unless forced, an update gives way to waiting keys and to a keyboard macro.
enum class Force : bool { no, yes };
void update_display(Force force);

} // namespace vexel
