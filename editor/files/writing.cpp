#include "editor/files/writing.h"

#include "editor/files/file_names.h"
#include "editor/files/text_file.h"
#include "editor/screen/message_line.h"
#include "editor/screen/refusals.h"
#include "editor/text/buffer.h"
#include "editor/text/file_tie.h"
#include "editor/text/window.h"

namespace vexel {
namespace {

bool write_lines(TextWriter& writer, const EDITBUFFER& buffer)
{
    message_printf("[Writing...]");
    long long count = 0;
    for (const TEXTLINE& line : lines_of(buffer)) {
        if (!writer.write_file_line(line.text()))
            return false;
        ++count;
    }
    if (!writer.close_file())
        return false;
    message_printf("[Wrote %d line%s]", count, count == 1 ? "" : "s");
    return true;
}

// After a write that broke off, the buffer may hold the only whole copy of its file.
Status save_as(EDITBUFFER& buffer, const std::string& name)
{
    const auto [status, opened] = write_buffer_to_file(buffer, name, buffer.file.line_end);
    if (status == TRUE) {
        give_file_name(buffer, name);
        buffer.buffer_flags &= ~BUF_CHANGED;
    } else if (opened) {
        buffer.buffer_flags |= BUF_CHANGED;
    }
    flag_windows_on(buffer, UPD_MODE_LINE);
    return status;
}

// Restricted mode keeps the editor's own files as they are: a buffer made for one is never saved.
bool may_be_saved(const EDITBUFFER& buffer)
{
    return !restricted_mode || !stands_for_editors_file(buffer);
}

} // namespace

WriteResult write_buffer_to_file(EDITBUFFER& buffer, std::string_view name, LineEnd line_end)
{
    if (const Status key = require_key(buffer); key != TRUE)
        return {key, false};
    TextWriter writer(line_end, prepare_file_cipher(buffer));
    const bool opened = writer.open_file_for_write(name);
    return {status_of(opened && write_lines(writer, buffer)), opened};
}

// Auto-save and quick-exit save more than the current buffer, so these guards are its own: -r
// keeps the editor's own files as they are, and a buffer in VIEW mode is never written back.
Status save_buffer(EDITBUFFER& buffer)
{
    if (!may_be_saved(buffer))
        return refuse_when_restricted();
    if (buffer.buffer_modes & VIEW)
        return refuse_in_view_mode();
    if (!(buffer.buffer_flags & BUF_CHANGED))
        return TRUE;
    if (buffer.file.name.empty())
        return fail("No file name");
    return save_as(buffer, buffer.file.name);
}

Status save_file(bool, int)
{
    return save_buffer(*active_buffer);
}

Status write_file(bool, int)
{
    const Reply name = prompt_file_name("Write file: ");
    return name.status == TRUE ? save_as(*active_buffer, name.text) : name.status;
}

Status change_file_name(bool, int)
{
    const Reply name = prompt_file_name("Name: ");
    const bool empty_reply = name.status == FALSE && name.text.empty(); // it takes the name away
    if (name.status != TRUE && !empty_reply)
        return name.status;
    give_file_name(*active_buffer, name.text);
    active_buffer->buffer_modes &= ~VIEW;
    flag_windows_on(*active_buffer, UPD_MODE_LINE);
    return TRUE;
}

} // namespace vexel
