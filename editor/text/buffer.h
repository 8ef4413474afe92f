// The list of buffers, and the commands that work on a buffer as a whole.
#pragma once

#include "editor/editor_types.h"

namespace vexel {

// Null when there is no buffer of that name.
EDITBUFFER* lookup_buffer(std::string_view name);

// Makes the buffer, with these flags, if there is none. Null without memory.
EDITBUFFER* lookup_or_make_buffer(std::string_view name, Flags flags = 0);

// Empties the buffer. A changed one that is not invisible asks first.
Status discard_buffer_text(EDITBUFFER& buffer);

// Refuses a buffer that a window shows.
Status destroy_buffer(EDITBUFFER& buffer);

// Shows the buffer in the active window, reading its file if that is still to do. The read hook
// may run, and leave any buffer active.
void show_buffer_in_window(EDITBUFFER& buffer);

// Changed and not invisible: leaving would lose the user's work.
bool has_unsaved_changes(const EDITBUFFER& buffer);
bool any_buffer_changed();

// The way to hold on to a buffer while commands run, any of which may destroy it.
class BufferHandle {
public:
    BufferHandle() = default;
    explicit BufferHandle(const EDITBUFFER& buffer) : serial_(buffer.serial) {}

    // Null once the buffer is gone.
    EDITBUFFER* get() const;

private:
    std::uint64_t serial_ = 0;
};

Status select_buffer(bool f, int n);
Status next_buffer(bool f, int n);
Status delete_buffer(bool f, int n);
Status name_buffer(bool f, int n);
Status unmark_buffer(bool f, int n);

} // namespace vexel
