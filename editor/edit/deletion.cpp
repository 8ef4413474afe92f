/*
 * Turns each deletion into a count of characters that delete_text_at_dot takes forward from dot;
 * backward deletion moves dot back first.
 */
#include "editor/edit/deletion.h"

#include "editor/edit/motion.h"
#include "editor/screen/message_line.h"
#include "editor/text/editing.h"
#include "editor/text/kill_text.h"
#include "editor/text/position.h"

#include <cstdlib>
#include <utility>

namespace vexel {

Status delete_next_character(bool f, int n)
{
    if (f)
        begin_kill();
    if (n < 0 && forward_character(f, n) != TRUE)
        return FALSE;
    return delete_text_at_dot(std::abs(n), f ? Save::yes : Save::no);
}

Status delete_previous_character(bool f, int n)
{
    return delete_next_character(f, -n);
}

Status kill_to_end_of_line(bool f, int n)
{
    begin_kill();

    if (!f)
        return delete_text_at_dot(at_line_end(dot()) ? 1 : std::ssize(text_after(dot())),
                                  Save::yes);
    if (n < 0)
        return fail("neg kill");
    // The exchange gives the old offset as the count and puts dot at the line's start, so the text
    // before dot goes.
    if (n == 0)
        return delete_text_at_dot(std::exchange(dot().offset, 0), Save::yes);

    // A count of 1 means dot's own line, killed together with its line end.
    const TEXTLINE* last = line_below(dot().line, n - 1);
    if (last->is_header)
        return FALSE;
    return delete_text_at_dot(characters_between(dot(), {last->next_line, 0}), Save::yes);
}

} // namespace vexel
