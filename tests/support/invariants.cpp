/*
 * Walks the listed buffers and then the windows, and names the first rule found broken, or gives
 * an empty view. In each buffer the ring of lines is checked before anything else, because the
 * later searches for a top line, dot or mark follow that ring and count on reaching its header.
 * The windows are then held against the screen's rows and against the counts that the buffers keep
 * of them.
 */
#include "tests/support/invariants.h"

#include "editor/screen/screen_driver.h"
#include "editor/state.h"

namespace test {
namespace {

using namespace vexel;

bool ring_is_whole(const EDITBUFFER& buffer)
{
    const TEXTLINE* line = buffer.header_line;
    do {
        // The back link is compared before the step, so the walk cannot circle without meeting the
        // header: a line entered from two others would need two values of prev_line.
        if (line->next_line->prev_line != line || line->is_header != (line == buffer.header_line) ||
            line->line_used > line->line_size || line->line_used > MAX_LINE_LENGTH)
            return false;
        line = line->next_line;
    } while (line != buffer.header_line);
    return line->line_used == 0;
}

// Compares addresses only, so that a position on a freed line is found and not followed.
bool lies_in(const EDITBUFFER& buffer, Position position)
{
    const TEXTLINE* line = buffer.first_line();
    while (line != position.line && line != buffer.header_line)
        line = line->next_line;
    // An offset equal to line_used is the end of the line and allowed. The header counts as a
    // place too, at offset 0 only, since ring_is_whole wants it empty.
    return line == position.line && position.offset >= 0 && position.offset <= line->line_used;
}

bool dot_and_mark_lie_in(const EDITBUFFER& buffer, Position dot, Position mark)
{
    return lies_in(buffer, dot) && (!mark.line || lies_in(buffer, mark));
}

std::string_view broken_in(const EDITBUFFER& buffer)
{
    if (!ring_is_whole(buffer))
        return "a ring of lines is broken";
    int windows = 0;
    for (const WINDOW& window : all_windows()) {
        if (window.window_buffer != &buffer)
            continue;
        ++windows;
        if (!lies_in(buffer, {window.top_line, 0}))
            return "a top line is outside its buffer";
        if (!dot_and_mark_lie_in(buffer, window.dot, window.mark))
            return "a dot or mark is outside its buffer or line";
    }
    if (windows != buffer.window_count)
        return "a window count is wrong";
    if (windows == 0 && !dot_and_mark_lie_in(buffer, buffer.saved_dot, buffer.saved_mark))
        return "a saved dot or mark is outside its buffer or line";
    return {};
}

} // namespace

std::string_view broken_invariant()
{
    // Falls by the count that each buffer claims and rises by one for each window. Counts of 2 and
    // 1 give -3, which three windows bring back to 0; a fourth, on an unlisted buffer, leaves 1.
    int unaccounted_windows = 0;
    for (const EDITBUFFER& buffer : all_buffers()) {
        if (const std::string_view broken = broken_in(buffer); !broken.empty())
            return broken;
        unaccounted_windows -= buffer.window_count;
    }

    int next_row = 0;
    bool has_active = false;
    for (const WINDOW& window : all_windows()) {
        // A window takes one row more than its text: with 10 and 12 text rows the second must
        // start at row 11, and last_row must be 24.
        if (window.top_row != next_row || window.text_rows < 1)
            return "the windows do not tile the screen";
        next_row += window.text_rows + 1;
        has_active |= &window == active_window;
        ++unaccounted_windows;
    }
    if (next_row != terminal_ops.last_row)
        return "the windows do not reach the message line";
    if (unaccounted_windows != 0)
        return "a window shows a buffer that is not listed";
    if (!has_active || active_window->window_buffer != active_buffer)
        return "the active buffer is not the active window's";
    return {};
}

} // namespace test
