#include "editor/search/matcher.h"

#include "editor/text/position.h"

#include <algorithm>
#include <cstring>
#include <utility>

namespace vexel {
namespace {

bool at_buffer_boundary(Position at, Direction direction)
{
    return direction == FORWARD ? at_line_end(at) && is_last_line(at.line)
                                : at.offset == 0 && is_first_line(at.line);
}

// Sets the bits from `low` to `high`, a word at a time.
void mark_dead(std::uint64_t* dead, int low, int high)
{
    const auto bits_from = [](int offset) { return ~std::uint64_t{0} << offset % 64; };
    std::uint64_t* const last = dead + high / 64;
    const std::uint64_t in_last = ~(bits_from(high) << 1);
    dead += low / 64;
    std::uint64_t bits = bits_from(low);
    for (; dead != last; ++dead, bits = ~std::uint64_t{0})
        *dead |= bits;
    *dead |= bits & in_last;
}

} // namespace

Matcher::Matcher(Pattern pattern, Direction direction)
    : compiled_pattern_(std::move(pattern)), direction_(direction), shortcuts_(search_shortcuts)
{
    if (shortcuts_) {
        if (direction == FORWARD)
            lead_ = Lead::of(compiled_pattern_);
        needs_ = Need::needs_of(compiled_pattern_, direction);
        // Going forward, the lead itself says where to try, so a need that is the lead alone
        // would only make each line be read twice.
        if (lead_ && !needs_.empty() && needs_.front().beyond_start && needs_.front().is_one_run())
            needs_.erase(needs_.begin());
        looked_at_.resize(needs_.size());
    }
    if (direction == REVERSE)
        std::ranges::reverse(compiled_pattern_);
    if (!shortcuts_)
        return;
    // A closure stays in its line; only the single elements before it move to the next one.
    reach_.resize(compiled_pattern_.size());
    ClosureReach next;
    for (std::size_t index = 0; index < compiled_pattern_.size(); ++index) {
        const PATTERNELEMENT& element = compiled_pattern_[index];
        if (element.closure) {
            reach_[index] = next;
            next.first_row += next.farthest - next.nearest + 1;
        } else if (element.kind == PAT_CHARACTER && element.mceq('\n')) {
            next.nearest += element.members.count() == 1;
            ++next.farthest;
        }
    }
    reached_lines_.resize(next.farthest + 1);
    row_starts_.resize(next.first_row);
}

std::optional<Match> Matcher::scan_compiled_pattern(Position from)
{
    if (compiled_pattern_.empty() || from.line->next_line == from.line) // no pattern, or no text
        return std::nullopt;
    if (at_buffer_end(from) && direction_ == FORWARD)
        from = {from.line->next_line, 0};
    std::ranges::fill(looked_at_, std::pair<const TEXTLINE*, bool>{});
    hopeful_line_ = nullptr;
    start_line_ = nullptr;
    tries_ = 0;

    for (Position at = from;; step(at, direction_)) {
        at = skip_hopeless_starts(at);
        if (at.line != start_line_) {
            start_line_ = at.line;
            laid_out_ = false; // until a closure is tried, as on many lines none is
        }
        // From the boundary a match can take no more than the last line's own line end.
        if (const std::optional<Position> reached = match_compiled_at(0, at))
            return direction_ == FORWARD ? Match{at, *reached} : Match{*reached, at};
        if (at_buffer_boundary(at, direction_))
            return std::nullopt;
    }
}

// Whether the line and those near it hold what a match from that place would take from them.
// Once they do, the rest of the scan asks no more.
bool Matcher::may_match_in(Position at)
{
    if (at.line == hopeful_line_)
        return true;
    const std::string_view rest = direction_ == FORWARD ? text_after(at) : text_before(at);
    for (std::size_t need = 0; need < needs_.size(); ++need) {
        if (needs_[need].beyond_start ? !needs_[need].lies_in(rest)
                                      : !need_lies_near(need, at.line))
            return false;
    }
    hopeful_line_ = at.line;
    return true;
}

// Whether one of the lines that the need may lie on, counted from the start line, holds it. A
// backward scan starts on the header line, which holds nothing, at the end of the buffer.
bool Matcher::need_lies_near(std::size_t need, const TEXTLINE* line)
{
    for (int away = 0; away <= needs_[need].farthest && (away == 0 || !line->is_header); ++away) {
        if (away >= needs_[need].nearest && !line->is_header) {
            auto& [looked_at, holds] = looked_at_[need];
            if (looked_at != line) {
                looked_at = line;
                holds = needs_[need].lies_in(line->text());
            }
            if (holds)
                return true;
        }
        line = direction_ == FORWARD ? line->next_line : line->prev_line;
    }
    return false;
}

// Stops at the buffer's boundary at the latest. Backward, it passes only ever to a line's end, or
// to that boundary.
Position Matcher::skip_hopeless_starts(Position at)
{
    if (!lead_ && needs_.empty())
        return at;
    if (direction_ == REVERSE) {
        for (; !may_match_in(at); at = end_of(at.line->prev_line)) {
            if (is_first_line(at.line))
                return {at.line, 0};
        }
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

// Takes all it can, and gives characters back until the rest of the pattern matches. A place
// from which the closure has failed once is dead, and so is each place that it then took: from
// any of them it can only take the same characters and try the rest at the same places again.
std::optional<Position> Matcher::match_closure(std::size_t index, Position from)
{
    std::uint64_t* const dead = dead_places(index, from.line);
    const auto is_dead = [dead](int offset) {
        return dead && (dead[offset / 64] >> offset % 64 & 1);
    };
    if (is_dead(from.offset))
        return std::nullopt;

    // The closure stays in its line, so it reads the line's own bytes; a line end stops it.
    const PATTERNELEMENT& element = compiled_pattern_[index];
    const std::string_view text = from.line->is_header ? std::string_view() : from.line->text();
    const int step_back = direction_ == FORWARD ? -1 : 1;
    Position farthest = from;
    for (int next = from.offset;; next -= step_back) {
        ++tries_;
        const bool takes = direction_ == FORWARD
                               ? next < std::ssize(text) && element.mceq(text[next])
                               : next > 0 && element.mceq(text[next - 1]);
        if (!takes || is_dead(next - step_back))
            break; // from a dead place the rest is known to fail
        farthest.offset = next - step_back;
    }
    // Where a single element follows, it is tried here on the line's characters, without a call.
    const PATTERNELEMENT* const single =
        index + 1 < compiled_pattern_.size() &&
                compiled_pattern_[index + 1].kind == PAT_CHARACTER &&
                !compiled_pattern_[index + 1].closure
            ? &compiled_pattern_[index + 1]
            : nullptr;
    for (Position at = farthest;; at.offset += step_back) {
        const int taken = direction_ == FORWARD ? at.offset : at.offset - 1;
        if (single && taken >= 0 && taken < std::ssize(text) && !single->mceq(text[taken]))
            ++tries_;
        else if (const std::optional<Position> reached = match_compiled_at(index + 1, at))
            return reached;
        if (at == from)
            break;
    }

    if (dead)
        mark_dead(dead, std::min(from.offset, farthest.offset),
                  std::max(from.offset, farthest.offset));
    return std::nullopt;
}

// Lays out and clears the table for the lines that a match from the start line may reach.
// Without room for it, the closures remember nothing until the next start line.
void Matcher::lay_out_table()
{
    laid_out_ = true;
    if (!shortcuts_)
        return;
    const TEXTLINE* line = start_line_;
    for (const TEXTLINE*& reached : reached_lines_) {
        reached = line;
        line = direction_ == FORWARD ? line->next_line : line->prev_line;
    }
    std::size_t words = 0;
    for (std::size_t index = 0; index < reach_.size(); ++index) {
        const ClosureReach& reach = reach_[index];
        for (int away = reach.nearest; away <= reach.farthest && compiled_pattern_[index].closure;
             ++away) {
            row_starts_[reach.first_row + away - reach.nearest] = words;
            words += reached_lines_[away]->line_used / 64 + 1;
        }
    }
    const std::size_t size = words * sizeof(std::uint64_t);
    const std::size_t room = dead_table_.get() ? dead_table_.get()->size() : 0;
    if (size > room)
        dead_ = static_cast<std::uint64_t*>(
            static_cast<void*>(dead_table_.reserve(std::max(size, 2 * room))));
    if (dead_)
        std::memset(dead_, 0, size);
}

// The row of the closure at `index` for that line; null without a table.
std::uint64_t* Matcher::dead_places(std::size_t index, const TEXTLINE* line)
{
    if (!laid_out_)
        lay_out_table();
    if (!dead_)
        return nullptr;
    const ClosureReach& reach = reach_[index];
    for (int away = reach.nearest;; ++away) {
        if (away == reach.farthest || reached_lines_[away] == line)
            return dead_ + row_starts_[reach.first_row + away - reach.nearest];
    }
}

// Moves past what the element matches. The end of the buffer is no line, so no anchor holds there.
bool Matcher::take(const PATTERNELEMENT& element, Position& at)
{
    ++tries_;
    if (element.kind != PAT_CHARACTER)
        return !at_buffer_end(at) &&
               (element.kind == PAT_LINE_START ? at.offset == 0 : at_line_end(at));
    if (direction_ == REVERSE)
        return step_backward(at) && element.mceq(char_at(at));
    return element.mceq(char_at(at)) && step_forward(at);
}

} // namespace vexel
