#include "editor/windows/screen_size.h"

#include "editor/screen/display.h"
#include "editor/screen/message_line.h"
#include "editor/screen/screen_driver.h"
#include "editor/state.h"
#include "editor/text/window.h"

#include <algorithm>

namespace vexel {

Status change_screen_size(bool f, int n)
{
    const int most_rows = terminal_ops.max_last_row + 1;
    const int rows = f ? n : most_rows;
    if (rows < MIN_ROWS || rows > most_rows)
        return fail("%%Screen size out of range");
    if (rows - 1 == terminal_ops.last_row)
        return TRUE;

    terminal_ops.last_row = rows - 1;
    screen_needs_redraw = true;
    if (!window_list_head)
        return TRUE;

    const auto loses_all_text = [&](const WINDOW& window) { return window.top_row >= rows - 2; };
    if (loses_all_text(*active_window))
        make_window_current(*window_list_head);
    WINDOW* bottom = &bottom_window();
    while (loses_all_text(*bottom))
        bottom = window_above(bottom);
    while (bottom->next_window) // downwards, so that a buffer keeps its lowest window's dot
        release_window(*bottom->next_window);
    fill_to_message_line(*bottom);
    return TRUE;
}

Status change_screen_width(bool f, int n)
{
    const int columns = f ? n : terminal_ops.max_columns;
    if (columns < MIN_COLUMNS || columns > terminal_ops.max_columns)
        return fail("%%Screen width out of range");

    terminal_ops.columns = columns;
    terminal_ops.shift_margin = columns / 10;
    terminal_ops.shift_step = columns - 2 * terminal_ops.shift_margin;
    for (WINDOW& window : all_windows())
        window.update_flags |= UPD_EVERY_ROW | UPD_MODE_LINE;
    screen_needs_redraw = true;
    return TRUE;
}

void fit_screen_size(int rows, int columns)
{
    change_screen_size(true, rows);
    if (columns < terminal_ops.columns)
        change_screen_width(true, std::max(columns, MIN_COLUMNS));
}

} // namespace vexel
