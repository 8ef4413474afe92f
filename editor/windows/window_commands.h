// Choosing, scrolling, splitting and sizing windows.
#pragma once

#include "editor/editor_types.h"

namespace vexel {

Status redraw_display(bool f, int n);
Status clear_and_redraw(bool f, int n);
Status update_screen(bool f, int n);

Status next_window(bool f, int n);
Status previous_window(bool f, int n);
Status save_window(bool f, int n);
Status restore_window(bool f, int n);

Status move_window_up(bool f, int n);
Status move_window_down(bool f, int n);
Status scroll_next_up(bool f, int n);
Status scroll_next_down(bool f, int n);

Status split_current_window(bool f, int n);
Status delete_window(bool f, int n);
Status delete_other_windows(bool f, int n);

// A window other than the active one, split off if there is none. Null when that fails.
WINDOW* pop_up_second_window();

Status grow_window(bool f, int n);
Status shrink_window(bool f, int n);
Status resize_window(bool f, int n);

} // namespace vexel
