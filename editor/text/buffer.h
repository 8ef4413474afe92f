// The list of buffers.
#pragma once

#include "editor/editor_types.h"

namespace vexel {

// Null when there is no buffer of that name.
EDITBUFFER* lookup_buffer(std::string_view name);

// Kept out of the user's way: stored macros and procedures, which only a read makes the user's,
// and the help and the buffer list until they hold the user's text. Then they are buffers like
// any other.
bool is_hidden(const EDITBUFFER& buffer);

// Read from a file other than the help, named for one or changed: a listing may not take it for
// its own.
bool holds_users_text(const EDITBUFFER& buffer);

// The first visible buffer that has that file name, or null.
EDITBUFFER* buffer_holding(std::string_view file_name);

// Makes the buffer, with these flags, if there is none. Null without memory.
EDITBUFFER* lookup_or_make_buffer(std::string_view name, Flags flags = 0);

// Empties the buffer and marks it unchanged.
void clear_buffer(EDITBUFFER& buffer);

// No window may show it.
void release_buffer(EDITBUFFER& buffer);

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

} // namespace vexel
