/*
 * Keeps the list of windows and the tie between each window and its buffer. Entering and leaving a
 * buffer keep its window count and hand dot and mark over, either from another window on it or
 * through the saved positions. Changes to a window only set update flags for the display to act
 * on.
 */
#include "editor/text/window.h"

#include "editor/scope.h"
#include "editor/screen/screen_driver.h"
#include "editor/text/position.h"
#include "platform/heap.h"

namespace vexel {

WINDOW* remembered_window = nullptr;

namespace {

const OnReset reset{[] {
    while (window_list_head)
        platform::heap::destroy(std::exchange(window_list_head, window_list_head->next_window));
    active_window = remembered_window = nullptr;
}};

// The link that points at the window, to be read or replaced in place. For null it is the link at
// the end of the list, or the list head when there are no windows, so make_window() with a null
// successor adds at the bottom.
WINDOW*& link_to(const WINDOW* window)
{
    WINDOW* above = window_above(window);
    return above ? above->next_window : window_list_head;
}

// The last window to leave a buffer leaves its dot and mark behind.
void leave_buffer(WINDOW& window)
{
    // With its buffer set to null, the window cannot be found by window_on(), so enter_buffer()
    // never takes it for another window on the same buffer.
    EDITBUFFER& buffer = *std::exchange(window.window_buffer, nullptr);
    if (--buffer.window_count == 0) {
        buffer.saved_dot = window.dot;
        buffer.saved_mark = window.mark;
    }
}

void enter_buffer(WINDOW& window, EDITBUFFER& buffer)
{
    const WINDOW* other = window_on(buffer);
    window.dot = other ? other->dot : buffer.saved_dot;
    window.mark = other ? other->mark : buffer.saved_mark;
    // Puts dot about halfway down: with 20 rows the top line is 10 above dot, or the first line if
    // that is nearer.
    window.top_line = line_above(window.dot.line, window.text_rows / 2);
    window.update_flags |= UPD_EVERY_ROW | UPD_MODE_LINE;
    window.window_buffer = &buffer;
    ++buffer.window_count;
}

} // namespace

WINDOW* make_window(EDITBUFFER& buffer, WINDOW* successor)
{
    auto* window = platform::heap::create<WINDOW>();
    if (!window)
        return nullptr;
    window->foreground_colour = global_foreground;
    window->background_colour = global_background;
    enter_buffer(*window, buffer);
    window->next_window = std::exchange(link_to(successor), window);
    return window;
}

void release_window(WINDOW& window)
{
    leave_buffer(window);
    // The window must still be on the list for link_to() to find it. The active window is not
    // changed here, so a caller that releases it has to make another one current.
    link_to(&window) = window.next_window;
    if (remembered_window == &window)
        remembered_window = nullptr;
    platform::heap::destroy(&window);
}

WINDOW* window_above(const WINDOW* window)
{
    // Gives null for the top window and the bottom window for null, which bottom_window() relies
    // on; that one needs at least one window to exist.
    for (WINDOW& candidate : all_windows()) {
        if (candidate.next_window == window)
            return &candidate;
    }
    return nullptr;
}

WINDOW& bottom_window()
{
    return *window_above(nullptr);
}

WINDOW* window_on(const EDITBUFFER& buffer)
{
    // The active window comes first, so a window entering its buffer starts from its dot.
    if (active_window && active_window->window_buffer == &buffer)
        return active_window;
    for (WINDOW& window : all_windows()) {
        if (window.window_buffer == &buffer)
            return &window;
    }
    return nullptr;
}

void set_rows(WINDOW& window, int top_row, int text_rows)
{
    window.top_row = top_row;
    window.text_rows = text_rows;
    window.update_flags |= UPD_EVERY_ROW | UPD_MODE_LINE;
}

void fill_to_message_line(WINDOW& window)
{
    // With top row 0 and last row 24 this gives 23 text rows, 0 to 22, and leaves row 23 free
    // above the last.
    set_rows(window, window.top_row, terminal_ops.last_row - window.top_row - 1);
}

void make_window_current(WINDOW& window)
{
    active_window = &window;
    active_buffer = window.window_buffer;
    mark_all_mode_lines();
}

void switch_window_to(WINDOW& window, EDITBUFFER& buffer)
{
    leave_buffer(window);
    enter_buffer(window, buffer);
    // Read from the active window, not from `window`, so that switching another window leaves the
    // active buffer as it was.
    active_buffer = active_window->window_buffer;
}

void rewind_window(WINDOW& window)
{
    // In an empty buffer the first line is the header line, so dot is then at the buffer end.
    window.top_line = window.window_buffer->first_line();
    window.dot = {window.top_line, 0};
    window.mark = {};
    window.update_flags |= UPD_EVERY_ROW | UPD_MODE_LINE;
}

void rewind_windows_on(const EDITBUFFER& buffer)
{
    for (WINDOW& window : all_windows()) {
        if (window.window_buffer == &buffer)
            rewind_window(window);
    }
}

void flag_windows_on(const EDITBUFFER& buffer, Flags update_flags)
{
    for (WINDOW& window : all_windows()) {
        if (window.window_buffer == &buffer)
            window.update_flags |= update_flags;
    }
}

void mark_all_mode_lines()
{
    for (WINDOW& window : all_windows())
        window.update_flags |= UPD_MODE_LINE;
}

bool dot_is_visible(const WINDOW& window)
{
    TEXTLINE* line = window.top_line;
    // Starts at 1 because the top line takes the first row: with 3 text rows it moves down at most
    // twice. A dot above the top line is not met, and the answer is false.
    for (int row = 1; row < window.text_rows && line != window.dot.line; ++row)
        line = line_below(line, 1);
    return line == window.dot.line;
}

long long window_dot_row()
{
    // The top line is row 1. Dot must not be above it, or the count would run on round the ring.
    return 1 + lines_between(active_window->top_line, dot().line);
}

} // namespace vexel
