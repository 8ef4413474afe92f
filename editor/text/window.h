// The list of windows, and what ties a window to its buffer.
#pragma once

#include "editor/editor_types.h"

namespace vexel {

// What save-window remembers; null again once that window is released.
extern WINDOW* remembered_window;

// A window on the buffer in the global colours, linked in front of `successor` (last when that
// is null). The caller gives it its rows. Null without memory.
WINDOW* make_window(EDITBUFFER& buffer, WINDOW* successor);

// The caller gives the rows to another window, and makes another one current if need be.
void release_window(WINDOW& window);

// Null for the top window. Above null is the bottom window.
WINDOW* window_above(const WINDOW* window);
WINDOW& bottom_window();

// The active window if it shows the buffer, else the first that does, else null.
WINDOW* window_on(const EDITBUFFER& buffer);

// The caller sees to it that the windows still tile the screen.
void set_rows(WINDOW& window, int top_row, int text_rows);
void fill_to_message_line(WINDOW& window);

void make_window_current(WINDOW& window);

// The window takes its dot and mark from another window on the buffer, or else the saved ones.
void switch_window_to(WINDOW& window, EDITBUFFER& buffer);

// Top line and dot go to the buffer's first line, and the mark is dropped.
void rewind_window(WINDOW& window);
void rewind_windows_on(const EDITBUFFER& buffer);

void flag_windows_on(const EDITBUFFER& buffer, Flags update_flags);
void mark_all_mode_lines();

bool dot_is_visible(const WINDOW& window);

// Counted from 1 at the active window's top line.
long long window_dot_row();

} // namespace vexel
