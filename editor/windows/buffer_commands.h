// Showing, emptying, naming and deleting a buffer as a whole.
#pragma once

#include "editor/editor_types.h"

namespace vexel {

// Empties the buffer. A changed one that is not invisible asks first.
Status discard_buffer_text(EDITBUFFER& buffer);

// Refuses a buffer that a window shows.
Status destroy_buffer(EDITBUFFER& buffer);

// Shows the buffer in the active window, reading its file if that is still to do. The read hook
// may run, and leave any buffer active.
void show_buffer_in_window(EDITBUFFER& buffer);

Status select_buffer(bool f, int n);
Status next_buffer(bool f, int n);
Status delete_buffer(bool f, int n);
Status name_buffer(bool f, int n);
Status unmark_buffer(bool f, int n);

} // namespace vexel
