/*
 * Works on the text between dot and the mark, whichever comes first. Each command gets a start and
 * a size from find_region_bounds and stops with FALSE when there is no region. Killing and copying
 * both begin a new kill, but copying leaves the buffer and dot alone.
 */
#include "editor/edit/regions.h"

#include "editor/screen/message_line.h"
#include "editor/text/editing.h"
#include "editor/text/kill_text.h"
#include "editor/text/position.h"

#include <optional>

namespace vexel {
namespace {

struct TEXTSPAN {
    Position start;
    long long span_size; // each line end counts one
};

TEXTSPAN span_between(Position start, Position end)
{
    return {start, characters_between(start, end)};
}

// Looks both ways at once, so that a mark nearby is found quickly on either side.
std::optional<TEXTSPAN> find_region_bounds()
{
    const Position mark = active_window->mark;
    if (!mark.line) {
        message_printf("No mark set in this window");
        return std::nullopt;
    }
    TEXTLINE* below = dot().line;
    TEXTLINE* above = dot().line;
    while (below != mark.line && above != mark.line) {
        // Only when both walks have run out, at the header line and at the first line, has the
        // whole buffer been searched.
        if (below->is_header && is_first_line(above)) {
            message_printf("Bug: lost mark");
            return std::nullopt;
        }
        below = line_below(below, 1);
        above = line_above(above, 1);
    }
    // On a shared line the offsets decide; otherwise the mark comes first if the upward walk met
    // it. Mark and dot in the same place give an empty span.
    const bool mark_first =
        mark.line == dot().line ? mark.offset < dot().offset : above == mark.line;
    return mark_first ? span_between(mark, dot()) : span_between(dot(), mark);
}

Status change_region_case(char (*convert)(char))
{
    const std::optional<TEXTSPAN> region = find_region_bounds();
    if (!region)
        return FALSE;

    mark_buffer_changed(UPD_EVERY_ROW);
    Position at = region->start;
    for (long long left = region->span_size; left > 0; --left, step_forward(at)) {
        // A line end uses up one of the count but has no character in the line's text to convert.
        if (!at_line_end(at))
            at.line->line_text()[at.offset] = convert(char_at(at));
    }
    return TRUE;
}

} // namespace

Status kill_region(bool, int)
{
    const std::optional<TEXTSPAN> region = find_region_bounds();
    if (!region)
        return FALSE;
    begin_kill();
    // Deletion runs forward from dot, so dot has to be at the start even when the mark was there.
    move_dot(region->start);
    return delete_text_at_dot(region->span_size, Save::yes);
}

Status copy_region(bool, int)
{
    const std::optional<TEXTSPAN> region = find_region_bounds();
    if (!region)
        return FALSE;
    begin_kill();
    if (!for_each_piece(region->start, region->span_size, killed_text_append))
        return FALSE;
    message_printf("[region copied]");
    return TRUE;
}

Status case_region_lower(bool, int)
{
    return change_region_case(to_lower);
}

Status case_region_upper(bool, int)
{
    return change_region_case(to_upper);
}

Status count_words(bool, int)
{
    const std::optional<TEXTSPAN> region = find_region_bounds();
    if (!region)
        return FALSE;

    long long words = 0;
    // Starts at 1, so a region within one line counts as one line.
    long long lines = 1;
    // Kept outside the callback, so that a word going on from one piece into the next is counted
    // once.
    bool in_word = false;
    for_each_piece(region->start, region->span_size, [&](std::string_view piece) {
        for (const char c : piece) {
            words += is_word_char(c) && !in_word;
            lines += c == '\n';
            in_word = is_word_char(c);
        }
        return true;
    });
    // The average is passed in hundredths: 47 characters and 9 words give 522. Blanks and line
    // ends are among the characters.
    message_printf("Words %D Chars %D Lines %d Avg chars/word %f", words, region->span_size, lines,
                   words == 0 ? 0 : 100 * region->span_size / words);
    return TRUE;
}

} // namespace vexel
