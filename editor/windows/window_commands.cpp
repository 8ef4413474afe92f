#include "editor/windows/window_commands.h"

#include "editor/edit/motion.h"
#include "editor/screen/display.h"
#include "editor/screen/message_line.h"
#include "editor/text/position.h"
#include "editor/text/window.h"

namespace vexel {
namespace {

bool only_one_window()
{
    return window_list_head->next_window == nullptr;
}

// Forward for a positive count.
void scroll(WINDOW& window, int lines)
{
    window.top_line =
        lines > 0 ? line_below(window.top_line, lines) : line_above(window.top_line, -lines);
    window.update_flags |= UPD_EVERY_ROW;
}

// Moves the window's top edge down while its text keeps its place on the screen.
void move_top_edge(WINDOW& window, int rows)
{
    scroll(window, rows);
    set_rows(window, window.top_row + rows, window.text_rows - rows);
}

Status select_window_number(int number)
{
    int count = 0;
    for ([[maybe_unused]] const WINDOW& window : all_windows())
        ++count;
    if (number < 0)
        number += count + 1;

    for (WINDOW& window : all_windows()) {
        if (--number == 0) {
            make_window_current(window);
            return TRUE;
        }
    }
    return fail("Window number out of range");
}

Status in_next_window(Command command, bool f, int n)
{
    next_window(false, 1);
    command(f, n);
    return previous_window(false, 1);
}

} // namespace

Status redraw_display(bool f, int n)
{
    active_window->reframe_row = f ? static_cast<std::int8_t>(n) : 0;
    active_window->update_flags |= UPD_REFRAME;
    return TRUE;
}

Status clear_and_redraw(bool f, int)
{
    if (f)
        return redraw_display(false, 0);
    screen_needs_redraw = true;
    return TRUE;
}

Status update_screen(bool, int)
{
    update_display(Force::yes);
    return TRUE;
}

Status next_window(bool f, int n)
{
    if (f)
        return select_window_number(n);
    WINDOW* below = active_window->next_window;
    make_window_current(below ? *below : *window_list_head);
    return TRUE;
}

Status previous_window(bool f, int n)
{
    if (f)
        return select_window_number(-n);
    WINDOW* above = window_above(active_window);
    make_window_current(above ? *above : bottom_window());
    return TRUE;
}

Status save_window(bool, int)
{
    remembered_window = active_window;
    return TRUE;
}

Status restore_window(bool, int)
{
    if (!remembered_window)
        return fail("[No such window exists]");
    make_window_current(*remembered_window);
    return TRUE;
}

Status move_window_up(bool f, int n)
{
    return move_window_down(f, -n);
}

Status move_window_down(bool, int n)
{
    WINDOW& window = *active_window;
    scroll(window, n);
    if (!dot_is_visible(window))
        move_dot({line_below(window.top_line, window.text_rows / 2), 0});
    return TRUE;
}

Status scroll_next_up(bool f, int n)
{
    return in_next_window(previous_page, f, n);
}

Status scroll_next_down(bool f, int n)
{
    return in_next_window(next_page, f, n);
}

Status split_current_window(bool f, int n)
{
    WINDOW& current = *active_window;
    if (current.text_rows < 3)
        return fail("Cannot split a %d line window", current.text_rows);

    const int top_row = current.top_row;
    const int upper_rows = (current.text_rows - 1) / 2;
    const int lower_rows = current.text_rows - 1 - upper_rows;
    const long long dot_row = window_dot_row() - 1;
    const bool keeps_upper = f ? n == 1 : dot_row <= upper_rows;

    WINDOW* added = make_window(*active_buffer, keeps_upper ? current.next_window : &current);
    if (!added)
        return fail("Cannot allocate WINDOW block");
    set_rows(keeps_upper ? current : *added, top_row, upper_rows);
    set_rows(keeps_upper ? *added : current, top_row + upper_rows + 1, lower_rows);

    // Dot stays on its row, unless that is where the new mode line goes.
    int lines = keeps_upper ? (dot_row == upper_rows ? 1 : 0) : upper_rows + 1;
    for (; lines > 0; --lines)
        current.top_line = current.top_line->next_line;
    added->top_line = current.top_line;
    return TRUE;
}

Status delete_window(bool, int)
{
    if (only_one_window())
        return fail("Can not delete this window");

    WINDOW& leaving = *active_window;
    WINDOW* above = window_above(&leaving);
    WINDOW& heir = above ? *above : *leaving.next_window;
    set_rows(heir, above ? heir.top_row : 0, heir.text_rows + leaving.text_rows + 1);
    make_window_current(heir);
    release_window(leaving);
    return TRUE;
}

Status delete_other_windows(bool, int)
{
    while (WINDOW* other =
               window_list_head != active_window ? window_list_head : active_window->next_window)
        release_window(*other);
    move_top_edge(*active_window, -active_window->top_row);
    fill_to_message_line(*active_window);
    return TRUE;
}

WINDOW* pop_up_second_window()
{
    if (only_one_window() && split_current_window(false, 0) != TRUE)
        return nullptr;
    return window_list_head != active_window ? window_list_head : active_window->next_window;
}

Status grow_window(bool, int n)
{
    if (only_one_window())
        return fail("Only one window");

    // The border moves: the one below the window, or above it for the bottom window.
    const bool is_bottom = active_window->next_window == nullptr;
    WINDOW& upper = is_bottom ? *window_above(active_window) : *active_window;
    WINDOW& lower = *upper.next_window;
    const int rows_down = is_bottom ? -n : n;
    if (upper.text_rows + rows_down < 1 || lower.text_rows - rows_down < 1)
        return fail("Impossible change");

    set_rows(upper, upper.top_row, upper.text_rows + rows_down);
    move_top_edge(lower, rows_down);
    return TRUE;
}

Status shrink_window(bool f, int n)
{
    return grow_window(f, -n);
}

Status resize_window(bool f, int n)
{
    if (!f || n == active_window->text_rows)
        return TRUE;
    return grow_window(true, n - active_window->text_rows);
}

} // namespace vexel
