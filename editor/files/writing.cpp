#include "editor/files/writing.h"

#include "editor/files/text_file.h"
#include "editor/input/prompt.h"
#include "editor/screen/message_line.h"
#include "editor/screen/refusals.h"
#include "editor/text/window.h"

namespace vexel {
namespace {

Status save_as(EDITBUFFER& buffer, const std::string& name)
{
    const Status status = write_buffer_to_file(buffer, name, buffer.line_end);
    if (status == TRUE) {
        buffer.file_name = name;
        buffer.buffer_flags &= ~BUF_CHANGED;
        flag_windows_on(buffer, UPD_MODE_LINE);
    }
    return status;
}

} // namespace

Status write_buffer_to_file(EDITBUFFER& buffer, std::string_view name, LineEnd line_end)
{
    if (const Status key = require_key(buffer); key != TRUE)
        return key;
    TextWriter writer(line_end, prepare_file_cipher(buffer));
    if (!writer.open_file_for_write(name))
        return FALSE;

    message_printf("[Writing...]");
    long long count = 0;
    for (const TEXTLINE& line : lines_of(buffer)) {
        if (!writer.write_file_line(line.text()))
            return FALSE;
        ++count;
    }
    if (!writer.close_file())
        return FALSE;
    message_printf("[Wrote %d line%s]", count, count == 1 ? "" : "s");
    return TRUE;
}

Status save_buffer(EDITBUFFER& buffer)
{
    if (buffer.buffer_modes & VIEW)
        return refuse_in_view_mode();
    if (!(buffer.buffer_flags & BUF_CHANGED))
        return TRUE;
    if (buffer.file_name.empty())
        return fail("No file name");
    return save_as(buffer, buffer.file_name);
}

Status save_file(bool, int)
{
    return save_buffer(*active_buffer);
}

Status write_file(bool, int)
{
    if (restricted_mode)
        return refuse_when_restricted();
    const Reply name = prompt_reply("Write file: ", FILE_NAME_SIZE);
    return name.status == TRUE ? save_as(*active_buffer, name.text) : name.status;
}

Status change_file_name(bool, int)
{
    if (restricted_mode)
        return refuse_when_restricted();
    const Reply name = prompt_reply("Name: ", FILE_NAME_SIZE);
    if (name.status == ABORTED)
        return ABORTED;
    active_buffer->file_name = name.text;
    active_buffer->buffer_modes &= ~VIEW;
    flag_windows_on(*active_buffer, UPD_MODE_LINE);
    return TRUE;
}

} // namespace vexel
