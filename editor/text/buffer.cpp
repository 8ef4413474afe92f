#include "editor/text/buffer.h"

#include "editor/files/reading.h"
#include "editor/input/prompt.h"
#include "editor/scope.h"
#include "editor/screen/message_line.h"
#include "editor/text/line.h"
#include "editor/text/window.h"
#include "platform/heap.h"

namespace vexel {
namespace {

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

void release_buffer(EDITBUFFER& buffer)
{
    EDITBUFFER** link = &buffer_list_head;
    while (*link != &buffer)
        link = &(*link)->next_buffer;
    *link = buffer.next_buffer;
    release_ring(buffer.header_line);
    platform::heap::destroy(&buffer);
}

const OnReset reset{[] {
    while (buffer_list_head)
        release_buffer(*buffer_list_head);
    active_buffer = nullptr;
}};

// Null when the search comes round to where it began.
EDITBUFFER* next_visible_buffer(EDITBUFFER* from)
{
    EDITBUFFER* buffer = from;
    do
        buffer = buffer->next_buffer ? buffer->next_buffer : buffer_list_head;
    while (buffer != from && (buffer->buffer_flags & BUF_INVISIBLE));
    return buffer == from ? nullptr : buffer;
}

} // namespace

EDITBUFFER* lookup_buffer(std::string_view name)
{
    return find_buffer([&](const EDITBUFFER& buffer) { return buffer.buffer_name == name; });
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
    buffer->buffer_name = name.substr(0, BUFFER_NAME_SIZE - 1);
    buffer->serial = ++last_serial;

    EDITBUFFER** link = &buffer_list_head;
    while (*link && (*link)->buffer_name <= name)
        link = &(*link)->next_buffer;
    buffer->next_buffer = std::exchange(*link, buffer);
    return buffer;
}

Status discard_buffer_text(EDITBUFFER& buffer)
{
    if (has_unsaved_changes(buffer)) {
        if (const Status answer = confirm_yes_no("Discard changes"); answer != TRUE)
            return answer;
    }
    buffer.buffer_flags &= ~BUF_CHANGED;
    while (buffer.first_line() != buffer.header_line)
        free_text_line(buffer.first_line());
    buffer.saved_dot = {buffer.header_line, 0};
    buffer.saved_mark = {};
    flag_windows_on(buffer, UPD_EVERY_ROW | UPD_MODE_LINE);
    return TRUE;
}

Status destroy_buffer(EDITBUFFER& buffer)
{
    if (buffer.window_count != 0)
        return fail("Buffer is being displayed");
    const Status status = discard_buffer_text(buffer);
    if (status == TRUE)
        release_buffer(buffer);
    return status;
}

void show_buffer_in_window(EDITBUFFER& buffer)
{
    switch_window_to(*active_window, buffer);
    if (!std::exchange(buffer.read_in, true))
        read_file_into_buffer(buffer, buffer.file_name);
}

bool has_unsaved_changes(const EDITBUFFER& buffer)
{
    return (buffer.buffer_flags & (BUF_CHANGED | BUF_INVISIBLE)) == BUF_CHANGED;
}

bool any_buffer_changed()
{
    return find_buffer(has_unsaved_changes) != nullptr;
}

EDITBUFFER* BufferHandle::get() const
{
    return find_buffer([&](const EDITBUFFER& buffer) { return buffer.serial == serial_; });
}

Status select_buffer(bool, int)
{
    const Reply name = prompt_reply("Use buffer: ", BUFFER_NAME_SIZE);
    if (name.status != TRUE)
        return name.status;
    EDITBUFFER* buffer = lookup_or_make_buffer(name.text);
    if (!buffer)
        return FALSE;
    show_buffer_in_window(*buffer);
    return TRUE;
}

Status next_buffer(bool, int n)
{
    if (n < 1)
        return FALSE;
    EDITBUFFER* buffer = active_buffer;
    for (; n > 0 && buffer; --n)
        buffer = next_visible_buffer(buffer);
    if (!buffer)
        return FALSE;
    show_buffer_in_window(*buffer);
    return TRUE;
}

Status delete_buffer(bool, int)
{
    const Reply name = prompt_reply("Kill buffer: ", BUFFER_NAME_SIZE);
    if (name.status != TRUE)
        return name.status;
    EDITBUFFER* buffer = lookup_buffer(name.text);
    if (!buffer || (buffer->buffer_flags & BUF_INVISIBLE))
        return TRUE;
    return destroy_buffer(*buffer);
}

Status name_buffer(bool, int)
{
    for (;;) {
        const Reply name = prompt_reply("Change buffer name to: ", BUFFER_NAME_SIZE);
        if (name.status != TRUE)
            return FALSE;
        const bool taken = find_buffer([&](const EDITBUFFER& buffer) {
            return &buffer != active_buffer && buffer.buffer_name == name.text;
        });
        if (!taken) {
            active_buffer->buffer_name = name.text;
            active_window->update_flags |= UPD_MODE_LINE;
            erase_message_line();
            return TRUE;
        }
        if (name.text.empty()) // command text that is used up would give it for ever
            return FALSE;
    }
}

Status unmark_buffer(bool, int)
{
    active_buffer->buffer_flags &= ~BUF_CHANGED;
    active_window->update_flags |= UPD_MODE_LINE;
    return TRUE;
}

} // namespace vexel
