#include "editor/search/replace.h"

#include "editor/edit/motion.h"
#include "editor/input/keyboard.h"
#include "editor/screen/display.h"
#include "editor/screen/message_line.h"
#include "editor/screen/screen_driver.h"
#include "editor/search/search.h"
#include "editor/text/editing.h"
#include "editor/text/line.h"
#include "editor/text/position.h"

namespace vexel {
namespace {

constexpr std::string_view QUERY_HELP =
    "(Y)es, (N)o, (!)Do rest, (U)ndo last, (^G)Abort, (.)Abort back, (?)Help: ";

enum class Answer : std::uint8_t { yes, no, rest, undo, abort_here, abort_back };

Answer ask_about_match(bool can_undo)
{
    const std::string question =
        format_message("Replace '%s' with '%s'? ", expand_for_display(search_pattern, 42),
                       expand_for_display(replace_pattern, 42));
    for (std::string_view prompt = question;;) {
        show_message(prompt);
        update_display(Force::yes);
        const KeyCode key = read_answer_key();
        show_message("");
        if (key == (KEY_CTRL | 'G') || (key & KEY_FN)) // an extended key here is the abort key
            return Answer::abort_here;

        switch (key) {
        case 'y':
        case ' ':
            return Answer::yes;
        case 'n':
            return Answer::no;
        case '!':
            return Answer::rest;
        case '.':
            return Answer::abort_back;
        case 'u':
            if (can_undo)
                return Answer::undo;
            break;
        default:
            break;
        }
        if (key != '?')
            terminal_ops.sound_beep();
        prompt = key == 'u' ? question : QUERY_HELP;
    }
}

Status replace_at_dot(long long count, std::string_view text)
{
    if (delete_text_at_dot(count, Save::no) != TRUE)
        return fail("%%ERROR while deleting");
    return insert_text(text) == TRUE ? TRUE : fail("%%Out of memory while inserting");
}

void step_back(std::size_t count)
{
    for (; count > 0; --count)
        step_dot(REVERSE);
}

// Puts the saved match back, and dot at its start.
Status undo(Position replaced_up_to, std::string_view match)
{
    move_dot(replaced_up_to);
    step_back(replace_pattern.size());
    if (replace_at_dot(std::ssize(replace_pattern), match) != TRUE)
        return FALSE;
    step_back(match.size());
    return TRUE;
}

// Puts dot at the start of the next match. A match of no characters right after a replacement
// does not count: it would be found there for ever.
std::optional<Match> find_next(Matcher& matcher, Position replaced_up_to)
{
    for (Position from = dot(); !at_buffer_end(from); step_forward(from)) {
        const std::optional<Match> match = matcher.scan_compiled_pattern(from);
        if (!match)
            break;
        if (match->end != replaced_up_to) {
            move_dot(match->start);
            return match;
        }
    }
    return std::nullopt;
}

Status replace_each(Matcher& matcher, bool asking, std::optional<int> limit)
{
    const PinnedPosition origin(dot());
    Position replaced_up_to; // not set before a replacement, nor after an undo
    long long substitutions = 0;
    const bool ends_with_newline = search_pattern.ends_with('\n');

    for (long long matches = 0; !limit || matches < *limit;) {
        const std::optional<Match> match = find_next(matcher, replaced_up_to);
        if (!match)
            break;
        // Taken now: the replacement may free the line that the match ends on.
        const bool takes_last_line_end = at_buffer_end(match->end);
        // A pattern that ends with a newline is done after a match on the last line, replaced or
        // skipped: it took the last line's own end, which the next scan would find again.
        const bool is_last_match = ends_with_newline && is_last_line(match->start.line);

        const Answer answer =
            asking ? ask_about_match(replaced_up_to.line && found_text()) : Answer::rest;
        if (answer == Answer::abort_back)
            move_dot(origin.position);
        if (answer == Answer::abort_back || answer == Answer::abort_here)
            return fail("Aborted!");

        if (answer == Answer::undo) {
            if (undo(replaced_up_to, *found_text()) != TRUE)
                return FALSE;
            replaced_up_to = {};
            --substitutions;
            continue;
        }
        ++matches;
        if (answer == Answer::no) {
            step_dot(FORWARD); // the next scan starts one character after the match's start
            if (is_last_match)
                break;
            continue;
        }
        asking = answer == Answer::yes;
        if (asking)
            copy_found_text(*match);
        if (replace_at_dot(characters_between(match->start, match->end), replace_pattern) != TRUE)
            return FALSE;
        replaced_up_to = dot();
        ++substitutions;
        // The last line's end stays when it is replaced, and would be found again.
        if (takes_last_line_end)
            break;
    }
    message_printf("%d substitutions", substitutions);
    return TRUE;
}

Status replace_matches(bool asking, bool f, int n)
{
    if (n < 0)
        return FALSE;

    const Status status = prompt_for_pattern(asking ? "Query replace" : "Replace", search_pattern);
    if (status != TRUE)
        return status;
    std::optional<Matcher> matcher = make_matcher(FORWARD);
    if (!matcher)
        return FALSE;
    if (prompt_for_pattern("with", replace_pattern) == ABORTED)
        return ABORTED;
    return replace_each(*matcher, asking, f ? std::optional(n) : std::nullopt);
}

} // namespace

Status replace_string(bool f, int n)
{
    return replace_matches(false, f, n);
}

Status query_replace_string(bool f, int n)
{
    return replace_matches(true, f, n);
}

} // namespace vexel
