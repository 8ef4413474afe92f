#include "editor/search/matcher.h"

#include "editor/text/position.h"

#include <algorithm>

namespace vexel {
namespace {

bool at_buffer_boundary(Position at, Direction direction)
{
    return direction == FORWARD ? at_line_end(at) && is_last_line(at.line)
                                : at.offset == 0 && is_first_line(at.line);
}

} // namespace

Matcher::Matcher(Pattern pattern, Direction direction)
    : compiled_pattern_(std::move(pattern)), direction_(direction),
      dead_ends_(compiled_pattern_.size())
{
    if (direction == REVERSE)
        std::ranges::reverse(compiled_pattern_);
    lead_ = Lead::of(compiled_pattern_, direction);
    needs_ = Lead::needs_of(compiled_pattern_);
}

std::optional<Match> Matcher::scan_compiled_pattern(Position from)
{
    if (compiled_pattern_.empty() || from.line->next_line == from.line) // no pattern, or no text
        return std::nullopt;
    if (at_buffer_end(from) && direction_ == FORWARD)
        from = {from.line->next_line, 0};
    std::ranges::fill(dead_ends_, DeadEnd{});
    hopeful_line_ = nullptr;

    for (Position at = from;; step(at, direction_)) {
        at = skip_hopeless_starts(at);
        // From the boundary a match can take no more than the last line's own line end.
        if (const std::optional<Position> reached = match_compiled_at(0, at))
            return direction_ == FORWARD ? Match{at, *reached} : Match{*reached, at};
        if (at_buffer_boundary(at, direction_))
            return std::nullopt;
    }
}

// Whether the line holds what a match would take from it after (forward) or before (backward)
// that place. Once it does, the rest of the scan asks no more.
bool Matcher::may_match_in(Position at)
{
    if (at.line == hopeful_line_)
        return true;
    const std::string_view rest = direction_ == FORWARD ? text_after(at) : text_before(at);
    const auto lies_in_rest = [&](const Lead& run) {
        return run.find_in(rest, 0) != std::string_view::npos;
    };
    // Going forward, the lead itself says where to try.
    if ((direction_ == REVERSE && lead_ && !lies_in_rest(*lead_)) ||
        !std::ranges::all_of(needs_, lies_in_rest))
        return false;
    hopeful_line_ = at.line;
    return true;
}

// Stops at the buffer's boundary at the latest. Backward, it passes only ever to a line's end.
Position Matcher::skip_hopeless_starts(Position at)
{
    if (!lead_ && needs_.empty())
        return at;
    if (direction_ == REVERSE) {
        while (!is_first_line(at.line) && !may_match_in(at))
            at = end_of(at.line->prev_line);
        return at;
    }
    for (;; at = {at.line->next_line, 0}) {
        if (may_match_in(at)) {
            const std::size_t offset = lead_ ? lead_->find_in(at.line->text(), at.offset)
                                             : static_cast<std::size_t>(at.offset);
            if (offset != std::string_view::npos)
                return {at.line, static_cast<int>(offset)};
        }
        if (is_last_line(at.line))
            return end_of(at.line);
    }
}

// Gives the position that the elements from `index` on reach.
std::optional<Position> Matcher::match_compiled_at(std::size_t index, Position at)
{
    for (; index < compiled_pattern_.size(); ++index) {
        if (compiled_pattern_[index].closure)
            return match_closure(index, at);
        if (!take(compiled_pattern_[index], at))
            return std::nullopt;
    }
    return at;
}

// Takes all it can, and gives characters back until the rest of the pattern matches.
std::optional<Position> Matcher::match_closure(std::size_t index, Position from)
{
    DeadEnd& dead_end = dead_ends_[index];
    if (dead_end.holds(from))
        return std::nullopt;

    Position farthest = from;
    bool meets_dead_end = false;
    for (Position next = from; take(compiled_pattern_[index], next) && next.line == from.line;) {
        meets_dead_end = dead_end.holds(next);
        if (meets_dead_end)
            break;
        farthest = next;
    }
    for (Position at = farthest;; at.offset += direction_ == FORWARD ? -1 : 1) {
        if (const std::optional<Position> reached = match_compiled_at(index + 1, at))
            return reached;
        if (at == from)
            break;
    }

    if (!meets_dead_end)
        dead_end = {from.line, farthest.offset, farthest.offset};
    dead_end.low = std::min(dead_end.low, from.offset);
    dead_end.high = std::max(dead_end.high, from.offset);
    return std::nullopt;
}

// Moves past what the element matches. The end of the buffer is no line, so no anchor holds there.
bool Matcher::take(const PATTERNELEMENT& element, Position& at) const
{
    if (element.kind != PAT_CHARACTER)
        return !at_buffer_end(at) &&
               (element.kind == PAT_LINE_START ? at.offset == 0 : at_line_end(at));
    if (direction_ == REVERSE)
        return step_backward(at) && element.mceq(char_at(at));
    return element.mceq(char_at(at)) && step_forward(at);
}

} // namespace vexel
