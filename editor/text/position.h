// Looking at and walking over text. Nothing here changes any.
#pragma once

#include "editor/characters.h"
#include "editor/state.h"

namespace vexel {

inline Position end_of(TEXTLINE* line)
{
    return {line, line->line_used};
}

inline bool at_line_end(Position at)
{
    return at.offset == at.line->line_used;
}

inline bool at_buffer_end(Position at)
{
    return at.line->is_header;
}

inline bool is_first_line(const TEXTLINE* line)
{
    return line->prev_line->is_header;
}

inline bool is_last_line(const TEXTLINE* line)
{
    return line->next_line->is_header;
}

// A line end reads as a newline, and so does the end of the buffer.
inline char char_at(Position at)
{
    return at_line_end(at) ? '\n' : at.line->text()[at.offset];
}

inline std::string_view text_before(Position at)
{
    return at.line->text().substr(0, at.offset);
}

inline std::string_view text_after(Position at)
{
    return at.line->text().substr(at.offset);
}

inline int display_column(Position at)
{
    return display_width(text_before(at));
}

// One character on; false at the end of the buffer.
inline bool step_forward(Position& at)
{
    if (at_buffer_end(at))
        return false;
    at = at_line_end(at) ? Position{at.line->next_line, 0} : Position{at.line, at.offset + 1};
    return true;
}

// One character back; false at the start of the buffer.
inline bool step_backward(Position& at)
{
    if (at.offset == 0 && is_first_line(at.line))
        return false;
    at = at.offset == 0 ? end_of(at.line->prev_line) : Position{at.line, at.offset - 1};
    return true;
}

inline bool step(Position& at, Direction direction)
{
    return direction == FORWARD ? step_forward(at) : step_backward(at);
}

// Stops at the first line.
inline TEXTLINE* line_above(TEXTLINE* line, int count)
{
    for (; count > 0 && !is_first_line(line); --count)
        line = line->prev_line;
    return line;
}

// Stops at the header line.
inline TEXTLINE* line_below(TEXTLINE* line, long long count)
{
    for (; count > 0 && !line->is_header; --count)
        line = line->next_line;
    return line;
}

// The steps forward round the ring from one line to another of the same buffer.
inline long long lines_between(const TEXTLINE* from, const TEXTLINE* to)
{
    long long count = 0;
    for (; from != to; from = from->next_line)
        ++count;
    return count;
}

// From one position to a later one, counting each line end.
inline long long characters_between(Position from, Position to)
{
    long long count = to.offset - from.offset;
    for (const TEXTLINE* line = from.line; line != to.line; line = line->next_line)
        count += line->line_used + 1;
    return count;
}

inline long long size_of(const EDITBUFFER& buffer)
{
    return characters_between({buffer.first_line(), 0}, {buffer.header_line, 0});
}

// Hands `visit` the `size` characters from `at` as pieces of text, each line end a piece of its
// own. Gives false as soon as `visit` does.
template <class Visitor>
bool for_each_piece(Position at, long long size, Visitor visit)
{
    while (size > 0) {
        const std::string_view piece = at_line_end(at) ? "\n" : text_after(at).substr(0, size);
        if (!visit(piece))
            return false;
        size -= std::ssize(piece);
        at = at_line_end(at) ? Position{at.line->next_line, 0} : end_of(at.line);
    }
    return true;
}

// The display needs to hear of a move only when dot leaves its line.
inline void move_dot(Position to)
{
    if (to.line != dot().line)
        active_window->update_flags |= UPD_DOT_MOVED;
    dot() = to;
}

} // namespace vexel
