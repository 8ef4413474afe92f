/*
 * Runs the search commands and keeps what they share: the two patterns and the text of the last
 * match. A search prompts for its pattern first, while a hunt goes straight on with the one
 * already set. Both then build one matcher and scan from dot as many times as the count asks.
 */
#include "editor/search/search.h"

#include "editor/input/keyboard.h"
#include "editor/input/prompt.h"
#include "editor/scope.h"
#include "editor/screen/message_line.h"
#include "editor/text/heap_text.h"
#include "editor/text/position.h"

#include <algorithm>

namespace vexel {

std::string search_pattern;
std::string replace_pattern;

namespace {

HeapText last_found;

const OnReset reset{[] {
    search_pattern.clear();
    replace_pattern.clear();
    last_found.clear();
}};

// Dot moves over each match that is found. A count of 0 searches once.
Status search_times(Direction direction, int count)
{
    std::optional<Matcher> matcher = make_matcher(direction);
    if (!matcher)
        return FALSE;
    // Each scan starts where the last one left dot: after the match going forward, at its start
    // going backward. If a later scan fails, dot stays at the match before it, and the kept text
    // is not replaced.
    for (;;) {
        const std::optional<Match> match = matcher->scan_compiled_pattern(dot());
        if (!match)
            return fail("Not found");
        move_dot(direction == FORWARD ? match->end : match->start);
        if (--count <= 0) {
            copy_found_text(*match);
            return TRUE;
        }
    }
}

Status search(Direction direction, int count)
{
    const Status status =
        prompt_for_pattern(direction == FORWARD ? "Search" : "Reverse search", search_pattern);
    return status == TRUE ? search_times(direction, count) : status;
}

Status hunt(Direction direction, int count)
{
    return search_pattern.empty() ? fail("No pattern set") : search_times(direction, count);
}

} // namespace

Status prompt_for_pattern(std::string_view prompt_word, std::string& pattern)
{
    const Reply reply = prompt_reply_until(
        format_message("%s [%s]<META>: ", prompt_word, expand_for_display(pattern, 64)),
        MAX_VALUE_LENGTH, meta_prefix_key);
    if (reply.status == TRUE)
        pattern = reply.text;
    // An empty reply counts as TRUE when there is an old pattern to keep; an abort passes through
    // unchanged.
    return reply.status == FALSE && !pattern.empty() ? TRUE : reply.status;
}

std::string expand_for_display(std::string_view text, int budget)
{
    std::string shown;
    for (const char c : text) {
        shown += shown_reply_character(c);
        budget -= c == '%';
        // With a budget of 64, sixty characters that show as one column each appear whole, and the
        // sixty-first brings the '$'. A '%' costs one more than its shown length.
        if (budget - std::ssize(shown) < 4)
            return shown + '$';
    }
    return shown;
}

std::optional<Matcher> make_matcher(Direction direction)
{
    // The modes are read here only, so a matcher keeps the reading it was made with.
    std::optional<Pattern> pattern = in_mode(MAGIC)
                                         ? compile_magic_pattern(search_pattern, in_mode(EXACT))
                                         : compile_plain_pattern(search_pattern, in_mode(EXACT));
    if (!pattern)
        return std::nullopt;
    return std::optional<Matcher>(std::in_place, std::move(*pattern), direction);
}

void copy_found_text(Match match)
{
    const long long size = characters_between(match.start, match.end);
    if (char* room = last_found.reserve(size)) {
        for_each_piece(match.start, size, [&](std::string_view piece) {
            // Each piece goes where the one before it ended, which joins the lines of the match
            // into one run.
            room = std::ranges::copy(piece, room).out;
            return true;
        });
    }
}

std::optional<std::string_view> found_text()
{
    return last_found.get();
}

Status search_forward(bool, int n)
{
    // A negative count searches the other way: -3 here is three searches backward.
    return n < 0 ? search(REVERSE, -n) : search(FORWARD, n);
}

Status search_reverse(bool, int n)
{
    return n < 0 ? search(FORWARD, -n) : search(REVERSE, n);
}

Status hunt_forward(bool, int n)
{
    return n < 0 ? hunt(REVERSE, -n) : hunt(FORWARD, n);
}

Status hunt_backward(bool, int n)
{
    return n < 0 ? hunt(FORWARD, -n) : hunt(REVERSE, n);
}

} // namespace vexel
