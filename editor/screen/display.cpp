/*
 * Draws the windows into rows kept in memory, then writes the rows marked as changed to the
 * terminal. update_display drives it: each window is framed around its dot and redrawn as its
 * update flags ask, the cursor's line is shifted if it is too long, and the marked rows are
 * flushed. Rows and marks last between calls, so a flush cut short by a key is finished by a later
 * one. display_open must come first, as it creates the rows.
 */
#include "editor/screen/display.h"

#include "editor/scope.h"
#include "editor/screen/key_lookahead.h"
#include "editor/screen/message_line.h"
#include "editor/screen/mode_line.h"
#include "editor/screen/screen_driver.h"
#include "editor/text/position.h"
#include "editor/text/window.h"
#include "platform/dos.h"
#include "platform/heap.h"

#include <algorithm>
#include <array>

namespace vexel {

// Starts as true, so that the first update paints the whole screen.
bool screen_needs_redraw = true;

namespace {

constexpr Flags ROW_CHANGED = 0x01; // still to be written to the screen
constexpr Flags ROW_SHIFTED = 0x02; // shows its line shifted left, for the cursor's sake

constexpr char MORE_MARK = '$';

struct SCREENROW {
    Flags flags = 0;
    Colour wanted_foreground = WHITE;
    Colour wanted_background = BLACK;
    std::array<char, MAX_COLUMNS> text{};
};

using VirtualScreen = std::array<SCREENROW, MAX_ROWS - 1>;

VirtualScreen* virtual_screen_rows = nullptr;

const OnReset reset{[] {
    // The pointer is emptied as the rows are freed, so a second reset does not free them again.
    if (virtual_screen_rows)
        platform::heap::destroy(std::exchange(virtual_screen_rows, nullptr));
    screen_needs_redraw = true;
}};

// Shows the text from display column `shift` on.
void draw_row(int row_number, std::string_view text, Colour foreground, Colour background,
              int shift = 0)
{
    SCREENROW& row = (*virtual_screen_rows)[row_number];
    // Assigned and not added, so drawing a line unshifted also clears ROW_SHIFTED.
    row.flags = shift == 0 ? ROW_CHANGED : ROW_CHANGED | ROW_SHIFTED;
    row.wanted_foreground = foreground;
    row.wanted_background = background;
    row.text.fill(' ');

    const int width = terminal_ops.columns;
    const auto put = [&](int column, char c) {
        // Columns count from the start of the line. With a shift of 70 and 80 columns, only 70 to
        // 149 land in the row.
        if (column >= shift && column < shift + width)
            row.text[column - shift] = c;
    };
    int column = 0;
    for (const char c : text) {
        // A tab writes nothing, as the row is already blank; it only moves the column on.
        if (c != '\t') {
            for (int cell = column; const char shown : shown_character(c))
                put(cell++, shown);
        }
        column = column_after(column, c);
        // With 80 columns and no shift, a line of 80 plain characters fits without a mark, and the
        // 81st puts the mark in the last cell.
        if (column > shift + width) {
            row.text[width - 1] = MORE_MARK;
            break;
        }
    }
    if (shift != 0)
        row.text[0] = MORE_MARK;
}

void draw_line(const WINDOW& window, int row, const TEXTLINE* line, int shift = 0)
{
    draw_row(row, line->text(), window.foreground_colour, window.background_colour, shift);
}

// The header line has no text, so it serves for the rows past the end of the buffer.
template <class Visitor>
void for_each_text_row(const WINDOW& window, Visitor visit)
{
    TEXTLINE* line = window.top_line;
    for (int row = window.top_row; row < window.top_row + window.text_rows; ++row) {
        visit(row, line);
        line = line_below(line, 1);
    }
}

int row_of_dot(const WINDOW& window)
{
    // Right only while the dot is inside the window, which place_window_top_line sees to first.
    return window.top_row + static_cast<int>(lines_between(window.top_line, window.dot.line));
}

void redraw_dot_line(const WINDOW& window)
{
    draw_line(window, row_of_dot(window), window.dot.line);
}

void redraw_window_rows(const WINDOW& window)
{
    for_each_text_row(window, [&](int row, TEXTLINE* line) { draw_line(window, row, line); });
}

void place_window_top_line(WINDOW& window)
{
    if (!(window.update_flags & UPD_REFRAME) && dot_is_visible(window))
        return;
    // Zero asks for the middle, a positive number counts from the top and a negative one from the
    // bottom. With 20 rows, 0 gives row 10, 3 gives row 2 and -1 gives row 19; numbers too large
    // stop at the edge.
    int row = window.text_rows / 2;
    if (window.reframe_row > 0)
        row = std::min(window.reframe_row, window.text_rows) - 1;
    else if (window.reframe_row < 0)
        row = std::max(window.text_rows + window.reframe_row, 0);
    window.top_line = line_above(window.dot.line, row);
    window.update_flags |= UPD_EVERY_ROW;
}

void update_window(WINDOW& window)
{
    place_window_top_line(window);
    // Taken after the framing, which may add UPD_EVERY_ROW.
    const Flags flags = std::exchange(window.update_flags, 0);
    window.reframe_row = 0;

    // One row is enough only if the dot has not moved since, as it may have left the edited line.
    // An edit and a move together redraw the window, and a move alone redraws nothing.
    if ((flags & ~UPD_MODE_LINE) == UPD_LINE_EDITED)
        redraw_dot_line(window);
    else if (flags & ~UPD_DOT_MOVED)
        redraw_window_rows(window);
    if (flags & UPD_MODE_LINE)
        draw_row(window.top_row + window.text_rows, build_mode_line(window), BLACK, WHITE);
}

// Puts back rows shifted for an earlier cursor. It must run before locate_cursor, which shifts the
// present line again if need be.
void unshift_rows(const WINDOW& window)
{
    for_each_text_row(window, [&](int row, TEXTLINE* line) {
        if ((*virtual_screen_rows)[row].flags & ROW_SHIFTED)
            draw_line(window, row, line);
    });
}

struct Cursor {
    int row;
    int column;
};

// Keeps the cursor out of the last column. The shift goes in steps, so that the text stands still
// while the cursor moves.
Cursor shift_cursor_line(Cursor cursor)
{
    const int overshoot = cursor.column - terminal_ops.columns;
    // With 80 columns, a step of 20 and a margin of 10, display column 95 goes to screen column 24
    // and 96 to 25, both with a shift of 71. At 100 the shift jumps to 91. The overshoot can be
    // -1, so max keeps the column from going negative.
    const int column =
        std::max(overshoot % terminal_ops.shift_step + terminal_ops.shift_margin - 1, 0);
    draw_line(*active_window, cursor.row, dot().line, cursor.column - column);
    return {cursor.row, column};
}

Cursor locate_cursor()
{
    const Cursor cursor{row_of_dot(*active_window), display_column(dot())};
    return cursor.column < terminal_ops.columns - 1 ? cursor : shift_cursor_line(cursor);
}

void redraw_garbled_screen()
{
    for (SCREENROW& row : *virtual_screen_rows)
        row.flags |= ROW_CHANGED;
    terminal_ops.erase_page();
    // Erasing the page took the message line with it, and that is not among the rows.
    repaint_message_line();
    screen_needs_redraw = false;
}

void write_row(int number, SCREENROW& row)
{
    const std::string_view text(row.text.data(), terminal_ops.columns);
    screen_write_row(number, text, row.wanted_foreground, row.wanted_background);
    row.flags &= ~ROW_CHANGED;
}

void flush_changed_rows(Force force)
{
    for (int number = 0; number < terminal_ops.last_row; ++number) {
        SCREENROW& row = (*virtual_screen_rows)[number];
        if (!(row.flags & ROW_CHANGED))
            continue;
        // The rows not reached keep their mark for the next update.
        if (force == Force::no && os_key_waiting())
            return;
        write_row(number, row);
    }
}

} // namespace

void display_open()
{
    terminal_ops.open_terminal();
    virtual_screen_rows = platform::heap::create<VirtualScreen>();
    if (!virtual_screen_rows)
        platform::dos::exit(1);
}

void display_close()
{
    erase_message_line();
    terminal_ops.close_terminal();
}

void update_display(Force force)
{
    // Nothing has been touched yet, so the windows' update flags wait for a later call.
    if (force == Force::no && (key_macro_playing() || os_key_waiting()))
        return;

    for (WINDOW& window : all_windows()) {
        update_window(window);
        unshift_rows(window);
    }
    // Needs the windows framed, and may itself mark a row, so it stands between the loop and the
    // flush.
    const Cursor cursor = locate_cursor();
    if (screen_needs_redraw)
        redraw_garbled_screen();
    flush_changed_rows(force);
    // Comes after the rows, since writing them can move the terminal's cursor.
    place_terminal_cursor(cursor.row, cursor.column);
    terminal_ops.flush_output();
}

} // namespace vexel
