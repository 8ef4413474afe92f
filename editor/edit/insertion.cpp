/*
 * Inserts typed characters, blanks, tabs, line breaks and killed text at dot, adjusted to the
 * modes of the buffer. A typed character goes through insert_typed_character, which applies
 * overwriting, C indentation, fence matching and autosave in that order. The C helpers and
 * handle_tab share soft_tab_width, so a change of tab width also changes where a closing brace
 * lands.
 */
#include "editor/edit/insertion.h"

#include "editor/edit/deletion.h"
#include "editor/edit/fences.h"
#include "editor/edit/motion.h"
#include "editor/files/cipher.h"
#include "editor/files/writing.h"
#include "editor/input/keyboard.h"
#include "editor/input/prompt.h"
#include "editor/registry/command_registry.h"
#include "editor/registry/hooks.h"
#include "editor/scope.h"
#include "editor/screen/display.h"
#include "editor/screen/message_line.h"
#include "editor/text/editing.h"
#include "editor/text/kill_text.h"
#include "editor/text/position.h"

#include <cstdlib>

namespace vexel {

Int16 asave_interval = 256;
Int16 asave_countdown = 256;

namespace {

constexpr std::size_t MAX_INDENTATION_LENGTH = 127; // carried over to a new line in CMODE

int soft_tab_width = 0; // 0 for real tabs

const OnReset reset{restore(asave_interval, asave_countdown, soft_tab_width)};

Status insert_line_breaks(int count)
{
    for (; count > 0; --count) {
        if (insert_line_break() != TRUE)
            return FALSE;
    }
    return TRUE;
}

// A tab is kept until typing has used it up.
void overwrite_at_dot()
{
    const bool keeps_tab = char_at(dot()) == '\t' && dot().offset % TAB_WIDTH != TAB_WIDTH - 1;
    // At a line end nothing is deleted, so overwriting lengthens the line and doesn't join it to
    // the next.
    if (!at_line_end(dot()) && !keeps_tab)
        delete_text_at_dot(1, Save::no);
}

// Takes back the indentation before dot as far as the column, if there is nothing but indentation.
Status unindent_to(int column)
{
    if (!after_blanks(text_before(dot())).empty())
        return TRUE;
    // Deleting a tab can take dot further left than the column, so the loop tests for greater and
    // not for unequal.
    while (dot().offset > 0 && display_column(dot()) > column) {
        if (invoke_command(delete_previous_character, false, 1) != TRUE)
            return FALSE;
    }
    return TRUE;
}

Status insert_closing_brace_c(int count)
{
    const int step = soft_tab_width == 0 ? TAB_WIDTH : soft_tab_width;
    // The stop strictly left of dot: with a step of 4, columns 5 to 8 all give 4. Column 0 gives
    // 0, as the division rounds towards zero.
    const int previous_stop = (display_column(dot()) - 1) / step * step;
    return unindent_to(previous_stop) == TRUE ? linsert(count, '}') : FALSE;
}

Status insert_hash_c()
{
    return unindent_to(0) == TRUE ? linsert(1, '#') : FALSE;
}

Status newline_keep_indent_c()
{
    std::string_view before = text_before(dot());
    const bool opens_block = before.ends_with('{');
    before.remove_suffix(before.empty() ? 0 : 1);
    // Copied into a string of its own, because the view refers to the line that is about to be
    // broken.
    const std::string indentation(leading_blanks(before).substr(0, MAX_INDENTATION_LENGTH));

    if (insert_line_break() != TRUE)
        return FALSE;
    insert_text(indentation);
    // The count has to be 1 here; handle_tab takes other counts as a new tab width.
    if (opens_block)
        handle_tab(false, 1);
    return TRUE;
}

// Nobody asked for this save, so it asks nothing: the keys typed next would become the answer.
void count_towards_autosave()
{
    asave_countdown = wrap16(asave_countdown - 1);
    if (asave_countdown != 0)
        return;
    if (lacks_key(*active_buffer)) {
        message_printf("[Not saved: no encryption key]");
    } else {
        update_display(Force::yes);
        save_buffer(*active_buffer);
    }
    // Starts again even when the key was lacking, so the message comes once an interval and not at
    // each further character.
    asave_countdown = asave_interval;
}

} // namespace

void wrap_if_past_fill_column()
{
    // A fill limit of 0 turns wrapping off even in WRAP mode.
    if (in_mode(WRAP) && fill_limit > 0 && display_column(dot()) > fill_limit)
        run_hook(WRAP_HOOK_KEY);
}

void insert_typed_character(int count, char character)
{
    if (in_mode(OVER))
        overwrite_at_dot();

    if (in_mode(CMODE) && character == '}')
        insert_closing_brace_c(count);
    else if (in_mode(CMODE) && character == '#')
        insert_hash_c();
    else
        linsert(count, character);

    // Has to follow the insertion, since show_matching_fence expects the fence just before dot.
    // The autosave comes last so that the file gets this character too.
    if (in_mode(CMODE))
        show_matching_fence(character);
    if (in_mode(ASAVE))
        count_towards_autosave();
}

Status insert_space(bool f, int n)
{
    if (n <= 0)
        return status_of(n == 0);
    // Going back over the n blanks leaves dot in front of them.
    return linsert(n, ' ') == TRUE ? backward_character(f, n) : FALSE;
}

Status quote_character(bool, int n)
{
    // The key is read before the count is looked at, so a count of 0 still uses it up.
    const int key = read_raw_key();
    if (n <= 0)
        return status_of(n == 0);
    return key == '\n' ? insert_line_breaks(n) : linsert(n, static_cast<char>(key));
}

Status insert_string(bool, int n)
{
    const Reply string =
        prompt_reply_until("String to insert<META>: ", MAX_VALUE_LENGTH, meta_prefix_key);
    if (string.status != TRUE)
        return string.status;
    // A negative count inserts as many copies as a positive one.
    for (int copies = std::abs(n); copies > 0; --copies) {
        if (insert_text(string.text) != TRUE)
            return FALSE;
    }
    return TRUE;
}

Status yank(bool, int n)
{
    if (n < 0)
        return FALSE;
    for (; n > 0; --n) {
        if (insert_killed_text() != TRUE)
            return FALSE;
    }
    return TRUE;
}

Status handle_tab(bool, int n)
{
    if (n < 0)
        return FALSE;
    // Any count but 1 sets the width and inserts nothing; 0 goes back to real tabs.
    if (n != 1) {
        soft_tab_width = n;
        return TRUE;
    }
    if (soft_tab_width == 0)
        return linsert(1, '\t');
    // Fills up to the next stop: with a width of 4, column 6 gets 2 blanks and column 8 gets 4.
    return linsert(soft_tab_width - display_column(dot()) % soft_tab_width, ' ');
}

Status transpose_characters(bool, int)
{
    // At a line end the two characters before dot are swapped, otherwise the one before dot and
    // the one at it. In "abc" with dot at offset 3, second is 2 and the result is "acb".
    const int second = at_line_end(dot()) ? dot().offset - 1 : dot().offset;
    if (second < 1)
        return FALSE;
    char* text = dot().line->line_text();
    std::swap(text[second - 1], text[second]);
    mark_buffer_changed(UPD_LINE_EDITED);
    return TRUE;
}

Status newline(bool, int n)
{
    if (n < 0)
        return FALSE;
    if (n == 1 && in_mode(CMODE) && !at_buffer_end(dot()))
        return newline_keep_indent_c();
    wrap_if_past_fill_column();
    return insert_line_breaks(n);
}

Status newline_and_indent(bool, int n)
{
    if (n < 0)
        return FALSE;
    for (; n > 0; --n) {
        // Measured afresh for each line break: dot is then on the line just made, which passes its
        // indentation on. The width is rebuilt from as many tabs as fit, then blanks.
        const int width = display_width(leading_blanks(dot().line->text()));
        std::string text = "\n";
        text.append(width / TAB_WIDTH, '\t').append(width % TAB_WIDTH, ' ');
        if (insert_text(text) != TRUE)
            return FALSE;
    }
    return TRUE;
}

Status open_line(bool f, int n)
{
    // Each line break counts as one character, so n steps back return dot to where it was.
    return n >= 0 && insert_line_breaks(n) == TRUE ? backward_character(f, n) : FALSE;
}

} // namespace vexel
