/*
 * Moves dot and the mark of the active window. Character motions go through step_dot, and line
 * motions through move_to_line, which keeps a column across a run of them. Jumps to the ends of
 * the buffer and page motions use jump_to, which puts dot at the start of a line and has every row
 * redrawn. Backward commands are the forward ones with the count negated, or the reverse.
 */
#include "editor/edit/motion.h"

#include "editor/input/prompt.h"
#include "editor/numbers.h"
#include "editor/scope.h"
#include "editor/screen/message_line.h"
#include "editor/text/position.h"

#include <cstdlib>

namespace vexel {

int target_column = 0;

namespace {

constexpr std::size_t MAX_LINE_NUMBER_LENGTH = 16;

const OnReset reset{restore(target_column)};

// The last offset whose column doesn't pass target_column. With a target of 2, "abcd" gives offset
// 2; a shorter line gives its end, and a tab that reaches beyond the target leaves dot in front of
// it.
int offset_for_target_column(const TEXTLINE* line)
{
    int offset = 0;
    int column = 0;
    for (const char c : line->text()) {
        column = column_after(column, c);
        if (column > target_column)
            break;
        ++offset;
    }
    return offset;
}

Status move_to_line(TEXTLINE* line)
{
    // Only the first line motion of a run measures the column, and does so before dot moves.
    // Crossing a short line therefore doesn't lose the column for the longer lines after it.
    if (!(previous_command_flags & CMD_LINE_MOTION))
        target_column = display_column(dot());
    current_command_flags |= CMD_LINE_MOTION;
    move_dot({line, offset_for_target_column(line)});
    return TRUE;
}

Status jump_to(TEXTLINE* line)
{
    dot() = {line, 0};
    active_window->update_flags |= UPD_EVERY_ROW;
    return TRUE;
}

// Without an argument two lines of the old page stay in sight.
int lines_for_pages(bool f, int n)
{
    // In a window of 20 rows this is 18 lines without an argument and 40 with an argument of 2.
    // The lower bound of 1 keeps a tiny window moving.
    return f ? n * active_window->text_rows : std::max(active_window->text_rows - 2, 1);
}

} // namespace

bool step_dot(Direction direction)
{
    Position at = dot();
    const bool moved = step(at, direction);
    move_dot(at);
    return moved;
}

Status move_to_display_column(int column)
{
    int reached = 0;
    for (dot().offset = 0; reached < column && !at_line_end(dot()); ++dot().offset)
        reached = column_after(reached, char_at(dot()));
    // When the line is too short, dot is left at its end.
    return status_of(reached >= column);
}

Status beginning_of_line(bool, int)
{
    dot().offset = 0;
    return TRUE;
}

Status end_of_line(bool, int)
{
    dot() = end_of(dot().line);
    return TRUE;
}

Status forward_character(bool, int n)
{
    for (int steps = std::abs(n); steps > 0; --steps) {
        if (!step_dot(n > 0 ? FORWARD : REVERSE))
            return FALSE;
    }
    return TRUE;
}

Status backward_character(bool f, int n)
{
    return forward_character(f, -n);
}

Status beginning_of_file(bool, int)
{
    return jump_to(active_buffer->first_line());
}

Status end_of_file(bool, int)
{
    // The header line stands for the end of the buffer, after the last line of text.
    return jump_to(active_buffer->header_line);
}

Status goto_line(bool f, int n)
{
    if (!f) {
        const Reply number = prompt_reply("Line to GOTO: ", MAX_LINE_NUMBER_LENGTH);
        if (number.status != TRUE) {
            message_printf("[Aborted]");
            return number.status;
        }
        n = text_to_int(number.text);
    }
    if (n < 1)
        return FALSE;
    move_dot({active_buffer->first_line(), 0});
    return next_line(f, n - 1);
}

Status next_line(bool f, int n)
{
    if (n < 0)
        return previous_line(f, -n);
    return at_buffer_end(dot()) ? FALSE : move_to_line(line_below(dot().line, n));
}

Status previous_line(bool f, int n)
{
    if (n < 0)
        return next_line(f, -n);
    return is_first_line(dot().line) ? FALSE : move_to_line(line_above(dot().line, n));
}

Status next_page(bool f, int n)
{
    if (n < 0)
        return previous_page(f, -n);
    // The window's top moves first, and dot then goes to the line that is now at the top.
    active_window->top_line = line_below(active_window->top_line, lines_for_pages(f, n));
    return jump_to(active_window->top_line);
}

Status previous_page(bool f, int n)
{
    if (n < 0)
        return next_page(f, -n);
    active_window->top_line = line_above(active_window->top_line, lines_for_pages(f, n));
    return jump_to(active_window->top_line);
}

Status set_mark(bool, int)
{
    active_window->mark = dot();
    message_printf("[Mark set]");
    return TRUE;
}

Status exchange_point_and_mark(bool, int)
{
    if (!active_window->mark.line)
        return fail("No mark in this window");
    // The old dot is stored as the mark before move_dot changes it.
    move_dot(std::exchange(active_window->mark, dot()));
    return TRUE;
}

} // namespace vexel
