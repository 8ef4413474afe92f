/*
 * Moves dot by words, and changes, kills or wraps them. Two walks do most of the work: one leaves
 * the word under dot, the other goes on to the nearest word character, and both report false once
 * dot can step no further. The kill commands finish their whole walk before they delete the range
 * between the old and the new dot.
 */
#include "editor/edit/words.h"

#include "editor/edit/motion.h"
#include "editor/text/editing.h"
#include "editor/text/kill_text.h"
#include "editor/text/position.h"

namespace vexel {
namespace {

bool at_word_char()
{
    return is_word_char(char_at(dot()));
}

bool skip_word(Direction direction)
{
    while (at_word_char()) {
        if (!step_dot(direction))
            return false;
    }
    return true;
}

Status change_word_case(int n, char (*convert_first)(char), char (*convert_rest)(char))
{
    if (n < 0)
        return FALSE;

    for (; n > 0; --n) {
        if (!skip_to_word(FORWARD))
            return FALSE;
        // Only the first character gets convert_first, even if it is a digit: capitalizing turns
        // "2ND" into "2nd".
        for (auto* convert = convert_first; at_word_char(); convert = convert_rest) {
            char& c = dot().line->line_text()[dot().offset++];
            if (convert(c) != c) {
                c = convert(c);
                mark_buffer_changed(UPD_EVERY_ROW);
            }
        }
    }
    return TRUE;
}

Status kill_between(Position start, Position end)
{
    move_dot(start);
    return delete_text_at_dot(characters_between(start, end), Save::yes);
}

} // namespace

bool skip_to_word(Direction direction)
{
    while (!at_word_char()) {
        if (!step_dot(direction))
            return false;
    }
    return true;
}

Status next_word(bool f, int n)
{
    if (n < 0)
        return previous_word(f, -n);
    for (; n > 0; --n) {
        if (!skip_word(FORWARD) || !skip_to_word(FORWARD))
            return FALSE;
    }
    return TRUE;
}

Status previous_word(bool f, int n)
{
    if (n < 0)
        return next_word(f, -n);
    // From a word's first character this step leaves the word, so that the walk finds the one
    // before. In "a bc de" with dot on "d", the loop stops at the blank before "bc", and the last
    // step forward puts dot on "b".
    if (!step_dot(REVERSE))
        return FALSE;
    for (; n > 0; --n) {
        if (!skip_to_word(REVERSE) || !skip_word(REVERSE))
            return FALSE;
    }
    return status_of(step_dot(FORWARD));
}

Status case_word_upper(bool, int n)
{
    return change_word_case(n, to_upper, to_upper);
}

Status case_word_lower(bool, int n)
{
    return change_word_case(n, to_lower, to_lower);
}

Status case_word_capitalize(bool, int n)
{
    return change_word_case(n, to_upper, to_lower);
}

// The white space after the last word goes too, except with a count of 0.
Status delete_next_word(bool, int n)
{
    if (n < 0)
        return FALSE;
    begin_kill();

    const Position start = dot();
    for (int words = std::max(n, 1); words > 0; --words) {
        if (!skip_to_word(FORWARD) || !skip_word(FORWARD))
            return FALSE;
    }
    // Line ends count as white space, so empty lines after the word go too. Meeting the end of the
    // buffer only ends this loop.
    while (n > 0 && (at_line_end(dot()) || is_blank(char_at(dot()))) && step_dot(FORWARD)) {
    }
    return kill_between(start, dot());
}

Status delete_previous_word(bool f, int n)
{
    // A negative count would make previous_word() walk forward, and the range would then start
    // after its end.
    if (n <= 0)
        return FALSE;
    begin_kill();

    const Position end = dot();
    return previous_word(f, n) == TRUE ? kill_between(dot(), end) : FALSE;
}

Status wrap_word(bool, int)
{
    if (!step_dot(REVERSE))
        return FALSE;

    // In "ab cde" with dot at the end, this reaches 3. The blank gives way to the line break, and
    // 3 characters forward bring dot back behind "e".
    int word_length = 0;
    for (; !is_blank(char_at(dot())); ++word_length) {
        if (!step_dot(REVERSE))
            return FALSE;
        if (dot().offset == 0) { // no blank to break at
            end_of_line(false, 1);
            return insert_line_break();
        }
    }
    if (delete_text_at_dot(1, Save::no) != TRUE || insert_line_break() != TRUE)
        return FALSE;
    return forward_character(false, word_length);
}

} // namespace vexel
