/*
 * Keeps all buffers in one linked list and finds them by name, file or serial through a single
 * search that gives the first match. A new buffer begins as a header line alone and is linked in
 * at its place by name. Clearing frees the lines but keeps the buffer, while releasing takes it
 * off the list and frees its ring with it. A hidden buffer's changes do not count as unsaved.
 */
#include "editor/text/buffer.h"

#include "editor/scope.h"
#include "editor/text/file_tie.h"
#include "editor/text/line.h"
#include "editor/text/window.h"
#include "platform/heap.h"

namespace vexel {
namespace {

// Raised before use, so the first buffer gets 1 and a default BufferHandle, which holds 0, finds
// none. A reset leaves it alone, so a handle from before cannot match a later buffer.
std::uint64_t last_serial = 0;

template <class Predicate>
EDITBUFFER* find_buffer(Predicate wanted)
{
    for (EDITBUFFER& buffer : all_buffers()) {
        if (wanted(buffer))
            return &buffer;
    }
    return nullptr;
}

const OnReset reset{[] {
    // Each call unlinks the head, which is what ends the loop.
    while (buffer_list_head)
        release_buffer(*buffer_list_head);
    active_buffer = nullptr;
}};

} // namespace

EDITBUFFER* lookup_buffer(std::string_view name)
{
    return find_buffer([&](const EDITBUFFER& buffer) { return buffer.buffer_name == name; });
}

bool is_hidden(const EDITBUFFER& buffer)
{
    if (buffer.buffer_flags & BUF_INVISIBLE)
        return true;
    return editors_claim(buffer) == Claim::buffer && !holds_users_text(buffer);
}

bool holds_users_text(const EDITBUFFER& buffer)
{
    if (buffer.buffer_flags & BUF_CHANGED)
        return true;
    return !buffer.file.name.empty() && editors_claim(buffer) != Claim::buffer;
}

EDITBUFFER* buffer_holding(std::string_view file_name)
{
    return find_buffer([&](const EDITBUFFER& buffer) {
        return !is_hidden(buffer) && buffer.file.name == file_name;
    });
}

EDITBUFFER* lookup_or_make_buffer(std::string_view name, Flags flags)
{
    if (EDITBUFFER* existing = lookup_buffer(name))
        return existing;

    auto* buffer = platform::heap::create<EDITBUFFER>();
    if (!buffer)
        return nullptr;
    buffer->header_line = allocate_header_line();
    if (!buffer->header_line) {
        platform::heap::destroy(buffer);
        return nullptr;
    }
    buffer->saved_dot = {buffer->header_line, 0};
    buffer->buffer_flags = flags;
    buffer->buffer_modes = global_modes;
    buffer->buffer_name = name.substr(0, MAX_BUFFER_NAME_LENGTH);
    buffer->serial = ++last_serial;

    // The walk holds the link, not the buffer, so inserting at the head needs no case of its own.
    // With `a` and `c` listed, `b` stops at the link inside `a` and takes over its pointer to `c`.
    EDITBUFFER** link = &buffer_list_head;
    while (*link && (*link)->buffer_name <= name)
        link = &(*link)->next_buffer;
    buffer->next_buffer = std::exchange(*link, buffer);
    return buffer;
}

void clear_buffer(EDITBUFFER& buffer)
{
    buffer.buffer_flags &= ~BUF_CHANGED;
    while (buffer.first_line() != buffer.header_line)
        free_text_line(buffer.first_line());
    // Freeing lines moves the positions in windows but not the saved ones, which would be left
    // pointing at released lines.
    buffer.saved_dot = {buffer.header_line, 0};
    buffer.saved_mark = {};
    flag_windows_on(buffer, UPD_EVERY_ROW | UPD_MODE_LINE);
}

void release_buffer(EDITBUFFER& buffer)
{
    EDITBUFFER** link = &buffer_list_head;
    // The buffer must be on the list, for the walk has no other end.
    while (*link != &buffer)
        link = &(*link)->next_buffer;
    *link = buffer.next_buffer;
    release_ring(buffer.header_line);
    platform::heap::destroy(&buffer);
}

bool has_unsaved_changes(const EDITBUFFER& buffer)
{
    return (buffer.buffer_flags & BUF_CHANGED) && !is_hidden(buffer);
}

bool any_buffer_changed()
{
    return find_buffer(has_unsaved_changes) != nullptr;
}

EDITBUFFER* BufferHandle::get() const
{
    return find_buffer([&](const EDITBUFFER& buffer) { return buffer.serial == serial_; });
}

} // namespace vexel
