/*
 * Inserts and deletes text at the active window's dot. An insertion opens a gap in the line for
 * the caller to fill; a deletion is cut into pieces within a line, whole following lines and
 * single line ends. Each step marks the buffer changed, alters the line and then moves the
 * positions on it. Growing a line may put a new one in its place, so a line pointer taken before
 * with_room() must not be used after it. VIEW mode is checked before the text is touched.
 */
#include "editor/text/editing.h"

#include "editor/screen/refusals.h"
#include "editor/text/kill_text.h"
#include "editor/text/line.h"
#include "editor/text/position.h"
#include "editor/text/window.h"

#include <algorithm>

namespace vexel {
namespace {

void set_length(TEXTLINE* line, int length)
{
    line->line_used = static_cast<std::uint16_t>(length);
}

// The line itself, or a roomier copy that has taken its place. Null without memory.
TEXTLINE* with_room(TEXTLINE* line, int length)
{
    if (length <= line->line_size)
        return line;
    TEXTLINE* larger = allocate_text_line(length);
    if (!larger)
        return nullptr;
    std::ranges::copy(line->text(), larger->line_text());
    // The copy was allocated as if it already held `length` characters; until the caller fills
    // them, it must report only the old text.
    set_length(larger, line->line_used);
    // The copy goes into the ring and takes over the positions while the old line still exists;
    // only then may the old line be released.
    link_before(larger, line);
    for_each_position_on(line, [&](Position& position) { position.line = larger; });
    release_line(line);
    return larger;
}

char* open_gap_at_buffer_end(int count)
{
    TEXTLINE* line = allocate_text_line(count);
    if (!line)
        return nullptr;
    link_before(line, dot().line);
    // The buffer was empty, so the window's top line was the header line, which now lies below the
    // new text.
    if (is_first_line(line))
        active_window->top_line = line;
    dot() = end_of(line);
    return line->line_text();
}

// Makes room for `count` characters at dot and moves dot past it. Gives the room, for the caller
// to fill, or null after saying why not.
char* open_gap(int count)
{
    if (in_view_mode()) {
        refuse_in_view_mode();
        return nullptr;
    }
    const int length = dot().line->line_used + count;
    // Checked before the buffer is marked, so a refused insertion does not make it count as
    // changed.
    if (length > MAX_LINE_LENGTH) {
        refuse_line_of(length);
        return nullptr;
    }
    mark_buffer_changed(UPD_LINE_EDITED);
    if (at_buffer_end(dot()))
        return open_gap_at_buffer_end(count);

    TEXTLINE* line = with_room(dot().line, length);
    if (!line)
        return nullptr;
    const int at = dot().offset;
    // Must come before set_length(), since text_after() goes by the old length. With "abcd", dot
    // at 1 and a count of 2, "bcd" moves to offsets 3 to 5 and leaves 1 and 2 free. The ranges
    // overlap, hence the copy from the back.
    std::ranges::copy_backward(text_after(dot()), line->line_text() + length);
    set_length(line, length);
    for_each_position_on(line, [&](Position& position) {
        if (position.offset > at)
            position.offset += count;
    });
    // The loop passes over positions exactly at the gap, dot among them, so dot is moved by
    // itself.
    dot().offset += count;
    return line->line_text() + at;
}

// Inserts as much as the line can take, as inserting one character at a time would.
Status insert_within_line(std::string_view text)
{
    while (!text.empty()) {
        // On a full line the room is still taken as 1, so that open_gap() refuses and reports it;
        // a piece of length 0 would loop for ever. With room for 3 and a text of 5, three
        // characters go in and the fourth is refused.
        const int room = std::max(MAX_LINE_LENGTH - dot().line->line_used, 1);
        const std::string_view piece = text.substr(0, room);
        char* gap = open_gap(static_cast<int>(piece.size()));
        if (!gap)
            return FALSE;
        std::ranges::copy(piece, gap);
        text.remove_prefix(piece.size());
    }
    return TRUE;
}

void close_gap(TEXTLINE* line, int at, int count)
{
    char* text = line->line_text();
    std::shift_left(text + at, text + line->line_used, count);
    set_length(line, line->line_used - count);
}

Status delete_within_line(int count, Save save)
{
    mark_buffer_changed(UPD_LINE_EDITED);
    // Saved before the gap closes over the characters. If the save fails, the text is still whole.
    if (save == Save::yes && !killed_text_append(text_after(dot()).substr(0, count)))
        return FALSE;
    const int at = dot().offset;
    close_gap(dot().line, at, count);
    // In "abcdef" with dot at 1 and a count of 3, a position at 5 moves to 2, and one at 3, inside
    // the deleted text, moves to 1.
    for_each_position_on(dot().line, [&](Position& position) {
        if (position.offset > at)
            position.offset = std::max(position.offset - count, at);
    });
    return TRUE;
}

// Deletes the line end at dot and all the characters of the next line, without moving any.
Status delete_next_line(Save save)
{
    TEXTLINE* next = dot().line->next_line;
    mark_buffer_changed(UPD_EVERY_ROW);
    if (save == Save::yes && !(killed_text_append("\n") && killed_text_append(next->text())))
        return FALSE;
    // All the text these positions stood on is going, so they gather at dot, where it was.
    for_each_position_on(next, [](Position& position) { position = dot(); });
    release_line(next);
    return TRUE;
}

// The last line cannot lose its line end. It goes as a whole when it is empty.
Status join_with_next_line()
{
    TEXTLINE* second = dot().line->next_line;
    const int seam = dot().line->line_used;
    const int length = seam + second->line_used;
    if (length > MAX_LINE_LENGTH)
        return refuse_line_of(length);
    mark_buffer_changed(UPD_EVERY_ROW);

    // Nothing can be joined to the header line. Freeing an empty last line sends dot to the header
    // line, the end of the buffer.
    if (second->is_header) {
        if (seam == 0)
            free_text_line(dot().line);
        return TRUE;
    }
    TEXTLINE* first = with_room(dot().line, length);
    if (!first)
        return FALSE;
    std::ranges::copy(second->text(), first->line_text() + seam);
    set_length(first, length);
    // Joining "ab" and "cd" puts the seam at 2, so a position at offset 1 of "cd" ends at 3.
    for_each_position_on(second, [&](Position& position) {
        position = {first, seam + position.offset};
    });
    release_line(second);
    return TRUE;
}

Status delete_line_end(Save save)
{
    // The join comes first because it can refuse an overlong line; the kill text then gains no
    // newline for a line end that is still there.
    if (join_with_next_line() != TRUE)
        return FALSE;
    return status_of(save == Save::no || killed_text_append("\n"));
}

} // namespace

void mark_buffer_changed(Flags update_flags)
{
    // All windows on the buffer get the same flags, but each has its own dot and top line, so a
    // request fit for one window is widened to every row.
    if (active_buffer->window_count != 1)
        update_flags = UPD_EVERY_ROW;
    if (!(active_buffer->buffer_flags & BUF_CHANGED)) {
        active_buffer->buffer_flags |= BUF_CHANGED;
        // Added after the widening above, which would otherwise overwrite it.
        update_flags |= UPD_MODE_LINE;
    }
    flag_windows_on(*active_buffer, update_flags);
}

Status linsert(int count, char character)
{
    char* gap = open_gap(count);
    if (gap)
        std::fill_n(gap, count, character);
    return status_of(gap != nullptr);
}

// The text before dot moves to a new line, so that this works on the header line too.
Status insert_line_break()
{
    if (in_view_mode())
        return refuse_in_view_mode();
    mark_buffer_changed(UPD_EVERY_ROW);

    TEXTLINE* line = dot().line;
    const int at = dot().offset;
    // Copies the front part before close_gap() removes it. If there is no memory for the copy, the
    // line is still whole.
    if (!add_line_before(line, text_before(dot())))
        return FALSE;
    close_gap(line, 0, at);
    // Breaking "abcd" at 2 leaves "cd" on the old line: a position at 1 goes to the new line,
    // while dot goes to offset 0 of the old one. A top line is visited as offset -1, so it moves
    // to the new line even when dot is at 0.
    for_each_position_on(line, [&](Position& position) {
        if (position.offset < at)
            position.line = line->prev_line;
        else
            position.offset -= at;
    });
    return TRUE;
}

Status insert_text(std::string_view text)
{
    for (;;) {
        // "ab\ncd" goes in as "ab", a break and "cd". After a final newline the last piece is
        // empty and dot stays at the start of the line.
        const std::size_t newline = text.find('\n');
        if (insert_within_line(text.substr(0, newline)) != TRUE)
            return FALSE;
        if (newline == std::string_view::npos)
            return TRUE;
        if (insert_line_break() != TRUE)
            return FALSE;
        text.remove_prefix(newline + 1);
    }
}

Status delete_text_at_dot(long long count, Save save)
{
    if (in_view_mode())
        return refuse_in_view_mode();

    while (count > 0) {
        // Running out of text is a failure, though what came before it stays deleted.
        if (at_buffer_end(dot()))
            return FALSE;
        const TEXTLINE* next = dot().line->next_line;
        Status status = TRUE;
        if (!at_line_end(dot())) {
            const auto chunk = static_cast<int>(text_after(dot()).substr(0, count).size());
            count -= chunk;
            status = delete_within_line(chunk, save);
        } else if (!next->is_header && count > next->line_used) {
            // Taken when the count covers the line end and all of the next line. At the end of
            // "ab" before "cde", a count of 4 drops that line whole; a count of 3 joins the lines
            // first and then deletes "cd" within the result.
            count -= 1 + next->line_used;
            status = delete_next_line(save);
        } else {
            count -= 1;
            status = delete_line_end(save);
        }
        if (status != TRUE)
            return status;
    }
    return TRUE;
}

} // namespace vexel
