/*
 * Works out dot's line number, column and share of the buffer by counting from the first line, and
 * reports them.
 */
#include "editor/edit/position_report.h"

#include "editor/screen/message_line.h"
#include "editor/text/position.h"

namespace vexel {

long long current_line_number()
{
    return 1 + lines_between(active_buffer->first_line(), dot().line);
}

Status buffer_position(bool, int)
{
    const EDITBUFFER& buffer = *active_buffer;
    const long long lines = 1 + lines_between(buffer.first_line(), buffer.header_line);
    const long long size = size_of(buffer);
    const long long before = characters_between({buffer.first_line(), 0}, dot());

    // The percentage is rounded down, so 25 characters before dot out of 200 show as 12; an empty
    // buffer gives 0 without dividing.
    message_printf("Line %d/%d Col %d/%d Char %D/%D (%d%%) char = 0x%x", current_line_number(),
                   lines, display_column(dot()), display_width(dot().line->text()), before, size,
                   size == 0 ? 0 : 100 * before / size, code_of(char_at(dot())));
    return TRUE;
}

} // namespace vexel
