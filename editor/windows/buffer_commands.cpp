#include "editor/windows/buffer_commands.h"

#include "editor/files/reading.h"
#include "editor/input/prompt.h"
#include "editor/screen/message_line.h"
#include "editor/state.h"
#include "editor/text/buffer.h"
#include "editor/text/file_tie.h"
#include "editor/text/window.h"

namespace vexel {
namespace {

// Null when the search comes round to where it began.
EDITBUFFER* next_visible_buffer(EDITBUFFER* from)
{
    EDITBUFFER* buffer = from;
    do
        buffer = buffer->next_buffer ? buffer->next_buffer : buffer_list_head;
    while (buffer != from && is_hidden(*buffer));
    return buffer == from ? nullptr : buffer;
}

bool another_buffer_is_named(std::string_view name)
{
    for (const EDITBUFFER& buffer : all_buffers()) {
        if (&buffer != active_buffer && buffer.buffer_name == name)
            return true;
    }
    return false;
}

} // namespace

Status discard_buffer_text(EDITBUFFER& buffer)
{
    const Status answer = has_unsaved_changes(buffer) ? confirm_yes_no("Discard changes") : TRUE;
    if (answer == TRUE)
        clear_buffer(buffer);
    return answer;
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
    if (take_deferred_read(buffer))
        read_file_into_buffer(buffer, buffer.file.name);
}

Status select_buffer(bool, int)
{
    const Reply name = prompt_reply("Use buffer: ", MAX_BUFFER_NAME_LENGTH);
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
    const Reply name = prompt_reply("Kill buffer: ", MAX_BUFFER_NAME_LENGTH);
    if (name.status != TRUE)
        return name.status;
    EDITBUFFER* buffer = lookup_buffer(name.text);
    if (!buffer || is_hidden(*buffer))
        return TRUE;
    return destroy_buffer(*buffer);
}

Status name_buffer(bool, int)
{
    for (;;) {
        const Reply name = prompt_reply("Change buffer name to: ", MAX_BUFFER_NAME_LENGTH);
        if (name.status != TRUE)
            return FALSE;
        if (!another_buffer_is_named(name.text)) {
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
