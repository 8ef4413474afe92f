#include "editor/edit/paragraphs.h"

#include "editor/edit/motion.h"
#include "editor/edit/words.h"
#include "editor/screen/message_line.h"
#include "editor/text/editing.h"
#include "editor/text/kill_text.h"
#include "editor/text/position.h"

#include <algorithm>
#include <cstdlib>
#include <optional>

namespace vexel {
namespace {

// The header line is one too.
bool is_boundary(const TEXTLINE* line)
{
    return line->line_used == 0 || is_blank(line->text().front());
}

void to_paragraph_start()
{
    step_dot(REVERSE);
    skip_to_word(REVERSE);
    TEXTLINE* line = dot().line;
    while (!is_first_line(line) && !is_boundary(line))
        line = line->prev_line;
    move_dot({line, 0});
    skip_to_word(FORWARD);
}

// From a word, to the end of the last line with a word before the next boundary line.
void to_end_of_this_paragraph()
{
    TEXTLINE* line = line_below(dot().line, 1);
    while (!is_boundary(line))
        line = line->next_line;
    move_dot({line, 0});
    step_dot(REVERSE);
    skip_to_word(REVERSE);
    end_of_line(false, 1);
}

void to_paragraph_end()
{
    step_dot(FORWARD);
    skip_to_word(FORWARD);
    to_end_of_this_paragraph();
}

// Puts dot on a word of the paragraph that dot's line belongs to: the last word on that line or
// above it, up to the boundary line that begins the paragraph. A line between paragraphs stands
// for the next one.
bool to_word_of_dots_paragraph()
{
    for (TEXTLINE* line = dot().line;; line = line->prev_line) {
        const std::string_view text = line->text();
        const auto last_word = std::find_if(text.rbegin(), text.rend(), is_word_char);
        if (last_word != text.rend()) {
            move_dot({line, static_cast<int>(text.rend() - last_word) - 1});
            return true;
        }
        if (is_boundary(line) || is_first_line(line))
            break;
    }
    move_dot({dot().line, 0});
    return skip_to_word(FORWARD);
}

// Puts dot on the first word of dot's paragraph, and gives that paragraph's end. Without one it
// gives nothing, and dot stays.
std::optional<Position> find_paragraph()
{
    const Position origin = dot();
    if (!to_word_of_dots_paragraph()) {
        move_dot(origin);
        return std::nullopt;
    }
    to_end_of_this_paragraph();
    const Position end = dot();
    to_paragraph_start();
    return end;
}

// After the last paragraph, where typing one leaves dot, it is that paragraph that is meant.
std::optional<Position> find_paragraph_to_fill()
{
    if (const std::optional<Position> end = find_paragraph())
        return end;
    const Position origin = dot();
    if (skip_to_word(REVERSE))
        return find_paragraph();
    move_dot(origin);
    return std::nullopt;
}

// The blanks, tabs and line ends at dot, and the word after them.
struct Gap {
    long long size = 0;
    long long line_ends = 0;
    std::string_view word; // empty when the paragraph ends first
};

Gap measure_gap(long long line_ends_left)
{
    Gap gap;
    Position at = dot();
    while (at_line_end(at) ? gap.line_ends < line_ends_left : is_blank(char_at(at))) {
        gap.line_ends += at_line_end(at);
        ++gap.size;
        step_forward(at);
    }
    gap.word = text_after(at).substr(0, text_after(at).find_first_of(BLANKS));
    return gap;
}

// Only the white space between words is rewritten, so no failure can lose a word.
bool refill_from_dot(long long line_ends_left)
{
    int column = dot().offset > 0 && dot().line->text().front() == '\t' ? TAB_WIDTH : dot().offset;
    for (bool first = true;; first = false) {
        const Gap gap = measure_gap(line_ends_left);
        if (gap.word.empty())
            return delete_text_at_dot(gap.size, Save::no) == TRUE;
        const auto length = static_cast<int>(gap.word.size());
        const bool ends_sentence = gap.word.ends_with('.');

        const bool fits = column + 1 + length <= fill_limit;
        const std::string_view separator = !fits ? "\n" : first ? "" : " ";
        if (insert_text(separator) != TRUE || delete_text_at_dot(gap.size, Save::no) != TRUE)
            return false;
        line_ends_left -= gap.line_ends;
        dot().offset += length;
        column = fits ? column + static_cast<int>(separator.size()) + length : length;

        if (ends_sentence) {
            if (linsert(1, ' ') != TRUE)
                return false;
            ++column;
        }
    }
}

} // namespace

Status next_paragraph(bool, int n)
{
    const auto move = n > 0 ? to_paragraph_end : to_paragraph_start;
    Position previous;
    for (int steps = std::abs(n); steps > 0 && dot() != previous; --steps) {
        previous = dot();
        move();
    }
    return TRUE;
}

Status previous_paragraph(bool f, int n)
{
    return next_paragraph(f, -n);
}

Status kill_paragraph(bool, int n)
{
    if (n <= 0)
        return status_of(n == 0);
    begin_kill();

    for (; n > 0; --n) {
        const std::optional<Position> end = find_paragraph();
        if (!end)
            break;
        active_window->mark = *end;
        dot().offset = 0;
        if (delete_text_at_dot(characters_between(dot(), *end), Save::yes) != TRUE)
            return FALSE;
        // The paragraph's own line end, and an empty line after it.
        for (int i = 0; i < 2 && at_line_end(dot()); ++i)
            delete_text_at_dot(1, Save::yes);
    }
    return TRUE;
}

Status fill_paragraph(bool, int)
{
    if (fill_limit == 0)
        return fail("No fill column set");

    const std::optional<Position> end = find_paragraph_to_fill();
    if (!end)
        return TRUE;
    mark_buffer_changed(UPD_EVERY_ROW);
    if (!refill_from_dot(lines_between(dot().line, end->line)))
        return FALSE;
    return is_last_line(dot().line) ? insert_line_break() : forward_character(false, 1);
}

Status set_fill_column(bool, int n)
{
    fill_limit = n;
    message_printf("[Fill column is %d]", n);
    return TRUE;
}

} // namespace vexel
