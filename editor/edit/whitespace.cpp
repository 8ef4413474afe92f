/*
 * Runs one tidying step over several lines, or removes the empty lines around dot. The line
 * commands share a loop that treats dot's line and then moves dot down or up, so a step must leave
 * dot on the line it treated. The first step that fails ends the loop and gives the command its
 * status.
 */
#include "editor/edit/whitespace.h"

#include "editor/edit/motion.h"
#include "editor/scope.h"
#include "editor/text/editing.h"
#include "editor/text/position.h"

#include <cstdlib>
#include <optional>

namespace vexel {
namespace {

Status treat_lines(int n, Status (*treat_line)())
{
    Status status = TRUE;
    for (int lines = std::abs(n); lines > 0; --lines) {
        status = treat_line();
        if (status != TRUE)
            break;
        next_line(true, n > 0 ? 1 : -1);
    }
    current_command_flags &= ~CMD_LINE_MOTION;
    mark_buffer_changed(UPD_LINE_EDITED);
    return status;
}

Status detab()
{
    dot().offset = 0;
    while (!at_line_end(dot())) {
        if (char_at(dot()) != '\t') {
            ++dot().offset;
            continue;
        }
        delete_text_at_dot(1, Save::no);
        // Tabs before dot are already spaces, so the offset is also the column: with a width of 8,
        // a tab at offset 3 becomes 5 spaces.
        if (linsert(TAB_WIDTH - dot().offset % TAB_WIDTH, ' ') != TRUE) {
            linsert(1, '\t'); // its room is still there
            return FALSE;
        }
    }
    return beginning_of_line(false, 1);
}

Status entab()
{
    struct Run {
        int offset;
        int column;
    };
    std::optional<Run> run;

    int column = 0;
    for (dot().offset = 0; !at_line_end(dot()); ++dot().offset) {
        if (run && column >= column_after(run->column, '\t')) {
            // With a width of 8, a run from column 2 to 8 becomes one tab, while a lone space at
            // column 7 stays.
            if (column - run->column >= 2) {
                const int end = std::exchange(dot().offset, run->offset);
                if (delete_text_at_dot(end - run->offset, Save::no) != TRUE)
                    return FALSE; // or the same blanks would come round again without end
                linsert(1, '\t');
            }
            run.reset();
        }
        const char c = char_at(dot());
        if (!is_blank(c))
            run.reset();
        else if (c == ' ' && !run)
            run = Run{dot().offset, column};
        column = c == '\t' ? column_after(column, c) : column + 1;
    }
    return beginning_of_line(false, 1);
}

// Blanks before dot stay.
Status trim()
{
    const std::string_view rest = text_after(dot());
    // If the rest is all blanks, npos + 1 wraps to 0 and nothing is kept.
    const auto kept = static_cast<int>(rest.find_last_not_of(BLANKS) + 1);
    const ScopedValue at_blanks(dot().offset, dot().offset + kept);
    return delete_text_at_dot(std::ssize(rest) - kept, Save::no);
}

} // namespace

Status detab_line(bool, int n)
{
    return treat_lines(n, detab);
}

Status entab_line(bool, int n)
{
    return treat_lines(n, entab);
}

Status trim_line(bool, int n)
{
    return treat_lines(n, trim);
}

Status delete_blank_lines(bool, int)
{
    TEXTLINE* start = dot().line;
    while (start->line_used == 0 && !is_first_line(start))
        start = start->prev_line;

    // An empty line is one character to delete, its line end. For "a", "", "", "b" with dot on
    // either empty line, start is "a" and count is 2.
    long long count = 0;
    for (const TEXTLINE* line = start->next_line; !line->is_header && line->line_used == 0;
         line = line->next_line)
        ++count;
    if (count == 0)
        return TRUE;
    move_dot({start->next_line, 0});
    return delete_text_at_dot(count, Save::no);
}

} // namespace vexel
